#pragma once
// What the two month chart pages of the diary share: the month shown, its
// arrows and label, the diary service of the page, the month change with
// its sound, and the way back.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/time/datetime.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace ondrel {

class Diario_DataService;
class botonFlecha2Script;
namespace charts {
class Chart;
class Options;
class SeriesData;
}  // namespace charts

class DiarioGraficaScript : public engine::Component {
public:
    engine::Handle<engine::Text> textoFecha;
    engine::Handle<botonFlecha2Script> flechaIzquierda, flechaDerecha;
    engine::Handle<engine::Object> fader;
    engine::Handle<charts::Chart> grafica;
    engine::Handle<charts::Options> graficaOpciones;
    engine::Handle<charts::SeriesData> graficaData;
    std::shared_ptr<engine::AudioClip> sonidoFlecha, sonidoRegresar;
    engine::DateTime date;
    int daysInMonth = 0;
    engine::Handle<engine::AudioSource> audioS;
    std::shared_ptr<Diario_DataService> diarioTabla;  // opened when the page first fills

    void start() override;
    void onDestroy() override;
    void cambiarFecha(bool adelante);
    void ActualizarTextoFecha();
    void ActualizarFlechas();
    void Terminar();
    // Fills the chart; a database error is logged and the drawing stays.
    void Llenar();
    virtual void LlenarGrafica() = 0;

protected:
    // The scene Terminar goes back to when no menu wrote where the child came from.
    virtual std::string escenaAnterior() const = 0;
    // Series 0..3 and the categories emptied.
    void vaciar();
    bool saliendo_ = false;
    std::string regreso_;  // the menu Terminar goes back to
};

}  // namespace ondrel
