/*
 * Opens the scores database as a shared service; a failed open is logged and service_ stays as it
 * was.
 */
#include "core/data/scores_service_holder.h"

#include "engine/core/log.h"

namespace ondrel {

void ScoresServiceHolder::start() {
    try {
        service_ = std::make_shared<Calificacion_DataService>("OndrelDB.db");
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo abrir la base de datos: ") + e.what());
    }
}

}  // namespace ondrel
