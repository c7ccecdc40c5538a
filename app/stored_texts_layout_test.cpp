// The screens that show what a child typed and the app stored, over a
// month of use and over ten years (app/explore_history.h: every typed text
// at the longest its field takes, long words, accents, wide letters and
// every list ticked through): each lays its texts out whole, with every
// rule of the layout check, at the shapes the app is used at. The newest
// diary entry, the first "Mis registros" shows, ticks every option. Each
// typed text as one word of wide letters at its limit, where it shows:
// whole, or past what a line holds at the least size a child reads, over
// lines at that size.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "app/explore_history.h"
#include "app/layout_exceptions.h"
#include "app/testing/painted_scene.h"
#include "core/data/diario_data_service.h"
#include "diary/diario_opciones.h"
#include "engine/script/layout_check.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/param_name.h"
#include "engine/time/datetime.h"
#include "engine/ui/input_field.h"
#include "profile/crear_personaje_script.h"
#include "profile/yo_soy_piezas.h"

namespace ondrel {
namespace {

constexpr engine::DateTime kToday{2024, 5, 28, 10, 0, 0};

struct Shape {
    int width, height;
};

// The shapes the layout test checks with every rule, and the upright ones.
constexpr Shape kShapes[] = {{1280, 720},  {1920, 1080}, {2340, 1080}, {2048, 1536},
                             {1080, 2340}, {1080, 1920}, {800, 1280}};
// Two more where the reference area is smallest on screen.
constexpr Shape kSmall[] = {{720, 1280}, {834, 1194}};

struct Case {
    std::string scene;
    History history;
    int width, height;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.scene << (c.history == History::Month ? " on a month" : " on ten years") << " at " << c.width << "x"
        << c.height;
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* scene : {"DiarioDeEmociones_Registros", "PerfilResultados"})
        for (History h : {History::Month, History::TenYears})
            for (Shape s : kShapes) out.push_back({scene, h, s.width, s.height});
    return out;
}

class StoredTexts : public ::testing::TestWithParam<Case> {};

TEST_P(StoredTexts, ShowWholeAtTheirLongest) {
    const Case& c = GetParam();
    testing::PaintedScene s(c.width, c.height, kToday);
    ASSERT_TRUE(s.renderer());
    storeHistory(c.history, kToday);
    s.open(c.scene);
    for (const engine::LayoutFault& f : engine::checkLayout(s.app(), {layoutExceptions(), {}, s.renderer()}))
        ADD_FAILURE() << engine::describe(f);
}

std::string veces(const std::string& letra, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += letra;
    return out;
}

// "Mis registros" with the newest entry's three answers each one word of 60 "Ñ".
void registroDeAnchas(testing::PaintedScene& s) {
    storeHistory(History::Month, kToday);
    const std::string n = veces("Ñ", diario::kLimiteOtro);
    engine::DateTime ayer = engine::addDays(kToday, -1);
    ayer.hour = 20;
    Diario_DataService("OndrelDB.db").Insertar("Alegre", n, n, n, engine::formatFechaHora(ayer), 0);
    s.open("DiarioDeEmociones_Registros");
}

// The profile sheet: the greeting with 24 "W", every answer 40 "W".
void perfilDeAnchas(testing::PaintedScene& s) {
    storeHistory(History::TenYears, kToday);
    auto& prefs = engine::PrefsStore::current();
    prefs.setString("Nombre", veces("W", yosoy::kLimiteNombre));
    for (const char* clave : {"TemaFavorito", "OtraDificultad", "OtraHabilidad", "OtraPreferencia"})
        prefs.setString(clave, veces("W", autoestima::kLimiteRespuesta));
    s.open("PerfilResultados");
}

// "Yo soy" with a name of 24 "W" under the figure.
void nombreDeAnchas(testing::PaintedScene& s) {
    s.open("Autoestima_YoSoy", 1.5);
    engine::Harness& h = s.harness();
    auto& builder = *h.obj("CrearPersonajeController").getComponent<CrearPersonajeScript>();
    builder.SetGenero(h.obj("botonMujer"));
    h.advance(1);
    auto& campo = *h.obj("InputNombre").getComponent<engine::InputField>();
    campo.setText(veces("W", yosoy::kLimiteNombre));
    builder.SetNombre(campo);
    h.advance(3);
}

// A questionnaire's summary with every picture chosen and 40 "W" typed.
std::function<void(testing::PaintedScene&)> resumenDeAnchas(std::string escena) {
    return [escena](testing::PaintedScene& s) {
        s.open(escena, 1);
        engine::Harness& h = s.harness();
        auto& c = *h.obj("Cuestionario").getComponent<CuestionarioScroll>();
        for (size_t k = 0; k < c.datos->imagenes.size(); ++k) c.Seleccionar(h.obj("Imagen" + std::to_string(k)));
        h.obj("InputText").getComponent<engine::InputField>()->setText(veces("W", autoestima::kLimiteRespuesta));
        c.SeleccionarContinuar();
        h.advance(30);
    };
}

struct Anchas {
    std::string nombre;
    std::function<void(testing::PaintedScene&)> mostrar;
    int width, height;
};

void PrintTo(const Anchas& c, std::ostream* os) { *os << c.nombre << " at " << c.width << "x" << c.height; }

std::vector<Anchas> anchas() {
    const std::pair<std::string, std::function<void(testing::PaintedScene&)>> pantallas[] = {
        {"Registros", registroDeAnchas},
        {"Perfil", perfilDeAnchas},
        {"YoSoy", nombreDeAnchas},
        {"Habilidades", resumenDeAnchas("Autoestima_Habilidades")},
        {"MeGusta", resumenDeAnchas("Autoestima_MeGusta")},
    };
    std::vector<Anchas> out;
    for (const auto& [nombre, mostrar] : pantallas) {
        for (Shape s : kShapes) out.push_back({nombre, mostrar, s.width, s.height});
        for (Shape s : kSmall) out.push_back({nombre, mostrar, s.width, s.height});
    }
    return out;
}

class WideWords : public ::testing::TestWithParam<Anchas> {};

TEST_P(WideWords, ShowWholeOrOverLinesAtAReadableSize) {
    const Anchas& c = GetParam();
    testing::PaintedScene s(c.width, c.height, kToday);
    ASSERT_TRUE(s.renderer());
    c.mostrar(s);
    for (const engine::LayoutFault& f : engine::checkLayout(s.app(), {layoutExceptions(), {}, s.renderer()}))
        ADD_FAILURE() << engine::describe(f);
}

INSTANTIATE_TEST_SUITE_P(Typed, WideWords, ::testing::ValuesIn(anchas()), [](const auto& info) {
    return engine::testing::paramName(info.param.nombre + "_" + std::to_string(info.param.width) + "x" +
                                      std::to_string(info.param.height));
});

INSTANTIATE_TEST_SUITE_P(Screens, StoredTexts, ::testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    return engine::testing::paramName(c.scene + (c.history == History::Month ? "_Month_" : "_TenYears_") +
                                      std::to_string(c.width) + "x" + std::to_string(c.height));
});

}  // namespace
}  // namespace ondrel
