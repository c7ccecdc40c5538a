/*
 * Drives buttons, toggles, sliders, scrollbars and input fields through a harness that taps,
 * drags, types and steps frames, then checks their values, events and visuals. The base fixture
 * owns the harness and a canvas, and its factory puts a named control there so that a test can aim
 * input at it by name. A second fixture adds an input field with its label and hint, and records
 * changes and finished edits. Many tests take one control through successive steps, so later
 * expectations build on the state and events left by earlier ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

using testing::Box;
using testing::makeBox;
using testing::makeCanvas;

class Controls : public ::testing::Test {
protected:
    // Builds a box under the canvas and returns the component added to it. The name matters: tests
    // pass the same one to tap, drag and obj to reach the control.
    template <class T>
    T& control(const std::string& name, Vec2 centre = {}, Vec2 size = {200, 60}) {
        return makeBox(h.app(), name, canvas, centre, size).addComponent<T>();
    }
    // Must stay declared before canvas, whose initializer already uses the harness's app.
    Harness h;
    Object& canvas = makeCanvas(h.app());
};

TEST_F(Controls, ButtonClicksOnlyWhileInteractable) {
    Button& b = control<Button>("B");
    int clicks = 0;
    b.onClick.add([&] { ++clicks; });
    h.tap("B");
    EXPECT_EQ(clicks, 1);
    b.interactable = false;
    h.tap("B");
    EXPECT_EQ(clicks, 1);
    b.interactable = true;
    // The button's own flag is true again here, so the Disabled state checked below can come only
    // from the group above it.
    canvas.addComponent<CanvasGroup>().interactable = false;
    h.tap("B");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.currentState(), Selectable::State::Disabled);
}

// A control at rest lets a window sleep; a change made by code (a timer, a
// handler) wakes it until its tint shows the change.
TEST_F(Controls, RestWhileTheirTintShowsTheirState) {
    Button& b = control<Button>("B");
    Toggle& t = control<Toggle>("T", {0, 100});
    h.step(2);
    EXPECT_TRUE(h.app().idleFor().has_value());
    // The changes add up, as none is undone. The toggle is still disabled by the group when the
    // third case alters its disabledColor, which is why that colour ends up as its tint.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"button switched off", [&] { b.interactable = false; }},
        {"group blocks the toggle", [&] { canvas.addComponent<CanvasGroup>().interactable = false; }},
        {"colours changed", [&] { t.colors.disabledColor = Color(1, 0, 0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        // An empty result means the app has a frame to run; one step shows the new tint and lets
        // it rest again.
        EXPECT_FALSE(h.app().idleFor().has_value());
        h.step();
        EXPECT_TRUE(h.app().idleFor().has_value());
    }
    EXPECT_EQ(h.obj("T").getComponent<Box>()->tint, Color(1, 0, 0, 1));
}

TEST_F(Controls, ColourBlockTintsTheTargetByState) {
    Button& b = control<Button>("B");
    // The multiplier scales alpha as well as the colour channels: 0.25 * 2 gives 0.5, and the
    // pressed alpha 0.5 * 2 gives 1.
    b.colors.colorMultiplier = 2;
    b.colors.pressedColor = Color(0.25f, 0.25f, 0.25f, 0.5f);
    Graphic& g = *h.obj("B").getComponent<Box>();
    g.color = Color::bytes(80, 80, 80);
    h.press("B");
    EXPECT_EQ(g.tint, Color(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(g.color, Color::bytes(80, 80, 80));  // the scene's colour is kept
    h.release("B");
    // The pointer is still over the button after the release, so it goes to Highlighted and not
    // back to its resting state.
    EXPECT_EQ(b.currentState(), Selectable::State::Highlighted);
    b.interactable = false;
    // The flag was set by code, so a frame has to run before the tint follows it.
    h.step();
    Color d = b.colors.disabledColor;
    EXPECT_EQ(g.tint, Color(d.r * 2, d.g * 2, d.b * 2, d.a * 2));
}

TEST_F(Controls, ToggleRaisesItsChangeOnlyWhenTheValueChanges) {
    Toggle& t = control<Toggle>("T");
    Object& check = makeBox(h.app(), "Check", h.obj("T"), {}, {20, 20});
    t.graphic = Handle<Graphic>(check.getComponent<Box>());
    std::vector<bool> seen;
    t.onValueChanged.add([&](bool on) { seen.push_back(on); });
    h.tap("Check");  // the checkmark passes the click up to the toggle
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(check.getComponent<Box>()->enabled());
    t.setIsOn(true);   // same value: silent
    t.setIsOn(false);  // by code: raised at once
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.getComponent<Box>()->enabled());
    // The value turns on again, yet the list keeps its two entries.
    t.setIsOnWithoutNotify(true);
    EXPECT_TRUE(t.isOn());
    EXPECT_EQ(seen.size(), 2u);
    // The toggle is on before this tap, so a click that got through would show as off.
    t.interactable = false;
    h.tap("T");
    EXPECT_TRUE(t.isOn());
}

TEST_F(Controls, AToggleThatLeavesItsValueToCodeOnlyReportsTheClick) {
    Toggle& t = control<Toggle>("T");
    t.flipOnClick = false;
    int clicks = 0, changes = 0;
    t.onClick.add([&] { ++clicks; });
    t.onValueChanged.add([&](bool) { ++changes; });
    h.tap("T");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(t.isOn());
    EXPECT_EQ(changes, 0);
    // A blocked click returns before onClick is raised, so the count stays at 1 even though no
    // flip is involved.
    t.interactable = false;
    h.tap("T");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, SliderClampsRoundsAndRaisesOnlyOnChange) {
    Slider& s = control<Slider>("S", {}, {400, 40});
    s.minValue = 0;
    s.maxValue = 10;
    std::vector<float> seen;
    s.onValueChanged.add([&](float v) { seen.push_back(v); });
    struct Case {
        // The last case sets the value that clamping 12 has already left, 10, so four sets raise
        // three events.
        float set, want;
    } cases[] = {{4.5f, 4.5f}, {-3, 0}, {12, 10}, {10, 10}};
    for (auto c : cases) {
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.want) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{4.5f, 0, 10}));
    s.wholeNumbers = true;
    // Rounds to 7 and raises the fourth event; the silent set to 2 that follows adds none.
    s.setValue(6.6f);
    EXPECT_EQ(s.value(), 7);
    s.setValueWithoutNotify(2);
    EXPECT_EQ(s.value(), 2);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Controls, SliderPlacesFillAndHandleAndFollowsThePointer) {
    // The slider is 400 px wide and centred at x = 640, so it spans 440 to 840. A tap at 740 gives
    // (740 - 440) / 400 = 0.75, and a drag from 640 to 490 gives 50 / 400 = 0.125.
    Slider& s = control<Slider>("S", {}, {400, 40});
    Object& fillArea = h.app().createObject("Fill Area", &h.obj("S"));
    rectOf(fillArea).stretch();
    RectTransform& fill = rectOf(h.app().createObject("Fill", &fillArea));
    RectTransform& handle = rectOf(h.app().createObject("Handle", &fillArea));
    s.fillRect = Handle<RectTransform>(&fill);
    s.handleRect = Handle<RectTransform>(&handle);
    // The fill stretches from the start to the value, while both handle anchors sit on the value
    // itself.
    s.setValue(0.25f);
    EXPECT_EQ(fill.anchorMin.x, 0);
    EXPECT_EQ(fill.anchorMax.x, 0.25f);
    EXPECT_EQ(handle.anchorMin.x, 0.25f);
    EXPECT_EQ(handle.anchorMax.x, 0.25f);
    h.tapAt({640 + 100, 360});  // three quarters along
    EXPECT_NEAR(s.value(), 0.75f, 1e-5f);
    h.drag("S", {-150, 0}, 3);  // from the middle to an eighth
    EXPECT_NEAR(s.value(), 0.125f, 1e-5f);
    s.interactable = false;
    // The same point gave 0.75 before, so an unchanged 0.125 shows that the press was ignored.
    h.tapAt({640 + 100, 360});
    EXPECT_NEAR(s.value(), 0.125f, 1e-5f);
}

TEST_F(Controls, ScrollbarValueSizeAndDrag) {
    Scrollbar& bar = control<Scrollbar>("Bar", {}, {400, 20});
    RectTransform& handle = rectOf(h.app().createObject("Handle", &h.obj("Bar")));
    // With no size of its own the handle covers just the span between its anchors, which the pixel
    // sums below rely on.
    handle.sizeDelta = {};
    bar.handleRect = Handle<RectTransform>(&handle);
    bar.setSize(0.5f);
    std::vector<float> seen;
    bar.onValueChanged.add([&](float v) { seen.push_back(v); });
    // Clamped to 1. A handle of size 0.5 then starts at 1 * (1 - 0.5) = 0.5 and ends at 1.
    bar.setValue(2);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(handle.anchorMin.x, 0.5f);
    EXPECT_EQ(handle.anchorMax.x, 1);
    bar.setValue(1);
    EXPECT_EQ(seen, (std::vector<float>{1}));
    // The handle spans 640..840; dragging it 100 px left moves it half way.
    h.drag("Handle", {-100, 0}, 4);
    // The handle has 400 * (1 - 0.5) = 200 px of free travel, so 100 px to the left takes 0.5 off
    // the value.
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5f);
    EXPECT_NEAR(seen.back(), 0.5f, 1e-5f);
}

// Adds an input field wired to a label and a hint. Members are built in declaration order, and the
// field has to come first because the label and the hint are created as children of its object.
// SetUp connects them once they all exist.
class Field : public Controls {
protected:
    void SetUp() override {
        field.textComponent = Handle<Text>(&label);
        field.placeholder = Handle<Graphic>(&hint);
        // Added before a test's own listeners, so a change is recorded ahead of any nested change
        // that such a listener causes.
        field.onValueChanged.add([this](const std::string& s) { changes.push_back(s); });
        field.onEndEdit.add([this](const std::string& s) { ended.push_back(s); });
    }
    InputField& field = control<InputField>("Field");
    Text& label = h.app().createObject("Label", &h.obj("Field")).addComponent<Text>();
    Box& hint = h.app().createObject("Hint", &h.obj("Field")).addComponent<Box>();
    std::vector<std::string> changes, ended;
};

TEST_F(Field, TypingIntoTheFocusedFieldRaisesEachChange) {
    h.type("ignored");  // not focused yet
    h.tap("Field");
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(EventSystem::current()->selected(), &h.obj("Field"));
    h.type("ma");
    h.type("ñ");
    h.key(Key::Backspace);  // one code point, two bytes
    EXPECT_EQ(changes, (std::vector<std::string>{"ma", "mañ", "ma"}));
    EXPECT_EQ(label.text, "ma");
    // The placeholder hides while the field holds text.
    EXPECT_FALSE(hint.enabled());
    // Enter ends the edit, reports the final text once and drops the focus, so the x typed next
    // goes nowhere.
    h.key(Key::Enter);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ma"}));
    h.type("x");
    EXPECT_EQ(field.text(), "ma");
}

// A text longer than the label's box holds shows its end, where typing goes
// on, in as many lines as the box holds; the field keeps the whole text.
TEST_F(Field, ALongTextShowsItsEndInTheLabelsBox) {
    const std::string largo = "una frase muy larga que no cabe entera en el campo de texto, hasta el fin";
    // Length of the tail shown in the previous pass. It starts at 0, so the first pass only has to
    // show something, and the three-line pass must then show more than the one-line pass did.
    size_t enUnaLinea = 0;
    for (float alto : {40.f, 120.f}) {  // one line of 28 px, three
        SCOPED_TRACE(alto);
        rectOf(label.object()).sizeDelta = {300, alto};
        // A short text first: it fits, so it must appear whole and not as a cut tail.
        field.setText("hola");
        EXPECT_EQ(label.text, "hola");
        field.setText(largo);
        EXPECT_EQ(field.text(), largo);
        EXPECT_TRUE(largo.ends_with(label.text)) << label.text;
        EXPECT_LT(label.text.size(), largo.size());
        EXPECT_LE(label.preferredHeight(), alto);
        EXPECT_GT(label.text.size(), enUnaLinea);  // three lines show more than one
        enUnaLinea = label.text.size();
    }
}

// Laid out again for another shape of the screen, the label's box may get
// smaller or larger: the next frame shows as much of the end as it holds.
TEST_F(Field, ALongTextShowsItsEndAgainWhenTheLabelsBoxChanges) {
    const std::string largo = "una frase muy larga que no cabe entera en el campo de texto, hasta el fin";
    rectOf(label.object()).sizeDelta = {300, 120};
    field.setText(largo);
    // The tail shown in the large box; shrinking the box and restoring it must bring back exactly
    // this string.
    const std::string enTres = label.text;
    rectOf(label.object()).sizeDelta = {300, 40};
    // Nothing sets the text after the resize, so the label can only be refitted by a frame.
    h.step();
    EXPECT_TRUE(largo.ends_with(label.text)) << label.text;
    EXPECT_LE(label.preferredHeight(), 40);
    rectOf(label.object()).sizeDelta = {300, 120};
    h.step();
    EXPECT_EQ(label.text, enTres);
    EXPECT_EQ(changes.size(), 1u);  // the text itself did not change
}

TEST_F(Field, CodeSetRaisesOnlyOnChange) {
    field.setText("hola");
    field.setText("hola");
    field.setTextWithoutNotify("adiós");
    // One entry for three sets: the repeated text is no change, and the third set is silent.
    EXPECT_EQ(changes, (std::vector<std::string>{"hola"}));
    EXPECT_EQ(field.text(), "adiós");
    field.setText("");
    EXPECT_TRUE(hint.enabled());
}

TEST_F(Field, CharacterLimitCountsCodePoints) {
    field.characterLimit = 3;
    // Four code points in six bytes. The limit keeps three of them, five bytes; a limit counted in
    // bytes would leave only "ña".
    field.setText("ñañu");
    EXPECT_EQ(field.text(), "ñañ");
    field.activateInputField();
    h.type("x");
    EXPECT_EQ(field.text(), "ñañ");
    // The typed x did not fit, so the text stayed the same and no second change was raised.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Field, ContentTypesFilterWhatIsSet) {
    // The wanted texts show the rules: an integer keeps a minus only at the front, Alphanumeric
    // drops ñ along with spaces and signs, and Name drops leading spaces, joins double ones and
    // capitalises each word.
    struct Case {
        InputField::ContentType type;
        const char* in;
        const char* want;
    } cases[] = {
        {InputField::ContentType::Standard, "a-b 1ñ", "a-b 1ñ"},
        {InputField::ContentType::IntegerNumber, "-12a3-", "-123"},
        {InputField::ContentType::Alphanumeric, "a-b 1ñ", "ab1"},
        {InputField::ContentType::Name, "  ana  maría", "Ana María"},
    };
    for (const Case& c : cases) {
        field.contentType = c.type;
        field.setText(c.in);
        EXPECT_EQ(field.text(), c.want) << c.in;
        // Empties the field silently so that the next case does not start from this one's text.
        field.setTextWithoutNotify("");
    }
}

// An emoji is taken, with what joins it; a code point neither the UI font
// nor the emoji font can show is not (it would show as an empty box), and
// the field says so through onRefused.
TEST_F(Field, TakesEmojiAndRefusesWhatNoFontShows) {
    int refused = 0;
    field.onRefused.add([&] { ++refused; });
    field.activateInputField();
    // The thumb is followed by a skin tone modifier, a second code point that has to stay with it.
    h.type("🍕 y 👍🏽");
    EXPECT_EQ(field.text(), "🍕 y 👍🏽");
    EXPECT_EQ(refused, 0);
    h.type("\U000F0000x");  // a private-use code point, then a letter
    EXPECT_EQ(field.text(), "🍕 y 👍🏽x");
    // Only the code point that cannot be shown is dropped; the letter after it in the same input
    // is kept.
    EXPECT_EQ(refused, 1);
}

TEST_F(Field, ListenerMaySetTheTextAgain) {
    // Drops every digit, as a character filter bound to the change event does.
    field.onValueChanged.add([this](const std::string& s) {
        std::string kept;
        for (char c : s)
            if (c < '0' || c > '9') kept += c;
        // Sets the text from inside its own change event. Once no digits are left, this sets the
        // same text again, which raises nothing, so the nesting ends.
        field.setText(kept);
    });
    field.activateInputField();
    h.type("a1b2");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(label.text, "ab");
    EXPECT_EQ(changes.back(), "ab");
    // A listener that never settles is cut off instead of recursing forever.
    field.onValueChanged.add([this](const std::string& s) { field.setText(s + "z"); });
    field.setText("q");
    // Only the start is checked, since the depth at which the nesting is cut off is not fixed
    // here.
    EXPECT_EQ(field.text().substr(0, 2), "qz");
}

TEST_F(Field, PressingElsewhereEndsEditing) {
    // Something else to press, placed away from the field.
    control<Button>("Other", {0, 200});
    field.activateInputField();
    EXPECT_TRUE(field.isFocused());
    h.tap("Other");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ended.size(), 1u);
    field.interactable = false;
    // Asking for focus by code is refused as well while the field is not interactable.
    field.activateInputField();
    EXPECT_FALSE(field.isFocused());
}

TEST_F(Field, ASetInsideItsOwnHandlerRaisesOneNestedChangeOnlyWhenTheTextChanges) {
    struct Case {
        const char* setTo;  // what the handler sets on the first change
        std::vector<std::string> seen;
    } cases[] = {
        {"Hola", {"hola", "Hola"}},
        {"hola", {"hola"}},  // the same text: no nested change
        {"", {"hola", ""}},
    };
    const Case* now = nullptr;
    bool first = true;
    field.onValueChanged.add([&](const std::string&) {
        // The flag is cleared before the nested set, so the change that set raises finds it false
        // and does not set the text again. While now is null the handler does nothing.
        if (now && std::exchange(first, false)) field.setText(now->setTo);
    });
    for (const Case& c : cases) {
        // Silent, so the handler does not run with the previous case's data; the recorded changes
        // and the flag are then reset before the set under test.
        field.setTextWithoutNotify("");
        changes.clear();
        now = &c;
        first = true;
        field.setText("hola");
        EXPECT_EQ(changes, c.seen) << c.setTo;
        EXPECT_EQ(field.text(), c.setTo);
    }
}

TEST_F(Field, NotInteractableTakesNoPointerDragOrKeys) {
    field.setTextWithoutNotify("ab");
    field.activateInputField();
    // Switched off while focused: the keys that follow must not reach the text, and the focus must
    // be gone.
    field.interactable = false;
    h.type("x");
    h.key(Key::Backspace);
    EXPECT_FALSE(field.isFocused());
    h.tap("Field");
    h.drag("Field", {40, 0});
    EXPECT_FALSE(field.isFocused());
    h.type("y");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_TRUE(changes.empty());
    field.interactable = true;
    // The same tap works once the field is interactable again, and typing goes on after the
    // existing "ab".
    h.tap("Field");
    h.type("c");
    EXPECT_EQ(field.text(), "abc");
}

}  // namespace
}  // namespace engine
