/*
 * Checks that an otro toggle, its animation and its free answer stay together under presses and
 * changes of text, and that a plain toggle flips once per call. Otro builds the toggle and field
 * in a bare harness and binds the field's change event back to the component, so the component has
 * already reacted when setText() returns.
 */
#include "diary/evento_toggle_diario.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ondrel {
namespace {

// An "otro" toggle with its field, bound as the diary page binds them.
struct Otro {
    // Declared first: the members below are created in it, in this order.
    engine::Harness h;
    engine::Object& canvas = h.app().createObject("Canvas");
    engine::Object& toggle = h.app().createObject("OpcionOtro", &canvas);
    engine::Toggle& t = toggle.addComponent<engine::Toggle>();
    EventoToggleDiario& ev = toggle.addComponent<EventoToggleDiario>();
    engine::InputField* field = nullptr;
    std::vector<std::string> states;

    Otro() {
        canvas.addComponent<engine::Canvas>();
        t.flipOnClick = false;
        auto& anim = toggle.addComponent<engine::Animator>();
        // Empty clips suffice, as the tests only ask which state was played last.
        for (const char* s : {"check", "uncheck", "ActivarOtro", "DesactivarOtro", "CheckOtro"})
            anim.addState(s, engine::AnimClip{});
        engine::Object& f = h.app().createObject("Campo", &toggle);
        field = &f.addComponent<engine::InputField>();
        ev.otroField = engine::Handle<engine::InputField>(field);
        ev.CaracteresInvalidos = {" ", "~", "é"};
        // The callback holds this, so an Otro must not be moved or copied.
        field->onValueChanged.add([this](const std::string&) {
            ev.otroFieldTextChanged(toggle);
            states.push_back(state());
        });
        h.step();
    }
    std::string state() { return h.animState("OpcionOtro"); }
};

TEST(EventoToggleDiario, TheOtroToggleFollowsItsFreeAnswer) {
    const struct {
        const char* name;
        std::vector<std::string> typed;  // texts set one after another
        bool on;
        std::string text, last;
    } cases[] = {
        {"first character checks", {"M"}, true, "M", "CheckOtro"},
        {"last character deleted unchecks", {"M", ""}, false, "", "DesactivarOtro"},
        {"forbidden first character is cleared, toggle kept", {"M", "Me", "", " "}, false, "", "DesactivarOtro"},
        {"forbidden first code point (two bytes)", {"éso"}, false, "", "ActivarOtro"},
        {"forbidden character later is fine", {"a~b c"}, true, "a~b c", "CheckOtro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Otro o;
        o.ev.ToggleOtro(o.toggle);  // active, empty
        EXPECT_EQ(o.state(), "ActivarOtro");
        // For M, Me, empty and a space, the third text plays DesactivarOtro and the space is
        // cleared without playing anything, so that state remains.
        for (const std::string& s : c.typed) o.field->setText(s);
        EXPECT_EQ(o.t.isOn(), c.on);
        EXPECT_EQ(o.field->text(), c.text);
        EXPECT_EQ(o.state(), c.last);
        // The pass caused by the clearing has already used the flag up.
        EXPECT_FALSE(o.ev.ValorFue);
    }
}

TEST(EventoToggleDiario, AForbiddenFirstCharacterKeepsACheckedToggleChecked) {
    Otro o;
    o.ev.ToggleOtro(o.toggle);
    o.field->setText("Hola");
    o.field->setText("");  // emptied: unchecked
    // Emptying the field left habilitado false, so this press plays ActivarOtro again.
    o.ev.ToggleOtro(o.toggle);
    o.field->setText("~");
    EXPECT_EQ(o.field->text(), "");
    EXPECT_EQ(o.state(), "ActivarOtro") << "nothing played for the cleared text";
}

TEST(EventoToggleDiario, PressingOtroWithTextEmptiesTheFieldAndUnchecks) {
    Otro o;
    o.ev.ToggleOtro(o.toggle);
    o.field->setText("Bailar");
    ASSERT_TRUE(o.t.isOn());
    // Plays CheckOtro on the way, then empties the field; the change event that follows unchecks
    // and ends on DesactivarOtro.
    o.ev.ToggleOtro(o.toggle);
    EXPECT_EQ(o.field->text(), "");
    EXPECT_FALSE(o.t.isOn());
    EXPECT_FALSE(o.ev.habilitado);
    EXPECT_EQ(o.state(), "DesactivarOtro");
}

TEST(EventoToggleDiario, ToggleFlipsOnceAndFocusComesAFrameLater) {
    Otro o;
    o.ev.Toggle(o.toggle);
    EXPECT_TRUE(o.t.isOn());
    EXPECT_EQ(o.state(), "check");
    o.ev.Toggle(o.toggle);
    EXPECT_FALSE(o.t.isOn());
    EXPECT_EQ(o.state(), "uncheck");
    o.ev.FocusInputField();
    // The focus waits for the next frame, so it comes only with the step below.
    EXPECT_FALSE(o.field->isFocused());
    o.h.step();
    EXPECT_TRUE(o.field->isFocused());
}

}  // namespace
}  // namespace ondrel
