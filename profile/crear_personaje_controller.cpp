/*
 * Runs the builder as a state machine: a press or a named handler calls a phase method, which ends
 * the old phase's timed steps, sets fase, swaps what is visible and starts a prompt. Back and
 * continue share a lock made of noDejar and the buttons' enabled state; the press handlers close
 * it and the end of mostrarTextoGlobo opens it. Continue leaves phases 2 and 3 by calling the next
 * phase itself. In the colour phases it presses the selected swatch instead, and the next phase
 * arrives through the handlers. Gender and name are passed to BotonSiNoScript on the way.
 */
#include "profile/crear_personaje_controller.h"

#include "core/data/profile_keys.h"
#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/boton_si_no_script.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {

constexpr double kRetrasoPrompt = 0.35;

void activar(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void play(const Handle<Object>& o, const char* state) { kit::playState(o.get(), state); }

// An unset handle and a missing component both give null, so callers need one test for either.
template <class T>
T* componentOf(const Handle<Object>& o) {
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

void crearPersonajeController::start() {
    app().setTargetFrameRate(60);
    audioS = Handle<engine::AudioSource>(&kit::audioSource(object()));
    Fase1();
}

void crearPersonajeController::update() {
    // Scales only while the bar is active, so the figure keeps its chosen height in the later
    // phases.
    if (!scroll || !scroll->activeSelf() || !personaje) return;
    if (const auto* bar = scroll->getComponent<engine::Scrollbar>()) {
        // A bar value of 0 gives 0.9, 0.5 gives 0.95 and 1 gives full size; x and y get the same
        // factor, so the proportions hold.
        const float s = 0.9f + 0.1f * bar->value();
        personaje->transform.localScale.x = s;
        personaje->transform.localScale.y = s;
    }
}

void crearPersonajeController::sonar(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioS) audioS->playOneShot(clip, kit::volumenRetroalimentacion());
}

void crearPersonajeController::SonidoSeleccionar() { sonar(seleccionar2); }

void crearPersonajeController::habilitar(bool on) {
    for (const auto* o : {&botonAtras, &botonContinuar})
        if (auto* b = componentOf<Boton>(*o)) on ? b->Enable() : b->Disable();
}

void crearPersonajeController::activarBotones(bool on) {
    activar(botonAtras, on);
    activar(botonContinuar, on);
}

// ---- timed steps --------------------------------------------------------------

engine::Sequence crearPersonajeController::mostrarTextoGlobo(std::string texto, int faseActual) {
    globoDialogoTextoActual.clear();
    const size_t n = engine::codePointCount(texto);
    // Stops at the prefix of n - 1 code points, so the last character is not shown: "Yo soy:" has
    // 7 and ends as "Yo soy". Prompts that end in a space lose just that space. Counting code
    // points keeps a multi-byte character such as "¿" whole.
    for (size_t i = 0; i < n; ++i) {
        globoDialogoTextoActual = engine::codePointPrefix(texto, i);
        if (textoGloboDialogo) textoGloboDialogo->text = globoDialogoTextoActual;
        // A changed phase cuts the typing short but does not return: the wait and the unlock below
        // still run, so the lock cannot stay closed because of the break.
        if (fase != faseActual) {
            globoDialogoTextoActual.clear();
            break;
        }
        co_await engine::nextFrame();
    }
    co_await engine::wait(kEsperaCandado);
    habilitar(true);
    noDejar = 0;
}

engine::Sequence crearPersonajeController::delayMostrarTextoGlobo(double seconds, std::string texto, int faseActual) {
    co_await engine::wait(seconds);
    // Runs on the same stage as this wait, so leaving the phase ends the typing as well as the
    // delay before it.
    startSequence(mostrarTextoGlobo(std::move(texto), faseActual), etapa_);
}

// Takes fase as it is now, so a phase must call nuevaFase first; with the old number the typing
// would break off at its first step.
void crearPersonajeController::prompt(const char* texto) {
    startSequence(delayMostrarTextoGlobo(kRetrasoPrompt, texto, fase), etapa_);
}

// Must come before a phase starts its own steps, since ending the stage stops whatever was started
// on it until then, including the old prompt's pending unlock.
void crearPersonajeController::nuevaFase(int n) {
    endStage(etapa_);
    fase = n;
}

engine::Sequence crearPersonajeController::reaparecerInput(double delay) {
    co_await engine::wait(delay);
    // The object is activated before its animation is played, because the phases that hide the
    // input deactivate it.
    activar(inputNombre, true);
    play(inputNombre, "Reaparecer");
    if (auto* f = componentOf<engine::InputField>(inputNombre)) f->interactable = true;
}

engine::Sequence crearPersonajeController::reaparecerPersonaje(double delay) {
    co_await engine::wait(delay);
    activar(nombrePersonaje, true);
    play(nombrePersonaje, "Reaparecer");
    play(personaje, "Reaparecer");
}

engine::Sequence crearPersonajeController::ReaparecerScroll(double delay) {
    co_await engine::wait(delay);
    activar(scroll, true);
    play(scroll, "Reaparecer");
}

engine::Sequence crearPersonajeController::desvanecerPersonaje(double delay) {
    co_await engine::wait(delay);
    play(scroll, "Desvanecer");
    play(personaje, "Desvanecer");
}

void crearPersonajeController::MostrarOpcionesHombreMujer() {
    activar(botonHombreMujer, true);
    play(botonHombreMujer, "Reaparecer");
}

void crearPersonajeController::ActivarBotonAtrasyContinuar() { activarBotones(true); }

void crearPersonajeController::MostrarOpcionesSiNo() {
    activar(opcionesSiNO, true);
    play(opcionesSiNO, "Reaparecer");
    // Puts the no button back to its normal colour, whatever tint it had when the options were
    // last shown.
    auto* img = componentOf<engine::Image>(botonNo);
    if (auto* b = componentOf<Boton>(botonNo); img && b) img->color = b->normal;
}

void crearPersonajeController::mostrarColoresEn(const Handle<Object>& colores, double delay, const char* name) {
    // The handle is captured by value because the action runs after this call has returned.
    invoke(name, delay, etapa_, [colores] { activar(colores, true); });
}

// ---- phases -------------------------------------------------------------------

void crearPersonajeController::Fase1() {
    nuevaFase(1);
    startSequence(mostrarTextoGlobo("Yo soy:", 1), etapa_);
    // The full text stands only until the typing next writes to the label.
    if (textoGloboDialogo) textoGloboDialogo->text = "Yo soy:";
    invoke("MostrarOpcionesHombreMujer", 0.5, etapa_, [this] { MostrarOpcionesHombreMujer(); });
    play(fondoInterfaz, "Expander");
    play(globoDialogo, "Expander");
    activar(hombrePersonaje, false);
    activar(mujerPersonaje, false);
    activar(nombrePersonaje, false);
    play(inputNombre, "Desaparecer");
    activar(inputNombre, false);
    activar(scroll, false);
}

void crearPersonajeController::Fase2() {
    // Clears the label at once, so the phase 1 text does not stay up during the 0.35 s before the
    // new prompt.
    if (textoGloboDialogo) textoGloboDialogo->text.clear();
    activar(botonHombreMujer, false);
    nuevaFase(2);
    startSequence(reaparecerInput(0.5), etapa_);
    activar(scroll, false);
    prompt("Mi nombre es: ");
    play(fondoInterfaz, "Contraer");
    play(globoDialogo, "Contraer");
    play(botonAtras, "Aparecer");
    play(botonContinuar, "Aparecer");
    invoke("ActivarBotonAtrasyContinuar", 0.75, etapa_, [this] { ActivarBotonAtrasyContinuar(); });
    activar(scroll, false);
}

void crearPersonajeController::Fase3() {
    play(inputNombre, "Desaparecer");
    activar(inputNombre, false);
    nuevaFase(3);
    prompt("Mi altura es de: ");
    auto* s = componentOf<BotonSiNoScript>(botonSiNo);
    // Handed over on each entry to phase 3, so going back and choosing the other gender replaces
    // the held value. Without a gender press hombre is still false, which gives kMujer.
    if (s) s->genero = std::string(hombre ? profile_keys::kHombre : profile_keys::kMujer);
    activar(hombrePersonaje, hombre);
    activar(mujerPersonaje, !hombre);
    activar(nombrePersonaje, true);
    startSequence(reaparecerPersonaje(0.5), etapa_);
    startSequence(ReaparecerScroll(0.6), etapa_);
    activar(coloresPelo, false);
}

void crearPersonajeController::Fase4() {
    play(scroll, "Desaparecer");
    activar(scroll, false);
    // Also ends a ReaparecerScroll that is still waiting, which would otherwise bring the bar back
    // during phase 4.
    nuevaFase(4);
    prompt("Mi pelo es de color: ");
    mostrarColoresEn(coloresPelo, 0.8, "MostrarColoresPelo");
    // Arriving by back, the choices to hide belong to the phase after this one; arriving forward,
    // this changes nothing. The phases around it do the same.
    activar(coloresPiel, false);
}

void crearPersonajeController::Fase5() {
    activar(coloresPelo, false);
    nuevaFase(5);
    prompt("Mi piel es de color: ");
    mostrarColoresEn(coloresPiel, 1, "MostrarColoresPiel");
    activar(coloresOjos, false);
}

void crearPersonajeController::Fase6() {
    activar(coloresPiel, false);
    nuevaFase(6);
    prompt("Mis ojos son de color: ");
    mostrarColoresEn(coloresOjos, 1, "MostrarColoresOjos");
    activar(coloresCamisa, false);
}

void crearPersonajeController::Fase7() {
    activar(coloresOjos, false);
    nuevaFase(7);
    prompt("Mi color favorito es: ");
    mostrarColoresEn(coloresCamisa, 1, "MostrarColoresCamisa");
    // The buttons were hidden on the way to phase 8, so coming back shows them again, disabled
    // until this phase's prompt has ended.
    activarBotones(true);
    habilitar(false);
    activar(opcionesSiNO, false);
}

void crearPersonajeController::Fase8() {
    activar(coloresCamisa, false);
    nuevaFase(8);
    habilitar(false);
    // The prompt's end will enable the buttons again, but they stay inactive, so only the yes and
    // no options can be pressed.
    activarBotones(false);
    prompt("¿Finalizar actividad? ");
    invoke("MostrarOpcionesSiNo", 1, etapa_, [this] { MostrarOpcionesSiNo(); });
}

// ---- controls -----------------------------------------------------------------

Object* crearPersonajeController::filaDeFase() const {
    // Null outside phases 4 to 7, which leaves continue with nothing to press.
    switch (fase) {
        case 4:
            return botonesColorPelo.get();
        case 5:
            return botonesColorPiel.get();
        case 6:
            return botonesColorOjos.get();
        case 7:
            return botonesColorCamisa.get();
        default:
            return nullptr;
    }
}

void crearPersonajeController::botonContinuarDown() {
    // Tested before the sound, so a locked press is silent.
    if (noDejar == 1) return;
    sonar(continuar);
    if (fase == 1) {
        // Phase 1 moves on through the gender buttons; this only closes the lock, which the next
        // prompt to finish opens again.
        noDejar = 1;
    } else if (fase == 2) {
        auto* campo = componentOf<engine::InputField>(inputNombre);
        // Returns before the lock is closed, so the child can type a name and press again.
        if (!campo || campo->text().empty()) return;
        // Read before Fase3 deactivates the input.
        const std::string texto = campo->text();
        noDejar = 1;
        Fase3();
        auto* label = componentOf<engine::Text>(nombrePersonaje);
        if (label) label->text = texto;
        if (auto* s = componentOf<BotonSiNoScript>(botonSiNo)) s->nombre = label ? label->text : texto;
        // Comes after Fase3 but before its prompt, which waits 0.35 s and later enables the
        // buttons.
        habilitar(false);
    } else if (fase == 3) {
        auto* bar = componentOf<engine::Scrollbar>(scroll);
        if (!bar || !bar->isInteractable()) return;
        noDejar = 1;
        Fase4();
        habilitar(false);
    } else if (Object* fila = filaDeFase()) {
        // Kept from before Select, which can lead to a change of fase.
        const int enFase = fase;
        // The first selected swatch counts. With none selected the loop ends, the lock stays open
        // and only the sound has played.
        for (const auto& c : fila->children())
            if (auto* s = c->getComponent<BotonColor>(); s && s->selected) {
                s->Select();
                habilitar(false);
                noDejar = 1;
                if (enFase == 7) activarBotones(false);
                return;
            }
    }
}

void crearPersonajeController::BotonAtras() {
    if (noDejar == 1) return;
    sonar(regresar);
    switch (fase) {
        case 1:
            noDejar = 1;
            return;
        case 2:
            Fase1();
            play(botonAtras, "Desaparecer");
            play(botonContinuar, "Desaparecer");
            activarBotones(false);
            // Returns without closing the lock: phase 1 hides both buttons, and their animations
            // are played before they are deactivated.
            return;
        case 3:
            Fase2();
            break;
        case 4:
            Fase3();
            break;
        case 5:
            Fase4();
            break;
        case 6:
            Fase5();
            break;
        case 7:
            Fase6();
            break;
        case 8:
            Fase7();
            break;
        default:
            return;
    }
    // The phase just entered has started its prompt, whose end undoes both of these.
    habilitar(false);
    noDejar = 1;
}

// Only records the choice; BotonSiNoScript receives it when Fase3 runs.
void crearPersonajeController::botonHombreRelease() {
    hombre = true;
    fase = 2;
    Fase2();
}

void crearPersonajeController::botonMujerRelease() {
    hombre = false;
    fase = 2;
    Fase2();
}

// The screen's transitions reach the phases by name, so these strings must match the ones used
// there.
void crearPersonajeController::namedHandlers(Handlers& h) {
    h.add("Fase1", [this] { Fase1(); });
    h.add("Fase2", [this] { Fase2(); });
    h.add("Fase3", [this] { Fase3(); });
    h.add("Fase4", [this] { Fase4(); });
    h.add("Fase5", [this] { Fase5(); });
    h.add("Fase6", [this] { Fase6(); });
    h.add("Fase7", [this] { Fase7(); });
    h.add("Fase8", [this] { Fase8(); });
    h.add("SonidoSeleccionar", [this] { SonidoSeleccionar(); });
}

}  // namespace ondrel
