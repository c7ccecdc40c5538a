/*
 * Runs short scripts against a small menu scene in the test harness, then checks what reached the
 * scene, how many frames and how much app time passed, and the exact failure messages. Fixture
 * registers two scenes and loads Menu, whose build() wires buttons, a field and listeners to
 * counters and logs held in the Fixture. Its run() parses a text and drives the app through a new
 * ScriptRunner, so effects on the scene pile up from run to run within a test while the runner's
 * own state does not. Expected positions are screen pixels with y up: the canvas point (0, 0) is
 * (640, 360).
 */
#include "engine/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/app.h"
#include "engine/db/sqlite.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/world/sprite_renderer.h"

namespace engine::script {
namespace {

using testing::makeBox;
using testing::makeCanvas;

// Where a drag began and ended, and how many drag events came between.
class DragLog : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Screen pixels. Both are overwritten by the next drag, so a test reads them before it starts
    // another.
    Vec2 began, ended;
    // Adds up over all drags of the Fixture and is not reset by a new one, so an exact count can
    // be checked only after the first drag.
    int moves = 0;
    // Takes where the pointer went down, not where it is when the drag is recognised, so a test
    // can compare it with the exact starting point of the step.
    void onBeginDrag(PointerEvent& e) override { began = e.pressPosition; }
    void onDrag(PointerEvent&) override { ++moves; }
    void onEndDrag(PointerEvent& e) override { ended = e.position; }
};

// Counts the frames in which Escape is reported as going down. A single `key escape` must give 1:
// a key reported twice, or pressed and released unseen between two updates, would show as another
// number.
class KeyLog : public Component {
public:
    int escapes = 0;
    void update() override { escapes += Input::current().keyDown(Key::Escape); }
};

// A menu screen: buttons (one behind a cover, one off screen, two named
// "Ok"), a label, an input field, drag and key listeners, a sprite seen
// through the camera over a background that records where it is pressed.
struct Fixture {
    // Declared first, so it is built before the counters and logs and destroyed after them. The
    // scene's callbacks refer to those members, and the constructor body that loads the scene runs
    // once all of them are initialised.
    Harness h;
    // `locked` is shared by the covered button and the off-screen one: neither may be tapped, so
    // it stays 0 whichever of them a step aims at.
    int play = 0, locked = 0;
    // Index 0 is the button in the inactive Panel, index 1 the one in the active Dialog.
    int ok[2] = {0, 0};
    // The field's whole text after each change, not the single characters, so the order and the
    // number of changes can both be checked.
    std::vector<std::string> typed;
    // Screen positions of the presses that nothing in front of the background took.
    std::vector<Vec2> backgroundPresses;
    // Set by build() and owned by the scene, so it is meant for tests that stay in Menu.
    DragLog* drag = nullptr;
    KeyLog* keys = nullptr;

    Fixture() {
        // The callback keeps `this`, so a Fixture must stay where it was constructed. Registering
        // runs nothing yet; load() below is what gets build() called.
        h.app().registerScene("Menu", [this](App& app) { build(app); });
        h.app().registerScene("Game", [](App& app) { app.createObject("Juego"); });
        h.load("Menu");
    }

    // The counter is held by reference and must outlive every click on the button. The button is
    // returned so that a caller can add further listeners beside the counting one.
    Button& button(App& app, const char* name, Object& parent, Vec2 at, int& counter) {
        Button& b = makeBox(app, name, parent, at, {160, 80}).addComponent<Button>();
        b.onClick.add([&counter] { ++counter; });
        return b;
    }

