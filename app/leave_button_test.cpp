// The leave button of an activity answers in every state of its screen:
// while the answer's feedback plays, while the page turns and while the
// screen holds its own taps.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes.h"
#include "engine/testing/harness.h"

namespace ondrel {
namespace {

bool leaveDialogOpen(engine::Harness& h) { return h.obj("ModalSalir").transform.localScale.x > 0.5f; }

TEST(LeaveButton, ATapOnSalirOpensTheDialogDuringFeedbackAndThePageTurn) {
    const struct {
        const char* when;
        double after;  // seconds after the answer
    } cases[] = {{"feedback", 0.3}, {"page turn", 1.6}, {"after the turn, still held", 1.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        engine::Harness h;
        registerAllScenes(h.app());
        h.load("HabilidadesSociales_BuenosDias");
        h.advance(1);
        h.tap("Opcion3");
        h.advance(c.after);
        h.tap("BotonSalir");
        h.advance(0.5);
        EXPECT_TRUE(leaveDialogOpen(h));
        h.tap("BotonSiSalir");
        h.advance(1.5);
        EXPECT_EQ(h.app().activeSceneName(), "SubmenuHabilidades");
    }
}

}  // namespace
}  // namespace ondrel
