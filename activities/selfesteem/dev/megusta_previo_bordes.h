#pragma once
// The outline toggles of the earlier likes and difficulties screens: a tap
// on one of the first pictures switches its outline effect on or off.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ondrel {

class BordesPrevio : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>>
        Imagenes;  // each with a button and an image whose outline effect toggles

    void start() override;
    void Borde(engine::Button& button, engine::Image& Bordes);

protected:
    // Pictures "Imagen0".."Imagen<n-1>" take a listener and toggle.
    virtual int imagenesEnUso() const = 0;
};

class ButtonScrollController : public BordesPrevio {
public:
protected:
    int imagenesEnUso() const override { return 7; }
};

class ButtonScrollControllerMRD : public BordesPrevio {
public:
protected:
    int imagenesEnUso() const override { return 8; }
};

}  // namespace ondrel
