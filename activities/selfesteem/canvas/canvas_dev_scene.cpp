/*
 * Builds a small painting screen for developers and registers it under kDevLienzoScene. The
 * builder makes the camera and the interface, places a square drawing area, hands that area to a
 * new Trazalia with its switches set, and then ties a column of buttons to that same Trazalia. The
 * outline texture is the one thing that outlives a visit to the scene, as it is kept in a static.
 */
#include <memory>
#include <string>

#include "activities/selfesteem/canvas/canvas_scenes.h"
#include "activities/selfesteem/canvas/mandala_outline.h"
#include "activities/selfesteem/canvas/trazalia.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/mesh_renderer.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;

constexpr canvas::Rgba kRojo{220, 40, 50, 255}, kAzul{40, 90, 220, 255};

// The outline drawn once per run of the app.
std::shared_ptr<engine::Texture> devOutline() {
    static std::shared_ptr<engine::Texture> outline;
    if (!outline) {
        // The texture takes its size from the image and not from the constant, so it fits the
        // bytes loaded into it.
        const canvas::RgbaImage image = canvas::DrawRingsAndPetals(kDevOutlineSize);
        outline = std::make_shared<engine::Texture>(image.width, image.height);
        outline->loadRaw(image.bytes);
        outline->apply();
    }
    return outline;
}

// The switches the mandala scenes use: touches, regions from the outline
// with a tolerance (an exact lock would take the black lines along, since
// each of their channels matches the paint's or the seed's), locked
// strokes, undo, and an eraser that paints the background colour.
Trazalia& lienzo(engine::App& app, engine::RectTransform& area) {
    Object& o = app.createObject("Lienzo");
    auto& renderer = o.addComponent<engine::MeshRenderer>();
    // MaterialTakesMask accepts this name, as it starts with neither of the two prefixes refused
    // there. A name starting with "CanvasDefault" would be turned down for an outline.
    renderer.material = std::make_shared<engine::Material>("CanvasMandala",
                                                           std::vector<std::string>{"_MainTex", "_MaskTex"});
    auto& t = o.addComponent<Trazalia>();
    t.texturasMandalas = {TexturasMandalas{devOutline()}};
    t.referenceArea = Handle<engine::RectTransform>(&area);
    t.enableTouch = true;
    t.useMaskImage = true;
    t.painting.useMaskLayerOnly = true;
    t.painting.useThreshold = true;
    t.painting.paintThreshold = 128;
    t.painting.useLockArea = true;
    t.painting.undoEnabled = true;
    // The other mode, Default, relies on an image already on the material, and StartupValidation
    // replaces it with this one when there is none.
    t.eraserMode = canvas::EraserMode::BackgroundColor;
    return t;
}

void botones(Object& canvas, Trazalia& t) {
    // The references captured here are used only while `botones` runs. What stays with each button
    // is the function moved into `bound`, so the callbacks do not depend on this helper's locals.
    auto boton = [&](const char* nombre, const char* texto, float y, std::function<void(Trazalia&)> f) {
        actividad::textButton(canvas, nombre, texto, {430, y, 260, 64}, engine::bound(t, std::move(f)));
    };
    boton("BotonPincel", "Pincel", 220, [](Trazalia& c) { c.SetDrawModeBrush(); });
    boton("BotonRellenar", "Rellenar", 140, [](Trazalia& c) { c.SetDrawModeFill(); });
    boton("BotonBorrador", "Borrador", 60, [](Trazalia& c) { c.SetDrawModeEraser(); });
    // The colour buttons set the colour alone and leave the drawing mode to the three buttons
    // above.
    boton("BotonRojo", "Rojo", -20, [](Trazalia& c) { c.SetPaintColor(kRojo); });
    boton("BotonAzul", "Azul", -100, [](Trazalia& c) { c.SetPaintColor(kAzul); });
    boton("BotonLimpiar", "Limpiar", -180, [](Trazalia& c) { c.ClearImage(); });
}

void buildDevLienzo(engine::App& app) {
    app.setTargetFrameRate(120);
    Object& cam = app.createObject("Main Camera");
    cam.transform.localPosition = {0, 0, -10};
    cam.addComponent<engine::Camera>().background = actividad::color::fondo;

    Object& canvas = actividad::screenCanvas(app);
    actividad::label(canvas, "Titulo", "Lienzo de prueba", {430, 300, 460, 60},
                     {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true});
    Object& area = app.createObject("AreaDibujo", &canvas);
    // With a width of 660 centred on -180 the area spans x from -510 to 150, clear of the buttons,
    // which start at 430 - 130 = 300. Moving either one has to keep that gap.
    actividad::place(area, {-180, 0, 660, 660});
    Trazalia& t = lienzo(app, engine::rectOf(area));
    botones(canvas, t);
}

}  // namespace

// The builder is handed over here, not run, so registering creates no objects.
void registerCanvasScenes(engine::App& app) { app.registerScene(std::string(kDevLienzoScene), buildDevLienzo); }

}  // namespace ondrel
