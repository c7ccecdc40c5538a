/*
 * Checks the profile sheet from stored text to finished widget: colour texts, the four lists, the
 * figure of each gender, the typed name, lists that are too short, and how well the eyes stand out
 * from the skin. Most tests write preferences, load the "PerfilResultados" scene through the
 * fixture and look at the page's handles. The writing has to come first because the page reads the
 * store once, when it starts. The colour and short-list tests put the component on a bare object
 * instead, with just the widgets they need.
 */
#include "reports/perfil_resultados_script.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "core/data/profile_keys.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "profile/yo_soy_piezas.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using engine::Color;
using Profile = ReportFixture;

void setString(const std::string& key, const std::string& value) {
    engine::PrefsStore::current().setString(key, value);
}
void setInt(const std::string& key, int value) { engine::PrefsStore::current().setInt(key, value); }

// A comma as the decimal mark, in the C library and in C++ streams, while it lives.
struct ComaDecimal {
    // Overrides the decimal mark alone; the rest of the number format stays that of the classic
    // locale.
    struct Coma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The order of the two members matters: the C locale's name is saved before the C++ global
    // locale is replaced, as that call may change the C locale too. The new locale owns the facet,
    // so nothing deletes it here.
    ComaDecimal()
        : before(std::setlocale(LC_ALL, nullptr)),
          previous(std::locale::global(std::locale(std::locale::classic(), new Coma))) {
        // The first installed locale wins. Where none of the three exists the C library keeps its
        // point, and only the C++ side has the comma.
        for (const char* name : {"es_MX.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
            if (std::setlocale(LC_NUMERIC, name)) break;
    }
    // The C locale is set last because restoring a named C++ locale also sets the C one, which
    // would undo it.
    ~ComaDecimal() {
        std::locale::global(previous);
        std::setlocale(LC_ALL, before.c_str());
    }
    // A copy, since the buffer returned by setlocale may be overwritten by a later call.
    std::string before;
    std::locale previous;
};

// Each colour text painted on an image and on a sprite that start in the
// authored colour; an unreadable text keeps it and logs one line.
void expectColourTexts(engine::Harness& h) {
    // Differs from each readable result below, so keeping the colour and painting it cannot be
    // mistaken for each other.
    const Color authored = Color::bytes(10, 20, 30);
    struct Case {
        const char* texto;
        bool leido;
        Color esperado;
    };
    // The first text has an alpha of 0.500 and must still come out opaque. The unreadable ones are
    // an empty text, one with two parts, and one with a word as its third part.
    const Case cases[] = {
        {"RGBA(0.200, 0.400, 0.600, 0.500)", true, {0.2f, 0.4f, 0.6f, 1}},
        {"RGBA(1.000, 0.500, 0.000, 1.000)", true, {1, 0.5f, 0, 1}},
        {"0.1,0.2,0.3", true, {0.1f, 0.2f, 0.3f, 1}},
        {"", false, authored},
        {"RGBA(1.000, 0.500)", false, authored},
        {"RGBA(1.000, 0.500, azul, 1.000)", false, authored},
    };
    engine::Object& o = h.app().createObject("Pagina");
    auto& page = o.addComponent<perfilResultadosScript>();
    auto& image = h.app().createObject("Imagen").addComponent<engine::Image>();
    auto& sprite = h.app().createObject("Sprite").addComponent<engine::SpriteRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        // Colour and log are reset for each case, so neither a colour nor a log line left by the
        // case before can count for this one.
        image.color = sprite.color = authored;
        h.log().clear();
        page.pintar(&image, c.texto);
        page.pintarOjos(&sprite, c.texto);
        EXPECT_EQ(image.color, c.esperado);
        EXPECT_EQ(sprite.color, c.esperado);
        // Two lines for an unreadable text, one from pintar and one from pintarOjos.
        EXPECT_EQ(h.log().count("not readable"), c.leido ? 0 : 2);
    }
}

TEST_F(Profile, ColourTextsPaintOpaqueOrKeepTheAuthoredColour) { expectColourTexts(h); }

TEST_F(Profile, ColourTextsReadTheSameUnderACommaDecimalLocale) {
    // Has to stay alive during the checks; its destructor puts both locales back when the test
    // ends. A parser that followed the locale would stop at the point and read "0.200" as 0.
    const ComaDecimal coma;
    expectColourTexts(h);
}

struct ListCase {
    const char* lista;                                   // meGusta, dificil, habilidades or prefiero
    std::vector<std::string> unos;                       // keys set to 1
    std::vector<std::string> otros;                      // keys set to another value
    std::vector<std::pair<int, std::string>> etiquetas;  // label index -> text
};

TEST_F(Profile, ListsHoldTheChosenLinesThenTheClosingLine) {
    std::vector<std::string> habilidades;
    // Taken from the table itself, so all abilities are chosen and the 19 lines fill labels 0 to
    // 18, with the closing line at 19. A new row shifts the indices expected below.
    for (const RenglonPerfil& r : renglonesHabilidades()) habilidades.push_back(r.clave);
    // The keys in the first case are given in table order and the labels are expected in that
    // order too. "OtraDificultad" is not stored by the loop below, which is why that closing line
    // ends after its colon.
    const ListCase cases[] = {
        {"meGusta",
         {"Correr", "Leer"},
         {},
         {{0, "Correr."}, {1, "Leer."}, {2, "Tema favorito: los dinosaurios"}, {3, ""}, {7, ""}}},
        {"meGusta", {}, {{"HacerDibujos"}}, {{0, "Tema favorito: los dinosaurios"}, {1, ""}}},  // 2 is not 1
        {"dificil", {"ComprenderChistes"}, {}, {{0, "Comprender chistes."}, {1, "Otra dificultad: "}}},
        {"habilidades",
         habilidades,
         {},
         {{0, "Leer libros."},
          {17, "Armar rompecabezas."},
          {18, "Jugar deportes."},
          {19, "Otra habilidad: cantar <b>fuerte</b>"}}},
        {"prefiero",
         {"EstarEnLaBiblioteca/SalirAlPatio"},
         {},
         {{0, "Estar con amigos que hablar de mi tema favorito."},
          {1, "Estar en la biblioteca que salir al patio."},
          {6, "Prefiero: jugar con mi perro"}}},
        {"prefiero",
         {"HablarDeTemaFavorito/EstarConAmigos"},
         {"EstarEnLaBiblioteca/SalirAlPatio"},
         {{0, "Hablar de mi tema favorito que estar con amigos."},
          {1, "Salir al patio que estar en la biblioteca."},
          {5, "Dibujar que jugar juegos de mesa."}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.lista + (c.unos.empty() ? std::string() : " " + c.unos[0]));
        // Clears the answers of the case before, which would otherwise add lines to the same
        // lists.
        engine::PrefsStore::current().deleteAll();
        setString("TemaFavorito", "los dinosaurios");
        setString("OtraHabilidad", "cantar <b>fuerte</b>");
        setString("OtraPreferencia", "jugar con mi perro");
        for (const auto& k : c.unos) setInt(k, 1);
        for (const auto& k : c.otros) setInt(k, 2);
        h.load("PerfilResultados");
        const auto& page = *h.obj("perfilResultadosScript").getComponent<perfilResultadosScript>();
        const std::string lista = c.lista;
        // Binds to the page's own vector without copying it. The at() below throws when the scene
        // has fewer labels than a case expects, so a missing label cannot pass unnoticed.
        const auto& labels = lista == "meGusta"       ? page.meGustaLista
                             : lista == "dificil"     ? page.seMeHaceDificilLista
                             : lista == "habilidades" ? page.habilidadesLista
                                                      : page.prefieroLista;
        for (const auto& [i, esperado] : c.etiquetas) EXPECT_EQ(labels.at(static_cast<size_t>(i))->text, esperado) << i;
    }
}

TEST_F(Profile, TheChosenGenderShowsAloneInTheStoredColours) {
    for (const char* genero : {"Mujer", "Hombre"}) {
        SCOPED_TRACE(genero);
        engine::PrefsStore::current().deleteAll();
        setString(std::string(profile_keys::kGenero), genero);
        setString(std::string(profile_keys::kNombre), "Sofía");
        setString(std::string(profile_keys::kHexColorPelo), "RGBA(0.100, 0.050, 0.000, 1.000)");
        setString(std::string(profile_keys::kHexColorPiel), "RGBA(0.900, 0.700, 0.500, 1.000)");
        setString(std::string(profile_keys::kHexColorOjos), "RGBA(0.000, 0.500, 0.200, 1.000)");
        setString(std::string(profile_keys::kHexColorCamisa), "RGBA(0.600, 0.200, 0.800, 1.000)");
        // Taken after the setup and compared again once the scene has run: showing the sheet must
        // not add or drop a key.
        const std::vector<std::string> keys = engine::PrefsStore::current().keys();
        h.load("PerfilResultados");
        auto& page = *h.obj("perfilResultadosScript").getComponent<perfilResultadosScript>();
        const bool mujer = std::string(genero) == "Mujer";
        EXPECT_EQ(page.personajeMujer->activeInHierarchy(), mujer);
        EXPECT_EQ(page.personajeHombre->activeInHierarchy(), !mujer);
        const Color pelo{0.1f, 0.05f, 0, 1}, piel{0.9f, 0.7f, 0.5f, 1}, ojos{0, 0.5f, 0.2f, 1},
            ropa{0.6f, 0.2f, 0.8f, 1};
        EXPECT_EQ(mujer ? page.peloMujer->color : page.peloHombre->color, pelo);
        EXPECT_EQ(mujer ? page.pielMujer->color : page.pielHombre->color, piel);
        EXPECT_EQ(mujer ? page.ojo1Mujer->color : page.ojo1Hombre->color, ojos);
        EXPECT_EQ(mujer ? page.ojo2Mujer->color : page.ojo2Hombre->color, ojos);
        EXPECT_EQ(mujer ? page.blusaMujer->color : page.camisaHombre->color, ropa);
        // The swatch follows the shirt colour for both genders.
        EXPECT_EQ(page.colorFavorito->color, ropa);
        // The hidden figure keeps its authored colours.
        EXPECT_NE(mujer ? page.peloHombre->color : page.peloMujer->color, pelo);
        EXPECT_EQ(page.textoNombre->text, "Hola, yo soy Sofía");
        EXPECT_EQ(engine::PrefsStore::current().keys(), keys);
        EXPECT_FALSE(logged("not readable"));
    }
}

// The contrast ratio of two colours as web accessibility rules define it: channels made linear,
// weighted to a luminance, 0.05 added, the lighter over the darker. White on black gives 1.05 /
// 0.05 = 21 and equal colours give 1. The order of the arguments does not matter, and the added
// 0.05 keeps the divisor above zero for ordinary colours.
double contraste(Color a, Color b) {
    auto l = [](Color c) {
        auto f = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b) + 0.05;
    };
    return std::max(l(a), l(b)) / std::min(l(a), l(b));
}

// For every skin and eye colour the builder offers, the eye's outline
// reads: along the horizontal line through the eyes, from the middle of
// the face outward, the first 8 pixels of the eye hold one that stands out from
// the skin by 3:1, so the eye never melts into the face.
TEST_F(Profile, TheEyesOutlineReadsOnEverySkinWithEveryEyeColour) {
    // This test judges drawn pixels and not fields, so it needs a real renderer and stops at once
    // if none opens.
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    const ContentFile builder = kit::loadContent("Autoestima_YoSoy");
    const std::vector<Color> pieles = yosoy::rowColors(builder, "coloresPiel"),
                             ojos = yosoy::rowColors(builder, "coloresOjos");
    // Guards the size of the sweep: 10 skins by 10 eye colours, two genders and two eyes make 400
    // checks. With an empty row the loops would pass without checking a thing.
    ASSERT_EQ(pieles.size(), 10u);
    ASSERT_EQ(ojos.size(), 10u);
    for (const char* genero : {"Mujer", "Hombre"}) {
        setString(std::string(profile_keys::kGenero), genero);
        h.load("PerfilResultados");
        h.advance(0.5);
        auto& page = *h.obj("perfilResultadosScript").getComponent<perfilResultadosScript>();
        const bool mujer = std::string(genero) == "Mujer";
        engine::Image* piel = (mujer ? page.pielMujer : page.pielHombre).get();
        engine::Image* iris[2] = {(mujer ? page.ojo1Mujer : page.ojo1Hombre).get(),
                                  (mujer ? page.ojo2Mujer : page.ojo2Hombre).get()};
        for (size_t p = 0; p < pieles.size(); ++p)
            for (const Color& colorOjos : ojos) {
                // The colours are set straight on the images, past the colour texts. The step and
                // the paint that follow are needed before reading, or the pixels would still show
                // the previous pair.
                piel->color = pieles[p];
                iris[0]->color = iris[1]->color = colorOjos;
                h.step();
                renderer->paintPending();
                const engine::Vec2 c1 = engine::rectOf(iris[0]->object()).screenCenter(),
                                   c2 = engine::rectOf(iris[1]->object()).screenCenter();
                // For eyes 60 pixels apart n is 30. The strip read below then has 61 pixels, from
                // one eye's centre to the other's, with the middle of the face at index 30.
                const int n = static_cast<int>(c2.x - c1.x) / 2;  // from the middle of the face to an eye's centre
                auto t = renderer->readPixels({c1.x, c1.y, 2.f * n + 1, 1});
                ASSERT_TRUE(t);
                for (int lado = 0; lado < 2; ++lado) {
                    // Counts outward from the middle of the face, to the left for the first eye
                    // and to the right for the second, so the same search serves both.
                    auto at = [&](int i) { return t->getPixel(lado == 0 ? n - i : n + i, 0); };
                    const Color cara = pieles[p];
                    // Still skin if the three channel differences add up to less than 0.06, about
                    // 15 of 255 steps, which allows for rounding in the drawn colour.
                    auto esCara = [&](int i) {
                        const Color a = at(i);
                        return std::abs(a.r - cara.r) + std::abs(a.g - cara.g) + std::abs(a.b - cara.b) < 0.06f;
                    };
                    // The walk must begin on skin; if something else covered the middle of the
                    // face, the edge found next would not be the eye's.
                    ASSERT_TRUE(esCara(0));
                    int borde = 0;
                    while (borde < n && esCara(borde)) ++borde;
                    double mejor = 0;
                    // Looks at up to 8 pixels from the first one that is not skin and keeps the
                    // strongest contrast. If the whole way was skin, borde equals n, the loop does
                    // not run and mejor stays 0, so an eye that cannot be told from the face
                    // fails.
                    for (int i = borde; i < std::min(borde + 8, n); ++i)
                        mejor = std::max(mejor, contraste(at(i), cara));
                    EXPECT_GE(mejor, 3.0) << genero << ", skin " << p + 1 << ", eyes "
                                          << int{Color::toByte(colorOjos.r)} << " " << int{Color::toByte(colorOjos.g)}
                                          << " " << int{Color::toByte(colorOjos.b)} << ", eye " << lado + 1;
                }
            }
    }
}

TEST_F(Profile, TheTypedNameShowsAsTyped) {
    setString(std::string(profile_keys::kNombre), "<color=red>Ana</color> <b>");
    h.load("PerfilResultados");
    // plainText gives what the reader sees. The text field itself holds the escaped form, so
    // comparing that would tie the test to the way of escaping.
    EXPECT_EQ(h.obj("textoNombre").getComponent<engine::Text>()->plainText(),
              "Hola, yo soy <color=red>Ana</color> <b>");
}

TEST_F(Profile, AListShorterThanItsAnswersFillsWhatItHasAndLogsOnce) {
    // Three answers for two labels. In table order "Correr" and "Leer" fit, "Caminar" does not,
    // and the filling stops there without trying the closing line, hence the single log line.
    for (const char* k : {"Correr", "Leer", "Caminar"}) setInt(k, 1);
    engine::Object& o = h.app().createObject("Pagina");
    auto& page = o.addComponent<perfilResultadosScript>();
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 2; ++i) {
        auto& t = h.app().createObject("Renglon" + std::to_string(i)).addComponent<engine::Text>();
        page.meGustaLista.push_back(engine::Handle<engine::Text>(&t));
        labels.push_back(&t);
    }
    page.prefieroLista.resize(6);  // no label 6 for the closing line, and empty handles
    // The step runs the page's start() without a scene. The name, figure and swatch handles are
    // empty here, so this also covers a page that lacks them.
    h.step();
    EXPECT_EQ(labels[0]->text, "Correr.");
    EXPECT_EQ(labels[1]->text, "Leer.");
    EXPECT_EQ(h.log().count("meGustaLista has 2 labels"), 1);
    EXPECT_EQ(h.log().count("prefieroLista has 6 labels"), 1);
    // With no labels and no difficulty chosen, the closing line is the first to be written and the
    // one that gets logged.
    EXPECT_EQ(h.log().count("seMeHaceDificilLista has 0 labels"), 1);
}

}  // namespace
}  // namespace ondrel
