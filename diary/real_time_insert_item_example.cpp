/*
 * Loads the diary entries of one month into data, which the list's rows read through I, and steers
 * the list as the child browses. start and cambiarFecha both go through cargar, which sets the
 * month label and starts CreaItems; that sequence fills data and then starts EncontrarPivotes,
 * which finds the pivots the glide needs. update measures the distance to those pivots, and
 * fixedUpdate moves the scroll toward the nearest one through MoveScroll and deslizar. The list's
 * item count must follow data, so code that changes data has to call actualizarCuenta afterwards.
 */
#include "diary/real_time_insert_item_example.h"

#include <cmath>
#include <exception>
#include <limits>

#include "core/data/diario_data_service.h"
#include "core/data/handoff.h"
#include "core/widgets/boton_flecha2_script.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "diary/diario_kit.h"
#include "diary/diario_mes.h"
#include "diary/diario_opciones.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/clock.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace ondrel {

namespace {

// "P1" .. "P4" for pivots 0 .. 3.
std::string nombrePivote(size_t k) {
    std::string n = "P";
    n += std::to_string(k + 1);
    return n;
}

}  // namespace

void RealTimeInsertItemExample::awake() {
    handoff::unicaCopia<RealTimeInsertItemExample> = engine::Handle<RealTimeInsertItemExample>(this);
}

// FechaMostrar has to be set before ActualizarFlechas and cargar, since both work from it.
void RealTimeInsertItemExample::start() {
    regreso_ = handoff::tomarRegreso("SubmenuDiarioDeEmociones");
    audioS = engine::Handle<engine::AudioSource>(&kit::audioSource(object()));
    actualizarCuenta();
    FechaMostrar = engine::Clock::current().now();
    ActualizarFlechas();
    cargar();
}

// Another controller's awake may already have put itself in the shared handle, so only the one
// still registered there clears it.
void RealTimeInsertItemExample::onDestroy() {
    if (I.get() == this) handoff::unicaCopia<RealTimeInsertItemExample> = {};
}

void RealTimeInsertItemExample::cargar() {
    if (FechaTextoGlobal)
        FechaTextoGlobal->text = GetNombreMes(std::to_string(FechaMostrar.month)) + " - " +
                                 std::to_string(FechaMostrar.year);
    startSequence(CreaItems(FechaMostrar.month, FechaMostrar.year));
}

void RealTimeInsertItemExample::actualizarCuenta() {
    if (scrollView) scrollView->setItemCount(static_cast<int>(data.size()));
}

void RealTimeInsertItemExample::cambiarFecha(bool adelante) {
    menu::playFeedback(audioS.get(), sonidoFlecha);
    // Month steps clamp the day: 31 March goes back to 29 February.
    FechaMostrar = engine::addMonths(FechaMostrar, adelante ? 1 : -1);
    // With algo at 0, the next CreaItems clears the old month's rows before it adds its own.
    algo = 0;
    actualizarCuenta();
    // A load still waiting, or the old month's pivot search, must end before cargar starts a new
    // load. Two loads would share algo: only the first to wake would clear data, and both months
    // would end up in the list.
    stopAllSequences();
    magnetismo = false;
    cargar();
    ActualizarFlechas();
}

void RealTimeInsertItemExample::StopDrag() {
    drag = false;
    lastDragTime = app().time().time;
}

// The index is clamped to 0..data.size(): -2 inserts at the front, and 9 in a list of three
// appends.
void RealTimeInsertItemExample::insertItem(int index, CustomData row) {
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), data.size());
    data.insert(data.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    actualizarCuenta();
}

// The flag lets one exit run: a second press while the fade plays neither repeats the sound nor
// schedules another scene load. The one-second delay leaves the fade time to show.
void RealTimeInsertItemExample::Terminar() {
    if (saliendo_) return;
    saliendo_ = true;
    menu::playFeedback(audioS.get(), sonidoRegresar);
    kit::playState(fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(regreso_); });
}

// "3" gives "Marzo"; text that isn't a plain 1 to 12, such as "03" or "13", comes back unchanged.
std::string RealTimeInsertItemExample::GetNombreMes(const std::string& Mes) {
    static const char* nombres[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                    "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    for (int m = 1; m <= 12; ++m)
        if (Mes == std::to_string(m)) return nombres[m - 1];
    return Mes;
}

// An empty result means no face, and Fila turns the image off for it. That covers a negative
// result from emocionDePalabra, a negative index and one past the end of that emotion's list.
std::string RealTimeInsertItemExample::GetRostro(int Index, const std::string& Emocion) const {
    const int e = diario::emocionDePalabra(Emocion);
    if (e < 0 || Index < 0) return "";
    const auto& lista = imagenes[static_cast<size_t>(e)];
    return Index < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(Index)] : "";
}

