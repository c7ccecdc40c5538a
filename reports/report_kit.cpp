#include "reports/report_kit.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"

namespace ondrel::reportes {

void camera(engine::App& app) { app.createObject("Main Camera").addComponent<engine::Camera>(); }

Pantalla screen(engine::App& app, engine::Color band, const std::string& title) {
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo).raycastTarget = false;
    kit::topBand(canvas, band, 120);
    return {canvas, kit::heading(canvas, "Titulo", title, {80, 300, 980, 80}, 46)};
}

}  // namespace ondrel::reportes
