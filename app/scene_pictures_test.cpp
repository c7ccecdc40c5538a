// Every picture a registered scene asks for is in assets/pictures.json (or
// drawn by the build), and every entry of the map was rendered from a
// picture of the package.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes.h"
#include "core/screens/icono_script.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = ONDREL_ASSETS_DIR;
const fs::path kPackageSvgs = kAssets.parent_path() / "openmoji" / "openmoji-17.0.0" / "package" / "color" / "svg";

// A picture the build draws itself (tools/make_images: simple shapes, the
// profile sheet's figure parts), tinted by the screens.
bool drawnByTheBuild(const std::string& name) { return fs::is_regular_file(kAssets / "images" / (name + ".png")); }

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json& pictureMap() {
    static const nlohmann::json map = readJson(fs::path(ONDREL_SOURCE_DIR) / "assets" / "pictures.json");
    return map;
}

// The sprites of the scene's images and world sprites, and the panel
// pictures the main menu's icons show when chosen.
void collectSprites(engine::App& app, std::set<std::string>& names) {
    app.forEachObject([&](engine::Object& o) {
        for (auto* i : o.getComponents<engine::Image>())
            if (!i->sprite.empty()) names.insert(i->sprite);
        for (auto* s : o.getComponents<engine::SpriteRenderer>())
            if (!s->sprite.empty()) names.insert(s->sprite);
        if (auto* icon = o.getComponent<iconoScript>()) names.insert(icon->spriteDeImagenDelApartado);
    });
}

std::vector<std::string> registeredScenes() {
    engine::App app;
    registerAllScenes(app);
    return app.sceneNames();
}

// What the scene asks for in its first seconds: on load, once started (the
// submenus give their cards their pictures then) and after its opening.
std::set<std::string> spritesOf(const std::string& scene) {
    engine::Harness h;
    registerAllScenes(h.app());
    h.load(scene);
    std::set<std::string> names;
    collectSprites(h.app(), names);
    for (double seconds : {0.2, 0.8, 2.0}) {
        h.advance(seconds);
        collectSprites(h.app(), names);
    }
    return names;
}

class ScenePictures : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenePictures, EveryPictureTheSceneAsksForHasAnEntry) {
    ASSERT_TRUE(pictureMap().is_object()) << "assets/pictures.json is not a JSON object";
    for (const std::string& name : spritesOf(GetParam()))
        EXPECT_TRUE(pictureMap().contains(name) || drawnByTheBuild(name)) << name << " has no picture";
}

// The collector sees pictures at all: the main menu's destinations and its
// corner icons.
TEST(ScenePicturesCollector, SeesTheMainMenusPictures) {
    const std::set<std::string> names = spritesOf("MenuDeOpciones");
    for (const char* name : {"menu/autoestima", "menu/diario", "menu/BotonSettings", "menu/BotonCerrarApp"})
        EXPECT_TRUE(names.count(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScenePictures, ::testing::ValuesIn(registeredScenes()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(PictureMap, EveryEntryWasRenderedAtItsSizesFromAPictureOfThePackage) {
    ASSERT_TRUE(pictureMap().is_object());
    for (const auto& [name, entry] : pictureMap().items()) {
        const std::string code = entry.value("code", "");
        // A first layer of our own drawing is assets/drawn/NAME.svg.
        const fs::path svg = code.starts_with("drawn/") ? fs::path(ONDREL_SOURCE_DIR) / "assets" / (code + ".svg")
                                                        : kPackageSvgs / (code + ".svg");
        EXPECT_TRUE(fs::exists(svg)) << name << ": no picture " << code;
        const int size = entry.value("size", 240);
        for (auto [suffix, side] : {std::pair{"", size}, std::pair{"@2x", 2 * size}}) {
            auto tex = engine::Texture::loadFile((kAssets / "images" / (name + suffix + ".png")).string());
            ASSERT_TRUE(tex) << name << suffix << " was not rendered";
            EXPECT_EQ(tex->width(), side) << name << suffix;
            EXPECT_EQ(tex->height(), side) << name << suffix;
        }
    }
}

// The green check the screens put on a right pick is the app's "right" mark:
// a picture to choose from that carries it gives its answer away.
TEST(PictureMap, OnlyTheRightMarkItselfCarriesTheRightMark) {
    ASSERT_TRUE(pictureMap().is_object());
    std::set<std::string> marks;
    for (const auto& [name, entry] : pictureMap().items())
        if (name.size() > 9 && name.compare(name.size() - 9, 9, "/correcto") == 0)
            marks.insert(entry.value("code", ""));
    ASSERT_FALSE(marks.empty()) << "no right mark in the map";
    for (const auto& [name, entry] : pictureMap().items()) {
        if (name.size() > 9 && name.compare(name.size() - 9, 9, "/correcto") == 0) continue;
        std::vector<std::string> codes = {entry.value("code", "")};
        for (const auto& part : entry.value("parts", nlohmann::json::array())) codes.push_back(part.value("code", ""));
        for (const std::string& code : codes)
            EXPECT_FALSE(marks.count(code)) << name << " carries the right mark " << code;
    }
}

// A picture where a child must recognise an emotion shows it by the face
// and the body alone: no layer added to it is one of the package's faces or
// marks of feeling (its "smileys-emotion" group: 💢, 🗯, 💥, 💦, hearts,
// zzz), save the speech and thought bubbles that carry a situation's words
// or sounds. A tear on the cheek (💧) is a part of the face and may stay.
TEST(PictureMap, NoRecognitionPictureCarriesAnAddedMarkOfFeeling) {
    ASSERT_TRUE(pictureMap().is_object());
    const nlohmann::json paquete = readJson(kPackageSvgs.parent_path().parent_path() / "data" / "openmoji.json");
    ASSERT_TRUE(paquete.is_array());
    std::set<std::string> marcas;
    for (const auto& e : paquete)
        if (e.value("group", "") == "smileys-emotion") marcas.insert(e.value("hexcode", ""));
    ASSERT_TRUE(marcas.count("1F4A2") && marcas.count("1F5EF") && !marcas.count("1F4A7"));
    for (const char* burbuja : {"1F4AC", "1F5E8", "1F4AD"}) marcas.erase(burbuja);
    int vistas = 0;
    for (const auto& [name, entry] : pictureMap().items()) {
        if (name.rfind("reconocimiento/", 0) != 0) continue;
        ++vistas;
        for (const auto& part : entry.value("parts", nlohmann::json::array()))
            EXPECT_FALSE(marcas.count(part.value("code", ""))) << name << " carries " << part.value("code", "");
    }
    EXPECT_GE(vistas, 30 + 16);  // the expressions and the situations
}

}  // namespace
}  // namespace ondrel
