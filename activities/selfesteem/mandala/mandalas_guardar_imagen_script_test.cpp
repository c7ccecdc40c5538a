#include "activities/selfesteem/mandala/mandalas_guardar_imagen_script.h"

#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "activities/selfesteem/mandala/modal_color_picker.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using Outcome = engine::FakeScreenCapture::Outcome;
using Guardar = MandalasGuardarImagenScript;

class Saving : public MandalaFixture {
protected:
    void SetUp() override {
        h.load(kMandalas);
        h.advance(0.6);
    }
    float alpha() { return component<engine::CanvasGroup>("InterfazMandalas").alpha; }
    bool botonActivo() { return h.obj("BotonGuardar").getComponent<engine::Image>()->raycastTarget; }
};

TEST_F(Saving, EachPlatformPermissionAndOutcomeEndsWithTheInterfaceBack) {
    struct Caso {
        bool android;
        engine::PermissionAnswer permiso;
        Outcome resultado;
        const char* texto;
        int capturas;
    };
    using P = engine::PermissionAnswer;
    const Caso casos[] = {
        {false, P::Denied, Outcome::Success, Guardar::kTextoExito, 1},  // no permission asked off Android
        {true, P::Granted, Outcome::Success, Guardar::kTextoExito, 1},
        {true, P::Denied, Outcome::Success, Guardar::kTextoPermiso, 0},
        {true, P::AskAgain, Outcome::Success, Guardar::kTextoPermiso, 0},
        {true, P::Granted, Outcome::Error, Guardar::kTextoError, 1},
        {false, P::Granted, Outcome::Silent, Guardar::kTextoError, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        h.load(kMandalas);
        h.advance(0.3);
        device->android = c.android;
        device->answer = c.permiso;
        device->permissions.clear();
        capture->outcome = c.resultado;
        capture->captures = 0;
        h.tap("BotonGuardar");
        if (c.capturas > 0) {
            EXPECT_EQ(alpha(), 0.f);  // hidden for the frame that is captured
            EXPECT_FALSE(botonActivo());
        }
        h.advance(c.resultado == Outcome::Silent ? 5.1 : 0.4);
        EXPECT_EQ(capture->captures, c.capturas);
        EXPECT_EQ(h.label("Mensaje"), c.texto);
        EXPECT_EQ(h.animState("Mensaje"), "Expander");
        EXPECT_EQ(alpha(), 1.f);
        EXPECT_TRUE(botonActivo());
        EXPECT_EQ(device->permissions.size(), c.android ? 1u : 0u);
    }
}

TEST_F(Saving, NoSecondCaptureWhileOneRuns) {
    capture->outcome = Outcome::Silent;
    auto& g = component<Guardar>("BotonGuardar");
    g.TomarCaptura();
    h.step(2);
    g.TomarCaptura();  // the button is off; a call that came anyway
    h.advance(1);
    EXPECT_EQ(capture->captures, 1);
    EXPECT_TRUE(g.capturando());
    h.advance(4.5);
    EXPECT_FALSE(g.capturando());
    capture->outcome = Outcome::Success;
    g.TomarCaptura();
    h.advance(0.2);
    EXPECT_EQ(capture->captures, 2);
    EXPECT_EQ(h.label("Mensaje"), Guardar::kTextoExito);
}

TEST_F(Saving, ALateAnswerAfterTheTimeoutChangesNothing) {
    capture->outcome = Outcome::Silent;
    auto& g = component<Guardar>("BotonGuardar");
    g.TomarCaptura();
    h.advance(5.2);
    g.OnSuccess("tarde.png");
    h.step(2);
    EXPECT_EQ(h.label("Mensaje"), Guardar::kTextoError);
}

// The message shows over the drawing; it goes after a few seconds, or at
// once when the child paints again, and a later save shows it anew.
TEST_F(Saving, TheMessageGoesAfterAWhileOrWhenTheChildPaints) {
    auto visible = [this] { return h.obj("Mensaje").transform.localScale.y > 0.5f; };
    for (const bool pinta : {false, true}) {
        SCOPED_TRACE(pinta ? "paints" : "waits");
        h.load(kMandalas);
        h.advance(0.3);
        h.tap("BotonGuardar");
        h.advance(0.5);
        ASSERT_TRUE(visible());
        if (pinta) {
            tapIn("AreaDibujo", 0.5f, 0.5f);
            h.advance(0.5);
            EXPECT_FALSE(visible());
        } else {
            h.advance(Guardar::kMensajeVisible - 1.5);
            EXPECT_TRUE(visible());
            h.advance(1.5);
            EXPECT_FALSE(visible());
        }
        h.tap("BotonGuardar");
        h.advance(0.5);
        EXPECT_TRUE(visible());
        EXPECT_EQ(h.label("Mensaje"), Guardar::kTextoExito);
    }
}

// While the colour dialog is open nothing behind it takes a tap but the
// crayon that closes it: "Guardar" saves nothing, a tool or a crayon changes
// nothing. A save just after it closes captures no part of it.
TEST_F(Saving, TheColourDialogTakesEveryTapAndIsNeverCaptured) {
    capture->captures = 0;
    h.tap("CrayonMulticolor");
    h.advance(0.6);
    ASSERT_TRUE(component<ModalColorPicker>("ModalColor").modalAbierto);
    for (const char* detras : {"BotonGuardar", "BotonRellenar", "Crayon3", "BotonTerminar", "BotonRegresar"}) {
        SCOPED_TRACE(detras);
        h.tap(detras);
        h.advance(0.5);
        EXPECT_EQ(capture->captures, 0);
        EXPECT_EQ(h.app().activeSceneName(), kMandalas);
        EXPECT_TRUE(component<ModalColorPicker>("ModalColor").modalAbierto);
    }
    // A save that starts anyway (by code) hides the dialog for the captured frame.
    component<Guardar>("BotonGuardar").TomarCaptura();
    EXPECT_EQ(component<engine::CanvasGroup>("CanvasModalColor").alpha, 0.f);
    h.advance(0.6);
    EXPECT_EQ(capture->captures, 1);
    EXPECT_EQ(component<engine::CanvasGroup>("CanvasModalColor").alpha, 1.f);
    h.tap("CrayonMulticolor");  // closes it: the screen takes taps again
    h.advance(0.6);
    EXPECT_FALSE(component<ModalColorPicker>("ModalColor").modalAbierto);
    h.tap("BotonGuardar");
    h.advance(0.6);
    EXPECT_EQ(capture->captures, 2);
}

}  // namespace
}  // namespace ondrel
