#pragma once
// Small pieces the menu screens and dialogs share: feedback sounds (also
// delayed), the blocking quick fade, the way out to another scene, moving a shared object onto an anchor,
// and the web addresses of links.json.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace ondrel::menu {

// Plays a one-shot at the feedback volume read now; nothing without both.
void playFeedback(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
// Plays the sound of a press that opens `dialogo` on the dialog's own
// source (else on `fuente`): a question holds its screen's sounds, not its
// own.
void playOpening(engine::Object* dialogo, engine::AudioSource* fuente, const std::shared_ptr<engine::AudioClip>& clip);
// Opens `dialogo` ("AbrirModal"); a leave question holds its screen from
// the press on (ModalBase::Abrir).
void abrirDialogo(engine::Object* dialogo);
// Waits `antes`, plays the clip once at the feedback volume read then,
// waits `despues`.
engine::Sequence sonidoDeRetroalimentacion(engine::Handle<engine::AudioSource> fuente,
                                           std::shared_ptr<engine::AudioClip> clip, double antes, double despues);

// The fader plays "Fade_out_rapido" and takes every touch from now on.
void fadeOutBlocking(engine::Object* fader);

// How every exit of a menu leaves: the next area submenu opens on card
// `ultimaActividad`, then `escena` loads. A card left from one area must not
// pick the card of another.
void salirA(engine::App& app, const std::string& escena, int ultimaActividad);

// The seconds between a way out the child chose and the next screen: the
// fade's length.
inline constexpr double kEsperaSalida = 1.0;
// A way out the child chose (a leave dialog's "Sí", a back button): from now
// on nothing of the screen runs (no hand-off, row, key, sound or page turn;
// engine::App::leaveTo), and kEsperaSalida later the app itself leaves as
// salirA does. False when another leave is under way.
bool salirAceptado(engine::App& app, const std::string& escena, int ultimaActividad);

// The fader given, or the scene's object named "Fader".
engine::Object* faderOr(engine::Object* given);

// Moves a UI object so that its centre lies on the anchor's centre.
void moveOnto(engine::Object& o, const engine::Object& anchor);

// An address of assets/content/links.json; the fallback (logged) when missing.
std::string linkAddress(const std::string& key, const std::string& fallback = "");

}  // namespace ondrel::menu
