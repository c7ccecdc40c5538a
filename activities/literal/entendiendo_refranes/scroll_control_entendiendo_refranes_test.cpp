/*
 * Checks the proverb activity in three ways. The scene tests load it, tap cards and move the clock
 * to follow feedback, typing, glides, proverbs and the handover of the score. The layout tests
 * measure captions, grown cards and the check mark on a four-card page. The last test needs no
 * scene: it reads the content and picture files and compares what the cards draw. The fixture's
 * helpers find cards through the controller's own indices, so they fit a page at rest, not the
 * time between a tap and the glide.
 */
#include "activities/literal/entendiendo_refranes/scroll_control_entendiendo_refranes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/literal/literal_fixture.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"

#include "core/actividad/actividad.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using Control = ScrollControlEntiendiendoRefranes;

class EntendiendoRefranes : public LiteralFixture {
protected:
    Control* c = nullptr;
    void SetUp() override {
        h.load("Literalidad_EntendiendoRefranes");
        c = &component<Control>("ScrollControlEntiendiendoRefranes");
        h.step(2);
    }
    // Follows iteracion, which changes only as the glide starts, while c->i changes at the tap.
    // Just after a tap on page 6, i is already 0 but this still says two cards, so carta and
    // definicion would return objects of page 1.
    bool cuatro() const { return c->iteracion >= 7; }
    // The right or a wrong card of the current page.
    engine::Object& carta(bool derecha) {
        const size_t k = static_cast<size_t>(c->i);
        const int ok = cuatro() ? c->iteracionDatos7a15[k].opcionCorrecta : c->iteracionDatos1a6[k].opcionCorrecta;
        // Picks a wrong option for every answer: for right answers 1, 2, 3 and 4 the right indices
        // are 0, 1, 2 and 3, and ok % 2 gives 1, 0, 1 and 0.
        const size_t n = static_cast<size_t>(derecha ? ok - 1 : ok % 2);  // a wrong one: another option
        return cuatro() ? *c->iteracionObjetos7a15[k].boton[n] : *c->iteracionObjetos1a6[k].boton[n];
    }
    engine::Text& definicion() {
        const size_t k = static_cast<size_t>(c->i);
        return cuatro() ? *c->iteracionObjetos7a15[k].textoDefinicion : *c->iteracionObjetos1a6[k].textoDefinicion;
    }
    // Takes the page number counted from 1, as the speakers are named.
    BocinaBotonScript& bocina(int pagina) {
        return *c->bocinas[static_cast<size_t>(pagina - 1)]->getComponent<BocinaBotonScript>();
    }
    void responder(bool derecha) {
        tap(carta(derecha));
        // 2 s of feedback, then one of the 14 steps between pages at speed 0.6, about 0.12 s, and
        // 0.1 s to spare. That ends before the next proverb starts at 3 s.
        h.advance(2 + 1.0 / 14 / 0.6 + 0.1);
    }
};

TEST_F(EntendiendoRefranes, TheBuilderFillsFifteenPagesWithValidBlanksAndTheFirstProverbPlays) {
    ASSERT_EQ(c->iteracionDatos1a6.size(), 6u);
    ASSERT_EQ(c->iteracionDatos7a15.size(), 9u);
    ASSERT_EQ(c->bocinas.size(), 15u);
    EXPECT_FALSE(h.log().contains("Literalidad_EntendiendoRefranes:")) << "the content is complete";
    for (const auto& d : c->iteracionDatos7a15) EXPECT_TRUE(d.refranAudio) << d.significado;
    EXPECT_FALSE(bocina(1).ReproduciendoSonido);
    h.advance(1.5);
    EXPECT_TRUE(bocina(1).ReproduciendoSonido);
}

