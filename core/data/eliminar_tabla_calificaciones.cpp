/*
 * Empties the scores through their service. Opening it is inside the try too, so a std::exception
 * from either step is logged.
 */
#include "core/data/eliminar_tabla_calificaciones.h"

#include "core/data/calificacion_data_service.h"
#include "engine/core/log.h"

namespace ondrel {

void Eliminar_Tabla_Calificaciones::start() {
    try {
        Calificacion_DataService service("OndrelDB.db");
        service.EliminarTodo();
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo vaciar la tabla de calificaciones: ") + e.what());
    }
}

}  // namespace ondrel
