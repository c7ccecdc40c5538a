#include "activities/communication/consejos/consejos_scroll_control.h"

#include <vector>

#include "activities/communication/communication_fixture.h"
#include "activities/communication/consejos/consejos_campo_respuesta.h"
#include "activities/communication/consejos/consejos_respuesta.h"
#include "engine/anim/animator.h"
#include "engine/device/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using Control = ConsejosScrollControl;

// Every mix of pages solved at the first, second and third drop, credited
// page by page as a run adds them.
TEST(PuntosConsejos, TheTwentyOneMixesOfDropsPerPage) {
    struct Caso {
        int primera, segunda, tercera, puntos;
    };
    const Caso casos[] = {{5, 0, 0, 1000}, {4, 1, 0, 900}, {4, 0, 1, 867}, {3, 2, 0, 800}, {3, 1, 1, 767},
                          {3, 0, 2, 734},  {2, 3, 0, 700}, {2, 2, 1, 667}, {2, 1, 2, 634}, {2, 0, 3, 600},
                          {1, 4, 0, 600},  {1, 3, 1, 567}, {1, 2, 2, 534}, {1, 1, 3, 500}, {1, 0, 4, 467},
                          {0, 5, 0, 500},  {0, 4, 1, 467}, {0, 3, 2, 434}, {0, 2, 3, 400}, {0, 1, 4, 367},
                          {0, 0, 5, 334}};
    for (const Caso& c : casos) {
        float suma = 0;
        for (int i = 0; i < c.primera; ++i) suma += 1.f / 1;
        for (int i = 0; i < c.segunda; ++i) suma += 1.f / 2;
        for (int i = 0; i < c.tercera; ++i) suma += 1.f / 3;
        EXPECT_EQ(puntosConsejos(suma), c.puntos) << c.primera << c.segunda << c.tercera;
    }
    EXPECT_EQ(puntosConsejos(6), 1000);
}

class Consejos : public CommunicationFixture {
protected:
    void SetUp() override {
        h.load("Comunicacion_ConsejosParaResponderInfoPersonal");
        c = h.obj("ConsejosScrollControl").getComponent<Control>();
        ASSERT_NE(c, nullptr);
        seconds(1);
    }
    ConsejosRespuesta& globo(int n) {
        const Control::ObjetosIteracion& o = c->objetosIteracion[static_cast<size_t>(c->fase)];
        return *(n == 1 ? o.respuestaGlobo1 : n == 2 ? o.respuestaGlobo2 : o.respuestaGlobo3);
    }
    bool correcto(ConsejosRespuesta& r) {
        return r.textoRespuesta->text == c->datosPreguntas[static_cast<size_t>(c->fase)].preguntas[0].respuestaCorrecta;
    }
    ConsejosRespuesta& uno(bool bueno) {
        for (int n = 1; n <= 3; ++n)
            if (correcto(globo(n)) == bueno && !globo(n).erronea) return globo(n);
        return globo(1);
    }
    // A drag of page 1's bubble onto its field, or by a short way.
    void soltar(ConsejosRespuesta& r, bool enElCampo) {
        const engine::Vec2 desde = engine::rectOf(r.object()).screenCenter();
        const engine::Vec2 campo = engine::rectOf(at("Pagina1/CampoRespuesta")).screenCenter();
        h.drag(r.object().name(), enElCampo ? campo - desde : engine::Vec2{0, 40}, 10);
    }
    engine::Vec3 casa(ConsejosRespuesta& r) { return r.objetoPosicionOriginal->worldPosition(); }
    std::string estado(ConsejosRespuesta& r) { return r.object().getComponent<engine::Animator>()->current(); }
    std::string campo() { return at("Pagina1/CampoRespuesta").getComponent<engine::Animator>()->current(); }
    bool arrastrable(ConsejosRespuesta& r) { return r.object().getComponent<engine::Image>()->raycastTarget; }
    Control* c = nullptr;
};

TEST_F(Consejos, ABubbleReleasedAwayGlidesHomeSilentlyAndStaysDraggable) {
    ConsejosRespuesta& r = globo(1);
    const engine::Vec3 inicio = r.object().worldPosition();
    soltar(r, false);
    EXPECT_EQ(estado(r), "Regresar");
    seconds(0.3);
    EXPECT_EQ(r.object().worldPosition(), inicio);
    EXPECT_EQ(estado(r), "idle");
    EXPECT_TRUE(arrastrable(r));
    ASSERT_EQ(played("click"), 1);
    for (const auto& s : h.sounds())
        if (s.clip == "click") {
            EXPECT_FLOAT_EQ(s.volumeScale, 0.6f);  // a level of its own
        }
    EXPECT_EQ(played("boton"), 0);
}

