/*
 * Gives a button its pointer feedback and its enabled and disabled looks. The pointer handlers act
 * while interactable() holds; Enable and Disable set everything at once, whatever the state
 * before. Image, engine button and label are looked up on each use and may be missing, in which
 * case their part is skipped.
 */
#include "core/widgets/boton.h"

#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {

void Boton::awake() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    if (!audioS) engine::Log::write("Boton " + object().name() + ": no AudioSource found");
    if (auto* t = texto.get()) {
        // Kept as the base for later scaling: a label at 1.2 grows to 1.284 while pressed and
        // returns to exactly 1.2.
        x = t->transform.localScale.x;
        y = t->transform.localScale.y;
    }
    setImageColor(normal);
    setLabelColor(colorTexto);
}

bool Boton::interactable() const {
    // An engine button, when there is one, has the last word; the own flag counts just without it.
    if (auto* b = button()) return b->isInteractable();
    return interactableSelf_;
}

void Boton::Enter() {
    if (interactable()) setImageColor(highlight);
}

void Boton::Exit() {
    if (interactable()) setImageColor(normal);
}

void Boton::Down() {
    if (!interactable()) return;
    if (sonidoBoton && audioS) audioS->playOneShot(sonidoBoton, kit::volumenRetroalimentacion());
    setImageColor(seleccionado);
    setLabelScale(1.07f);
}

void Boton::Up() {
    if (!interactable()) return;
    setImageColor(normal);
    setLabelScale(1);
}

void Boton::Disable() {
    setHitTesting(false);
    interactableSelf_ = false;
    if (auto* b = button()) b->interactable = false;
    setImageColor(deshabilitado);
    setLabelColor(colorTextoDeshabilitado);
    // A button disabled while pressed gets no reset from Up, which returns early, so the label
    // shrinks back here.
    setLabelScale(1);
}

void Boton::Enable() {
    setHitTesting(true);
    interactableSelf_ = true;
    if (auto* b = button()) b->interactable = true;
    setImageColor(normal);
    setLabelColor(colorTexto);
    setLabelScale(1);
}

// Missing parts count as matching. The colour must be the resting one, so a hovered or pressed
// button does not pass as enabled. The engine button's own flag is compared, not isInteractable(),
// so a canvas group that forbids input makes no difference.
bool Boton::shows(bool enabled) const {
    const engine::Image* i = image();
    const engine::Button* b = button();
    const engine::Text* t = label();
    const engine::Object* l = texto.get();
    return interactableSelf_ == enabled && (!b || b->interactable == enabled) &&
           (!i || (i->raycastTarget == enabled && i->color == (enabled ? normal : deshabilitado))) &&
           (!t || t->color == (enabled ? colorTexto : colorTextoDeshabilitado)) &&
           (!l || l->transform.localScale == engine::Vec3{x, y, 1});
}

engine::Image* Boton::image() const { return object().getComponent<engine::Image>(); }
engine::Button* Boton::button() const { return object().getComponent<engine::Button>(); }
engine::Text* Boton::label() const { return texto ? texto->getComponent<engine::Text>() : nullptr; }

void Boton::setImageColor(const engine::Color& c) const {
    if (auto* i = image()) i->color = c;
}

void Boton::setLabelColor(const engine::Color& c) const {
    if (auto* t = label()) t->color = c;
}

void Boton::setLabelScale(float factor) const {
    if (auto* t = texto.get()) t->transform.localScale = {x * factor, y * factor, 1};
}

void Boton::setHitTesting(bool on) const {
    if (auto* i = image()) i->raycastTarget = on;
}

}  // namespace ondrel
