// The random player's leave promise: once "Sí" is accepted in a leave
// dialog, whatever the screen still had pending (done here by the test
// between the press and the arrival) must not store a row, change a key,
// take the child elsewhere or open the submenu on another card.
#include "app/explore_leave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "core/data/handoff.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/modal_salir_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

struct Case {
    const char* what;
    std::function<void(engine::App&)> meanwhile;  // between "Sí" and the arrival
    const char* message;                          // a fragment of the broken promise ("" kept)
    const char* check;                            // a script check that holds it ("" none)
};

const Case kCases[] = {
    {"nothing pending", [](engine::App&) {}, "", ""},
    // The app drops a load asked for during a leave: a late hand-off keeps nothing.
    {"the hand-off to the results", [](engine::App& app) { app.loadScene("Resultados"); }, "", ""},
    {"a score row", [](engine::App&) { Calificacion_DataService("OndrelDB.db").Insertar(2, 3, 1000, "05/03/2020"); },
     "calificacion_actividades holds 1 rows, 0 before", "expect rows calificacion_actividades 0"},
    {"a diary row", [](engine::App&) { Diario_DataService("OndrelDB.db").Insertar("Alegre", "", "", "", "x", 0); },
     "preguntas_diarias holds 1 rows, 0 before", "expect rows preguntas_diarias 0"},
    {"a star", [](engine::App&) { engine::PrefsStore::current().setInt("habilidades_buenos_estrellas", 1); },
     "habilidades_buenos_estrellas holds 1, 0 before", "expect pref \"habilidades_buenos_estrellas\" 0"},
    {"a text", [](engine::App&) { engine::PrefsStore::current().setString("Nombre", "Ana \"la\" grande"); },
     "Nombre holds \"Ana \\\"la\\\" grande\"", "expect pref \"Nombre\" \"Sofía\""},
    {"another card",
     [](engine::App& app) {
         // The submenu is opened on another card than the dialog's.
         app.registerScene("SubmenuHabilidades", [](engine::App& a) {
             a.createObject("Destino");
             handoff::ultimaActividad = 9;
         });
     },
     "SubmenuHabilidades opens on card 9, not 2", ""},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class LeaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        h.app().registerScene("Actividad", [](engine::App& app) {
            leaveActivityDialog(kit::screenCanvas(app), 2, "SubmenuHabilidades");
            kit::fader(app);
        });
        for (const char* s : {"SubmenuHabilidades", "Resultados"})
            h.app().registerScene(s, [](engine::App& a) { a.createObject("Destino"); });
        engine::PrefsStore::current().setInt("habilidades_buenos_estrellas", 0);
        engine::PrefsStore::current().setString("Nombre", "Sofía");
        h.app().addSystem(engine::Phase::EndOfFrame, [this](engine::App&) { watch.frameEnded(); });
        h.load("Actividad");
        h.advance(0.6);
    }

    engine::Harness h;
    StoreWatch stores{h.paths().data};
    LeaveWatch watch{h.app(), stores};
};

class LeavePromise : public LeaveFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(LeavePromise, WhatStillRunsAfterYesBreaksIt) {
    const Case& c = GetParam();
    ASSERT_TRUE(watch.closedDialog());
    h.tap("BotonSalir");
    h.advance(0.5);
    h.tap("BotonSiSalir");
    h.step();
    EXPECT_TRUE(watch.leaving());
    EXPECT_EQ(watch.accepted(), 1);
    c.meanwhile(h.app());
    h.advance(1.5);
    EXPECT_FALSE(watch.leaving());
    const auto broken = watch.take();
    if (std::string(c.message).empty()) {
        EXPECT_FALSE(broken) << broken->message;
        EXPECT_EQ(h.app().activeSceneName(), "SubmenuHabilidades");
        return;
    }
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->message.find(c.message), std::string::npos) << broken->message;
    EXPECT_EQ(broken->checks.front(), "expect scene SubmenuHabilidades");
    if (*c.check) {
        EXPECT_NE(std::find(broken->checks.begin(), broken->checks.end(), c.check), broken->checks.end())
            << broken->checks.back();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavePromise, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.what;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// "No" keeps the child on the screen: nothing is promised, nothing watched.
TEST_F(LeaveFixture, NoPromisesNothing) {
    h.tap("BotonSalir");
    h.advance(0.5);
    h.tap("BotonNoSalir");
    h.advance(0.5);
    EXPECT_FALSE(watch.leaving());
    EXPECT_EQ(watch.accepted(), 0);
    engine::PrefsStore::current().setInt("habilidades_buenos_estrellas", 1);
    h.advance(2);
    EXPECT_FALSE(watch.take());
    EXPECT_TRUE(watch.closedDialog());
}

// A screen that never leaves after "Sí" breaks it too: here the dialog's
// scene fails to build, so the screen left comes back.
TEST_F(LeaveFixture, AScreenThatStaysBreaksIt) {
    h.app().registerScene("Roto", [](engine::App&) { throw std::runtime_error("roto"); });
    h.app().registerScene("ActividadRota", [](engine::App& app) {
        leaveActivityDialog(kit::screenCanvas(app), 2, "Roto");
        kit::fader(app);
    });
    h.load("ActividadRota");
    h.advance(0.6);
    h.tap("BotonSalir");
    h.advance(0.5);
    h.tap("BotonSiSalir");
    h.step();
    ASSERT_TRUE(watch.leaving());
    h.advance(kLeaveSeconds + 0.5);
    EXPECT_EQ(h.app().activeSceneName(), "ActividadRota");
    const auto broken = watch.take();
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->message.find("the screen stays"), std::string::npos) << broken->message;
}

}  // namespace
}  // namespace ondrel
