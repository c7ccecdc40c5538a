/*
 * Stores activity scores in a SQLite table and reads them back for one activity or the whole
 * history. Most reads go through select, which passes each row to cuenta and keeps only those with
 * a valid score, whole activity and area numbers and a readable date. GetPuntajeMaximo streams its
 * rows itself and checks the score alone, while MayorID and ConseguirFechas look at unchecked
 * rows. Inserts and deletes run inside writeChecked.
 */
#include "core/data/calificacion_data_service.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <variant>

#include "core/data/database_file.h"
#include "engine/core/log.h"
#include "engine/time/datetime.h"

namespace ondrel {
using engine::Log;
using engine::db::Params;
using engine::db::Record;

namespace {
// Apartado is bound first, then Actividad. Several methods below take the two in the opposite
// order, and as both are integers a swap compiles and quietly reads another activity.
constexpr std::string_view kPorActividad =
    "select * from calificacion_actividades where Apartado = ? and Actividad = ?";
constexpr int64_t kMaxPuntaje = 1000;

// Formats a value for the log only. Text gets quotes, so a stored "12" can be told from the number
// 12.
std::string textoDe(const engine::db::Value& v) {
    if (std::holds_alternative<std::nullptr_t>(v)) return "NULL";
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        // With six significant digits %g stays far below 32 characters; -1.23457e+100 takes 13.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", *d);
        return buf;
    }
    return "\"" + std::get<std::string>(v) + "\"";
}

// The rows one read skipped: the first said in full, the others counted in
// one line when the read ends, so the log stays the size of what happened
// whatever the history holds.
class Omitidas {
public:
    Omitidas() = default;
    // A copy would log the same skipped rows a second time when it is destroyed.
    Omitidas(const Omitidas&) = delete;
    Omitidas& operator=(const Omitidas&) = delete;
    // Writes at the end of the object's scope, so its place in a function decides when the lines
    // appear. Three skipped rows give the first in full and then "2 more".
    ~Omitidas() {
        if (n_ > 0) Log::write(first_);
        if (n_ > 1) Log::write("Score rows skipped in the same read: " + std::to_string(n_ - 1) + " more");
    }
    void add(std::string line) {
        if (n_++ == 0) first_ = std::move(line);
    }

private:
    int64_t n_ = 0;
    std::string first_;
};

// A stored score as the app writes it: a whole number from 0 to 1000. Any
// other value (out of range, a fraction, text, NULL) is skipped.
std::optional<int> puntajeLeido(const engine::db::Value& v, int64_t id, Omitidas& omitidas) {
    // Only the integer alternative passes, so a real 500.0 is skipped as well. The range check
    // comes before the cast, which therefore cannot overflow.
    if (const auto* i = std::get_if<int64_t>(&v); i && *i >= 0 && *i <= kMaxPuntaje) return static_cast<int>(*i);
    omitidas.add("Score row skipped, score out of range: ID=" + std::to_string(id) + ", Puntaje=" + textoDe(v));
    return std::nullopt;
}

// Decides whether a row counts. Score and number columns are checked on the raw values before
// fromRecord reads them as int. It returns at the first failure, so a bad row adds one line and is
// counted once.
std::optional<calificacion_actividades> cuenta(const Record& r, Omitidas& omitidas) {
    const int64_t id = r.getInt64("ID");
    if (!puntajeLeido(r.get("Puntaje"), id, omitidas)) return std::nullopt;
    for (const char* columna : {"Actividad", "Apartado"})
        if (!std::holds_alternative<int64_t>(r.get(columna))) {
            omitidas.add("Score row skipped, " + std::string(columna) + " not a whole number: ID=" +
                         std::to_string(id) + ", " + columna + "=" + textoDe(r.get(columna)));
            return std::nullopt;
        }
    calificacion_actividades row = calificacion_actividades::fromRecord(r);
    if (!engine::parseFecha(row.Fecha)) {
        omitidas.add("Score row skipped, unreadable date: ID=" + std::to_string(id) + ", Fecha=" + row.Fecha);
        return std::nullopt;
    }
    return row;
}

}  // namespace

