/*
 * Runs an area's results submenu: cards of activities not yet done are locked at the start, and
 * choosing an open one fades out and loads its page after a delay. The chosen area and activity
 * travel to the next scene through the shared hand-off values, so they have to be set before that
 * scene loads. The words for each activity sit in a table indexed by area and activity number.
 */
#include "reports/submenu_resultados_actividades.h"

#include <array>
#include <exception>

#include "core/data/calificacion_data_service.h"
#include "core/data/handoff.h"
#include "core/screens/saltar_video.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "reports/actividad_no_calificada_resultados_script.h"
#include "reports/actividades_resultados_script.h"

namespace ondrel {
namespace {

// Position is the key: the outer index is the area, the inner one the activity. Inserting a word
// in the middle shifts every later activity of that area.
const std::array<std::vector<std::string_view>, 5> kPalabras = {{
    {"YoSoy", "Habilidades", "Prefiero", "Dificil", "Gusta", "Conociendo", "Palabras", "Detective", "Habla", "YComo",
     "Colorea"},
    {"Expresiones", "Posturas", "Siento", "Reconozco", "Torre"},
    {"Encuentra", "Entendiendo", "Completa"},
    {"Escuchar", "Consejos", "Desarrollando", "Uso", "Entrevista"},
    {"Contacto", "Distancia", "Buenos", "Pautas"},
}};

// Shows the card's text and stops its button from receiving touches; either handle may be empty.
void bloquear(const SubmenuResultadosActividades::Tarjeta& t) {
    if (t.texto) t.texto->setActive(true);
    if (t.boton) t.boton->raycastTarget = false;
}

}  // namespace

// Out-of-range numbers give an empty view, so callers can ask without checking first.
std::string_view palabraActividad(int apartado, int actividad) {
    if (apartado < 0 || apartado >= static_cast<int>(kPalabras.size())) return {};
    const auto& area = kPalabras[static_cast<size_t>(apartado)];
    if (actividad < 0 || actividad >= static_cast<int>(area.size())) return {};
    return area[static_cast<size_t>(actividad)];
}

void SubmenuResultadosActividades::start() {
    if (Apartado < 0 || Apartado >= static_cast<int>(kPalabras.size())) return;
    try {
        Calificacion_DataService scores("OndrelDB.db");
        for (size_t k = 0; k < tarjetas.size(); ++k) {
            // Cards are only ever locked here, so the scene must supply them unlocked.
            if (!scores.ActividadHecha(Apartado, static_cast<int>(k))) bloquear(tarjetas[k]);
        }
    } catch (const std::exception& e) {
        // Nothing to show without the scores: every card stays locked.
        engine::Log::write(std::string("Results submenu: scores not readable: ") + e.what());
        // Some cards may already be locked when the error arrives; locking them again changes
        // nothing.
        for (const Tarjeta& t : tarjetas) bloquear(t);
    }
}

void SubmenuResultadosActividades::SeleccionarOpcion(const std::string& nombreEscenarioObjetivo) {
    // A page not built yet must not leave the child on a black screen.
    if (!escenaDisponible(nombreEscenarioObjetivo)) return;
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    // Stored before the delayed call, because Salir reads the target from this member when it
    // runs.
    escenarioObjetivo = nombreEscenarioObjetivo;
    invoke("Salir", 1, [this] { Salir(); });
    menu::playFeedback(&kit::audioSource(object()), select);
}

void SubmenuResultadosActividades::AnimacionSeleccionar(engine::Object* opcion) {
    kit::playState(opcion, "Seleccionar");
}

void SubmenuResultadosActividades::SonidoCambiarIteracion() {
    menu::playFeedback(&kit::audioSource(object()), cambiarIteracion);
}

void SubmenuResultadosActividades::Salir() { app().loadScene(escenarioObjetivo); }

void SubmenuResultadosActividades::setApartado(int apartado) { handoff::reporteApartado = apartado; }

void SubmenuResultadosActividades::setActividad(int actividad) { handoff::reporteActividad = actividad; }

}  // namespace ondrel
