#pragma once
// Conversation distance: four pages, each a conversation scene whose
// character the child moves with a scrollbar. The check button judges the
// bar's value against the page's band: too far or too close plays a hint
// and counts a failed check; a good distance locks input, confirms and
// turns the page 1.6 s later. Each page adds 1 / (failed checks + 1).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/text.h"

namespace engine {
class Scrollbar;
}

namespace ondrel {

class DistanciaScrollControl : public engine::Component {
public:
    static constexpr int kPaginas = 4;
    static constexpr int kActividad = 1;

    struct Imagenes {
        std::string chicoImg, fondoImg;  // sprites
        float width = 200, height = 260;
        engine::Vec3 localizacion, scrollbarPosicion, scrollviewPosicion, PosicionBloqueo;
        engine::Vec2 scrollbarTamanio, TamanioBloqueo;
        float valorLejos = 0, valorCerca = 1;
    };
    struct DatosIteraciones {
        std::vector<Imagenes> imagenes;  // the first is read
    };
    struct ObjetosIteraciones {
        engine::Handle<engine::Object> imagenChico, imagenFondo, scrollbar, scrollView, mesa, imagenRango;
    };

    std::vector<DatosIteraciones> datosIteraciones;
    std::vector<ObjetosIteraciones> iteracionObjetos;
    std::array<float, kPaginas> valor{};
    engine::Handle<actividad::PagedScrollRect> scroll;
    engine::Handle<engine::Object> fader, ImagenBloqueo;
    engine::Handle<engine::Text> textoFase;
    std::shared_ptr<engine::AudioClip> Cerca, Lejos, BuenaDistancia, sonidoFinish;

    int fase = 0;
    engine::Handle<actividad::IndexTableManager> index;
    engine::Handle<engine::AudioSource> audioS;
    float sumaAciertos = 0;
    float puntosObtenidos = 0;
    std::array<int, 13> intentos{};

    // A band of good values that a child can hit: lejos < cerca inside 0..1.
    static bool bandaValida(float valorLejos, float valorCerca);

    void start() override;
    void update() override;
    bool resting() const override;
    void ChecarScroll();
    void Salir();

private:
    void colocar(const Imagenes& r, const ObjetosIteraciones& o);
    engine::Sequence moverScroll(double delay);
    engine::Sequence TerminarActividad();
    // The first record of page p; null (and one log line) out of range.
    const Imagenes* registro(int p);
    std::array<bool, kPaginas> respondida_{};
    bool terminando_ = false;
};

}  // namespace ondrel
