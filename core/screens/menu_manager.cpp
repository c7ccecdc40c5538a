/*
 * Runs a menu in which picking an entry replaces a picture and four typed lines. A pick sets
 * locked and starts cambiar, which writes the new index to handoff::entradaPrototipo. Control is a
 * read-only view of that variable, so picture and text are refreshed only after the write. Until
 * locked is cleared, further picks and opening a scene are refused. Separately, update moves the
 * list while a button flag is on.
 */
#include "core/screens/menu_manager.h"

#include <algorithm>

#include "core/data/handoff.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

constexpr float kPasoScroll = 0.01f;

// Accepts 0 to 7; any other index, such as 8, is logged and the caller skips its work.
bool entradaValida(int n) {
    if (n >= 0 && n < MenuManager::kEntradas) return true;
    engine::Log::write("MenuManager: entrada fuera de rango " + std::to_string(n));
    return false;
}

// Checks pointer 0 but not its position, so letting go outside the button also ends a hold.
bool punteroSoltado() {
    const auto& p = engine::Input::current().pointers();
    return std::any_of(p.begin(), p.end(), [](const engine::PointerInput& e) {
        return e.id == 0 && e.phase == engine::PointerInput::Phase::Up;
    });
}

}  // namespace

void MenuManager::start() {
    mostrarImagenActual();
    escribirDescripcion();
}

void MenuManager::mostrarImagenActual() {
    if (!ActividadImage || !entradaValida(Control)) return;
    const auto i = static_cast<size_t>(Control);
    ActividadImage->sprite = i < Imagenes.size() ? Imagenes[i] : std::string();
    ActividadImage->caption = "Actividad " + std::to_string(Control);
}

// The four lines type at the same time; a new description first stops the
// one still typing.
void MenuManager::escribirDescripcion() {
    texto = {"Nombre de la actividad", std::string(Control == 0 ? 218 : 219, '-'), "---------------------", "---"};
    const double esperas[4] = {delay, 0.001, delay, delay};
    for (int i = 0; i < 4; ++i) {
        stopSequence(escribiendo_[static_cast<size_t>(i)]);
        escribiendo_[static_cast<size_t>(i)] = startSequence(escribir(i, esperas[i]));
    }
}

engine::Sequence MenuManager::escribir(int linea, double espera) {
    const auto l = static_cast<size_t>(linea);
    const std::string completo = texto[l];
    const size_t total = engine::codePointCount(completo);
    for (size_t n = 0;; ++n) {
        // All four sequences share textoActual, which works because no wait separates this write
        // from its use.
        textoActual = engine::codePointPrefix(completo, n);
        if (lineaTexto[l]) lineaTexto[l]->text = textoActual;
        if (n >= total) co_return;
        co_await engine::wait(espera);
    }
}

void MenuManager::MostrarImagen(int n) {
    if (locked) return;
    locked = true;
    startSequence(cambiar(n));
}

engine::Sequence MenuManager::cambiar(int n) {
    // Picking the current entry skips the change but still holds the lock for 0.5 s; a new entry
    // holds it for 1 s.
    if (n != Control) {
        kit::playState(Canvas.get(), "Vanish");
        co_await engine::wait(0.5);
        if (entradaValida(n)) {
            handoff::entradaPrototipo = n;
            mostrarImagenActual();
            kit::playState(Canvas.get(), "Reaparecer");
            escribirDescripcion();
        }
    }
    co_await engine::wait(0.5);
    locked = false;
}

void MenuManager::IrAOtraEscena() {
    if (locked || !entradaValida(Control)) return;
    app().loadScene("Act" + std::to_string(Control) + "Test");
}

void MenuManager::update() {
    // Tested before moving, so the frame of the release no longer scrolls.
    if ((buttonDown || buttonUp) && punteroSoltado()) buttonDown = buttonUp = false;
    if (buttonDown) desplazar(-kPasoScroll);
    if (buttonUp) desplazar(kPasoScroll);
}

void MenuManager::desplazar(float paso) {
    if (!scrollRect) return;
    scrollRect->setVerticalNormalizedPosition(std::clamp(scrollRect->verticalNormalizedPosition() + paso, 0.f, 1.f));
}

}  // namespace ondrel
