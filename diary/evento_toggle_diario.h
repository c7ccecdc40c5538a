#pragma once
// The companion of a diary answer toggle, and of an "otro" toggle with its
// free-answer field. The toggle leaves its value to this component, so one
// tap flips it once. A free answer may not start with a character of
// CaracteresInvalidos (compared by first code point): such a text is cleared
// and the toggle keeps its state.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

namespace ondrel {

class EventoToggleDiario : public engine::Component {
public:
    engine::Handle<engine::InputField> otroField;
    std::vector<std::string> CaracteresInvalidos;
    bool habilitado = false;
    bool ValorFue = false;

    // `toggle` carries an engine::Toggle and an animator.
    void Toggle(engine::Object& toggle);
    void ToggleOtro(engine::Object& toggle);
    void otroFieldTextChanged(engine::Object& toggle);
    // Gives the field the focus one frame later.
    void FocusInputField();

private:
    bool empiezaConInvalido(const std::string& text) const;
};

}  // namespace ondrel
