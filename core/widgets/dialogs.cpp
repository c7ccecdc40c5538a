/*
 * Assembles the dialogs and their opening buttons from shared pieces. dialogShell makes a canvas
 * with a dim background, a box and the question, addDialogStates supplies the opening and closing
 * clips, and dialogButton adds answers bound to methods of the dialog's script. Where a dialog has
 * an opener, the two hold handles to each other, and events in the clips switch the opener off and
 * on. This code only builds and connects: what an answer does is up to the scripts or the
 * callbacks passed in. Wording is looked up by key in one content file, with a fallback given at
 * each lookup.
 */
#include "core/widgets/dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "core/data/activity_catalogue.h"
#include "core/widgets/abridor_pagina.h"
#include "core/widgets/boton_cerrar_app_script.h"
#include "core/widgets/boton_cerrar_modal_script.h"
#include "core/widgets/boton_informacion_script.h"
#include "core/widgets/boton_salir.h"
#include "core/widgets/boton_salir_menus.h"
#include "core/widgets/delante_del_fader.h"
#include "core/widgets/hyperlink_script.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/modal_cerrar_app_script.h"
#include "core/widgets/modal_guardar_script.h"
#include "core/widgets/modal_informacion_script.h"
#include "core/widgets/modal_salir_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using T = engine::PointerEventType;
namespace color = kit::color;

constexpr int kModalSorting = 900;  // in front of the screen, behind the fader
// The leave button and its dialog stand in front of the fader, and follow it
// (DelanteDelFader): the button answers while the screen blocks its taps.
constexpr int kSalirSorting = 1100, kModalSalirSorting = 1200;

// The static is filled on the first call and shared afterwards, so the content is loaded once
// however many dialogs are built.
const ContentFile& texts() {
    static const ContentFile content = kit::loadContent("Dialogos");
    return content;
}
std::string text(const std::string& key, const std::string& fallback) {
    return kit::contentText(texts(), key, fallback);
}

// Open: the background takes the touches at once and the opener stops;
// the buttons answer once the dialog stands. Close: the reverse.
void addDialogStates(engine::Animator& anim, const std::string& openerOn, const std::string& openerOff) {
    engine::clips::ModalStates s;
    engine::AnimClip open = engine::clips::scalePop(0, s.overshoot, 1, s.openLength);
    open.event(0, s.backgroundOn).event(s.openLength, s.buttonsOn);
    engine::AnimClip close = engine::clips::scalePop(1, s.overshoot, 0, s.closeLength);
    close.event(0, s.buttonsOff).event(s.closeLength, s.backgroundOff);
    // An empty name means there is no opener to switch, as in confirmationDialog. Otherwise the
    // opener goes off as opening starts and comes back only when closing ends, so it stays off for
    // the whole time the dialog is up.
    if (!openerOff.empty()) open.event(0, openerOff);
    if (!openerOn.empty()) close.event(s.closeLength, openerOn);
    anim.addState(s.open, std::move(open));
    anim.addState(s.close, std::move(close));
}

// A full-screen dim background (the dialog's own image, off until it opens)
// holding a box with a question; hidden at scale 0.
template <class Script>
Script& dialogShell(engine::App& app, const std::string& name, const std::string& pregunta, float boxHeight,
                    const std::string& openerOn, const std::string& openerOff, int sorting = kModalSorting) {
    // The dialog hangs from a canvas of its own, so `sorting` places it as a whole against the
    // screen and the fader.
    Object& canvas = kit::screenCanvas(app, "Canvas" + name, sorting);
    engine::Image& dim = kit::panel(canvas, name, engine::Color::bytes(0, 0, 0, 140));
    // A hidden dialog must not catch the screen's taps. DelanteDelFader also reads this flag to
    // tell whether another dialog is open, so it has to stay false until the opening clip's event.
    dim.raycastTarget = false;
    Object& o = dim.object();
    // Scale 0 is also the first value of the opening clip, so the box grows from nothing without a
    // jump.
    o.transform.localScale = {0, 0, 1};
    engine::Image& box = kit::image(o, "Caja", {0, 0, 820, boxHeight}, color::fondoPanel);
    box.cornerRadius = 36;
    box.raycastTarget = false;
    // The question sits 90 below the top edge whatever the height: a 420 box puts it 120 above the
    // centre, a 680 box 250 above.
    kit::label(box.object(), "Pregunta", pregunta, {0, boxHeight / 2 - 90, 740, 110},
               {kit::kFontTitulo - 8, color::texto, engine::Text::Align::MiddleCenter, true});
    kit::audioSource(o);
    addDialogStates(o.addComponent<engine::Animator>(), openerOn, openerOff);
    // Any Script used here needs the clip fields `cerrarModal` and `salirActividad`, besides the
    // methods its buttons are bound to.
    auto& script = o.addComponent<Script>();
    script.cerrarModal = engine::AudioClip::load("cerrarModal", 0.3f);
    script.salirActividad = engine::AudioClip::load("salir", 0.5f);
    return script;
}