// The screen turns while a bubble glides home: the page is laid out at
// another scale and the bubble lands on its home slot as it is now, not
// where the slot was (there it would cover a neighbour).
TEST_F(Consejos, ABubbleGlidingHomeWhileTheScreenTurnsLandsOnItsSlot) {
    struct Vuelta {
        ~Vuelta() { engine::Screen::setSize(1280, 720); }
    } vuelta;
    ConsejosRespuesta& r = globo(2);
    for (const engine::Vec2 tam : {engine::Vec2{1536, 2048}, engine::Vec2{2048, 1536}}) {
        SCOPED_TRACE(tam.x);
        h.drag(r.object().name(), {-250, 330}, 10);  // far up, by "Salir": a glide of some frames
        h.step();
        engine::Screen::setSize(static_cast<int>(tam.x), static_cast<int>(tam.y));
        seconds(0.5);
        EXPECT_LE((r.object().worldPosition() - casa(r)).length(), ConsejosRespuesta::kLlegada);
    }
}

// A wrong drop: graded at 0.333 s, told wrong at 1.333 s, home and greyed
// at 2.083 s; the other two are draggable again.
TEST_F(Consejos, AWrongDropGoesHomeGreyedOnItsTimes) {
    ConsejosRespuesta& r = uno(false);
    soltar(r, true);
    EXPECT_EQ(played("boton"), 1);
    EXPECT_EQ(campo(), "Unfocus");  // its trigger area is off for the glide
    seconds(0.2);
    EXPECT_EQ(campo(), "Focus");  // and on again in the field
    EXPECT_FALSE(arrastrable(globo(1)) || arrastrable(globo(2)) || arrastrable(globo(3)));
    seconds(0.1);
    EXPECT_NE(estado(r), "Calificando");
    seconds(0.07);
    EXPECT_EQ(estado(r), "Calificando");
    seconds(0.95);
    EXPECT_NE(estado(r), "CalificarNegativo");
    seconds(0.05);
    EXPECT_EQ(estado(r), "CalificarNegativo");
    EXPECT_EQ(played("intentalo1") + played("intentalo2"), 1);
    seconds(0.7);
    EXPECT_FALSE(r.erronea);
    seconds(0.07);
    EXPECT_TRUE(r.erronea);
    EXPECT_EQ(estado(r), "Deshabilitar");
    seconds(0.5);
    EXPECT_EQ(r.object().worldPosition(), casa(r));
    EXPECT_EQ(estado(r), "Deshabilitar");  // no "idle" for a wrong one
    EXPECT_FALSE(arrastrable(r));
    for (int n = 1; n <= 3; ++n)
        if (&globo(n) != &r) {
            EXPECT_TRUE(arrastrable(globo(n)));
        }
    EXPECT_EQ(c->intentos[0], 1);
}

// Two wrong drops on the first page, the others right at once: the praise
// clips in order, 867 points, the results 2.83 + 1 s after the last drop.
TEST_F(Consejos, PraiseInOrderAndTheRunsPoints) {
    soltar(uno(false), true);
    seconds(2.6);
    soltar(uno(false), true);
    seconds(2.6);
    for (int p = 0; p < Control::kPaginas; ++p) {
        if (p == 0) {
            soltar(uno(true), true);
        } else {
            ConsejosRespuesta& r = uno(true);
            c->Responder(r, r.RespuestaVecina1.get(), r.RespuestaVecina2.get());
        }
        seconds(p < Control::kPaginas - 1 ? 3.5 : 3.75);
    }
    EXPECT_EQ(h.app().activeSceneName(), "Comunicacion_ConsejosParaResponderInfoPersonal");
    seconds(0.15);
    EXPECT_EQ(h.app().activeSceneName(), "Resultados");
    std::vector<std::string> elogios;
    for (const auto& s : h.sounds())
        if (s.clip.rfind("correcto", 0) == 0) elogios.push_back(s.clip);
    EXPECT_EQ(elogios, (std::vector<std::string>{"correcto1", "correcto2", "correcto3", "correcto4", "correcto5"}));
    EXPECT_EQ(ResultadosController::puntos, 867);
    EXPECT_EQ(ResultadosController::actividad, 1);
    EXPECT_EQ(ResultadosController::apartado, 3);
    EXPECT_EQ(SubmenuController::ultimaActividad, 1);
}

}  // namespace
}  // namespace ondrel
