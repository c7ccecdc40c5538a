/*
 * Checks how queued pointer input reaches UI handlers: which object is hit, who gets a press, drag
 * or scroll, and when hover changes. A test typically builds boxes under a canvas, queues input
 * and steps the harness; the input phase routes it and recording components append to one shared
 * list. The expected lists therefore fix the order across objects as well as the events. Two tests
 * also count hit-tests or UI walks, to hold the still-pointer shortcut to its cost. Input must be
 * queued before the step meant to deliver it.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

using testing::Box;
using testing::makeBox;
using testing::makeCanvas;

// Writes "<object>:<event>" for each pointer event it gets.
class PointerLog : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    explicit PointerLog(std::vector<std::string>& out) : out_(&out) {}
    void onPointerEnter(PointerEvent&) override { put("enter"); }
    void onPointerExit(PointerEvent&) override { put("exit"); }
    void onPointerDown(PointerEvent&) override { put("down"); }
    void onPointerUp(PointerEvent&) override { put("up"); }
    void onPointerClick(PointerEvent&) override { put("click"); }

protected:
    void put(const char* what) { out_->push_back(object().name() + ":" + what); }

private:
    // Not owned: it points at the test's list. Components of different objects share that list,
    // which is what makes their relative order visible.
    std::vector<std::string>* out_;
};

// Adding this makes an object a drag handler, so dragHandlerFor stops at it. It is kept apart from
// PointerLog so that an ordinary box lets a drag climb to its ancestors.
class DragLog : public PointerLog, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    using PointerLog::PointerLog;
    void onBeginDrag(PointerEvent&) override { put("begindrag"); }
    void onDrag(PointerEvent&) override { put("drag"); }
    void onEndDrag(PointerEvent&) override { put("enddrag"); }
};

// Only press, release and click, for tests that ignore hovering.
std::vector<std::string> presses(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    // Drops hover entries and keeps the rest, so drag entries stay in the result and the drag
    // tests can compare them too.
    for (auto& e : all)
        if (e.find(":enter") == std::string::npos && e.find(":exit") == std::string::npos) out.push_back(e);
    return out;
}

using Events = std::vector<std::string>;

// Offsets are taken from the parent's centre, and the canvas centre is screen point {640, 360}. A
// 200 wide box at {50, 0} thus covers x from 590 to 790, which is how the raw screen points in the
// tests are worked out.
class Routing : public ::testing::Test {
protected:
    // Gives the box a PointerLog, so it handles presses itself. makeBox alone gives a graphic that
    // can be hit but has no handler, and its events climb to an ancestor. A null parent means the
    // fixture's canvas.
    Object& box(const std::string& name, Vec2 centre, Vec2 size = {200, 200}, Object* parent = nullptr) {
        Object& o = makeBox(h.app(), name, parent ? *parent : canvas, centre, size);
        o.addComponent<PointerLog>(log);
        return o;
    }
    // Moves pointer 0, the mouse, and runs one frame, so the resulting events are in the log on
    // return.
    void moveTo(Vec2 p) {
        Input::current().queuePointer({PointerInput::Phase::Move, 0, p});
        h.step();
    }
    Harness h;
    // Built from h.app(), so h must stay declared above it: members are initialised in declaration
    // order.
    Object& canvas = makeCanvas(h.app());
    Events log;
};

TEST_F(Routing, FrontmostGraphicWinsAndSwitchingItOffLetsTapsThrough) {
    box("Back", {0, 0});
    Object& front = box("Front", {50, 0});
    h.tap("Back");  // the centre of Back lies under Front too
    EXPECT_EQ(presses(log), (Events{"Front:down", "Front:up", "Front:click"}));
    log.clear();
    front.getComponent<Box>()->raycastTarget = false;
    // Back covers x from 540 to 740, so this point still hits it.
    h.tapAt({590, 360});
    EXPECT_EQ(presses(log), (Events{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(Routing, ClearFullScreenBlockerCatchesTapsUnlessItsGroupLetsThrough) {
    box("Button", {0, 0});
    Object& blocker = h.app().createObject("Blocker", &canvas);
    rectOf(blocker).stretch();
    // A clear colour does not matter to raycast, which looks at raycastTarget, enabled and
    // hitTest.
    blocker.addComponent<Box>().color = Color::clear();
    h.tap("Button");
    EXPECT_TRUE(presses(log).empty());
    EXPECT_TRUE(EventSystem::current()->isPointerOverUi(0));
    EXPECT_EQ(EventSystem::current()->raycast({640, 360}), &blocker);

    // The graphic keeps its raycastTarget; the group alone makes the walk report the blocker as
    // letting hits through.
    blocker.addComponent<CanvasGroup>().blocksRaycasts = false;
    h.tap("Button");
    EXPECT_EQ(presses(log), (Events{"Button:down", "Button:up", "Button:click"}));
}

TEST_F(Routing, MaskClipsHits) {
    Object& mask = makeBox(h.app(), "Mask", canvas, {0, 0}, {100, 100});
    // Takes the mask's own graphic out of hit-testing, so that a hit can come from Inner alone.
    mask.getComponent<Box>()->raycastTarget = false;
    mask.addComponent<RectMask>();
    box("Inner", {0, 0}, {400, 400}, &mask);
    // Inner covers x from 440 to 840 but the mask just 590 to 690, so x 760 is clipped away and x
    // 660 below is not.
    h.tapAt({640 + 120, 360});  // inside Inner, outside the mask
    EXPECT_TRUE(log.empty());
    h.tapAt({640 + 20, 360});
    EXPECT_EQ(presses(log), (Events{"Inner:down", "Inner:up", "Inner:click"}));
}

TEST_F(Routing, EachKindGoesToTheNearestHandlerAndEveryComponentThere) {
    Object& parent = box("Parent", {0, 0}, {400, 400});
    parent.addComponent<PointerLog>(log);  // a second handler on the same object
    makeBox(h.app(), "Plain", parent, {0, 0}, {100, 100});
    h.tap("Plain");
    // Plain is hit but handles nothing, so handlerFor climbs to Parent. The pairs come out as
    // down, down, up, up because sendTo delivers one kind to both components before the next kind
    // is sent.
    EXPECT_EQ(presses(log),
              (Events{"Parent:down", "Parent:down", "Parent:up", "Parent:up", "Parent:click", "Parent:click"}));
}

TEST_F(Routing, UpAndClickGoToThePressedObjectAndHoverFollowsWhilePressed) {
    box("A", {-200, 0});
    box("B", {200, 0});
    h.press("A");
    moveTo(rectOf(h.obj("B")).screenCenter());
    h.release("B");
    // The up goes to A, which took the down, but there is no click: the raycast at the release
    // finds B.
    EXPECT_EQ(log, (Events{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
    log.clear();
    h.press("B");
    moveTo(rectOf(h.obj("A")).screenCenter());
    moveTo(rectOf(h.obj("B")).screenCenter());
    h.release("B");
    // No B:enter at the start, since the mouse was left over B. Leaving and coming back keeps the
    // click, because no drag began to cancel it.
    EXPECT_EQ(log, (Events{"B:down", "B:exit", "A:enter", "A:exit", "B:enter", "B:up", "B:click"}));
}

TEST_F(Routing, EnterAndExitWalkTheChainBelowTheCommonAncestor) {
    Object& panel = box("Panel", {0, 0}, {600, 300});
    box("Left", {-150, 0}, {100, 100}, &panel);
    box("Right", {150, 0}, {100, 100}, &panel);
    moveTo(rectOf(h.obj("Left")).screenCenter());
    // Enter runs from the outermost object inwards and exit from the innermost outwards. Panel is
    // in both the Left and the Right chain, so crossing between them tells it nothing.
    EXPECT_EQ(log, (Events{"Panel:enter", "Left:enter"}));
    log.clear();
    moveTo(rectOf(h.obj("Right")).screenCenter());
    EXPECT_EQ(log, (Events{"Left:exit", "Right:enter"}));
    log.clear();
    moveTo({5, 5});
    EXPECT_EQ(log, (Events{"Right:exit", "Panel:exit"}));
}

// Notes its start beside the pointer events, so a test sees which came first.
class StartLog : public PointerLog {
public:
    using PointerLog::PointerLog;
    void start() override { put("start"); }
};

TEST_F(Routing, APressInTheFrameOfALoadReachesTheNewSceneAfterItsStart) {
    h.app().registerScene("Siguiente", [this](App& a) {
        Object& c = makeCanvas(a);
        makeBox(a, "Boton", c, {0, 0}, {200, 200}).addComponent<StartLog>(log);
    });
    h.app().loadScene("Siguiente");
    // Queued before the step that loads the scene, so one frame has to load, start and route.
    // sendTo asks ensureStarted before it calls a handler, which puts the start ahead of the
    // enter.
    Input::current().queuePointer({PointerInput::Phase::Down, 0, {640, 360}});
    h.step();
    EXPECT_EQ(log, (Events{"Boton:start", "Boton:enter", "Boton:down"}));
}

TEST_F(Routing, NoPointerEventReachesASceneBeingLeft) {
    h.app().registerScene("Siguiente", [](App&) {});
    box("Boton", {0, 0});
    h.app().leaveTo("Siguiente", 1);
    h.tap("Boton");
    // Still inside Boton, which covers x from 540 to 740, so an empty log is not due to the
    // pointer missing it.
    moveTo({700, 360});
    EXPECT_TRUE(log.empty());
}

TEST_F(Routing, AnObjectMadeByAHandlerStartsBeforeItsFirstEvent) {
    Object& a = box("A", {0, 0});
    a.addComponent<EventTrigger>().on(PointerEventType::Down, [this](Object&) {
        makeBox(h.app(), "Encima", canvas, {0, 0}, {400, 400}).addComponent<StartLog>(log);
    });
    Input::current().queuePointer({PointerInput::Phase::Down, 0, {640, 360}});
    // The second event is routed in the same input phase, after the down handler has put Encima on
    // top. Encima:start is expected after A:exit: the start is run on demand by sendTo just before
    // the enter, not when the object is made.
    Input::current().queuePointer({PointerInput::Phase::Move, 0, {650, 360}});  // same frame
    h.step();
    EXPECT_EQ(log, (Events{"A:enter", "A:down", "A:exit", "Encima:start", "Encima:enter"}));
}

TEST_F(Routing, AThrowingHandlerIsDisabledAndTheOthersOnItsObjectStillHearTheEvent) {
    struct Thrower : Component, IPointerDownHandler {
        void onPointerDown(PointerEvent&) override { throw std::runtime_error("sin fuente de audio"); }
    };
    Object& a = box("A", {0, 0});
    auto& bad = a.addComponent<Thrower>();  // after the box's own log
    h.tap("A");
    h.tap("A");
    EXPECT_EQ(presses(log), (Events{"A:down", "A:up", "A:click", "A:down", "A:up", "A:click"}));
    EXPECT_FALSE(bad.enabled());
    const auto failures = h.takeComponentFailures();
    // Two taps but one failure: the first throw disables the component, and sendTo skips it on the
    // second tap.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("sin fuente de audio"), std::string::npos);
}

TEST_F(Routing, RootCanvasesOfOneSortingOrderStackInTheRootsSiblingOrder) {
    box("Atras", {0, 0});
    Object& second = makeCanvas(h.app(), "Segundo");
    box("Delante", {0, 0}, {200, 200}, &second);
    EXPECT_EQ(EventSystem::current()->raycast({640, 360})->name(), "Delante");
    // The later canvas is in front at first; moving it ahead of the other among the roots puts it
    // behind.
    second.setAsFirstSibling();
    EXPECT_EQ(EventSystem::current()->raycast({640, 360})->name(), "Atras");
}

// Every kind the event-binding component accepts reaches its action.
TEST_F(Routing, TheEventTriggerDeliversEveryKindItBinds) {
    using T = PointerEventType;
    const std::pair<T, const char*> kinds[] = {
        {T::Enter, "enter"}, {T::Exit, "exit"},       {T::Down, "down"},
        {T::Up, "up"},       {T::Click, "click"},     {T::BeginDrag, "begindrag"},
        {T::Drag, "drag"},   {T::EndDrag, "enddrag"}, {T::Scroll, "scroll"},
    };
    struct Gesture {
        const char* name;
        std::function<void(Harness&, Vec2)> play;
        // The expected names in order, with consecutive drag entries merged into one; a drag after
        // another event is listed again.
        Events want;  // repeated drags counted once
    };
    // Hides the fixture's moveTo, which would step the fixture's harness instead of the one each
    // gesture runs in.
    auto moveTo = [](Harness& h, Vec2 p) {
        Input::current().queuePointer({PointerInput::Phase::Move, 0, p});
        h.step();
    };
    const Gesture gestures[] = {
        {"tap", [](Harness& h, Vec2 c) { h.tapAt(c); }, {"enter", "down", "up", "click"}},
        {"short drag",
         [&](Harness& h, Vec2 c) {
             h.pressAt(c);
             // Offsets of 6 and then 8 pixels stay under the 10 pixel threshold, so no drag begins
             // and the click survives.
             moveTo(h, c + Vec2{6, 0});
             h.releaseAt(c + Vec2{8, 0});
         },
         {"enter", "down", "up", "click"}},
        {"long drag",
         [&](Harness& h, Vec2 c) {
             h.pressAt(c);
             // The first move, 20 pixels, passes the threshold and gives both begindrag and drag.
             // The release at 60 is still within the box's half width of 100, and the pressed
             // object is also the drag handler, so the click comes too, ahead of enddrag.
             for (int i = 1; i <= 3; ++i) moveTo(h, c + Vec2{20.f * i, 0});
             h.releaseAt(c + Vec2{60, 0});
         },
         {"enter", "down", "begindrag", "drag", "up", "click", "enddrag"}},
        {"drag that leaves",
         [&](Harness& h, Vec2 c) {
             h.pressAt(c);
             moveTo(h, c + Vec2{50, 0});
             // 300 pixels is outside the box, so the click is lost, but the drag goes on. The exit
             // precedes the drag because pointerMove updates the hover first.
             moveTo(h, c + Vec2{300, 0});
             h.releaseAt(c + Vec2{300, 0});
         },
         {"enter", "down", "begindrag", "drag", "exit", "drag", "up", "enddrag"}},
        {"wheel",
         [&](Harness& h, Vec2 c) {
             // The wheel is routed from the mouse's last known position, so the pointer has to be
             // placed first.
             moveTo(h, c);
             Input::current().queueScroll({0, -1});
             h.step();
         },
         {"enter", "scroll"}},
    };
    for (const Gesture& g : gestures) {
        Harness hh;
        Events got;
        Object& c = makeCanvas(hh.app());
        Object& a = makeBox(hh.app(), "A", c, {0, 0}, {200, 200});
        auto& trigger = a.addComponent<EventTrigger>();
        for (auto& [kind, name] : kinds)
            trigger.on(kind, [&got, name = std::string(name)](Object&) {
                // Merging repeats keeps the expectation independent of how many moves a gesture
                // makes.
                if (got.empty() || got.back() != name || name != "drag") got.push_back(name);
            });
        hh.step();
        g.play(hh, rectOf(a).screenCenter());
        EXPECT_EQ(got, g.want) << g.name;
    }
}

TEST_F(Routing, ATriggerThatBindsNoDragLeavesTheDragToTheScrollAreaAndOneThatDoesTakesIt) {
    Object& area = makeBox(h.app(), "Area", canvas, {0, 0}, {600, 600});
    area.addComponent<DragLog>(log);
    Object& card = makeBox(h.app(), "Card", area, {0, 0}, {100, 100});
    auto& trigger = card.addComponent<EventTrigger>();
    // With just a click bound, the trigger is passed by for drags and the search goes on up to
    // Area.
    trigger.on(PointerEventType::Click, [](Object&) {});
    h.drag("Card", {0, 60}, 3);
    EXPECT_NE(std::find(log.begin(), log.end(), "Area:begindrag"), log.end());
    log.clear();
    bool cardDragged = false;
    // Binding Drag alone is enough, with no BeginDrag: dragHandler accepts either kind, and Card
    // is nearer than Area.
    trigger.on(PointerEventType::Drag, [&](Object&) { cardDragged = true; });
    h.drag("Card", {0, 60}, 3);
    EXPECT_TRUE(cardDragged);
    EXPECT_EQ(std::find(log.begin(), log.end(), "Area:begindrag"), log.end());
}

TEST_F(Routing, ABindingWithoutAnActionIsLogged) {
    Object& a = box("A", {0, 0});
    a.addComponent<EventTrigger>().on(PointerEventType::Drag, EventTrigger::Action());
    // No frame has run since the binding, so the message must come from the call to on itself.
    EXPECT_TRUE(h.log().contains("cannot deliver"));
}

// Any component can poll the pointer: where it is, held, pressed and
// released in this frame; fingers other than the mouse only with
// multi-touch on.
TEST_F(Routing, PointerStateIsPolledEachFrame) {
    const Input& in = Input::current();
    h.pressAt({100, 200});
    EXPECT_TRUE(in.pointerPressed() && in.pointerHeld() && !in.pointerReleased());
    EXPECT_EQ(in.pointerPosition(), (Vec2{100, 200}));
    EXPECT_FALSE(EventSystem::current()->isPointerOverUi(0));
    moveTo({640, 360});
    EXPECT_TRUE(!in.pointerPressed() && in.pointerHeld());
    h.releaseAt({640, 360});
    EXPECT_TRUE(in.pointerReleased() && !in.pointerHeld());
    // Nothing is queued for this frame, so the released flag must fall again: it lasts one frame.
    h.step();
    EXPECT_FALSE(in.pointerReleased());
    box("A", {0, 0});
    h.step();
    EXPECT_TRUE(EventSystem::current()->isPointerOverUi(0));  // the mouse stays over it

    Input::current().multiTouchEnabled = false;
    // Finger 1 is dropped before it gets a pointer state, and polling must agree by reporting
    // neither a hold nor a touch.
    Input::current().queuePointer({PointerInput::Phase::Down, 1, {10, 10}});
    h.step();
    EXPECT_FALSE(in.pointerHeld(1));
    EXPECT_EQ(in.touchCount(), 0);
    Input::current().multiTouchEnabled = true;
    Input::current().queuePointer({PointerInput::Phase::Down, 1, {10, 10}});
    h.step();
    EXPECT_TRUE(in.pointerPressed(1) && in.pointerHeld(1));
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(EventSystem::current()->isPointerOverUi(1));
}

// A still pointer over an unchanged UI is not hit-tested again; a change
// under it (moved, hidden, hits switched off, blocked by a group, a new
// object on top) or a move still reaches the hover at once.
TEST_F(Routing, AStillPointerIsHitTestedOnlyWhenTheUiUnderItChanges) {
    Object& a = box("A", {0, 0});
    moveTo({640, 360});
    // A move discards the remembered hit-test, so the first still frame makes one more. This step
    // spends it before the baseline count is taken.
    h.step();
    EventSystem& es = *EventSystem::current();
    const uint64_t settled = es.stillHitTests();
    h.app().stepFrames(10);
    EXPECT_EQ(es.stillHitTests(), settled) << "nothing changed";
    EXPECT_TRUE(es.isPointerOverUi(0));
    EXPECT_EQ(log, (Events{"A:enter"}));

    auto& group = a.addComponent<CanvasGroup>();
    const struct {
        const char* what;
        std::function<void()> change, undo;
        bool over;
        Events after;
    } changes[] = {
        {"moved away",
         [&] {
             rectOf(a).anchoredPosition = {400, 0};
         },
         [&] { rectOf(a).anchoredPosition = {}; },
         false,
         {"A:exit"}},
        {"hidden", [&] { a.setActive(false); }, [&] { a.setActive(true); }, false, {}},  // inactive: told nothing
        {"hits off",
         [&] { a.getComponent<Box>()->raycastTarget = false; },
         [&] { a.getComponent<Box>()->raycastTarget = true; },
         false,
         {"A:exit"}},
        {"group lets hits through",
         [&] { group.blocksRaycasts = false; },
         [&] { group.blocksRaycasts = true; },
         false,
         {"A:exit"}},
        {"covered",
         [&] {
             // Encima is a sibling of A, not a child, so A is outside the new chain and gets an
             // exit.
             box("Encima", {0, 0});
         },
         [&] { h.app().find("Encima")->destroy(); },
         true,
         {"A:exit", "Encima:enter"}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        log.clear();
        c.change();
        // One step must be enough: the input phase compares the UI's present state with the one
        // last tested over and finds it changed.
        h.step();
        EXPECT_EQ(es.isPointerOverUi(0), c.over);
        EXPECT_EQ(log, c.after);
        c.undo();
        h.app().stepFrames(2);
        // The log still holds the entries of the change, so just the last one is compared.
        EXPECT_EQ(log.back(), "A:enter");
    }
    log.clear();
    moveTo({1000, 100});
    EXPECT_EQ(log, (Events{"A:exit"})) << "moved off it";
    EXPECT_FALSE(es.isPointerOverUi(0));
}

// Runs a change from inside a frame's updates, as a screen's own code does.
class InFrame : public Component {
public:
    std::function<void()> pending;
    void update() override {
        // Empties pending before the call, so a change runs in a single frame and not again at the
        // next update.
        if (auto fn = std::exchange(pending, {})) fn();
    }
};

// With the frame drawn (a walk of the UI after the updates, as the window's
// frames do), a still pointer costs no walk of its own, and a change made
// during a frame still reaches the hover at the next one.
TEST_F(Routing, AStillPointerOverADrawnFrameTakesTheDrawingsWalk) {
    // The visitor does nothing; the walk itself records the hit state that the next frame's input
    // phase reads in place of walking again.
    h.app().addSystem(Phase::Render, [](App& app) { walkUi(app, [](const UiVisit&) {}); });
    Object& a = box("A", {0, 0});
    InFrame& inFrame = canvas.addComponent<InFrame>();
    moveTo({640, 360});
    h.step();
    EventSystem& es = *EventSystem::current();
    const uint64_t walks = lastWalkHitState().walks, tests = es.stillHitTests();
    h.app().stepFrames(10);
    // One walk a frame for ten frames. A walk by the input phase as well would push the count past
    // ten.
    EXPECT_EQ(lastWalkHitState().walks - walks, 10u) << "the drawing's walk only";
    EXPECT_EQ(es.stillHitTests(), tests);
    EXPECT_EQ(log, (Events{"A:enter"}));

    const struct {
        const char* what;
        std::function<void()> change, undo;
        Events after;
    } changes[] = {
        {"moved away",
         [&] {
             rectOf(a).anchoredPosition = {400, 0};
         },
         [&] { rectOf(a).anchoredPosition = {}; },
         {"A:exit"}},
        {"hits off",
         [&] { a.getComponent<Box>()->raycastTarget = false; },
         [&] { a.getComponent<Box>()->raycastTarget = true; },
         {"A:exit"}},
        {"covered",
         [&] {
             box("Encima", {0, 0});
         },
         [&] { h.app().find("Encima")->destroy(); },
         {"A:exit", "Encima:enter"}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        log.clear();
        inFrame.pending = c.change;
        // Two frames are needed: in the first, input is routed before the update makes the change,
        // and the drawing's walk then records the new state. In the second, that state differs
        // from the one last tested over, so the pointer is hit-tested again.
        h.app().stepFrames(2);
        EXPECT_EQ(log, c.after);
        inFrame.pending = c.undo;
        h.app().stepFrames(2);
        EXPECT_EQ(log.back(), "A:enter");
    }
}

TEST_F(Routing, DragPastThresholdHandsOverToTheScrollArea) {
    Object& area = makeBox(h.app(), "Area", canvas, {0, 0}, {600, 600});
    area.addComponent<DragLog>(log);
    box("Button", {0, 0}, {100, 100}, &area);
    h.press("Button");
    Vec2 c = rectOf(h.obj("Button")).screenCenter();
    // 8 pixels is under the threshold of 10.
    moveTo(c + Vec2{0, 8});  // within the threshold: still a press
    EXPECT_EQ(presses(log), (Events{"Button:down"}));
    // At 20 pixels Area takes the drag. Button gets its up between Area's begindrag and first
    // drag, and its press is forgotten, so the release at the end brings it neither a second up
    // nor a click.
    moveTo(c + Vec2{0, 20});
    moveTo(c + Vec2{0, 30});
    h.releaseAt(c + Vec2{0, 30});
    EXPECT_EQ(presses(log),
              (Events{"Button:down", "Area:begindrag", "Button:up", "Area:drag", "Area:drag", "Area:enddrag"}));
}

TEST_F(Routing, ADragOnTheDragHandlerItselfKeepsItsPress) {
    Object& knob = makeBox(h.app(), "Knob", canvas, {0, 0}, {100, 100});
    knob.addComponent<DragLog>(log);
    h.drag("Knob", {30, 0}, 2);
    // Knob is both the pressed object and the drag handler, so nothing is handed over and the
    // press lasts until the release. The release 30 pixels from the centre is within the half
    // width of 50, hence the click.
    EXPECT_EQ(presses(log), (Events{"Knob:down", "Knob:begindrag", "Knob:drag", "Knob:drag", "Knob:up", "Knob:click",
                                    "Knob:enddrag"}));
}

TEST_F(Routing, FurtherFingersAreIgnoredWhileMultiTouchIsOff) {
    box("A", {0, 0});
    auto touch = [&](PointerInput::Phase phase) {
        Input::current().queuePointer({phase, 1, {640, 360}});
        h.step();
    };
    Input::current().multiTouchEnabled = false;
    touch(PointerInput::Phase::Down);
    touch(PointerInput::Phase::Up);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::current()->isPointerOverUi(1));
    Input::current().multiTouchEnabled = true;
    touch(PointerInput::Phase::Down);
    touch(PointerInput::Phase::Up);
    // The closing exit is particular to fingers: once lifted, a finger leaves what it hovered and
    // its state is erased, while the mouse would stay over A.
    EXPECT_EQ(log, (Events{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(Routing, SwitchingHitTestingOffDuringAPressEndsItsEvents) {
    struct Case {
        const char* name;
        void (*switchOff)(Object&);
    } cases[] = {
        {"raycast target off", [](Object& o) { o.getComponent<Box>()->raycastTarget = false; }},
        {"deactivated", [](Object& o) { o.setActive(false); }},
        {"destroyed", [](Object& o) { o.destroy(); }},
    };
    for (const Case& c : cases) {
        Object& a = box(c.name, {0, 0});
        Handle<Object> handle(&a);
        h.press(c.name);
        c.switchOff(a);
        // Lets endSwitchedOffPresses see the change before the release is queued. It forgets the
        // press when the hit object can no longer be hit, so neither up nor click follows.
        h.step();
        h.releaseAt({640, 360});
        EXPECT_EQ(presses(log), (Events{std::string(c.name) + ":down"})) << c.name;
        // The handle is empty for the case that destroyed its box, so just the surviving boxes are
        // removed here. One left behind would lie under the next case's box.
        if (handle) handle->destroy();
        h.step();
        log.clear();
    }
}

}  // namespace
}  // namespace engine