    void build(App& app) {
        app.createObject("Main Camera").addComponent<Camera>();
        Object& sky = app.createObject("Cielo");
        // The parent is moved as well as the child, so the sprite's world position is the sum of
        // both: {1, 0, 0} + {1, 1, 0} = {2, 1, 0}. Reading only its local position would put a tap
        // in the wrong place.
        sky.transform.localPosition = {1, 0, 0};
        Object& sun = app.createObject("Sol", &sky);
        sun.transform.localPosition = {1, 1, 0};
        sun.addComponent<SpriteRenderer>();

        Object& canvas = makeCanvas(app);
        // Covers the whole canvas and is created first, so each later box lies in front of it. It
        // gets only the presses that miss the others, which makes it the witness for taps on bare
        // points and on the sprite.
        makeBox(app, "Fondo", canvas, {0, 0}, {1280, 720})
            .addComponent<EventTrigger>()
            .on(PointerEventType::Down,
                EventTrigger::Action([this](Object&, PointerEvent& e) { backgroundPresses.push_back(e.position); }));
        button(app, "Play", canvas, {-400, 250}, play).onClick.add([&app] { app.loadScene("Game"); });
        button(app, "Locked", canvas, {0, 250}, locked);
        // Created after Locked and larger than it (300 x 200 over 160 x 80 at the same centre), so
        // it hides the whole button from the pointer.
        makeBox(app, "Cover", canvas, {0, 250}, {300, 200});
        // 2000 units right of the centre gives x = 640 + 2000 = 2640 on a screen 1280 wide.
        button(app, "Lejos", canvas, {2000, 0}, locked);
        Object& panel = app.createObject("Panel", &canvas);
        button(app, "Ok", panel, {-400, 0}, ok[0]);
        // Panel comes before Dialog in scene order, so its \"Ok\" would be found first if inactive
        // objects were not put behind active ones.
        panel.setActive(false);
        Object& dialog = app.createObject("Dialog", &canvas);
        button(app, "Ok", dialog, {-200, 0}, ok[1]);
        // The tags let the text steps show that they compare the visible \"Hola\", without markup.
        app.createObject("Caption", &canvas).addComponent<Text>().text = "<b>Hola</b>";

        Object& field = makeBox(app, "Nombre", canvas, {200, 0}, {300, 60});
        auto& input = field.addComponent<InputField>();
        input.textComponent = Handle<Text>(&app.createObject("Texto", &field).addComponent<Text>());
        input.onValueChanged.add([this](const std::string& s) { typed.push_back(s); });

        drag = &makeBox(app, "Ficha", canvas, {-400, -250}, {100, 100}).addComponent<DragLog>();
        makeBox(app, "Caja", canvas, {300, -250}, {100, 100});
        keys = &app.createObject("Teclas").addComponent<KeyLog>();
        // Takes events but has neither rect nor sprite, so a tap has no point to aim at and a
        // colour check has nothing to read.
        app.createObject("Salir").addComponent<EventTrigger>();
    }

