#pragma once
// A scroll button of the prototype activity menu: pressing it starts the
// menu's scrolling, down or up.
#include "core/screens/menu_manager.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/events.h"

namespace ondrel {

class ButtonScript : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Handle<MenuManager> menumanager;
    bool estaButtonDown = false;  // this is the scroll-down button

    void onPointerDown(engine::PointerEvent&) override;
};

}  // namespace ondrel
