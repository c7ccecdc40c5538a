#include "engine/script/hover_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/layout_cases.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::expectCases;
using testing::found;
using testing::LayoutCase;
using testing::makeBox;
using testing::makeCanvas;

// A box that shows a tip while the pointer rests on it.
struct Tipped {
    Object& box;
    Object& tip;
};

Tipped tipped(App& app, Object& parent, Vec2 centre, Vec2 tipAt, Vec2 tipSize) {
    Object& box = makeBox(app, "Boton", parent, centre, {120, 60});
    Object& tip = app.createObject("Globo", &parent);
    rectOf(tip).anchoredPosition = tipAt;
    rectOf(tip).sizeDelta = tipSize;
    auto& t = tip.addComponent<Text>();
    t.text = "Alegría: 3";
    t.color = Color::black();
    tip.setActive(false);
    Handle<Object> h(&tip);
    box.addComponent<EventTrigger>()
        .on(PointerEventType::Enter, [h](Object&) { h->setActive(true); })
        .on(PointerEventType::Exit, [h](Object&) { h->setActive(false); });
    return {box, tip};
}

// A clipped scroll view with its content, as the diary's wide month has.
Object& scrollView(App& app, Object& canvas) {
    Object& view = makeBox(app, "Vista", canvas, {0, 0}, {400, 200});
    view.addComponent<RectMask>();
    Object& content = app.createObject("Contenido", &view);
    rectOf(content).stretch();
    view.addComponent<ScrollRect>().content = Handle<RectTransform>(&rectOf(content));
    return content;
}

// Each fixture shows one fault a resting pointer brings, or a look-alike.
TEST(HoverCheck, FindsWhatARestingPointerBrings) {
    const LayoutCase cases[] = {
        {"a tip that fits beside its box",
         [](App& a, Object& c) {
             tipped(a, c, {0, 0}, {0, 60}, {200, 40});
         },
         {}},
        {"a tip past the screen's top",
         [](App& a, Object& c) {
             tipped(a, c, {0, 300}, {0, 370}, {200, 40});
         },
         {"text-off-screen Canvas/Globo"}},
        {"a tip that takes hits over its own box",
         [](App& a, Object& c) {
             tipped(a, c, {0, 0}, {0, 0}, {200, 80}).tip.getComponent<Text>()->raycastTarget = true;
         },
         {"hover-unsteady Canvas/Boton"}},
        {"a fault the frame at rest has already",
         [](App& a, Object& c) {
             tipped(a, c, {0, 0}, {0, 60}, {200, 40});
             Object& o = a.createObject("Largo", &c);
             rectOf(o).sizeDelta = {40, 20};
             rectOf(o).anchoredPosition = {0, -200};
             o.addComponent<Text>().text = "un texto que no cabe";
         },
         {}},
    };
    expectCases(cases, 2, [](App& a) { return checkLayoutUnderPointer(a, {}); });
}

// The layout check lets a label in a scroll area reach past the mask (a
// neighbouring page peeks in); a tip the pointer brings up is not scrolled to.
TEST(HoverCheck, ATipInAScrollAreaIsSeenWhole) {
    Harness h;
    Object& canvas = makeCanvas(h.app());
    tipped(h.app(), scrollView(h.app(), canvas), {0, 40}, {0, 95}, {200, 40});
    h.step(2);
    EXPECT_TRUE(checkLayout(h.app(), {}).empty());
    EXPECT_EQ(found(checkLayoutUnderPointer(h.app(), {})),
              std::vector<std::string>{"text-off-screen Canvas/Vista/Contenido/Globo"});
}

class Spots : public Component, public IPointerEnterHandler, public IHoverSpots {
public:
    void onPointerEnter(PointerEvent&) override {}
    std::vector<Vec2> hoverSpots() const override { return {{600, 360}, {5000, 5000}}; }
};

// Spots lie where the pointer reaches their object, and the pointer goes
// back where it rested.
TEST(HoverCheck, SpotsAreWhereThePointerReachesTheirObject) {
    Harness h;
    Object& canvas = makeCanvas(h.app());
    makeBox(h.app(), "Lista", canvas, {0, 0}, {400, 400}).addComponent<Spots>();
    tipped(h.app(), canvas, {300, 0}, {300, 60}, {200, 40});
    makeBox(h.app(), "Tapa", canvas, {300, 0}, {200, 100});  // over the whole box
    h.step(2);
    std::vector<std::string> spots;
    for (const HoverSpot& s : hoverSpots(h.app()))
        spots.push_back(s.object + " " + std::to_string(int(s.at.x)) + "," + std::to_string(int(s.at.y)));
    EXPECT_EQ(spots, (std::vector<std::string>{"Canvas/Lista 640,360", "Canvas/Lista 600,360"}));

    h.tapAt({100, 100});
    checkLayoutUnderPointer(h.app(), {});
    EXPECT_EQ(EventSystem::current()->pointerPosition(0), (Vec2{100, 100}));
}

}  // namespace
}  // namespace engine
