#pragma once
// Faults the random player meets that wait on a mend elsewhere: each row a
// scene, a check, a fragment of what the check says, and the issue it waits
// on. A fault that matches a row is reported as known and does not fail the
// run; the table empties as the mends arrive.
#include <span>
#include <string_view>

namespace ondrel {

struct KnownFault {
    std::string_view scene;   // "" any
    std::string_view check;   // crash, frame, layout, dialog, way-out, leave, stores, log
    std::string_view detail;  // a fragment of the check's message ("" any)
    std::string_view issue;   // the issue that mends it
    std::string_view reason;
};

std::span<const KnownFault> knownFaults();
// The row a fault matches, or null.
const KnownFault* knownFault(std::string_view scene, std::string_view check, std::string_view message);

}  // namespace ondrel
