/*
 * Runs the results menu against real score and diary data and checks its two locks, its layout and
 * its way out to other scenes. Most tests follow one path: put the data in place, load
 * SubmenuResultados so that the script's start works out the locks, then look at notices, images
 * and taps. A changed database shows only after another load. The final test builds the script by
 * hand instead, to show that the diary menu leaves notices and buttons as they were.
 */
#include "reports/submenu_resultados_script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reports/actividad_resultados_tabla.h"
#include "reports/boton_resultados_script.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using Menu = ReportFixture;

// Must match the script's own rule character for character, since PerfilString is compared whole.
const std::string kRegla = "-------------------------------\n";

// The WCAG contrast ratio: sRGB channels are made linear, weighted into a luminance, and the
// lighter is divided by the darker with 0.05 added to both. Equal colours give 1, white on black
// 1.05 / 0.05 = 21. Alpha is ignored, so callers check opacity themselves.
float contraste(engine::Color a, engine::Color b) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    auto luz = [&](engine::Color c) { return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b); };
    const float x = luz(a), y = luz(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

TEST_F(Menu, ProfileNoticeListsTheMissingSelfEsteemActivities) {
    struct Case {
        std::vector<int> hechas;
        std::string aviso;  // empty: open
    };
    const std::string header = std::string("Actividades Faltantes:\n") + kRegla;
    const Case cases[] = {
        {{0, 2, 4}, header + "-Mis habilidades son...\n" + kRegla + "-Me resulta difícil\n" + kRegla},
        {{},
         header + "-Yo soy...\n" + kRegla + "-Mis habilidades son...\n" + kRegla + "-Lo que prefiero\n" + kRegla +
             "-Me resulta difícil\n" + kRegla + "-Lo que me gusta\n" + kRegla},
        {{0, 1, 2, 3, 4}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hechas.size());
        // Scores from the previous case would otherwise count as done in this one.
        Calificacion_DataService("OndrelDB.db").EliminarTodo();
        for (int k : c.hechas) score(0, k, 1000, "01/03/2020 10:00:00 a. m.");
        // Two visits: the notice is built afresh, never appended to.
        h.load("SubmenuResultados");
        h.load("SubmenuResultados");
        if (c.aviso.empty()) {
            EXPECT_FALSE(shown("BotonPerfil", "PerfilText"));
            EXPECT_FALSE(shown("BotonPerfil", "ImagenOpacaPerfil"));
            EXPECT_EQ(tapAndWait("BotonPerfil"), "PerfilResultados");
        } else {
            const auto& s = *h.obj("SubmenuResultadosScript").getComponent<SubmenuResultadosScript>();
            EXPECT_EQ(s.PerfilString, c.aviso);
            // Shown as a list: the heading, then a row for each missing
            // activity in order, with drawn rules in place of the hyphens.
            EXPECT_EQ(text("PerfilText"), "Actividades Faltantes:");
            std::vector<std::string> filas, esperadas;
            for (int k = 0; k < SubmenuResultadosScript::kMaxFaltantes; ++k) {
                engine::Object& fila =
                    *h.obj("PerfilText").childByName("Filas")->childByName("Faltante" + std::to_string(k + 1));
                // Hidden rows are left out, so a row wrongly shown or wrongly hidden makes the
                // lists differ.
                if (fila.activeInHierarchy()) filas.push_back(fila.getComponent<engine::Text>()->text);
            }
            // Derives the expected rows from the raw notice. A second hyphen at at + 2 marks a
            // rule; otherwise the entry runs from there to the next line break. For a break at 0
            // followed by "-Yo soy..." the next break is at 11, and 11 - 0 - 2 gives the 9
            // characters of the name.
            for (size_t at = c.aviso.find("\n-"); at != std::string::npos; at = c.aviso.find("\n-", at + 1))
                if (c.aviso[at + 2] != '-')
                    esperadas.push_back(c.aviso.substr(at + 2, c.aviso.find('\n', at + 1) - at - 2));
            EXPECT_EQ(filas, esperadas);
            EXPECT_FALSE(h.obj("BotonPerfil").getComponent<engine::Image>()->raycastTarget);
            EXPECT_EQ(tapAndWait("BotonPerfil"), "SubmenuResultados");
        }
    }
}

// The cards of the results menu and of each area's results lie below the
// title band, and a locked card's own title does not show through its
// notice: the lock writes it again above the notice, as readable on the
// dimming as any card's title on its card. The five areas' names share one
// size of letter.
TEST_F(Menu, CardsStartBelowTheBandAndALockDimsTheTitle) {
    std::vector<std::string> escenas = {"SubmenuResultados"};
    for (const AreaInfo& a : areas()) escenas.push_back(reportes::submenuDeApartado(a.apartado));
    for (const std::string& escena : escenas) {
        SCOPED_TRACE(escena);
        h.load(escena);
        h.step(2);
        engine::Vec2 banda[4];
        engine::rectOf(h.obj("Franja")).screenCorners(banda);
        // Larger y is higher, so the smaller of the two is the band's lower edge, which no card
        // may rise above.
        const float bajoBanda = std::min(banda[0].y, banda[2].y);
        int tarjetas = 0;
        h.app().forEachObject([&](engine::Object& o) {
            if (!o.getComponent<botonResultadosScript>() || !o.activeInHierarchy()) return;
            ++tarjetas;
            engine::Vec2 c[4];
            engine::rectOf(o).screenCorners(c);
            EXPECT_LE(std::max(c[0].y, c[2].y), bajoBanda) << o.name();
        });
        // Guards against an empty pass: if no active object carried the option script, the loop
        // above would check nothing.
        EXPECT_GT(tarjetas, 2);
    }
    // No score or diary entry is written in this test, so both options come up locked.
    h.load("SubmenuResultados");
    h.step(2);
    for (const char* opaca : {"ImagenOpacaPerfil", "ImagenOpacaDiario"}) {
        ASSERT_TRUE(h.obj(opaca).activeInHierarchy()) << opaca;
        // Full opacity is what hides the card's own title, and it lets the contrast below be taken
        // against this colour alone.
        EXPECT_EQ(h.obj(opaca).getComponent<engine::Image>()->color.a, 1) << opaca;
    }
    const struct {
        const char* card;
        const char* title;
        const char* notice;
    } locked[] = {{"BotonPerfil", "TituloPerfil", "PerfilText"}, {"BotonDiario", "TituloDiario", "DiarioText"}};
    for (const auto& l : locked) {
        SCOPED_TRACE(l.card);
        ASSERT_TRUE(h.obj(l.title).activeInHierarchy());
        const auto& titulo = *h.obj(l.title).getComponent<engine::Text>();
        // Adding 5 skips "Boton", so "BotonPerfil" leads to "ImagenOpacaPerfil".
        const engine::Color fondo =
            h.obj(std::string("ImagenOpaca") + (l.card + 5)).getComponent<engine::Image>()->color;
        EXPECT_EQ(titulo.color.a, 1);
        // 4.5 is the WCAG AA minimum for text of normal size.
        EXPECT_GE(contraste(titulo.color, fondo), 4.5f);
        // Above the notice, clear of it.
        engine::Vec2 t[4], n[4];
        engine::rectOf(h.obj(l.title)).screenCorners(t);
        engine::rectOf(h.obj(l.notice)).screenCorners(n);
        EXPECT_LE(std::max(n[0].y, n[2].y), std::min(t[0].y, t[2].y));
    }
    EXPECT_EQ(text("TituloPerfil"), "Mi perfil");
    EXPECT_EQ(text("TituloDiario"), "Mi diario de emociones");
    std::vector<int> tamanos;
    for (const AreaInfo& a : areas())
        tamanos.push_back(h.obj("Boton" + reportes::submenuDeApartado(a.apartado))
                              .childByName("Texto")
                              ->getComponent<engine::Text>()
                              ->fontSize);
    // Counting the sizes equal to the first one and expecting 5 proves that all five areas agree;
    // the next check keeps them from agreeing on something too small.
    EXPECT_EQ(std::count(tamanos.begin(), tamanos.end(), tamanos[0]), 5) << tamanos[0];
    EXPECT_GE(tamanos[0], 24);
}

TEST_F(Menu, DiaryResultsOpenOnceTheDiaryHoldsAnEntry) {
    h.load("SubmenuResultados");
    EXPECT_EQ(text("DiarioText"), "Contesta el Diario de Emociones para acceder");
    EXPECT_EQ(tapAndWait("BotonDiario"), "SubmenuResultados");
    diary("Alegre");
    // The lock is worked out only on start, so the new entry needs a fresh load to open the
    // option.
    h.load("SubmenuResultados");
    EXPECT_FALSE(shown("BotonDiario", "DiarioText"));
    EXPECT_FALSE(shown("BotonDiario", "ImagenOpacaDiario"));
    EXPECT_EQ(tapAndWait("BotonDiario"), "SubmenuResultadosDiarioDeEmociones");
}

TEST_F(Menu, UnreadableDatabaseKeepsBothOptionsLockedAndLogs) {
    // A folder under the database's name cannot be opened as a database, which drives both lock
    // methods into their catch blocks. It must exist before the load.
    std::filesystem::create_directories(h.paths().data / "OndrelDB.db");
    h.load("SubmenuResultados");
    EXPECT_TRUE(logged("profile stays locked"));
    EXPECT_TRUE(logged("diary results stay locked"));
    EXPECT_FALSE(h.obj("BotonPerfil").getComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(h.obj("BotonDiario").getComponent<engine::Image>()->raycastTarget);
}

TEST_F(Menu, OptionWithoutItsSceneStaysOnTheMenu) {
    h.load("SubmenuResultados");
    h.obj("SubmenuResultadosScript").getComponent<SubmenuResultadosScript>()->SeleccionarOpcion("NoExiste");
    h.advance(1.5);
    EXPECT_TRUE(logged("La escena NoExiste todavía no existe"));
    // The menu must still answer a tap: the missing scene is refused before the fade begins, so
    // nothing is left covering the options.
    EXPECT_EQ(tapAndWait("BotonSubmenuResultadosAutoestima"), "SubmenuResultadosAutoestima");
}

TEST_F(Menu, DiaryMenuTouchesNoNotice) {
    engine::Object& root = h.app().createObject("Menu");
    auto& s = root.addComponent<SubmenuResultadosScript>();
    // Set before the step below, because start reads it there.
    s.submenuDiario = true;
    engine::Object& aviso = h.app().createObject("Aviso");
    aviso.addComponent<engine::Text>().text = "Como en la escena";
    engine::Image& img = h.app().createObject("Imagen").addComponent<engine::Image>();
    // One notice and one image stand behind both options, so either lock acting would change the
    // text or turn off the taps.
    s.PerfilText = s.DiarioText = engine::Handle<engine::Object>(&aviso);
    s.ImagenBotonPerfil = s.ImagenBotonDiario = engine::Handle<engine::Image>(&img);
    h.step();
    EXPECT_TRUE(aviso.activeInHierarchy());
    EXPECT_EQ(aviso.getComponent<engine::Text>()->text, "Como en la escena");
    EXPECT_TRUE(img.raycastTarget);
}

}  // namespace
}  // namespace ondrel
