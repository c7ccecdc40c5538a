// The diary's submenu: three cards (write today's entry, the month pie, the
// past entries) and the back button to the main menu.
#include <string>

#include "core/data/handoff.h"
#include "core/screens/boton_submenu_script.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "diary/diary_scenes.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Align = engine::Text::Align;
namespace color = kit::color;

// Names the content to load and also the scene a pressed card stores as its way back, so both uses
// must stay the same string.
constexpr const char* kEscena = "SubmenuDiarioDeEmociones";

void card(Object& canvas, Object& fader, const ContentFile& c, float x) {
    const std::string name = c.text("objeto", "Tarjeta");
    engine::Image& bg = kit::image(canvas, name, {x, -50, 360, 440}, color::fondoPanel);
    bg.cornerRadius = 30;
    bg.shadowColor = engine::Color::bytes(61, 38, 32, 70);
    Object& o = bg.object();
    engine::Image& pic = kit::image(o, "Imagen", {0, 70, 220, 220}, engine::Color::white(), c.text("imagen", ""),
                                    c.text("nombre", ""));
    pic.preserveAspect = true;
    // Keeps the picture from taking presses over the card; the two labels below do the same.
    pic.raycastTarget = false;
    kit::label(o, "Nombre", c.text("nombre", ""), {0, -90, 330, 100}, {36, color::texto, Align::MiddleCenter, true})
        .raycastTarget = false;
    kit::label(o, "Descripcion", c.text("descripcion", ""), {0, -170, 320, 80},
               {kit::kFontPequena, color::texto, Align::MiddleCenter})
        .raycastTarget = false;
    kit::audioSource(o);
    // No initialState is set, so the card rests as built until "Seleccionar" is played by name.
    o.addComponent<engine::Animator>().addState("Seleccionar", engine::clips::scalePop(1, 1.06f, 1, 0.3f));
    auto& b = o.addComponent<BotonSubmenuScript>();
    b.esImagen = true;
    b.fader = Handle<Object>(&fader);
    b.escenarioObjetivo = c.text("escena", "");
    b.seleccionarAudio = engine::AudioClip::load("click", 0.2f);
    // The event belongs to the button it calls, so the lambda captures a Handle and tests it
    // instead of holding a plain reference.
    b.myEvent.add([h = Handle<BotonSubmenuScript>(&b)] {
        handoff::menuDeRegreso = kEscena;  // the charts and records come back here
        // The way back is stored first, so whatever Seleccionar starts already finds it set.
        if (h) h->Seleccionar();
    });
}

}  // namespace

void buildSubmenuDiario(engine::App& app) {
    const ContentFile content = kit::loadContent(kEscena);
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, color::diario, 130);
    kit::heading(canvas, "Titulo", content.text("titulo", "Diario de emociones"), {60, 295, 900, 80});
    Object& fader = kit::fader(app);
    const std::vector<ContentFile> cards = content.objects("tarjetas");
    const float step = 420;
    // Centres the row on x = 0: three cards start at -420 * 2 / 2 = -420 and stand at -420, 0 and
    // 420, while a single card stands at 0. The count becomes a float before the 1 is taken off,
    // so an empty list gives -1 and not a huge unsigned number.
    const float first = -step * (static_cast<float>(cards.size()) - 1) / 2;
    for (size_t i = 0; i < cards.size(); ++i) card(canvas, fader, cards[i], first + step * static_cast<float>(i));
    backButton(canvas, "MenuDeOpciones");
}

}  // namespace ondrel