    // The runner lives for one call and has no renderer. A `press` and its `release` must
    // therefore stand in the same text, and a `screenshot` step fails here.
    Result run(const std::string& text) { return ScriptRunner(h.app()).run(parse(text)); }
};

TEST(ScriptRunner, TapsThroughTheRoutingFrameByFrameOnAppTime) {
    Fixture f;
    f.h.app().setTargetFrameRate(30);
    // Loading the scene may already have used frames, so counts and times are taken as differences
    // from here.
    const uint64_t frame0 = f.h.app().time().frameCount;
    const double time0 = f.h.app().time().time;
    const Result r = f.run(
        "tap Ok            # the active one of the two\n"
        "tap Locked        # the cover in front takes it\n"
        "tap Play\n"
        "wait-scene Game 1\n"
        "expect scene Game\n"
        "wait 0.5\n");
    ASSERT_TRUE(r.ok()) << summaryLine(r);
    EXPECT_EQ(summaryLine(r), "script: 6 steps, 1 checks passed");
    EXPECT_EQ(f.ok[0], 0);
    EXPECT_EQ(f.ok[1], 1);
    EXPECT_EQ(f.locked, 0);
    EXPECT_EQ(f.play, 1);
    // Three taps of two frames, the load's frame, then 0.5 s at 30 frames a second.
    EXPECT_EQ(f.h.app().time().frameCount - frame0, 6u + 1u + 15u);
    // The 22 frames counted above, each 1/30 s long: app time moves by the frame-rate target and
    // not by how long the test really takes.
    EXPECT_NEAR(f.h.app().time().time - time0, 22 / 30.0, 1e-9);
}

TEST(ScriptRunner, FindsObjectsByNameOrPathPreferringActiveOnes) {
    Fixture f;
    App& app = f.h.app();
    // The bare name skips Panel's inactive button. A path can still name that one, and it is
    // returned because no active object matches the same path.
    EXPECT_EQ(findObject(app, "Ok"), app.find("Dialog")->childByName("Ok"));
    EXPECT_EQ(findObject(app, "Panel/Ok"), findObject(app, "Panel")->childByName("Ok"));
    EXPECT_EQ(findObject(app, "Canvas/Dialog/Ok"), findObject(app, "Ok"));
    // A path may start at any object, not just at a root: Dialog is itself a child of Canvas.
    EXPECT_EQ(findObject(app, "Dialog/Ok")->parent()->name(), "Dialog");
    EXPECT_EQ(findObject(app, "Canvas/Ok"), nullptr) << "each name is the parent of the next";
    EXPECT_EQ(findObject(app, "Nadie"), nullptr);
    const Result r = f.run("expect inactive Panel/Ok\nexpect active Dialog/Ok\nexpect inactive Panel\n");
    EXPECT_TRUE(r.ok()) << summaryLine(r);
}

TEST(ScriptRunner, TheFirstFailingStepEndsTheRunWithItsLine) {
    // Each step fails for a reason of its own, and the message is compared whole, so rewording one
    // in the runner means changing it here too.
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {"tap Nadie", "no object \"Nadie\""},
        {"tap Lejos", "\"Lejos\" is not on screen (centre at 2640, 360)"},
        {"tap Panel/Ok", "\"Panel/Ok\" is not active"},
        {"tap Salir", "\"Salir\" has no rect or sprite"},
        {"drag Ficha to Lejos", "\"Lejos\" is not on screen (centre at 2640, 360)"},
        {"release", "nothing is pressed"},
        {"type Caption \"x\"", "\"Caption\" has no active input field"},
        {"screenshot a.png", "no renderer to take a screenshot"},
        {"expect scene Game", "expected scene \"Game\", active is \"Menu\""},
        {"expect text Caption \"Adios\"", "text of \"Caption\" is \"Hola\", expected \"Adios\""},
        {"expect active Panel/Ok", "\"Panel/Ok\" is inactive, expected active"},
        {"expect inactive Caption", "\"Caption\" is active, expected inactive"},
        {"expect text Nadie \"x\"", "no object \"Nadie\""},
        {"wait-scene Game 0.5", "scene \"Game\" not reached in 0.5 s (active: \"Menu\")"},
        {"expect pref Nombre \"Ana\"", "pref \"Nombre\" is not set"},
        {"expect rows calificacion_actividades 0", "no OndrelDB.db in the data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // A new scene for each case, since a failing step may still have run frames or moved the
        // pointer before it gave up.
        Fixture f;
        const Result r = f.run(std::string("expect scene Menu\n\n") + c.step + "\ntap Play\n");
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.failedLine, 3);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.steps, 1);
        EXPECT_EQ(r.checks, 1);
        EXPECT_EQ(summaryLine(r), std::string("script: line 3: ") + c.message);
        EXPECT_EQ(f.play, 0) << "no step after the failure runs";
    }
}

TEST(ScriptRunner, WaitSceneGivesUpAfterItsTimeoutOfAppTime) {
    Fixture f;
    const double t0 = f.h.app().time().time;
    EXPECT_FALSE(f.run("wait-scene Game 2").ok());
    // The wait can end only on a frame, so one frame of slack is allowed at 60 frames a second.
    EXPECT_NEAR(f.h.app().time().time - t0, 2, 1.0 / 60);
}

// Delayed calls 0.8 s apart, three in a row: something stays due within a
// second until the last has run at 2.4 s.
class Chain : public Component {
public:
    int left = 3;
    void start() override { next(); }
    void next() {
        // The count drops on each call: start() and the calls at 0.8 s and 1.6 s each schedule
        // another, and the one at 2.4 s finds 0 left and schedules nothing.
        if (left-- > 0) invoke("next", 0.8, [this] { next(); });
    }
};

// Its update does nothing, yet having one keeps the scene from counting as at rest, so a wait with
// it in the scene lasts to its bound.
class Restless : public Component {
public:
    void update() override {}
};

