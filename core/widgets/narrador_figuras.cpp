/*
 * Builds small animated figures from keyframe clips and rounded images.
 */
#include "core/widgets/narrador_figuras.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace ondrel::kit {

engine::AnimClip vaiven(engine::AnimProperty p, std::initializer_list<float> valores, float length, bool loop) {
    std::vector<engine::Keyframe> keys;
    // The first value sits at 0 and the last at length: three values over 2 seconds get keys at 0,
    // 1 and 2. A single value has no gap to divide by, so the step is 0.
    const float paso = valores.size() > 1 ? length / static_cast<float>(valores.size() - 1) : 0;
    float t = 0;
    for (float v : valores) {
        keys.push_back({t, v});
        t += paso;
    }
    engine::AnimClip c;
    c.track("", p, std::move(keys));
    c.loop = loop;
    return c;
}

engine::Object& forma(engine::Object& parent, const std::string& name, Box b, engine::Color c, float radius) {
    engine::Image& img = image(parent, name, b, c);
    img.cornerRadius = radius;
    img.raycastTarget = false;
    return img.object();
}

}  // namespace ondrel::kit
