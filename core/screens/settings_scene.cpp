// The scene "MenuSettings": three volume sliders with their values, the
// product page button, the back button to the main menu, and the fader.
#include <string>

#include "core/screens/main_menu_scenes.h"
#include "core/screens/settings_controller_script.h"
#include "core/widgets/abridor_pagina.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = kit::color;

// Carries references out of volumeRow just long enough for buildMenuSettings to turn them into the
// controller's handles.
struct Row {
    engine::Slider& slider;
    Object& valor;
};

// A draggable 0..100 slider with a round handle, its name on the left and
// its value on the right.
Row volumeRow(Object& canvas, const std::string& sliderName, const std::string& valorName, const std::string& title,
              float y, SettingsControllerScript& c) {
    // With x as the centre, the name spans -580 to -160, the bar -140 to 340 and the value 370 to
    // 510. A 56-wide handle centred on the bar's right end reaches 368, so widening any of them
    // soon makes them overlap.
    kit::label(canvas, "Nombre" + sliderName, title, {-370, y, 420, 70},
               {kit::kFontBoton, color::texto, engine::Text::Align::MiddleRight, true});
    kit::SliderParts parts = kit::slider(canvas, sliderName, {100, y, 480, 36}, 0, 100);
    parts.fondo.raycastTarget = true;  // the whole bar takes presses and drags
    // Half the bar's height of 36, which makes the ends fully round.
    parts.fondo.cornerRadius = 18;
    parts.relleno.cornerRadius = 18;
    engine::Slider& s = parts.slider;
    // Whole positions let ActualizarVolumen cast the value to int and compare it with
    // sliderValueFor without losing a fraction.
    s.wholeNumbers = true;
    s.interactable = true;
    Object& area = canvas.app().createObject("Handle Slide Area", &s.object());
    kit::fill(area);
    engine::Image& handle = kit::image(area, "Handle", {0, 0, 56, 56}, color::boton);
    handle.cornerRadius = 28;
    // Presses on the handle fall through to the bar, which takes the drag and the release for the
    // whole control.
    handle.raycastTarget = false;
    s.handleRect = Handle<engine::RectTransform>(&engine::rectOf(handle.object()));
    engine::Text& valor = kit::label(canvas, valorName, "0", {440, y, 140, 70},
                                     {kit::kFontBoton, color::texto, engine::Text::Align::MiddleLeft, true});

    // The controller's slider handles are still empty here; ActualizarVolumen skips empty ones, so
    // a change this early stores nothing.
    s.onValueChanged.bind(c, &SettingsControllerScript::ActualizarVolumen);
    // The tick sounds when the child lets go, at the new level.
    s.object().addComponent<engine::EventTrigger>().on(engine::PointerEventType::Up,
                                                       engine::bound(c, &SettingsControllerScript::PlayTick));
    return {s, valor.object()};
}

}  // namespace

void buildMenuSettings(engine::App& app) {
    const ContentFile content = kit::loadContent("MenuSettings");
    Object& root = app.createObject("SettingsController");
    // SettingsControllerScript::start looks for the AudioSource on its own object, so the source
    // belongs on this root and not on the canvas.
    kit::audioSource(root);
    auto& c = root.addComponent<SettingsControllerScript>();
    c.tick = engine::AudioClip::load("tick", 0.1f);

    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::label(canvas, "Titulo", kit::contentText(content, "titulo", "Ajustes"), {0, 280, 900, 80}, kit::titulo());

    // The slider names are more than labels: PlayTick compares them to choose the channel, so
    // renaming one here silences its tick unless the name is changed there too. The rows sit 120
    // apart, at 140, 20 and -100.
    Row voces = volumeRow(canvas, "VolumenVoz", "ValorVoces", kit::contentText(content, "voces", "Voces"), 140, c);
    Row musica = volumeRow(canvas, "VolumenMusica", "ValorMusica", kit::contentText(content, "musica", "Música"), 20,
                           c);
    Row efectos = volumeRow(canvas, "VolumenRetroalimentacion", "ValorEfectos",
                            kit::contentText(content, "efectos", "Sonidos del juego"), -100, c);
    // start sets the slider positions and labels through these handles, so they must be filled
    // before it runs; an empty one leaves its row at the initial value.
    c.sliderVoces = Handle<engine::Slider>(&voces.slider);
    c.sliderMusica = Handle<engine::Slider>(&musica.slider);
    c.sliderEfectos = Handle<engine::Slider>(&efectos.slider);
    c.valorVoces = Handle<Object>(&voces.valor);
    c.valorMusica = Handle<Object>(&musica.valor);
    c.valorEfectos = Handle<Object>(&efectos.valor);

    kit::textButton(canvas, "BotonPagina", kit::contentText(content, "botonPagina", "Página para adultos"),
                    {0, -215, 520, 92}, engine::bound(c, &SettingsControllerScript::linkFunc));
    // Below the button, for the parent when no browser opens the page.
    engine::Text& aviso = kit::label(canvas, "AvisoPagina", "", {0, -310, 1200, 70},
                                     {kit::kFontPequena, color::texto, engine::Text::Align::MiddleCenter, true});
    // linkFunc does nothing until c.abridor is set, so the button made above works only once this
    // block has run.
    auto& abridor = c.object().addComponent<AbridorPagina>();
    abridor.aviso = Handle<engine::Text>(&aviso);
    abridor.textoAviso = kit::contentText(content, "avisoPagina", AbridorPagina::kAviso);
    c.abridor = Handle<AbridorPagina>(&abridor);
    backButton(canvas, "MenuDeOpciones");
    // The returned fader is not kept, because the controller has no handle for one and starts no
    // fade itself.
    kit::fader(app);
}

}  // namespace ondrel
