// The scenes "Autoestima_Palabras" and "Autoestima_Conociendo": four pages
// of option questions on a strip without swipes, and the fader.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/selfesteem/quiz/quiz_opciones.h"
#include "activities/selfesteem/selfesteem_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Datos = QuizOpciones::DatosPreguntas;

// A record with every answer among its options; a missing answer is logged.
Datos leerRegistro(const ContentFile& j, bool imagenes, const std::string& donde) {
    Datos d;
    if (imagenes)
        for (const auto& i : actividad::objetos(j, "imagenes", 1))
            d.imagenes.push_back({i.text("imagen", ""), i.text("leyenda", ""), i.text("respuestaCorrecta", "")});
    // The expression's answer may be absent, because on a page with a picture the picture's answer
    // is the one that counts.
    for (const auto& e : actividad::objetos(j, "expresiones", 1))
        d.expresiones.push_back({e.text("expresion", ""), e.optionalText("respuestaCorrecta")});
    for (const auto& o : j.objects("opciones")) d.opciones.push_back(o.text("opcion", ""));
    std::vector<std::string> respuestas;
    for (const auto& i : d.imagenes) respuestas.push_back(i.respuestaCorrecta);
    // Collects just the answers that `respuesta()` could return: those of the pictures if there
    // are any, else those of the expressions. All entries are gathered, not only the first,
    // because a shuffle may bring any of them to the front.
    if (d.imagenes.empty())
        for (const auto& e : d.expresiones) respuestas.push_back(e.respuestaCorrecta);
    // A faulty record is reported and still used, so the log line is the only sign that its page
    // may have no right button.
    for (const auto& r : respuestas)
        if (std::find(d.opciones.begin(), d.opciones.end(), r) == d.opciones.end())
            engine::Log::write("Contenido " + donde + ": la respuesta \"" + r + "\" no está entre las opciones");
    return d;
}

std::vector<Datos> leerLista(const ContentFile& content, const std::string& clave, size_t minimo, bool imagenes) {
    std::vector<Datos> lista;
    // `lista.size()` is read before the record is added, so it is that record's own index: the
    // first one is logged as [0].
    for (const auto& j : actividad::objetos(content, clave, minimo))
        lista.push_back(
            leerRegistro(j, imagenes, content.where() + " " + clave + "[" + std::to_string(lista.size()) + "]"));
    return lista;
}

// Shared by the expression and its options so that they stay in one column, with or without a
// picture beside them.
struct Lugar {
    float x, ancho;  // of the expression and the options
};

// The page's expression and options, each option grading itself.
QuizOpciones::ObjetosIteracion pagina(Object& p, int opciones, Lugar l, Handle<QuizOpciones> c,
                                      const std::string& estadoBoton) {
    QuizOpciones::ObjetosIteracion o;
    o.expresion1 = Handle<engine::Text>(
        &actividad::label(p, "Expresion", "", {l.x, 165, l.ancho, 150},
                          {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true}));
    // Names count from 1 and slots from 0, so "Opcion1" fills slot 0. The buttons stand 95 apart
    // at heights 45, -50 and -145, and are 80 narrower than the expression.
    for (int i = 0; i < opciones; ++i) {
        Object& b = actividad::opcion(p, "Opcion" + std::to_string(i + 1), "",
                                      {l.x, 45.f - 95.f * static_cast<float>(i), l.ancho - 80, 82},
                                      engine::bound(c, &QuizOpciones::Seleccionar));
        // The state is added under the same name that `Seleccionar` later plays on the tapped
        // button; a quiz that names none gets buttons without an animator.
        if (!estadoBoton.empty())
            b.addComponent<engine::Animator>().addState(estadoBoton, engine::clips::scalePop(1, 1.08f, 1, 0.4f));
        // Slots past `opciones` keep their null handles. `mostrar` stops at the same count, as
        // both take it from the quiz's `Forma`.
        o.textoOpcion[static_cast<size_t>(i)] = Handle<engine::Text>(actividad::textoDe(&b));
    }
    return o;
}

// The frame, the strip and the pages; `imagenes` puts a picture on each page.
void construir(engine::App& app, QuizOpciones& c, const ContentFile& content, const std::string& titulo,
               bool imagenes) {
    // `start` and `Seleccionar` work through what is set here: the audio source on the
    // controller's own object, the clips, the counter, the scroll, the page objects and the fader.
    actividad::audioSource(c.object());
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);
    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kAutoestima, c.forma().actividad,
                                                         actividad::contentText(content, "titulo", titulo));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 230, 1160, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, QuizOpciones::kPaginas, {0, -70, 1240, 520});
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    // With a picture the column moves right and narrows: centred on 210 and 720 wide, it starts at
    // -150, clear of the picture, which ends at -380 + 170 = -210. Without one it is centred at
    // full width.
    const Lugar lugar = imagenes ? Lugar{210, 720} : Lugar{0, 1000};
    Handle<QuizOpciones> h(&c);
    for (int i = 0; i < QuizOpciones::kPaginas; ++i) {
        Object& pg = *v.pages[static_cast<size_t>(i)];
        QuizOpciones::ObjetosIteracion o = pagina(pg, c.forma().opciones[static_cast<size_t>(i)], lugar, h,
                                                  c.forma().estadoBotonCorrecto);
        if (imagenes) {
            engine::Image& img = actividad::image(pg, "imagen1", {-380, 40, 340, 340}, engine::Color::white());
            // The picture is there to be looked at, so it must not catch taps.
            img.raycastTarget = false;
            img.cornerRadius = 28;
            auto& anim = img.object().addComponent<engine::Animator>();
            // Both names come from the `Forma` that `Seleccionar` reads, so the states added here
            // are the ones it plays on a right and on a wrong answer.
            anim.addState(c.forma().estadoImagenCorrecto, engine::clips::scalePop(1, 1.1f, 1, 0.4f));
            anim.addState(c.forma().estadoImagenIncorrecto, engine::clips::fadeAlpha(1, 0.45f, 0.5f));
            o.imagen1 = Handle<Object>(&img.object());
        }
        // Added in page order, because the controller finds a page's objects by using `fase` as
        // the index.
        c.objetosIteracion.push_back(o);
    }
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace

void buildAutoestimaPalabras(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Palabras");
    auto& c = app.createObject("PalabrasScrollControl").addComponent<PalabrasScrollControl>();
    // The content is in place before the pages are built, and `start` needs both lists: a page
    // missing from either is not filled. The four entries may come in any order, as this quiz
    // shuffles them.
    c.iteracionDatosPreguntas = leerLista(content, "iteracionDatosPreguntas", QuizOpciones::kPaginas, true);
    construir(app, c, content, "Palabras de autoestima", true);
}

// Pages 1, 3 and 4 take the three entries of one list, page 2 the other's.
void buildAutoestimaConociendo(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Conociendo");
    auto& c = app.createObject("AutoestimaConociendoScroll").addComponent<AutoestimaConociendoScroll>();
    // The minimums of 3 and 1 match the fixed indexes used below; taking another entry there means
    // raising the minimum here too.
    std::vector<Datos> p134 = leerLista(content, "iteracionDatosPreguntas134", 3, false);
    std::vector<Datos> p2 = leerLista(content, "iteracionDatosPreguntas2", 1, false);
    // The entry for the two-option page has to stand at index 1, where `Forma` gives two options.
    // This quiz does not shuffle its entries, so the order set here is the order shown.
    c.iteracionDatosPreguntas = {p134[0], p2[0], p134[1], p134[2]};
    construir(app, c, content, "Conociendo a las personas", false);
}

}  // namespace ondrel
