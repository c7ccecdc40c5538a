#include "engine/script/layout_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/layout_cases.h"
#include "engine/testing/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/paint_surface.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using testing::expectCases;
using testing::found;
using testing::LayoutCase;
using testing::makeCanvas;

Text& label(App& app, Object& parent, std::string name, std::string text, Vec2 centre, Vec2 size, int font = 28) {
    Object& o = app.createObject(std::move(name), &parent);
    rectOf(o).anchoredPosition = centre;
    rectOf(o).sizeDelta = size;
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = font;
    t.color = Color::black();
    return t;
}

Image& panel(App& app, Object& parent, std::string name, Vec2 centre, Vec2 size, Color c) {
    Object& o = app.createObject(std::move(name), &parent);
    rectOf(o).anchoredPosition = centre;
    rectOf(o).sizeDelta = size;
    auto& img = o.addComponent<Image>();
    img.color = c;
    return img;
}

Object& button(App& app, Object& parent, std::string name, Vec2 centre, Vec2 size) {
    Image& img = panel(app, parent, std::move(name), centre, size, Color::white());
    img.object().addComponent<Button>();
    return img.object();
}

// What a child paints on: a surface beneath the UI, painted by the pointer's own input.
Object& drawing(App& app, Object& parent, Vec2 centre, Vec2 size) {
    Object& o = app.createObject("Dibujo", &parent);
    rectOf(o).anchoredPosition = centre;
    rectOf(o).sizeDelta = size;
    o.addComponent<PaintSurface>();
    return o;
}

