#pragma once
// The scores table: one row per finished attempt, and the service that owns
// a connection to OndrelDB.db for the life of its screen. Every read (the
// reports and the start's repair alike) counts only the rows the app could
// have written, and skips the others, saying how many in one line a read.
// A write waits for the file's whole check and meets no damage unanswered
// (database_file.h).
#include <optional>
#include <string>
#include <vector>

#include "engine/db/sqlite.h"

namespace ondrel {

struct calificacion_actividades {
    int ID = 0;  // 0 until inserted
    int Actividad = 0;
    int Apartado = 0;
    int Puntaje = 0;
    std::string Fecha;

    std::string ToString() const;
    static calificacion_actividades fromRecord(const engine::db::Record& r);
    // The row when it counts: Actividad and Apartado whole numbers, Puntaje
    // a whole number from 0 to 1000 and a readable date; otherwise nothing,
    // after one line saying why.
    static std::optional<calificacion_actividades> siCuenta(const engine::db::Record& r);
};

// SQLite's table of autoincrement counters.
struct sqlite_sequence {
    std::string name;
    std::string seq;

    std::string ToString() const;
    static sqlite_sequence fromRecord(const engine::db::Record& r);
};

class Calificacion_DataService {
public:
    explicit Calificacion_DataService(const std::string& DatabaseName);

    std::vector<calificacion_actividades> GetTabla();
    calificacion_actividades Insertar(int actividad, int apartado, int puntaje, const std::string& fecha);
    int GetPuntajeMaximo(int apartado, int actividad);
    bool ActividadHecha(int apartado, int actividad);
    // `fecha` is a LIKE pattern on the date text; rows in ascending ID.
    std::vector<calificacion_actividades> ConseguirCalificaciones(int actividad, int apartado,
                                                                  const std::string& fecha);
    std::vector<calificacion_actividades> ConseguirUltimoRegistro(int actividad, int apartado);
    std::vector<calificacion_actividades> ConseguirPrimerRegistro(int actividad, int apartado);
    // Every row whose ID is above `id`, in ascending ID; `ultimoLeido`, when
    // given, takes the ID of the last row read, counted or skipped.
    std::vector<calificacion_actividades> ConseguirDespuesDe(int id, int* ultimoLeido = nullptr);
    // The largest ID in the table (0 when empty), without reading the rows.
    int MayorID();
    void ConseguirFechas();
    void EliminarTodo();

private:
    // The rows that count (siCuenta); at most `limite` when it is not 0.
    std::vector<calificacion_actividades> select(std::string_view sql, const engine::db::Params& params,
                                                 size_t limite = 0, int* ultimoLeido = nullptr);

    std::string name_;
    engine::db::Database _connection;
    // Prepared once: the results screen inserts on every attempt. Declared
    // after the connection, so it is finalised first.
    std::optional<engine::db::Statement> insert_;
};

}  // namespace ondrel