TEST_F(EntendiendoRefranes, ARightTapMarksColoursAndTypesTheCaptionIntoTheBlank) {
    // The first proverb starts at 1.5 s, so it is playing when the tap comes; otherwise the check
    // that it stops would prove nothing.
    h.advance(1.6);
    engine::Object& card = carta(true);
    const std::string caption = card.childByName("Texto")->getComponent<engine::Text>()->text;
    // Kept from before the tap, because afterwards c->i points at the next record and definicion()
    // would return another page's text.
    engine::Text& def = definicion();
    tap(card);
    EXPECT_FALSE(bocina(1).ReproduciendoSonido) << "the page's proverb stops";
    EXPECT_FALSE(bocina(1).isEnabled);
    EXPECT_TRUE(c->correcto1->activeInHierarchy());
    EXPECT_EQ(card.childByName("Borde1")->getComponent<engine::SpriteRenderer>()->color,
              engine::Color::bytes(25, 255, 0));
    EXPECT_FLOAT_EQ(card.transform.localScale.x, 1.1f);
    EXPECT_EQ(card.childByName("Texto")->getComponent<engine::Text>()->color, c->verde);
    EXPECT_EQ(praised(), 1);
    EXPECT_EQ(c->cantidadRespuestasCorrectas, 1);
    h.advance(1);
    // One second is enough for the typing. The colour tag has turned to green and the underscores
    // have given way to the whole caption.
    EXPECT_EQ(def.text, "Quiere decir que <color=green>" + caption + "</color>.");
    // 2.05 s after the tap, just past the 2 s at which the mark hides and the glide starts.
    h.advance(1.05);
    EXPECT_FALSE(c->correcto1->activeInHierarchy());
    EXPECT_EQ(h.label("NumeroIteracion"), "2/15");
}

TEST_F(EntendiendoRefranes, AWrongTapGreysTurnsTheCaptionRedAndLeavesTheBlank) {
    engine::Object& card = carta(false);
    const std::string antes = definicion().text;
    tap(card);
    const uint64_t click = lastFrameOf("click");
    EXPECT_EQ(card.childByName("Dibujo")->getComponent<engine::Image>()->color, engine::Color::bytes(160, 160, 160));
    EXPECT_EQ(card.childByName("Texto")->getComponent<engine::Text>()->color, c->rojo);
    EXPECT_FALSE(c->correcto1->activeInHierarchy());
    h.advance(0.4);
    EXPECT_EQ(played("error"), 1);
    EXPECT_NEAR(static_cast<double>(lastFrameOf("error") - click) / 60, 0.3, 1.5 / 60);
    EXPECT_EQ(praised(), 0);
    // Page 1 is named directly, since the tap has already moved c->i to 1.
    EXPECT_EQ(c->iteracionObjetos1a6[0].textoDefinicion->text, antes);
}

// Page 6 to 7: the counter reads 7/15 as the glide starts, taps during the
// feedback and the glide count nothing, and page 7's proverb starts 3 s
// after the tap; one the child started already is left playing.
TEST_F(EntendiendoRefranes, FromPageSixToSevenAndAProverbStartedByTheChild) {
    // Five answers lead to page 6, the last one with two cards.
    for (int p = 0; p < 5; ++p) responder(true);
    engine::Object& card = carta(true);
    tap(card);
    h.advance(1.0);
    // The first of two taps that must not count, this one during the feedback; the other follows
    // once the glide has begun.
    tap(card);
    h.advance(1.05);
    EXPECT_EQ(h.label("NumeroIteracion"), "7/15");
    // Page 7 is the first entry of the second list.
    EXPECT_EQ(c->i, 0);
    tap(card);
    // Five earlier hits and this page's one; had either extra tap counted, there would be more.
    EXPECT_EQ(c->cantidadRespuestasCorrectas, 6);
    EXPECT_FALSE(bocina(7).ReproduciendoSonido);
    // About 2.85 s after the graded tap: the glide is over, but the proverb is not due until 3 s.
    h.advance(0.8);
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), c->posicionScroll[6]);
    EXPECT_FALSE(bocina(7).ReproduciendoSonido);
    h.advance(0.2);
    EXPECT_TRUE(bocina(7).ReproduciendoSonido) << "3 s after the tap";

    // Page 7: the child starts the proverb of page 8 early (as its tap would).
    tap(carta(true));
    // Still short of the 3 s at which the controller would start the proverb itself.
    h.advance(2.2);
    bocina(8).Down();
    bocina(8).Up();
    const float t = c->bocinas[7]->getComponent<engine::AudioSource>()->time();
    h.advance(1);
    EXPECT_TRUE(bocina(8).ReproduciendoSonido);
    // The wait passes the 3 s mark. A restart there would leave the clip at about 0.2 s instead of
    // a full second beyond t.
    EXPECT_NEAR(c->bocinas[7]->getComponent<engine::AudioSource>()->time(), t + 1, 0.05) << "not restarted";
}

