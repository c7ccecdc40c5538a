/*
 * Builds the common frame of a social skills activity and the pieces its pages use: option
 * buttons, the page counter, voice and effect playback, and pictures. An activity gets its canvas
 * and counter label from pantallaActividad, fills them while it runs, and ends through
 * entregarResultados, which leaves the outcome in static fields for the next scene. The playback
 * helpers and textoDe accept null pointers, so callers need no checks of their own.
 */
#include "activities/social/pantalla_social.h"

#include "core/screens/reproductor_aleatorio.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/boton.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/evento_boton_script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::social {

using engine::Object;
namespace color = kit::color;

namespace {
constexpr float kBanda = 96;
}

Pantalla pantallaActividad(engine::App& app, int actividad, const std::string& titulo) {
    addActivityMusic(app);
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, color::habilidades, kBanda);
    // The band is 96 high below a top edge at 360, so its middle is 360 - 48 = 312; the title and
    // the counter are both centred there and are 10 shorter than the band.
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, 760, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& fase = kit::label(canvas, "TextoFase", "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                                    {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    leaveActivityDialog(canvas, actividad, kSubmenu);
    return {canvas, fase};
}

Object& opcion(Object& parent, const std::string& name, kit::Box b, std::function<void(Object&)> alTocar) {
    engine::Image& img = kit::image(parent, name, b, engine::Color::white());
    img.cornerRadius = 24;
    Object& o = img.object();
    // The label must stay the first child: textoDe looks for an option's text at child 0.
    engine::Text& t = kit::label(o, "Texto", "", {0, 0, b.w - 24, b.h - 12}, {kit::kFontBoton, color::texto});
    kit::audioSource(o);
    auto& boton = o.addComponent<Boton>();
    boton.texto = engine::Handle<Object>(&t.object());
    boton.normal = engine::Color::white();
    boton.colorTexto = color::texto;
    boton.deshabilitado = color::botonDeshabilitado;
    boton.highlight = boton.seleccionado = engine::Color::white();
    // The listener keeps a handle instead of a reference, so a tap that arrives after the option
    // is gone calls nothing. An empty alTocar is skipped as well.
    engine::Handle<Object> self(&o);
    o.addComponent<EventoBotonScript>().myEvent.add([self, alTocar = std::move(alTocar)] {
        if (self && alTocar) alTocar(*self);
    });
    return o;
}

void inicioActividad(engine::App& app, int fps) {
    engine::Input::instance().multiTouchEnabled = false;
    app.setTargetFrameRate(fps);
}

// Takes the page index from 0: index 0 of 4 reads "1/4".
std::string contador(int fase, int total) { return std::to_string(fase + 1) + "/" + std::to_string(total); }

// The static fields are filled before the load is requested, so they already hold this round's
// values when the results scene comes up.
void entregarResultados(engine::App& app, int ultimaActividad, int actividad, int puntos) {
    SubmenuController::ultimaActividad = ultimaActividad;
    ResultadosController::puntos = puntos;
    ResultadosController::actividad = actividad;
    ResultadosController::apartado = kApartado;
    app.loadScene("Resultados");
}

std::array<std::shared_ptr<engine::AudioClip>, 6> elogios() {
    std::array<std::shared_ptr<engine::AudioClip>, 6> clips;
    // The files count from 1 and the array from 0, giving "correcto1" to "correcto6".
    for (size_t i = 0; i < clips.size(); ++i) clips[i] = engine::AudioClip::load("correcto" + std::to_string(i + 1), 0.6f);
    return clips;
}

void reproducirElogio(engine::AudioSource* source, const std::array<std::shared_ptr<engine::AudioClip>, 6>& clips,
                      const char* clase) {
    // The draw is used directly as an index, so it has to stay within 0 and size - 1.
    const int i = engine::Random::forClass(clase).uniformInt(0, static_cast<int>(clips.size()));
    reproducirVoz(source, clips[static_cast<size_t>(i)]);
}

void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenVoces());
}

// Same as reproducirVoz but at the feedback volume, so effects and voices are set apart.
void reproducirEfecto(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenRetroalimentacion());
}

// Prefers the text on the first child, then one on the object itself; later children are not
// searched, and null comes back when neither has one.
engine::Text* textoDe(Object* o) {
    if (!o) return nullptr;
    if (Object* c = o->childCount() > 0 ? o->child(0) : nullptr)
        if (auto* t = c->getComponent<engine::Text>()) return t;
    return o->getComponent<engine::Text>();
}

// Writes both fields together, so no caption of an earlier picture remains. An object without an
// Image is left as it is.
void ponerImagen(Object& o, const std::string& sprite, const std::string& caption) {
    if (auto* img = o.getComponent<engine::Image>()) {
        img->sprite = sprite;
        img->caption = caption;
    }
}

}  // namespace ondrel::social
