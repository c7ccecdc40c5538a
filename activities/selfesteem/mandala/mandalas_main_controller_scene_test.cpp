// The colouring screen is laid out for the screen's shape: at every size
// its scene is chosen for, the drawing area and every control are on screen.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "activities/selfesteem/mandala/color_ui_manager.h"
#include "activities/selfesteem/mandala/mandala_fixture.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

class MandalasLayout : public MandalaFixture {
protected:
    // Whether the object's box lies wholly inside the screen, or at least
    // its right `parte` (a crayon sticks out of the screen's left edge).
    bool enPantalla(const std::string& name, float parte = 1) {
        engine::Vec2 c[4];
        engine::rectOf(h.obj(name)).screenCorners(c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (const engine::Vec2& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const float w = static_cast<float>(engine::Screen::width()), hgt = static_cast<float>(engine::Screen::height());
        const float xMin = x1 - (x1 - x0) * parte;
        return xMin >= -0.5f && x1 <= w + 0.5f && y0 >= -0.5f && y1 <= hgt + 0.5f;
    }
    // Whether a's box lies wholly inside b's on screen.
    static bool dentro(engine::Object& a, engine::Object& b) {
        engine::Vec2 p[4], q[4];
        engine::rectOf(a).screenCorners(p);
        engine::rectOf(b).screenCorners(q);
        const float qx0 = std::min(q[0].x, q[2].x), qx1 = std::max(q[0].x, q[2].x);
        const float qy0 = std::min(q[0].y, q[2].y), qy1 = std::max(q[0].y, q[2].y);
        for (const engine::Vec2& v : p)
            if (v.x < qx0 - 0.5f || v.x > qx1 + 0.5f || v.y < qy0 - 0.5f || v.y > qy1 + 0.5f) return false;
        return true;
    }
    // The object of that name under `raiz`, at any depth.
    static engine::Object* buscarEn(engine::Object& raiz, std::string_view nombre) {
        for (size_t i = 0; i < raiz.childCount(); ++i) {
            engine::Object& c = *raiz.child(i);
            if (c.name() == nombre) return &c;
            if (engine::Object* o = buscarEn(c, nombre)) return o;
        }
        return nullptr;
    }
    static engine::Object& en(engine::Object& raiz, std::string_view nombre) {
        if (engine::Object* o = buscarEn(raiz, nombre)) return *o;
        throw std::runtime_error("no " + std::string(nombre) + " under " + raiz.name());
    }
    // Whether two objects' boxes overlap on screen; `texto`: the drawn text of
    // the first (its laid-out width, from its left edge) instead of its box.
    bool seCruzan(const std::string& a, const std::string& b) { return seCruzan(h.obj(a), h.obj(b)); }
    bool seCruzan(engine::Object& a, engine::Object& b, bool texto = false) {
        auto caja = [](engine::Object& o) {
            engine::Vec2 c[4];
            engine::rectOf(o).screenCorners(c);
            return std::array<float, 4>{std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), std::min(c[0].y, c[2].y),
                                        std::max(c[0].y, c[2].y)};
        };
        std::array<float, 4> p = caja(a), q = caja(b);
        if (texto) {
            const auto* t = a.getComponent<engine::Text>();
            const float escala = (p[1] - p[0]) / engine::rectOf(a).size().x;
            p[1] = p[0] + t->preferredWidth() * escala;
        }
        return p[0] < q[1] && q[0] < p[1] && p[2] < q[3] && q[2] < p[3];
    }
    // The drawing area and every control on screen, clear of each other where
    // it matters, each label in its button.
    void todoEnPantalla() {
        const char* controles[] = {"AreaDibujo",   "BotonRellenar", "BotonPincel",   "BotonBorrar", "BotonDeshacer",
                                   "BotonGuardar", "BotonRegresar", "BotonTerminar", "PincelScroll"};
        for (const char* c : controles) EXPECT_TRUE(enPantalla(c)) << c;
        for (int i = 1; i <= 12; ++i) EXPECT_TRUE(enPantalla("Crayon" + std::to_string(i), 0.5f)) << i;
        EXPECT_TRUE(enPantalla("CrayonMulticolor", 0.5f));
        // A fill near the drawing's corners reaches the drawing, not a button.
        for (const char* b : {"BotonRegresar", "BotonTerminar"}) EXPECT_FALSE(seCruzan(b, "AreaDibujo")) << b;
        EXPECT_FALSE(seCruzan(*h.obj("PincelScroll").childByName("Titulo"), h.obj("sizeText"), true));
        // "Otro mandala" on one line in its button, with room on each side
        // of its words (it filled its button edge to edge in two lines).
        engine::Object& otro = h.obj("BotonRegresar");
        const auto& t = *otro.childByName("Texto")->getComponent<engine::Text>();
        const float margen = 0.6f * static_cast<float>(t.fontSize);
        EXPECT_LT(t.preferredHeight(), 1.5f * static_cast<float>(t.fontSize)) << t.text;
        EXPECT_GE(engine::rectOf(otro).size().x - t.preferredWidth(), margen) << t.text;
        EXPECT_GE(engine::rectOf(otro).size().y - t.preferredHeight(), margen) << t.text;
    }
};

TEST_F(MandalasLayout, EveryControlIsOnScreenAtEveryShapeItsSceneIsChosenFor) {
    const struct {
        int w, h;
    } sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {768, 1024},  {1536, 2048}, {1080, 2340}, {1080, 1920},
                 {720, 1280}, {900, 1600},  {800, 1280}, {1200, 1920}, {1600, 2560}, {1080, 1620}};
    for (const auto& s : sizes) {
        const std::string escena = MenuColoreaScrollControler::EscenaPorTamano(s.w, s.h);
        SCOPED_TRACE(escena + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Screen::setSize(s.w, s.h);
        h.load(escena);
        h.step(2);
        todoEnPantalla();
    }
}

// The brush-size dot, at its largest (size 64, and in fill mode), leaves the
// size's digits clear at every shape.
TEST_F(MandalasLayout, TheBrushDotNeverCoversTheSizesDigits) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {1024, 768}, {1080, 2340}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        engine::Screen::setSize(s.w, s.h);
        h.load(MenuColoreaScrollControler::EscenaPorTamano(s.w, s.h));
        h.step(2);
        h.obj("Slider").getComponent<engine::Slider>()->setValue(64);
        for (const char* herramienta : {"BotonPincel", "BotonRellenar"}) {
            SCOPED_TRACE(herramienta);
            h.tap(herramienta);
            h.advance(0.5);
            EXPECT_EQ(h.label("sizeText"), "64");
            EXPECT_FALSE(seCruzan(h.obj("sizeCircle"), h.obj("sizeText")));
        }
    }
}

