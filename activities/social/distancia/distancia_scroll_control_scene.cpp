// The scene "HabilidadesSociales_Distancia": four conversation pages, each
// a background, the listener, the character in a scroll view moved by a
// scrollbar below it, the bar's range image and a table; the blocking
// image, the check button and the fader.
#include <string>
#include <vector>

#include "activities/social/distancia/distancia_scroll_control.h"
#include "activities/social/social_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = DistanciaScrollControl;
constexpr const char* kEscena = "HabilidadesSociales_Distancia";
// The content is 650 wider than its view, so that is the whole travel: a bar value of 0.4 shifts
// the character by 260.
constexpr float kAnchoContenido = 1450, kAnchoVista = 800, kAltoVista = 300;

void avisar(const std::string& que) { engine::Log::write(std::string(kEscena) + ": " + que); }

// Takes the first object under the key; without one, or without a coordinate, zero stands in, and
// z is zero in either case.
engine::Vec3 vec(const ContentFile& r, const std::string& clave) {
    const auto v = r.objects(clave);  // one object {"x", "y"}
    if (v.empty()) return {};
    return {v[0].optionalNumber("x", 0), v[0].optionalNumber("y", 0), 0};
}

// A record's band must be a real one inside 0..1.
Control::Imagenes leerImagen(const ContentFile& r, const std::string& donde) {
    Control::Imagenes i;
    i.chicoImg = r.text("chicoImg", "");
    i.fondoImg = r.text("fondoImg", "");
    // A missing width or height keeps the struct's default of 200 by 260.
    i.width = r.optionalNumber("width", i.width);
    i.height = r.optionalNumber("height", i.height);
    i.localizacion = vec(r, "localizacion");
    i.scrollbarPosicion = vec(r, "scrollbarPosicion");
    const engine::Vec3 t = vec(r, "scrollbarTamanio"), b = vec(r, "TamanioBloqueo");
    i.scrollbarTamanio = {t.x, t.y};
    i.scrollviewPosicion = vec(r, "scrollviewPosicion");
    i.PosicionBloqueo = vec(r, "PosicionBloqueo");
    i.TamanioBloqueo = {b.x, b.y};
    // The fallback is -1 and not the struct's 0 and 1: a band of 0..1 would accept any position
    // unnoticed, whereas -1 fails bandaValida and gets logged.
    i.valorLejos = r.optionalNumber("valorLejos", -1);
    i.valorCerca = r.optionalNumber("valorCerca", -1);
    // A bad band is only logged; the record still fills its page.
    if (!Control::bandaValida(i.valorLejos, i.valorCerca))
        avisar(donde + ": the band " + std::to_string(i.valorLejos) + ".." + std::to_string(i.valorCerca) +
               " is empty or leaves 0..1");
    return i;
}

// Anchored at the bottom middle of its parent: the bar's y is its height too.
void alPie(Object& o) {
    engine::RectTransform& r = engine::rectOf(o);
    // With both anchors on one point, positions count from there and the rect keeps a fixed size
    // if the parent's size changes.
    r.anchorMin = r.anchorMax = {0.5f, 0};
}

engine::Scrollbar& barra(Object& p) {
    engine::Image& pista = actividad::image(p, "Scrollbar", {0, 0, 260, 56}, actividad::color::barraFondo);
    pista.cornerRadius = 28;
    Object& o = pista.object();
    alPie(o);
    engine::Image& asa = actividad::image(o, "Handle", {0, 0, 0, 0}, actividad::color::acento);
    asa.cornerRadius = 28;
    engine::RectTransform& r = engine::rectOf(asa.object());
    // Anchored over the full height with no extra size, the handle follows the track's height,
    // which colocar changes later; its x anchors are left alone here.
    r.anchorMin.y = 0;
    r.anchorMax.y = 1;
    r.sizeDelta = {0, 0};
    auto& bar = o.addComponent<engine::Scrollbar>();
    bar.handleRect = Handle<engine::RectTransform>(&r);
    bar.targetGraphic = Handle<engine::Graphic>(&asa);
    // A fifth of the 260 track is a handle 52 wide with 208 of travel, so a band 0.1 wide spans
    // about 21 on the bar.
    bar.setSize(0.2f);
    bar.setValueWithoutNotify(0);
    return bar;
}

