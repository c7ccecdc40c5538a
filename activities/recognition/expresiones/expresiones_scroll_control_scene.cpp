// The scene "Reconocimiento_Expresiones": 12 pages of an emotion and four
// faces, the continue button and the fader.
#include <string>

#include "activities/recognition/expresiones/expresiones_scroll_control.h"
#include "activities/recognition/recognition_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
using Control = ExpresionesScrollControl;
constexpr const char* kEscena = "Reconocimiento_Expresiones";

// One page's record: four picture names and a single emotion name, which is enough because
// emocionDe takes the page's first expression.
Control::DatosPreguntas leerRegistro(const ContentFile& j) {
    return {actividad::textos(j, "imagenes", Control::kCaras), actividad::textos(j, "expresiones", 1)};
}

// A face button "ButtonN": a tap grades it; "correcto" pops it, "incorrecto" shrinks it.
Object& cara(Object& pagina, int n, Handle<Control> c) {
    // Centres are 290 apart and mirror about zero: n = 1 to 4 gives -435, -145, 145 and 435. At
    // 250 wide the faces leave gaps of 40.
    const float x = -435.f + 290.f * static_cast<float>(n - 1);
    engine::Image& img = actividad::image(pagina, "Button" + std::to_string(n), {x, -20, 250, 250},
                                          engine::Color::white(), "", "Imagen " + std::to_string(n));
    img.cornerRadius = 28;
    Object& o = img.object();
    auto& anim = o.addComponent<engine::Animator>();
    // The tests expect both state names exactly as written. Each clip goes out from scale 1 and
    // returns to it, so a graded face keeps its size.
    anim.addState("correcto", engine::clips::scalePop(1, 1.15f, 1, 0.4f));
    anim.addState("incorrecto", engine::clips::scalePop(1, 0.88f, 1, 0.3f));
    o.addComponent<EventoBotonScript>().myEvent.bind(c, &Control::Seleccionar);  // with the face
    return o;
}

}  // namespace

// Records and page objects are appended in the same page order, so index i in
// iteracionDatosPreguntas and in objetosIteracion means page i + 1; the two must stay in step.
void buildExpresiones(engine::App& app) {
    auto [content, root, c, h] = actividad::raiz<Control>(app, kEscena, "ExpresionesScrollControl");
    for (const auto& j : actividad::objetos(content, "iteracionDatosPreguntas", Control::kPaginas))
        c.iteracionDatosPreguntas.push_back(leerRegistro(j));
    c.sonidoCorrecto = actividad::elogios();
    c.sonidoIncorrecto = engine::AudioClip::load("error", 0.4f);
    c.seleccionarbtn = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kReconocimiento, Control::kActividad,
        actividad::contentText(content, "titulo", "Expresiones faciales"));
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, Control::kPaginas, {0, -40, 1240, 500});
    for (int i = 0; i < Control::kPaginas; ++i) {
        Object& pagina = *v.pages[static_cast<size_t>(i)];
        Control::ObjetosIteracion o;
        o.expresion1 = Handle<engine::Text>(&actividad::label(
            pagina, "Emocion", "", {0, 165, 900, 90},
            {actividad::kFontTitulo + 8, actividad::color::texto, engine::Text::Align::MiddleCenter, true}));
        o.expresion1->outline = true;
        o.expresion1->outlineColor = actividad::color::texto;
        // n counts from 1 for the object name and the x position, so the slot in imagen is n - 1:
        // Button1 sits in imagen[0].
        for (int n = 1; n <= Control::kCaras; ++n)
            o.imagen[static_cast<size_t>(n - 1)] = Handle<Object>(&cara(pagina, n, h));
        c.objetosIteracion.push_back(o);
    }
    // The click runs long after this function has returned, so the lambda below keeps handles
    // instead of references to locals and tests each one before use.
    Handle<actividad::PagedScrollRect> scroll(&v.scroll);
    // One tap turns the page, plays the page sound and closes the button until a face of the new
    // page is tapped. On page 12 the call to DeshabilitarBotonContinuar ends the run instead.
    Boton& continuar = actividad::textButton(p.canvas, "BotonContinuar",
                                             actividad::contentText(content, "continuar", "Continuar"),
                                             {490, -310, 260, 80}, [h = h, scroll] {
                                                 if (scroll) scroll->ScrollForward();
                                                 // The page still turns if the control is gone; only
                                                 // the sound and the button state need it.
                                                 if (!h) return;
                                                 h->SonidoIteracion();
                                                 h->DeshabilitarBotonContinuar();
                                             });
    c.botonContinuar = Handle<Boton>(&continuar);
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
