#pragma once
// What a question over a screen holds still: the frame behind its dialog
// and where each sound of the held screen stands. The random player and the
// tests of the questions take it twice while a question is up and compare.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/app.h"
#include "engine/render/draw_list.h"

namespace ondrel {

struct HeldScene {
    int width = 0, height = 0;               // the screen's
    std::vector<engine::DrawCommand> frame;  // drawn without the dialog
    // Each held source by its object (with its path, to tell): seconds into
    // each of its sounds.
    std::map<const engine::Object*, std::pair<std::string, std::vector<double>>> sounds;

    // The same frame (on a screen of the same size: a turn of the screen
    // lays it out anew), and every sound where it stood (within a
    // microsecond).
    bool standsAs(const HeldScene& o) const;
    // For a failure: the frame's size and every sound.
    std::string text() const;
};

HeldScene heldScene(const engine::App& app, const engine::Object& dialog);

}  // namespace ondrel
