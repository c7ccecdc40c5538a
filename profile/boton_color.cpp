/*
 * Holds the press, hover and deselect behaviour of a colour swatch, with three hooks for what
 * differs: the objects to paint, the field that keeps the text and the step that advances. On the
 * first press the colour goes from the swatch into tmpColorBoton, and from there to the text and
 * the figures. Select leaves the other swatches of a row alone; whoever handles the row calls
 * NotSelected on them.
 */
#include "profile/boton_color.h"

#include <string>

#include "core/data/profile_keys.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"
#include "profile/boton_si_no_script.h"
#include "profile/crear_personaje_script.h"

namespace ondrel {

using engine::Object;

// A Graphic wins over a SpriteRenderer when both are present. The pointer reaches into the
// component, so use it at once and don't keep it.
engine::Color* tintOf(Object* o) {
    if (!o) return nullptr;
    if (auto* g = o->getComponent<engine::Graphic>()) return &g->color;
    if (auto* s = o->getComponent<engine::SpriteRenderer>()) return &s->color;
    return nullptr;
}

void paint(Object* o, const engine::Color& c) {
    if (engine::Color* t = tintOf(o)) *t = c;
}

Object* BotonColor::color() const { return object().childCount() > 0 ? object().child(0) : nullptr; }

Object* BotonColor::marco() const {
    Object* c = color();
    return c && c->childCount() > 0 ? c->child(0) : nullptr;
}

void BotonColor::Select() {
    // The swatch stays selected and nothing is read or stored again; this press only advances.
    if (selected) {
        if (CrearPersonajeController)
            if (auto* c = CrearPersonajeController->getComponent<CrearPersonajeScript>()) avanzar(*c);
        return;
    }
    selected = true;
    // If the child has no tint, the last value of tmpColorBoton is painted and stored.
    if (const engine::Color* actual = tintOf(color())) tmpColorBoton = *actual;
    // The pointer is usually over the swatch when it is pressed, and Hover has left its alpha at
    // 0.7.
    tmpColorBoton.a = 1;
    // NotSelected leaves this alpha at 0, so selecting anew has to raise it.
    tmpColorMarco.a = 1;
    paint(color(), tmpColorBoton);
    paint(marco(), tmpColorMarco);
    if (botonSiNo)
        if (auto* s = botonSiNo->getComponent<BotonSiNoScript>()) guardar(*s, profile_keys::colorText(tmpColorBoton));
    // Entries may be null when a handle is empty; paint skips them.
    for (Object* o : pintados()) paint(o, tmpColorBoton);
    // In any state but these two, such as "Aparecer" itself, the animation is left to run and not
    // restarted.
    if (botonContinuar)
        if (auto* a = botonContinuar->getComponent<engine::Animator>())
            if (a->isCurrent("Idle") || a->isCurrent("Desaparecer")) a->play("Aparecer");
}

void BotonColor::NotSelected() {
    // A swatch that isn't selected is left untouched, so this can be called on a whole row.
    if (!selected) return;
    tmpColorMarco.a = 0;
    paint(marco(), tmpColorMarco);
    selected = false;
}

void BotonColor::setColorAlpha(float a) const {
    if (engine::Color* t = tintOf(color())) t->a = a;
}

void BotonColor::Hover() { setColorAlpha(0.7f); }
void BotonColor::Exit() { setColorAlpha(1); }

void BotonColor::namedHandlers(Handlers& h) {
    h.add("Select", [this] { Select(); });
    h.add("NotSelected", [this] { NotSelected(); });
    h.add("Hover", [this] { Hover(); });
    h.add("Exit", [this] { Exit(); });
}

// ---- members ----------------------------------------------------------------

std::vector<Object*> BotonColorPelo::pintados() const { return {peloHombre.get(), peloMujer.get()}; }
void BotonColorPelo::guardar(BotonSiNoScript& s, const std::string& t) const { s.colorPelo = t; }
void BotonColorPelo::avanzar(CrearPersonajeScript& c) const { c.SetColorPelo(); }

std::vector<Object*> BotonColorPiel::pintados() const { return {pielHombre.get(), pielMujer.get()}; }
void BotonColorPiel::guardar(BotonSiNoScript& s, const std::string& t) const { s.colorPiel = t; }
void BotonColorPiel::avanzar(CrearPersonajeScript& c) const { c.SetColorPiel(); }

// Two eyes on each figure, so four objects where the other members have two.
std::vector<Object*> BotonColorOjos::pintados() const {
    return {ojo1Hombre.get(), ojo2Hombre.get(), ojo1Mujer.get(), ojo2Mujer.get()};
}
void BotonColorOjos::guardar(BotonSiNoScript& s, const std::string& t) const { s.colorOjos = t; }
void BotonColorOjos::avanzar(CrearPersonajeScript& c) const { c.SetColorOjos(); }

// One garment per figure: the shirt on one, the dress on the other.
std::vector<Object*> BotonColorCamisa::pintados() const { return {camisaHombre.get(), vestidoMujer.get()}; }
void BotonColorCamisa::guardar(BotonSiNoScript& s, const std::string& t) const { s.colorCamisa = t; }
// Advances through SetColorFavorito, although the text is kept in colorCamisa.
void BotonColorCamisa::avanzar(CrearPersonajeScript& c) const { c.SetColorFavorito(); }

}  // namespace ondrel