// A dialog button: colours and gating by botonCerrarModalScript, the press
// bound to `onDown`; off for touches until the dialog stands.
Object& dialogButton(Object& parent, const std::string& name, const std::string& label, kit::Box b,
                     std::function<void()> onDown) {
    engine::Image& img = kit::image(parent, name, b, color::boton);
    img.cornerRadius = 24;
    img.raycastTarget = false;
    Object& o = img.object();
    kit::label(o, "Texto", label, {0, 0, b.w - 16, b.h - 8},
               {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    kit::audioSource(o);
    auto& button = o.addComponent<engine::Button>();
    // One white for all four states, so the engine button adds no colour change to those of the
    // script.
    button.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    auto& script = o.addComponent<botonCerrarModalScript>();
    script.normal = color::boton;
    script.seleccionado = color::botonSeleccionado;
    script.deshabilitado = color::botonDeshabilitado;
    auto& trigger = o.addComponent<engine::EventTrigger>();
    // The answer is given on the press, not on the click. A press refused by interactable() runs
    // neither Down() nor the action, while a release is passed to Up() without that test.
    trigger.on(T::Down, engine::bound(script, [onDown = std::move(onDown)](botonCerrarModalScript& s) {
                   if (!s.interactable()) return;
                   s.Down();
                   onDown();
               }));
    trigger.on(T::Up, engine::bound(script, &botonCerrarModalScript::Up));
    return o;
}

// Yes and no side by side, bound to the dialog's presses.
template <class Script>
void yesNo(Script& s, const std::string& suffix, float y) {
    // `s` must come from dialogShell, which creates "Caja"; the pointer is used without a test.
    Object& box = *s.object().childByName("Caja");
    // At x -170 and 170 with a width of 260, the buttons span -300 to -40 and 40 to 300, which
    // leaves 80 between them. The suffix keeps the object names apart between dialogs, such as
    // "BotonSiSalir" and "BotonSiCerrarApp".
    s.botonSi = Handle<Object>(&dialogButton(box, "BotonSi" + suffix, text("si", "Sí"), {-170, y, 260, 90},
                                             engine::bound(s, &Script::SiDown)));
    s.botonNo = Handle<Object>(
        &dialogButton(box, "BotonNo" + suffix, text("no", "No"), {170, y, 260, 90}, engine::bound(s, &Script::NoDown)));
}

// As wide as its label needs to keep clear of the edges ("Regresar"), and
// no wider: a wider "Salir" would reach under the screen's title.
float exitButtonWidth(const std::string& label) {
    constexpr float kMinimo = 200, kMargen = 24;
    const engine::Font* font = engine::Font::get(kit::kFontBoton, true);
    const float texto = font ? font->measure(label) : 0;
    // A label 130 wide would need 178 and gets the minimum of 200; one 180 wide gets 228. Without
    // a font the measure is 0 and the minimum applies.
    return std::max(kMinimo, std::ceil(texto + 2 * kMargen));
}

// An exit button at the top left: the button rect holds its icon (first
// child), a rounded image with a label.
template <class Script>
Script& exitButton(Object& canvas, const std::string& name, const std::string& label, const char* clip) {
    Object& o = canvas.app().createObject(name, &canvas);
    auto& r = engine::rectOf(o);
    // Anchor and pivot share the top left corner, so the offset is the gap to the screen's edges
    // and a longer label widens the button to the right only.
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.anchoredPosition = {24, -24};
    const float ancho = exitButtonWidth(label);
    r.setSize({ancho, 84});
    engine::Image& icon = kit::image(o, "Icono", {0, 0, ancho, 84}, color::boton);
    icon.cornerRadius = kit::ButtonStyle{}.cornerRadius;  // the look of every text button
    icon.shadowColor = kit::ButtonStyle{}.sombra;
    kit::label(icon.object(), "Texto", label, {0, 0, ancho - 16, 76},
               {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    kit::audioSource(o);
    auto& s = o.addComponent<Script>();
    s.colorNormal = color::boton;
    s.colorPresionado = color::botonSeleccionado;
    // The clip is the caller's choice: "abrirModal" for the button that has a dialog to open,
    // "salir" for backButton, which has none.
    s.TerminarActividad = engine::AudioClip::load(clip, 0.5f);
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, engine::bound(s, &Script::Down));
    trigger.on(T::Up, engine::bound(s, &Script::Up));
    return s;
}

}  // namespace

// Replaces each "{name}" with what menu::linkAddress gives for the name; text without braces comes
// back unchanged.
std::string withLinks(std::string s) {
    for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open)) {
        const size_t close = s.find('}', open);
        // A brace that is never closed ends the search, and the rest of the text stays as written.
        if (close == std::string::npos) break;
        // The offsets leave out the braces: in "a {web} b" they stand at 2 and 6, and substr(3, 3)
        // is "web".
        const std::string address = menu::linkAddress(s.substr(open + 1, close - open - 1));
        s.replace(open, close - open + 1, address);
        // The search goes on behind the inserted address, so a brace inside an address is not
        // expanded again and the loop always moves towards the end.
        open += address.size();
    }
    return s;
}

