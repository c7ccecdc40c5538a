// The scene "Autoestima_menuMandalas": the title, ten mandala cards on a
// snap strip, the page counter, the back button to the submenu and the
// fader.
#include <string>

#include "activities/selfesteem/mandala/mandala_scenes.h"
#include "activities/selfesteem/mandala/mandala_texturas.h"
#include "activities/selfesteem/mandala/menu_colorea_scroll_controler.h"
#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = MenuColoreaScrollControler;
namespace color = actividad::color;
// The strip's width, its page step and each page's own width all use this value, so one page fills
// the strip exactly. Changing only one of them would put the cards out of line with the stops.
constexpr float kAnchoPagina = 600;
constexpr int kActividad = 10;

engine::SnapStrip& tira(Object& canvas) {
    return actividad::tiraPaginas(canvas, "Paginas", {0, -10, kAnchoPagina, 500},
                                  {.anchoPagina = kAnchoPagina, .tomaToques = true});
}

// Card k: white behind the picture; a tap that does not move records the
// mandala, chooses the card and switches it off.
void tarjeta(Object& contenido, int k, Control& c) {
    // Object names count from 1 and k from 0: k = 6 makes "Pagina7" and "Tarjeta7", which opens
    // mandala 6.
    Object& pagina = contenido.app().createObject("Pagina" + std::to_string(k + 1), &contenido);
    engine::rectOf(pagina).setSize({kAnchoPagina, 500});
    engine::Image& img = actividad::image(pagina, "Tarjeta" + std::to_string(k + 1), {0, 0, 470, 470},
                                          color::fondoPanel);
    img.cornerRadius = 36;
    img.shadowColor = engine::Color::bytes(61, 38, 32, 90);
    engine::Image& dibujo = actividad::image(img.object(), "Mandala", {0, 0, 430, 430}, engine::Color::white());
    // The picture lies over most of the card (430 of 470), so it must let taps through to the
    // card, which holds the event.
    dibujo.raycastTarget = false;
    // Both lists grow by one entry per card in the same call, which keeps index k the same card in
    // each; start() relies on that to pair them.
    c.iteracionMandalas.push_back({{{mandala::Tarjeta(k)}}});
    c.objetosIteracion.push_back({Handle<Object>(&dibujo.object())});
    // The number has to be recorded first, since Seleccionar closes the choice and IndicarMandala
    // would then return without storing it. k is captured by value because the handler outlives
    // this call.
    img.object().addComponent<EventoBotonScript>().myEvent.bind(c, [k](Control& control, Object& tarjeta) {
        control.IndicarMandala(k);
        control.Seleccionar(tarjeta);
        control.deshabilitarBoton(tarjeta);
    });
}

}  // namespace

void buildMenuMandalas(engine::App& app) {
    const ContentFile content = actividad::loadContent(kMenuMandalas);
    addActivityMusic(app);
    Object& canvas = actividad::screenCanvas(app);
    actividad::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    // Tall enough to hold "Regresar" (24 px from the top, 84 high).
    constexpr float kBanda = 120;
    actividad::topBand(canvas, color::autoestima, kBanda);
    // The title is centred in the band: with the top edge at 360 and a band of 120, its middle is
    // at 360 - 60 = 300.
    actividad::heading(canvas, "Titulo", actividad::contentText(content, "titulo", "Elige tu mandala"),
                       {0, 360 - kBanda / 2, 700, 86}, actividad::kFontTitulo - 8);

    engine::SnapStrip& strip = tira(canvas);
    Object& root = app.createObject("MenuColoreaScrollControler");
    // The controller looks for its AudioSource on its own object in start(), and without one its
    // sounds are skipped.
    actividad::audioSource(root);
    auto& c = root.addComponent<Control>();
    c.strip = Handle<engine::SnapStrip>(&strip);
    c.seleccionarbtn = engine::AudioClip::load("clickFinal", 0.5f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    Object& contenido = *strip.object().childByName("Contenido");
    // The cards go under the strip's content object, one page each. kPaginas is also the limit
    // IndicarMandala checks and the total in the counter, so the three agree.
    for (int k = 0; k < Control::kPaginas; ++k) tarjeta(contenido, k, c);
    strip.onPanelChanged.bind(c, &Control::SonidoIteracion);
    // This text is only the starting value; update() rewrites it from the strip's page.
    engine::Text& fase = actividad::label(
        canvas, "TextoFase", "1/10", {0, -280, 200, 50},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    c.textoFase = Handle<Object>(&fase.object());
    actividad::label(canvas, "Indicacion",
                     actividad::contentText(content, "indicacion", "Desliza para ver más mandalas"), {0, -328, 700, 40},
                     {actividad::kFontPequena, color::texto});  // above the screen's edge
    backButton(canvas, Area::kAutoestima.submenu, kActividad);
    // Seleccionar plays the fade on this object before the canvas scene is loaded.
    c.fader = Handle<Object>(&actividad::fader(app));
}

// Both canvas names share one builder, so either result of EscenaPorTamano can be loaded.
void registerMandalaScenes(engine::App& app) {
    app.registerScene(kMenuMandalas, buildMenuMandalas);
    app.registerScene(kMandalas, buildMandalas);
    app.registerScene(kMandalas43, buildMandalas);
    registerDevLienzoHerramientas(app);
}

}  // namespace ondrel
