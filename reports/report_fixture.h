#pragma once
// A harness with the report scenes, stand-ins for the scenes they open,
// and helpers that store scores, diary rows and stars in its data folder.
#include <gtest/gtest.h>

#include <string>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/diario_data_service.h"
#include "core/data/profile_keys.h"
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
    // What reports/scripts/perfil.txt shows: the first five self-esteem
    // activities done, "Yo soy..." as a girl named Ana in her colours, and
    // the questionnaires' ticks and typed answers.
    void storeAnasProfile() {
        for (int k = 0; k < 5; ++k) score(0, k, 1000, "05/03/2020 04:07:09 p. m.");
        auto& prefs = engine::PrefsStore::current();
        prefs.setString(std::string(profile_keys::kGenero), "Mujer");
        prefs.setString(std::string(profile_keys::kNombre), "Ana");
        prefs.setString(std::string(profile_keys::kHexColorPelo), "RGBA(0.851, 0.643, 0.255, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorPiel), "RGBA(0.886, 0.663, 0.494, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorOjos), "RGBA(0.180, 0.427, 0.706, 1.000)");
        prefs.setString(std::string(profile_keys::kHexColorCamisa), "RGBA(0.369, 0.208, 0.694, 1.000)");
        for (const char* k : {"HacerDibujos", "Leer", "Escribir", "ComprenderChistes", "Dibujar", "ArmarRompecabezas",
                              "EstarEnLaBiblioteca/SalirAlPatio", "VisitarUnMuseo/Escribir"})
            prefs.setInt(k, 1);
        prefs.setString("TemaFavorito", "los planetas");
        prefs.setString("OtraDificultad", "Esperar mi turno");
        prefs.setString("OtraHabilidad", "Cantar");
        prefs.setString("OtraPreferencia", "Jugar con mi perro");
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