// The form for a single row: its Omitidas ends with the call, so a rejected row is logged at once.
// In a loop that would be a line for each bad row, which select avoids by sharing one Omitidas.
std::optional<calificacion_actividades> calificacion_actividades::siCuenta(const Record& r) {
    Omitidas omitidas;
    return cuenta(r, omitidas);
}

std::string calificacion_actividades::ToString() const {
    return "[Calificacion: ID=" + std::to_string(ID) + ", Actividad=" + std::to_string(Actividad) +
           ",  Apartado=" + std::to_string(Apartado) + ", Puntaje=" + std::to_string(Puntaje) + ", Fecha=" + Fecha +
           "]";
}

// The values go in by position, and four of them are ints, so their order has to follow the order
// of the fields.
calificacion_actividades calificacion_actividades::fromRecord(const Record& r) {
    return {r.getInt("ID"), r.getInt("Actividad"), r.getInt("Apartado"), r.getInt("Puntaje"), r.getString("Fecha")};
}

std::string sqlite_sequence::ToString() const { return "[sqlite_sequence: name=" + name + ", seq=" + seq + "]"; }

sqlite_sequence sqlite_sequence::fromRecord(const Record& r) { return {r.getString("name"), r.getString("seq")}; }

Calificacion_DataService::Calificacion_DataService(const std::string& DatabaseName)
    : name_(DatabaseName), _connection(openDatabaseFile(DatabaseName)) {}

// Runs one query and returns the rows that count. A limite of 0 means no limit; otherwise it
// counts accepted rows, so a limit of 1 reads past bad rows to the first good one. ultimoLeido may
// be null and stays unchanged when the query gives no rows.
std::vector<calificacion_actividades> Calificacion_DataService::select(std::string_view sql, const Params& params,
                                                                       size_t limite, int* ultimoLeido) {
    std::vector<calificacion_actividades> out;
    Omitidas omitidas;
    auto st = _connection.prepare(sql);
    st.bind(params);
    while ((limite == 0 || out.size() < limite) && st.step()) {
        const Record r = st.record();
        // Set before the row is judged, so skipped rows move it too: if ID 7 is good and 8 is bad,
        // the list ends at 7 but this says 8.
        if (ultimoLeido) *ultimoLeido = r.getInt("ID");
        if (auto row = cuenta(r, omitidas)) out.push_back(std::move(*row));
    }
    return out;
}

std::vector<calificacion_actividades> Calificacion_DataService::GetTabla() {
    return select("select * from calificacion_actividades", {});
}

// The order by ID makes ultimoLeido the highest ID read. Passing it as the next id continues after
// that row and does not meet a skipped one again.
std::vector<calificacion_actividades> Calificacion_DataService::ConseguirDespuesDe(int id, int* ultimoLeido) {
    return select("select * from calificacion_actividades where ID > ? order by ID", {int64_t{id}}, 0, ultimoLeido);
}

// max over an empty table is NULL, which ifnull turns into 0. An aggregate without grouping always
// gives one row, so front() has something to read.
int Calificacion_DataService::MayorID() {
    return static_cast<int>(
        _connection.query("select ifnull(max(ID), 0) as m from calificacion_actividades").front().getInt64("m"));
}

calificacion_actividades Calificacion_DataService::Insertar(int actividad, int apartado, int puntaje,
                                                            const std::string& fecha) {
    calificacion_actividades rec{0, actividad, apartado, puntaje, fecha};
    writeChecked(name_, [&] {
        // Prepared at the first insert and kept, so later inserts only bind new values.
        if (!insert_)
            insert_.emplace(_connection.prepare(
                "insert into calificacion_actividades (Actividad, Apartado, Puntaje, Fecha) values (?, ?, ?, ?)"));
        insert_->bind({int64_t{actividad}, int64_t{apartado}, int64_t{puntaje}, fecha}).run();
    });
    // Has to follow the insert on the same connection; until then the record carries ID 0.
    rec.ID = static_cast<int>(_connection.lastInsertId());
    return rec;
}

