#pragma once
// A one-line text entry. While focused, typed text is appended (desktop:
// keyboard text), Backspace deletes one code point and Enter ends editing.
// onValueChanged fires synchronously whenever the text changes, by typing
// or by setText, and not when it stays the same; a listener may set the
// text again. characterLimit counts code points (0: none); contentType
// filters what is typed or set; onLimitReached fires when typing brought
// more than the limit lets in. A code point no font can show (neither the
// UI font nor the emoji font) is never taken: it would show as an empty
// box; onRefused fires when typing brought one. A field that is not interactable takes no
// focus and no keys; switched off while focused, it stops editing. A text
// longer than the label's box shows its end, fitted again when the box
// changes size.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Name };

    Handle<Text> textComponent;   // shows the text
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<> onLimitReached;
    Event<> onRefused;

    const std::string& text() const { return text_; }
    void setText(const std::string& s);
    void setTextWithoutNotify(const std::string& s);

    void activateInputField();
    // Ends editing and raises onEndEdit (Enter, or a press elsewhere).
    void deactivateInputField();
    bool isFocused() const { return focused_; }

    // Keyboard input while focused (routed by the event system).
    void appendText(const std::string& utf8);
    void backspace();
    void submit();  // Enter: ends editing

    void onSelect() override { activateInputField(); }
    void onDeselect() override { deactivateInputField(); }
    void onPointerDown(PointerEvent& e) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    bool resting() const override;

private:
    std::string filtered(const std::string& s) const;
    void store(std::string value, bool notify);
    void updateLabel();
    bool endEditing();  // false when it was not focused
    bool takesKeys();   // focused and interactable; ends editing when not interactable
    std::string text_;
    Vec2 shownIn_;  // the label's box its text was fitted to
    bool focused_ = false;
    int notifyDepth_ = 0;
};

}  // namespace engine
