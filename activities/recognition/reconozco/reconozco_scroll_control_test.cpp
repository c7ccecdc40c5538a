/*
 * Plays the quiz scene through taps and simulated time, and checks the pictures chosen for its
 * content. The fixture loads the scene, and its helpers find buttons by page and by whether their
 * label is the answer, because the order is shuffled. The helpers read the current page from the
 * control, so a path belongs to the page on which it was looked up and must be looked up again
 * after a move. The last test uses no scene: it reads the content and picture files from the
 * source tree and compares them.
 */
#include "activities/recognition/reconozco/reconozco_scroll_control.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "activities/recognition/recognition_fixture.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

class Reconozco : public RecognitionFixture {
protected:
    Reconozco() {
        h.load("Reconocimiento_ReconozcoTusEmociones");
        h.advance(0.6);
    }
    ReconozcoScrollControl& c() { return component<ReconozcoScrollControl>("ReconozcoScrollControl"); }
    // fase counts from 0 and the object names from 1, so the first page's first button is
    // Pagina1/Opcion1.
    std::string opcion(int i) { return "Pagina" + std::to_string(c().fase + 1) + "/Opcion" + std::to_string(i); }
    // The option of the current page that holds (or does not hold) the answer.
    std::string buscar(bool correcta) {
        const std::string& esperada = c().datosDe(c().fase)->imagenes[0].respuestaCorrecta;
        // Returns the first option whose match equals correcta. With false on a page of three or
        // four options, that is the first of several wrong ones.
        for (int i = 1; i <= ReconozcoScrollControl::opcionesDe(c().fase); ++i)
            if ((textoOpcion(opcion(i)) == esperada) == correcta) return opcion(i);
        ADD_FAILURE() << "no such option on page " << c().fase + 1;
        return opcion(1);
    }
    std::string textoOpcion(const std::string& path) { return at(path + "/Texto").getComponent<engine::Text>()->text; }
    engine::Color color(const std::string& path) { return at(path).getComponent<engine::Image>()->color; }
};

TEST_F(Reconozco, ASecondTapOnAnAnsweredPageDoesNothing) {
    // Both paths are looked up before the first tap, while the page is untouched.
    const std::string bien = buscar(true), mal = buscar(false);
    tap(bien);
    tap(mal);
    EXPECT_EQ(c().sumaAciertos, 1);
    // White is the colour of an untouched button; a graded wrong tap would have turned it red.
    EXPECT_EQ(color(mal), engine::Color::white());
    EXPECT_EQ(played("click"), 1);
    // Just past the 1.5 s delay of the move. The further 2 s below leave time for a second move to
    // show, had the ignored tap scheduled one.
    h.advance(1.6);
    EXPECT_EQ(h.label("TextoFase"), "2/13");  // one move, not two
    h.advance(2);
    EXPECT_EQ(h.label("TextoFase"), "2/13");
    tap(buscar(false));  // the new page takes its tap
    EXPECT_EQ(played("click"), 2);
}

TEST_F(Reconozco, RightAndWrongTapsGiveTheirFeedback) {
    const std::string mal = buscar(false);
    tap(mal);
    EXPECT_EQ(color(mal), c().rojo);
    EXPECT_EQ(at("Pagina1/Imagen").getComponent<engine::Animator>()->current(), "desvanecer");
    // The error sound is due 0.3 s after the tap, so it must be absent now and present after 0.31
    // s.
    EXPECT_EQ(played("error"), 0);
    h.advance(0.31);
    EXPECT_EQ(played("error"), 1);
    // Brings the time since the tap to 2.51 s, past the move at 1.5 s, so the next lookup finds a
    // page that still accepts a tap.
    h.advance(2.2);
    const std::string bien = buscar(true);
    tap(bien);
    EXPECT_EQ(color(bien), c().verde);
    EXPECT_TRUE(c().correcto->activeSelf());
    // The mark's clip switches it off at 1 s; 1.05 s is just beyond that.
    h.advance(1.05);
    EXPECT_FALSE(c().correcto->activeSelf());  // the check mark hides itself
}

TEST_F(Reconozco, TheAnswerMatchesExactly) {
    // Each text differs from the answer in one respect: a small first letter, a trailing space,
    // capitals throughout, a missing accent. Every case uses up a page, as a page takes one tap.
    const char* casos[] = {"alegría", "Alegría ", "ALEGRÍA", "Alegria"};
    for (const char* texto : casos) {
        auto& d = *c().datosDe(c().fase);
        // The lookup must come before the answer is replaced, because buscar() compares the labels
        // with respuestaCorrecta. The new label stays, since mostrar() writes labels only from
        // start().
        const std::string bien = buscar(true);
        d.imagenes[0].respuestaCorrecta = "Alegría";
        at(bien + "/Texto").getComponent<engine::Text>()->text = texto;
        tap(bien);
        EXPECT_EQ(color(bien), c().rojo) << texto;
        h.advance(2.5);
    }
    EXPECT_EQ(c().sumaAciertos, 0);
}

TEST_F(Reconozco, TheLastPageEndsOnceWithTheGradedPoints) {
    for (int pagina = 0; pagina < ReconozcoScrollControl::kPaginas - 1; ++pagina) {
        // Page indexes 0 to 9 are answered right, 10 and 11 wrong.
        tap(buscar(pagina < 10));  // ten right, two wrong
        h.advance(2.5);            // the move starts at 1.5 s
    }
    ASSERT_EQ(h.label("TextoFase"), "13/13");
    const std::string bien = buscar(true), mal = buscar(false);
    // The wrong tap comes first and is the one that counts, so the total stays at ten right
    // answers. Had the second tap been graded as well, it would be eleven and the points below
    // would differ.
    tap(mal);
    tap(bien);
    EXPECT_EQ(h.animState("Fader"), "Fade_out");
    // The scene changes before the 1.5 s move scheduled by the last tap would be due.
    h.advance(1.05);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    EXPECT_EQ(ResultadosController::puntos, 770);
    EXPECT_EQ(ResultadosController::actividad, ReconozcoScrollControl::kActividad);
    EXPECT_EQ(SubmenuController::ultimaActividad, ReconozcoScrollControl::kActividad);
}

