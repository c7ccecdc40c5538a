#pragma once
// The palette: the crayons, the image that shows the current colour, and
// the choice that gives a crayon's colour to the canvas and moves that
// crayon out of the row. The palette shows the crayon's own colour, so a
// frame drawn behind the chosen crayon sets it apart.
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
    struct Colores {
        engine::Handle<engine::Object> objetoColor;  // the crayon; its image colour is the crayon's
    };
    std::vector<Colores> colores;
    bool offsetSelected = true;
    float defaultOffset = -46;
    float moveOffsetX = -24;
    std::shared_ptr<engine::AudioClip> sonidoSelect;
    // Drawn behind the crayon that paints, a little larger, in white or dark
    // brown, whichever stands out more from that crayon; hidden while the
    // colour comes from elsewhere.
    engine::Handle<engine::Object> marco;
    static constexpr float kMarco = 5;  // how far the frame shows round the crayon

    void awake() override;
    void start() override;

    void SetCurrentColor(engine::Object& button);
    void ResetAllOffsets();
    // The button's rect at inset offsetX from its parent's left edge, its width kept.
    static void SetButtonOffset(engine::Object& button, float offsetX);
    // The frame behind the crayon that paints, put there again (after the palette moved).
    void Marcar();

private:
    engine::AudioSource* audioS_ = nullptr;
    engine::Handle<engine::Object> elegido_;  // the crayon that paints, if a crayon does
    engine::Image* currentColorImage_ = nullptr;
    engine::Handle<Trazalia> canvas_;
};

}  // namespace ondrel
