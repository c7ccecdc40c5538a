#pragma once
// The hand-off to the next area submenu: the card (activity number) it opens
// on. The exit buttons, the activity frame and the results screen write it;
// the submenu reads it as SubmenuController::ultimaActividad.
namespace ondrel::handoff {

inline int ultimaActividad = 0;

}  // namespace ondrel::handoff
