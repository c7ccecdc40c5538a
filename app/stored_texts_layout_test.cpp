// The screens that show what a child typed and the app stored, over a
// month of use and over ten years (app/explore_history.h: every typed text
// at the longest its field takes, long words, accents, wide letters and
// every list ticked through): each lays its texts out whole, with every
// rule of the layout check, at the shapes the app is used at. The newest
// diary entry, the first "Mis registros" shows, ticks every option.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/explore_history.h"
#include "app/layout_exceptions.h"
#include "app/testing/painted_scene.h"
#include "engine/script/layout_check.h"
#include "engine/storage/prefs_store.h"
#include "engine/testing/param_name.h"

namespace ondrel {
namespace {

constexpr engine::DateTime kToday{2024, 5, 28, 10, 0, 0};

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
            for (auto [w, ht] : {std::pair{1280, 720}, {1920, 1080}, {2048, 1536}, {1080, 2340}})
                out.push_back({scene, h, w, ht});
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

// The name field may take up to 24 letters: 24 wide ones in one word fit
// the profile sheet's greeting too.
TEST(StoredName, TwentyFourWideLettersFitTheGreeting) {
    for (auto [w, h] : {std::pair{1280, 720}, {2048, 1536}}) {
        testing::PaintedScene s(w, h, kToday);
        ASSERT_TRUE(s.renderer());
        storeHistory(History::TenYears, kToday);
        engine::PrefsStore::current().setString("Nombre", atLimit("WÑM", 24));
        s.open("PerfilResultados");
        for (const engine::LayoutFault& f : engine::checkLayout(s.app(), {layoutExceptions(), {}, s.renderer()}))
            ADD_FAILURE() << w << "x" << h << ": " << engine::describe(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StoredTexts, ::testing::ValuesIn(cases()), [](const auto& info) {
    const Case& c = info.param;
    return engine::testing::paramName(c.scene + (c.history == History::Month ? "_Month_" : "_TenYears_") +
                                      std::to_string(c.width) + "x" + std::to_string(c.height));
});

}  // namespace
}  // namespace ondrel
