/*
 * Builds the common frame, arrows and options of an activity screen and carries the activity to
 * its end. A builder calls pantallaActividad first and hangs its pages and buttons on the canvas
 * it returns. At the end, terminar or terminarUnaVez starts the fade and schedules a callback, and
 * entregarResultados stores the outcome in the handoff variables before it changes scene. The
 * content helpers pad short lists, so a screen can index up to its minimum without checking sizes.
 */
#include "core/actividad/pantalla_actividad.h"

#include <cmath>

#include "core/data/activity_catalogue.h"
#include "core/data/handoff.h"
#include "core/screens/reproductor_aleatorio.h"
#include "core/widgets/boton_flecha3_script.h"
#include "core/widgets/dialogs.h"
#include "core/widgets/evento_boton_script.h"
#include "core/widgets/flecha.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/paged_scroll_rect.h"
#include "core/widgets/widget_helpers.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::actividad {

using engine::Object;
namespace color = kit::color;

namespace {

// Height of the title band. Title and counter sit at y 360 - 48 = 312 and are 86 high, 10 less
// than the band.
constexpr float kBanda = 96;

}  // namespace

Pantalla pantallaActividad(engine::App& app, const Area& area, int actividad, const std::string& titulo) {
    addActivityMusic(app);
    Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::topBand(canvas, area.color, kBanda);
    kit::heading(canvas, "Titulo", titulo, {0, 360 - kBanda / 2, area.anchoTitulo, kBanda - 10}, kit::kFontTitulo - 8);
    engine::Text& fase = kit::label(canvas, area.contador, "", {560, 360 - kBanda / 2, 160, kBanda - 10},
                                    {kit::kFontBoton, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    Object& modal = leaveActivityDialog(canvas, actividad, area.submenu);
    // The lookup result is dereferenced directly, so an object of this name must exist once
    // leaveActivityDialog has run.
    return {canvas, fase, modal, *app.find("BotonSalir")};
}

kit::PagedView paginasSinArrastre(Object& parent, int paginas, kit::Box box) {
    kit::PagedViewOptions o;
    o.draggable = false;
    return kit::pagedView(parent, "Paginas", box, paginas, o);
}

Object& flecha(Object& parent, const std::string& name, bool adelante, kit::Box b, std::function<void()> alTocar) {
    Object& o = kit::arrow(parent, name, adelante, b, std::move(alTocar));
    kit::audioSource(o);
    auto& s = o.addComponent<BotonFlecha3Script>();
    s.colorIdle = color::boton;
    s.colorDisable = color::botonDeshabilitado;
    s.colorPress = color::botonSeleccionado;
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Enable", kit::arrowState(true));
    anim.addState("Disable", kit::arrowState(false));
    anim.addState("Down", engine::clips::scalePop(1, 0.95f, 0.92f, 0.1f));
    // Starts from 0.92, the value "Down" ends with, so the size does not jump on release; change
    // the two together.
    anim.addState("Up", engine::clips::scalePop(0.92f, 1.04f, 1, 0.15f));
    using T = engine::PointerEventType;
    // Only press and release go through the trigger; the click itself stays with kit::arrow, which
    // was given alTocar.
    auto& trigger = o.addComponent<engine::EventTrigger>();
    trigger.on(T::Down, engine::bound(s, &BotonFlecha3Script::DownEvent));
    trigger.on(T::Up, engine::bound(s, &BotonFlecha3Script::UpEvent));
    return o;
}

Object& opcion(Object& parent, const std::string& name, const std::string& texto, kit::Box b,
               std::function<void(Object&)> alTocar) {
    engine::Image& img = kit::image(parent, name, b, engine::Color::white());
    img.cornerRadius = 24;
    Object& o = img.object();
    // Must stay the first child: textoDe looks at child 0 to find an option's text.
    kit::label(o, "Texto", texto, {0, 0, b.w - 24, b.h - 12}, {kit::kFontBoton, color::texto});
    o.addComponent<EventoBotonScript>().myEvent.add([alTocar = std::move(alTocar)](Object& self) {
        // Calling an empty std::function throws, so an option without an action has to be skipped
        // here.
        if (alTocar) alTocar(self);
    });
    return o;
}

void inhabilitarOpcion(Object& boton) {
    setHitTestable(&boton, false);
    if (auto* b = boton.getComponent<engine::Button>()) b->interactable = false;
}

void inicioActividad(engine::App& app, bool multiTouchOff) {
    // With false the current setting is left as it was; multi-touch is not switched on.
    if (multiTouchOff) engine::Input::current().multiTouchEnabled = false;
    app.setTargetFrameRate(60);
}

// The index counts from 0 and the display from 1: page 0 of 12 reads "1/12".
std::string contador(int fase, int total) { return std::to_string(fase + 1) + "/" + std::to_string(total); }

bool paginaAlDia(const Velmar::IndexTableManager* indice, int fase, const engine::Text* etiqueta,
                 const std::string& texto) {
    return (!indice || indice->fase == fase) && (!etiqueta || etiqueta->text == texto);
}

void entregarResultados(engine::App& app, const Area& area, int actividad, int puntos) {
    const ActivityInfo* info = findActivity(area.apartado, actividad);
    // An activity that is not in the catalogue, or does not set the card, leaves the previous
    // value standing. The other three values are written in every case, before the scene change is
    // requested.
    if (info && info->setsLast) handoff::ultimaActividad = actividad;
    handoff::puntos = puntos;
    handoff::actividad = actividad;
    handoff::apartado = area.apartado;
    app.loadScene(kResultados);
}

// Example: 3 hits at 66.67 make 200.01, which rounds up to 201; 15 hits make 1000.05, which rounds
// up to 1001 and is cut to 1000. Computing in double could move a product across a whole number
// and change the result by a point.
int puntosPorAciertos(int aciertos, float factor) {
    const float producto = static_cast<float>(aciertos) * factor;
    const int puntos = static_cast<int>(std::ceil(producto));
    return puntos > 1000 ? 1000 : puntos;
}

// The delay alone decides when salir runs; nothing waits for the clip to finish, so segundos has
// to cover the fade.
void terminar(engine::Component& owner, Object* fader, double segundos, std::function<void()> salir) {
    kit::playState(fader, "Fade_out");
    owner.invoke("Salir", segundos, std::move(salir));
}

bool terminarUnaVez(engine::Component& owner, bool& terminando, Object* fader, std::function<void()> salir,
                    double segundos) {
    if (terminando) return false;
    // Set before the ending starts, so any further call returns false. Nothing here clears it: the
    // flag belongs to the caller and has to live as long as the screen can end.
    terminando = true;
    terminar(owner, fader, segundos, std::move(salir));
    return true;
}

std::array<std::shared_ptr<engine::AudioClip>, 6> elogios() {
    std::array<std::shared_ptr<engine::AudioClip>, 6> clips;
    for (size_t i = 0; i < clips.size(); ++i)
        clips[i] = engine::AudioClip::load("correcto" + std::to_string(i + 1), 0.6f);
    return clips;
}

namespace {
// A list of 3 with a minimum of 5 logs "tiene 3 de 5" and gains two default-built entries. A
// longer list is returned whole, not cut to the minimum.
template <class T>
std::vector<T> alMenos(std::vector<T> lista, const ContentFile& content, const std::string& clave, size_t minimo) {
    if (lista.size() < minimo) {
        engine::Log::write("Contenido " + content.where() + ": \"" + clave + "\" tiene " +
                           std::to_string(lista.size()) + " de " + std::to_string(minimo));
        lista.resize(minimo);
    }
    return lista;
}
}  // namespace

std::vector<ContentFile> objetos(const ContentFile& content, const std::string& clave, size_t minimo) {
    return alMenos(content.objects(clave), content, clave, minimo);
}

std::vector<std::string> textos(const ContentFile& content, const std::string& clave, size_t minimo) {
    return alMenos(content.texts(clave), content, clave, minimo);
}

void reproducirVoz(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip) source->playOneShot(clip, kit::volumenVoces());
}

void reproducirElogio(engine::AudioSource* source, std::span<const std::shared_ptr<engine::AudioClip>> clips,
                      const char* clase) {
    // Returns before the draw, so an empty list does not advance the class's generator. A null
    // source or clip is only noticed after the draw, which is then used up.
    if (clips.empty()) return;
    // The result is used as an index, so this relies on the upper bound being exclusive: six clips
    // give 0 to 5.
    const int i = engine::Random::forClass(clase).uniformInt(0, static_cast<int>(clips.size()));
    reproducirVoz(source, clips[static_cast<size_t>(i)]);
}

void avisar(const std::string& escena, const std::string& que) { engine::Log::write(escena + ": " + que); }

engine::Text* textoDe(Object* o) {
    if (!o) return nullptr;
    // Only the first child is tried; a text on a later child is not found, and the object's own
    // text is the fallback.
    if (Object* c = o->childCount() > 0 ? o->child(0) : nullptr)
        if (auto* t = c->getComponent<engine::Text>()) return t;
    return o->getComponent<engine::Text>();
}

}  // namespace ondrel::actividad
