#pragma once
// Put on each page of an auto-arranging paged view: when its rect changes
// size the view lays its pages out again.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace ondrel::Velmar {

class PagedScrollRect;

class ChangeCheckCallback : public engine::Component {
public:
    engine::Handle<PagedScrollRect> scrollView;

    void onEnable() override;
    void lateUpdate() override;
    bool resting() const override;

private:
    engine::Vec2 lastSize_{-1, -1};
};

}  // namespace ondrel::Velmar
