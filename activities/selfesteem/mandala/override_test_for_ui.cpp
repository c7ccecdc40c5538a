/*
 * Both overrides write one log line each and touch nothing on the canvas or its interface.
 */
#include "activities/selfesteem/mandala/override_test_for_ui.h"

#include "engine/core/log.h"

namespace ondrel {

void OverrideTestForUI::HideUI() { engine::Log::write("Do your overriding HideUI() here"); }
void OverrideTestForUI::ShowUI() { engine::Log::write("Do your overriding ShowUI() here"); }

}  // namespace ondrel