// The colour dialog's parts stand apart inside its box at every shape,
// also once the swatch's colour was taken (the palette then moves the
// swatch to the chosen crayons' inset).
TEST_F(MandalasLayout, ColourDialogPartsStandApartInsideItsBox) {
    const struct { int w, h; } sizes[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {1536, 2048}, {1080, 2340}};
    const char* partes[] = {"Titulo", "SaturacionValor", "Tono", "Muestra", "BotonCerrarColor"};
    for (const auto& s : sizes) {
        engine::Screen::setSize(s.w, s.h);
        h.load(MenuColoreaScrollControler::EscenaPorTamano(s.w, s.h));
        h.step(2);
        for (const char* vez : {"first opening", "after a colour was taken"}) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + ", " + vez);
            h.tap("CrayonMulticolor");
            h.advance(0.6);
            engine::Object& caja = h.obj("ModalColor");
            for (size_t i = 0; i < std::size(partes); ++i) {
                EXPECT_TRUE(dentro(en(caja, partes[i]), caja)) << partes[i];
                for (size_t j = i + 1; j < std::size(partes); ++j)
                    EXPECT_FALSE(seCruzan(en(caja, partes[i]), en(caja, partes[j]))) << partes[i] << " " << partes[j];
            }
            h.tap("CrayonMulticolor");  // closes it, taking the swatch's colour
            h.advance(0.6);
        }
    }
}

struct Forma {
    int w, h;
};
void PrintTo(const Forma& f, std::ostream* os) { *os << f.w << "x" << f.h; }

// The screen as painted at one shape, read back pixel by pixel.
class MandalasPainted : public MandalasLayout, public ::testing::WithParamInterface<Forma> {
protected:
    void SetUp() override {
        renderer = engine::Renderer::openOffscreen(GetParam().w, GetParam().h);
        ASSERT_TRUE(renderer);
        engine::installRenderSystem(h.app(), *renderer);
        h.load(MenuColoreaScrollControler::EscenaPorTamano(GetParam().w, GetParam().h));
        h.advance(0.6);
    }
    // The painted pixel at a screen point (y up).
    engine::Color pixel(engine::Vec2 p) {
        renderer->paintPending();
        auto t = renderer->readPixels({p.x, p.y, 1, 1});
        return t ? t->getPixel(0, 0) : engine::Color::clear();
    }
    static double contraste(engine::Color a, engine::Color b) {
        auto l = [](engine::Color c) {
            auto f = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b) + 0.05;
        };
        return std::max(l(a), l(b)) / std::min(l(a), l(b));
    }
    std::unique_ptr<engine::Renderer> renderer;
};

