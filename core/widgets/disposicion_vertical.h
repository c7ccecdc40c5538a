#pragma once
// A screen laid out on the 1280x720 reference, held upright: its title band
// stays its own height at the top of the screen and the rest takes the
// height below it. The pages of a paged view put their side-by-side
// columns one above the other and grow as the width allows; what lies
// above, beside and below the pages moves with them. A screen held wide is
// left as it was built.
//
//   canvas.addComponent<DisposicionVertical>().banda = 96;
#include <memory>

#include "engine/core/component.h"

namespace ondrel {

class DisposicionVertical : public engine::Component {
public:
    float banda = 96;           // the title band's height, reference pixels
    float escalaMaxima = 1.7f;  // the most the pages' content grows

    // Before the screen's own controllers start, so they find it in place.
    int executionOrder() const override { return -100; }
    void start() override;
    // The screen turned: the layout follows it, and goes back to the one
    // built when the screen lies wide.
    void update() override;
    bool resting() const override;
    bool followsScreen() const override { return true; }

    struct Cambios;  // what the layout changed, to put it back

private:
    void aplicar();
    std::shared_ptr<Cambios> cambios_;
    int ancho_ = 0, alto_ = 0;  // the screen the layout stands for
};

}  // namespace ondrel
