#pragma once
// What the leave and back buttons share: their audio source, their icon
// (the first child's image) coloured `colorNormal` at start, and their
// scale remembered at start and restored on release.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace ondrel {

class BotonSalirBase : public engine::Component {
public:
    engine::Color colorNormal = engine::Color::bytes(255, 255, 255, 255);
    engine::Color colorPresionado = engine::Color::bytes(0, 200, 255, 255);
    float x = 1, y = 1;  // the button's scale, taken at start
    engine::Handle<engine::AudioSource> audioS;
    std::shared_ptr<engine::AudioClip> TerminarActividad;

    void start() override;
    void Up() { look(1, colorNormal); }

protected:
    // Scale `factor` times x, y and the icon in `c`.
    void look(float factor, const engine::Color& c);
    void playTerminar();
};

}  // namespace ondrel
