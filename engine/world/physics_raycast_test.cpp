/*
 * Checks the screen raycast against flat quads whose pixel bounds are easy to work out by hand.
 * The fixture places a camera so that 100 pixels make one world unit, and each test adds colliders
 * at chosen depths and layers before casting. One test covers texture coordinates and the borders,
 * the other which collider wins.
 */
#include "engine/world/physics_raycast.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/world/mesh.h"
#include "engine/world/mesh_collider.h"

namespace engine {
namespace {

// A quad over world x 0..4, y 0..2 at depth z, texture coordinates (0, 0)
// at its lower-left corner.
std::shared_ptr<Mesh> Quad(float z) {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0, 0, z}, {0, 2, z}, {4, 2, z}, {4, 0, z}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from (0, 0) to (4, 2), so the centre, screen point (400,
    // 200), lies right on their common edge.
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// The screen size is global state, so it is saved before each test and put back after it; the app
// and its camera are new for each one.
class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        w_ = Screen::width();
        h_ = Screen::height();
        Screen::setSize(800, 400);
        Object& c = app_.createObject("Main Camera");
        c.transform.localPosition = {2, 1, -10};
        cam_ = &c.addComponent<Camera>();
        cam_->orthographicSize = 2;  // 100 pixels per unit: the quad fills x 200..600, y 100..300
    }
    void TearDown() override { Screen::setSize(w_, h_); }
    MeshCollider& collider(const char* name, float z, int layer) {
        Object& o = app_.createObject(name);
        o.layer = layer;
        auto& mc = o.addComponent<MeshCollider>();
        mc.sharedMesh = Quad(z);
        return mc;
    }
    App app_;
    Camera* cam_ = nullptr;
    int w_ = 0, h_ = 0;
};

TEST_F(RaycastTest, HitGivesTheTextureCoordinateAndMissesOutside) {
    collider("Lienzo", 0, 0);
    struct Row {
        Vec2 screen;
        bool hit;
        Vec2 uv;
    };
    // Screen (300, 250) is world (1, 1.5), a quarter of the width and three quarters of the
    // height, hence (0.25, 0.75). The two misses lie one pixel outside the left and upper edges.
    for (const Row r :
         {Row{{200, 100}, true, {0, 0}}, Row{{600, 300}, true, {1, 1}}, Row{{300, 250}, true, {0.25f, 0.75f}},
          Row{{400, 200}, true, {0.5f, 0.5f}}, Row{{199, 200}, false, {}}, Row{{400, 301}, false, {}}}) {
        const auto hit = raycastFromScreen(*cam_, r.screen, 1u);
        ASSERT_EQ(hit.has_value(), r.hit) << r.screen.x << "," << r.screen.y;
        if (!hit) continue;
        EXPECT_NEAR(hit->textureCoord.x, r.uv.x, 1e-5f);
        EXPECT_NEAR(hit->textureCoord.y, r.uv.y, 1e-5f);
        EXPECT_EQ(hit->object->name(), "Lienzo");
        // From the camera at z -10 to the quad at z 0.
        EXPECT_NEAR(hit->distance, 10, 1e-4f);
    }
}

TEST_F(RaycastTest, LayerMaskNearestAndInactiveColliders) {
    // From z -10 the far quad is at distance 15 and the near one at 11, but the near one sits on
    // layer 3, which mask 1u leaves out.
    collider("Lejos", 5, 0);
    MeshCollider& near = collider("Cerca", 1, 3);
    EXPECT_EQ(raycastFromScreen(*cam_, {400, 200}, 1u)->object->name(), "Lejos");
    EXPECT_EQ(raycastFromScreen(*cam_, {400, 200}, 1u | (1u << 3))->object->name(), "Cerca");
    EXPECT_FALSE(raycastFromScreen(*cam_, {400, 200}, 0).has_value());
    near.object().setActive(false);
    // The mask now admits every layer, so only the inactive object explains why the nearer quad is
    // passed over.
    EXPECT_EQ(raycastFromScreen(*cam_, {400, 200}, ~0u)->object->name(), "Lejos");
    collider("Detras", -20, 0);  // behind the camera
    EXPECT_EQ(raycastFromScreen(*cam_, {400, 200}, 1u)->object->name(), "Lejos");
    // Layer 32 must be refused before the shift, which is undefined for a 32-bit mask.
    EXPECT_FALSE(layerInMask(32, ~0u));
}

}  // namespace
}  // namespace engine
