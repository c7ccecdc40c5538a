// The scene "Comunicacion_UsoDePreguntas": six pages side by side in a
// scroll area moved only by code, each with a picture, its caption and two
// dialogue bubbles; the arrows, the page counter, the save dialog and the
// fader.
#include <memory>
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/controles_comunicacion.h"
#include "activities/communication/uso_de_preguntas/scroll_control_uso_de_preguntas.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ScrollControlUsoDePreguntas;
namespace color = actividad::color;
constexpr const char* kEscena = "Comunicacion_UsoDePreguntas";
constexpr float kAncho = 1100, kAlto = 500;

// Reads one record for each entry of "paginas" and makes sure there are at least six, since the
// pages index the list by position. Extra entries are kept, because start() shuffles the whole
// list and shows the first six.
std::vector<Control::IteracionDatos> leerPaginas(const ContentFile& content) {
    std::vector<Control::IteracionDatos> datos;
    for (const ContentFile& p : content.objects("paginas"))
        datos.push_back({p.text("imagen", ""), p.text("expresion", ""), p.text("dialogo1", ""), p.text("dialogo2", ""),
                         engine::AudioClip::loadResource(p.text("audio1", "")),
                         engine::AudioClip::loadResource(p.text("audio2", ""))});
    if (datos.size() < Control::kPaginas) {
        engine::Log::write("Contenido " + content.where() + ": \"paginas\" tiene " + std::to_string(datos.size()) +
                           " de 6");
        // With 4 entries, two records with empty texts and null clips are added;
        // BajarVolumenMusica treats a null clip as lasting 0 s.
        datos.resize(Control::kPaginas);
    }
    return datos;
}

// Page k shows at the position (k - 1) / 5: the pages fill the content evenly.
std::vector<float> posiciones() {
    std::vector<float> p;
    // The cast comes before the division; in integers the first five values would all be 0. The
    // result is 0, 0.2, 0.4, 0.6, 0.8, 1.
    for (int i = 0; i < Control::kPaginas; ++i) p.push_back(static_cast<float>(i) / (Control::kPaginas - 1));
    return p;
}

