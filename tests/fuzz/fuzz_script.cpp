// Scripts: any text either parses into steps on its own lines, or is
// refused with a ParseError naming a line of the text; nothing else escapes.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/script/script.h"
#include "engine/script/script_runner.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view source = fuzz::text(data, size);
    const int lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
    try {
        const engine::script::Script s = engine::script::parse(source);
        int previous = 0;
        for (const engine::script::Step& step : s.steps) {
            fuzz::check(step.line > previous && step.line <= lines, "a step has a wrong line number", source);
            previous = step.line;
        }
    } catch (const engine::script::ParseError& e) {
        fuzz::check(e.line() >= 1 && e.line() <= lines, "a parse error names no line of the text", source);
        fuzz::check(e.what()[0] != '\0', "a parse error says nothing", source);
        const std::string summary = engine::script::summaryLine(e);
        fuzz::check(summary.find("line " + std::to_string(e.line()) + ": ") != std::string::npos,
                    "the summary drops the line number", summary);
    } catch (const std::exception& e) {
        // Handlers are tried in order, so a ParseError is taken above and does not reach this
        // failure.
        fuzz::check(false, std::string("parse threw something else: ") + e.what(), source);
    }
    return 0;
}
