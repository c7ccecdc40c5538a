/*
 * Looks a fault up in a fixed table by its scene, its check and a fragment of the message, and
 * hands back the first row that fits.
 */
#include "app/explore_known_faults.h"

#include <algorithm>

namespace ondrel {
namespace {

// "new": found by the random player, in no open issue's list; reported.
constexpr KnownFault kTable[] = {
    {"", "", "@never@", "", "a row that matches nothing keeps the table's type"},
    {"", "leave", "the next scene is Resultados", "55",
     "\"Sí\" after the last answer: the activity's hand-off to the results, already pending, fires first and "
     "stores the run"},
};

}  // namespace

std::span<const KnownFault> knownFaults() { return std::span(kTable).subspan(1); }

const KnownFault* knownFault(std::string_view scene, std::string_view check, std::string_view message) {
    const auto rows = knownFaults();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const KnownFault& k) {
        // The check has to be equal, while an empty detail fits any message, since find of an
        // empty text answers 0.
        return (k.scene.empty() || k.scene == scene) && k.check == check &&
               message.find(k.detail) != std::string_view::npos;
    });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace ondrel