// Fourteen right and the last wrong: no glide from page 15, "Fade_out" 3 s
// after the tap and 934 handed over 1 s later.
TEST_F(EntendiendoRefranes, PageFifteenFadesOutAtThreeSecondsAndHandsOverAtFour) {
    for (int p = 0; p < 14; ++p) responder(true);
    EXPECT_EQ(h.label("NumeroIteracion"), "15/15");
    // Remembered to show that the last page does not glide, although every earlier answer moved
    // the area.
    const float posicion = c->scroll->horizontalNormalizedPosition();
    tap(carta(false));
    // The waits add up to 2.9, 3.1, 3.9 and 4.1 s, so they close in on the fade at 3 s and the
    // change of scene at 4 s from both sides.
    h.advance(2.9);
    EXPECT_NE(h.animState("Fader"), "Fade_out");
    h.advance(0.2);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    EXPECT_EQ(c->scroll->horizontalNormalizedPosition(), posicion);
    h.advance(0.8);
    EXPECT_EQ(h.app().activeSceneName(), "Literalidad_EntendiendoRefranes");
    h.advance(0.2);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    // 14 hits at 66.666664 points make about 933.33, handed over as 934.
    EXPECT_EQ(ResultadosController::puntos, 934);
    EXPECT_EQ(ResultadosController::actividad, 1);
    EXPECT_EQ(ResultadosController::apartado, 2);
    EXPECT_TRUE(h.log().contains("Cantidad a entero: 934"));
}

// On a four-card page the chosen card, grown by a tenth, stays clear of its
// neighbours, and the check mark on the last card stays on screen.
// Every caption of the content, and one longer than any (about 60
// characters of long words), fits its card on the narrow four-card pages.
TEST_F(EntendiendoRefranes, EveryCaptionFitsItsCardOnFourCardPages) {
    std::vector<std::string> textos = {"hay que atrapar a todos los pájaros grandes con una canasta"};
    for (const auto& d : c->iteracionDatos7a15)
        for (const std::string& o : d.textoOpcion) textos.push_back(o);
    // One label stands for all, since each card of the four-card pages is built with the same size
    // and number of lines.
    engine::Text& t = *c->iteracionObjetos7a15[0].textoBoton[0];
    for (const std::string& texto : textos) {
        t.text = texto;
        EXPECT_LE(t.layout().height, t.rect().rect().h) << texto;
    }
}

TEST_F(EntendiendoRefranes, TheGrownCardAndItsCheckMarkStayClearOnFourCardPages) {
    // Left and right edge of an object on screen, scaled about its centre: an object from 100 to
    // 300 at scale 1.1 gives 90 to 310. So a grown card can be measured without tapping it.
    auto caja = [](engine::Object& o, float escala) {
        engine::Vec2 q[4];
        engine::rectOf(o).screenCorners(q);
        const float cx = (q[0].x + q[2].x) / 2, mitad = std::fabs(q[2].x - q[0].x) / 2 * escala;
        return std::pair{cx - mitad, cx + mitad};
    };
    constexpr float kHolgura = 12;  // the grown card's frame reads apart from its neighbour's
    std::vector<engine::Object*> botones;
    for (const auto& b : c->iteracionObjetos7a15[0].boton) botones.push_back(b.get());
    // The cards changed places at the start, so their order in the list is not their order on
    // screen; neighbours are found by their left edges.
    std::sort(botones.begin(), botones.end(),
              [&](engine::Object* a, engine::Object* b) { return caja(*a, 1).first < caja(*b, 1).first; });
    // Each pair is tested twice, once with the left card grown and once with the right, as only
    // one card grows at a time.
    for (size_t n = 0; n + 1 < botones.size(); ++n) {
        EXPECT_LE(caja(*botones[n], 1.1f).second + kHolgura, caja(*botones[n + 1], 1).first) << n;
        EXPECT_LE(caja(*botones[n], 1).second + kHolgura, caja(*botones[n + 1], 1.1f).first) << n;
    }
    c->correcto1->setActive(true);
    // The rightmost card is the hardest case for the right edge of the page, so the mark is put
    // there without an answer.
    actividad::moveOnto(*c->correcto1, *botones.back());
    h.step();
    const float bordePagina = caja(*botones.back()->parent(), 1).second;
    EXPECT_LE(caja(*c->correcto1->childByName("Icono"), 1).second, bordePagina);
}

