/*
 * Gives a phase its typed prompt and the show and hide animations of its buttons, all reachable by
 * handler name. The base class works from the strings given at construction. The phase 2 version
 * ties the buttons to whether a name has been entered, and the colour version to whether a swatch
 * is selected. The phases hold handles to one another, so starting one prompt can stop the typing
 * of the others.
 */
#include "profile/crear_personaje_fase_script.h"

#include <utility>

#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "profile/boton_color.h"
#include "profile/maquina_de_escribir.h"

namespace ondrel {

using engine::Handle;
using engine::Object;

namespace {

// A missing object or Animator counts as not being in the state.
bool currentIs(Object* o, const char* state) {
    auto* a = o ? o->getComponent<engine::Animator>() : nullptr;
    return a && a->isCurrent(state);
}

BotonColor* swatchOf(const Handle<Object>& o) { return o ? o->getComponent<BotonColor>() : nullptr; }

}  // namespace

CrearPersonajeFaseScript::CrearPersonajeFaseScript(int numero, std::string prompt, std::string mostrar,
                                                   std::string ocultar)
    : numero_(numero), prompt_(std::move(prompt)), mostrar_(std::move(mostrar)), ocultar_(std::move(ocultar)) {}

std::array<Handle<Object>, 8> CrearPersonajeFaseScript::todas() const {
    return {fase1, fase2, fase3, fase4, fase5, fase6, fase7, fase8};
}

void CrearPersonajeFaseScript::DetenerSubrutinas() {
    // Stops its own sequences first, so this works even if none of the eight handles points back
    // to this object.
    stopAllSequences();
    for (const auto& f : todas())
        if (f)
            if (auto* otra = f->getComponent<CrearPersonajeFaseScript>()) otra->stopAllSequences();
}

void CrearPersonajeFaseScript::EscribirTexto() {
    // Must come before the start below, or it would stop the new typing too.
    DetenerSubrutinas();
    startSequence(escribirTexto(texto, prompt_));
}

void CrearPersonajeFaseScript::BorrarTexto() {
    if (texto) texto->text.clear();
}

void CrearPersonajeFaseScript::MostrarBotones() { kit::playState(botones.get(), mostrar_); }
void CrearPersonajeFaseScript::OcultarBotones() { kit::playState(botones.get(), ocultar_); }

void CrearPersonajeFaseScript::namedHandlers(Handlers& h) {
    h.add("EscribirTexto", [this] { EscribirTexto(); });
    h.add("BorrarTexto", [this] { BorrarTexto(); });
    h.add("MostrarBotones", [this] { MostrarBotones(); });
    h.add("OcultarBotones", [this] { OcultarBotones(); });
    h.add("DetenerSubrutinas", [this] { DetenerSubrutinas(); });
}

// ---- phase 2 ----------------------------------------------------------------

void CrearPersonajeFase2Script::ActualizarBotonContinuar() {
    if (!nombreInput) return;
    const bool vacio = nombreInput->text().empty();
    // Plays the animation only when it is not already current, so repeated calls do not restart
    // it.
    if (!vacio && !currentIs(botones.get(), "Aparecer")) {
        MostrarBotones();
        return;
    }
    // The buttons are not hidden while this object is itself in its Mostrar state, even with an
    // empty name.
    if (vacio && !currentIs(botones.get(), "Desaparecer") && !currentIs(&object(), "Mostrar")) OcultarBotones();
}

// ---- phases 4 to 7 ----------------------------------------------------------

void CrearPersonajeFaseColorScript::start() {
    // Cleared so that a second start does not add the swatches twice.
    btn.clear();
    const size_t n = fila ? fila->childCount() : 0;
    // Children beyond kSwatches are ignored; a shorter row is kept as it is and only logged.
    for (size_t i = 0; i < n && i < kSwatches; ++i) btn.emplace_back(fila->child(i));
    if (n < kSwatches)
        engine::Log::write("Fase " + std::to_string(numero()) + ": la fila de colores tiene " + std::to_string(n) +
                           " de " + std::to_string(kSwatches) + " botones");
}

// Coming back to a phase with a swatch already chosen shows the buttons; with none selected they
// are left alone.
void CrearPersonajeFaseColorScript::MostrarBotones() {
    if (!fila) return;
    for (size_t i = 0; i < fila->childCount(); ++i)
        if (auto* s = fila->child(i)->getComponent<BotonColor>(); s && s->selected)
            CrearPersonajeFaseScript::MostrarBotones();
}

void CrearPersonajeFaseColorScript::Continuar() {
    for (const auto& b : btn)
        if (BotonColor* s = swatchOf(b); s && s->selected) {
            // Only the first selected swatch is pressed; with none selected nothing happens.
            s->Select();
            return;
        }
}

}  // namespace ondrel
