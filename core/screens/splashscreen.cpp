/*
 * Drives the logo screen from start(), which changes the background and schedules three later
 * steps; each delay counts from start(), not from the step before, so changing one leaves the
 * other two in place.
 */
#include "core/screens/splashscreen.h"

#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"

namespace ondrel {

void Splashscreen::start() {
    kit::playState(background.get(), "changebackground");
    invoke("AparecerLogos", 1.0, [this] { AparecerLogos(); });
    invoke("ReestablecerBackground", 5.0, [this] { ReestablecerBackground(); });
    invoke("CargarInicio", 6.0, [this] { CargarInicio(); });
}

void Splashscreen::AparecerLogos() {
    kit::playState(logoquor.get(), "showlogo");
    kit::playState(logomavik.get(), "showlogo");
}

void Splashscreen::ReestablecerBackground() { kit::playState(background.get(), "background"); }

void Splashscreen::CargarInicio() { app().loadScene("PantallaDeInicio"); }

}  // namespace ondrel