TEST(ScriptRunner, WaitRestEndsWhenNothingIsDueWithinASecondOrAtItsBound) {
    // The first wait ends by itself when the chain does, at 2.4 s. The second is cut off by its
    // bound of 1 s with calls still to come, and the third by its bound of 3 s although the chain
    // is over by then. Reaching the bound is no failure: all three runs must pass.
    struct Case {
        bool restless;
        const char* script;
        double seconds;  // of app time the wait took
    } cases[] = {
        {false, "wait-rest 10", 2.4},
        {false, "wait-rest 1", 1},
        {true, "wait-rest 3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Harness h;
        h.app().registerScene("Calma", [&](App& app) {
            Object& o = app.createObject("Cadena");
            o.addComponent<Chain>();
            if (c.restless) o.addComponent<Restless>();
        });
        h.load("Calma");
        const double t0 = h.app().time().time;
        ASSERT_TRUE(ScriptRunner(h.app()).run(parse(c.script)).ok());
        // Two frames of slack, because the delayed calls and the end of the wait both fall on
        // frame boundaries.
        EXPECT_NEAR(h.app().time().time - t0, c.seconds, 2.0 / 60);
    }
}

TEST(ScriptRunner, TypesIntoTheFieldOneCodePointAFrame) {
    Fixture f;
    const Result r = f.run("type Nombre \"Añó\"\nexpect text Nombre \"Añó\"\n");
    ASSERT_TRUE(r.ok()) << summaryLine(r);
    // In UTF-8 the text is five bytes but three code points, so three changes are expected and
    // none may show half a character.
    EXPECT_EQ(f.typed, (std::vector<std::string>{"A", "Añ", "Añó"}));

    Fixture covered;
    // Lies over the whole field (400 x 100 over 300 x 60), so the tap meant to give the field the
    // focus ends on the cover and no character may be sent.
    makeBox(covered.h.app(), "Tapa", *covered.h.app().find("Canvas"), {200, 0}, {400, 100});
    const Result blocked = covered.run("type Nombre \"x\"");
    EXPECT_EQ(blocked.message, "the input field of \"Nombre\" did not take the focus");
    EXPECT_TRUE(covered.typed.empty());
}

TEST(ScriptRunner, DragsSwipesAndPressesKeys) {
    Fixture f;
    const Result r = f.run("drag Ficha to Caja 0.25\n");
    ASSERT_TRUE(r.ok()) << summaryLine(r);
    // The centres of the two boxes: 640 - 400 = 240 and 640 + 300 = 940 across, 360 - 250 = 110
    // up.
    EXPECT_EQ(f.drag->began, (Vec2{240, 110}));
    EXPECT_EQ(f.drag->ended, (Vec2{940, 110}));
    EXPECT_EQ(f.drag->moves, 15) << "0.25 s of moves at 60 frames a second";

    ASSERT_TRUE(f.run("swipe left Ficha\n").ok());
    EXPECT_EQ(f.drag->began, (Vec2{240, 110}));
    EXPECT_EQ(f.drag->ended, (Vec2{0, 110})) << "kept on screen";
    // Press and release share one script because the runner remembers what is pressed only within
    // its own life; a `release` in a run of its own would fail with \"nothing is pressed\".
    ASSERT_TRUE(f.run("press Ficha\nrelease\nkey escape\n").ok());
    EXPECT_EQ(f.keys->escapes, 1);
}

// A button with a label below it; a box in front of it when covered.
Object& labelledButton(Fixture& f, const char* name, Vec2 at, const char* label, int& counter) {
    App& app = f.h.app();
    Button& b = f.button(app, name, *app.find("Canvas"), at, counter);
    // The label is a child of the button, so the control that shows the text is found by going up
    // from the label.
    Object& text = app.createObject(std::string(name) + "Texto", &b.object());
    rectOf(text).sizeDelta = {120, 40};
    text.addComponent<Text>().text = label;
    return b.object();
}

TEST(ScriptRunner, TapTextTapsTheFrontmostReachableControlShowingTheText) {
    Fixture f;
    int back = 0, front = 0, other = 0;
    labelledButton(f, "Atras", {-300, -100}, "Sí", back);
    labelledButton(f, "Frente", {300, -100}, "<color=#00aa00><b>Sí</b></color>", front);
    labelledButton(f, "Otro", {0, -100}, "Sí, claro", other);
    f.h.step();

    // Three labels contain the word, but \"Sí, claro\" does not match: the whole visible text must
    // be equal.
    ASSERT_TRUE(f.run("tap-text \"Sí\"").ok());
    EXPECT_EQ(front, 1) << "the later one is in front; tags do not count";
    EXPECT_EQ(back + other, 0);

    makeBox(f.h.app(), "Tapa", *f.h.app().find("Canvas"), {300, -100}, {200, 100});
    f.h.step();
    ASSERT_TRUE(f.run("tap-text \"Sí\"").ok());
    EXPECT_EQ(back, 1) << "a covered control is passed over";
    EXPECT_EQ(front, 1);

    const Result none = f.run("tap-text \"Hola\"\n");  // a label, but no control under it
    // The list names each text once, though two buttons show \"Sí\".
    EXPECT_EQ(none.message, "no control shows \"Hola\"; on screen: \"Hola\", \"Sí\", \"Sí, claro\"");
    EXPECT_EQ(back + front + other, 2);
}

// A pager that takes presses over three options, each a button with its
// caption beside it in the hierarchy, drawn over it; and a caption that
// lies beside its button instead of over it.
TEST(ScriptRunner, TapTextTapsTheOptionACaptionIsDrawnOver) {
    Fixture f;
    App& app = f.h.app();
    // The pager takes presses itself and spans all the options, so a tap that misses their buttons
    // still lands on a control, only the wrong one.
    Object& pager = makeBox(app, "Paginas", *app.find("Canvas"), {0, -150}, {900, 360});
    pager.addComponent<EventTrigger>().on(PointerEventType::Down, EventTrigger::Action([](Object&, PointerEvent&) {}));
    const char* captions[] = {"Cinco años", "Seis años", "Siete años"};
    int picked[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        Object& option = app.createObject("Opcion" + std::to_string(i + 1), &pager);
        // Heights 100, 0 and -100 inside the pager: the second option sits at its middle, so a tap
        // aimed at the pager instead of the caption would pick that one.
        rectOf(option).anchoredPosition = {0, 100.f - 100.f * static_cast<float>(i)};
        rectOf(option).sizeDelta = {500, 80};
        f.button(app, "Fondo", option, {0, 0}, picked[i]);
        // Sibling of the button and created after it, so it is drawn over it; going up from the
        // caption does not lead to the button, and only their places on screen connect the two.
        Object& caption = app.createObject("Texto", &option);
        rectOf(caption).sizeDelta = {400, 60};
        caption.addComponent<Text>().text = captions[i];
    }
    Object& beside = app.createObject("Aparte", &pager);
    rectOf(beside).sizeDelta = {900, 80};
    rectOf(beside).anchoredPosition = {0, -150};
    int besideTaps = 0;
    f.button(app, "Casilla", beside, {-400, 0}, besideTaps);
    Object& caption = app.createObject("Nota", &beside);
    // The caption spans x 240 to 440 and the button -480 to -320, so a tap on the caption falls
    // through to the pager.
    rectOf(caption).anchoredPosition = {340, 0};
    rectOf(caption).sizeDelta = {200, 60};
    caption.addComponent<Text>().text = "Acepto";
    f.h.step();

    ASSERT_TRUE(f.run("tap-text \"Siete años\"").ok());
    EXPECT_EQ(picked[2], 1) << "the option under the caption, not the pager's middle";
    EXPECT_EQ(picked[0] + picked[1], 0);

    const Result r = f.run("tap-text \"Acepto\"");
    // Only the part before the first semicolon is compared, which leaves out the rest of the
    // message.
    EXPECT_EQ(r.message.substr(0, r.message.find(';')),
              "no control shows \"Acepto\": it lies on no control of its own: a tap on it reaches \"Paginas\", "
              "which holds other controls (\"Fondo\")");
    EXPECT_EQ(besideTaps, 0);
}

TEST(ScriptRunner, TapsAndDragsAtPointsOfABoxAndByReferencePixels) {
    Fixture f;
    ASSERT_TRUE(f.run("tap Fondo at 0.1 0.9").ok());
    ASSERT_EQ(f.backgroundPresses.size(), 1u);
    // 0.1 of 1280 is 128 across; 0.9 down from the top of 720 leaves 72 from the bottom.
    EXPECT_EQ(f.backgroundPresses[0], (Vec2{128, 72})) << "from the top left, y down";

    ASSERT_TRUE(f.run("drag Ficha at 0.1 0.1 to 0.9 0.9 0.1").ok());
    // The box spans 190 to 290 across and 60 to 160 up. A tenth in from the top left is (200,
    // 150), nine tenths (280, 70), and 0.1 s at 60 frames a second makes 6 moves.
    EXPECT_EQ(f.drag->began, (Vec2{200, 150}));
    EXPECT_EQ(f.drag->ended, (Vec2{280, 70}));
    EXPECT_EQ(f.drag->moves, 6);

    // Half-size canvas units: 100 reference pixels are 50 on screen.
    f.h.app().find("Canvas")->getComponent<Canvas>()->referenceResolution = {2560, 1440};
    f.h.step();
    ASSERT_TRUE(f.run("drag Ficha by 100 -50").ok());
    // At half scale the centre is 640 - 200 = 440 and 360 - 125 = 235. The offset of 100 becomes
    // 50 to the right, and -50 becomes 25 up, since script offsets count y downwards.
    EXPECT_EQ(f.drag->began, (Vec2{440, 235}));
    EXPECT_EQ(f.drag->ended, (Vec2{490, 260}));

    // 1000 reference pixels are 500 on screen, and 440 - 500 = -60. The end point is checked as
    // well as the start.
    EXPECT_EQ(f.run("drag Ficha by -1000 0").message, "the drag of \"Ficha\" ends off screen (-60, 235)");
    EXPECT_EQ(f.run("tap Lejos at 0 0").message, "that point of \"Lejos\" is not on screen (1600, 380)");
}

// A hover moves the mouse without a press: what it rests on is highlighted, nothing is tapped.
TEST(ScriptRunner, HoverRestsTheMouseOnAnObject) {
    Fixture f;
    auto highlighted = [&](const char* name) { return f.h.app().find(name)->getComponent<Button>()->isHighlighted(); };
    ASSERT_TRUE(f.run("hover Play").ok());
    EXPECT_TRUE(highlighted("Play"));
    EXPECT_EQ(f.play, 0);
    EXPECT_TRUE(f.backgroundPresses.empty());
    // The point is (1152, 72), far from Play around (240, 610), so the highlight must go when the
    // mouse leaves.
    ASSERT_TRUE(f.run("hover Fondo at 0.9 0.9").ok());
    EXPECT_FALSE(highlighted("Play"));
    EXPECT_EQ(f.run("hover Lejos").message, "\"Lejos\" is not on screen (centre at 2640, 360)");
}

TEST(ScriptRunner, ChecksDrawnColoursAndPartsOfTexts) {
    Fixture f;
    // The second case below is one off in each of red, green and blue and passes; the third is two
    // off in red alone and fails.
    f.h.app().find("Sol")->getComponent<SpriteRenderer>()->color = Color::bytes(0x33, 0x66, 0x99);
    const struct {
        const char* step;
        const char* message;  // empty: passes
    } cases[] = {
        {"expect colour Sol #336699FF", ""},
        {"expect colour Sol #34659AFF", ""},  // a step either way
        {"expect colour Sol #356699FF", "colour of \"Sol\" is #336699FF, expected #356699FF"},
        {"expect colour Panel/Ok #FFFFFFFF", "\"Panel/Ok\" has no image, sprite or label"},
        {"expect colour Salir #FFFFFFFF", "\"Salir\" has no image, sprite or label"},
        {"expect text-contains Caption \"ol\"", ""},
        {"expect text-contains Caption \"<b>\"", "text of \"Caption\" is \"Hola\", which does not contain \"<b>\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(f.run(c.step).message, c.message);
    }
    // Panel/Ok is inactive too but was reported as having nothing coloured, so that fault is named
    // before this one.
    f.h.app().find("Sol")->setActive(false);
    EXPECT_EQ(f.run("expect colour Sol #336699FF").message, "\"Sol\" is not drawn (inactive)");
}

TEST(ScriptRunner, TapsASpriteWhereTheCameraShowsIt) {
    Fixture f;
    ASSERT_TRUE(f.run("tap Sol").ok());
    ASSERT_EQ(f.backgroundPresses.size(), 1u);
    // The sprite's world position as build() sets it up. The check against (640, 360) below makes
    // sure the point is not merely the middle of the screen.
    const Vec2 sun = Camera::main()->worldToScreen({2, 1, 0}).xy();
    EXPECT_EQ(f.backgroundPresses[0], sun);
    EXPECT_NE(sun, (Vec2{640, 360}));
}

TEST(ScriptRunner, ChecksPreferencesByTheirStoredTypeAndCountsRows) {
    Fixture f;
    auto& prefs = PrefsStore::current();
    prefs.setInt("estrellas", 3);
    prefs.setFloat("volumen", 0.5f);
    prefs.setString("Nombre", "Ana María");
    {
        // The inner block ends the connection's life before the script opens the same file to
        // count rows.
        db::Database d((f.h.paths().data / "OndrelDB.db").string());
        d.exec(
            "create table calificacion_actividades (id integer primary key, puntaje integer);"
            "insert into calificacion_actividades (puntaje) values (10), (20);");
    }
    const Result r = f.run(
        "expect pref estrellas 3\n"
        "expect pref volumen 0.5\n"
        "expect pref Nombre \"Ana María\"\n"
        "expect rows calificacion_actividades 2\n");
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    EXPECT_EQ(r.checks, 4);

    // The stored type decides the comparison: `tres` is no match for an integer, and strings are
    // quoted in the message while numbers are not. A missing table fails even when 0 rows are
    // expected.
    const struct {
        const char* step;
        const char* message;
    } wrong[] = {
        {"expect pref estrellas 4", "pref \"estrellas\" is 3, expected 4"},
        {"expect pref estrellas tres", "pref \"estrellas\" is 3, expected tres"},
        {"expect pref volumen 0.25", "pref \"volumen\" is 0.5, expected 0.25"},
        {"expect pref Nombre Ana", "pref \"Nombre\" is \"Ana María\", expected \"Ana\""},
        {"expect rows calificacion_actividades 3", "table \"calificacion_actividades\" has 2 rows, expected 3"},
        {"expect rows preguntas_diarias 0", "no table \"preguntas_diarias\" in OndrelDB.db"},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(f.run(c.step).message, c.message);
    }
}

TEST(ScriptRunner, AStepAfterTheAppQuitFails) {
    Fixture f;
    // The quit is requested from inside the tap, which still runs both of its frames and passes.
    // The wait then fails before it takes any frame, so the count below is 2 and not more.
    f.h.app().find("Play")->getComponent<Button>()->onClick.add([&f] { f.h.app().requestQuit(); });
    const uint64_t frame0 = f.h.app().time().frameCount;
    const Result r = f.run("tap Play\nwait 10\n");
    EXPECT_EQ(r.failedLine, 2);
    EXPECT_EQ(r.message, "the app quit before this step");
    EXPECT_EQ(f.h.app().time().frameCount - frame0, 2u);
}

TEST(ScriptRunner, SavesScreenshotsThroughTheRenderer) {
    Fixture f;
    auto renderer = Renderer::openOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    installRenderSystem(f.h.app(), *renderer);
    const auto shot = f.h.paths().data / "menu.png";
    // The path is quoted in the script so that a space in it does not split the argument. The wait
    // before it lets frames be drawn first.
    const Result r =
        ScriptRunner(f.h.app(), renderer.get()).run(parse("wait 0.1\nscreenshot \"" + shot.string() + "\"\n"));
    EXPECT_TRUE(r.ok()) << summaryLine(r);
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
    // The folders do not exist, so saving must fail the step rather than create them.
    const std::string bad = (f.h.paths().data / "no/such/folder/x.png").string();
    EXPECT_EQ(ScriptRunner(f.h.app(), renderer.get()).run(parse("screenshot \"" + bad + "\"")).message,
              "could not save \"" + bad + "\"");
}

}  // namespace
}  // namespace engine::script