// Each fixture shows one fault, or a look-alike that is none.
TEST(LayoutCheck, FindsEachFaultAndPassesItsLookAlike) {
    const LayoutCase cases[] = {
        {"a label that fits",
         [](App& a, Object& c) {
             label(a, c, "L", "Hola", {0, 0}, {300, 60});
         },
         {}},
        {"three lines in a box for one",
         [](App& a, Object& c) {
             label(a, c, "L", "una frase larga que no cabe en la caja", {0, 0}, {200, 40});
         },
         {"text-fit Canvas/L"}},
        {"a word broken inside itself that would be whole at the least size a child reads",
         [](App& a, Object& c) {
             label(a, c, "L", "extraordinariamente", {0, 0}, {260, 200});
         },
         {"word-broken Canvas/L"}},
        {"a word wider than the line even at the least size a child reads breaks where the line ends",
         [](App& a, Object& c) {
             label(a, c, "L", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", {0, 0}, {300, 400});
         },
         {}},
        {"a label drawn smaller than a child reads at this screen's size",
         [](App& a, Object& c) {
             label(a, c, "L", "Hola", {0, 0}, {300, 60}, Text::kLeastSize - 4);
         },
         {"text-too-small Canvas/L"}},
        {"a label at the least size a child reads",
         [](App& a, Object& c) {
             label(a, c, "L", "Hola", {0, 0}, {300, 60}, Text::kLeastSize);
         },
         {}},
        {"a field's typed run longer than a line breaks where the line ends",
         [](App& a, Object& c) {
             Object& campo = panel(a, c, "Campo", {0, 0}, {140, 200}, Color::white()).object();
             Text& t = label(a, campo, "L", "", {0, 0}, {120, 200});
             auto& f = campo.addComponent<InputField>();
             f.textComponent = Handle<Text>(&t);
             f.setText("extraordinariamente");
         },
         {}},
        {"an explicit line break is no broken word",
         [](App& a, Object& c) {
             label(a, c, "L", "uno\ndos", {0, 0}, {200, 120});
         },
         {}},
        {"a label past the screen's edge",
         [](App& a, Object& c) {
             label(a, c, "L", "Hola a todos", {600, 0}, {300, 60});
         },
         {"text-off-screen Canvas/L"}},
        {"two labels over each other",
         [](App& a, Object& c) {
             label(a, c, "A", "Primero", {0, 0}, {300, 60});
             label(a, c, "B", "Segundo", {10, 0}, {300, 60});
         },
         {"text-overlap Canvas/A"}},
        {"a label's shadow copy",
         [](App& a, Object& c) {
             label(a, c, "Sombra", "Hola", {3, -3}, {300, 60}).color = Color::white();
             label(a, c, "L", "Hola", {0, 0}, {300, 60});
         },
         {}},
        {"a row of a scroll area cut at its edge, under a label beside the area",
         [](App& a, Object& c) {
             Object& vista = panel(a, c, "Vista", {0, -100}, {600, 200}, Color::clear()).object();
             vista.addComponent<RectMask>();
             vista.addComponent<ScrollRect>();
             label(a, c, "Titulo", "Primero", {0, 20}, {300, 40});
             label(a, vista, "Renglon", "Segundo", {0, 110}, {300, 40});  // mostly above the view's top
         },
         {}},
        {"the same row with no mask",
         [](App& a, Object& c) {
             Object& vista = panel(a, c, "Vista", {0, -100}, {600, 200}, Color::clear()).object();
             label(a, c, "Titulo", "Primero", {0, 20}, {300, 40});
             label(a, vista, "Renglon", "Segundo", {0, 110}, {300, 40});
         },
         {"text-overlap Canvas/Vista/Renglon"}},
        {"a label hidden under a panel drawn after it",
         [](App& a, Object& c) {
             label(a, c, "A", "Primero", {0, 0}, {300, 60});
             panel(a, c, "Dialogo", {0, 0}, {600, 300}, Color::white());
             label(a, c, "B", "Segundo", {0, 0}, {300, 60});
         },
         {}},
        {"a button half off screen",
         [](App& a, Object& c) {
             button(a, c, "Boton", {-640, 0}, {200, 100});
         },
         {"control-off-screen Canvas/Boton"}},
        {"a page parked beside the screen",
         [](App& a, Object& c) {
             button(a, c, "Boton", {1500, 0}, {200, 100});
         },
         {}},
        {"a button under another hit-testable image",
         [](App& a, Object& c) {
             button(a, c, "Boton", {0, 0}, {200, 100});
             panel(a, c, "Tapa", {0, 0}, {150, 80}, Color::clear());
         },
         {"control-covered Canvas/Boton"}},
        {"a button behind a full-screen dialog backdrop",
         [](App& a, Object& c) {
             button(a, c, "Boton", {0, 0}, {200, 100});
             rectOf(panel(a, c, "Fondo", {0, 0}, {0, 0}, Color{0, 0, 0, 0.5f}).object()).stretch();
         },
         {}},
        {"a button behind the buttons of an open dialog",
         [](App& a, Object& c) {
             button(a, c, "Boton", {0, 0}, {200, 100});
             Object& dialog = panel(a, c, "Dialogo", {0, 0}, {0, 0}, Color{0, 0, 0, 0.5f}).object();
             rectOf(dialog).stretch();
             button(a, dialog, "Si", {0, 0}, {300, 120});
         },
         {}},
        {"a panel over the drawing's margin, where it can no longer be painted",
         [](App& a, Object& c) {
             drawing(a, c, {0, 0}, {400, 300});
             panel(a, c, "Tamano", {230, 0}, {100, 120}, Color::white());
         },
         {"panel-over-drawing Canvas/Dibujo"}},
        {"a panel over a slider's end",
         [](App& a, Object& c) {
             Object& barra = panel(a, c, "Barra", {0, 0}, {400, 40}, Color::white()).object();
             barra.addComponent<Slider>();
             panel(a, c, "Tamano", {230, 0}, {100, 120}, Color::white());
         },
         {"panel-over-drawing Canvas/Barra"}},
        {"a panel beside the drawing",
         [](App& a, Object& c) {
             drawing(a, c, {0, 0}, {400, 300});
             panel(a, c, "Tamano", {260, 0}, {100, 120}, Color::white());
         },
         {}},
        {"a see-through frame over the drawing",
         [](App& a, Object& c) {
             drawing(a, c, {0, 0}, {400, 300});
             panel(a, c, "Marco", {100, 0}, {100, 120}, Color{1, 1, 1, 0.2f});
         },
         {}},
        {"a page drawn over the whole drawing",
         [](App& a, Object& c) {
             drawing(a, c, {0, 0}, {400, 300});
             panel(a, c, "Pagina", {0, 0}, {600, 400}, Color::white());
         },
         {}},
        {"an option's caption laid over its background, under one parent",
         [](App& a, Object& c) {
             Object& opcion = a.createObject("Opcion", &c);
             button(a, opcion, "Fondo", {0, 0}, {400, 100});
             label(a, opcion, "Texto", "Siete años", {0, 0}, {380, 60});
         },
         {}},
        {"a catch-all tap area under the buttons' labels",
         [](App& a, Object& c) {
             rectOf(button(a, c, "Toque", {0, 0}, {0, 0})).stretch();
             label(a, c, "L", "Continuar", {0, -200}, {300, 60});
         },
         {}},
        {"a message over a button's edge",
         [](App& a, Object& c) {
             button(a, c, "Boton", {200, 0}, {200, 100});
             panel(a, c, "Mensaje", {-20, 0}, {300, 60}, Color::black()).raycastTarget = false;
         },
         {"over-control-edge Canvas/Boton"}},
        {"a dialog's window over a button's edge takes the taps there",
         [](App& a, Object& c) {
             button(a, c, "Boton", {200, 0}, {200, 100});
             panel(a, c, "Ventana", {-20, 0}, {300, 60}, Color::black());
         },
         {}},
        {"a label across a button's edge",
         [](App& a, Object& c) {
             button(a, c, "Boton", {200, 0}, {200, 100});
             label(a, c, "L", "Se guardó tu dibujo", {40, 0}, {300, 60});
         },
         {"over-control-edge Canvas/Boton"}},
        {"a caption laid over a card it is not part of",
         [](App& a, Object& c) {
             button(a, a.createObject("Pagina", &c), "Tarjeta", {0, 0}, {400, 400});
             label(a, c, "Fase", "1/10", {0, -150}, {200, 50});
         },
         {"over-control-edge Canvas/Pagina/Tarjeta"}},
        {"a button's own label, a badge on it and a message beside it",
         [](App& a, Object& c) {
             Object& b = button(a, c, "Boton", {200, 0}, {200, 100});
             label(a, b, "Texto", "Guardar", {0, 0}, {180, 60});
             panel(a, c, "Insignia", {270, 30}, {24, 24}, Color::black());
             panel(a, c, "Mensaje", {-100, 0}, {300, 60}, Color::black());
         },
         {}},
        {"a missing picture",
         [](App& a, Object& c) {
             panel(a, c, "Foto", {0, 0}, {100, 100}, Color::white()).sprite = "no/existe";
         },
         {"placeholder Canvas/Foto"}},
    };
    expectCases(cases, 1, [](App& a) { return checkLayout(a, {}); });
}

// A frame painted offscreen at 1280x720: a canvas over a full-screen
// background, and the contrast faults of the frame once it is laid out.
struct Painted {
    Harness h;
    std::unique_ptr<Renderer> renderer = Renderer::openOffscreen(1280, 720);
    Object& canvas = makeCanvas(h.app());

    explicit Painted(Color back) {
        if (renderer) installRenderSystem(h.app(), *renderer);
        rectOf(panel(h.app(), canvas, "Fondo", {0, 0}, {0, 0}, back).object()).stretch();
    }
    std::vector<std::string> lowContrast() {
        h.step();
        std::vector<std::string> out = found(checkLayout(h.app(), {{}, {}, renderer.get()}));
        std::erase_if(out, [](const std::string& f) { return !f.starts_with("low-contrast"); });
        return out;
    }
};

const std::vector<std::string> kNone;

// Contrast is read from the painted frame: the same grey text passes on
// black and fails on a light grey.
TEST(LayoutCheck, ContrastIsReadFromWhatIsPaintedBehind) {
    for (auto [back, fails] : {std::pair{Color::black(), false}, std::pair{Color::bytes(200, 200, 200), true}}) {
        Painted p(back);
        ASSERT_TRUE(p.renderer);
        label(p.h.app(), p.canvas, "L", "Texto gris", {0, 0}, {400, 80}, 40).color = Color::bytes(150, 150, 150);
        EXPECT_EQ(p.lowContrast(), fails ? std::vector<std::string>{"low-contrast Canvas/L"} : kNone);
    }
}

// Letters under an opaque panel drawn after the label (a tooltip over an
// axis title) are not seen, so not read: the rest of the label is.
TEST(LayoutCheck, LettersUnderAnOpaquePanelAreNotReadForContrast) {
    Painted p(Color::white());
    ASSERT_TRUE(p.renderer);
    label(p.h.app(), p.canvas, "L", "Registros", {0, 0}, {400, 80}, 40).color = Color::bytes(51, 51, 51);
    panel(p.h.app(), p.canvas, "Globo", {-60, 0}, {200, 120}, Color::bytes(51, 51, 51));
    EXPECT_EQ(p.lowContrast(), kNone);
}

// A rounded panel is painted on whole pixels, so its edge may reach half a
// pixel past its box. Digits stepped by an eighth of a pixel put, in turn,
// a letter's lowest read point just under the bottom edge of a dark tip
// whose colour they share (the edge at a quarter and at six tenths of a
// pixel); what shows of them is on white.
TEST(LayoutCheck, ThePixelsAtAnOpaquePanelsEdgeAreNotReadForContrast) {
    for (float edge : {-2.75f, -3.6f}) {
        SCOPED_TRACE(edge);
        Painted p(Color::white());
        ASSERT_TRUE(p.renderer);
        const Color gris = Color::bytes(51, 51, 51);
        for (int i = 0; i < 48; ++i)
            label(p.h.app(), p.canvas, "L" + std::to_string(i), "8", {-564.f + 24 * i, i / 8.f}, {20, 40}, 24).color =
                gris;
        panel(p.h.app(), p.canvas, "Globo", {0, edge + 50}, {1200, 100}, gris).cornerRadius = 6;
        EXPECT_EQ(p.lowContrast(), kNone);
    }
}

// A label running off the screen's edge behind a full-screen dialog backdrop
// is dimmed like the rest; without the backdrop the same label fails.
TEST(LayoutCheck, ALabelPastTheEdgeBehindABackdropIsNotReadForContrast) {
    for (bool dimmed : {true, false}) {
        SCOPED_TRACE(dimmed);
        Painted p(Color::bytes(200, 200, 200));
        ASSERT_TRUE(p.renderer);
        label(p.h.app(), p.canvas, "L", "Texto gris", {620, 0}, {400, 80}, 40).color = Color::bytes(150, 150, 150);
        if (dimmed)
            rectOf(panel(p.h.app(), p.canvas, "Fondo2", {0, 0}, {0, 0}, Color{0, 0, 0, 0.5f}).object()).stretch();
        EXPECT_EQ(p.lowContrast(), dimmed ? kNone : std::vector<std::string>{"low-contrast Canvas/L"});
    }
}

// A row of a scroll view cut at the view's top edge shows only its part
// inside the view: that part is read for contrast, not the light page
// above the view where the rest of its text is masked away. Unmasked, the
// same text is drawn over the page, and fails.
TEST(LayoutCheck, ARowCutAtItsViewsEdgeIsReadOnlyWhereItIsDrawn) {
    for (bool masked : {true, false}) {
        SCOPED_TRACE(masked);
        Painted p(Color::bytes(225, 225, 225));
        ASSERT_TRUE(p.renderer);
        Image& vista = panel(p.h.app(), p.canvas, "Vista", {0, -100}, {600, 300}, Color::bytes(20, 40, 120));
        if (masked) vista.object().addComponent<RectMask>();
        // Most of the text lies above the view's top edge (150 above its centre).
        label(p.h.app(), vista.object(), "L", "Actividad", {0, 165}, {400, 60}, 40).color = Color::white();
        EXPECT_EQ(p.lowContrast(), masked ? kNone : std::vector<std::string>{"low-contrast Canvas/Vista/L"});
    }
}

// A control wholly beside the screen is a page parked there, unless the
// scene has a layout of its own for the screen's shape.
TEST(LayoutCheck, AControlWhollyOffScreenIsAFaultWhereTheSceneHasItsOwnLayout) {
    for (bool own : {false, true}) {
        Harness h;
        Object& canvas = makeCanvas(h.app());
        button(h.app(), canvas, "Terminar", {0, 900}, {200, 100});
        h.step();
        LayoutCheck check;
        check.ownLayout = own;
        EXPECT_EQ(found(checkLayout(h.app(), check)),
                  own ? std::vector<std::string>{"control-off-screen Canvas/Terminar"} : std::vector<std::string>{});
    }
}

// Under a leave question the scene's glides hold where they stood: what a
// held page leaves half off screen behind the dialog is not told, and the
// same page, not held, is.
TEST(LayoutCheck, APageHeldMidSlideBehindAQuestionIsNotOffScreen) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "not held");
        Harness h;
        Object& canvas = makeCanvas(h.app());
        button(h.app(), canvas, "Opcion", {0, 380}, {200, 100});
        Object& dialog = panel(h.app(), canvas, "Dialogo", {0, 0}, {0, 0}, Color{0, 0, 0, 0.5f}).object();
        rectOf(dialog).stretch();
        button(h.app(), dialog, "Si", {0, 0}, {300, 120});
        h.step();
        if (held) h.app().holdScene(dialog);
        LayoutCheck check;
        check.ownLayout = true;
        const std::vector<std::string> offScreen{"control-off-screen Canvas/Opcion"};
        EXPECT_EQ(found(checkLayout(h.app(), check)), held ? std::vector<std::string>{} : offScreen);
    }
}

