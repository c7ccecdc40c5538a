/*
 * Keeps diary entries in SQLite and answers questions about them, either with one query per
 * question or from a month held in memory. Full rows are read through select, and yes-or-no
 * questions go through anyRow. LeerMes copies a month's emotions and dates into a MesDelDiario,
 * which then answers without the connection and does not see later inserts. Those answers rest on
 * coincideLike, which has to decide as SQLite's LIKE does, or the two ways would disagree.
 */
#include "core/data/diario_data_service.h"

#include <algorithm>

#include "core/data/database_file.h"
#include "engine/core/log.h"

namespace ondrel {
using engine::Log;
using engine::db::Params;
using engine::db::Record;

// The two blanks before Pregunta1 belong to the text, which the test compares in full.
std::string preguntas_diarias::ToString() const {
    return "[Diario: ID=" + std::to_string(ID) + ", Emocion=" + Emocion + ",  Pregunta1=" + Pregunta1 +
           ", Pregunta2=" + Pregunta2 + ", Pregunta3=" + Pregunta3 + ", Fecha=" + Fecha +
           ", Imagen=" + std::to_string(Imagen) + "]";
}

// Values are fetched by column name but placed by position, so their order must stay that of the
// struct's fields. The query must return all seven columns; LeerMes selects two and so builds its
// own rows.
preguntas_diarias preguntas_diarias::fromRecord(const Record& r) {
    return {r.getInt("ID"),           r.getString("Emocion"), r.getString("Pregunta1"), r.getString("Pregunta2"),
            r.getString("Pregunta3"), r.getString("Fecha"),   r.getInt("Imagen")};
}

std::optional<engine::DateTime> fechaDe(const preguntas_diarias& row) {
    auto d = engine::parseFecha(row.Fecha);
    if (!d) Log::write("Diary row skipped, unreadable date: ID=" + std::to_string(row.ID) + ", Fecha=" + row.Fecha);
    return d;
}

Diario_DataService::Diario_DataService(const std::string& DatabaseName)
    : name_(DatabaseName), _connection(openDatabaseFile(DatabaseName)) {}

std::vector<preguntas_diarias> Diario_DataService::select(std::string_view sql, const Params& params) {
    std::vector<preguntas_diarias> out;
    for (const auto& r : _connection.query(sql, params)) out.push_back(preguntas_diarias::fromRecord(r));
    return out;
}

bool Diario_DataService::anyRow(std::string_view sql, const Params& params) {
    // One step tells whether a first row exists, so no records are built for a yes-or-no answer.
    auto st = _connection.prepare(sql);
    return st.bind(params).step();
}

std::vector<preguntas_diarias> Diario_DataService::GetTabla() { return select("select * from preguntas_diarias", {}); }

std::vector<preguntas_diarias> Diario_DataService::GetTablaAlReves() {
    auto rows = GetTabla();
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// count(*) gives one row even when the table is empty, so front() has a record to read.
int Diario_DataService::GetNumeroRegistros() {
    return _connection.query("select count(*) as n from preguntas_diarias").front().getInt("n");
}

bool Diario_DataService::ExisteRegistro() { return anyRow("select * from preguntas_diarias", {}); }

bool Diario_DataService::ExisteRegistroEnMes(const std::string& fecha) {
    return anyRow("select * from preguntas_diarias where Fecha like ?", {fecha});
}

preguntas_diarias Diario_DataService::Insertar(const std::string& emocion, const std::string& pregunta1,
                                               const std::string& pregunta2, const std::string& pregunta3,
                                               const std::string& fecha, int imagen) {
    preguntas_diarias rec{0, emocion, pregunta1, pregunta2, pregunta3, fecha, imagen};
    // The insert returns the new row's ID, which replaces the 0, so the caller gets the stored
    // entry without a second read.
    rec.ID = static_cast<int>(writeChecked(name_, [&] {
        return _connection.insert(
            "insert into preguntas_diarias (Emocion, Pregunta1, Pregunta2, Pregunta3, Fecha, Imagen) "
            "values (?, ?, ?, ?, ?, ?)",
            {emocion, pregunta1, pregunta2, pregunta3, fecha, int64_t{imagen}});
    }));
    return rec;
}

// Emocion is compared exactly but Fecha with LIKE, so "alegre" does not find "Alegre". A pattern
// without '%' would have to cover the whole date text, time included.
std::vector<preguntas_diarias> Diario_DataService::BuscarRegistrosEnFecha(const std::string& emocion,
                                                                          const std::string& fecha) {
    return select("select * from preguntas_diarias where Emocion = ? and Fecha like ?", {emocion, fecha});
}

std::vector<preguntas_diarias> Diario_DataService::BuscarRegistrosGenerales(const std::string& emocion) {
    return select("select * from preguntas_diarias where Emocion = ?", {emocion});
}

MesDelDiario Diario_DataService::LeerMes(const std::string& mes) {
    std::vector<MesDelDiario::Fila> filas;
    for (const auto& r : _connection.query("select Emocion, Fecha from preguntas_diarias where Fecha like ?", {mes}))
        filas.push_back({r.getString("Emocion"), r.getString("Fecha")});
    return MesDelDiario(std::move(filas));
}

bool MesDelDiario::ExisteRegistroEnMes(const std::string& fecha) const {
    return std::any_of(filas_.begin(), filas_.end(), [&](const Fila& f) { return coincideLike(f.Fecha, fecha); });
}

int MesDelDiario::ContarRegistrosEnFecha(const std::string& emocion, const std::string& fecha) const {
    return static_cast<int>(std::count_if(filas_.begin(), filas_.end(), [&](const Fila& f) {
        return f.Emocion == emocion && coincideLike(f.Fecha, fecha);
    }));
}

namespace {

// Folds ASCII letters only, as SQLite's LIKE does by default, so "Ñ" and "ñ" stay different.
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The byte after the UTF-8 character that starts at i.
size_t siguiente(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

}  // namespace

// Walks both texts once and, on a mismatch, returns only to the latest '%'. For "aXbXc" and
// "a%b%c", the first '%' takes "X", "b" matches, the second takes the next "X", and "c" ends both.
// Earlier wildcards need no second try, because the latest can absorb whatever they would have.
bool coincideLike(std::string_view texto, std::string_view patron) {
    size_t t = 0, p = 0, trasComodin = std::string_view::npos, desde = 0;
    while (t < texto.size()) {
        // Tested before the literal comparison, so a '%' in the pattern is a wildcard even where
        // the text also holds a '%'.
        if (p < patron.size() && patron[p] == '%') {
            trasComodin = ++p;
            desde = t;
        } else if (p < patron.size() && patron[p] == '_') {
            ++p;
            t = siguiente(texto, t);
        } else if (p < patron.size() && minuscula(patron[p]) == minuscula(texto[t])) {
            ++p;
            ++t;
        } else if (trasComodin != std::string_view::npos) {
            // The last '%' takes one more character.
            p = trasComodin;
            // Moves by a whole UTF-8 character, so no retry starts inside one and '_' keeps
            // counting characters.
            desde = siguiente(texto, desde);
            t = desde;
        } else {
            return false;
        }
    }
    while (p < patron.size() && patron[p] == '%') ++p;
    // Left-over '%' match nothing and were skipped; other left-over pattern fails, as "ab" against
    // "a%b%c" still lacks its "c".
    return p == patron.size();
}

void Diario_DataService::EliminarTodo() {
    writeChecked(name_, [&] {
        _connection.execute("delete from preguntas_diarias");
        // Removing the table's counter row makes the next ID 1 again; the name filter leaves the
        // other tables' counters alone.
        _connection.execute("delete from sqlite_sequence where name = 'preguntas_diarias'");
    });
}

}  // namespace ondrel
