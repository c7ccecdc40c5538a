#include "activities/literal/pantalla_literal.h"

#include <cmath>

#include "core/screens/reproductor_aleatorio.h"
#include "core/screens/resultados_controller.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/menu_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel::literal {

using engine::Object;
namespace color = kit::color;

namespace {
constexpr float kBanda = 96;
}

PantallaLiteral pantallaLiteral(engine::App& app, int actividad, const std::string& titulo) {
    addActivityMusic(app);
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, color::literalidad, kBanda);
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, 700, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& contador =
        kit::label(canvas, "NumeroIteracion", "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                   {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    leaveActivityDialog(canvas, actividad, kSubmenu);
    return {canvas, contador, *canvas.findDescendant("BotonSalir")};
}

AreaHorizontal areaHorizontal(Object& parent, const std::string& name, kit::Box box, int paginas) {
    engine::App& app = parent.app();
    Object& area = kit::image(parent, name, box, color::transparente).object();
    area.getComponent<engine::Image>()->raycastTarget = false;
    area.addComponent<engine::RectMask>();
    Object& contenido = app.createObject("Contenido", &area);
    auto& rc = engine::rectOf(contenido);
    rc.anchorMin = {0, 0};
    rc.anchorMax = {0, 1};
    rc.pivot = {0, 0.5f};
    rc.anchoredPosition = {0, 0};
    rc.sizeDelta = {box.w * static_cast<float>(paginas), 0};
    std::vector<Object*> lista;
    for (int p = 0; p < paginas; ++p) {
        Object& pagina = app.createObject("Pagina" + std::to_string(p + 1), &contenido);
        auto& r = engine::rectOf(pagina);
        r.anchorMin = r.anchorMax = {0, 0.5f};
        r.pivot = {0.5f, 0.5f};
        r.anchoredPosition = {box.w * (static_cast<float>(p) + 0.5f), 0};
        r.sizeDelta = {box.w, box.h};
        lista.push_back(&pagina);
    }
    auto& scroll = area.addComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&rc);
    scroll.horizontal = false;  // code moves it; drags do not
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    return {scroll, std::move(lista)};
}

std::vector<float> posicionesDePaginas(int paginas) {
    std::vector<float> p;
    for (int i = 0; i < paginas; ++i)
        p.push_back(paginas > 1 ? static_cast<float>(i) / static_cast<float>(paginas - 1) : 0.f);
    return p;
}

bool posicionesValidas(const std::vector<float>& posiciones, size_t cuantas, const std::string& escena) {
    bool ok = posiciones.size() == cuantas;
    for (float p : posiciones) ok = ok && p >= 0 && p <= 1;
    if (!ok)
        engine::Log::write(escena + ": posicionScroll needs " + std::to_string(cuantas) +
                           " positions within 0..1, has " + std::to_string(posiciones.size()));
    return ok;
}

void inicioActividad(engine::App& app) {
    engine::Input::instance().multiTouchEnabled = false;
    app.setTargetFrameRate(60);
}

void entregarResultados(engine::App& app, int actividad, int puntos) {
    ResultadosController::puntos = puntos;
    ResultadosController::actividad = actividad;
    ResultadosController::apartado = kApartado;
    app.loadScene("Resultados");
}

void terminar(engine::Component& owner, Object* fader, double segundos, std::function<void()> salir) {
    kit::playState(fader, "Fade_out");
    owner.invoke("Salir", segundos, std::move(salir));
}

engine::Sequence sonidoDeRetroalimentacion(engine::Handle<engine::AudioSource> fuente,
                                           std::shared_ptr<engine::AudioClip> clip, double antes, double despues) {
    if (antes > 0) co_await engine::wait(antes);
    menu::playFeedback(fuente.get(), clip);
    if (despues > 0) co_await engine::wait(despues);
}

void avisar(const std::string& escena, const std::string& que) { engine::Log::write(escena + ": " + que); }

int puntosPorAciertos(int aciertos, float factor) {
    const float producto = static_cast<float>(aciertos) * factor;
    const int puntos = static_cast<int>(std::ceil(producto));
    return puntos > 1000 ? 1000 : puntos;
}

}  // namespace ondrel::literal
