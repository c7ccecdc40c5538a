#pragma once
// Removes from an input field's text every match of a pattern of
// disallowed characters, as soon as they are typed. The pattern works on
// code points, so classes may list accented letters. An invalid pattern is
// logged once and filters nothing.
#include <optional>
#include <regex>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"

namespace ondrel {

class RegexCharacterValidationScript : public engine::Component {
public:
    std::string regexString;  // set by the scene
    std::optional<std::wregex> regex;
    engine::Handle<engine::InputField> inputField;

    // Finds the field, compiles the pattern and listens to the field's changes.
    void start() override;
    void ValidateCharacters();
};

// The text with every match of the pattern removed.
std::string removeMatches(const std::string& text, const std::wregex& pattern);
// Nothing for an invalid pattern.
std::optional<std::wregex> compilePattern(const std::string& utf8Pattern);

}  // namespace ondrel
