/*
 * Runs a paged questionnaire in which a child picks an emotion, then a face, then answers three
 * question pages, and may go on only when the current page is answered. The page number comes from
 * the index table: update() copies it into fase and sets the two buttons from it. The word in
 * emocion selects, through elegida(), the entry of emociones whose flags the select methods write
 * and continuarHabilitado() reads. An emotion therefore has to be chosen before the face and
 * question methods are used, since without one they fall on Miedo's entry.
 */
#include "diary/diario_scroll_control.h"

#include <exception>

#include "core/data/diario_data_service.h"
#include "core/widgets/bocina_boton_script.h"
#include "core/widgets/boton.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "diary/diario_opciones.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/time/datetime.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

// In the order of CuestionarioEmocion, whose values index this array, kPrimera, kCantidad and
// emociones alike; reordering one means reordering all of them.
constexpr const char* kPalabras[4] = {"Alegría", "Enojo", "Tristeza", "Miedo"};
// First recommendation entry and how many, per emotion of this page.
constexpr int kPrimera[4] = {0, 3, 7, 9};
// The runs follow on without gaps: entries 0 to 2, 3 to 6, 7 to 8 and 9 to 10, so the
// recommendation table needs 11 entries in this order.
constexpr int kCantidad[4] = {3, 4, 2, 2};

// This page's word for the emotion a button stands for, read from its name
// (BotonEnojado): the label follows the child's gender ("Enojada").
const char* palabraDeBoton(const engine::Object& button) {
    switch (diario::emocionDeBoton(button.name())) {
        case diario::Alegre:
            return kPalabras[Alegria];
        case diario::Enojado:
            return kPalabras[Enojo];
        case diario::Triste:
            return kPalabras[Tristeza];
        default:
            return kPalabras[Miedo];
    }
}

bool tieneTexto(const engine::Handle<engine::InputField>& f) { return f && !f->text().empty(); }

void tint(engine::Object& o, const engine::Color& c) {
    if (auto* i = o.getComponent<engine::Image>()) i->color = c;
}

// An option tinted with its label kept readable on the new colour.
void tintOption(engine::Object& o, const engine::Color& c) {
    tint(o, c);
    if (engine::Object* t = o.childByName("Texto"))
        if (auto* label = t->getComponent<engine::Text>()) label->color = kit::textoSobre(c);
}

bool enIdle(engine::Object& o) {
    auto* a = o.getComponent<engine::Animator>();
    return a && a->isCurrent("idle");
}

void activar(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

engine::Random& random(const std::shared_ptr<engine::Random>& r) {
    return r ? *r : engine::Random::forClass("DiarioScrollControl");
}

// update() asks this each frame, so Enable() and Disable() are called only when the state really
// changes.
void habilitar(Boton& b, bool on) {
    if (on == b.interactable()) return;
    if (on)
        b.Enable();
    else
        b.Disable();
}

}  // namespace

void DiarioScrollControl::start() {
    if (botonAtras) botonAtras->Disable();
    if (botonContinuar) botonContinuar->Disable();
    app().setTargetFrameRate(60);
    audioS = engine::Handle<engine::AudioSource>(&kit::audioSource(object()));
    index = engine::Handle<engine::Object>(app().find("Index Table"));
    rojo = {1, 0.157f, 0.196f, 1};
    amarillo = {0.941f, 0.819f, 0.251f, 1};
    morado = {0.482f, 0.357f, 0.702f, 1};
    azul = {0, 0.451f, 0.765f, 1};
    gris = {0.4f, 0.4f, 0.4f, 1};
}

int DiarioScrollControl::elegida() const {
    // Miedo is not searched for: it is the answer for its own word, for an empty emocion and for
    // an unknown word, so the result is a valid index into emociones.
    for (int e = 0; e < 3; ++e)
        if (emocion == kPalabras[e]) return e;
    return Miedo;
}

engine::Color DiarioScrollControl::colorDe(int e) const {
    switch (e) {
        case Alegria:
            return amarillo;
        case Enojo:
            return rojo;
        case Tristeza:
            return azul;
        default:
            return morado;
    }
}

void DiarioScrollControl::play(const std::shared_ptr<engine::AudioClip>& clip) {
    menu::playFeedback(audioS.get(), clip);
}

