// The scenes of the three picture questionnaires: the pages of a snap strip
// (one picture a page, the text field and continue on the last), the
// summary below them with back and finish.
#include <string>
#include <vector>

#include "activities/selfesteem/cuestionario_mundo.h"
#include "activities/selfesteem/cuestionario_scene.h"
#include "activities/selfesteem/cuestionario_scroll.h"
#include "core/widgets/boton.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = kit::color;
// The view, each page and the strip's panelWidth all use this width, so one snap step moves by
// exactly one page.
constexpr float kAnchoPagina = 1000;

// Makes a clipped view holding an empty content object, which the caller fills with pages. The
// strip gets the scroll as a handle, and construir later reaches the content through
// strip.scrollRect.
engine::SnapStrip& tira(Object& canvas) {
    engine::Image& view = kit::image(canvas, "Paginas", {0, -30, kAnchoPagina, 540}, color::transparente);
    view.raycastTarget = false;
    view.object().addComponent<engine::RectMask>();
    Object& content = canvas.app().createObject("Contenido", &view.object());
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = Handle<engine::RectTransform>(&engine::rectOf(content));
    scroll.inertia = false;
    auto& strip = view.object().addComponent<engine::SnapStrip>();
    strip.scrollRect = Handle<engine::ScrollRect>(&scroll);
    strip.panelWidth = kAnchoPagina;
    return strip;
}

Object& pagina(Object& contenido, int i) {
    // Names count from 1 while i counts from 0, so page 0 is "Pagina1".
    Object& p = contenido.app().createObject("Pagina" + std::to_string(i + 1), &contenido);
    engine::rectOf(p).setSize({kAnchoPagina, 540});
    return p;
}

