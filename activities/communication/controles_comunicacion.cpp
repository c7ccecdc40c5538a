/*
 * Builds the communication screens' arrow button. The rounded image carries a glyph label, a
 * button that runs the caller's callback, an arrow script holding the idle, disabled and pressed
 * colours, and an animator. The animator's Enable and Disable states set colour and hit-testing
 * together, while Down and Up move only the scale.
 */
#include "activities/communication/controles_comunicacion.h"

#include "core/screens/areas.h"
#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"

namespace ondrel::comunicacion {

namespace {
// Colour and hit-testing at once.
engine::AnimClip estadoFlecha(engine::Color c, bool hitTesting) {
    // Start and end colour are the same, so the clip holds c instead of fading.
    engine::AnimClip clip = engine::clips::colorChange(c, c, 0.1f);
    clip.track("", engine::AnimProperty::RaycastTarget, {{0, hitTesting ? 1.f : 0.f}});
    return clip;
}
}  // namespace

engine::Object& flecha(engine::Object& parent, const std::string& name, bool adelante, kit::Box b,
                       std::function<void()> alTocar) {
    engine::Image& img = kit::image(parent, name, b, Area::kComunicacion.color);
    // Half the height rounds the ends fully; a square box becomes a circle.
    img.cornerRadius = b.h / 2;
    engine::Object& o = img.object();
    kit::label(o, "Texto", adelante ? "▶" : "◀", {0, 0, b.w, b.h},
               {kit::kFontTitulo, kit::color::textoClaro, engine::Text::Align::MiddleCenter, true});
    auto& button = o.addComponent<engine::Button>();
    // The same white in each slot keeps the button from adding state colours of its own.
    button.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    button.onClick.add(std::move(alTocar));
    auto& s = o.addComponent<BotonFlecha3Script>();
    s.colorIdle = Area::kComunicacion.color;
    s.colorDisable = kit::color::botonDeshabilitado;
    s.colorPress = kit::color::botonSeleccionado;
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Enable", estadoFlecha(Area::kComunicacion.color, true));
    anim.addState("Disable", estadoFlecha(kit::color::botonDeshabilitado, false));
    anim.addState("Down", engine::clips::scalePop(1, 0.95f, 0.92f, 0.1f));
    // Starts at 0.92, where Down ends, and overshoots to 1.04 before settling at 1.
    anim.addState("Up", engine::clips::scalePop(0.92f, 1.04f, 1, 0.15f));
    return o;
}

}  // namespace ondrel::comunicacion
