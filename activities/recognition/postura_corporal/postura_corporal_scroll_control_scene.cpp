// The scene "Reconocimiento_PosturaCorporal": eight pages of posture
// pictures with a drop field under each and three emotion labels, on a
// paged view that moves only by itself, and the fader.
#include <string>
#include <vector>

#include "activities/recognition/postura_corporal/postura_corporal_campo_respuesta_script.h"
#include "activities/recognition/postura_corporal/postura_corporal_respuesta.h"
#include "activities/recognition/postura_corporal/postura_corporal_scroll_control.h"
#include "activities/recognition/recognition_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/world/box_collider.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = PosturaCorporalScrollControl;
namespace color = actividad::color;
constexpr const char* kEscena = "Reconocimiento_PosturaCorporal";
// The field's colour at rest. The image and the colour clips both start from it, so a clip begins
// without a jump as long as they share this constant.
constexpr engine::Color kCampo = engine::Color::bytes(230, 224, 220);

// A missing "imagen" or "opcion" becomes an empty string, so the record keeps its number of
// entries and the later ones keep their places.
Control::DatosPreguntas leerRegistro(const ContentFile& j, size_t imagenes) {
    Control::DatosPreguntas d;
    for (const auto& p : actividad::objetos(j, "preguntas", imagenes)) d.preguntas.push_back({p.text("imagen", "")});
    for (const auto& o : actividad::objetos(j, "opciones", 3)) d.opciones.push_back({o.text("opcion", "")});
    return d;
}

// Reads one list of records, found under `clave`, for pages that show `imagenes` pictures each.
std::vector<Control::DatosPreguntas> leerPool(const ContentFile& c, const std::string& clave, size_t minimo,
                                              size_t imagenes) {
    std::vector<Control::DatosPreguntas> pool;
    for (const auto& j : actividad::objetos(c, clave, minimo)) pool.push_back(leerRegistro(j, imagenes));
    return pool;
}

engine::AnimClip colorDeCampo(engine::Color c, float length = 0.3f) {
    return engine::clips::colorChange(kCampo, c, length);
}

// Builds drop field k at column x. The states added here are the names under which its animator
// can be asked to play, so renaming one means renaming it wherever it is played or tested.
PosturaCorporalCampoRespuestaScript& campo(Object& pagina, int k, float x, Handle<Control> c) {
    engine::Image& img = actividad::image(pagina, "Campo" + std::to_string(k), {x, -70, 250, 72}, kCampo);
    img.cornerRadius = 18;
    // The pointer is not meant for the field: a drop is noticed through the overlap of the trigger
    // colliders, the field's and the label's.
    img.raycastTarget = false;
    Object& o = img.object();
    o.addComponent<engine::BoxCollider>().isTrigger = true;
    actividad::audioSource(o);
    auto& anim = o.addComponent<engine::Animator>();
    // The first two states change the scale and the other three the colour: a capture swells the
    // field to 1.08 and a label that leaves shrinks it to 0.94, each for 0.2 s.
    anim.addState("RespuestaCapturada", engine::clips::scalePop(1, 1.08f, 1, 0.2f));
    anim.addState("RespuestaSalio", engine::clips::scalePop(1, 0.94f, 1, 0.2f));
    anim.addState("Enfocar", colorDeCampo(engine::Color::bytes(255, 213, 79)));
    anim.addState("RespuestaCorrecta", colorDeCampo(engine::Color::bytes(102, 187, 106)));
    anim.addState("RespuestaIncorrecta", colorDeCampo(engine::Color::bytes(239, 83, 80)));
    auto& s = o.addComponent<PosturaCorporalCampoRespuestaScript>();
    s.parent = Handle<Object>(&o);
    s.scrollControl = c;
    s.responderSonido = engine::AudioClip::load("click", 0.1f);
    s.incorrecto = engine::AudioClip::load("error", 0.4f);
    s.correcto = actividad::elogios();
    return s;
}

