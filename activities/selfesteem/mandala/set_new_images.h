#pragma once
// A list of images handed to the canvas one after another, cyclically: as
// its mask (SetNewMaskImage) or as its picture (SetNewCanvasImageExample).
#include <memory>
#include <vector>

#include "activities/selfesteem/canvas/trazalia.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Texture;
}

namespace ondrel {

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

}  // namespace ondrel
