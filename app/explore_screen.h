#pragma once
// A key of what the layout check reads of the current frame, so that the
// random player checks each screen it has seen pass only once: the scene
// and the screen's shape; the frame's draw list (every quad, polygon, run
// of text and clip, with each texture's identity and version); and of every
// UI object the walk visits, its place and what hit-tests read (the walk's
// own hash), its name, its canvas's reference size, the alpha and
// interactable of its canvas groups, its components' kinds and whether
// each is on and takes taps or drags, and what each label, picture and
// field is set to. Two frames with one key lay out alike: the check's
// verdict on one holds for the other.
#include <cstdint>

namespace engine {
class App;
}

namespace ondrel {

uint64_t screenKey(const engine::App& app);

}  // namespace ondrel
