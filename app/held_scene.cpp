/*
 * Records what stands behind a dialog and tells whether two such records agree. heldScene takes
 * the draw commands of a frame built without the dialog, and the positions of the held audio
 * sources; standsAs compares two records, and text words one for a failure message. Sounds are
 * keyed by the address of their object, so both records must come from the same living scene.
 */
#include "app/held_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"

namespace ondrel {
namespace {

std::string pathOf(const engine::Object& o) { return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name(); }

}  // namespace

HeldScene heldScene(const engine::App& app, const engine::Object& dialog) {
    HeldScene h;
    h.width = engine::Screen::width();
    h.height = engine::Screen::height();
    engine::DrawList frame;
    engine::buildFrameWithout(app, dialog, frame);
    h.frame = frame.commands();
    app.forEachObject([&](engine::Object& o) {
        // Sources the app does not hold are left out, so they may play on without making two
        // records differ.
        if (auto* a = o.getComponent<engine::AudioSource>(); a && app.held(o))
            h.sounds[&o] = {pathOf(o), a->positions()};
    });
    return h;
}

bool HeldScene::standsAs(const HeldScene& o) const {
    const auto same = [](const auto& a, const auto& b) {
        const std::vector<double>&x = a.second.second, &y = b.second.second;
        // Sizes are compared first, since this std::equal takes no end for `y` and would read past
        // a shorter one.
        return a.first == b.first && x.size() == y.size() &&
               std::equal(x.begin(), x.end(), y.begin(), [](double p, double q) { return std::abs(p - q) < 1e-6; });
    };
    const bool turned = width != o.width || height != o.height;
    // After a turn only the sounds are compared. Both ends are given, so a sound that came or went
    // also counts as a change.
    return (turned || frame == o.frame) &&
           std::equal(sounds.begin(), sounds.end(), o.sounds.begin(), o.sounds.end(), same);
}

// Built in place: the release build's GCC warns, wrongly, of an overlapping
// copy in "..." + std::to_string(...).
std::string HeldScene::text() const {
    std::string s = "the frame behind in ";
    s.append(std::to_string(frame.size())).append(" commands");
    for (const auto& [object, v] : sounds) {
        s.append("; sound ").append(v.first).append(" at");
        for (double p : v.second) s.append(" ").append(std::to_string(p));
    }
    return s;
}

}  // namespace ondrel
