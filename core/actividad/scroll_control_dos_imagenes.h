#pragma once
// The two-picture screens: pages of two picture cards side by side in a
// horizontal area that only code moves. One tap a page, right or wrong:
// click, border, tint and praise or a delayed error sound; 1.5 s later the
// check mark goes, the counter moves on and the area glides to the next
// page, and the lock clears when it lands. After the last tap the screen
// fades out and the hits go to "Resultados". What differs between the
// screens is an `AjustesDosImagenes`; the records and the page objects are
// the screen's own, reached through the hooks below.
#include <array>
#include <memory>
#include <vector>

#include "core/actividad/areas.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {

struct AjustesDosImagenes {
    const char* clase;  // the generator's class and the log lines' name
    Area area;
    int actividad;
    float puntosPorAcierto;  // points: hits times this, rounded up, at most 1000
    float escalaAcierto;     // a right pick grows by this
    float velocidad;         // of the glide, normalized units a second
    float umbral;            // the glide ends within this of its target
    double esperaTerminar;   // from the last tap to the fade-out
    bool clicEnCadaToque;    // every accepted press clicks (else only a graded one)
    bool intercambiarLados;  // each page's pictures swap places with chance 1/2
    bool registrarCuenta;    // the count of records goes to the log at start
};

class ScrollControlDosImagenes : public engine::Component {
public:
    explicit ScrollControlDosImagenes(const AjustesDosImagenes& ajustes) : ajustes_(ajustes) {}

    std::vector<float> posicionScroll;                   // page p shows at entry p
    std::vector<engine::Handle<engine::Object>> opcion;  // page p's cards at 2p and 2p + 1
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> numeroIteracion;
    engine::Handle<engine::Object> correcto, fader;
    std::array<std::shared_ptr<engine::AudioClip>, 6> sonidoCorrecto;
    std::shared_ptr<engine::AudioClip> sonidoIncorrecto, seleccionarbtn;

    engine::Color verde, rojo, normal, obscurecido;
    bool deshabilitarBotones = false;
    int i = 0;
    engine::Handle<engine::AudioSource> audioS;
    float x = 1, y = 1, z = 1;
    float puntosObtenidos = 0;  // the points of the run, set on leaving

    void start() override;
    void update() override;
    // It acts only on a key pressed in this frame, and a key press wakes the window.
    bool resting() const override { return true; }
    void Seleccionar(engine::Object& button);
    // Border of the card and praise or the delayed error sound (and the
    // click where the screen clicks only for graded taps).
    void SeleccionarOpcion(engine::Object& carta, bool correcto);
    // The sprite of every direct child of the card (its border) takes the
    // colour in 8-bit channels.
    static void PintarBorde(engine::Object& carta, engine::Color color);
    void actualizarNumeroIteracion();
    void ShuffleComponents(size_t a, size_t b);
    // Runs once.
    void Terminar();
    void Salir();
    void namedHandlers(Handlers& h) override;

    const AjustesDosImagenes& ajustes() const { return ajustes_; }

protected:
    // The screen's records and page objects.
    virtual size_t cuenta() const = 0;
    virtual int opcionCorrectaDe(size_t pagina) const = 0;
    // Card 1 or 2 of a page; null when the page has none.
    virtual engine::Object* botonDe(size_t pagina, int n) const = 0;
    virtual size_t paginasConObjetos() const = 0;
    // Shuffles the records with the list shuffle of the screen.
    virtual void barajar() = 0;
    // Shows record p on page p.
    virtual void mostrarPagina(size_t pagina) = 0;
    virtual int& aciertos() = 0;

    // Card 1 or 2 (`boton1`, `boton2`) of page p of a list of page objects.
    template <class Objetos>
    static engine::Object* botonDeLista(const std::vector<Objetos>& lista, size_t p, int n) {
        if (p >= lista.size()) return nullptr;
        return (n == 1 ? lista[p].boton1 : lista[p].boton2).get();
    }

private:
    engine::Sequence moverScroll(float delay, float posicionFinal, float speed);
    engine::Sequence SonidoDeBoton();
    engine::Sequence IncorrectoSonido();
    AjustesDosImagenes ajustes_;
    bool terminando_ = false;
};

}  // namespace ondrel
