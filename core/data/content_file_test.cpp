/*
 * Checks what a scene's content gives back, and what it logs, for good, missing and mistyped
 * values. The first two tests parse a JSON text in memory and compare whole log lines; the last
 * puts unusable files on disk and loads them. A fallback looks the same whether a key was absent
 * or mistyped, so the log is what tells the cases apart.
 */
#include "core/data/content_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/testing/temp_folder.h"

namespace ondrel {
namespace {
namespace fs = std::filesystem;

TEST(ContentFile, AValueIsTakenOnlyWithItsTypeAndEachOtherIsNamedInOneLine) {
    const ContentFile c = ContentFile::parse("Prueba.json", R"({
        "titulo": "Hola", "cero": "0", "numero": 3, "medio": 0.25, "grande": 5000000000, "imagen": 5,
        "tarjetas": [{"nombre": "Uno"}, 7, {"nombre": 2}], "destinos": "todos"})");
    struct Case {
        const char* name;
        std::function<std::string()> read;
        std::string value;
        std::string logged;  // "" when nothing is logged
    };
    // The lambdas delay each read until the loop has opened its log capture. The number 5000000000
    // is above 2147483647, the largest 32-bit int, and is reported like a wrong type. The decimals
    // in the expected texts come from std::to_string, which prints six.
    const Case cases[] = {
        {"a text", [&] { return c.text("titulo", "x"); }, "Hola", ""},
        {"a missing text", [&] { return c.text("lema", "x"); }, "x", "Falta el texto \"lema\" en Prueba.json"},
        {"a number for a text", [&] { return c.optionalText("imagen", "x"); }, "x",
         "Contenido Prueba.json: \"imagen\" debe ser un texto; se usa el valor por omisión"},
        {"an optional text absent", [&] { return c.optionalText("lema", "x"); }, "x", ""},
        {"a whole number", [&] { return std::to_string(c.optionalInteger("numero", -1)); }, "3", ""},
        {"a text for a number", [&] { return std::to_string(c.optionalInteger("cero", -1)); }, "-1",
         "Contenido Prueba.json: \"cero\" debe ser un número entero; se usa el valor por omisión"},
        {"a number too large", [&] { return std::to_string(c.optionalInteger("grande", -1)); }, "-1",
         "Contenido Prueba.json: \"grande\" debe ser un número entero; se usa el valor por omisión"},
        {"a fraction", [&] { return std::to_string(c.optionalNumber("medio", -1)); }, "0.250000", ""},
        {"a whole number as a number", [&] { return std::to_string(c.optionalNumber("numero", -1)); }, "3.000000", ""},
        {"a text for a fraction", [&] { return std::to_string(c.optionalNumber("cero", -1)); }, "-1.000000",
         "Contenido Prueba.json: \"cero\" debe ser un número; se usa el valor por omisión"},
        {"a text for a list", [&] { return std::to_string(c.objects("destinos").size()); }, "0",
         "Contenido Prueba.json: \"destinos\" debe ser una lista; se usa el valor por omisión"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new capture for each case keeps the lines of one read out of the next comparison.
        engine::LogCapture log;
        EXPECT_EQ(k.read(), k.value);
        if (k.logged.empty())
            EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        else
            EXPECT_EQ(log.lines(), std::vector<std::string>{k.logged});
    }

    // A list keeps its positions: an entry that is not an object stands empty.
    engine::LogCapture log;
    const auto cards = c.objects("tarjetas");
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].text("nombre", "?"), "Uno");
    // Entry 1 was the number 7 and was logged when the list was read; it now stands as an empty
    // object, so this optional read adds no line. Entry 2 is an object whose nombre is a number,
    // so its line appears only when that text is read.
    EXPECT_EQ(cards[1].optionalText("nombre", "?"), "?");
    EXPECT_EQ(cards[2].optionalText("nombre", "?"), "?");
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "Contenido Prueba.json: \"tarjetas[1]\" debe ser un objeto; se usa el valor por omisión",
                  "Contenido Prueba.json tarjetas[2]: \"nombre\" debe ser un texto; se usa el valor por omisión"}));
}

TEST(ContentFile, AListOfTextsKeepsItsPositions) {
    const ContentFile c = ContentFile::parse("Prueba.json", R"({"opciones": ["Sí", 4, "No"], "uno": "x"})");
    engine::LogCapture log;
    EXPECT_EQ(c.texts("opciones"), (std::vector<std::string>{"Sí", "", "No"}));
    // A value that is not a list and a missing key both give an empty vector; only their log lines
    // differ.
    EXPECT_TRUE(c.texts("uno").empty());
    EXPECT_TRUE(c.texts("nada").empty());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Contenido Prueba.json: \"opciones[1]\" debe ser un texto; se usa el valor por omisión",
                               "Contenido Prueba.json: \"uno\" debe ser una lista; se usa el valor por omisión",
                               "Falta la lista \"nada\" en Prueba.json"}));
}

TEST(ContentFile, AFileThatCannotBeReadGivesAnEmptyContent) {
    engine::TempFolder assets("content");
    const engine::Paths saved = engine::Paths::current();
    // The load function finds its folder through the current Paths, so the assets path has to
    // point at the temporary folder before the first case.
    engine::Paths::set({assets.path() / "data", assets.path(), assets.path() / "gallery"});
    fs::create_directories(assets.path() / "content");
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* logged;
    };
    // The third text is cut off and cannot be parsed, while the fourth is valid JSON but not an
    // object; both get the same message. Each temporary ofstream closes at the end of its
    // statement, so the text is on file before the load.
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "Contenido de Menu no encontrado"},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }, "Contenido de Menu no es un archivo"},
        {"not JSON", [](const fs::path& f) { std::ofstream(f) << "{\"titulo\": "; }, "Contenido de Menu no válido"},
        {"a list", [](const fs::path& f) { std::ofstream(f) << "[1, 2]"; }, "Contenido de Menu no válido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = assets.path() / "content" / "Menu.json";
        // Clears what the previous case left. The folder of the second case would otherwise keep
        // the third from opening a file under the same name; remove_all also accepts a path that
        // does not exist.
        fs::remove_all(file);
        c.make(file);
        engine::LogCapture log;
        const ContentFile content = ContentFile::load("Menu");
        // Stops the test here on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(log.lines().size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The rest of the line holds the temporary path, which the test does not compare.
        EXPECT_EQ(log.lines()[0].rfind(c.logged, 0), 0u) << log.lines()[0];
        EXPECT_EQ(content.optionalText("titulo", "por omisión"), "por omisión");
    }
    engine::Paths::set(saved);
}

}  // namespace
}  // namespace ondrel
