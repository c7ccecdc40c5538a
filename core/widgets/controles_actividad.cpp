/*
 * Builds the activity controls from the kit's images and labels and adds the components that make
 * them respond. An arrow passes pointer presses and releases to its script and clicks to the
 * engine's button, while its Animator holds the looks and sizes as named states. An option has a
 * single tap event. The handlers made here keep handles and test them before use, so an event does
 * nothing once its target is gone.
 */
#include "core/widgets/controles_actividad.h"

#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/evento_boton_script.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::kit {

using engine::AnimProperty;
using engine::Object;

namespace {

// Colour and hit-testing at once: the look of an enabled or disabled arrow.
engine::AnimClip estadoFlecha(engine::Color c, bool hitTesting) {
    // The clip runs from c to the same c, so it sets a flat colour instead of fading. Hit-testing
    // is a float track with one key at time 0: 1 is on, 0 is off.
    engine::AnimClip clip = engine::clips::colorChange(c, c, 0.1f);
    clip.track("", AnimProperty::RaycastTarget, {{0, hitTesting ? 1.f : 0.f}});
    return clip;
}

}  // namespace

PagedView paginasSinArrastre(Object& parent, int paginas, Box box) {
    PagedViewOptions o;
    o.draggable = false;
    return pagedView(parent, "Paginas", box, paginas, o);
}

Object& flecha(Object& parent, const std::string& name, bool adelante, Box b, std::function<void()> alTocar) {
    engine::Image& img = image(parent, name, b, color::boton);
    // Half the height rounds the ends fully: a 96 by 96 box becomes a circle.
    img.cornerRadius = b.h / 2;
    Object& o = img.object();
    label(o, "Texto", adelante ? "▶" : "◀", {0, 0, b.w, b.h},
               {kFontTitulo, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    audioSource(o);
    auto& button = o.addComponent<engine::Button>();
    // The same white in all four states keeps the button's own tint constant, leaving the arrow's
    // colour to the script and the clips.
    button.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    button.onClick.add(std::move(alTocar));
    auto& s = o.addComponent<BotonFlecha3Script>();
    s.colorIdle = color::boton;
    s.colorDisable = color::botonDeshabilitado;
    s.colorPress = color::botonSeleccionado;
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Enable", estadoFlecha(color::boton, true));
    anim.addState("Disable", estadoFlecha(color::botonDeshabilitado, false));
    // The two sizes join up: "Down" ends at 0.92, where "Up" begins before passing 1.04 and
    // resting at 1.
    anim.addState("Down", engine::clips::scalePop(1, 0.95f, 0.92f, 0.1f));
    anim.addState("Up", engine::clips::scalePop(0.92f, 1.04f, 1, 0.15f));
    engine::Handle<BotonFlecha3Script> h(&s);
    using T = engine::PointerEventType;
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, std::function<void(Object&)>([h](Object&) {
        if (h) h->DownEvent();
    }));
    trigger.on(T::Up, std::function<void(Object&)>([h](Object&) {
        if (h) h->UpEvent();
    }));
    return o;
}

Object& opcion(Object& parent, const std::string& name, const std::string& texto, Box b,
               std::function<void(Object&)> alTocar) {
    engine::Image& img = image(parent, name, b, engine::Color::white());
    img.cornerRadius = 24;
    Object& o = img.object();
    label(o, "Texto", texto, {0, 0, b.w - 24, b.h - 12}, {kFontBoton, color::texto});
    engine::Handle<Object> self(&o);
    o.addComponent<EventoBotonScript>().myEvent.add([self, alTocar = std::move(alTocar)] {
        if (self && alTocar) alTocar(*self);
    });
    return o;
}

engine::Text* textoDe(Object* o) {
    if (!o) return nullptr;
    // A first child without a Text falls through to the object's own; later children are not
    // searched.
    if (Object* c = o->childCount() > 0 ? o->child(0) : nullptr)
        if (auto* t = c->getComponent<engine::Text>()) return t;
    return o->getComponent<engine::Text>();
}

}  // namespace ondrel::kit
