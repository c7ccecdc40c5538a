#pragma once
// A harness with the report scenes, stand-ins for the scenes they open,
// and helpers that store scores, diary rows and stars in its data folder.
#include <gtest/gtest.h>

#include <string>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/harness.h"
#include "engine/ui/text.h"
#include "reports/report_scenes.h"

namespace ondrel {

class ReportFixture : public ::testing::Test {
protected:
    ReportFixture() {
        registerReportScenes(h.app());
        h.app().registerScene("MenuDeOpciones", [](engine::App& app) { app.createObject("MenuDeOpciones"); });
        h.clock().time = {2020, 3, 5, 16, 7, 9};
    }

    void score(int apartado, int actividad, int puntaje, const std::string& fecha) {
        Calificacion_DataService("OndrelDB.db").Insertar(actividad, apartado, puntaje, fecha);
    }
    void diary(const std::string& emocion, const std::string& fecha = "05/03/2020 04:07:09 p. m.") {
        Diario_DataService("OndrelDB.db").Insertar(emocion, "", "", "", fecha, 0);
    }
    void setPref(int apartado, int actividad, int estrellas, int best = 0) {
        const ActivityInfo* a = findActivity(apartado, actividad);
        ASSERT_TRUE(a);
        engine::PrefsStore::current().setInt(estrellasKey(a->keyStem), estrellas);
        engine::PrefsStore::current().setInt(maxScoreKey(a->keyStem), best);
    }
    std::string text(const std::string& name) { return h.obj(name).getComponent<engine::Text>()->text; }
    // Whether a child of an active object is shown.
    bool shown(const std::string& parent, const std::string& child) {
        const engine::Object* o = h.obj(parent).childByName(child);
        return o && o->activeInHierarchy();
    }
    bool logged(const std::string& line) const {
        for (const auto& l : h.logs())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    // Taps an object and waits for the fade; the scene active afterwards.
    std::string tapAndWait(const std::string& name) {
        h.tap(name);
        h.advance(1.5);
        return h.app().activeSceneName();
    }

    engine::Harness h;
};

}  // namespace ondrel
