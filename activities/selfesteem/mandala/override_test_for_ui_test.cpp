/*
 * Calls both interface overrides directly on the fixture's canvas, then checks that the Canvas
 * object is still active and that each message was logged exactly once.
 */
#include "activities/selfesteem/mandala/override_test_for_ui.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"

namespace ondrel {
namespace {

using LoggingCanvas = DevHerramientasFixture;

TEST_F(LoggingCanvas, TheCanvasVariantOnlyLogsItsInterfaceHiding) {
    lienzo().HideUI();
    lienzo().ShowUI();
    EXPECT_TRUE(h.obj("Canvas").activeSelf());
    EXPECT_EQ(h.log().count("Do your overriding HideUI() here"), 1);
    EXPECT_EQ(h.log().count("Do your overriding ShowUI() here"), 1);
}

}  // namespace
}  // namespace ondrel