Control::ObjetosIteraciones pagina(Object& p, int numero) {
    Control::ObjetosIteraciones o;
    engine::Image& fondo = actividad::image(p, "Fondo", {0, 50, 1180, 380}, engine::Color::bytes(255, 255, 255, 150));
    fondo.preserveAspect = true;
    fondo.raycastTarget = false;
    o.imagenFondo = Handle<Object>(&fondo.object());
    engine::Image& mesa = actividad::image(p, "Mesa", {-200, -70, 360, 60}, engine::Color::bytes(141, 110, 99));
    mesa.cornerRadius = 12;
    mesa.raycastTarget = false;
    // Stays hidden unless colocar shows it for its one character.
    mesa.object().setActive(false);
    o.mesa = Handle<Object>(&mesa.object());
    engine::Image& oyente = actividad::image(p, "Oyente", {-420, 40, 200, 260}, engine::Color::white(),
                                             "social/distancia/Oyente", "Amigo " + std::to_string(numero));
    oyente.preserveAspect = true;
    oyente.raycastTarget = false;

    // Alpha 1 of 255 is next to invisible, yet the image still gives the view an area for input,
    // which moverScroll switches off after a good answer.
    engine::Image& vista = actividad::image(p, "ScrollView", {0, 0, kAnchoVista, kAltoVista},
                                            engine::Color::bytes(255, 255, 255, 1));
    Object& v = vista.object();
    Object& contenido = p.app().createObject("Content", &v);
    engine::RectTransform& c = engine::rectOf(contenido);
    // Left middle for anchors and pivot lines the content's left edge up with the view's, and the
    // extra width runs off to the right.
    c.anchorMin = c.anchorMax = c.pivot = {0, 0.5f};
    c.sizeDelta = {kAnchoContenido, kAltoVista};
    engine::Image& chico = actividad::image(contenido, "Personaje", {0, 0, 200, 260}, engine::Color::white());
    chico.preserveAspect = true;
    chico.raycastTarget = false;
    engine::RectTransform& rc = engine::rectOf(chico.object());
    // localizacion.x therefore counts from the content's left edge: at x 900 the character starts
    // outside the 800 view, and a bar value of 0.4 brings it to 900 - 260 = 640.
    rc.anchorMin = rc.anchorMax = {0, 0.5f};
    o.imagenChico = Handle<Object>(&chico.object());
    auto& sr = v.addComponent<engine::ScrollRect>();
    sr.content = Handle<engine::RectTransform>(&c);
    sr.vertical = false;
    // Without inertia and with clamping the view stops where the bar puts it and can't run past
    // either end.
    sr.inertia = false;
    sr.movementType = engine::ScrollRect::MovementType::Clamped;
    o.scrollView = Handle<Object>(&v);

    engine::Image& rango = actividad::image(p, "Rango", {0, 0, 300, 72}, engine::Color::bytes(255, 224, 178));
    rango.cornerRadius = 36;
    rango.raycastTarget = false;
    // Anchored like the bar, since colocar gives both the same position.
    alPie(rango.object());
    o.imagenRango = Handle<Object>(&rango.object());
    engine::Scrollbar& bar = barra(p);
    // The bar drives the view (not bound as its scrollbar, which would size
    // the handle to the view and leave too short a travel for the band).
    bar.onValueChanged.bind(sr, &engine::ScrollRect::setHorizontalNormalizedPosition);
    o.scrollbar = Handle<Object>(&bar.object());
    return o;
}

}  // namespace

void buildDistancia(engine::App& app) {
    auto [content, root, c, hc] = actividad::raiz<Control>(app, kEscena, "DistanciaScrollControl");
    for (const auto& d : content.objects("datosIteraciones")) {
        const std::string donde = "datosIteraciones[" + std::to_string(c.datosIteraciones.size()) + "]";
        Control::DatosIteraciones datos;
        for (const auto& i : d.objects("imagenes")) datos.imagenes.push_back(leerImagen(i, donde));
        if (datos.imagenes.empty()) avisar(donde + " has no picture");
        // An empty record still counts as one, so the total checked below stays true; its page
        // gets null from registro and is left unplaced.
        c.datosIteraciones.push_back(std::move(datos));
    }
    if (c.datosIteraciones.size() != Control::kPaginas)
        avisar("datosIteraciones has " + std::to_string(c.datosIteraciones.size()) + " records, not 4");
    c.Lejos = engine::AudioClip::load("social/Lejos", 2.5f);
    c.Cerca = engine::AudioClip::load("social/Cerca", 2.5f);
    c.BuenaDistancia = engine::AudioClip::load("social/BuenaDistancia", 3);
    c.sonidoFinish = engine::AudioClip::load("clickFinal", 0.6f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kHabilidades, Control::kActividad,
        actividad::contentText(content, "titulo", "Distancia en la conversación"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});
    actividad::PagedViewOptions opciones;
    // The child can't drag the pages; they turn through ScrollForward in moverScroll.
    opciones.draggable = false;
    actividad::PagedView v = actividad::pagedView(p.canvas, "Paginas", {0, -40, 1240, 480}, Control::kPaginas,
                                                  opciones);
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    int n = 0;
    // Pages are added in order, so iteracionObjetos[0] is the page numbered 1.
    for (Object* pg : v.pages) c.iteracionObjetos.push_back(pagina(*pg, ++n));
    // Transparent but still a raycast target, it blocks taps over the rect that update gives it
    // from the current record; until then its size is zero.
    engine::Image& bloqueo = actividad::image(p.canvas, "ImagenBloqueo", {0, 0, 0, 0}, engine::Color::clear());
    c.ImagenBloqueo = Handle<Object>(&bloqueo.object());
    actividad::textButton(p.canvas, "BotonChecar", actividad::contentText(content, "boton", "¡Listo!"),
                          {500, -250, 200, 80}, engine::bound(c, &Control::ChecarScroll));
    // Serves twice: as the input lock after a good answer and as the closing fade.
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
