// The scene "Autoestima_Prefiero": six pages of a pair of pictures and a
// page with the text field, on a strip that only the arrows turn; the
// summary below with back and finish.
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "activities/selfesteem/prefiero/prefiero_controller.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using Control = PrefieroController;

// The controller sits on an object under the pages' parent and is given handles to the pieces it
// drives, while each button gets a callback bound to it. The controller component has to exist
// before the strip, the text page and the arrows are made, since all of their callbacks are bound
// to `c`.
void buildAutoestimaPrefiero(engine::App& app) {
    constexpr const char* kEscena = "Autoestima_Prefiero";
    const ContentFile content = actividad::loadContent(kEscena);
    autoestima::MundoCuestionario m = autoestima::mundoCuestionario(
        app, Control::kActividad, actividad::contentText(content, "titulo", "Lo que prefiero"),
        actividad::contentText(content, "tituloResumen", "Lo que prefieres"));
    // Matches the controller's starting `fase` of 0: the counter is one ahead of `fase` and runs
    // to seven, the six pairs and the text page, so `fase` 6 reads "7/7".
    m.textoFase.text = "1/7";
    Object& root = app.createObject("Cuestionario", &m.paginas);
    actividad::audioSource(root);
    auto& c = root.addComponent<Control>();
    c.camara = Handle<Object>(&m.camara);
    c.textoFase = Handle<engine::Text>(&m.textoFase);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.click = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.TerminarActividad = engine::AudioClip::load("clickFinal", 0.5f);
    actividad::label(m.paginas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 230, 1100, 60});

    engine::SnapStrip& strip = autoestima::tiraPaginas(m.paginas, false);
    // Every picture reports to the same `Seleccionar`, which tells them apart by the tapped
    // object's name, such as "Imagen0".
    c.Imagen = autoestima::paginasDePares(strip, content, engine::bound(c, &Control::Seleccionar));
    // Strip pages count from 0, so the pairs fill 0 to kPares - 1 and index kPares, 6, is the text
    // page right after them.
    autoestima::PaginaTexto t = autoestima::paginaTexto(autoestima::paginaTira(strip, Control::kPares), content,
                                                        engine::bound(c, &Control::TextChanged),
                                                        engine::bound(c, &Control::SeleccionarContinuar));
    c.inputText = Handle<Object>(&t.campo);
    c.botonContinuar = Handle<Boton>(&t.continuar);

    // The strip follows `fase`, so the page shown is always the one it names.
    Handle<engine::SnapStrip> hs(&strip);
    // The callbacks hold the strip through a handle captured by value, because the local reference
    // ends with this function, and they test it before use.
    c.flechaAtras = Handle<Object>(&autoestima::flechaCuestionario(m.paginas, "FlechaAtras", false, {-580, -30, 96, 96},
                                                                   engine::bound(c, [hs](Control& control) {
                                                                       // The move comes first because it both decides
                                                                       // whether the turn is allowed and changes `fase`. A
                                                                       // refused move leaves here with no glide and no
                                                                       // sound; an accepted one, say from 3 to 2, sends the
                                                                       // strip to the new value.
                                                                       if (!control.MoverHaciaIzquierda()) return;
                                                                       if (hs) hs->goToPanel(control.fase);
                                                                       control.AudioCambiarIteracion();
                                                                   })));
    c.flechaAdelante = Handle<Object>(&autoestima::flechaCuestionario(
        m.paginas, "FlechaAdelante", true, {580, -30, 96, 96}, engine::bound(c, [hs](Control& control) {
            // Same order as the back arrow: `goToPanel` must read `fase` after the move, or the
            // strip would glide to the page it already shows.
            if (!control.MoverHaciaDerecha()) return;
            if (hs) hs->goToPanel(control.fase);
            control.AudioCambiarIteracion();
        })));

    // One summary line for each pair plus one for the typed text, seven in all, so a new pair also
    // lengthens the summary.
    autoestima::resumenDe(c, m.resumen, content, Control::kPares + 1, true);
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
