/*
 * Plays a small screen built from the dialog and exit button builders through simulated taps and
 * clock steps, then reads back animator states, raycast flags, the active scene and quit requests.
 * The fixture loads that screen beside bare destination scenes and lets its opening pass before a
 * test begins. Delayed effects are bracketed by a check shortly before and one shortly after they
 * are due. The link tests add a fake device that records what was opened, and two tests at the end
 * of their groups need no scene at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/data/handoff.h"
#include "core/widgets/boton_cerrar_modal_script.h"
#include "core/widgets/boton_salir_menus.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/hyperlink_script.h"
#include "core/widgets/modal_salir_script.h"
#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/script/layout_check.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Object;

// A report page that points its back button elsewhere when it starts.
class SetsBackTarget : public engine::Component {
public:
    // Must be assigned before the scene starts, since start() dereferences it unchecked.
    engine::Handle<Object> boton;
    // Overwrites the target after backButton stored its own, so the button has to read the field
    // when it leaves.
    void start() override { boton->getComponent<botonSalirMenus>()->escenarioObjetivo = "SubmenuResultados"; }
};

// Callers space the icons by x: 440 and 560 with a width of 96 leave 24 between them. The
// "Seleccionar" state is what the quit test expects a tap to play.
Object& icon(Object& canvas, const std::string& name, float x) {
    Object& o = kit::image(canvas, name, {x, 300, 96, 96}, engine::Color::white()).object();
    o.addComponent<engine::Animator>().addState("Seleccionar", engine::clips::scalePop(1, 1.2f, 1, 0.25f));
    return o;
}

void buildFixture(engine::App& app) {
    Object& canvas = kit::screenCanvas(app);
    leaveActivityDialog(canvas, 4, "SubmenuAutoestima");
    Object& back = backButton(canvas, "MenuDeOpciones");
    // Moved out of the top left corner, which the leave button also takes; overlapping, a tap
    // meant for one could land on the other.
    kit::place(back, {0, -300, 200, 84});
    app.createObject("Reporte").addComponent<SetsBackTarget>().boton = engine::Handle<Object>(&back);
    quitDialog(app, icon(canvas, "IconoCerrarApp", 560));
    informationDialog(app, icon(canvas, "IconoInformacion", 440));
    // Made after the builders, so they have to find the fader when the screen starts.
    kit::fader(app);
}

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.app().registerScene("Prueba", buildFixture);
        // "MenuDeOpciones" is the target the back button was built with; registered too, it makes
        // a lost override show up as the wrong active scene.
        for (const char* s : {"SubmenuAutoestima", "SubmenuResultados", "MenuDeOpciones"})
            h.app().registerScene(s, [](engine::App& a) { a.createObject("Destino"); });
        // A global that outlives each harness: without the reset, the 4 left by the leave test
        // would reach later tests.
        handoff::ultimaActividad = 0;
        h.load("Prueba");
        h.advance(0.6);
    }
    // Reads only the graphic's own flag, not whether something covers it; the object must carry a
    // Graphic.
    bool hitTestable(const char* name) { return h.obj(name).getComponent<engine::Graphic>()->raycastTarget; }
    double now() { return h.app().time().time; }
    // Counts from t0 rather than from the last step, so waits don't add up: after 0.9, asking for
    // 1.05 advances only the remaining 0.15.
    void advanceTo(double t0, double s) { h.advance(t0 + s - now()); }

    engine::Harness h;
};

TEST_F(DialogsTest, YesInTheLeaveDialogGoesToItsSubmenuOnItsCardASecondLater) {
    h.tap("BotonSalir");
    EXPECT_EQ(h.animState("ModalSalir"), "AbrirModal");
    h.advance(0.4);
    EXPECT_TRUE(hitTestable("ModalSalir"));
    // The opener's flag is read on its child "Icono", so hitTestable on the button itself would
    // not do.
    EXPECT_FALSE(h.obj("BotonSalir").childByName("Icono")->getComponent<engine::Image>()->raycastTarget);
    h.tap("BotonSiSalir");
    const double t0 = now();
    EXPECT_FALSE(hitTestable("BotonSiSalir"));
    EXPECT_EQ(h.animState("Fader"), "Fade_out_rapido");
    EXPECT_TRUE(hitTestable("Fader"));
    advanceTo(t0, 0.9);
    EXPECT_EQ(h.app().activeSceneName(), "Prueba");
    // The card is handed over with the scene change, not at the tap, so it is still 0 here.
    EXPECT_EQ(handoff::ultimaActividad, 0);
    advanceTo(t0, 1.05);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuAutoestima");
    EXPECT_EQ(handoff::ultimaActividad, 4);
}

TEST_F(DialogsTest, NoClosesTheDialogAndGivesBackTheOpener) {
    h.tap("BotonSalir");
    h.advance(0.4);
    h.tap("BotonNoSalir");
    EXPECT_EQ(h.animState("ModalSalir"), "CerrarModal");
    h.advance(0.3);
    EXPECT_FALSE(hitTestable("ModalSalir"));
    EXPECT_FALSE(hitTestable("BotonSiSalir"));
    EXPECT_TRUE(h.obj("BotonSalir").childByName("Icono")->getComponent<engine::Image>()->raycastTarget);
    // With the 0.3 above this makes 1.5 s after No, past the second that Yes takes to leave.
    h.advance(1.2);
    EXPECT_EQ(h.app().activeSceneName(), "Prueba");
}

TEST_F(DialogsTest, TheBackButtonLoadsTheTargetItsScreenSetAtStart) {
    h.tap("BotonSalirMenus");
    h.advance(1.05);
    EXPECT_EQ(h.app().activeSceneName(), "SubmenuResultados");
}

TEST_F(DialogsTest, ADisabledDialogButtonNeitherSoundsNorChangesColour) {
    Object& si = h.obj("BotonSiSalir");
    auto& b = *si.getComponent<botonCerrarModalScript>();
    // With a clip set, the enabled press below can raise the count, which gives meaning to the
    // unchanged count while disabled.
    b.sonidoBoton = engine::AudioClip::load("click", 0.1f);
    auto colour = [&] { return si.getComponent<engine::Image>()->color; };
    const size_t before = h.sounds().size();
    b.Disable();
    // Called directly, past the raycast flag, so the button's own disabled state has to stop it.
    b.Down();
    EXPECT_EQ(h.sounds().size(), before);
    EXPECT_EQ(colour(), b.deshabilitado);
    b.Enable();
    EXPECT_EQ(colour(), b.normal);
    b.Down();
    EXPECT_EQ(h.sounds().size(), before + 1);
    EXPECT_EQ(colour(), b.seleccionado);
}

// A yes/no question of three lines fits in the dialog's box, above its buttons.
TEST(YesNoDialog, AThreeLineQuestionFitsItsBox) {
    engine::Harness h;
    Object& modal = yesNoDialog(
        h.app(), "ModalRegresar", "¿Quieres elegir otro mandala? Tu dibujo no se guardará.", [] {}, [] {});
    // Puts the hidden dialog in its open pose without playing "AbrirModal", so the text is
    // measured at full size.
    modal.setActive(true);
    modal.transform.localScale = {1, 1, 1};
    h.step();
    for (const engine::LayoutFault& f : engine::checkLayout(h.app(), {}))
        EXPECT_NE(f.rule, engine::LayoutRule::TextFit) << f.object;
}

TEST_F(DialogsTest, YesInTheQuitDialogQuitsASecondLater) {
    h.tap("IconoCerrarApp");
    EXPECT_TRUE(h.log().contains("Boton salir down"));
    EXPECT_EQ(h.animState("IconoCerrarApp"), "Seleccionar");
    h.advance(0.4);
    EXPECT_FALSE(hitTestable("IconoCerrarApp"));
    h.tap("BotonSiCerrarApp");
    const double t0 = now();
    advanceTo(t0, 0.9);
    EXPECT_FALSE(h.app().quitRequested());
    advanceTo(t0, 1.05);
    EXPECT_TRUE(h.app().quitRequested());
}

class LinkTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // Installed after the scene has loaded, so links must look the device up when clicked.
        engine::Device::install(device);
    }
    // The installed device is global; left in place, it would reach the tests that follow.
    void TearDown() override { engine::Device::install(nullptr); }

    // A screen point on the first link of the information label.
    std::optional<engine::Vec2> linkPoint() {
        // Probes the label's screen rectangle every 4 units up and 8 across, starting at its first
        // corner, so the link found depends on position, not on order in the text. Empty when no
        // probe hits, hence the asserts in the callers.
        auto& label = *h.obj("TextoInformacion").getComponent<engine::Text>();
        engine::Vec2 c[4];
        engine::rectOf(label.object()).screenCorners(c);
        for (float y = c[0].y; y <= c[1].y; y += 4)
            for (float x = c[0].x; x <= c[2].x; x += 8)
                if (label.linkAt({x, y})) return engine::Vec2{x, y};
        return std::nullopt;
    }

    std::shared_ptr<engine::FakeDevice> device = std::make_shared<engine::FakeDevice>();
};

TEST_F(LinkTest, ALinkOpensOnceAndNotAgainWithinHalfASecond) {
    h.tap("IconoInformacion");
    EXPECT_TRUE(h.log().contains("Boton informacion down"));
    h.advance(0.4);
    auto at = linkPoint();
    ASSERT_TRUE(at);
    h.tapAt(*at);
    ASSERT_EQ(device->opened.size(), 1u);
    EXPECT_EQ(device->opened[0].rfind("https://", 0), 0u);
    h.advance(0.3);
    h.tapAt(*at);
    EXPECT_EQ(device->opened.size(), 1u);
    // Now 0.6 s after the ignored tap and 0.9 s after the first, past the half second whichever of
    // them it counts from.
    h.advance(0.6);
    h.tapAt(*at);
    EXPECT_EQ(device->opened.size(), 2u);
}

// As the settings screen's page: where no browser opens a link, the
// dialog says so with the address, and says nothing where one does.
TEST_F(LinkTest, ALinkNoBrowserOpensShowsItsAddress) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "no browser" : "browser");
        device->browserFails = fails;
        // Reloading empties the notice for each pass, while the device's list keeps growing, so
        // the address compared below is the last one.
        h.load("Prueba");
        h.advance(0.6);
        h.tap("IconoInformacion");
        h.advance(0.6);
        EXPECT_EQ(h.label("AvisoInformacion"), "");
        auto at = linkPoint();
        ASSERT_TRUE(at);
        h.tapAt(*at);
        h.step(2);
        ASSERT_FALSE(device->opened.empty());
        const std::string aviso = h.label("AvisoInformacion");
        EXPECT_EQ(aviso.find("No se pudo abrir") != std::string::npos, fails) << aviso;
        EXPECT_EQ(aviso.find(device->opened.back()) != std::string::npos, fails) << aviso;
    }
}

TEST_F(LinkTest, AClickRightAfterTheLabelIsMadeOpensNothing) {
    // Loads again to get a label just made, without the wait that the fixture's setup adds.
    h.load("Prueba");
    h.obj("ModalInformacion").transform.localScale = {1, 1, 1};  // shown at once
    auto at = linkPoint();
    ASSERT_TRUE(at);
    engine::PointerEvent e;
    e.position = *at;
    // Sent straight to the script, since no time may pass between making the label and the click.
    h.obj("TextoInformacion").getComponent<hyperlinkScript>()->onPointerClick(e);
    EXPECT_TRUE(device->opened.empty());
}

TEST(LinkText, AddressesComeFromTheLinksFile) {
    engine::Harness h;
    EXPECT_EQ(withLinks("<link=\"{paginaProducto}\">x</link>"), "<link=\"https://ondrel.example/\">x</link>");
    EXPECT_EQ(withLinks("sin enlaces"), "sin enlaces");
}

}  // namespace
}  // namespace ondrel
