// The scene "Reconocimiento_IntroExpresiones": the narrator with its four
// opening captions, the four emotion sections (picture, typed description,
// four examples), the progress bar with its counter.
#include <string>

#include "activities/recognition/expresiones/expresiones_scroll_control.h"
#include "activities/recognition/intro_expresiones/contador_regresivo_script_intro_expresiones.h"
#include "activities/recognition/intro_expresiones/linea_tiempo_intro.h"
#include "activities/recognition/intro_expresiones/video_expresiones.h"
#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/recognition_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using engine::AnimProperty;
using engine::Handle;
using engine::Object;
using H = VideoExpresiones::H;
constexpr const char* kEscena = "Reconocimiento_IntroExpresiones";
namespace color = actividad::color;

// The narrator: a round face that bobs, with blinking eyes and two mouths,
// one for the opening and one for the sections.
void personaje(Object& canvas, VideoExpresiones& v) {
    // A corner radius of 150, half the side, makes the square a circle. The section pictures share
    // x = -380, so face and picture take turns there.
    Object& cara = actividad::forma(canvas, "Personaje", {-380, -10, 300, 300}, engine::Color::bytes(255, 204, 128),
                                    150);
    // The keys start and end at -10, the y at which the face is placed, so the bobbing starts
    // without a jump.
    cara.addComponent<engine::Animator>().addState("personaje_anim",
                                                   actividad::vaiven(AnimProperty::PosY, {-10, 2, -10}, 2));
    const engine::Color oscuro = engine::Color::bytes(62, 39, 35);
    for (const char* nombre : {"OjoIzq", "OjoDer"}) {
        const float x = nombre[3] == 'I' ? -60.f : 60.f;
        Object& ojo = actividad::forma(cara, nombre, {x, 40, 44, 56}, oscuro, 22);
        // The eye stays open for five keys, shuts to a tenth on the sixth and is open again on the
        // last, so the blink is a short part of the cycle.
        ojo.addComponent<engine::Animator>().addState(
            "ojos_anim", actividad::vaiven(AnimProperty::ScaleY, {1, 1, 1, 1, 1, 0.1f, 1}, 3));
        (x < 0 ? v.ojo_izq : v.ojo_der) = H(&ojo);
    }
    Object& boca = actividad::forma(cara, "Boca", {0, -70, 110, 44}, oscuro, 22);
    boca.addComponent<engine::Animator>().addState("boca_anim_expresiones",
                                                   actividad::vaiven(AnimProperty::ScaleY, {1, 0.35f, 1}, 0.3f));
    // Sits on the same spot as Boca, so only one of the two may show: start hides this one and
    // TextoAlegría hides the other.
    Object& boca2 = actividad::forma(cara, "Boca2", {0, -70, 120, 50}, engine::Color::bytes(183, 28, 28), 25);
    boca2.addComponent<engine::Animator>().addState(
        "boca_anim_expresiones2",
        actividad::vaiven(AnimProperty::ScaleY, {1, 0.35f, 1, 0.35f, 1, 0.35f, 1, 0.35f, 1}, 2.8f, false));
    v.personaje = H(&cara);
    v.boca = H(&boca);
    v.boca2 = H(&boca2);
}

// Rows step down by 110: i = 0 to 3 gives y = 170, 60, -50 and -160.
H subtitulo(Object& canvas, int i, const std::string& texto) {
    engine::Text& t = actividad::label(canvas, "Texto" + std::to_string(i + 1), texto,
                                       {230, 170 - 110.f * static_cast<float>(i), 760, 100}, {actividad::kFontBoton});
    // Hidden by alpha and left active, because aparecer does nothing but play texto_anim, which
    // fades the alpha from 0 to 1.
    t.color.a = 0;
    t.object().addComponent<engine::Animator>().addState("texto_anim", engine::clips::fadeAlpha(0, 1, 0.5f));
    return H(&t.object());
}

// What seccion hands back for secciones to store under the names VideoExpresiones uses; texto is
// the full description, which reaches the label only when it is typed.
struct SeccionConstruida {
    H titulo;
    Handle<engine::Text> descripcion;
    std::string texto;
};

// A section: its picture with the emotion's name above it, its description
// (typed later) and its four examples, hidden until their turn; the line
// the narrator says under the examples shows with the first of them.
SeccionConstruida seccion(Object& canvas, const ContentFile& s, VideoExpresiones& v, size_t indice) {
    const std::string emocion = s.text("emocion", "");
    engine::Image& img = actividad::image(canvas, emocion, {-380, -20, 320, 320}, engine::Color::white(), "", "Imagen");
    img.raycastTarget = false;
    reconocimiento::ponerImagen(img.object(), s.text("imagen", ""));
    // A child of the picture, so hiding titulo hides the name as well.
    actividad::label(img.object(), "Nombre", s.text("titulo", ""), {0, 200, 400, 70}, actividad::titulo());
    engine::Text& d = actividad::label(canvas, "Descripcion" + emocion, "", {230, -20, 700, 420},
                                       {actividad::kFontBoton});
    const std::vector<std::string> ejemplos = actividad::textos(s, "ejemplos", 4);
    for (size_t i = 0; i < 4; ++i) {
        // A grid of two by two: i = 0 to 3 lands at (90, 150), (370, 150), (90, -100) and (370,
        // -100).
        const float x = i % 2 == 0 ? 90.f : 370.f;
        const float y = i < 2 ? 150.f : -100.f;
        const std::string& nombre = ejemplos[i];
        // Object names run from 1 across all sections and array slots from 0: indice 2 with i = 1
        // is Boton10, kept in Boton[9].
        engine::Image& e = actividad::image(canvas, "Boton" + std::to_string(indice * 4 + i + 1), {x, y, 220, 220},
                                            engine::Color::white(), "", "Imagen " + std::to_string(i + 1));
        e.raycastTarget = false;
        reconocimiento::ponerImagen(e.object(), nombre);
        // Offset from the first example, the line lands at x = 90 + 140 = 230, midway between the
        // columns, and at y = 150 - 405 = -255, under the lower row, whose edge is at -210.
        if (i == 0)
            actividad::label(e.object(), "Cuando", s.text("cuando", ""), {140, -405, 800, 60},
                             {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleCenter, true});
        e.object().setActive(false);
        v.Boton[indice * 4 + i] = H(&e.object());
    }
    return {H(&img.object()), Handle<engine::Text>(&d), s.text("descripcion", "")};
}

