/*
 * Loads the two pages that show area names and checks the size each label ended up with: every
 * word must fit the label's width, and the letter must be at least 20. The measuring writes each
 * word into the live label and then restores the text.
 */
#include "reports/report_kit.h"

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "reports/report_fixture.h"

namespace ondrel {
namespace {

using AreaNames = ReportFixture;

// Whether every word of the label's text fits its width (no word breaks).
bool wordsFit(engine::Text& t) {
    const std::string text = t.text;
    const float width = engine::rectOf(t.object()).rect().w;
    bool fit = true;
    for (size_t from = 0; from <= text.size();) {
        const size_t blank = std::min(text.find(' ', from), text.size());
        t.text = text.substr(from, blank - from);
        fit = fit && t.preferredWidth() <= width;
        from = blank + 1;
    }
    t.text = text;
    return fit;
}

TEST_F(AreaNames, NoWordOfAnAreaNameBreaks) {
    struct Case {
        const char* scene;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"SubmenuResultados",
         {"BotonSubmenuResultadosAutoestima/Texto", "BotonSubmenuResultadosReconocimiento/Texto",
          "BotonSubmenuResultadosLiteralidad/Texto", "BotonSubmenuResultadosComunicacion/Texto",
          "BotonSubmenuResultadosHabilidadesSociales/Texto"}},
        {"ResultadosGenerales",
         {"BandaAutoestima/Nombre", "BandaComunicacion/Nombre", "BandaHabilidades/Nombre", "BandaLiteralidad/Nombre",
          "BandaReconocimiento/Nombre"}},
    };
    for (const Case& c : cases) {
        h.load(c.scene);
        for (const std::string& path : c.labels) {
            SCOPED_TRACE(path);
            // The child is looked up under its own card because names such as "Texto" repeat from
            // card to card.
            const size_t slash = path.find('/');
            engine::Object* o = h.obj(path.substr(0, slash)).childByName(path.substr(slash + 1));
            ASSERT_TRUE(o);
            engine::Text& t = *o->getComponent<engine::Text>();
            EXPECT_TRUE(wordsFit(t)) << t.text << " at " << t.fontSize;
            // The width check alone would also pass with tiny letters; 20 is the default lower
            // limit of the fitting functions.
            EXPECT_GE(t.fontSize, 20);
        }
    }
}

}  // namespace
}  // namespace ondrel