// Short answers are padded with empty strings to eight entries; longer ones keep all their lines.
std::vector<std::string> RealTimeInsertItemExample::GetStringsSeparados(const std::string& StringSinSeparar) {
    std::vector<std::string> out = diario::lineas(StringSinSeparar);
    if (out.size() < 8) out.resize(8);
    return out;
}

// The answer's lines as the child reads them (option labels), padded like GetStringsSeparados.
std::vector<std::string> RealTimeInsertItemExample::lineasMostradas(const std::string& respuesta, bool nina) {
    std::vector<std::string> out = diario::lineasMostradas(respuesta, nina);
    if (out.size() < 8) out.resize(8);
    return out;
}

void RealTimeInsertItemExample::ActualizarFlechas() {
    diario::actualizarFlechas(flechaIzquierda.get(), flechaDerecha.get(), FechaMostrar);
}

// Rows keep the order GetTablaAlReves returns; nothing is sorted here. Exceptions pass through to
// CreaItems, which catches them.
std::vector<CustomData> RealTimeInsertItemExample::leerMes(int mes, int ano) {
    std::vector<CustomData> out;
    const bool nina = diario::esNina();
    for (const preguntas_diarias& row : Diario_DataService("OndrelDB.db").GetTablaAlReves()) {
        const auto fecha = fechaDe(row);  // an unreadable date is logged and skipped
        if (!fecha || fecha->month != mes || fecha->year != ano) continue;
        CustomData d;
        // Keeps the text before the first space: "03/03/2020 09:00:00 a. m." gives "03/03/2020".
        // The search starts at position 1, so a leading space does not leave the date empty; with
        // no space the whole text is kept.
        d.fechaEmocion = row.Fecha.substr(0, row.Fecha.find(' ', 1)) + " - " +
                         diario::etiquetaEmocion(row.Emocion, nina);
        d.rostro = GetRostro(row.Imagen, row.Emocion);
        const auto a = lineasMostradas(row.Pregunta1, nina), b = lineasMostradas(row.Pregunta2, nina),
                   c = lineasMostradas(row.Pregunta3, nina);
        // The padding to eight makes entries 0 to 6 exist even for an empty answer; lines past the
        // seventh are dropped.
        for (size_t k = 0; k < 7; ++k) {
            d.sentiResultado[k] = a[k];
            d.penseResultado[k] = b[k];
            d.demostreResultado[k] = c[k];
        }
        out.push_back(std::move(d));
    }
    return out;
}

engine::Sequence RealTimeInsertItemExample::CreaItems(int mesBuscado, int anoBuscado) {
    // data is untouched until this wait ends, so a month change made before then can still stop
    // the load.
    co_await engine::waitRealtime(0.01);
    if (algo == 0) data.clear();
    ++algo;
    actualizarCuenta();
    std::vector<CustomData> filas;
    // After a failure filas stays empty, so the month shows the notice as if it had no entries.
    try {
        filas = leerMes(mesBuscado, anoBuscado);
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo leer el diario: ") + e.what());
    }
    int n = 0;
    for (CustomData& f : filas) insertItem(n++, std::move(f));
    if (n > 0) {
        if (MensajeNoRegistros) MensajeNoRegistros->setActive(false);
        co_await engine::waitRealtime(0.001);
        if (scrollView) scrollView->scrollTo(0);
    } else {
        if (MensajeNoRegistros) MensajeNoRegistros->setActive(true);
        if (scrollBar) {
            scrollBar->setValue(1);
            scrollBar->setSize(1);
        }
    }
    startSequence(EncontrarPivotes());
}

// Looks for the Pivot child of rows "0" to "3" every quarter second. All four must be there before
// the glide turns on; after that the loop keeps refreshing the handles. Failed rounds are counted
// over the whole run, not in a row, and the fourth ends the search, so a month without rows gives
// up after about a second.
engine::Sequence RealTimeInsertItemExample::EncontrarPivotes() {
    bool error = false;
    int attempts = 0;
    magnetismo = false;
    co_await engine::waitRealtime(0.001);
    while (!error) {
        co_await engine::waitRealtime(0.25);
        bool all = content.get() != nullptr;
        for (size_t k = 0; k < 4 && all; ++k) {
            engine::Object* row = content->childByName(std::to_string(k));
            engine::Object* p = row ? row->childByName("Pivot") : nullptr;
            pivote[k] = engine::Handle<engine::Object>(p);
            all = p != nullptr;
        }
        if (all) {
            magnetismo = true;
        } else if (++attempts >= 4) {
            error = true;
        }
    }
}

