/*
 * Runs the card chooser. start() gives the cards their pictures and schedules the canvas memory,
 * and update() copies the strip's page into fase and the label. A tap goes through IndicarMandala,
 * then Seleccionar: the order matters, because Seleccionar sets elegido_ and from then on no
 * number is recorded. The number travels to the next scene in handoff::numeroMandala.
 */
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/mandala_dibujos.h"
#include "core/actividad/actividad.h"
#include "core/data/handoff.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {

std::string MenuColoreaScrollControler::EscenaPorTamano(int ancho, int alto) {
    // A zero height would divide by zero, so it gets the ordinary layout, as does a negative one.
    if (alto <= 0) return kMandalas;
    const float r = static_cast<float>(ancho) / static_cast<float>(alto);
    // Both bounds are exclusive. 1024x768 gives 1.33 and the 4:3 layout; 700x1000 gives exactly
    // 0.7f in float division and stays with kMandalas.
    return r > 0.7f && r < 1.45f ? kMandalas43 : kMandalas;
}

void MenuColoreaScrollControler::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(60);
    audioS_ = object().getComponent<engine::AudioSource>();
    // Cards and pictures are paired by index, so the shorter list sets the count; a card without
    // an Image or a picture is skipped.
    const size_t n = std::min(iteracionMandalas.size(), objetosIteracion.size());
    for (size_t i = 0; i < n; ++i) {
        auto* img = objetosIteracion[i].imagen1 ? objetosIteracion[i].imagen1->getComponent<engine::Image>() : nullptr;
        if (img && !iteracionMandalas[i].imagenes.empty()) img->texture = iteracionMandalas[i].imagenes[0].imagen;
    }
    // While the child looks at the cards, the colouring screen's canvas
    // memory is made ready: its first frame then takes no fresh pages.
    invoke("PrepararLienzo", kEsperaLienzo,
           [] { Trazalia::PrepareBuffers(mandala::kTamanoContorno, mandala::kTamanoContorno); });
}

namespace {
// Pages count from 0 but are shown from 1: fase 0 reads "1/10".
std::string etiquetaFase(int fase) {
    return std::to_string(fase + 1) + "/" + std::to_string(MenuColoreaScrollControler::kPaginas);
}
}  // namespace

void MenuColoreaScrollControler::update() {
    if (strip) fase = strip->currentPanel();
    if (auto* t = textoFase ? textoFase->getComponent<engine::Text>() : nullptr) t->text = etiquetaFase(fase);
}

bool MenuColoreaScrollControler::resting() const {
    // The strip may have changed page since the last update(), in which case fase and the label
    // are still behind.
    if (strip && strip->currentPanel() != fase) return false;
    const auto* t = textoFase ? textoFase->getComponent<engine::Text>() : nullptr;
    return !t || t->text == etiquetaFase(fase);
}

void MenuColoreaScrollControler::IndicarMandala(int numeroMandala) {
    if (elegido_) return;
    if (numeroMandala < 0 || numeroMandala >= kPaginas) {
        engine::Log::write("MenuColoreaScrollControler: mandala " + std::to_string(numeroMandala) + " fuera de rango");
        return;
    }
    handoff::numeroMandala = numeroMandala;
}

void MenuColoreaScrollControler::Seleccionar(engine::Object& button) {
    if (elegido_) return;
    elegido_ = true;
    if (auto* img = button.getComponent<engine::Image>()) img->color = seleccionado;
    if (audioS_ && seleccionarbtn) audioS_->playOneShot(seleccionarbtn, actividad::volumenRetroalimentacion());
    actividad::playState(fader.get(), "Fade_out_rapido");
    // The scene is loaded one second later to leave time for the fade. Its layout is picked at
    // that moment, so a screen resized meanwhile gets the one for its new shape.
    invoke("CargarEscena", 1, [this] { CargarEscena(); });
}

void MenuColoreaScrollControler::deshabilitarBoton(engine::Object& button) {
    // Only the taps are switched off; the card stays drawn in its chosen colour.
    if (auto* img = button.getComponent<engine::Image>()) img->raycastTarget = false;
}

void MenuColoreaScrollControler::SonidoIteracion() {
    if (audioS_ && CambiarIteracion) audioS_->playOneShot(CambiarIteracion, actividad::volumenRetroalimentacion());
}

void MenuColoreaScrollControler::CargarEscena() {
    app().loadScene(EscenaPorTamano(engine::Screen::width(), engine::Screen::height()));
}

}  // namespace ondrel
