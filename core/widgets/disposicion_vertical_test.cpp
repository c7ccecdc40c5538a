#include "core/widgets/disposicion_vertical.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/widgets/paged_view.h"
#include "core/widgets/tira_paginas.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

using engine::Object;
using engine::Screen;

int toques = 0;  // taps the options took

// A screen as the activities build it (the band lays it out upright): the band with its title, an
// instruction, two pages with a picture on the left and options on the
// right, arrows beside the pages and a button below them.
void pantalla(engine::App& app, bool arrastre) {
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo);
    kit::topBand(canvas, kit::color::autoestima, 96);
    kit::label(canvas, "Titulo", "Título", {0, 312, 840, 86});
    kit::label(canvas, "Instruccion", "Toca la palabra que lo describe.", {0, 230, 1160, 60});
    kit::PagedView v = kit::pagedView(canvas, "Paginas", {0, -40, 1040, 440}, 2);
    for (int i = 0; i < 2; ++i) {
        Object& p = *v.pages[static_cast<size_t>(i)];
        const std::string n = std::to_string(i + 1);
        kit::image(p, "Imagen" + n, {-300, 0, 300, 300}, engine::Color::white());
        kit::label(p, "Pregunta" + n, "¿Qué palabra lo dice?", {200, 120, 560, 80});
        kit::textButton(p, "Opcion" + n, "Generosa", {200, 0, 480, 80}, [] { ++toques; });
    }
    if (arrastre)
        v.pages[0]->childByName("Imagen1")->addComponent<engine::EventTrigger>().on(
            engine::PointerEventType::BeginDrag, std::function<void(Object&)>([](Object&) {}));
    kit::image(canvas, "FlechaAtras", {-580, -40, 90, 90}, kit::color::boton);
    kit::image(canvas, "FlechaAdelante", {580, -40, 90, 90}, kit::color::boton);
    kit::textButton(canvas, "Continuar", "Continuar", {0, -320, 300, 70}, nullptr);
}

// A screen of its own: an instruction across it, a picture beside a
// balloon and a field, and arrows at the edges; or a grid of six cards.
void ladoALado(engine::App& app, bool rejilla) {
    Object& canvas = kit::screenCanvas(app);
    kit::topBand(canvas, kit::color::comunicacion, 96);
    kit::label(canvas, "Instruccion", "Escucha y contesta.", {0, 230, 1160, 60});
    if (rejilla) {
        for (int i = 0; i < 6; ++i)
            kit::image(canvas, "Tarjeta" + std::to_string(i + 1),
                       {-300.f + 300 * static_cast<float>(i % 3), 100.f - 200 * static_cast<float>(i / 3), 260, 160},
                       kit::color::fondoPanel);
        return;
    }
    kit::image(canvas, "Persona", {-420, 0, 300, 300}, engine::Color::white());
    kit::label(canvas, "Globo", "¡Hola! ¿Cómo te llamas?", {180, 60, 700, 150});
    kit::textButton(canvas, "Campo", "Escribe aquí", {180, -80, 700, 80}, [] { ++toques; });
    kit::image(canvas, "FlechaAdelante", {590, 0, 84, 84}, kit::color::boton);
}

