#pragma once
// The hand-offs between screens, process-wide: what a screen that ends
// leaves for the next one. Each screen reads them under its own names, which
// are references to these.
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

}  // namespace ondrel::handoff