// A speech bubble that plays its line when tapped (`alTocar` tells whether
// the line started); its hint shows until then.
engine::Text& globo(Object& pagina, int n, const std::string& ayuda, std::function<bool()> alTocar) {
    const float y = n == 1 ? 110.f : -90.f;
    engine::Image& img = actividad::image(pagina, "Dialogo" + std::to_string(n), {250, y, 560, 170},
                                          n == 1 ? color::fondoPanel : engine::Color::bytes(227, 242, 253));
    img.cornerRadius = 30;
    Object& o = img.object();
    engine::Text& linea = actividad::label(
        o, "TextoDialogo" + std::to_string(n), "", {0, 0, 520, 150},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    // A deeper blue than the area's, so the hint reads on the blue bubble at 3:1.
    engine::Text& pista = actividad::label(o, "Ayuda", ayuda, {0, 0, 520, 150},
                                           {actividad::kFontPequena, engine::Color::bytes(21, 101, 192)});
    Handle<Object> hp(&pista.object());
    // The hint goes only when the line has started, so a refused tap leaves it in place. It is
    // held by handle and checked, as the lambda outlives this function.
    o.addComponent<engine::Button>().onClick.add([alTocar = std::move(alTocar), hp] {
        if (alTocar() && hp) hp->setActive(false);
    });
    return linea;
}

// Builds the widgets of one page and returns handles to the ones the control writes to. Picture,
// caption and lines get no content here: start() fills the first two after the shuffle, and the
// lines are typed when tapped.
Control::IteracionObjetos pagina(Object& p, int i, Handle<Control> c, const ContentFile& content) {
    engine::Image& marco = actividad::image(p, "Marco", {-300, 60, 380, 300}, color::fondoPanel);
    marco.cornerRadius = 30;
    marco.raycastTarget = false;
    engine::Image& imagen = actividad::image(marco.object(), "Imagen", {0, 0, 280, 280}, engine::Color::white(), "",
                                             "Imagen " + std::to_string(i + 1));
    imagen.preserveAspect = true;
    imagen.raycastTarget = false;
    engine::Text& expresion = actividad::label(
        p, "TextoExpresion", "", {-300, -150, 460, 80},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    engine::Text& d1 = globo(p, 1, actividad::contentText(content, "ayuda1", "Toca para escuchar"), [c] {
        if (!c) return false;
        // EscribirDialogo1 returns nothing, so a start is read off audioReproduciendo: false
        // before and true after. If it was true before, another line holds the lock and this tap
        // was refused, so neither the music nor the hint changes.
        const bool antes = c->audioReproduciendo;
        c->EscribirDialogo1();
        if (antes || !c->audioReproduciendo) return false;
        c->BajarVolumenMusica(1);
        return true;
    });
    engine::Text& d2 = globo(p, 2, actividad::contentText(content, "ayuda2", "Toca para escuchar"), [c] {
        if (!c) return false;
        // The same test also catches a tap on the answer before its question was played:
        // EscribirDialogo2 then returns without setting the flag.
        const bool antes = c->audioReproduciendo;
        c->EscribirDialogo2();
        if (antes || !c->audioReproduciendo) return false;
        c->BajarVolumenMusica(2);
        return true;
    });
    return {Handle<engine::Image>(&imagen), Handle<engine::Text>(&expresion), Handle<engine::Text>(&d1),
            Handle<engine::Text>(&d2)};
}

}  // namespace

// Assembles the scene around one control. Its data, positions, widgets and arrows have to be in
// place before start() runs, because start() shuffles the data, fills the widgets and turns both
// arrows off.
void buildUsoDePreguntas(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ScrollControlUsoDePreguntas");
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.actFINISH = engine::AudioClip::load("clickFinal", 0.5f);
    c.iteracionDatos = leerPaginas(content);
    c.posicionScroll = posiciones();

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kComunicacion, Control::kActividad,
                                                         actividad::contentText(content, "titulo", "Uso de preguntas"));
    // Matches fase = 1; actualizarNumeroIteracion rewrites it only when an arrow is used.
    p.textoFase.text = "1/6";
    c.numeroIteracion = Handle<engine::Text>(&p.textoFase);
    c.modalSalir = Handle<Object>(&p.modalSalir);

    engine::Image& vista = actividad::image(p.canvas, "Scroll", {0, -40, kAncho, kAlto}, color::transparente);
    // The mask cuts the content to the view, so the neighbouring pages do not show.
    vista.object().addComponent<engine::RectMask>();
    auto& scroll = vista.object().addComponent<engine::ScrollRect>();
    scroll.horizontal = false;  // only code moves it
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    Object& contenido = app.createObject("Contenido", &vista.object());
    auto& r = engine::rectOf(contenido);
    // Anchors and pivot at the left middle line the content's left edge up with the view's at
    // position 0. The content is 6600 wide and the view 1100, which leaves 5500 to scroll, so a
    // step of 0.2 is 1100, exactly one page.
    r.anchorMin = r.anchorMax = r.pivot = {0, 0.5f};
    r.sizeDelta = {kAncho * Control::kPaginas, kAlto};
    scroll.content = Handle<engine::RectTransform>(&r);
    c.scroll = Handle<engine::ScrollRect>(&scroll);
    for (int i = 0; i < Control::kPaginas; ++i) {
        Object& pg = app.createObject("Pagina" + std::to_string(i + 1), &contenido);
        // Offsets are from the middle of the content: page 1 is at 1100 * (0 - 2.5) = -2750 and
        // page 6 at 2750.
        actividad::place(pg, {kAncho * (static_cast<float>(i) - (Control::kPaginas - 1) / 2.f), 0, kAncho, kAlto});
        c.iteracionObjetos.push_back(pagina(pg, i, h, content));
    }

    Object& atras = actividad::flecha(p.canvas, "BotonAtras", false, {-590, -40, 84, 84},
                                      engine::bound(h, [](Control& control) {
                                          control.SonidoIteracion(false);
                                          control.clickAtras();
                                      }));
    Object& continuar = actividad::flecha(p.canvas, "BotonContinuar", true, {590, -40, 84, 84},
                                          engine::bound(h, [](Control& control) {
                                              // The sound comes first because SonidoIteracion has
                                              // to read fase before clickContinuar raises it. In
                                              // the other order, going from page 5 to 6 would
                                              // already play the finishing clip.
                                              control.SonidoIteracion(true);
                                              control.clickContinuar();
                                          }));
    c.botonAtras = Handle<BotonFlecha3Script>(atras.getComponent<BotonFlecha3Script>());
    c.botonContinuar = Handle<BotonFlecha3Script>(continuar.getComponent<BotonFlecha3Script>());

    // Confirming reaches TerminarAct; going back swaps this dialog for modalSalir.
    c.modalGuardar = Handle<Object>(&comunicacion::dialogoGuardar(app, content, h));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