// A page with `imagenes` pictures and fields, and the three labels over their slots.
Control::ObjetosIteracion pagina(Object& p, int imagenes, Handle<Control> c) {
    static const std::vector<float> columnas[] = {{0}, {-200, 200}, {-340, 0, 340}};
    // `imagenes` must be 1, 2 or 3, as it picks the row directly: 2 gives the columns -200 and
    // 200.
    const std::vector<float>& xs = columnas[imagenes - 1];
    Control::ObjetosIteracion o;
    for (int k = 1; k <= imagenes; ++k) {
        const float x = xs[static_cast<size_t>(k - 1)];
        engine::Image& img = actividad::image(p, "Imagen" + std::to_string(k), {x, 105, 230, 230},
                                              engine::Color::white(), "", "Imagen " + std::to_string(k));
        img.raycastTarget = false;
        // Picture and field are added in the same turn and at the same x. Grading pairs them by
        // index, so the two lists must keep the same order.
        o.imagen.emplace_back(&img.object());
        o.campoRespuesta.emplace_back(&campo(p, k, x, c));
    }
    // Plain pointers serve only inside this function, to link the labels below; what is stored are
    // handles.
    PosturaCorporalRespuesta* r[3];
    for (int k = 1; k <= 3; ++k) {
        // The slots lie at x = -340, 0 and 340. A label is 14 narrower and 12 lower than its slot,
        // 216 x 52 in 230 x 64, so a rim of 7 and 6 stays visible round it.
        const actividad::Box b{-340.f + 340.f * static_cast<float>(k - 1), -195, 230, 64};
        engine::Image& lugar = actividad::image(p, "Lugar" + std::to_string(k), b,
                                                engine::Color::bytes(50, 120, 140, 255));
        lugar.cornerRadius = 20;
        lugar.raycastTarget = false;
        engine::Image& e = actividad::image(p, "Respuesta" + std::to_string(k), {b.x, b.y, b.w - 14, b.h - 12},
                                            color::boton);
        e.cornerRadius = 18;
        Object& eo = e.object();
        // The text is a child of the label. The controller keeps only the text's handle and
        // reaches the label's collider and script through the parent, so this nesting must stay.
        engine::Text& t = actividad::label(
            eo, "Texto", "", {0, 0, b.w - 24, b.h - 14},
            {actividad::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, false});
        eo.addComponent<engine::BoxCollider>().isTrigger = true;
        // Greyed like a disabled button: its white text still reads.
        eo.addComponent<engine::Animator>().addState(
            "deshabilitar", engine::clips::colorChange(color::boton, color::botonDeshabilitado, 0.3f));
        r[k - 1] = &eo.addComponent<PosturaCorporalRespuesta>();
        // Home is the slot object itself and not a stored point, so the label can find its place
        // after the page is laid out anew.
        r[k - 1]->objetoPosicionOriginal = Handle<Object>(&lugar.object());
        r[k - 1]->textoRespuesta = Handle<engine::Text>(&t);
        r[k - 1]->scrollControl = c;
        o.textoOpcion[static_cast<size_t>(k - 1)] = Handle<engine::Text>(&t);
    }
    // This needs a loop of its own, since all three labels must exist before they can be linked.
    // Label 0 gets 1 and 2 as neighbours, label 1 gets 2 and 0, label 2 gets 0 and 1.
    for (int k = 0; k < 3; ++k) {
        r[k]->RespuestaVecina1 = Handle<PosturaCorporalRespuesta>(r[(k + 1) % 3]);
        r[k]->RespuestaVecina2 = Handle<PosturaCorporalRespuesta>(r[(k + 2) % 3]);
    }
    return o;
}

}  // namespace

// Builds and links the objects but leaves pictures and label texts empty; the controller's start()
// fills them from the three pools read here.
void buildPosturaCorporal(engine::App& app) {
    const ContentFile content = actividad::loadContent(kEscena);
    Object& root = app.createObject("PosturaCorporalScrollControl");
    auto& c = root.addComponent<Control>();
    Handle<Control> h(&c);
    c.iteracionDatosPreguntas1 = leerPool(content, "iteracionDatosPreguntas1", 1, 1);
    c.iteracionDatosPreguntas2 = leerPool(content, "iteracionDatosPreguntas2", 1, 2);
    // Six records, one for each of the pages 3 to 8, with three pictures each.
    c.iteracionDatosPreguntas3a16 = leerPool(content, "iteracionDatosPreguntas3a16", 6, 3);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kReconocimiento, Control::kActividad,
        actividad::contentText(content, "titulo", "Posturas corporales"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1180, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, -50, 1240, 540});
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    for (int i = 0; i < Control::kPaginas; ++i) {
        Object& pg = *v.pages[static_cast<size_t>(i)];
        // Pages are built in order and appended to their list, which is what lets objetosDe() turn
        // a page number into an index: the sixth page, i = 5, becomes entry 3 of the third list.
        Control::ObjetosIteracion o = pagina(pg, i == 0 ? 1 : i == 1 ? 2 : 3, h);
        // Pages not shown take no part in the overlap checks (the controller keeps this up).
        if (i > 0)
            for (const auto& d : pg.children())
                if (auto* b = d->getComponent<engine::BoxCollider>()) b->setEnabled(false);
        (i == 0 ? c.objetosIteracion1 : i == 1 ? c.objetosIteracion2 : c.objetosIteracion3a16).push_back(std::move(o));
    }
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
