#pragma once
// A harness with the app's scenes and the mandala scenes registered, the
// gallery capture answering through a fake, and a 1280x720 screen.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "activities/selfesteem/canvas/trazalia.h"
#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "activities/selfesteem/mandala/override_test_for_ui.h"
#include "core/screens/core_scenes.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {

class MandalaFixture : public ::testing::Test {
protected:
    // `captura`: the fake capture answers; without it the test installs its own.
    explicit MandalaFixture(bool captura = true) {
        registerCoreScenes(h.app());
        registerMandalaScenes(h.app());
        if (captura) {
            engine::ScreenCapture::install(capture);
            engine::installScreenCapture(h.app(), nullptr);
        }
        engine::Device::install(device);
        handoff::numeroMandala = 0;
        handoff::ultimaActividad = 0;
    }
    ~MandalaFixture() override {
        engine::ScreenCapture::install(nullptr);
        engine::Device::install(nullptr);
        engine::Screen::setSize(1280, 720);
        handoff::numeroMandala = 0;
    }

    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& s : h.sounds()) n += s.clip == clip;
        return n;
    }
    // A tap at fractions of the object's rect (y from the bottom).
    void tapIn(const std::string& name, float fx, float fy) { tapIn(h.obj(name), fx, fy); }
    void tapIn(engine::Object& o, float fx, float fy) {
        engine::Vec2 c[4];
        engine::rectOf(o).screenCorners(c);
        h.tapAt({c[0].x + (c[2].x - c[0].x) * fx, c[0].y + (c[2].y - c[0].y) * fy});
    }
    // The object of that name, hidden ones included; null when there is none.
    engine::Object* buscar(const std::string& name) {
        engine::Object* found = nullptr;
        h.app().forEachObject([&](engine::Object& o) {
            if (!found && o.name() == name) found = &o;
        });
        return found;
    }
    engine::Object& oculto(const std::string& name) {
        engine::Object* o = buscar(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    template <class C>
    C& parte(const std::string& object) {
        C* c = oculto(object).getComponent<C>();
        if (!c) throw std::runtime_error("no such component on " + object);
        return *c;
    }
    template <class C>
    C& component(const std::string& object) {
        C* c = h.obj(object).getComponent<C>();
        EXPECT_NE(c, nullptr) << object;
        return *c;
    }

    std::shared_ptr<engine::FakeScreenCapture> capture = std::make_shared<engine::FakeScreenCapture>();
    std::shared_ptr<engine::FakeDevice> device = std::make_shared<engine::FakeDevice>();
    engine::Harness h;
};

// The canvas helpers' developer scene, loaded and started.
class DevHerramientasFixture : public MandalaFixture {
protected:
    void SetUp() override {
        h.load(kDevLienzoHerramientas);
        h.step(2);
    }
    Trazalia& lienzo() { return component<OverrideTestForUI>("Lienzo"); }
};

}  // namespace ondrel