void DiarioScrollControl::update() {
    // Read first, because the backgrounds and both buttons below depend on fase.
    if (index)
        if (auto* t = index->getComponent<Velmar::IndexTableManager>()) fase = t->fase;
    const engine::DateTime now = engine::Clock::current().now();
    if (Fecha) Fecha->text = engine::formatFechaLarga(now);
    if (Hora) Hora->text = engine::formatHoraCorta(now);
    for (int e = 0; e < 4; ++e) {
        const auto& bg = emociones[static_cast<size_t>(e)].background;
        // elegida() gives Miedo when nothing is chosen, so the empty check keeps Miedo's
        // background from showing then.
        const bool on = fase == 5 && e == elegida() && !emocion.empty();
        activar(bg, on);
        if (on) kit::playState(bg.get(), "background");
    }
    if (botonAtras) habilitar(*botonAtras, fase != 0);
    HabilitarBotonContinuar();
}

// Checked again at least every second, so the clock's minute still turns.
bool DiarioScrollControl::resting() const {
    // Compares what update() would write with what is there now, and reports rest only if nothing
    // would change; a new effect in update() needs its test here too.
    const auto* t = index ? index->getComponent<Velmar::IndexTableManager>() : nullptr;
    if (t && t->fase != fase) return false;
    const engine::DateTime now = engine::Clock::current().now();
    if ((Fecha && Fecha->text != engine::formatFechaLarga(now)) || (Hora && Hora->text != engine::formatHoraCorta(now)))
        return false;
    for (int e = 0; e < 4; ++e) {
        const auto& bg = emociones[static_cast<size_t>(e)].background;
        const bool on = fase == 5 && e == elegida() && !emocion.empty();
        if (bg && (bg->activeSelf() != on || (on && !kit::inState(bg.get(), "background")))) return false;
    }
    return (!botonAtras || botonAtras->interactable() == (fase != 0)) &&
           (!botonContinuar || botonContinuar->interactable() == continuarHabilitado());
}

void DiarioScrollControl::Seleccionar(engine::Object& button) {
    kit::playState(&button, "select_boton");
    play(sel);
    // The chosen button takes no more taps until DeSeleccionar() makes it tappable again.
    setHitTestable(&button, false);
    // Has to precede the flag, since elegida() looks the entry up by this word.
    emocion = palabraDeBoton(button);
    emociones[static_cast<size_t>(elegida())].iteracionRespondida[0] = true;
    HabilitarBotonContinuar();
}

void DiarioScrollControl::DeSeleccionar(engine::Object& button) {
    if (!enIdle(button)) kit::playState(&button, "deselect_boton");
    setHitTestable(&button, true);
}

void DiarioScrollControl::CargarImagenes(int id) {
    if (id < 0 || id > 3) return;
    for (int e = 0; e < 4; ++e) {
        auto& d = emociones[static_cast<size_t>(e)];
        activar(d.texto, e == id);
        for (auto& f : d.img) activar(f, e == id);
    }
    const int entry = kPrimera[id] + random(aleatorio).uniformInt(0, kCantidad[id]);
    // With too short a table the faces have already changed, but the previous recommendation
    // stays.
    if (entry >= static_cast<int>(iteracionDatosRecomendaciones.size())) {
        engine::Log::write("Diario: no hay recomendación " + std::to_string(entry));
        return;
    }
    const DatosRecomendaciones& r = iteracionDatosRecomendaciones[static_cast<size_t>(entry)];
    if (recomendacion) recomendacion->text = r.recomendacion;
    if (imagen) imagen->sprite = r.imagen;
    if (audio)
        if (auto* b = audio->getComponent<BocinaBotonScript>()) b->sonidoAReproducir = r.audio;
}

void DiarioScrollControl::SeleccionarImagen(engine::Object& button) {
    play(sel);
    const int e = elegida();
    tint(button, colorDe(e));
    kit::playState(&button, "select_image");
    // The continue button is not touched here; the next update() opens it from this flag.
    emociones[static_cast<size_t>(e)].iteracionRespondida[1] = true;
}

void DiarioScrollControl::DeSeleccionarImagen(engine::Object& button) {
    if (!enIdle(button)) kit::playState(&button, "deselect_image");
    tint(button, gris);
}

void DiarioScrollControl::CargarPreguntas() {
    const int chosen = elegida();
    for (int e = 0; e < 4; ++e)
        for (auto& p : emociones[static_cast<size_t>(e)].pregunta) activar(p, e == chosen);
}

