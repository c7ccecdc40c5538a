// The scenes of the three picture questionnaires: the pages of a snap strip
// (one picture a page, the text field and continue on the last), the
// summary below them with back and finish.
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario/cuestionario_scroll.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = actividad::color;
// Fields the three share; `C` is the questionnaire's component.
template <class C>
void construir(engine::App& app, const char* escena, const char* tituloDefecto) {
    const ContentFile content = actividad::loadContent(escena);
    // A throwaway component is built just to read its datos. The reference stays in use after that
    // component is gone, so datos has to point at data that outlives any one component.
    const Cuestionario& d = *C().datos;
    const int n = static_cast<int>(d.imagenes.size());
    const std::vector<std::string> sprites = content.texts("imagenes");
    // A short sprite list is logged and the build goes on: the loop below gives each picture past
    // its end an empty name. Sprites beyond the picture count are ignored.
    if (sprites.size() < d.imagenes.size())
        engine::Log::write(std::string("Contenido ") + escena + ": \"imagenes\" tiene " +
                           std::to_string(sprites.size()) + " de " + std::to_string(n));

    autoestima::MundoCuestionario m = autoestima::mundoCuestionario(
        app, d.actividad, actividad::contentText(content, "titulo", tituloDefecto),
        actividad::contentText(content, "tituloResumen", "Tus respuestas"));
    Object& root = app.createObject("Cuestionario", &m.paginas);
    actividad::audioSource(root);
    engine::SnapStrip& strip = autoestima::tiraPaginas(m.paginas, true);
    // The component is added before the pages are built because their callbacks are bound to its
    // handle. Its remaining fields are filled in as the objects they point to come into being.
    auto& c = root.addComponent<C>();
    Handle<C> h(&c);
    c.camara = Handle<Object>(&m.camara);
    c.textoFase = Handle<engine::Text>(&m.textoFase);
    c.strip = Handle<engine::SnapStrip>(&strip);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.click = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.TerminarActividad = engine::AudioClip::load("clickFinal", 0.5f);
    actividad::label(m.paginas, "Instruccion", actividad::contentText(content, "instruccion", ""), {0, 230, 1100, 60});

    for (int k = 0; k < n; ++k) {
        const std::string sprite = static_cast<size_t>(k) < sprites.size() ? sprites[static_cast<size_t>(k)] : "";
        // Page k holds picture k, and that index has to match datos, since Seleccionar finds the
        // picture through the object's name, "Imagen3" for k = 3.
        autoestima::imagenCuestionario(autoestima::paginaTira(strip, k), k, sprite,
                                       d.imagenes[static_cast<size_t>(k)].linea, {0, 0, 420, 420},
                                       engine::bound(h, &C::Seleccionar));
    }
    // The text page takes index n, right after pictures 0 to n - 1. Seven pictures therefore make
    // a strip of eight pages.
    autoestima::PaginaTexto t = autoestima::paginaTexto(autoestima::paginaTira(strip, n), content,
                                                        engine::bound(h, &C::TextChanged),
                                                        engine::bound(h, &C::SeleccionarContinuar));
    c.inputText = Handle<Object>(&t.campo);
    c.botonContinuar = Handle<Boton>(&t.continuar);

    Handle<engine::SnapStrip> hs(&strip);
    // Both arrows capture handles, not references, and test each one, so a tap that comes after
    // the strip or the component is gone does nothing.
    c.flechaAtras = Handle<Object>(
        &autoestima::flechaCuestionario(m.paginas, "FlechaAtras", false, {-580, -30, 96, 96}, [hs, h] {
            if (hs) hs->previousPanel();
            if (h) h->AudioCambiarIteracion();
        }));
    c.flechaAdelante = Handle<Object>(
        &autoestima::flechaCuestionario(m.paginas, "FlechaAdelante", true, {580, -30, 96, 96}, [hs, h] {
            if (hs) hs->nextPanel();
            if (h) h->AudioCambiarIteracion();
        }));
    // With faseCadaPaso set, the panel event is left unbound, so ActualizarFase is not driven from
    // here.
    if (!d.faseCadaPaso) strip.onPanelChanged.bind(c, &C::ActualizarFase);

    // One summary line for each picture plus one for the typed text, enough for the case where all
    // are chosen: 7 pictures need 8 lines.
    autoestima::resumenDe(c, m.resumen, content, n + 1, false);
    c.fader = Handle<Object>(&actividad::fader(app));
    // Comes last because the counter, strip and arrow handles must be set by then. It gives the
    // first page its state before any panel change.
    c.ActualizarFase();
}

}  // namespace

void buildAutoestimaMeGusta(engine::App& app) {
    construir<AutoestimaMeGustaScroll>(app, "Autoestima_MeGusta", "Lo que me gusta");
}
void buildAutoestimaMeResultaDificil(engine::App& app) {
    construir<AutoestimaMeResultaDificilScroll>(app, "Autoestima_MeResultaDificil", "Me resulta difícil");
}
void buildAutoestimaHabilidades(engine::App& app) {
    construir<AutoestimaHabilidadesScroll>(app, "Autoestima_Habilidades", "Mis habilidades son...");
}

// For the picture questionnaires the name registered here is the same string their builder passes
// to construir, which uses it to load the content. A rename has to change both.
void registerQuestionnaireScenes(engine::App& app) {
    app.registerScene("Autoestima_MeGusta", buildAutoestimaMeGusta);
    app.registerScene("Autoestima_MeResultaDificil", buildAutoestimaMeResultaDificil);
    app.registerScene("Autoestima_Habilidades", buildAutoestimaHabilidades);
    app.registerScene("Autoestima_Prefiero", buildAutoestimaPrefiero);
    app.registerScene("Dev_PrefieroPares", buildDevPrefieroPares);
    app.registerScene("Dev_PrefieroResultados", buildDevPrefieroResultados);
}

}  // namespace ondrel
