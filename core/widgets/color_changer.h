#pragma once
// Unplaced: no screen uses this yet; its own tests keep it working.
// Tints the pages of a paged view with hues that shift as it scrolls.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}

namespace ondrel::Velmar {

class PagedScrollRect;

class ColorChanger : public engine::Component {
public:
    engine::Color originalColor = engine::Color::white();
    engine::Handle<PagedScrollRect> pagedView;
    std::vector<engine::Handle<engine::Image>> elementsImage;

    void awake() override;
    void start() override;
    void ChangeColors();
};

// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0, s = 0, v = 0;
};
Hsv toHsv(engine::Color c);
engine::Color fromHsv(Hsv hsv, float alpha);

}  // namespace ondrel::Velmar
