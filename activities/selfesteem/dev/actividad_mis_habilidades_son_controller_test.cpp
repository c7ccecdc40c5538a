// The earlier my-skills carousel: every snap target centres its item, a
// strip left between two items is drawn to the right one, an item already
// centred stays, and nothing snaps while the pointer is held or for 0.4 s
// after it lets go.
#include "activities/selfesteem/dev/actividad_mis_habilidades_son_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/selfesteem/dev/dev_habilidades_fixture.h"
#include "engine/core/log.h"

namespace ondrel {
namespace {

class CarruselTest : public DevHabilidadesFixture {
protected:
    ActividadMisHabilidadesSonController& abrir() {
        h.load("Dev_HabilidadesCamara");
        return component<ActividadMisHabilidadesSonController>("Carrusel");
    }
    // Item i (0..18 the pictures, 19 the field) to the snapping point, in world units.
    float distancia(int i) {
        const engine::Object& item = i < 19 ? h.obj("Imagen" + std::to_string(i)) : h.obj("InputText");
        const engine::Vec3 d = item.worldPosition() - h.obj("PosicionImagen").worldPosition();
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    // The strip at `f` of the way from the target of item i to the next one's.
    void entre(ActividadMisHabilidadesSonController& c, int i, float f) {
        const float a = c.posicionesScroll[static_cast<size_t>(i)];
        c.scroll->setHorizontalNormalizedPosition(a + f * (c.posicionesScroll[static_cast<size_t>(i) + 1] - a));
    }
};

TEST_F(CarruselTest, EachSnapTargetCentresItsItemAndNoOtherLiesNear) {
    auto& c = abrir();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        c.scroll->setHorizontalNormalizedPosition(c.posicionesScroll[static_cast<size_t>(i)]);
        EXPECT_LT(distancia(i), ActividadMisHabilidadesSonController::kQuieto);
        EXPECT_EQ(c.objetivo(), -1);
        for (int j = 0; j < 20; ++j) {
            if (j != i) {
                EXPECT_GT(distancia(j), ActividadMisHabilidadesSonController::kCerca) << j;
            }
        }
    }
}

TEST_F(CarruselTest, AStripAtRestIsDrawnToTheItemNearTheCentre) {
    struct Caso {
        int desde;
        float f;     // share of the way to the next item
        int centra;  // the item that ends at the centre
    };
    const Caso casos[] = {
        {3, 0.3f, 3},
        {3, 0.7f, 4},
        {3, 0.495f, 3},  // just before halfway both are near: the first wins
        {18, 0.8f, 19},  // the field is the last item
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.desde) + " " + std::to_string(k.f));
        auto& c = abrir();
        h.advance(0.6);
        ASSERT_FALSE(c.disableMagnetism);
        entre(c, k.desde, k.f);
        h.advance(1.5);
        EXPECT_LT(distancia(k.centra), ActividadMisHabilidadesSonController::kQuieto);
    }
}

TEST_F(CarruselTest, AnItemWithinATenthOfAUnitStaysWhereItIs) {
    auto& c = abrir();
    h.advance(0.6);
    entre(c, 5, 0.0035f);  // 0.05 units off
    const float antes = c.scroll->horizontalNormalizedPosition();
    h.advance(1);
    EXPECT_FLOAT_EQ(c.scroll->horizontalNormalizedPosition(), antes);
}

TEST_F(CarruselTest, NothingSnapsWhileThePointerIsHeldNorForFourTenthsAfter) {
    auto& c = abrir();
    h.advance(0.6);
    h.pressAt({640, 700});  // on the title band
    entre(c, 7, 0.3f);
    const float quieta = c.scroll->horizontalNormalizedPosition();
    h.advance(1);
    EXPECT_TRUE(c.disableMagnetism);
    EXPECT_FLOAT_EQ(c.scroll->horizontalNormalizedPosition(), quieta);
    h.releaseAt({640, 700});
    h.advance(0.38);
    EXPECT_FLOAT_EQ(c.scroll->horizontalNormalizedPosition(), quieta);
    h.advance(1.2);
    EXPECT_LT(distancia(7), ActividadMisHabilidadesSonController::kQuieto);
}

TEST_F(CarruselTest, SpaceLogsTheStripPosition) {
    auto& c = abrir();
    c.scroll->setHorizontalNormalizedPosition(0.25f);
    h.log().clear();
    h.key(engine::Key::Space);
    EXPECT_NE(std::find(h.logs().begin(), h.logs().end(), std::to_string(0.25f)), h.logs().end());
}

}  // namespace
}  // namespace ondrel
