// The diary's faces (assets/pictures.json): no face of one emotion is, or
// reads like, a face of another, and each emotion's steps are four
// different pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "diary/diario_opciones.h"

namespace ondrel::diario {
namespace {

// OpenMoji faces that differ in code but look alike at the diary's size:
// raised brows over a turned-down mouth, or a drop beside a frown.
const std::set<std::pair<std::string, std::string>> kParecidas = {{"1F612", "1F61F"}, {"1F613", "1F630"},
                                                                  {"1F622", "1F625"}, {"1F625", "1F630"},
                                                                  {"1F641", "2639"},  {"1F626", "1F627"}};

bool SeParecen(const std::string& a, const std::string& b) {
    return a == b || kParecidas.count({a, b}) || kParecidas.count({b, a});
}

const nlohmann::json& Mapa() {
    static const nlohmann::json m = [] {
        std::ifstream in(std::filesystem::path(ONDREL_SOURCE_DIR) / "assets" / "pictures.json");
        return nlohmann::json::parse(in, nullptr, false);
    }();
    return m;
}

// The OpenMoji codes an emotion's faces are made of: its button and its
// four steps, each with its parts.
std::vector<std::string> Codigos(int e) {
    std::vector<std::string> nombres = {"diario/" + nombreBoton(e)};
    const std::string letra = nombreCara(e, 1).substr(7);
    for (int k = 1; k <= kCaras; ++k) nombres.push_back("diario/caras/" + letra + std::to_string(k));
    std::vector<std::string> codigos;
    for (const std::string& n : nombres) {
        if (!Mapa().contains(n)) {
            ADD_FAILURE() << n << " has no entry";
            continue;
        }
        const auto& entrada = Mapa()[n];
        codigos.push_back(entrada.value("code", ""));
        for (const auto& p : entrada.value("parts", nlohmann::json::array())) codigos.push_back(p.value("code", ""));
    }
    return codigos;
}

TEST(DiarioCaras, NoFaceOfOneEmotionIsOrLooksLikeAFaceOfAnother) {
    ASSERT_TRUE(Mapa().is_object());
    for (int e1 = 0; e1 < kEmociones; ++e1)
        for (int e2 = e1 + 1; e2 < kEmociones; ++e2)
            for (const std::string& a : Codigos(e1))
                for (const std::string& b : Codigos(e2))
                    EXPECT_FALSE(SeParecen(a, b)) << palabra(e1) << " " << a << " and " << palabra(e2) << " " << b;
}

TEST(DiarioCaras, EachEmotionsStepsAreDifferentPictures) {
    ASSERT_TRUE(Mapa().is_object());
    for (int e = 0; e < kEmociones; ++e) {
        const std::string letra = nombreCara(e, 1).substr(7);
        std::set<std::string> entradas;
        for (int k = 1; k <= kCaras; ++k)
            entradas.insert(Mapa().value("diario/caras/" + letra + std::to_string(k), nlohmann::json()).dump());
        EXPECT_EQ(entradas.size(), static_cast<size_t>(kCaras)) << palabra(e);
    }
}

}  // namespace
}  // namespace ondrel::diario
