#pragma once
// The diary table: one row per completed diary entry, and its service.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/db/sqlite.h"
#include "engine/time/datetime.h"

namespace ondrel {

struct preguntas_diarias {
    int ID = 0;  // 0 until inserted
    std::string Emocion;
    std::string Pregunta1;  // ticked answers, each followed by "~", then the free answer
    std::string Pregunta2;
    std::string Pregunta3;
    std::string Fecha;  // "dd/MM/yyyy hh:mm:ss tt"
    int Imagen = 0;     // face index 0..3

    std::string ToString() const;
    static preguntas_diarias fromRecord(const engine::db::Record& r);
};

// The date of a row (the part of Fecha before the first blank); a date that
// cannot be read is logged and gives nothing, so the caller skips the row.
std::optional<engine::DateTime> fechaDe(const preguntas_diarias& row);

// The rows of one month, read once: the line chart's questions for each day
// of that month answered without a query each. A day pattern must lie
// within the month's (a date that matches it matches the month's too);
// the answers are those of the service's calls of the same names.
class MesDelDiario {
public:
    struct Fila {
        std::string Emocion, Fecha;
    };
    explicit MesDelDiario(std::vector<Fila> filas) : filas_(std::move(filas)) {}

    bool ExisteRegistroEnMes(const std::string& fecha) const;
    // How many rows BuscarRegistrosEnFecha gives.
    int ContarRegistrosEnFecha(const std::string& emocion, const std::string& fecha) const;
    bool vacio() const { return filas_.empty(); }

private:
    std::vector<Fila> filas_;
};

// SQLite's LIKE on a text: '%' any run, '_' one character, ASCII letters
// in either case.
bool coincideLike(std::string_view texto, std::string_view patron);

class Diario_DataService {
public:
    explicit Diario_DataService(const std::string& DatabaseName);

    std::vector<preguntas_diarias> GetTabla();
    std::vector<preguntas_diarias> GetTablaAlReves();
    int GetNumeroRegistros();
    bool ExisteRegistro();
    // `fecha` is a LIKE pattern on the date text.
    bool ExisteRegistroEnMes(const std::string& fecha);
    preguntas_diarias Insertar(const std::string& emocion, const std::string& pregunta1, const std::string& pregunta2,
                               const std::string& pregunta3, const std::string& fecha, int imagen);
    std::vector<preguntas_diarias> BuscarRegistrosEnFecha(const std::string& emocion, const std::string& fecha);
    std::vector<preguntas_diarias> BuscarRegistrosGenerales(const std::string& emocion);
    void EliminarTodo();
    // The emotion and date of the rows whose date matches `mes`, in one query.
    MesDelDiario LeerMes(const std::string& mes);

private:
    std::vector<preguntas_diarias> select(std::string_view sql, const engine::db::Params& params);
    bool anyRow(std::string_view sql, const engine::db::Params& params);

    std::string name_;
    engine::db::Database _connection;
};

}  // namespace ondrel
