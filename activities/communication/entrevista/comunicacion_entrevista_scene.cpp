// The scene "Comunicacion_Entrevista": the interviewer's picture and speech
// bubble, the answer input, the continue button, the fader.
#include <string>
#include <vector>

#include "activities/communication/communication_scenes.h"
#include "activities/communication/entrevista/comunicacion_entrevista.h"
#include "core/actividad/actividad.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"

namespace ondrel {
namespace {

using engine::Handle;
using engine::Object;
namespace color = actividad::color;
// Used by raiz below to build the scene and find its content.
constexpr const char* kEscena = "Comunicacion_Entrevista";

// A white rounded field whose label "Texto" shows what is typed, plain.
engine::InputField& campoRespuesta(Object& parent, const std::string& placeholder, actividad::Box b) {
    engine::Image& img = actividad::image(parent, "TextoField", b, color::fondoPanel);
    img.cornerRadius = 20;
    Object& o = img.object();
    // Leaves a strip for the counter at the right. For a field 800 wide the text starts 20 from
    // the left edge and ends kAnchoContador + 20 before the right one: narrowing by the counter's
    // width and moving left by half of it keeps the left margin unchanged.
    const actividad::Box dentro{-actividad::kAnchoContador / 2, 0, b.w - 40 - actividad::kAnchoContador, b.h - 20};
    // Three lines hold the 80 letters the field takes.
    engine::Text& t = actividad::label(o, "Texto", "", dentro,
                                       {actividad::kFontCuerpo, color::texto, engine::Text::Align::MiddleLeft});
    // Markup typed by the child has to appear as the characters typed, not format the label.
    t.richText = false;
    engine::Text& ph = actividad::label(o, "Placeholder", placeholder, dentro,
                                        {actividad::kFontCuerpo, color::textoPista, engine::Text::Align::MiddleLeft});
    ph.richText = false;
    auto& field = o.addComponent<engine::InputField>();
    field.textComponent = Handle<engine::Text>(&t);
    field.placeholder = Handle<engine::Graphic>(&ph);
    return field;
}

}  // namespace

void buildEntrevista(engine::App& app) {
    // c is the component filled in below; h is the handle through which the callbacks are bound to
    // it.
    auto [content, root, c, h] = actividad::raiz<ComunicacionEntrevista>(app, kEscena, "ComunicacionEntrevista");
    c.CambiarIteracion = engine::AudioClip::load("pagina", 0.3f);
    c.sonidoFinish = engine::AudioClip::load("clickFinal", 0.5f);
    // Lines are taken in file order, which is the order of the interview. dialogo2 may be absent.
    for (const ContentFile& linea : content.objects("lineas"))
        c.datosIteraciones.push_back({linea.text("dialogo1", ""), linea.optionalText("dialogo2")});
    // Too few lines are logged and padded with empty ones, so the phases 1 to 6 all have a record
    // and the activity can still be finished. Lines beyond the sixth stay in the vector but are
    // not reached, as fase stops at kLineas.
    if (c.datosIteraciones.size() < ComunicacionEntrevista::kLineas) {
        engine::Log::write("Contenido " + content.where() + ": \"lineas\" tiene " +
                           std::to_string(c.datosIteraciones.size()) + " de 6");
        c.datosIteraciones.resize(ComunicacionEntrevista::kLineas);
    }

    actividad::Pantalla p = actividad::pantallaActividad(app, Area::kComunicacion, ComunicacionEntrevista::kActividad,
                                                         actividad::contentText(content, "titulo", "Entrevista"));
    p.textoFase.text = "1/6";
    c.numeroIteracion = Handle<engine::Text>(&p.textoFase);

    actividad::image(p.canvas, "Entrevistador", {-440, 90, 300, 300}, engine::Color::white(),
                     "comunicacion/entrevistador", "Entrevistador")
        .preserveAspect = true;
    engine::Image& globo = actividad::image(p.canvas, "Globo", {140, 130, 800, 220}, color::fondoPanel);
    globo.cornerRadius = 30;
    // The bubble is only a background and must not take taps.
    globo.raycastTarget = false;
    engine::Text& dialogo = actividad::label(
        globo.object(), "TextoDialogo", "", {0, 0, 740, 190},
        {actividad::kFontBoton, color::texto, engine::Text::Align::MiddleCenter, true});
    engine::InputField& field = campoRespuesta(
        p.canvas, actividad::contentText(content, "ayuda", "Escribe aquí tu respuesta"), {140, -85, 800, 140});
    // The limit and the label's height belong together: a larger number here needs more room in
    // campoRespuesta.
    actividad::limiteVisible(field, 80);
    // Runs on every change of the text, including the clearing done by SiguienteIteracion, so the
    // button follows the field without polling.
    field.onValueChanged.bind(h, &ComunicacionEntrevista::HabilitarBotonContinuar);
    // One record is enough, because the component reads only the first and reuses it for the six
    // lines.
    c.iteracionObjetos.push_back({Handle<engine::Text>(&dialogo), Handle<engine::InputField>(&field)});

    // The button is built enabled or not as textButton decides; the component's start disables it
    // until there is an answer.
    Boton& continuar = actividad::textButton(
        p.canvas, "BotonContinuar", actividad::contentText(content, "continuar", "Continuar"), {0, -255, 360, 92},
        engine::bound(h, &ComunicacionEntrevista::SiguienteIteracion));
    c.botonContinuar = Handle<Boton>(&continuar);
    // Terminar plays "Fade_out" on this object one second before the scene is left.
    c.fader = Handle<Object>(&actividad::fader(app));
}

}  // namespace ondrel
