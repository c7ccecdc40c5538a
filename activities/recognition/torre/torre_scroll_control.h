#pragma once
// Tower of emotions: four pages of three situations to rank from 1 to 3 by
// typing or by dropping number cards. Forward checks that the page's three
// fields are filled and differ; after page 4 the save dialog ends the
// activity with a fixed 1000. Whenever the page changes, its answered and
// colour flags are read again from its fields, so a half-filled page that
// is left and found again stays as it is.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {

class TorreCampoRespuesta;

class TorreScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 4;
    static constexpr int kActividad = 4;

    struct CamposRespuesta {
        engine::Handle<engine::InputField> campoRespuesta1, campoRespuesta2, campoRespuesta3;
    };

    std::vector<CamposRespuesta> camposRespuesta;
    engine::Handle<botonFlecha2Script> flechaAtras, flechaAdelante;
    engine::Handle<engine::Text> textoFase, textoInstruccion;
    engine::Handle<engine::Object> fader, modalSalir, modalGuardar;
    std::shared_ptr<engine::AudioClip> error, terminarActividad, cambiarIteracion;
    engine::Handle<engine::SnapStrip> strip;

    int fase = 0;
    std::array<bool, 5> iteracionRespondida{};
    std::array<bool, 3> inputTextoRespondido{};  // inputTexto1Respondido..3
    std::array<bool, 3> inputTextoAnimacionR{};  // inputTexto1AnimacionR..3
    std::array<std::string, 3> campoRespuestaTexto;
    engine::Handle<engine::AudioSource> audioS;

    static const std::array<const char*, kPaginas> kInstrucciones;

    void start() override;
    void MoverHaciaDerecha();
    void MoverHaciaIzquierda();
    void CambiarIteracion();
    void ResponderInputText(engine::InputField& IT);
    // Runs once.
    void TerminarActividad();
    void Salir();
    void setFaseValorA3() { fase = 3; }
    void ActivarModalRegresar();
    // Hides the save dialog and goes back to page 4.
    void DesactivarModalRegresar();
    void ActivarModalSalir();
    void DesactivarModalSalir();
    void ActualizarFlechas();

private:
    // The page's three fields; null out of range (logged).
    const CamposRespuesta* campos(int pagina) const;
    std::array<engine::InputField*, 3> camposDe(const CamposRespuesta& c) const;
    void leerPagina();
    void mostrarContador();
    bool terminando_ = false;
};

}  // namespace ondrel
