/*
 * Moves the character builder from phase to phase: each operation stores what was chosen, if
 * anything, plays a transition state on the orchestrating animator and then sets the phase.
 * Forward steps name their transition by fixed numbers, whatever the current phase, while going
 * back works from the phase held. The gender and the name go to the BotonSiNoScript, which keeps
 * them. Apart from these operations, update turns the height bar into the figure's scale on each
 * call.
 */
#include "profile/crear_personaje_script.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "profile/boton_si_no_script.h"

namespace ondrel {

// For example, 4 and 5 give "TransicionFase4a5"; the animator's states must carry exactly these
// names.
std::string CrearPersonajeScript::transicion(int from, int to) {
    return "TransicionFase" + std::to_string(from) + "a" + std::to_string(to);
}

void CrearPersonajeScript::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(60);
    audioS = engine::Handle<engine::AudioSource>(&kit::audioSource(object()));
}

// Multi-touch is off only while the builder is on screen.
void CrearPersonajeScript::onDestroy() { engine::Input::current().multiTouchEnabled = true; }

// Maps the bar's 0 to 1 onto a scale of 0.9 to 1, so 0.5 gives 0.95. With the bar hidden it
// returns early, and the figure keeps its last height in the later phases.
void CrearPersonajeScript::update() {
    if (!scroll || !scroll->activeSelf() || !personaje) return;
    const auto* bar = scroll->getComponent<engine::Scrollbar>();
    if (!bar) return;
    const float s = 0.9f + 0.1f * bar->value();
    personaje->transform.localScale.x = s;
    personaje->transform.localScale.y = s;
}

// True when update would change nothing. The exact float comparison holds because the formula is
// the one in update; change both together, or the two may never agree.
bool CrearPersonajeScript::resting() const {
    if (!scroll || !scroll->activeSelf() || !personaje) return true;
    const auto* bar = scroll->getComponent<engine::Scrollbar>();
    if (!bar) return true;
    const float s = 0.9f + 0.1f * bar->value();
    return personaje->transform.localScale.x == s && personaje->transform.localScale.y == s;
}

BotonSiNoScript* CrearPersonajeScript::siNo() const {
    return botonSiNo ? botonSiNo->getComponent<BotonSiNoScript>() : nullptr;
}

// The transition's name needs the old phase, so fase is set only after playing it.
void CrearPersonajeScript::irAFase(int nueva) {
    kit::playState(animationController.get(), transicion(fase, nueva));
    fase = nueva;
}

// Silent until start has made the audio source.
void CrearPersonajeScript::sonar(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audioS) audioS->playOneShot(clip, kit::volumenRetroalimentacion());
}

void CrearPersonajeScript::SetGenero(engine::Object& button) {
    BotonSiNoScript* s = siNo();
    // Names are matched by exact case, one with a capital and one without. Another name leaves
    // figure and gender as they were, but the phase still advances.
    const bool hombre = button.name() == "BotonHombre";
    if (hombre || button.name() == "botonMujer") {
        if (personajeHombre) personajeHombre->setActive(hombre);
        if (personajeMujer) personajeMujer->setActive(!hombre);
        if (s) s->genero = std::string(hombre ? profile_keys::kHombre : profile_keys::kMujer);
    }
    engine::Log::write("Ir a fase 2");
    kit::playState(animationController.get(), "TransicionFase1a2");
    fase = 2;
}

void CrearPersonajeScript::SetNombre(engine::InputField& inputField) {
    const std::string& texto = inputField.text();
    // An empty field keeps the name stored earlier and still moves on to phase 3.
    if (!texto.empty()) {
        engine::Log::write("Nombre escrito");  // that it was set, never the child's name
        if (BotonSiNoScript* s = siNo()) s->nombre = texto;
        if (nombrePersonaje) nombrePersonaje->text = texto;
    }
    kit::playState(animationController.get(), "TransicionFase2a3");
    fase = 3;
}

void CrearPersonajeScript::SetAltura() {
    engine::Log::write("Set altura");
    kit::playState(animationController.get(), "TransicionFase3a4");
    fase = 4;
}

void CrearPersonajeScript::avanzarColor(const char* logLine, int nueva) {
    engine::Log::write(logLine);
    // Starts from nueva - 1, not from fase: a call for phase 5 plays "TransicionFase4a5" even if
    // the builder is in phase 2.
    kit::playState(animationController.get(), transicion(nueva - 1, nueva));
    sonar(continuar);
    fase = nueva;
}

void CrearPersonajeScript::SetColorPelo() { avanzarColor("Set color pelo", 5); }
void CrearPersonajeScript::SetColorPiel() { avanzarColor("Set color piel", 6); }
void CrearPersonajeScript::SetColorOjos() { avanzarColor("Set color ojos", 7); }
void CrearPersonajeScript::SetColorFavorito() { avanzarColor("Set color favorito", 8); }

void CrearPersonajeScript::Regresar() {
    // Phase 1 has nothing before it, so there is neither transition nor sound.
    if (fase < 2 || fase > 8) return;
    irAFase(fase - 1);
    sonar(regresar);
}

}  // namespace ondrel
