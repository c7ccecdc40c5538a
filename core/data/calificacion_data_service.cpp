#include "core/data/calificacion_data_service.h"

#include <algorithm>

#include "core/data/database_file.h"
#include "engine/core/log.h"

namespace ondrel {
using engine::Log;
using engine::db::Params;
using engine::db::Record;

namespace {
constexpr std::string_view kPorActividad =
    "select * from calificacion_actividades where Apartado = ? and Actividad = ?";
}

std::string calificacion_actividades::ToString() const {
    return "[Calificacion: ID=" + std::to_string(ID) + ", Actividad=" + std::to_string(Actividad) +
           ",  Apartado=" + std::to_string(Apartado) + ", Puntaje=" + std::to_string(Puntaje) +
           ", Fecha=" + Fecha + "]";
}

calificacion_actividades calificacion_actividades::fromRecord(const Record& r) {
    return {r.getInt("ID"), r.getInt("Actividad"), r.getInt("Apartado"), r.getInt("Puntaje"),
            r.getString("Fecha")};
}

std::string sqlite_sequence::ToString() const { return "[sqlite_sequence: name=" + name + ", seq=" + seq + "]"; }

sqlite_sequence sqlite_sequence::fromRecord(const Record& r) { return {r.getString("name"), r.getString("seq")}; }

Calificacion_DataService::Calificacion_DataService(const std::string& DatabaseName)
    : _connection(openDatabaseFile(DatabaseName)) {}

std::vector<calificacion_actividades> Calificacion_DataService::select(std::string_view sql, const Params& params) {
    std::vector<calificacion_actividades> out;
    for (const auto& r : _connection.query(sql, params)) out.push_back(calificacion_actividades::fromRecord(r));
    return out;
}

std::vector<calificacion_actividades> Calificacion_DataService::GetTabla() {
    return select("select * from calificacion_actividades", {});
}

std::vector<calificacion_actividades> Calificacion_DataService::ConseguirDespuesDe(int id) {
    return select("select * from calificacion_actividades where ID > ? order by ID", {int64_t{id}});
}

calificacion_actividades Calificacion_DataService::Insertar(int actividad, int apartado, int puntaje,
                                                            const std::string& fecha) {
    calificacion_actividades rec{0, actividad, apartado, puntaje, fecha};
    if (!insert_)
        insert_.emplace(_connection.prepare(
            "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)"));
    insert_->bind({int64_t{actividad}, int64_t{apartado}, int64_t{puntaje}, fecha}).run();
    rec.ID = static_cast<int>(_connection.lastInsertId());
    return rec;
}

int Calificacion_DataService::GetPuntajeMaximo(int apartado, int actividad) {
    // Streams the rows and reads only Puntaje: this runs over the whole history.
    auto st = _connection.prepare(kPorActividad);
    st.bind({int64_t{apartado}, int64_t{actividad}});
    const int col = st.columnIndex("Puntaje");
    int64_t best = 0;
    while (st.step()) {
        int64_t p = st.columnInt64(col);
        Log::write(std::to_string(p));
        best = std::max(best, p);
    }
    Log::write("Puntuacion Maxima: " + std::to_string(best));
    return static_cast<int>(best);
}

bool Calificacion_DataService::ActividadHecha(int apartado, int actividad) {
    auto st = _connection.prepare(kPorActividad);
    return st.bind({int64_t{apartado}, int64_t{actividad}}).step();
}

std::vector<calificacion_actividades> Calificacion_DataService::ConseguirCalificaciones(int actividad, int apartado,
                                                                                        const std::string& fecha) {
    auto rows = select("select * from calificacion_actividades where Apartado = ? and Actividad = ? and Fecha like ?",
                       {int64_t{apartado}, int64_t{actividad}, fecha});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    return rows;
}

std::vector<calificacion_actividades> Calificacion_DataService::ConseguirUltimoRegistro(int actividad, int apartado) {
    return select(
        "select * from calificacion_actividades where Apartado = ? and Actividad = ? ORDER BY ID DESC LIMIT 1",
        {int64_t{apartado}, int64_t{actividad}});
}

std::vector<calificacion_actividades> Calificacion_DataService::ConseguirPrimerRegistro(int actividad, int apartado) {
    return select(
        "select * from calificacion_actividades where Apartado = ? and Actividad = ? ORDER BY ID ASC LIMIT 1",
        {int64_t{apartado}, int64_t{actividad}});
}

void Calificacion_DataService::ConseguirFechas() {
    auto rows = _connection.query("select Fecha from calificacion_actividades");
    for (const auto& r : rows) Log::write("Fecha: " + r.getString("Fecha"));
    Log::write("Num de fechas: " + std::to_string(rows.size()));
}

void Calificacion_DataService::EliminarTodo() {
    _connection.execute("delete from calificacion_actividades");
    _connection.execute("delete from sqlite_sequence where name = 'calificacion_actividades'");
}

}  // namespace ondrel
