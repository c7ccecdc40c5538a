// The earlier recognise-your-emotions screen: the activity frame, the
// instruction and 13 pages of a picture, a situation and two options whose
// labels are named "Texto1" and "Texto2"; the frame's leave button is the
// only way out.
#include <string>
#include <vector>

#include "activities/recognition/dev/reconozco_scroll.h"
#include "activities/recognition/recognition_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
constexpr const char* kEscena = "Dev_ReconozcoScroll";  // its content file
constexpr int kActividad = 3;

// The entries, each with two options and the number of its right one.
std::vector<ReconozcoScroll::IteracionDatos> leerDatos(const ContentFile& content) {
    std::vector<ReconozcoScroll::IteracionDatos> datos;
    for (const ContentFile& j : actividad::objetos(content, "iteracionDatos", ReconozcoScroll::kPaginas)) {
        // Absent texts become empty. An absent opcionCorrecta becomes 0 instead of the struct's
        // default 1, so the check below notices it.
        ReconozcoScroll::IteracionDatos d{j.text("imagen1", ""), j.text("expresion", ""), j.text("opcion1", ""),
                                          j.text("opcion2", ""), j.optionalInteger("opcionCorrecta", 0)};
        // The entry is only reported and still added. opcionDe yields 1 or 2 for a graded tap, so
        // on such a page both options count as wrong.
        if (d.opcionCorrecta != 1 && d.opcionCorrecta != 2)
            engine::Log::write(std::string(kEscena) + ": " + j.where() + " needs opcionCorrecta 1 or 2");
        datos.push_back(std::move(d));
    }
    return datos;
}

// Option n of a page: its label, the button's first child, is "Texto<n>".
engine::Text& opcion(Object& pagina, int n, Handle<ReconozcoScroll> c) {
    // The two buttons are 320 apart and 300 wide, which leaves a gap of 20.
    Object& b = actividad::opcion(pagina, "Opcion" + std::to_string(n), "", {n == 1 ? 90.f : 410.f, -70, 300, 100},
                                  engine::bound(c, &ReconozcoScroll::Seleccionar));
    // Seleccionar recognises the option by this name alone; with another name opcionDe returns 0
    // and the tap does nothing.
    b.child(0)->setName("Texto" + std::to_string(n));
    // The label is built empty; mostrar writes the option's text into it through the returned
    // reference.
    return *actividad::textoDe(&b);
}

// Builds the widgets of one page without content, which start() fills in later. numero counts from
// 1 and is used only in the picture's "Imagen <n>" text.
ReconozcoScroll::IteracionObjetos pagina(Object& p, int numero, Handle<ReconozcoScroll> c) {
    engine::Image& img = actividad::image(p, "Imagen", {-320, 10, 360, 360}, engine::Color::white(), "",
                                          "Imagen " + std::to_string(numero));
    // The picture is not an answer, so it takes no hits.
    img.raycastTarget = false;
    img.cornerRadius = 28;
    engine::Text& expresion = actividad::label(
        p, "Expresion", "", {250, 110, 620, 170},
        {actividad::kFontBoton, actividad::color::texto, engine::Text::Align::MiddleCenter, true});
    engine::Text& t1 = opcion(p, 1, c);
    engine::Text& t2 = opcion(p, 2, c);
    // The order must follow the fields of IteracionObjetos. Both options have the same type, so
    // exchanging them would compile and show each text on the wrong button.
    return {Handle<Object>(&img.object()), Handle<engine::Text>(&expresion), Handle<engine::Text>(&t1),
            Handle<engine::Text>(&t2)};
}

}  // namespace

void buildDevReconozcoScroll(engine::App& app) {
    const ContentFile content = actividad::loadContent(kEscena);
    Object& root = app.createObject("ReconozcoScroll");
    // start() looks for the audio source on this same object.
    actividad::audioSource(root);
    auto& c = root.addComponent<ReconozcoScroll>();
    // Needed before the pages are built, because each option button binds its tap to this handle.
    Handle<ReconozcoScroll> h(&c);
    // Stored in the order of the content file; start() shuffles them.
    c.iteracionDatos = leerDatos(content);
    c.sonidoCorrecto1 = engine::AudioClip::load("correcto1");
    c.sonidoCorrecto2 = engine::AudioClip::load("correcto2");
    c.sonidoIncorrecto1 = engine::AudioClip::load("intentalo1");
    c.SonidoIncorrecto2 = engine::AudioClip::load("intentalo2");

    actividad::Pantalla p = actividad::pantallaActividad(
        app, Area::kReconocimiento, kActividad, actividad::contentText(content, "titulo", "Reconozco tus emociones"));
    // fixedUpdate writes the page counter into this label of the frame.
    c.textoFase = Handle<engine::Text>(&p.textoFase);
    actividad::label(p.canvas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 222, 1100, 60});
    actividad::PagedView v = actividad::paginasSinArrastre(p.canvas, ReconozcoScroll::kPaginas, {0, -60, 1240, 520});
    // The target of the ScrollForward call that follows a graded tap.
    c.scroll = Handle<actividad::PagedScrollRect>(&v.scroll);
    // Appending in page order makes iteracionObjetos[i] the widgets of page i, which is how
    // start() pairs them with the entries.
    for (int i = 0; i < ReconozcoScroll::kPaginas; ++i)
        c.iteracionObjetos.push_back(pagina(*v.pages[static_cast<size_t>(i)], i + 1, h));
    actividad::fader(app);
}

}  // namespace ondrel