void secciones(Object& canvas, const ContentFile& content, VideoExpresiones& v) {
    const std::vector<ContentFile> lista = actividad::objetos(content, "secciones", 4);
    SeccionConstruida s[4];
    // Content order decides which section is which: entries 0 to 3 become joy, sadness, fear and
    // anger, and Boton is filled by the same index that Seccion uses.
    for (size_t i = 0; i < 4; ++i) {
        s[i] = seccion(canvas, lista[i], v, i);
        if (i >= 2) {  // the screen's start hides joy and sadness itself
            s[i].titulo->setActive(false);
            s[i].descripcion->object().setActive(false);
        }
    }
    v.Alegria = s[0].titulo, v.DescripcionAlegria = s[0].descripcion, v.textoAlegria = s[0].texto;
    v.Tristeza = s[1].titulo, v.DescripcionTristeza = s[1].descripcion, v.textoTristeza = s[1].texto;
    v.Miedo = s[2].titulo, v.DescripcionMiedo = s[2].descripcion, v.textoMiedo = s[2].texto;
    v.Enojo = s[3].titulo, v.DescripcionEnojo = s[3].descripcion, v.textoEnojo = s[3].texto;
}

// Has to run before contador, which reads the length of each of the nine clips.
void clips(VideoExpresiones& v) {
    auto clip = [](const char* nombre) { return engine::AudioClip::load(std::string("reconocimiento/") + nombre, 3); };
    v.intro = clip("intro");
    v.alegria = clip("alegria");
    v.cuandoAlegres = clip("cuandoAlegres");
    v.tristeza = clip("tristeza");
    v.cuandoTristes = clip("cuandoTristes");
    v.miedo = clip("miedo");
    v.cuandoMiedo = clip("cuandoMiedo");
    v.enojo = clip("enojo");
    v.cuandoEnojo = clip("cuandoEnojo");
}

// The bar and its counter; the count starts with the opening narration.
void contador(Object& canvas, VideoExpresiones& v) {
    Object& o = canvas.app().createObject("Contador");
    auto& c = o.addComponent<ContadorRegresivoScriptIntroExpresiones>();
    c.AudioAReproducir = {v.intro, v.alegria,     v.cuandoAlegres, v.tristeza,   v.cuandoTristes,
                          v.miedo, v.cuandoMiedo, v.enojo,         v.cuandoEnojo};
    float total = 0;
    for (const auto& clip : c.AudioAReproducir) total += clip->length();
    // In the order lineaDeTiempoIntro expects. It leaves the joy count unused, as that section has
    // a fixed wait of 18 s.
    const std::array<size_t, 4> caracteres = {
        engine::codePointCount(v.textoAlegria), engine::codePointCount(v.textoTristeza),
        engine::codePointCount(v.textoMiedo), engine::codePointCount(v.textoEnojo)};
    // With 100.6 s of clips and the load at 97.5 s, this gives 100 - floor(97.7) = 3. The counter
    // then fills at 100 - 3 = 97 s, half a second before the load.
    c.compensacion = reconocimiento::compensacionIntro(
        total, reconocimiento::lineaDeTiempoIntro(v.intro->length(), caracteres).carga);
    // The range must match the factor 1000 in avanzar, or the bar would fill too early or too
    // late.
    actividad::SliderParts bar = actividad::slider(canvas, "Barra", {-60, -320, 900, 22}, 0, 1000);
    bar.fondo.cornerRadius = 11;
    bar.relleno.cornerRadius = 11;
    c.barra = Handle<engine::Slider>(&bar.slider);
    c.segundos = Handle<engine::Text>(
        &actividad::label(canvas, "Segundos", "00:00", {500, -320, 140, 50}, {actividad::kFontPequena}));
    v.ComenzoAReproducirElAudio.bind(c, &ContadorRegresivoScriptIntroExpresiones::IniciarBarra);
}

}  // namespace

void buildIntroExpresiones(engine::App& app) {
    const ContentFile content = actividad::loadContent(kEscena);
    Object& root = app.createObject("VideoExpresiones");
    // VideoExpresiones::start looks for the source on its own object, so it belongs on root.
    actividad::audioSource(root);
    auto& v = root.addComponent<VideoExpresiones>();
    clips(v);

    Object& canvas = actividad::screenCanvas(app);
    actividad::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    personaje(canvas, v);
    const std::vector<std::string> subtitulos = actividad::textos(content, "subtitulos", 4);
    H* captions[] = {&v.texto1, &v.texto2, &v.texto3, &v.texto4};
    for (size_t i = 0; i < 4; ++i) *captions[i] = subtitulo(canvas, static_cast<int>(i), subtitulos[i]);
    // contador below needs the descriptions this stores, since their lengths help to set the time
    // of the load.
    secciones(canvas, content, v);
    contador(canvas, v);
    leaveIntroDialog(canvas, Area::kReconocimiento.apartado, ExpresionesScrollControl::kActividad);
}

}  // namespace ondrel
