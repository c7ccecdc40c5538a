#include "activities/communication/pantalla_comunicacion.h"

#include "core/screens/reproductor_aleatorio.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace ondrel::comunicacion {

namespace {
constexpr float kBanda = 96;
}

Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    addActivityMusic(app);
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", kit::color::fondo).raycastTarget = false;
    kit::topBand(canvas, kit::color::comunicacion, kBanda);
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, 700, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& fase =
        kit::label(canvas, "TextoFase", "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                   {kit::kFontBoton, kit::color::textoClaro, engine::Text::Align::MiddleCenter, true});
    engine::Object& modal = leaveActivityDialog(canvas, actividad, kSubmenu);
    return {canvas, fase, modal};
}

void inicioActividad(engine::App& app) {
    engine::Input::instance().multiTouchEnabled = false;
    app.setTargetFrameRate(60);
}

void entregarResultados(engine::App& app, int actividad, int puntos) {
    SubmenuController::ultimaActividad = actividad;
    ResultadosController::puntos = puntos;
    ResultadosController::actividad = actividad;
    ResultadosController::apartado = kApartado;
    app.loadScene("Resultados");
}

}  // namespace ondrel::comunicacion