// A child who knows that a proverb does not mean what it says could rule
// out a card by the proverb's own thing drawn on it: wherever that thing is
// drawn on a wrong card, the right card shows it too. The things of each
// proverb, as the pictures' codes draw them (skin tones aside).
TEST(RefranesImagenes, NoCardIsRuledOutByTheProverbsOwnThing) {
    using Codigos = std::set<std::string>;
    // Each key is a piece of a proverb's text, matched with its exact accents and capitals. Each
    // inner set is one thing, and any of its codes counts as drawing it; "Camarón" lists two
    // things, which are checked separately.
    const std::vector<std::pair<std::string, std::vector<Codigos>>> cosas = {
        {"Al que madruga", {{"1F305", "2600"}}},
        {"Más vale tarde",
         {{"1F550", "1F551", "1F552", "1F553", "1F554", "1F555", "1F556", "1F557", "1F558", "1F559", "1F55A", "1F55B",
           "23F0", "23F3"}}},
        {"Camarón", {{"1F990"}, {"1F30A"}}},
        {"Perro que ladra", {{"1F415", "1F436", "1F429"}}},
        {"En boca cerrada", {{"1FAB0"}}},
        {"No por mucho madrugar", {{"1F305", "2600"}}},
        {"pájaro en mano", {{"1F426", "1F54A"}}},
        {"perico", {{"1F99C"}}},
        {"caballo regalado", {{"1F434", "1F40E", "1F3A0"}, {"1F381"}}},
        {"Cría fama", {{"1F6CC", "1F6CF", "1F634"}}},
        {"Ojos que no ven", {{"2764", "1FAC0"}}},
        {"el río suena", {{"1F30A"}}},
    };
    // With exceptions turned off, a missing or broken file gives a value that is not an object, so
    // the assertion below fails instead of the parser throwing.
    auto leer = [](const char* archivo) {
        std::ifstream in(std::filesystem::path(ONDREL_SOURCE_DIR) / "assets" / archivo);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json contenido = leer("content/Literalidad_EntendiendoRefranes.json"), mapa = leer("pictures.json");
    ASSERT_TRUE(contenido.is_object() && mapa.is_object());
    // The codes a card's picture draws, each without its skin tone or gender.
    auto dibuja = [&](const std::string& imagen) {
        Codigos out;
        // A picture absent from the map draws nothing, so it can neither give a thing away nor
        // show it.
        if (!mapa.contains(imagen)) return out;
        const auto& e = mapa[imagen];
        // Keeps what stands before the first hyphen; a code without one is kept whole, because
        // substr then runs to the end.
        auto anadir = [&](const std::string& c) { out.insert(c.substr(0, c.find('-'))); };
        anadir(e.value("code", ""));
        for (const auto& p : e.value("parts", nlohmann::json::array())) anadir(p.value("code", ""));
        return out;
    };
    int revisadas = 0;
    for (const char* lista : {"iteracionDatos1a6", "iteracionDatos7a15"})
        for (const auto& r : contenido.at(lista)) {
            const std::string refran = r.value("significado", "");
            const auto it = std::find_if(cosas.begin(), cosas.end(),
                                         [&](const auto& c) { return refran.find(c.first) != std::string::npos; });
            // A proverb missing from the table is skipped here; the count at the end notices table
            // entries that found no proverb.
            if (it == cosas.end()) continue;
            ++revisadas;
            const auto& opciones = r.at("opciones");
            // A missing answer gives 0 - 1, which becomes a huge unsigned number, so the next
            // assertion stops the test before the index is used.
            const size_t correcta = static_cast<size_t>(r.value("opcionCorrecta", 0) - 1);
            ASSERT_LT(correcta, opciones.size()) << refran;
            const Codigos derecha = dibuja(opciones[correcta].value("imagen", ""));
            for (const Codigos& cosa : it->second)
                for (size_t k = 0; k < opciones.size(); ++k) {
                    if (k == correcta) continue;
                    const Codigos mala = dibuja(opciones[k].value("imagen", ""));
                    auto tiene = [&](const Codigos& c) {
                        return std::any_of(cosa.begin(), cosa.end(), [&](const std::string& x) { return c.count(x); });
                    };
                    // Fails only if a wrong card shows the thing and the right one does not. When
                    // both show it, or only the right one does, no card can be ruled out by it.
                    EXPECT_FALSE(tiene(mala) && !tiene(derecha))
                        << refran << ": " << *cosa.begin() << " only on the wrong card "
                        << opciones[k].value("texto", "");
                }
        }
    // Guards the table itself: if a proverb is reworded so that its key no longer matches, fewer
    // than the twelve entries are counted and the test fails instead of quietly checking less.
    EXPECT_EQ(revisadas, static_cast<int>(cosas.size()));
}

}  // namespace
}  // namespace ondrel
