#pragma once
// A full-screen clear image over the diary page that takes every tap while
// the paged view glides between pages, and lets taps through otherwise.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace ondrel {

namespace Velmar {
class PagedScrollRect;
}

class diarioDeEmocionesRaycastBlocker : public engine::Component {
public:
    engine::Handle<Velmar::PagedScrollRect> scroll;

    void update() override;
    bool resting() const override;
};

}  // namespace ondrel
