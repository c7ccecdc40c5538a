#include "core/widgets/delante_del_fader.h"

#include <gtest/gtest.h>

#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

// A canvas in front of the fader shows, and takes taps, while the fader lets
// most of the screen through; from the moment the screen fades out, and
// while another dialog is open, it neither shows nor takes taps.
TEST(DelanteDelFader, FollowsTheFaderAndStandsBackForAnOpenDialog) {
    engine::Harness h;
    engine::Handle<engine::Object> otro;
    h.app().registerScene("Frente", [&otro](engine::App& app) {
        kit::screenCanvas(app);
        engine::Object& frente = kit::screenCanvas(app, "Frente", 1100);
        frente.addComponent<DelanteDelFader>().bajoDialogos = true;
        otro = engine::Handle<engine::Object>(&yesNoDialog(
            app, "Otro", "¿Seguro?", [] {}, [] {}));
        kit::fader(app);
    });
    h.load("Frente");
    h.advance(1);
    auto& fader = *h.obj("Fader").getComponent<engine::Image>();
    auto& grupo = *h.obj("Frente").getComponent<engine::CanvasGroup>();
    const struct {
        const char* state;
        float faderAlpha;
        bool faderTakesTaps, dialog;
        float alpha;
        bool takesTaps;
    } cases[] = {
        {"clear", 0, false, false, 1, true},
        {"clear, holding the screen's taps", 0, true, false, 1, true},
        {"fading in, nearly clear", 0.3f, false, false, 1, true},
        {"fading in, still dark", 0.7f, false, false, 0, false},
        {"fading out", 0.3f, true, false, 0, false},
        {"fading out, its first step", 0.01f, true, false, 0, false},
        {"dark", 1, true, false, 0, false},
        {"another dialog open", 0, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        fader.color.a = c.faderAlpha;
        fader.raycastTarget = c.faderTakesTaps;
        otro->setActive(c.dialog);
        otro->getComponent<engine::Image>()->raycastTarget = c.dialog;
        h.step();
        fader.color.a = c.faderAlpha;  // the fader's own animation may have moved it
        h.step();
        EXPECT_FLOAT_EQ(grupo.alpha, c.alpha);
        EXPECT_EQ(grupo.blocksRaycasts, c.takesTaps);
    }
}

}  // namespace
}  // namespace ondrel