void RealTimeInsertItemExample::update() {
    // The scroll area's drag starts and ends the pause of the glide.
    if (scroll && scroll->isDragging() != drag) {
        // drag still holds the old state here: true means the scroll has just been let go.
        if (drag)
            StopDrag();
        else
            StartDrag();
    }
    if (!magnetismo || !pivoteCentral) return;
    const engine::Vec3 centro = pivoteCentral->worldPosition();
    for (size_t k = 0; k < 4; ++k) {
        if (!pivote[k]) continue;
        const engine::Vec3 d = pivote[k]->worldPosition() - centro;
        distancia[k] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Unit vector from the reference point to the pivot, so y is 1 for a pivot straight above;
        // a pivot exactly on the point gets zero instead of a division by zero.
        dir[k] = distancia[k] > 0 ? engine::Vec3{d.x / distancia[k], d.y / distancia[k], d.z / distancia[k]}
                                  : engine::Vec3{};
    }
    minimo = std::numeric_limits<float>::max();
    // Only a strictly smaller distance wins, so on a tie the lower row number stays the nearest;
    // inactive rows don't count.
    for (size_t k = 0; k < 4; ++k)
        if (pivote[k] && pivote[k]->activeInHierarchy() && distancia[k] < minimo) {
            minimo = distancia[k];
            pivoteMasCercano = nombrePivote(k);
        }
}

void RealTimeInsertItemExample::fixedUpdate() {
    // Nothing moves until 0.7 s after the release that StopDrag recorded.
    if (drag || app().time().time - lastDragTime < 0.7) return;
    for (size_t k = 0; k < 4; ++k)
        if (pivoteMasCercano == nombrePivote(k)) MoveScroll(dir[k].y, distancia[k]);
}

void RealTimeInsertItemExample::MoveScroll(float direction, float dist) {
    // deslizar gives no value when scroll is unset, so scroll can be dereferenced here.
    if (const std::optional<float> y = deslizar(direction, dist)) scroll->setVerticalNormalizedPosition(*y);
}

// Where one step of the glide puts the scroll; nothing when it stays.
std::optional<float> RealTimeInsertItemExample::deslizar(float direction, float dist) const {
    const int n = scrollView ? scrollView->itemCount() : 0;
    if (!scroll || n == 0 || dist <= 1) return std::nullopt;
    // Straight above or below the reference point, within rounding.
    constexpr float kRecto = 1e-4f;
    const float dt = static_cast<float>(app().time().fixedDeltaTime);
    const float y = scroll->verticalNormalizedPosition();
    // A share of the distance, so the glide slows as it nears its goal. With dist 10, dt 0.02,
    // step 10 and 5 rows: 10 x 0.15 x 0.02 x 10 / 5 = 0.06, which takes y from 0.5 to 0.56 for a
    // pivot above.
    const float paso = dist * 0.15f * dt * step / static_cast<float>(n);
    // A step that would leave 0..1 is dropped, not shortened to reach the end.
    if (std::fabs(direction + 1) < kRecto && y - paso >= 0) return y - paso;
    if (std::fabs(direction - 1) < kRecto && y + paso <= 1) return y + paso;
    return std::nullopt;
}

// The drag state followed, and the glide toward the nearest row's pivot
// (measured from where the rows stand now) has no step left to take.
bool RealTimeInsertItemExample::resting() const {
    if (scroll && scroll->isDragging() != drag) return false;
    if (!magnetismo || !pivoteCentral || drag) return true;
    const engine::Vec3 centro = pivoteCentral->worldPosition();
    float cerca = std::numeric_limits<float>::max(), haciaY = 0;
    for (size_t k = 0; k < 4; ++k) {
        if (!pivote[k] || !pivote[k]->activeInHierarchy()) continue;
        const engine::Vec3 d = pivote[k]->worldPosition() - centro;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (dist < cerca) {
            cerca = dist;
            haciaY = dist > 0 ? d.y / dist : 0;
        }
    }
    // The 0.7 s pause isn't looked at, so a list waiting to glide with a step left is not at rest.
    // With no active pivot cerca keeps the maximum, which counts as rest.
    return cerca == std::numeric_limits<float>::max() || !deslizar(haciaY, cerca);
}

}  // namespace ondrel
