/*
 * Checks that the three tap components agree on what counts as a tap, calling their pointer
 * handlers directly with hand-made events instead of sending input through the harness. Each case
 * builds a fresh harness and components, so no press point or count carries over from the case
 * before.
 */
#include "core/widgets/evento_boton_script.h"

#include <gtest/gtest.h>

#include "core/widgets/evento_toggle_script.h"
#include "core/widgets/scroll_boton_eventos.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

// A 1920x1080 screen seen by an orthographic camera of size 5.4; a press
// and a release `moved` pixels apart on each of the three tap components.
TEST(TapComponents, OnlyAReleaseAtThePressPointIsATap) {
    struct Case {
        engine::Vec2 moved;
        bool tap;
    };
    // Ten pixels are 10/1920, about 0.0052, across and 10/1080, about 0.0093, up, so either move
    // alone exceeds EventoBotonScript's kUmbral of 0.001.
    for (Case c : {Case{{0, 0}, true}, Case{{10, 0}, false}, Case{{0, 10}, false}}) {
        SCOPED_TRACE(testing::Message() << c.moved.x << ", " << c.moved.y);
        engine::Harness h;
        engine::Screen::setSize(1920, 1080);
        h.app().createObject("Main Camera").addComponent<engine::Camera>().orthographicSize = 5.4f;
        engine::Object& o = h.app().createObject("Control");
        auto& boton = o.addComponent<EventoBotonScript>();
        auto& toggle = o.addComponent<EventoToggleScript>();
        auto& scroll = o.addComponent<ScrollBotonEventos>();
        int taps = 0, downs = 0;
        boton.myEvent.add([&] { ++taps; });
        // These two also announce the press through EventoDown, which EventoBotonScript lacks, so
        // downs reaches 2 while a tap brings taps to 3.
        for (TapEventsEnMundo* t : {static_cast<TapEventsEnMundo*>(&toggle), static_cast<TapEventsEnMundo*>(&scroll)}) {
            t->EventoUp.add([&] { ++taps; });
            t->EventoDown.add([&] { ++downs; });
        }
        h.step();

        engine::PointerEvent down, up;
        down.position = {900, 500};
        up.position = down.position + c.moved;
        for (engine::IPointerDownHandler* d :
             std::initializer_list<engine::IPointerDownHandler*>{&boton, &toggle, &scroll})
            d->onPointerDown(down);
        for (engine::IPointerUpHandler* u : std::initializer_list<engine::IPointerUpHandler*>{&boton, &toggle, &scroll})
            u->onPointerUp(up);
        EXPECT_EQ(taps, c.tap ? 3 : 0);
        EXPECT_EQ(downs, 2) << "every press is announced";
    }
}

}  // namespace
}  // namespace ondrel
