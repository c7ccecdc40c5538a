/*
 * Runs the filter on a live input field, from pattern to kept text and log count.
 */
#include "core/widgets/regex_character_validation_script.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {

TEST(RegexCharacterValidationScript, RemovesDisallowedCharactersAsTheyAreTyped) {
    struct Case {
        const char* pattern;
        const char* typed;
        const char* kept;
        int logLines;
    };
    const Case cases[] = {
        {"[^a-zA-ZáéíóúñÑ ]", "Ñoño 3 años!", "Ñoño  años", 0},  // accented letters are single characters
        {"[0-9]", "abc123", "abc", 0},
        {"[a-", "a-b[", "a-b[", 1},  // an invalid pattern filters nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // A new harness per case starts each log count from zero.
        engine::Harness h;
        engine::Object& o = h.app().createObject("Campo");
        auto& field = o.addComponent<engine::InputField>();
        o.addComponent<RegexCharacterValidationScript>().regexString = c.pattern;
        // `start` runs in this step. The pattern must be set before it, and the text typed after
        // it, once the listener is bound.
        h.step();
        field.setText(c.typed);
        // In the first case "3" and "!" go while the spaces on both sides of the digit stay, hence
        // two in a row.
        EXPECT_EQ(field.text(), c.kept);
        h.step();
        EXPECT_EQ(h.log().count("Patrón de validación no válido"), c.logLines);
    }
}

}  // namespace
}  // namespace ondrel
