#include "core/widgets/deslizar_scroll.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

// A 200-wide viewport over 1000-wide content, and a component that runs
// the glide and notes when it starts and ends.
struct Glide : ::testing::Test {
    struct Runner : engine::Component {
        int comienzos = 0;
        bool terminado = false;
        engine::Sequence correr(engine::Handle<engine::ScrollRect> s, float destino, float speed) {
            co_await deslizarScroll(s, 0.5f, destino, speed, 0.001f, [this] { ++comienzos; });
            terminado = true;
        }
    };
    engine::Harness h;
    engine::ScrollRect* scroll = nullptr;
    Runner* runner = nullptr;

    int escenas = 0;
    void build(engine::ScrollRect::MovementType movement, bool horizontal) {
        const std::string nombre = "Glide" + std::to_string(++escenas);
        h.app().registerScene(nombre, [=, this](engine::App& app) {
            engine::Object& canvas = engine::testing::makeCanvas(app);
            engine::Object& view = engine::testing::makeBox(app, "Vista", canvas, {0, 0}, {200, 100});
            engine::Object& content = app.createObject("Contenido", &view);
            auto& rc = engine::rectOf(content);
            rc.anchorMin = {0, 0};
            rc.anchorMax = {0, 1};
            rc.pivot = {0, 0.5f};
            rc.sizeDelta = {1000, 0};
            auto& s = view.addComponent<engine::ScrollRect>();
            s.content = engine::Handle<engine::RectTransform>(&rc);
            s.horizontal = horizontal;
            s.vertical = false;
            s.inertia = false;
            s.movementType = movement;
            scroll = &s;
            runner = &view.addComponent<Runner>();
        });
        h.load(nombre);
    }
    void glide(float destino, float speed) {
        runner->startSequence(runner->correr(engine::Handle(scroll), destino, speed));
    }
    // Frames until the glide ends, at most `limite`.
    int framesToEnd(int limite) {
        int n = 0;
        while (!runner->terminado && n < limite) h.step(), ++n;
        return n;
    }
};

TEST_F(Glide, LandsExactlyOnTheTargetAndEndsOneFrameLater) {
    build(engine::ScrollRect::MovementType::Unrestricted, false);
    glide(0.3f, 0.6f);
    h.step(28);
    EXPECT_EQ(runner->comienzos, 0) << "waits its delay";
    const int frames = framesToEnd(200);
    EXPECT_EQ(runner->comienzos, 1);
    EXPECT_TRUE(runner->terminado);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.3f) << "exactly";
    // 0.3 at 0.6 a second: 0.5 s, 30 frames, plus the frame that measures 0.
    EXPECT_NEAR(frames, 32, 2);
}

TEST_F(Glide, AZeroDistanceEndsAtOnceWithoutDividing) {
    build(engine::ScrollRect::MovementType::Unrestricted, false);
    scroll->setHorizontalNormalizedPosition(0.4f);
    glide(0.4f, 0.7f);
    h.advance(0.5);
    EXPECT_LE(framesToEnd(5), 2);
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.4f);
}

// Targets outside 0..1: clamped content stops at its end and the glide
// ends there; content that keeps pulling back snaps 1 s past the glide's
// time.
TEST_F(Glide, AnUnreachableTargetEndsTheGlide) {
    struct Caso {
        engine::ScrollRect::MovementType movement;
        float destino;
        double tiempo;  // seconds from the glide's start to its end
    };
    for (Caso c : {Caso{engine::ScrollRect::MovementType::Clamped, 1.3f, 1 / 0.7},
                   Caso{engine::ScrollRect::MovementType::Elastic, -0.5f, 0.5 / 0.7 + 1}}) {
        build(c.movement, true);
        glide(c.destino, 0.7f);
        h.advance(0.5);
        const int frames = framesToEnd(600);
        EXPECT_TRUE(runner->terminado) << c.destino;
        EXPECT_NEAR(frames / 60.0, c.tiempo, 0.1) << c.destino;
    }
}

}  // namespace
}  // namespace ondrel
