#pragma once
// The palette: the crayons, the image that shows the current colour, and
// the choice that gives a crayon's colour to the canvas and moves that
// crayon out of the row.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Object;
}  // namespace engine

namespace ondrel {

class Trazalia;

class ColorUIManager : public engine::Component {
public:
    ENGINE_CLONEABLE(ColorUIManager)
    struct Colores {
        engine::Handle<engine::Object> objetoColor;  // the crayon; its image colour is the crayon's
    };
    std::vector<Colores> colores;
    bool offsetSelected = true;
    float defaultOffset = -46;
    float moveOffsetX = -24;
    std::shared_ptr<engine::AudioClip> sonidoSelect;

    void awake() override;
    void start() override;
    void remap(const engine::CloneMap& map) override;

    void SetCurrentColor(engine::Object& button);
    void ResetAllOffsets();
    // The button's rect at inset offsetX from its parent's left edge, its width kept.
    static void SetButtonOffset(engine::Object& button, float offsetX);

private:
    engine::AudioSource* audioS_ = nullptr;
    engine::Image* currentColorImage_ = nullptr;
    engine::Handle<Trazalia> canvas_;
};

}  // namespace ondrel
