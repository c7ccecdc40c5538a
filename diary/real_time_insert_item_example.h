#pragma once
// The browser of past diary entries: the entries of one month, newest
// first, in a recycling list; two arrows step through the months. When the
// child lets go of the list, it glides until the nearest of the first four
// rows lines up with a fixed point.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/time/datetime.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
class RecyclingListView;
class ScrollRect;
class Scrollbar;
class Text;
}  // namespace engine

namespace ondrel {

class botonFlecha2Script;

struct CustomData {
    std::string fechaEmocion;
    std::string rostro;  // face sprite; empty: none
    std::string objeto;
    std::array<std::string, 7> sentiResultado, penseResultado, demostreResultado;
};

class RealTimeInsertItemExample : public engine::Component {
public:
    // The controller of the current screen, which the rows reach (kept with
    // the hand-offs, handoff.h).
    static inline const engine::Handle<RealTimeInsertItemExample>& I = handoff::unicaCopia<RealTimeInsertItemExample>;

    std::vector<CustomData> data;
    engine::Handle<engine::RecyclingListView> scrollView;
    std::array<std::vector<std::string>, 4> imagenes;  // ImagenesFeliz, Triste, Enojo, Miedo: face sprites 0..3
    engine::Handle<engine::Text> FechaTextoGlobal;
    std::shared_ptr<engine::AudioClip> sonidoFlecha, sonidoRegresar;
    engine::Handle<engine::AudioSource> audioS;
    engine::Handle<botonFlecha2Script> flechaIzquierda, flechaDerecha;
    engine::Handle<engine::Object> fader, MensajeNoRegistros, content, pivoteCentral;
    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::ScrollRect> scroll;
    engine::DateTime FechaMostrar;
    std::array<engine::Handle<engine::Object>, 4> pivote;
    float step = 10;
    bool magnetismo = false;
    std::array<float, 4> distancia{};
    std::array<engine::Vec3, 4> dir{};
    float minimo = 0;
    double lastDragTime = 0;
    std::string pivoteMasCercano;
    bool drag = false;
    int algo = 0;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    bool resting() const override;
    void onDestroy() override;

    void cambiarFecha(bool adelante);
    void StartDrag() { drag = true; }
    void StopDrag();
    void insertItem(int index, CustomData row);
    void Terminar();
    static std::string GetNombreMes(const std::string& Mes);
    std::string GetRostro(int Index, const std::string& Emocion) const;
    static std::vector<std::string> GetStringsSeparados(const std::string& StringSinSeparar);
    static std::vector<std::string> lineasMostradas(const std::string& respuesta, bool nina);
    void ActualizarFlechas();
    void MoveScroll(float direction, float distancia);
    std::optional<float> deslizar(float direction, float distancia) const;

private:
    engine::Sequence CreaItems(int mesBuscado, int anoBuscado);
    engine::Sequence EncontrarPivotes();
    void cargar();
    void actualizarCuenta();
    std::vector<CustomData> leerMes(int mes, int ano);
    bool saliendo_ = false;
    std::string regreso_;  // the menu Terminar goes back to
};

}  // namespace ondrel