// `canvas` serves only to reach the app: the button and the dialog each get a canvas of their own,
// since they need sortings in front of the fader.
Object& leaveActivityDialog(Object& canvas, int ultimaActividad, std::string escenarioObjetivo) {
    Object& frente = kit::screenCanvas(canvas.app(), "CanvasBotonSalir", kSalirSorting);
    frente.addComponent<DelanteDelFader>().bajoDialogos = true;
    auto& boton = exitButton<botonSalir>(frente, "BotonSalir", text("botonSalir", "Salir"), "abrirModal");
    auto& s = dialogShell<ModalSalirScript>(canvas.app(), "ModalSalir",
                                            text("salirPregunta", "¿Quieres salir de la actividad?"), 420,
                                            "HabilitarBotonSalir", "DeshabilitarBotonSalir", kModalSalirSorting);
    // The shell's parent is the dialog's own canvas. `bajoDialogos` stays false here, unlike on
    // the button's canvas, so another open dialog does not hide this one.
    s.object().parent()->addComponent<DelanteDelFader>();
    kit::label(*s.object().childByName("Caja"), "Detalle", text("salirDetalle", "Lo que llevas no se guardará."),
               {0, 10, 740, 80});
    yesNo(s, "Salir", -120);
    // The two need each other: the dialog's clips name events that switch the button, and the
    // button needs the dialog it opens.
    s.botonSalir = Handle<Object>(&boton.object());
    s.UltimaActividad = ultimaActividad;
    s.escenarioObjetivo = std::move(escenarioObjetivo);
    boton.modalSalir = Handle<Object>(&s.object());
    return s.object();
}

Object& leaveIntroDialog(Object& canvas, int apartado, int actividad) {
    const AreaInfo* area = findArea(apartado);
    // An `apartado` that findArea does not know gives no area, and the exit then leads to
    // "MenuDeOpciones".
    return leaveActivityDialog(canvas, actividad, area ? std::string(area->submenuScene) : "MenuDeOpciones");
}

namespace {
// `botones` holds the object name and label of the left, confirming button, then those of the
// right one. Both callers rely on this order.
Object& confirmationDialog(engine::App& app, const std::string& name, const std::string& pregunta,
                           std::array<std::string, 4> botones, std::function<void()> confirmar,
                           std::function<void()> regresar) {
    auto& s = dialogShell<ModalGuardarScript>(app, name, pregunta, 380, "", "");
    s.alConfirmar = std::move(confirmar);
    s.alRegresar = std::move(regresar);
    Object& box = *s.object().childByName("Caja");
    // The question has the room above the buttons: three lines of it fit.
    if (Object* q = box.childByName("Pregunta")) kit::place(*q, {0, 70, 740, 190});
    s.botonSi = Handle<Object>(&dialogButton(box, botones[0], botones[1], {-170, -100, 260, 90},
                                             engine::bound(s, &ModalGuardarScript::Confirmar)));
    s.botonNo = Handle<Object>(&dialogButton(box, botones[2], botones[3], {170, -100, 260, 90},
                                             engine::bound(s, &ModalGuardarScript::Regresar)));
    // Built inactive, on top of scale 0: it must be set active before its opening state can show
    // anything.
    s.object().setActive(false);
    return s.object();
}
}  // namespace

Object& saveDialog(engine::App& app, const std::string& pregunta, std::function<void()> confirmar,
                   std::function<void()> regresar) {
    return confirmationDialog(
        app, "ModalGuardar", pregunta,
        {"BotonConfirmar", text("guardar", "Terminar"), "BotonRegresarModal", text("botonRegresar", "Regresar")},
        std::move(confirmar), std::move(regresar));
}

