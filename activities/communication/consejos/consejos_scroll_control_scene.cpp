// The scene "Comunicacion_ConsejosParaResponderInfoPersonal": five pages in
// the paged view without swipes, each with who asks, the question bubble,
// three answer bubbles on their home slots and the answer field; the page
// counter and the fader.
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/consejos/consejos_campo_respuesta.h"
#include "activities/communication/consejos/consejos_respuesta.h"
#include "activities/communication/consejos/consejos_scroll_control.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/world/box_collider.h"

namespace ondrel {
namespace {

using engine::AnimClip;
using engine::Color;
using engine::Handle;
using engine::Object;
using Control = ConsejosScrollControl;
namespace color = actividad::color;
// Has to equal the name that registerCommunicationScenes gives to buildConsejos.
constexpr const char* kEscena = "Comunicacion_ConsejosParaResponderInfoPersonal";
const Color kCampo = Color::bytes(227, 242, 253);

// Makes one entry per question, with text sizes of 32 and 28 where the content gives none. A wrong
// number of options or fewer than five questions is logged, and the data is returned all the same.
// With more than five, start() shuffles the whole list and the pages show its first five.
std::vector<Control::DatosPreguntas> leerDatos(const ContentFile& content) {
    std::vector<Control::DatosPreguntas> datos;
    for (const ContentFile& r : content.objects("preguntas")) {
        Control::DatosPreguntas d;
        // The braces fill Preguntas by position, so the values follow the order of its fields.
        d.preguntas.push_back({r.text("imagen", ""), r.text("pregunta", ""),
                               static_cast<float>(r.optionalInteger("tamano", 32)), r.text("respuestaCorrecta", "")});
        for (const ContentFile& o : r.objects("opciones"))
            d.opciones.push_back({o.text("texto", ""), static_cast<float>(o.optionalInteger("tamano", 28))});
        if (d.opciones.size() != 3) engine::Log::write("Contenido " + r.where() + ": hacen falta 3 opciones");
        datos.push_back(std::move(d));
    }
    if (datos.size() < Control::kPaginas)
        engine::Log::write("Contenido " + content.where() + ": \"preguntas\" tiene " + std::to_string(datos.size()) +
                           " de 5");
    return datos;
}

// Colour of the bubble and its size back to rest.
AnimClip tono(Color c, float largo = 0.2f) {
    // The same colour at both ends holds it for the length of the clip.
    AnimClip clip = engine::clips::colorChange(c, c, largo);
    // A single key at 1 undoes the scale an earlier pop left behind, such as the 1.05 of a dragged
    // bubble.
    clip.track("", engine::AnimProperty::ScaleX, {{0, 1}});
    clip.track("", engine::AnimProperty::ScaleY, {{0, 1}});
    return clip;
}

// These names are the strings ConsejosRespuesta and Calificar play, so renaming a state means
// changing it there too.
void estadosGlobo(engine::Animator& a) {
    a.addState("idle", tono(Color::white()));
    a.addState("Arrastrar", engine::clips::scalePop(1, 1.08f, 1.05f, 0.15f));
    // Begins at the 1.05 where "Arrastrar" ends, so a released bubble does not jump in size;
    // "Regresar" does the same.
    a.addState("Responder", engine::clips::scalePop(1.05f, 0.95f, 1, 0.2f));
    a.addState("Regresar", engine::clips::scalePop(1.05f, 1, 1, 0.1f));
    AnimClip calificando = engine::clips::scalePop(1, 1.06f, 1, 0.5f);
    // Joined into one clip, so a single playState runs both the pulse and the colour. Even end to
    // end they take 0.8 s, within the one-second wait before the verdict.
    engine::clips::append(calificando, engine::clips::colorChange(Color::white(), Color::bytes(255, 245, 157), 0.3f));
    a.addState("Calificando", calificando);
    a.addState("CalificarPositivo", tono(Color::bytes(165, 214, 167)));
    a.addState("CalificarNegativo", tono(Color::bytes(239, 154, 154)));
    a.addState("Deshabilitar", tono(Color::bytes(207, 200, 196)));
}

// Builds the slot and the bubble as siblings in the same box: the slot stays put while the bubble
// is dragged, which gives MoverObjeto a place to return to. The components share the bubble's own
// object, because ConsejosRespuesta looks them up there and the field's trigger handler looks for
// ConsejosRespuesta on the object that entered.
ConsejosRespuesta& globoRespuesta(Object& pagina, int n, actividad::Box casa, Handle<Control> c) {
    Object& posicion = pagina.app().createObject("Posicion" + std::to_string(n), &pagina);
    actividad::place(posicion, casa);
    engine::Image& img = actividad::image(pagina, "Respuesta" + std::to_string(n), casa, Color::white());
    img.cornerRadius = 30;
    Object& o = img.object();
    // Empty until llenarPagina writes an option into it. A bubble of 500 by 90 gets a label of 470
    // by 80.
    engine::Text& t = actividad::label(o, "Texto", "", {0, 0, casa.w - 30, casa.h - 10},
                                       {actividad::kFontPequena, color::texto, engine::Text::Align::MiddleCenter});
    actividad::audioSource(o);
    o.addComponent<engine::BoxCollider>().isTrigger = true;
    estadosGlobo(o.addComponent<engine::Animator>());
    auto& r = o.addComponent<ConsejosRespuesta>();
    r.objetoPosicionOriginal = Handle<Object>(&posicion);
    r.textoRespuesta = Handle<engine::Text>(&t);
    r.scrollControl = c;
    r.seleccionarbtn = engine::AudioClip::load("click", 0.1f);
    r.soltarbtn = engine::AudioClip::load("boton", 0.1f);
    return r;
}

// Builds one page and returns handles to the parts the controller changes. The picture and the
// texts start empty: llenarPagina and escribirPregunta fill them once the questions are shuffled.
Control::ObjetosIteracion pagina(Object& p, Handle<Control> c, const std::string& ayudaCampo) {
    Control::ObjetosIteracion o;
    engine::Image& quien = actividad::image(p, "ImagenFondo", {-440, 150, 170, 170}, Color::white(), "",
                                            "Quién pregunta");
    quien.preserveAspect = true;
    quien.raycastTarget = false;
    o.imagenFondo = Handle<engine::Image>(&quien);
    engine::Image& burbuja = actividad::image(p, "Burbuja", {110, 150, 780, 150}, color::fondoPanel);
    burbuja.cornerRadius = 40;
    burbuja.raycastTarget = false;
    o.globo = Handle<engine::Text>(
        &actividad::label(burbuja.object(), "Globo", "", {0, 0, 740, 136},
                          {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true}));

    engine::Image& campo = actividad::image(p, "CampoRespuesta", {300, -80, 440, 260}, kCampo);
    campo.cornerRadius = 30;
    // The field senses bubbles through its trigger area, so it needs no pointer hits.
    campo.raycastTarget = false;
    actividad::label(campo.object(), "Ayuda", ayudaCampo, {0, 95, 420, 60},
                     {actividad::kFontPequena, color::comunicacion});
    campo.object().addComponent<engine::BoxCollider>().isTrigger = true;
    auto& anim = campo.object().addComponent<engine::Animator>();
    anim.addState("Focus", engine::clips::scalePop(1, 1.06f, 1.04f, 0.15f));
    anim.addState("Unfocus", engine::clips::scalePop(1.04f, 1, 1, 0.15f));
    o.campoRespuesta = Handle<ConsejosCampoRespuesta>(&campo.object().addComponent<ConsejosCampoRespuesta>());

    ConsejosRespuesta* r[3];
    // Rows at y 20, -80 and -180, each 90 high, leave 10 units between bubbles.
    for (int n = 0; n < 3; ++n) r[n] = &globoRespuesta(p, n + 1, {-260, 20.f - 100.f * n, 500, 90}, c);
    // A second pass, since all three bubbles must exist before they can refer to each other. The
    // remainder wraps the index: for n = 2 the neighbours are 0 and 1, and no bubble gets itself.
    for (int n = 0; n < 3; ++n) {
        r[n]->RespuestaVecina1 = Handle<ConsejosRespuesta>(r[(n + 1) % 3]);
        r[n]->RespuestaVecina2 = Handle<ConsejosRespuesta>(r[(n + 2) % 3]);
    }
    o.respuestaGlobo1 = Handle<ConsejosRespuesta>(r[0]);
    o.respuestaGlobo2 = Handle<ConsejosRespuesta>(r[1]);
    o.respuestaGlobo3 = Handle<ConsejosRespuesta>(r[2]);
    return o;
}

}  // namespace

// Sets up the controller by hand. Its start() reads the questions, the page objects and the
// counter, so they must all be in place before it runs.
void buildConsejos(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ConsejosScrollControl");
    // The clip names count from 1, so index 0 holds "correcto1".
    for (size_t i = 0; i < c.sonidoCorrecto.size(); ++i)
        c.sonidoCorrecto[i] = engine::AudioClip::loadResource("comunicacion/correcto" + std::to_string(i + 1));
    c.sonidoIntentalo1 = engine::AudioClip::loadResource("comunicacion/intentalo1");
    c.sonidoIntentalo2 = engine::AudioClip::loadResource("comunicacion/intentalo2");
    c.datosPreguntas = leerDatos(content);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kComunicacion, Control::kActividad,
        actividad::contentText(content, "titulo", "Consejos para responder"));
    c.textoIteracion = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 56},
                     {actividad::kFontCuerpo, color::texto});

    actividad::PagedViewOptions opciones;
    // Pages turn only through ScrollForward, in step with fase; a swipe could show a page whose
    // trigger areas are off.
    opciones.draggable = false;
    opciones.indexTable = false;  // the counter shows the page
    actividad::PagedView v = actividad::pagedView(p.canvas, "Paginas", {0, -50, 1180, 480}, Control::kPaginas,
                                                  opciones);
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    const std::string ayuda = actividad::contentText(content, "ayudaCampo", "Arrastra aquí tu respuesta");
    // Pages are added in view order, so fase finds the objects of the page on show.
    for (size_t i = 0; i < Control::kPaginas; ++i) c.objetosIteracion.push_back(pagina(*v.pages[i], h, ayuda));
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
