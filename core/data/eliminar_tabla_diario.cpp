/*
 * Empties the diary through its service, which also restarts its IDs; a std::exception while
 * opening or erasing is logged.
 */
#include "core/data/eliminar_tabla_diario.h"

#include "core/data/diario_data_service.h"
#include "engine/core/log.h"

namespace ondrel {

void Eliminar_Tabla_Diario::start() {
    try {
        Diario_DataService service("OndrelDB.db");
        service.EliminarTodo();
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo vaciar la tabla del diario: ") + e.what());
    }
}

}  // namespace ondrel
