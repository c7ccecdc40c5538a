/*
 * Reports, through the log, the sender's object and the class senderAs could not cast that sender
 * to.
 */
#include "engine/ui/event.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine::detail {

void wrongSender(const std::type_info& asked, const Component& sender) {
    Log::fault("a listener on " + sender.object().name() + " asks for a sender of another class (" + asked.name() +
               ")");
}

}  // namespace engine::detail
