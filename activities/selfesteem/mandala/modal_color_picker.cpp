#include "activities/selfesteem/mandala/modal_color_picker.h"

#include "activities/selfesteem/mandala/color_ui_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {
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
    if (ColorUIManager* p = paleta(colorManager.get())) p->ResetAllOffsets();
    if (crayon) ColorUIManager::SetButtonOffset(*crayon, kInsetCrayon);
    modalAbierto = true;
    if (anim_) anim_->play("AbrirModal");
    if (audioS_ && sonidoCerrarModal) audioS_->playOneShot(sonidoCerrarModal, 1);
}

void ModalColorPicker::ActualizarColor() {
    ColorUIManager* p = paleta(colorManager.get());
    if (p && color) p->SetCurrentColor(*color);
}

void ModalColorPicker::CerrarModal() {
    if (!modalAbierto) return;
    modalAbierto = false;
    if (anim_) anim_->play("CerrarModal");
}

void ModalColorPicker::bloquear(engine::Object* o, bool on) {
    if (auto* img = o ? o->getComponent<engine::Image>() : nullptr) img->raycastTarget = on;
}

void ModalColorPicker::bloquearEscenario(bool on) {
    bloquear(raycastEscenarioBlocker.get(), on);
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