// Fields the three share; `C` is the questionnaire's component.
template <class C>
void construir(engine::App& app, const char* escena, const char* tituloDefecto) {
    const ContentFile content = kit::loadContent(escena);
    // The data is reached through a temporary component but read to the end of this function, so
    // datos must point at something that outlives that component.
    const Cuestionario& d = *C().datos;
    const int n = static_cast<int>(d.imagenes.size());
    const std::vector<std::string> sprites = content.texts("imagenes");
    // The data, not the content file, decides how many pages there are. With 8 sprites for 10
    // pictures the log says "8 de 10", and the last two pages are still built, with an empty
    // sprite name.
    if (sprites.size() < d.imagenes.size())
        engine::Log::write(std::string("Contenido ") + escena + ": \"imagenes\" tiene " +
                           std::to_string(sprites.size()) + " de " + std::to_string(n));

    autoestima::MundoCuestionario m = autoestima::mundoCuestionario(
        app, d.actividad, kit::contentText(content, "titulo", tituloDefecto),
        kit::contentText(content, "tituloResumen", "Tus respuestas"));
    Object& root = app.createObject("Cuestionario", &m.paginas);
    kit::audioSource(root);
    engine::SnapStrip& strip = tira(m.paginas);
    auto& c = root.addComponent<C>();
    // The callbacks below keep this handle instead of the reference and test it before each call,
    // so a press that finds it empty does nothing.
    Handle<C> h(&c);
    c.camara = Handle<Object>(&m.camara);
    c.textoFase = Handle<engine::Text>(&m.textoFase);
    c.strip = Handle<engine::SnapStrip>(&strip);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.click = engine::AudioClip::load("click", 0.1f);
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.TerminarActividad = engine::AudioClip::load("clickFinal", 0.5f);
    kit::label(m.paginas, "Instruccion", kit::contentText(content, "instruccion", ""), {0, 230, 1100, 60});

    Object& contenido = strip.scrollRect->content->object();
    // k is both the page number and the picture's index in the data, so pages, pictures and
    // sprites must stay in the same order.
    for (int k = 0; k < n; ++k) {
        const std::string sprite = static_cast<size_t>(k) < sprites.size() ? sprites[static_cast<size_t>(k)] : "";
        autoestima::imagenCuestionario(pagina(contenido, k), k, sprite, d.imagenes[static_cast<size_t>(k)].linea,
                                       {0, 0, 420, 420}, [h](Object& o) {
                                           if (h) h->Seleccionar(o);
                                       });
    }
    // Pictures fill pages 0 to n - 1, so the text field goes on page n and the strip holds n + 1
    // pages.
    Object& ultima = pagina(contenido, n);
    kit::label(ultima, "Pregunta", kit::contentText(content, "pregunta", ""), {0, 120, 900, 120},
               {kit::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    c.inputText = Handle<Object>(&autoestima::campoTexto(ultima, {0, 0, 760, 90}, [h] {
        if (h) h->TextChanged();
    }));
    Boton& continuar = kit::textButton(ultima, "BotonContinuar", kit::contentText(content, "botonContinuar", "Continuar"),
                                       {0, -140, 320, 90}, [h] {
                                           if (h) h->SeleccionarContinuar();
                                       });
    // The field is still empty when the scene opens, so continue starts disabled. The component
    // keeps a handle to the button so that it can change this later.
    continuar.Disable();
    c.botonContinuar = Handle<Boton>(&continuar);

    Handle<engine::SnapStrip> hs(&strip);
    // Both arrows move the strip first and then ask for the page sound. The strip and the
    // component are tested separately, so either part can be absent without stopping the other.
    c.flechaAtras = Handle<Object>(&autoestima::flechaCuestionario(m.paginas, "FlechaAtras", false, {-580, -30, 96, 96}, [hs, h] {
        if (hs) hs->previousPanel();
        if (h) h->AudioCambiarIteracion();
    }));
    c.flechaAdelante = Handle<Object>(&autoestima::flechaCuestionario(m.paginas, "FlechaAdelante", true, {580, -30, 96, 96}, [hs, h] {
        if (hs) hs->nextPanel();
        if (h) h->AudioCambiarIteracion();
    }));
    // Without faseCadaPaso the phase is refreshed on every panel change of the strip. With it no
    // listener is added here, and the component has to refresh the phase itself.
    if (!d.faseCadaPaso)
        strip.onPanelChanged.add([h](int) {
            if (h) h->ActualizarFase();
        });

    // The summary gets as many lines as the strip has pages: 10 pictures make 11 lines. Their
    // order in textoResultado is the order lineasResumen returns them in, and pressing one sets
    // adelantar.
    for (auto& l : autoestima::lineasResumen(m.resumen, n + 1, false, [h] {
             if (h) h->AdelantarEscribirResultado();
         }))
        c.textoResultado.push_back(l);
    kit::textButton(m.resumen, "BotonRegresar", kit::contentText(content, "botonRegresar", "Regresar"),
                    {-200, -290, 300, 84}, [h] {
                        if (h) h->OcultarResultados();
                    });
    kit::textButton(m.resumen, "BotonTerminar", kit::contentText(content, "botonTerminar", "Terminar"),
                    {200, -290, 300, 84}, [h] {
                        if (!h) return;
                        // The sound is asked for before SelectTerminar, which ends the screen.
                        h->AudioTerminarActividad();
                        h->SelectTerminar();
                    });
    c.fader = Handle<Object>(&kit::fader(app));
    // The panel listener hears only later changes, so the first phase has to be set by hand. It
    // comes last because the text, strip, arrows and button handles are all assigned by now.
    c.ActualizarFase();
}

}  // namespace

// The three builders differ only in the component type, the content name and the title used when
// the content gives none.
void buildAutoestimaMeGusta(engine::App& app) {
    construir<AutoestimaMeGustaScroll>(app, "Autoestima_MeGusta", "Lo que me gusta");
}
void buildAutoestimaMeResultaDificil(engine::App& app) {
    construir<AutoestimaMeResultaDificilScroll>(app, "Autoestima_MeResultaDificil", "Me resulta difícil");
}
void buildAutoestimaHabilidades(engine::App& app) {
    construir<AutoestimaHabilidadesScroll>(app, "Autoestima_Habilidades", "Mis habilidades son...");
}

// Each scene is registered under the same name its builder passes to loadContent, so a rename has
// to be made in both places.
void registerQuestionnaireScenes(engine::App& app) {
    app.registerScene("Autoestima_MeGusta", buildAutoestimaMeGusta);
    app.registerScene("Autoestima_MeResultaDificil", buildAutoestimaMeResultaDificil);
    app.registerScene("Autoestima_Habilidades", buildAutoestimaHabilidades);
}

}  // namespace ondrel
