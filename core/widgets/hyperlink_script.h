#pragma once
// A rich-text label whose <link="address"> runs open web pages. A click is
// taken only half a second after the last one taken (or after the label was
// made); a click outside any link still counts as taken.
#include "engine/core/component.h"
#include "engine/ui/events.h"

namespace ondrel {

class hyperlinkScript : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float kEspera = 0.5f;
    float delay = 0;  // seconds since the last click taken

    void update() override;
    // The hook only counts time, and the frame after a wait counts all of it.
    bool resting() const override { return true; }
    void onPointerClick(engine::PointerEvent& e) override;
};

}  // namespace ondrel
