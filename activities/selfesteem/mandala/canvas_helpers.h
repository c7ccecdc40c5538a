#pragma once
// Small helpers that drive the canvas from interface controls: clearing
// (on a press or a click), the start colour shown on an image, the brush
// limits read, the next mask or canvas image of a list, and a canvas
// variant whose interface hiding only logs.
#include <memory>
#include <vector>

#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace engine {
class Texture;
}

namespace ondrel {

// Clears the canvas (a snapshot first) when the pointer goes down on it.
class ClearButton : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Handle<Trazalia> painter;
    void start() override;
    void onPointerDown(engine::PointerEvent&) override;
};

// Its own button's click clears the process-wide canvas (a snapshot first).
class ClearImageButton : public engine::Component {
public:
    void start() override;
};

// Gives its own image the canvas's paint colour when the screen starts.
class GetStartColor : public engine::Component {
public:
    void start() override;
};

// Copies the brush limits of its painter's canvas.
class AdjustBrushSize : public engine::Component, public engine::IDragHandler {
public:
    engine::Handle<engine::Object> painter;
    int minSize = 1, maxSize = 64;
    void start() override;
    void onDrag(engine::PointerEvent&) override {}
};

// A list of images handed to the canvas one after another, cyclically.
class SetNewImages : public engine::Component {
public:
    engine::Handle<Trazalia> painter;
    std::vector<std::shared_ptr<engine::Texture>> images;
    int index = 0;
    void start() override;
    void NextImage();

protected:
    virtual void give(Trazalia& t, std::shared_ptr<engine::Texture> image) = 0;
};

class SetNewMaskImage : public SetNewImages {
public:
protected:
    void give(Trazalia& t, std::shared_ptr<engine::Texture> image) override { t.SetMaskImage(std::move(image)); }
};

class SetNewCanvasImageExample : public SetNewImages {
public:
protected:
    void give(Trazalia& t, std::shared_ptr<engine::Texture> image) override { t.SetCanvasImage(std::move(image)); }
};

// A mode button: a press sets the canvas's draw mode to `mode`, tints it
// as chosen and its two siblings as not, and shows its size control only
// for the modes that paint with the brush size.
class ToggleMode : public engine::Component, public engine::IPointerDownHandler {
public:
    canvas::DrawMode mode = canvas::DrawMode::Default;
    engine::Handle<engine::Object> otherButton1, otherButton2, sizeGUI1;
    engine::Color elegido = engine::Color::bytes(190, 240, 255), otro = engine::Color::white();
    void onPointerDown(engine::PointerEvent&) override;
};

// The canvas's two overridable points, overridden to log only.
class OverrideTestForUI : public Trazalia {
public:
    void HideUI() override;
    void ShowUI() override;
};

}  // namespace ondrel
