/*
 * Checks how a picture name is cut to its emotion and turned into a path, with accented letters in
 * spots where counting bytes would go wrong.
 */
#include "activities/recognition/nombre_imagen.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace ondrel::reconocimiento {
namespace {

TEST(EmocionDeImagen, DropsExactlyOneTrailingCharacter) {
    // "Sorpresa12" keeps its 1, since a single character goes, whatever it is.
    struct Caso {
        const char* nombre;
        const char* emocion;
    } casos[] = {
        {"Alegría1", "Alegría"}, {"Tristeza2", "Tristeza"},   {"Enojoa", "Enojo"},
        {"Miedoñ", "Miedo"},     {"Sorpresa12", "Sorpresa1"}, {"Aé", "A"},
    };
    for (const auto& c : casos) EXPECT_EQ(emocionDeImagen(c.nombre), std::optional<std::string>(c.emocion)) << c.nombre;
}

TEST(EmocionDeImagen, ANameUnderTwoCharactersNamesNothingAndLogs) {
    // "í" is two bytes but one character, so a byte count would let it through.
    for (const char* nombre : {"", "A", "í"}) {
        engine::LogCapture log;
        EXPECT_EQ(emocionDeImagen(nombre), std::nullopt) << nombre;
        EXPECT_EQ(log.lines().size(), 1u) << nombre;
    }
}

TEST(RutaDeImagen, FoldsAccentsIntoOneFolder) {
    EXPECT_EQ(rutaDeImagen("Alegría1"), "reconocimiento/Alegria1");
    EXPECT_EQ(rutaDeImagen("NiñoÉxito"), "reconocimiento/NinoExito");
    EXPECT_EQ(rutaDeImagen("Enojo2"), "reconocimiento/Enojo2");
}

}  // namespace
}  // namespace ondrel::reconocimiento
