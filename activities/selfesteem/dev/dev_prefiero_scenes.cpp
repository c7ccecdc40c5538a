// Developer scenes of the earlier "Lo que prefiero" screens, reached only
// with --scene: "Dev_PrefieroPares" (pairs, likes wording, no keys) and
// "Dev_PrefieroResultados" (the summary alone, pictures 1, 2 and 9 set).
#include "activities/selfesteem/cuestionario_comun/cuestionario_mundo.h"
#include "activities/selfesteem/cuestionario_comun/cuestionario_scenes.h"
#include "activities/selfesteem/dev/prefiero_resultados_controller.h"
#include "activities/selfesteem/dev/scroll_controll_prefiero.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {

constexpr int kActividad = 2;

autoestima::MundoCuestionario mundo(engine::App& app, const ContentFile& content) {
    return autoestima::mundoCuestionario(app, kActividad, actividad::contentText(content, "titulo", "Lo que prefiero"),
                                         actividad::contentText(content, "tituloResumen", "Lo que prefieres"));
}

}  // namespace

void buildDevPrefieroPares(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Prefiero");
    autoestima::MundoCuestionario m = mundo(app, content);
    Object& root = app.createObject("Cuestionario", &m.paginas);
    actividad::audioSource(root);
    auto& c = root.addComponent<ScrollControllPrefiero>();
    Handle<ScrollControllPrefiero> h(&c);
    c.camara = Handle<Object>(&m.camara);
    c.sel = engine::AudioClip::load("positivo1", 0.3f);
    c.des = engine::AudioClip::load("tick", 0.1f);
    c.click = engine::AudioClip::load("click", 0.1f);
    engine::SnapStrip& strip = autoestima::tiraPaginas(m.paginas, false);
    c.Opciones = autoestima::paginasDePares(strip, content, [h](Object& b) {
        if (h) h->Seleccionar(b);
    });
    autoestima::PaginaTexto t = autoestima::paginaTexto(
        autoestima::paginaTira(strip, 6), content,
        [h] {
            if (h) h->TextChanged();
        },
        [h] {
            if (h) h->SeleccionarContinuar();
        });
    c.inputText = Handle<Object>(&t.campo);
    c.botonContinuar = Handle<Boton>(&t.continuar);
    Handle<engine::SnapStrip> hs(&strip);
    c.botonAtras = Handle<Object>(
        &autoestima::flechaCuestionario(m.paginas, "FlechaAtras", false, {-580, -30, 96, 96}, [hs] {
            if (hs) hs->previousPanel();
        }));
    c.botonAdelante = Handle<Object>(
        &autoestima::flechaCuestionario(m.paginas, "FlechaAdelante", true, {580, -30, 96, 96}, [hs] {
            if (hs) hs->nextPanel();
        }));
    for (auto& l : autoestima::lineasResumen(m.resumen, 8, true, [h] {
             if (h) h->AdelantarEscribirResultado();
         }))
        c.textoResultado.push_back(l);
    autoestima::controlesResumen(
        m.resumen, content,
        [h] {
            if (h) h->OcultarResultados();
        },
        [h] {
            if (h) h->SelectTerminar();
        });
    c.fader = Handle<Object>(&actividad::fader(app));
}

void buildDevPrefieroResultados(engine::App& app) {
    const ContentFile content = actividad::loadContent("Autoestima_Prefiero");
    autoestima::MundoCuestionario m = mundo(app, content);
    m.camara.transform.localPosition.y = -480;
    Object& marca = app.createObject("PosicionCamara1");
    marca.transform.localPosition = {0, 0, -20};
    Object& root = app.createObject("Cuestionario", &m.resumen);
    auto& c = root.addComponent<PrefieroResultadosController>();
    Handle<PrefieroResultadosController> h(&c);
    c.camara = Handle<Object>(&m.camara);
    c.posicionCamara1 = Handle<Object>(&marca);
    for (int i : {1, 2, 9}) c.imagenesSel[static_cast<size_t>(i)] = true;
    for (auto& l : autoestima::lineasResumen(m.resumen, 7, true, nullptr)) c.textoResultado.push_back(l);
    c.inputText = Handle<Object>(&autoestima::campoTexto(m.resumen, {-180, -190, 560, 80}, [h] {
        if (h) h->TextChanged();
    }));
    Boton& continuar = actividad::textButton(m.resumen, "BotonContinuar", "Continuar", {330, -190, 260, 80}, [h] {
        if (h) h->MostrarResultados();
    });
    continuar.Disable();
    c.botonContinuar = Handle<Boton>(&continuar);
    actividad::textButton(m.resumen, "BotonRegresar", "Regresar", {-200, -290, 300, 84}, [h] {
        if (h) h->AtrasResultados();
    });
    actividad::textButton(m.resumen, "BotonTerminar", "Terminar", {200, -290, 300, 84}, [h] {
        if (h) h->ContinuarResultados();
    });
    c.Fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