// One tick count per question page, used for whichever emotion is chosen; a page other than 2 or 3
// gets the last one.
int& DiarioScrollControl::contador(int page) { return page == 2 ? TogglesOnF2 : page == 3 ? TogglesOnF3 : TogglesOnF4; }

void DiarioScrollControl::SeleccionarOpcion(engine::Toggle& toggle) {
    // pagina() yields 2, 3 or 4 whatever fase is, so the flag and the counter exist.
    const int k = pagina();
    const int e = elegida();
    bool& flag = emociones[static_cast<size_t>(e)].iteracionRespondida[static_cast<size_t>(k)];
    int& n = contador(k);
    if (toggle.isOn()) {
        kit::playState(&toggle.object(), "check");
        play(sel);
        tintOption(toggle.object(), colorDe(e));
        flag = true;
        ++n;
    } else {
        tintOption(toggle.object(), gris);
        kit::playState(&toggle.object(), "uncheck");
        play(des);
        // Only the last tick taken back clears the answer: with two ticks, the first removal
        // leaves 1 and the flag set, the second leaves 0 and resets it.
        if (--n <= 0) flag = false;
    }
}

void DiarioScrollControl::SeleccionarOpcionOtro(engine::Toggle& toggle) {
    const int k = pagina();
    // Pages 2 to 4 map to 0 to 2 in the otro arrays.
    const size_t q = static_cast<size_t>(k - 2);
    auto& d = emociones[static_cast<size_t>(elegida())];
    bool& flag = d.iteracionRespondida[static_cast<size_t>(k)];
    if (toggle.isOn()) {
        kit::playState(&toggle.object(), "check");
        play(sel);
        if (d.otro[q]) d.otro[q]->object().setActive(true);
        d.entroOtro[q] = true;
        d.contestoOtro[q] = tieneTexto(d.otro[q]);
        // Without text the page counts as unanswered even if other options are ticked.
        flag = d.contestoOtro[q];
    } else {
        kit::playState(&toggle.object(), "uncheck");
        play(des);
        if (d.otro[q]) d.otro[q]->object().setActive(false);
        d.entroOtro[q] = false;
        // Otro is not in the counter, so the ordinary ticks alone decide now.
        flag = contador(k) > 0;
    }
}

void DiarioScrollControl::OtroTextoCambiado() {
    // Outside the question pages q would leave the range of the otro arrays.
    if (fase < 2 || fase > 4) return;
    const int k = fase;
    const size_t q = static_cast<size_t>(k - 2);
    auto& d = emociones[static_cast<size_t>(elegida())];
    if (!d.entroOtro[q]) return;
    d.contestoOtro[q] = tieneTexto(d.otro[q]);
    d.iteracionRespondida[static_cast<size_t>(k)] = d.contestoOtro[q] || contador(k) > 0;
    HabilitarBotonContinuar();
}

void DiarioScrollControl::HabilitarBotonContinuar() {
    if (botonContinuar) habilitar(*botonContinuar, continuarHabilitado());
}

bool DiarioScrollControl::continuarHabilitado() const {
    // Before any choice this is Miedo's entry, whose flag for page 0 is still false, so the first
    // page stays closed.
    const auto& d = emociones[static_cast<size_t>(elegida())];
    if (fase == 0 || fase == 1) return d.iteracionRespondida[static_cast<size_t>(fase)];
    if (fase >= 2 && fase <= 4) {
        const size_t q = static_cast<size_t>(fase - 2);
        // A checked otro without text blocks the page even when a later tick has set its flag.
        return d.iteracionRespondida[static_cast<size_t>(fase)] && !(d.entroOtro[q] && !d.contestoOtro[q]);
    }
    // The last page asks nothing and is open; an unknown page is closed.
    return fase == 5;
}

void DiarioScrollControl::GuardarInformacion() {
    if (fase != 5) return;
    engine::Log::write("Emocion: " + emocion);
    try {
        // The rows are read and dropped; an exception while reading them ends as a log line rather
        // than leaving this method.
        Diario_DataService("OndrelDB.db").GetTabla();
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo abrir el diario: ") + e.what());
    }
}

void DiarioScrollControl::AudioCambiarIteracion() { play(CambiarIteracion); }

}  // namespace ondrel
