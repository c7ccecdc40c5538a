#pragma once
// What the communication screens share: the frame of an activity screen
// (background, title band, counter, leave button and dialog, activity
// music), the start-up settings and the hand-off to the results screen.
//
//   comunicacion::Pantalla p = comunicacion::pantallaActividad(app, 4, "Entrevista");
//   ...
//   kit::fader(app);  // last
#include <functional>
#include <memory>
#include <string>

#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/handle.h"

namespace engine {
class App;
class AudioClip;
class AudioSource;
class Object;
class Text;
}  // namespace engine

namespace ondrel::comunicacion {

inline constexpr int kApartado = 3;
inline constexpr const char* kSubmenu = "SubmenuComunicacion";

struct Pantalla {
    engine::Object& canvas;
    engine::Text& textoFase;     // "TextoFase", top right
    engine::Object& modalSalir;  // the leave dialog
};

// The screen of activity `actividad`: leaving goes to the submenu opened on
// its card.
Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo);

// Multi-touch off and 60 frames a second.
void inicioActividad(engine::App& app);

// An arrow (BotonFlecha3Script): "Enable" and "Disable" switch its look and
// its image's hit-testing, "Down" and "Up" its size. `alTocar` runs on a click.
engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar);

// The save dialog of a screen that ends on a confirmation: confirm runs the
// screen's TerminarAct, back its DesactivarModalRegresar and ActivarModalSalir.
template <class Pantalla>
engine::Object& dialogoGuardar(engine::App& app, const ContentFile& content, engine::Handle<Pantalla> h) {
    return saveDialog(
        app, kit::contentText(content, "guardarPregunta", "¿Terminamos la actividad?"),
        [h] {
            if (h) h->TerminarAct();
        },
        [h] {
            if (!h) return;
            h->DesactivarModalRegresar();
            h->ActivarModalSalir();
        });
}

// Plays a clip once at the voice volume read now; nothing without both.
void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);

// The hand-off: the card, the points and the activity, then "Resultados".
void entregarResultados(engine::App& app, int actividad, int puntos);

}  // namespace ondrel::comunicacion
