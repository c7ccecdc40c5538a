/*
 * Checks the option table, the stored answer form, the name lookups and the labels of the diary.
 * The tests call the functions directly with literal texts, without an app or stored data. Several
 * expected values are the misspelt stored texts on purpose, since the stored form has to stay as
 * it is while the labels change.
 */
#include "diary/diario_opciones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ondrel::diario {
namespace {

TEST(DiarioOpciones, TheOtroSlotFollowsTheLastOption) {
    for (int e = 0; e < kEmociones; ++e)
        for (int q = 0; q < kPreguntas; ++q) {
            // These two questions have five options and the other ten have six, so adding or
            // removing an option must be reflected here.
            const bool five = (e == Alegre && q == 0) || (e == Enojado && q == 1);
            EXPECT_EQ(ranuraOtro(e, q), five ? 5 : 6) << palabra(e) << " " << q;
            // respuesta adds no separator, so an option without its "~" would run into the next
            // one.
            for (std::string_view o : opciones(e, q)) EXPECT_EQ(o.back(), '~') << o;
        }
    // 4 and 3 are the first values past the valid emotions and questions; both get the empty list,
    // whose size is 0.
    EXPECT_EQ(ranuraOtro(4, 0), 0);
    EXPECT_EQ(ranuraOtro(0, 3), 0);
}

TEST(DiarioOpciones, AnAnswerListsTheTicksInOrderThenTheTrimmedFreeAnswer) {
    // The cases cover trailing space, no free answer, more ticks than options, no ticks at all,
    // fewer ticks than options, and a "~" inside the free answer, which is kept.
    const struct {
        int emocion, pregunta;
        std::vector<bool> marcadas;
        std::string otro, stored;
    } cases[] = {
        {Alegre,
         0,
         {true, false, false, true, false, false},
         "Me dan ganas de bailar ",
         "Ganas de abrazar~Mucha emoción~Me dan ganas de bailar"},
        {Alegre, 0, {true, false, false, true, false, false}, "", "Ganas de abrazar~Mucha emoción~"},
        {Triste, 2, {false, false, false, false, false, false, false}, "", ""},
        {Miedoso, 1, {}, "  \t", ""},
        {Enojado, 1, {false, false, true}, "a~b", "QUe me dejen en paz~a~b"},
        // the "otro" slot itself adds no text
        {Enojado, 1, {false, false, false, false, false, true}, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(respuesta(c.emocion, c.pregunta, c.marcadas, c.otro), c.stored) << c.stored;
}

TEST(DiarioOpciones, StoredAnswersSplitIntoTheirLines) {
    EXPECT_EQ(lineas("Ganas de abrazar~Mucha emoción~Me dan ganas de bailar"),
              (std::vector<std::string>{"Ganas de abrazar", "Mucha emoción", "Me dan ganas de bailar"}));
    EXPECT_EQ(lineas("Sonrío~"), (std::vector<std::string>{"Sonrío"}));
    // Leading, doubled and trailing "~" must not produce blank lines.
    EXPECT_EQ(lineas("~~a~~"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(lineas("").empty());
}

TEST(DiarioOpciones, NamesAndRecommendationsOfEachEmotion) {
    EXPECT_EQ(nombreCara(Triste, 3), "Button3T");
    EXPECT_EQ(emocionDeBoton("BotonMiedoso"), Miedoso);
    // The lower-case m is deliberate: button names are matched with case.
    EXPECT_EQ(emocionDeBoton("Botonmiedoso"), -1);
    EXPECT_EQ(emocionDePalabra("alegre"), -1);
    int total = 0;
    // The counts add up to 3 + 2 + 4 + 2 = 11. The sum alone would miss overlapping ranges, so the
    // first indexes are checked below as well.
    for (int e = 0; e < kEmociones; ++e) total += recomendaciones(e).cantidad;
    EXPECT_EQ(total, kRecomendaciones);
    EXPECT_EQ(recomendaciones(Enojado).primera, 3);
    EXPECT_EQ(recomendaciones(Triste).primera, 7);
    EXPECT_EQ(recomendaciones(Miedoso).primera, 9);
}

// What the child reads: stored texts spelt right and in the child's gender;
// a free answer, the piece with no "~" after it, exactly as typed.
TEST(DiarioOpciones, LabelsCorrectTheStoredTextsOnScreenOnly) {
    // The last case has no row in kEtiquetas and shows that such an option only loses its "~".
    const struct {
        std::string_view guardado;
        const char* nino;
        const char* nina;
    } casos[] = {
        {"Tension~", "Tensión", "Tensión"},
        {"QUe me dejen en paz~", "Que me dejen en paz", "Que me dejen en paz"},
        {"Me rio~", "Me río", "Me río"},
        {"Siento que sonrio inevitablemente~", "Siento que sonrío inevitablemente",
         "Siento que sonrío inevitablemente"},
        {"Que estoy fastidiado~", "Que estoy fastidiado", "Que estoy fastidiada"},
        {"Quiero estar solo~", "Quiero estar solo", "Quiero estar sola"},
        {"Que estoy contento~", "Que estoy contento", "Que estoy contenta"},
        {"Ganas de abrazar~", "Ganas de abrazar", "Ganas de abrazar"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(etiquetaOpcion(c.guardado, false), c.nino);
        EXPECT_EQ(etiquetaOpcion(c.guardado, true), c.nina);
    }
    EXPECT_EQ(etiquetaEmocion("Enojado", true), "Enojada");
    EXPECT_EQ(etiquetaEmocion("Miedoso", true), "Miedosa");
    EXPECT_EQ(etiquetaEmocion("Miedoso", false), "Miedoso");
    EXPECT_EQ(etiquetaEmocion("Triste", true), "Triste");
    // Covers three rules at once: the first "Tension" is closed by "~" and gets corrected, the
    // doubled "~" leaves no blank line, and the last "Tension" stays as typed.
    EXPECT_EQ(lineasMostradas("Tension~~Quiero estar solo~Tension", true),
              (std::vector<std::string>{"Tensión", "Quiero estar sola", "Tension"}));
    EXPECT_TRUE(lineasMostradas("", false).empty());
}

}  // namespace
}  // namespace ondrel::diario
