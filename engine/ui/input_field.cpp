#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/text/emoji.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A listener that keeps changing the text would recurse without end.
constexpr int kMaxNotifyDepth = 16;

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
// Letters as names use them: ASCII and the accented Latin letters and beyond.
bool isLetter(char32_t c) { return isAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }

char32_t upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

// A letter or an emoji the fonts can show: anything else would show as an
// empty box.
bool drawable(char32_t c) {
    if (c < 0x80) return true;
    const Font* ui = Font::get(Text::kLeastSize);
    return !ui || ui->provides(c) || emoji::drawn(c) || emoji::joins(c);
}

// The code point to keep at the end of `sofar`, or 0 to drop it.
char32_t accept(InputField::ContentType type, const std::u32string& sofar, char32_t c) {
    using T = InputField::ContentType;
    if (c < 0x20 || c == 0x7F || !drawable(c)) return 0;
    switch (type) {
        case T::Standard:
            return c;
        case T::IntegerNumber:
            return isDigit(c) || (c == '-' && sofar.empty()) ? c : 0;
        case T::Alphanumeric:
            return isAsciiLetter(c) || isDigit(c) ? c : 0;
        case T::Name: {
            bool wordStart = sofar.empty() || sofar.back() == ' ';
            if (isLetter(c)) return wordStart ? upper(c) : c;
            if (c == ' ') return wordStart ? 0 : c;
            return c == '\'' && !wordStart ? c : 0;
        }
    }
    return c;
}

}  // namespace

std::string InputField::filtered(const std::string& s) const {
    std::u32string out;
    for (char32_t c : decodeUtf8(s)) {
        if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
        if (char32_t kept = accept(contentType, out, c)) out.push_back(kept);
    }
    return encodeUtf8(out);
}

void InputField::setText(const std::string& s) { store(filtered(s), true); }

void InputField::setTextWithoutNotify(const std::string& s) { store(filtered(s), false); }

void InputField::store(std::string value, bool notify) {
    if (value == text_) return;
    text_ = std::move(value);
    updateLabel();
    if (!notify) return;
    if (notifyDepth_ >= kMaxNotifyDepth) {
        Log::write("InputField: change listeners keep changing the text; stopped notifying");
        return;
    }
    ++notifyDepth_;
    // Listeners see the live text: after a nested set they read the newest value.
    onValueChanged.invoke(*this, text_);
    --notifyDepth_;
}

namespace {

// A text longer than the label's box holds shows its end, where typing goes
// on: the fewest first code points are left out until the rest fits (at
// least one line, wrapped in the box's width, or one line as wide as it).
void showEnd(Text& t, const std::string& text) {
    t.text = text;
    const Vec2 box = t.rect().size();
    if (box.x <= 0 || box.y <= 0 || text.empty()) return;
    t.text = codePointPrefix(text, 1);
    const float room = std::max(box.y, t.preferredHeight());
    auto fits = [&](size_t from) {
        t.text = codePointSubstr(text, from);
        return t.wrap ? t.preferredHeight() <= room : t.preferredWidth() <= box.x;
    };
    size_t lo = 0, hi = codePointCount(text) - 1;  // the last code point alone is shown in any case
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (fits(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    t.text = codePointSubstr(text, lo);
}

}  // namespace

void InputField::updateLabel() {
    if (Text* t = textComponent.get()) {
        t->richText = false;  // typed text is shown as typed
        showEnd(*t, text_);
        shownIn_ = t->rect().size();
    }
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

bool InputField::takesKeys() {
    if (focused_ && !isInteractable()) endEditing();
    return focused_;
}

void InputField::appendText(const std::string& utf8) {
    if (!takesKeys() || utf8.empty()) return;
    const bool full = characterLimit > 0 && static_cast<int>(codePointCount(text_ + utf8)) > characterLimit;
    const std::u32string typed = decodeUtf8(utf8);
    const bool refused = std::any_of(typed.begin(), typed.end(), [](char32_t c) { return c >= 0x20 && !drawable(c); });
    store(filtered(text_ + utf8), true);
    if (full) onLimitReached.invoke(*this);
    if (refused) onRefused.invoke(*this);
}

void InputField::backspace() {
    if (!takesKeys() || text_.empty()) return;
    store(codePointPrefix(text_, codePointCount(text_) - 1), true);
}

void InputField::submit() {
    if (takesKeys()) deactivateInputField();
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->selected() != &object()) es->setSelected(&object());
}

void InputField::deactivateInputField() {
    if (endEditing()) onEndEdit.invoke(*this, text_);
}

bool InputField::endEditing() {
    if (!focused_) return false;
    focused_ = false;
    if (EventSystem* es = EventSystem::current(); es && es->selected() == &object()) es->setSelected(nullptr);
    return true;
}

void InputField::onEnable() {
    Selectable::onEnable();
    updateLabel();
}

// A press focuses the field even when it stayed selected while it was not
// interactable (the selection does not move then).
void InputField::onPointerDown(PointerEvent& e) {
    Selectable::onPointerDown(e);
    activateInputField();
}

// Switched off while editing: editing ends silently, as on disable. A
// label laid out again in a box of another size shows as much of the end
// as the new box holds.
void InputField::update() {
    Selectable::update();
    takesKeys();
    if (const Text* t = textComponent.get(); t && !(t->rect().size() == shownIn_)) updateLabel();
}

bool InputField::resting() const { return Selectable::resting() && !(focused_ && !isInteractable()); }

// Disabling (also on destroy and scene unload) ends editing silently.
void InputField::onDisable() {
    endEditing();
    Selectable::onDisable();
}

}  // namespace engine
