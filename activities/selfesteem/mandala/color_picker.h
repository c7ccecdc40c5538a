#pragma once
// A palette picture for the canvas: a press on it makes the palette's
// colour under the pointer, with alpha `alpha`, the canvas's paint colour
// as it stands (none of the blend values SetPaintColor works out). The
// palette is shown at its texture's size divided by `ratio`, so texture
// pixel = offset from its lower-left corner x `ratio`. The preview images
// take the colour at half brightness; with `closeAfterPick`, `panel`
// closes half a second later, if it still stands as the pick found it: a
// close or an open meanwhile ends that wait. An optional slider sets
// `alpha`.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/stage.h"
#include "engine/ui/events.h"

namespace engine {
class Object;
class Slider;
class Texture;
}  // namespace engine

namespace ondrel {

class Trazalia;

class ColorPicker : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr double kCloseDelay = 0.5;
    std::shared_ptr<engine::Texture> palette;
    float ratio = 1;  // texture pixels per unit of the shown palette
    float alpha = 1;
    bool closeAfterPick = true;
    std::vector<engine::Handle<engine::Object>> previewObjects;
    engine::Handle<engine::Slider> alphaSlider;
    engine::Handle<engine::Object> panel;  // closed after a pick; the picker's own object when unset

    void start() override;
    void onPointerDown(engine::PointerEvent& e) override;
    void Open();
    void Close();

private:
    engine::Object& panelObject() { return panel ? *panel : object(); }
    engine::Handle<Trazalia> canvas_;
    engine::Stage abierta_;  // the panel's stretch open, or closed
};

}  // namespace ondrel
