/*
 * Keeps a toggle's value, its animation and an optional free-answer field in step. Clearing the
 * field re-enters the component when its change event is bound to otroFieldTextChanged(), and both
 * ToggleOtro() and the rejection of a forbidden first character rely on that second pass.
 */
#include "diary/evento_toggle_diario.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

void setOn(engine::Object& toggle, bool on) {
    if (auto* t = toggle.getComponent<engine::Toggle>()) t->setIsOn(on);
}

bool isOn(engine::Object& toggle) {
    auto* t = toggle.getComponent<engine::Toggle>();
    return t && t->isOn();
}

engine::Sequence focusNextFrame(engine::Handle<engine::InputField> field) {
    co_await engine::nextFrame();
    // The field may have been destroyed during the wait.
    if (field) field->activateInputField();
}

}  // namespace

void EventoToggleDiario::Toggle(engine::Object& toggle) {
    const bool on = isOn(toggle);
    kit::playState(&toggle, on ? "uncheck" : "check");
    setOn(toggle, !on);
}

void EventoToggleDiario::ToggleOtro(engine::Object& toggle) {
    kit::playState(&toggle, habilitado ? "DesactivarOtro" : "ActivarOtro");
    habilitado = !habilitado;
    if (otroField && !otroField->text().empty()) {
        habilitado = true;
        kit::playState(&toggle, "CheckOtro");
        setOn(toggle, true);
    }
    // With text present this is what unchecks: the change event runs otroFieldTextChanged() with
    // an empty text, which turns the toggle and habilitado off.
    if (otroField) otroField->setText("");
}

bool EventoToggleDiario::empiezaConInvalido(const std::string& text) const {
    const std::string first = engine::codePointPrefix(text, 1);
    for (const std::string& c : CaracteresInvalidos)
        if (first == c) return true;
    return false;
}

void EventoToggleDiario::otroFieldTextChanged(engine::Object& toggle) {
    if (!otroField) return;
    const std::string text = otroField->text();
    if (!text.empty() && empiezaConInvalido(text)) {
        // Set before clearing, because setText() calls back in here with an empty text, and the
        // flag makes that pass leave the toggle alone.
        ValorFue = true;
        otroField->setText("");
        return;
    }
    if (!text.empty()) {
        habilitado = true;
        kit::playState(&toggle, "CheckOtro");
        setOn(toggle, true);
    } else if (ValorFue) {
        ValorFue = false;
    } else {
        kit::playState(&toggle, "DesactivarOtro");
        setOn(toggle, false);
        habilitado = false;
    }
}

void EventoToggleDiario::FocusInputField() { startSequence(focusNextFrame(otroField)); }

}  // namespace ondrel
