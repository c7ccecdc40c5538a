#pragma once
// A panel of the canvas's custom brushes (or patterns): when the screen
// starts it makes one button from `buttonTemplate` per image, in a row
// with `padding` between them; a button selects its image on the canvas,
// reads it and closes the panel. The panel is the component's object.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Texture;
}  // namespace engine

namespace ondrel {

class Trazalia;

class CustomImagesUI : public engine::Component {
public:
    engine::Handle<engine::Object> buttonTemplate;  // a button with an image; kept hidden
    float padding = 8;

    void start() override;
    void OpenPanel();
    void ClosePanel();

protected:
    virtual const std::vector<std::shared_ptr<engine::Texture>>& images(const Trazalia& t) const = 0;
    virtual void choose(Trazalia& t, int index) const = 0;

private:
    void pick(int index);
    engine::Handle<Trazalia> canvas_;
};

class CustomBrushesUI : public CustomImagesUI {
public:
protected:
    const std::vector<std::shared_ptr<engine::Texture>>& images(const Trazalia& t) const override;
    void choose(Trazalia& t, int index) const override;
};

class CustomPatternsUI : public CustomImagesUI {
public:
protected:
    const std::vector<std::shared_ptr<engine::Texture>>& images(const Trazalia& t) const override;
    void choose(Trazalia& t, int index) const override;
};

}  // namespace ondrel
