/*
 * Answers the final yes or no of the character builder. No sends the builder back a step; yes
 * starts a fade and schedules Guardar, which writes the fields gathered earlier, such as the
 * colour texts from the swatches, to the preference store and then hands in the activity's
 * results. A failed save is logged and does not hold up the results.
 */
#include "profile/boton_si_no_script.h"

#include <string_view>
#include <utility>

#include "core/actividad/areas.h"
#include "core/actividad/pantalla_actividad.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "profile/crear_personaje_script.h"

namespace ondrel {

namespace keys = profile_keys;

namespace {
constexpr int kActividad = 0;  // "Yo soy...", the character builder
}  // namespace

void BotonSiNoScript::SelectSi() {
    // Nothing in these methods clears the flag, so pressing yes again during the fade can't
    // schedule a second save.
    if (guardando_) return;
    guardando_ = true;
    kit::playState(Fader.get(), "Fade_out_rapido");
    // Scheduled instead of called, so the press returns with the fade already started.
    invoke("Guardar", 1, [this] { Guardar(); });
}

void BotonSiNoScript::SelectNo() {
    if (!crearPersonajeController) return;
    if (auto* c = crearPersonajeController->getComponent<CrearPersonajeScript>()) c->Regresar();
}

void BotonSiNoScript::Guardar() {
    auto& store = engine::PrefsStore::current();
    // Genero is read as one of two words; anything else held stores the default.
    std::string g = genero;
    // An empty genero, when nothing was chosen, also ends up here. Only the local copy changes,
    // not the field.
    if (g != keys::kHombre && g != keys::kMujer) {
        engine::Log::write("Genero \"" + g + "\" no es Hombre ni Mujer: se guarda Hombre");
        g = std::string(keys::kHombre);
    }
    // The table points at g and the fields without copying them, so it must not outlive this call.
    const std::pair<std::string_view, const std::string*> perfil[] = {{keys::kGenero, &g},
                                                                      {keys::kNombre, &nombre},
                                                                      {keys::kHexColorPelo, &colorPelo},
                                                                      {keys::kHexColorPiel, &colorPiel},
                                                                      {keys::kHexColorOjos, &colorOjos},
                                                                      {keys::kHexColorCamisa, &colorCamisa}};
    // One batch: a kill or a failed write leaves the whole earlier profile.
    try {
        // If the batch throws, the success line below is skipped and the handler logs the reason.
        store.batch([&] {
            for (const auto& [key, value] : perfil) store.setString(std::string(key), *value);
        });
        // The keys saved, never what the child chose or typed.
        std::string line = "Perfil guardado: " + std::to_string(std::size(perfil)) + " claves:";
        for (const auto& entry : perfil) line.append(" ").append(entry.first).append(";");
        engine::Log::write(line);
    } catch (const std::exception& e) {
        // Not thrown on, so the results below are still delivered.
        engine::Log::write(std::string("No se pudo guardar el perfil: ") + e.what());
    }
    actividad::entregarResultados(app(), Area::kAutoestima, kActividad, 1000);
}

void BotonSiNoScript::namedHandlers(Handlers& h) {
    h.add("SelectSi", [this] { SelectSi(); });
    h.add("SelectNo", [this] { SelectNo(); });
    // Called by name, Guardar runs at once, without the fade or the repeat check of SelectSi.
    h.add("Guardar", [this] { Guardar(); });
}

}  // namespace ondrel