// An object's box on screen, pixels from the lower left, y up.
engine::Rect enPantalla(engine::Harness& h, const std::string& name) {
    engine::Vec2 c[4];
    engine::rectOf(h.obj(name)).screenCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

class Vertical : public ::testing::Test {
protected:
    void abrir(int w, int hgt, bool arrastre = false) {
        Screen::setSize(w, hgt);
        h.app().registerScene("Prueba", [arrastre](engine::App& a) { pantalla(a, arrastre); });
        h.load("Prueba");
        h.step(2);
    }
    ~Vertical() override { Screen::setSize(1280, 720); }
    engine::Harness h;
};

TEST_F(Vertical, AScreenHeldWideStaysAsBuilt) {
    abrir(1280, 720);
    EXPECT_EQ(h.obj("Imagen1").parent()->name(), "Pagina1");
    const engine::Rect r = enPantalla(h, "Imagen1");
    EXPECT_NEAR(r.x, 1280 / 2.f - 300 - 150, 0.5f);
    EXPECT_NEAR(enPantalla(h, "Franja").h, 96, 0.5f);
}

TEST_F(Vertical, UprightTheBandKeepsItsHeightAndTheColumnsStackAndGrow) {
    for (auto [w, hgt] : {std::pair{1080, 2340}, {1080, 1920}, {800, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        abrir(w, hgt);
        const float escala = static_cast<float>(w) / 1280;
        const engine::Rect franja = enPantalla(h, "Franja"), titulo = enPantalla(h, "Titulo");
        EXPECT_NEAR(franja.h, 96 * escala, 1);
        EXPECT_NEAR(franja.y + franja.h, hgt, 1);
        EXPECT_GE(titulo.y, franja.y - 1);
        // The picture above the question above the option, each larger than built.
        const engine::Rect img = enPantalla(h, "Imagen1"), preg = enPantalla(h, "Pregunta1"),
                           op = enPantalla(h, "Opcion1");
        EXPECT_GT(img.y, preg.y + preg.h - 1);
        EXPECT_GT(preg.y, op.y);
        EXPECT_GT(img.w, 300 * escala * 1.3f);
        for (const engine::Rect& r : {img, preg, op}) {
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, w);
        }
        // Clear of the arrows beside the pages, and the instruction above, the button below.
        EXPECT_GT(img.x, enPantalla(h, "FlechaAtras").x + enPantalla(h, "FlechaAtras").w);
        EXPECT_GT(enPantalla(h, "Instruccion").y, img.y + img.h);
        EXPECT_LT(enPantalla(h, "Continuar").y + enPantalla(h, "Continuar").h, op.y);
        EXPECT_LE(enPantalla(h, "Instruccion").y + enPantalla(h, "Instruccion").h, franja.y + 1);
        // Built as a strip of a quarter of the screen, the content now takes twice that.
        const float alto = enPantalla(h, "Instruccion").y + enPantalla(h, "Instruccion").h -
                           enPantalla(h, "Continuar").y;
        EXPECT_GT(alto, 0.4f * static_cast<float>(hgt));
        EXPECT_GT(op.h, 80 * escala * 1.5f);
    }
}

// A tap lands on an option where it is drawn, grown and moved.
TEST_F(Vertical, AStackedOptionTakesItsTap) {
    abrir(1080, 2340);
    toques = 0;
    h.tap("Opcion1");
    EXPECT_EQ(toques, 1);
    const engine::Rect op = enPantalla(h, "Opcion1");
    h.tapAt({op.x + op.w / 2, op.y - 10});  // just below it: nothing
    EXPECT_EQ(toques, 1);
}

// A phone turned: lying wide the screen is as built, upright it stacks again.
TEST_F(Vertical, TurningTheScreenLaysItOutAgain) {
    abrir(1080, 2340);
    ASSERT_NE(h.obj("Imagen1").parent()->name(), "Pagina1");
    Screen::setSize(1280, 720);
    h.step(2);
    EXPECT_EQ(h.obj("Imagen1").parent()->name(), "Pagina1");
    EXPECT_EQ(h.obj("Pagina1").childCount(), 3u);
    EXPECT_NEAR(enPantalla(h, "Imagen1").x, 1280 / 2.f - 300 - 150, 0.5f);
    EXPECT_NEAR(enPantalla(h, "Imagen1").w, 300, 0.5f);
    EXPECT_NEAR(enPantalla(h, "Franja").h, 96, 0.5f);
    EXPECT_NEAR(enPantalla(h, "Titulo").y, 720 - 48 - 43, 0.5f);
    Screen::setSize(800, 1280);
    h.step(2);
    EXPECT_NE(h.obj("Imagen1").parent()->name(), "Pagina1");
    EXPECT_NEAR(enPantalla(h, "Franja").h, 96 * 800 / 1280.f, 1);
}

TEST_F(Vertical, TheScreensOwnColumnsStackAndGrowAndStillTakeTaps) {
    Screen::setSize(1080, 2340);
    h.app().registerScene("Lado", [](engine::App& a) { ladoALado(a, false); });
    h.load("Lado");
    h.step(2);
    const engine::Rect instr = enPantalla(h, "Instruccion"), persona = enPantalla(h, "Persona"),
                       globo = enPantalla(h, "Globo"), campo = enPantalla(h, "Campo");
    const float escala = 1080 / 1280.f;
    EXPECT_GT(instr.y, persona.y + persona.h);
    EXPECT_GT(persona.y, globo.y + globo.h - 1);
    EXPECT_GT(globo.y, campo.y + campo.h - 1);
    EXPECT_GT(campo.h, 80 * escala * 1.3f);
    EXPECT_GE(campo.x, 0);
    EXPECT_LE(campo.x + campo.w, enPantalla(h, "FlechaAdelante").x);
    toques = 0;
    h.tap("Campo");
    EXPECT_EQ(toques, 1);
}

TEST_F(Vertical, AGridOfCardsStaysAsBuilt) {
    Screen::setSize(1080, 2340);
    h.app().registerScene("Rejilla", [](engine::App& a) { ladoALado(a, true); });
    h.load("Rejilla");
    h.step(2);
    EXPECT_EQ(h.obj("Tarjeta1").parent()->name(), "Canvas");
    EXPECT_NEAR(enPantalla(h, "Tarjeta1").w, 260 * 1080 / 1280.f, 0.5f);
}

// A strip of one card a page, its number and a hint to swipe under it (the
// mandala chooser): upright the card grows, and the two keep below it.
TEST_F(Vertical, WhatLiesUnderAStripOfCardsKeepsUnderTheGrownCard) {
    for (auto [w, hgt] : {std::pair{800, 1280}, {1080, 1920}, {1080, 2340}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        Screen::setSize(w, hgt);
        h.app().registerScene("Tira", [](engine::App& a) {
            Object& canvas = kit::screenCanvas(a);
            kit::topBand(canvas, kit::color::autoestima, 120);
            engine::SnapStrip& tira = kit::tiraPaginas(canvas, "Paginas", {0, -10, 600, 500}, {.anchoPagina = 600});
            Object& pagina = a.createObject("Pagina1", tira.object().childByName("Contenido"));
            engine::rectOf(pagina).setSize({600, 500});
            kit::image(pagina, "Tarjeta1", {0, 0, 470, 470}, kit::color::fondoPanel);
            kit::label(canvas, "TextoFase", "1/10", {0, -280, 200, 50});
            kit::label(canvas, "Indicacion", "Desliza para ver más mandalas", {0, -328, 700, 40});
        });
        h.load("Tira");
        h.step(2);
        const engine::Rect tarjeta = enPantalla(h, "Tarjeta1");
        EXPECT_GT(tarjeta.w, 470 * static_cast<float>(w) / 1280 * 1.2f) << "the card grows";
        EXPECT_LE(enPantalla(h, "TextoFase").y + enPantalla(h, "TextoFase").h, tarjeta.y);
        EXPECT_LE(enPantalla(h, "Indicacion").y + enPantalla(h, "Indicacion").h, enPantalla(h, "TextoFase").y + 1);
        EXPECT_GE(enPantalla(h, "Indicacion").y, 0.f);
    }
}

TEST_F(Vertical, PagesHoldingSomethingDraggedKeepTheirScale) {
    abrir(1080, 2340, true);
    EXPECT_EQ(h.obj("Imagen1").parent()->name(), "Pagina1");
    EXPECT_NEAR(enPantalla(h, "Franja").h, 96 * 1080 / 1280.f, 1);
}

}  // namespace
}  // namespace ondrel
