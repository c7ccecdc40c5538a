/*
 * Filters an input field by deleting regex matches whenever its text changes. The UTF-8 text is
 * widened to one unit per code point, cleaned and converted back, so an accented letter is matched
 * whole and not byte by byte.
 */
#include "core/widgets/regex_character_validation_script.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {

// Where `wchar_t` has 16 bits, larger code points would be cut in `toWide`; there the build stops
// instead.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide strings hold one code point per unit");

std::wstring toWide(const std::string& utf8) {
    std::u32string cps = engine::decodeUtf8(utf8);
    return std::wstring(cps.begin(), cps.end());
}

std::string fromWide(const std::wstring& w) {
    std::u32string cps(w.begin(), w.end());
    return engine::encodeUtf8(cps);
}

}  // namespace

std::optional<std::wregex> compilePattern(const std::string& utf8Pattern) {
    try {
        return std::wregex(toWide(utf8Pattern));
    } catch (const std::regex_error& e) {
        engine::Log::write("Patrón de validación no válido \"" + utf8Pattern + "\": " + e.what());
        return std::nullopt;
    }
}

std::string removeMatches(const std::string& text, const std::wregex& pattern) {
    return fromWide(std::regex_replace(toWide(text), pattern, std::wstring()));
}

void RegexCharacterValidationScript::start() {
    inputField = engine::Handle<engine::InputField>(object().getComponent<engine::InputField>());
    // Compiled once, so later changes to `regexString` have no effect. It precedes the field
    // check, so a bad pattern is logged even without a field.
    regex = compilePattern(regexString);
    if (!inputField) return;
    inputField->onValueChanged.bind(*this, &RegexCharacterValidationScript::ValidateCharacters);
}

void RegexCharacterValidationScript::ValidateCharacters() {
    if (!regex || !inputField) return;
    std::string cleaned = removeMatches(inputField->text(), *regex);
    // `setText` raises the change event again; writing only on a difference ends that recursion.
    if (cleaned != inputField->text()) inputField->setText(cleaned);
}

}  // namespace ondrel