int Calificacion_DataService::GetPuntajeMaximo(int apartado, int actividad) {
    // Streams the rows and reads only Puntaje: this runs over the whole history.
    auto st = _connection.prepare(kPorActividad);
    st.bind({int64_t{apartado}, int64_t{actividad}});
    // Looked up once, before the loop, so no row pays for a search by column name.
    const int col = st.columnIndex("Puntaje"), id = st.columnIndex("ID");
    int best = 0;
    int64_t read = 0;
    {
        // The inner block ends this object before the totals are written, so skipped rows appear
        // ahead of them in the log.
        Omitidas omitidas;
        while (st.step()) {
            const std::optional<int> p = puntajeLeido(st.column(col), st.columnInt64(id), omitidas);
            if (!p) continue;
            ++read;
            best = std::max(best, *p);
        }
    }
    // One line for the scores read, however many: not a line a row.
    Log::write("Puntajes leídos: " + std::to_string(read));
    Log::write("Puntuacion Maxima: " + std::to_string(best));
    // 0 stands both for no valid rows and for a best score of 0; ActividadHecha tells whether a
    // counting row exists.
    return best;
}

bool Calificacion_DataService::ActividadHecha(int apartado, int actividad) {
    return !select(kPorActividad, {int64_t{apartado}, int64_t{actividad}}, 1).empty();
}

// fecha is a LIKE pattern: a % in it matches any run of characters, and without wildcards it has
// to match the whole stored text.
std::vector<calificacion_actividades> Calificacion_DataService::ConseguirCalificaciones(int actividad, int apartado,
                                                                                        const std::string& fecha) {
    auto rows = select("select * from calificacion_actividades where Apartado = ? and Actividad = ? and Fecha like ?",
                       {int64_t{apartado}, int64_t{actividad}, fecha});
    // The query sets no order, so the rows are put in ID order here.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
    return rows;
}

// Gives one row or none. Descending IDs with a limit of 1 yield the newest row that counts: if 9
// is skipped, 8 is returned.
std::vector<calificacion_actividades> Calificacion_DataService::ConseguirUltimoRegistro(int actividad, int apartado) {
    return select("select * from calificacion_actividades where Apartado = ? and Actividad = ? ORDER BY ID DESC",
                  {int64_t{apartado}, int64_t{actividad}}, 1);
}

std::vector<calificacion_actividades> Calificacion_DataService::ConseguirPrimerRegistro(int actividad, int apartado) {
    return select("select * from calificacion_actividades where Apartado = ? and Actividad = ? ORDER BY ID ASC",
                  {int64_t{apartado}, int64_t{actividad}}, 1);
}

void Calificacion_DataService::ConseguirFechas() {
    // The first and the last date and the count: the log stays its size at any history.
    auto rows = _connection.query("select Fecha from calificacion_actividades");
    if (!rows.empty()) Log::write("Fecha: " + rows.front().getString("Fecha"));
    if (rows.size() > 1) Log::write("Fecha: " + rows.back().getString("Fecha"));
    Log::write("Num de fechas: " + std::to_string(rows.size()));
}

void Calificacion_DataService::EliminarTodo() {
    writeChecked(name_, [&] {
        _connection.execute("delete from calificacion_actividades");
        // SQLite keeps the last AUTOINCREMENT number in this table, so without this delete new
        // rows would continue the old numbering. Afterwards IDs start at 1 again, and an ID
        // remembered from before, such as 40, would make ConseguirDespuesDe pass over the new
        // rows.
        _connection.execute("delete from sqlite_sequence where name = 'calificacion_actividades'");
    });
}

}  // namespace ondrel
