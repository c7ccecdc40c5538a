// The activity's scripts, run through the same runner as
// `ondrel --headless --script FILE`: the whole colouring with a real
// capture on an offscreen frame, and the near-square layout left through
// the back dialog.
#include <filesystem>

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "core/data/first_run_prefs.h"
#include "engine/render/renderer.h"
#include "engine/script/script_runner.h"

#ifndef ONDREL_SOURCE_DIR
#define ONDREL_SOURCE_DIR "."
#endif

namespace ondrel {
namespace {

std::filesystem::path guion(const char* nombre) {
    return std::filesystem::path(ONDREL_SOURCE_DIR) / "activities/selfesteem/mandala/scripts" / nombre;
}

class MandalaScripts : public MandalaFixture {
protected:
    MandalaScripts() : MandalaFixture(false) {}
};

TEST_F(MandalaScripts, ColouringSavesAPictureToTheGalleryAndLeavesWithItsScore) {
    auto renderer = engine::Renderer::openOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    engine::installRenderSystem(h.app(), *renderer);
    engine::installScreenCapture(h.app(), renderer.get());
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(h.paths().data);  // the script's screenshot lands there
    h.load("SubmenuAutoestima");
    const engine::script::Result r = h.runScript(guion("colorear.txt"), renderer.get());
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    int pngs = 0;
    for (const auto& e : std::filesystem::directory_iterator(h.paths().gallery))
        pngs += e.path().extension() == ".png" && e.file_size() > 0;
    EXPECT_EQ(pngs, 1);
}

TEST_F(MandalaScripts, FourThirdsLayoutLeavesThroughTheBackDialog) {
    setUpAllPrefs();  // a fresh data folder as the app's start leaves it, which is how the script's header runs it
    engine::Screen::setSize(1024, 768);
    h.load(kMandalas43);
    const engine::script::Result r = h.runScript(guion("regresar_43.txt"));
    EXPECT_TRUE(r.ok()) << engine::script::summaryLine(r);
    EXPECT_EQ(h.app().activeSceneName(), kMenuMandalas);
}

}  // namespace
}  // namespace ondrel