// The situation's picture never answers for the child: no emoji face in
// it, and where "Alegría" is a wrong option the child in it does not smile
// (the plain OpenMoji girl, boy and person pictures all smile, unless our
// own face is drawn over theirs). The child of a frightening or surprising
// situation shows that emotion: one of our faces over a child, not a
// figure whose gesture means something else (the deaf person's hand at the ear).
TEST(ReconozcoImagenes, NoSituationShowsAnEmojiFaceOrASmilingChildOnAPageThatIsNotJoy) {
    const std::filesystem::path raiz = ONDREL_SOURCE_DIR;
    auto leer = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        // With exceptions turned off, a missing or malformed file gives a discarded value, which
        // the is_object() check below turns into a test failure.
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json contenido = leer(raiz / "assets/content/Reconocimiento_ReconozcoTusEmociones.json");
    const nlohmann::json mapa = leer(raiz / "assets/pictures.json");
    ASSERT_TRUE(contenido.is_object() && mapa.is_object());
    // Keeps the part before the first hyphen, so 1F467-1F3FD gives 1F467. Without a hyphen, find()
    // returns npos and the whole code is kept.
    auto primero = [](const std::string& codigo) { return codigo.substr(0, codigo.find('-')); };
    auto esCara = [&](const std::string& codigo) {
        // stoul stops at the first character that is not a hex digit: drawn/cara_miedo parses as
        // D, which is 13 and outside all the ranges. An empty code makes it throw, which fails the
        // test.
        const unsigned long c = std::stoul(primero(codigo), nullptr, 16);
        return (c >= 0x1F600 && c <= 0x1F637) || (c >= 0x1F641 && c <= 0x1F644) || (c >= 0x1F910 && c <= 0x1F92F) ||
               (c >= 0x1F970 && c <= 0x1F97A) || (c >= 0x1FAE0 && c <= 0x1FAE8) || c == 0x2639 || c == 0x263A;
    };
    const std::set<std::string> sonrien = {"1F466", "1F467", "1F468", "1F469", "1F471", "1F9D1", "1F9D2"};
    int vistas = 0;
    for (const auto& [clave, registros] : contenido.items()) {
        // Only keys that begin with iteracion hold question records; titulo and the other texts
        // are skipped.
        if (clave.rfind("iteracion", 0) != 0) continue;
        for (const auto& r : registros)
            for (const auto& i : r.at("imagenes")) {
                const std::string nombre = "reconocimiento/" + i.at("imagen").get<std::string>();
                ASSERT_TRUE(mapa.contains(nombre)) << nombre;
                ++vistas;
                const auto& entrada = mapa[nombre];
                const std::string figura = entrada.value("code", "");
                const auto& o = r.at("opciones");
                // True when Alegría is offered as a wrong option, the case in which a smile would
                // point the child to it.
                const bool alegriaEquivocada = i.at("respuestaCorrecta") != "Alegría" &&
                                               std::find(o.begin(), o.end(), "Alegría") != o.end();
                // Our own face drawn over the child's covers its smile.
                const auto& partes = entrada.value("parts", nlohmann::json::array());
                const bool caraPropia = std::any_of(partes.begin(), partes.end(), [](const auto& p) {
                    return p.value("code", "").rfind("drawn/cara_", 0) == 0;
                });
                EXPECT_FALSE(alegriaEquivocada && sonrien.count(primero(figura)) && !caraPropia)
                    << nombre << ": a smiling " << figura;
                EXPECT_FALSE(esCara(figura)) << nombre << ": " << figura;
                for (const auto& p : entrada.value("parts", nlohmann::json::array()))
                    EXPECT_FALSE(esCara(p.value("code", ""))) << nombre << ": " << p.value("code", "");
            }
    }
    // The exact count proves that the loops visited the pictures; with a renamed key they could
    // pass without checking anything. Adding or removing a picture changes this number.
    EXPECT_EQ(vistas, 16);
    // Spelling out std::pair in the first row fixes the element type, so the other rows can be
    // plain braces.
    for (const auto& [imagen, cara] : {std::pair{"EmilioRuido", "drawn/cara_miedo"},
                                       {"CamilaPerro", "drawn/cara_miedo"},
                                       {"LeonardoBosque", "drawn/cara_miedo"},
                                       {"PabloFiesta", "drawn/cara_sorpresa"},
                                       {"LupitaMago", "drawn/cara_sorpresa"},
                                       {"GaelCaja", "drawn/cara_sorpresa"}}) {
        const auto& entrada = mapa["reconocimiento/" + std::string(imagen)];
        const auto& partes = entrada.value("parts", nlohmann::json::array());
        ASSERT_FALSE(partes.empty()) << imagen;
        EXPECT_EQ(partes[0].value("code", ""), cara) << imagen;
        // The face must share the figure's horizontal position and width to cover its head.
        EXPECT_EQ(partes[0].value("x", 0.0), entrada.value("x", 0.0)) << imagen << ": the face off the child's head";
        EXPECT_EQ(partes[0].value("w", 0.0), entrada.value("w", 0.0)) << imagen << ": the face off the child's head";
    }
}

}  // namespace
}  // namespace ondrel
