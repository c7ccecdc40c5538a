/*
 * Joins the four channels of a colour into one text, formatting them with the invariant culture,
 * not the locale.
 */
#include "core/data/profile_keys.h"

#include "engine/text/number_format.h"

namespace ondrel::profile_keys {

std::string colorText(const engine::Color& c) {
    auto f = [](float v) { return engine::formatF(v, 3, engine::Culture::Invariant); };
    return "RGBA(" + f(c.r) + ", " + f(c.g) + ", " + f(c.b) + ", " + f(c.a) + ")";
}

}  // namespace ondrel::profile_keys
