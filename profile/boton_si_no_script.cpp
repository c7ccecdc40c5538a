#include "profile/boton_si_no_script.h"

#include "core/screens/resultados_controller.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "profile/crear_personaje_script.h"

namespace ondrel {

namespace keys = profile_keys;

void BotonSiNoScript::SelectSi() {
    if (guardando_) return;
    guardando_ = true;
    kit::playState(Fader.get(), "Fade_out_rapido");
    invoke("Guardar", 1, [this] { Guardar(); });
}

void BotonSiNoScript::SelectNo() {
    if (!crearPersonajeController) return;
    if (auto* c = crearPersonajeController->getComponent<CrearPersonajeScript>()) c->Regresar();
}

void BotonSiNoScript::Guardar() {
    ResultadosController::puntos = 1000;
    ResultadosController::actividad = 0;
    ResultadosController::apartado = 0;
    auto& store = engine::PrefsStore::current();
    // Genero is read as one of two words; anything else held stores the default.
    std::string g = genero;
    if (g != keys::kHombre && g != keys::kMujer) {
        engine::Log::write("Genero \"" + g + "\" no es Hombre ni Mujer: se guarda Hombre");
        g = std::string(keys::kHombre);
    }
    store.setString(std::string(keys::kGenero), g);
    store.setString(std::string(keys::kNombre), nombre);
    store.setString(std::string(keys::kHexColorPelo), colorPelo);
    store.setString(std::string(keys::kHexColorPiel), colorPiel);
    store.setString(std::string(keys::kHexColorOjos), colorOjos);
    store.setString(std::string(keys::kHexColorCamisa), colorCamisa);
    app().loadScene("Resultados");
}

void BotonSiNoScript::namedHandlers(Handlers& h) {
    h.add("SelectSi", [this] { SelectSi(); });
    h.add("SelectNo", [this] { SelectNo(); });
    h.add("Guardar", [this] { Guardar(); });
}

void BotonSiNoScript::remap(const engine::CloneMap& map) {
    Fader.remap(map);
    crearPersonajeController.remap(map);
}

}  // namespace ondrel
