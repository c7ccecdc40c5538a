#pragma once
// The hand-offs between screens, process-wide: what a screen that ends
// leaves for the next one. Every write names them here (handoff::puntos =
// ...), so one search finds every writer; a screen may read one under its
// own name, a const reference to it. No other class keeps a static that
// can change, and no other header a variable (app/layering_test.cpp holds
// both).
#include <string>

#include "engine/core/handle.h"

namespace ondrel::handoff {

// The card (activity number) the next area submenu opens on. The exit
// buttons, the activity frame and the results screen write it; the submenu
// reads it as SubmenuController::ultimaActividad.
inline int ultimaActividad = 0;

// The finished activity and its points, for the results screen
// (ResultadosController::puntos, ::actividad, ::apartado). Every screen that
// ends on the results screen writes them through actividad::entregarResultados.
inline int puntos = 1000;
inline int actividad = 2;
inline int apartado = 3;

// The activity whose history the reports show (ActividadesResultadosScript
// and ActividadNoCalificadaResultadosScript ::actividad, ::apartado), written
// by the area results submenu.
inline int reporteActividad = 8;
inline int reporteApartado = 0;

// The way back of a screen that more than one menu opens (the diary's
// charts and records): the menu that opens it writes its own scene here,
// and the screen's back button goes there.
inline std::string menuDeRegreso;

// The menu that opened the screen, or `porOmision` when none wrote it; read
// once, when the screen starts, so a screen opened some other way keeps its own.
inline std::string tomarRegreso(const std::string& porOmision) {
    std::string menu = menuDeRegreso.empty() ? porOmision : menuDeRegreso;
    menuDeRegreso.clear();
    return menu;
}

// The intro the skip question "ModalSaltarVideo" is about
// (SaltarVideo::nombreVideo), written by a submenu card before it loads the
// question; empty until then.
inline std::string nombreVideo;

// The mandala the painting canvas shows (Trazalia::NumeroMandala), written
// by the chooser before the canvas scene loads, read as the canvas starts.
inline int numeroMandala = 0;

// The entry the developer's prototype menu shows (MenuManager::Control),
// kept while its test scenes come and go.
inline int entradaPrototipo = 0;

// The live copy of a component of which one at a time is reached from
// anywhere, for each such kind: the two music objects kept across loads,
// where a later copy finds the first and goes (MenuMusicSingleton::instance,
// ReproductorAleatorio::instance), and the diary browser's controller,
// which its rows reach (RealTimeInsertItemExample::I).
template <class T>
inline engine::Handle<T> unicaCopia;

}  // namespace ondrel::handoff