// The palette takes the colour of the crayon that paints, so that crayon
// must stand out from what is drawn right past its end.
TEST_P(MandalasPainted, TheCrayonThatPaintsStandsOutFromWhatLiesPastItsEnd) {
    for (const auto& k : component<ColorUIManager>("Paleta").colores) {
        h.tap(k.objetoColor->name());
        h.step();
        engine::Vec2 c[4];
        engine::rectOf(*k.objetoColor).screenCorners(c);
        const float derecha = std::max(c[0].x, c[2].x), medio = (c[0].y + c[2].y) / 2;
        const engine::Color propio = k.objetoColor->getComponent<engine::Image>()->color;
        EXPECT_GE(contraste(pixel({derecha + 2, medio}), propio), 2.0) << k.objetoColor->name();
    }
}

// Behind either dialog the painting stays on screen, dimmed: a fill of
// the drawing's corner keeps its hue, darker than without the dialog.
TEST_P(MandalasPainted, ThePaintingStaysDimmedBehindEitherDialog) {
    struct Dialogo {
        const char* abre;
        const char* cierra;
    };
    for (const Dialogo& d :
         {Dialogo{"BotonTerminar", "BotonNoModalSalir"}, Dialogo{"CrayonMulticolor", "BotonCerrarColor"}}) {
        SCOPED_TRACE(d.abre);
        tapIn("AreaDibujo", 0.03f, 0.97f);  // the corner round the mandala, in the first crayon's red
        h.step();
        engine::Vec2 c[4];
        engine::rectOf(h.obj("AreaDibujo")).screenCorners(c);
        const engine::Vec2 esquina{c[0].x + (c[2].x - c[0].x) * 0.03f, c[0].y + (c[2].y - c[0].y) * 0.97f};
        const engine::Color antes = pixel(esquina);
        ASSERT_GT(antes.r, antes.g + 0.4f);
        h.tap(d.abre);
        h.advance(0.6);
        const engine::Color detras = pixel(esquina);
        EXPECT_GT(detras.r, detras.g + 0.15f);  // still the fill's red
        EXPECT_LT(detras.r, antes.r - 0.2f);    // dimmed
        h.tap(d.cierra);
        h.advance(0.6);
        EXPECT_EQ(pixel(esquina), antes);
    }
}

// Turned to another shape while the child colours (a tablet turned, a
// window resized), the screen lays itself out for that shape: every control
// on screen, and the drawing, with the fill made before the turn, drawn over
// the drawing area where it now lies.
TEST_P(MandalasPainted, TurnedToAnotherShapeItLaysItselfOutAgainAndKeepsTheDrawing) {
    tapIn("AreaDibujo", 0.03f, 0.97f);  // the corner round the mandala, in the first crayon's red
    h.step();
    const Forma formas[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {1536, 2048}, {1080, 2340}, {1280, 720}};
    for (const Forma& f : formas) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        ASSERT_TRUE(renderer->resizeOffscreen(f.w, f.h));
        engine::Screen::setSize(f.w, f.h);
        h.step(2);
        todoEnPantalla();
        engine::Vec2 c[4];
        engine::rectOf(h.obj("AreaDibujo")).screenCorners(c);
        const auto quad = component<Trazalia>("Lienzo").QuadScreenCorners();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad[i].x, c[i].x, 1) << i;
            EXPECT_NEAR(quad[i].y, c[i].y, 1) << i;
        }
        const engine::Color esquina = pixel({c[0].x + (c[2].x - c[0].x) * 0.03f, c[0].y + (c[2].y - c[0].y) * 0.97f});
        EXPECT_GT(esquina.r, esquina.g + 0.4f);  // still the fill's red
    }
}

INSTANTIATE_TEST_SUITE_P(Formas, MandalasPainted,
                         ::testing::Values(Forma{1280, 720}, Forma{2048, 1536}, Forma{1080, 2340}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

}  // namespace
}  // namespace ondrel