Object& yesNoDialog(engine::App& app, const std::string& name, const std::string& pregunta, std::function<void()> si,
                    std::function<void()> no) {
    // The name goes into the objects' names too: "Otro" gives "CanvasOtro", "BotonSiOtro" and
    // "BotonNoOtro". Two such dialogs in a scene need different names to be told apart.
    return confirmationDialog(app, name, pregunta,
                              {"BotonSi" + name, text("si", "Sí"), "BotonNo" + name, text("no", "No")}, std::move(si),
                              std::move(no));
}

// Stands on the caller's canvas with no dialog and no DelanteDelFader added here, so unlike the
// leave button it keeps that canvas's place relative to the fader.
Object& backButton(Object& canvas, std::string escenarioObjetivo, int ultimaActividad) {
    auto& s = exitButton<botonSalirMenus>(canvas, "BotonSalirMenus", text("botonRegresar", "Regresar"), "salir");
    s.escenarioObjetivo = std::move(escenarioObjetivo);
    s.UltimaActividad = ultimaActividad;
    return s.object();
}

// The icon is the caller's own object. It gains an opener script, a sound source and a trigger
// here, so a second call for the same icon would add them twice.
Object& quitDialog(engine::App& app, Object& quitIcon) {
    auto& s = dialogShell<ModalCerrarAppScript>(app, "ModalCerrarApp",
                                                text("cerrarAppPregunta", "¿Quieres salir de Ondrel?"), 420,
                                                "HabilitarBotonSalir", "DeshabilitarBotonSalir");
    kit::label(*s.object().childByName("Caja"), "Detalle", text("cerrarAppDetalle", "¡Te esperamos pronto!"),
               {0, 10, 740, 80});
    yesNo(s, "CerrarApp", -120);
    // The clips use the same event names as the leave dialog, but here the opener they concern is
    // the icon.
    s.botonSalir = Handle<Object>(&quitIcon);
    auto& opener = quitIcon.addComponent<botonCerrarAppScript>();
    opener.modal = Handle<Object>(&s.object());
    opener.TerminarActividad = engine::AudioClip::load("abrirModal", 0.4f);
    kit::audioSource(quitIcon);
    quitIcon.addComponent<engine::EventTrigger>().on(T::Down, engine::bound(opener, &botonCerrarAppScript::Down));
    return s.object();
}

Object& informationDialog(engine::App& app, Object& infoIcon) {
    auto& s = dialogShell<ModalInformacionScript>(app, "ModalInformacion",
                                                  text("informacionTitulo", "Acerca de Ondrel"), 680,
                                                  "HabilitarBotonInformacion", "DeshabilitarBotonInformacion");
    // Heights are fitted to the 680 box, measured from its centre: question 305 to 195, links 195
    // to -55, notice -57 to -157, credits -167 to -203, button -227 to -317, bottom edge -340.
    // Making one taller means moving its neighbours.
    Object& box = *s.object().childByName("Caja");
    engine::Text& links = kit::label(box, "TextoInformacion", withLinks(text("informacionTexto", "")),
                                     {0, 70, 740, 250});
    links.richText = true;
    // Like the buttons, the links take no taps while the dialog is hidden; the script receives
    // this label as `botonLink`.
    links.raycastTarget = false;
    links.object().addComponent<hyperlinkScript>();
    s.botonLink = Handle<Object>(&links.object());
    // Below the links, for the parent when no browser opens one.
    auto& abridor = links.object().addComponent<AbridorPagina>();
    abridor.aviso = Handle<engine::Text>(
        &kit::label(box, "AvisoInformacion", "", {0, -107, 780, 100},
                    {kit::kFontPequena, kit::color::texto, engine::Text::Align::MiddleCenter, true}));
    abridor.textoAviso = text("avisoPagina", AbridorPagina::kAviso);
    // The pictures' licence asks for their credit.
    kit::label(box, "Creditos", text("creditos", "Dibujos: OpenMoji, licencia CC BY-SA 4.0"), {0, -185, 740, 36},
               {kit::kFontPequena, kit::color::texto, engine::Text::Align::MiddleCenter, false});
    // The single button is bound as the "no" answer, so closing goes through NoDown, and `botonSi`
    // is not set here.
    s.botonNo = Handle<Object>(&dialogButton(box, "BotonCerrarInformacion", text("cerrar", "Cerrar"),
                                             {0, -272, 300, 90}, engine::bound(s, &ModalInformacionScript::NoDown)));
    s.botonInformacion = Handle<Object>(&infoIcon);
    auto& opener = infoIcon.addComponent<botonInformacionScript>();
    opener.modal = Handle<Object>(&s.object());
    opener.Click = engine::AudioClip::load("click", 0.2f);
    kit::audioSource(infoIcon);
    infoIcon.addComponent<engine::EventTrigger>().on(T::Down, engine::bound(opener, &botonInformacionScript::Down));
    return s.object();
}

}  // namespace ondrel
