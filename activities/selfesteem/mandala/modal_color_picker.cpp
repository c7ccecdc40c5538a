/*
 * Opens and closes the colour dialog and keeps taps off the rest of the screen meanwhile. The
 * crayon works as a toggle on modalAbierto: the first tap opens, the next closes and hands the
 * colour to the palette, while CerrarModal closes without handing it over. The toggle does not
 * block taps itself; that is done by handlers registered by name.
 */
#include "activities/selfesteem/mandala/modal_color_picker.h"

#include "activities/selfesteem/mandala/color_ui_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {
// Gives null both for a missing object and for one without the component, so callers need a single
// check.
ColorUIManager* paleta(engine::Object* o) { return o ? o->getComponent<ColorUIManager>() : nullptr; }
}  // namespace

void ModalColorPicker::start() {
    audioS_ = object().getComponent<engine::AudioSource>();
    anim_ = object().getComponent<engine::Animator>();
}

void ModalColorPicker::SeleccionarCrayonMulticolor() {
    if (modalAbierto) {
        if (crayon) ColorUIManager::SetButtonOffset(*crayon, kInsetCrayon);
        modalAbierto = false;
        if (anim_) anim_->play("CerrarModal");
        ActualizarColor();
        return;
    }
    // The reset comes first; run after the next line, it could undo the inset this crayon is
    // given.
    if (ColorUIManager* p = paleta(colorManager.get())) p->ResetAllOffsets();
    if (crayon) ColorUIManager::SetButtonOffset(*crayon, kInsetCrayon);
    modalAbierto = true;
    if (anim_) anim_->play("AbrirModal");
    if (audioS_ && sonidoCerrarModal) audioS_->playOneShot(sonidoCerrarModal, 1);
}

void ModalColorPicker::ActualizarColor() {
    ColorUIManager* p = paleta(colorManager.get());
    // With no palette or no colour set, the palette's current colour is left alone.
    if (p && color) p->SetCurrentColor(*color);
}

void ModalColorPicker::CerrarModal() {
    // A repeated call must not play the closing animation on a dialog already closed.
    if (!modalAbierto) return;
    modalAbierto = false;
    if (anim_) anim_->play("CerrarModal");
}

void ModalColorPicker::bloquear(engine::Object* o, bool on) {
    if (auto* img = o ? o->getComponent<engine::Image>() : nullptr) img->raycastTarget = on;
}

// Every branch of the screen beside the crayon's own line up to its canvas
// stops taking taps while the dialog is open, and gets back what it held.
void ModalColorPicker::soloElCrayon(bool on) {
    if (!on) {
        // A sibling destroyed in the meantime is skipped, and the emptied list marks the screen as
        // unblocked.
        for (auto& [o, antes] : apagados_)
            if (auto* g = o ? o->getComponent<engine::CanvasGroup>() : nullptr) g->blocksRaycasts = antes;
        apagados_.clear();
        return;
    }
    // A second "on" would record the false values set by the first, and the later restore would
    // leave the screen dead to taps.
    if (!apagados_.empty()) return;
    // Climbs one level at a time. For a crayon inside a panel on the canvas, the first round
    // switches off its fellow children and the second the panel's siblings. The ancestors are left
    // alone, since a group that blocks no raycasts would take the crayon with it.
    for (engine::Object* o = crayon.get(); o && o->parent() && !o->getComponent<engine::Canvas>(); o = o->parent())
        for (auto& hermano : o->parent()->children()) {
            if (hermano.get() == o) continue;
            auto* g = hermano->getComponent<engine::CanvasGroup>();
            // A group added here stays on the object afterwards; the value saved for it is its
            // default.
            if (!g) g = &hermano->addComponent<engine::CanvasGroup>();
            apagados_.emplace_back(engine::Handle<engine::Object>(hermano.get()), g->blocksRaycasts);
            g->blocksRaycasts = false;
        }
}

void ModalColorPicker::bloquearEscenario(bool on) {
    soloElCrayon(on);
    bloquear(raycastEscenarioBlocker.get(), on);
    // The blocker's image is shown and hidden together with its taps.
    if (auto* img = raycastEscenarioBlocker ? raycastEscenarioBlocker->getComponent<engine::Image>() : nullptr)
        img->setEnabled(on);
}

void ModalColorPicker::namedHandlers(Handlers& h) {
    h.add("BloquearEscenarioRaycast", [this] { BloquearEscenarioRaycast(); });
    h.add("DesbloquearEscenarioRaycast", [this] { DesbloquearEscenarioRaycast(); });
    h.add("BloquearModalRaycast", [this] { BloquearModalRaycast(); });
    h.add("DesbloquearModalRaycast", [this] { DesbloquearModalRaycast(); });
}

}  // namespace ondrel