// A row of the table lets its fault pass, by scene, rule and the end of the
// object's path, and no other: in a name "#" stands for a run of digits, a
// final "*" for any ending.
TEST(LayoutCheck, TheExceptionsTableLetsExactlyItsRowsPass) {
    const std::string crayon = "control-off-screen Canvas/Crayon12", mas = "control-off-screen Canvas/CrayonMas";
    struct Row {
        LayoutException row;
        std::vector<std::string> left;
    } rows[] = {
        {{"", LayoutRule::ControlOffScreen, "Canvas/Crayon12", "", "r"}, {mas}},
        {{"", LayoutRule::ControlOffScreen, "Crayon#", "", "r"}, {mas}},
        {{"", LayoutRule::ControlOffScreen, "Canvas/Crayon#", "", "r"}, {mas}},
        {{"", LayoutRule::ControlOffScreen, "Crayon*", "", "r"}, {}},
        {{"", LayoutRule::ControlOffScreen, "Canvas/Cray*", "", "r"}, {}},
        {{"", LayoutRule::ControlOffScreen, "Otro/Crayon#", "", "r"}, {crayon, mas}},
        {{"", LayoutRule::ControlOffScreen, "Crayon#Mas", "", "r"}, {crayon, mas}},
        {{"", LayoutRule::ControlOffScreen, "rayon12", "", "r"}, {crayon, mas}},
        {{"", LayoutRule::TextFit, "Crayon12", "", "r"}, {crayon, mas}},
        {{"OtraEscena", LayoutRule::ControlOffScreen, "Crayon12", "", "r"}, {crayon, mas}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row.object);
        Harness h;
        Object& canvas = makeCanvas(h.app());
        button(h.app(), canvas, "Crayon12", {-640, 100}, {200, 100});
        button(h.app(), canvas, "CrayonMas", {-640, -100}, {200, 100});
        h.step();
        EXPECT_EQ(found(checkLayout(h.app(), {{&r.row, 1}, {}, nullptr})), r.left);
    }
}

}  // namespace
}  // namespace engine
