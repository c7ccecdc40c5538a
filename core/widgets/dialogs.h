#pragma once
// Builders of the dialogs and exit buttons that many screens host.
//
//   auto& canvas = kit::screenCanvas(app);
//   leaveActivityDialog(canvas, 4, "SubmenuAutoestima");  // activity screens
//   backButton(canvas, "MenuDeOpciones");                  // menus and reports
//   kit::fader(app);
//
// Both leave through the scene's "Fader" (found when the screen starts when
// the builder ran before kit::fader). Texts come from
// assets/content/Dialogos.json.
#include <functional>
#include <string>

namespace engine {
class App;
class Object;
}  // namespace engine

namespace ondrel {

// The leave button "BotonSalir" (top left of the screen) and the dialog
// "ModalSalir" asking whether to leave, each on a canvas of its own in
// front of the screen and of its clear fader, so the button answers in every
// state of the screen; both fade with the fader when the screen leaves. Yes goes to `escenarioObjetivo` opening its submenu on card
// `ultimaActividad`. Returns the dialog (its ModalSalirScript holds both).
engine::Object& leaveActivityDialog(engine::Object& canvas, int ultimaActividad, std::string escenarioObjetivo);

// The same on an activity's intro: yes goes back to the area's submenu,
// opened on the activity's card.
engine::Object& leaveIntroDialog(engine::Object& canvas, int apartado, int actividad);

// The save dialog "ModalGuardar" of the activities that end on a
// confirmation, on a canvas of its own in front of the screen and hidden:
// the screen shows it and plays "AbrirModal". "BotonConfirmar" runs
// `confirmar` once, "BotonRegresarModal" runs `regresar`. Returns the dialog.
engine::Object& saveDialog(engine::App& app, const std::string& pregunta, std::function<void()> confirmar,
                           std::function<void()> regresar);

// A dialog `name` of the same kind asking `pregunta`, with "Sí" (runs `si`
// once) and "No" (runs `no`); the buttons are "BotonSi<name>" and "BotonNo<name>".
engine::Object& yesNoDialog(engine::App& app, const std::string& name, const std::string& pregunta,
                            std::function<void()> si, std::function<void()> no);

// The back button "BotonSalirMenus" (top left of `canvas`) that fades out
// and goes to `escenarioObjetivo`. Returns the button (botonSalirMenus).
engine::Object& backButton(engine::Object& canvas, std::string escenarioObjetivo, int ultimaActividad = 0);

// The main menu's quit dialog "ModalCerrarApp", opened by `quitIcon`.
engine::Object& quitDialog(engine::App& app, engine::Object& quitIcon);
// The main menu's information dialog "ModalInformacion", opened by `infoIcon`.
engine::Object& informationDialog(engine::App& app, engine::Object& infoIcon);

// "{key}" in a text replaced by the address of links.json under that key.
std::string withLinks(std::string text);

}  // namespace ondrel
