/*
 * Checks that the draw list follows changes to the scene's structure, whatever was drawn before.
 * Each case applies one change to a Scene that has already drawn a frame and the same change to a
 * new Scene, then compares the two frames as text made by describe(). This matters because the
 * frame builder keeps static buffers between frames, and anything stale in them or in the scene
 * would show up as a difference.
 */
#include "engine/frame/frame_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"

namespace engine {
namespace {

// Turns a draw list into one line per command, so that frames compare as strings and a failure
// prints readably. Quads give their corners and colour, clips their rectangle, but polygons only
// their point count and alpha: a polygon that merely moved would read the same. Other kinds show
// just their number.
std::string describe(const DrawList& list) {
    std::ostringstream s;
    for (auto& c : list.commands()) {
        s << static_cast<int>(c.kind);
        if (c.kind == DrawCommand::Kind::Quad)
            for (auto& p : c.quad.corners) s << " " << p.x << "," << p.y;
        if (c.kind == DrawCommand::Kind::Quad)
            s << " rgba " << c.quad.color.r << "," << c.quad.color.g << "," << c.quad.color.b << "," << c.quad.color.a;
        if (c.kind == DrawCommand::Kind::Polygon)
            s << " polygon " << c.polygon.points.size() << " a " << c.polygon.color.a;
        if (c.kind == DrawCommand::Kind::ClipPush)
            s << " clip " << c.clip.x << "," << c.clip.y << "," << c.clip.w << "," << c.clip.h;
        s << "\n";
    }
    return s.str();
}

// A small scene of every kind of drawing: a world sprite, a screen canvas
// with a faded group, a mask, an image and a sprite under a UI rect, a
// world canvas with an image, and a line.
struct Scene {
    // Owns the objects that the raw pointers below refer to, so they are good only while the scene
    // lives and the object has not been destroyed.
    App app;
    Object* worldSprite;
    Object* group;
    Object* masked;
    Object* uiSprite;
    Object* worldCanvasImage;
    Object* line;
    Object* screenCanvas;

    Scene() {
        Object& cam = app.createObject("Camara");
        cam.transform.localPosition = {0, 0, -20};
        cam.addComponent<Camera>().orthographicSize = 60;
        worldSprite = &app.createObject("Sprite");
        worldSprite->transform.localPosition = {-50, 0, 0};
        worldSprite->addComponent<SpriteRenderer>().size = {20, 20};
        screenCanvas = &app.createObject("Pantalla");
        screenCanvas->addComponent<Canvas>().referenceResolution = {160, 120};
        group = &app.createObject("Grupo", screenCanvas);
        rectOf(*group).sizeDelta = {100, 80};
        // Half alpha makes the group visible in the output: with it removed, the image and sprite
        // beneath are drawn with a different alpha.
        group->addComponent<CanvasGroup>().alpha = 0.5f;
        group->addComponent<RectMask>();
        masked = &app.createObject("Recortada", group);
        // Wider than the group's 100, so the image reaches past the mask on the sides and the clip
        // has something to cut.
        rectOf(*masked).sizeDelta = {160, 20};
        masked->addComponent<Image>().color = Color(0, 1, 0);
        uiSprite = &app.createObject("SpriteEnUi", masked);
        rectOf(*uiSprite).sizeDelta = {10, 10};
        uiSprite->addComponent<SpriteRenderer>().size = {8, 8};
        Object& world = app.createObject("Mundo");
        auto& wc = world.addComponent<Canvas>();
        wc.mode = Canvas::Mode::World;
        wc.referenceResolution = {40, 40};
        worldCanvasImage = &app.createObject("ImagenMundo", &world);
        rectOf(*worldCanvasImage).sizeDelta = {30, 10};
        worldCanvasImage->addComponent<Image>().color = Color(1, 0, 0);
        line = &app.createObject("Linea");
        line->addComponent<LineRenderer>().setPositions({{-40, -40, 0}, {40, 40, 0}});
    }
    std::string frame() {
        DrawList list;
        buildFrame(app, list);
        return describe(list);
    }
};

// A frame built after a change in a scene that had drawn before must match
// the frame of a scene that never drew before it.
TEST(FrameBuilderTest, DrawListFollowsStructuralChanges) {
    // The size is static and shared by the whole process, so it is set here rather than left to
    // the default or to an earlier test. It equals the screen canvas's reference resolution.
    Screen::setSize(160, 120);
    const std::pair<const char*, std::function<void(Scene&)>> kCambios[] = {
        {"sprite moved out of the UI", [](Scene& s) { s.uiSprite->setParent(nullptr); }},
        {"world sprite moved under the mask", [](Scene& s) { s.worldSprite->setParent(s.masked); }},
        {"image moved from the world canvas to the group", [](Scene& s) { s.worldCanvasImage->setParent(s.group); }},
        {"image added", [](Scene& s) { s.group->addComponent<Image>().color = Color(0, 0, 1); }},
        {"image removed", [](Scene& s) { s.masked->removeComponent(*s.masked->getComponent<Image>()); }},
        {"mask removed", [](Scene& s) { s.group->removeComponent(*s.group->getComponent<RectMask>()); }},
        {"group removed", [](Scene& s) { s.group->removeComponent(*s.group->getComponent<CanvasGroup>()); }},
        {"canvas added over the world sprite", [](Scene& s) { s.worldSprite->addComponent<Canvas>(); }},
        {"line deactivated", [](Scene& s) { s.line->setActive(false); }},
        {"group deactivated", [](Scene& s) { s.group->setActive(false); }},
        {"line destroyed", [](Scene& s) { s.line->destroy(); }},
    };
    for (auto& [nombre, cambio] : kCambios) {
        SCOPED_TRACE(nombre);
        std::string antes, despues, fresco;
        {
            // The inner blocks end this scene before the next is built, so two apps do not exist
            // at once.
            Scene s;
            s.app.step(1.0 / 60);
            // Drawing here is essential: it fills whatever is kept between frames before the
            // change is made.
            antes = s.frame();
            cambio(s);
            s.app.step(1.0 / 60);
            despues = s.frame();
        }
        {
            Scene s;
            cambio(s);
            // Two steps, as in the first scene, so both have run for the same app time when their
            // frames are compared.
            s.app.step(1.0 / 60);
            s.app.step(1.0 / 60);
            fresco = s.frame();
        }
        // Proves that the change shows in the frame at all; without this, a change with no visible
        // effect would pass the comparison below and test nothing.
        EXPECT_NE(despues, antes);
        EXPECT_EQ(despues, fresco);
    }
}

}  // namespace
}  // namespace engine
