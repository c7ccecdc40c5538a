#pragma once
// The carousel of the earlier my-skills screens: a horizontal scroll area
// whose magnetism, 0.4 s after the pointer lets go, draws the first item
// lying near the snapping marker (closer than 7.3 units, farther than 0.1)
// to the area position that centres it, a share of the way each fixed step.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {

class ActividadMisHabilidadesSonController : public engine::Component {
public:
    static constexpr int kImagenes = 19;
    static constexpr float kCerca = 7.3f;   // world units
    static constexpr float kQuieto = 0.1f;  // world units: already centred
    static constexpr float kEspera = 0.4f;  // seconds after the release

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Object> posicionImagen;       // the snapping point
    std::vector<engine::Handle<engine::Object>> Imagen;  // Imagen1..Imagen19 at 0..18
    engine::Handle<engine::Object> InputField;
    // posicionScroll1..posicionScroll20: the area's horizontal position
    // (0..1) that centres item 1..20.
    std::array<float, kImagenes + 1> posicionesScroll{};
    float snapSpeed = 10;

    float posicionScroll = 0;  // the last position set
    float timer = 0;
    bool disableMagnetism = true;
    bool scrolling = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // The index (0..19) of the item that gives the target now, or -1.
    int objetivo() const;
};

}  // namespace ondrel
