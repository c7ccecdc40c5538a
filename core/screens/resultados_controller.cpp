/*
 * Ends an activity by storing its score and then presenting it in timed steps. start caps the
 * handed-over points, stores the attempt and only then tints the bar, because storing also reads
 * the star count that picks the colours. Storing appends a database row first, then updates the
 * best-score and star keys in one batch. The presentation is a chain of sequences, each starting
 * the next: fill the bar, play the star, then enable the buttons and type the feedback. Both
 * buttons leave through one fade, which is undone if no scene load follows.
 */
#include "core/screens/resultados_controller.h"

#include <algorithm>
#include <array>

#include "core/data/activity_catalogue.h"
#include "core/data/calificacion_data_service.h"
#include "core/data/handoff.h"
#include "core/data/score_keys.h"
#include "core/screens/submenu_controller.h"
#include "core/widgets/boton.h"
#include "core/widgets/ui_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/storage/prefs_store.h"
#include "engine/text/number_format.h"
#include "engine/text/utf8.h"
#include "engine/time/datetime.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/particle_system.h"

namespace ondrel {
namespace {

// The top score. A star needs exactly this many points, and the cap in start lets higher scores
// qualify: 1200 counts as 1000.
constexpr int kMaxPuntos = 1000;

struct StarLook {
    engine::Color barra;
    engine::Color texto;
    const char* estado;  // star row state; none for 0 stars
};

// By the star count stored before this attempt (5 or more: the last row).
const StarLook& starLook(int estrellas) {
    using engine::Color;
    static const std::array<StarLook, 6> looks{{
        {Color::bytes(255, 255, 255), Color::bytes(0, 0, 0), nullptr},
        {Color::bytes(0, 255, 0), Color::bytes(255, 127, 39), "habilitar1estrella"},
        {Color::bytes(0, 0, 255), Color::bytes(255, 255, 255), "habilitar2estrellas"},
        {Color::bytes(87, 35, 100), Color::bytes(255, 255, 0), "habilitar3estrellas"},
        {Color::bytes(255, 0, 0), Color::bytes(0, 255, 255), "habilitar4estrellas"},
        {Color::bytes(239, 184, 16), Color::bytes(0, 128, 255), "habilitar5estrellas"},
    }};
    // The clamp keeps the index inside the six rows: -1 gives row 0 and 7 gives row 5.
    return looks[static_cast<size_t>(std::clamp(estrellas, 0, 5))];
}

// 1000 points are 100%, so a tenth of the points is the percentage: 755 gives 75.5.
std::string porcentaje(float valor) { return engine::formatF(valor * 0.1f, 2) + "%"; }

// Gives null both for an empty handle and for an object without the component, so callers test one
// pointer and a scene may leave out either.
template <class T>
T* componentOf(const engine::Handle<engine::Object>& o) {
    return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

// Each upper bound belongs to its band: 750 is still "Excelente", 751 is already "Perfecto", and
// only scores above 999 reach the last line.
const char* ResultadosController::mensajePara(int p) {
    if (p <= 250) return "Sigue intentando, puedes mejorar";
    if (p <= 500) return "Buen trabajo, sigue así";
    if (p <= 750) return "Excelente, lo hiciste bien";
    if (p <= 999) return "Perfecto, felicidades";
    return "¡Lo hiciste excelente, felicidades!";
}

void ResultadosController::start() {
    // The hand-off itself is capped, as the activity left it above the top.
    handoff::puntos = std::min(puntos, kMaxPuntos);
    // puntos is a reference to handoff::puntos, so it already reads the capped value: 1200 handed
    // over gives 1000 here.
    p_ = puntos;
    app().setTargetFrameRate(60);
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    // The buttons stay off until Paso3_Retroalimentacion, so a tap cannot leave the screen during
    // the fill.
    setButtonsEnabled(false);
    if (auto* t = componentOf<engine::Text>(puntosSobreBarra)) t->text = std::string(1, '0');
    storeAttempt();
    tintByStars();
    startSequence(Paso1_LlenarBarra());
}

void ResultadosController::update() { delayEntreClicks += static_cast<float>(app().time().deltaTime); }

void ResultadosController::onDestroy() { service_.reset(); }

void ResultadosController::storeAttempt() {
    // The row first: it is the record, and the keys change only for a row
    // that is stored. They follow in one batch with the marker naming this
    // row, so a kill in between leaves a row that the next start applies
    // (see score_keys.h).
    const std::optional<int> id = appendRow();
    guardado_ = id.has_value();
    if (!id) {
        // Without a row the keys are still read, because tintByStars needs the star count.
        puntajeMaximo = ObtenerPuntajeMaximo();
        cantidadEstrellas = ObtenerEstrellas();
        if (avisoNoGuardado) avisoNoGuardado->setActive(true);
        return;
    }
    auto& prefs = engine::PrefsStore::current();
    // The key lines wait for the commit: the log never reports a write a
    // kill could still take back.
    heldLines_.emplace();
    try {
        // The catch-up in applyKeys pushes to heldLines_ without testing it, so the vector must
        // exist before the batch runs.
        prefs.batch([&] { applyKeys(prefs, *id); });
    } catch (const std::exception& e) {
        heldLines_.reset();  // rolled back: nothing was written; the next start applies the row
        engine::Log::write(std::string("No se pudieron guardar las estrellas: ") + e.what());
        // If grade already ran inside the batch, the values it read and the star step it marked
        // are still in memory, so it is not run twice.
        if (!graded_) grade(false);  // the stored row earned what it earned: show it
    }
    if (heldLines_)
        for (const std::string& line : *heldLines_) engine::Log::write(line);
    heldLines_.reset();
}

// With no marker stored, neither the early return nor the catch-up applies: this row alone is
// graded and its ID becomes the first marker.
void ResultadosController::applyKeys(engine::PrefsStore& prefs, int id) {
    const bool marked = prefs.hasKey(kCalificacionesAplicadas);
    const int applied = marked ? prefs.getInt(kCalificacionesAplicadas) : 0;
    // The test is by order, not equality: with the marker at 50, row 2 counts as applied and the
    // marker is not moved back.
    if (marked && applied >= id) {
        // Another copy's start applied this row already: counted once.
        puntajeMaximo = ObtenerPuntajeMaximo();
        cantidadEstrellas = ObtenerEstrellas();
        graded_ = true;
        return;
    }
    // Rows an earlier kill (or another copy) left unapplied come first, so
    // this attempt starts from the keys they earned.
    if (marked && service_)
        for (const auto& [key, value] : catchUpScoreKeys(*service_, prefs, id))
            heldLines_->push_back(key + " = " + std::to_string(value));
    grade(true);
    // Set even for a pair outside the catalogue, whose keys writeKey skips, so that row counts as
    // applied too.
    prefs.setInt(kCalificacionesAplicadas, id);
}

std::optional<int> ResultadosController::appendRow() {
    // A database failure must not leave the child without the bar and buttons.
    try {
        if (!service_) service_ = std::make_shared<Calificacion_DataService>("OndrelDB.db");
        // Insertar takes the activity before the area, the reverse of findActivity. The returned
        // row carries the ID that applyKeys compares with the marker.
        const calificacion_actividades row = service_->Insertar(
            actividad, apartado, p_, engine::formatFechaHora(engine::Clock::current().now()));
        engine::Log::write("Calificación guardada: " + row.ToString());
        return row.ID;
    } catch (const std::exception& e) {
        engine::Log::write(std::string("No se pudo guardar la calificación: ") + e.what());
        return std::nullopt;
    }
}

void ResultadosController::tintByStars() {
    const StarLook& look = starLook(cantidadEstrellas);
    if (auto* img = componentOf<engine::Image>(barraFillArea)) img->color = look.barra;
    for (auto* h : {&particles1, &particles2, &particles3})
        if (*h) (*h)->color = look.barra;
    if (auto* t = componentOf<engine::Text>(porcentajeBarra)) {
        t->color = look.texto;
        // A dark figure is ringed in white, a light one in the text's brown:
        // it reads on the fill and on the empty bar.
        const float luz = 0.2126f * look.texto.r + 0.7152f * look.texto.g + 0.0722f * look.texto.b;
        // The brightness is weighted on a scale of 0 to 1: black text gives 0 and gets the white
        // outline, while yellow gives 0.2126 + 0.7152, about 0.93, and gets the brown one.
        t->outlineColor = luz < 0.5f ? engine::Color::white() : kit::color::texto;
    }
    if (look.estado) kit::playState(estrellas.get(), look.estado);
    engine::Log::write(std::to_string(std::clamp(cantidadEstrellas, 0, 5)) + " estrella");
}

// Both keys are read before either is written, so cantidadEstrellas keeps the count from before
// this attempt, which the star step and tintByStars rely on. An empty optional from attemptWrites
// leaves its key alone.
void ResultadosController::grade(bool write) {
    graded_ = true;
    puntajeMaximo = ObtenerPuntajeMaximo();
    cantidadEstrellas = ObtenerEstrellas();
    const AttemptWrites w = attemptWrites({puntajeMaximo, cantidadEstrellas}, p_);
    if (p_ == kMaxPuntos) {
        // The index is the star count before the attempt: 2 stars pick de2a3Estrella. A negative
        // count is raised to 0, and 5 or more take de5a5Estrella, so the index stays within the
        // five entries.
        bool* steps[] = {&de0a1Estrella, &de1a2Estrella, &de2a3Estrella, &de3a4Estrella, &de4a5Estrella};
        *(cantidadEstrellas >= 5 ? &de5a5Estrella : steps[std::max(cantidadEstrellas, 0)]) = true;
    }
    if (!write) return;
    if (w.best) ModificarPuntajeMaximo(*w.best);
    if (w.stars) ModificarCantidadEstrellas(*w.stars);
}

engine::Sequence ResultadosController::Paso1_LlenarBarra() {
    co_await engine::wait(2);
    if (audioS) {
        audioS->clip = scoring;
        audioS->loop = true;
        audioS->setVolume(0.2f);
        audioS->pitch = 1.7f;
        audioS->play();
    }
    for (auto* h : {&particles1, &particles2, &particles3})
        if (*h) (*h)->play();
    co_await fillBar();
    if (avisoAdelantar) avisoAdelantar->setActive(false);

    if (audioS) {
        audioS->loop = false;
        audioS->stop();
        audioS->clip = nullptr;
        if (sonidoClick) audioS->playOneShot(sonidoClick);
    }
    // The last frame can step past p_ and a skip stops short of it, so the bar and both figures
    // are set to the exact score here.
    if (auto* s = componentOf<engine::Slider>(barraDeProgreso)) s->setValue(static_cast<float>(p_));
    if (auto* t = componentOf<engine::Text>(puntosSobreBarra)) t->text = std::to_string(p_);
    if (auto* t = componentOf<engine::Text>(porcentajeBarra)) t->text = porcentaje(static_cast<float>(p_));
    for (auto* h : {&particles1, &particles2, &particles3})
        if (*h) (*h)->stop();
    co_await engine::wait(1);
    if (audioS) {
        // The star and feedback sounds use this same source, so the fill's volume of 0.2 and pitch
        // of 1.7 must not carry over to them.
        audioS->setVolume(0.6f);
        audioS->pitch = 1;
        audioS->stop();
    }
    startSequence(Paso2_Estrellas());
}

// Moves the bar by fillSpeed times the frame time until it reaches p_ or adelantarPaso is set. A
// skip made during the wait before the fill counts too: the loop then takes no step. The handle is
// tested again after each frame, as the slider may be gone by then.
engine::Sequence ResultadosController::fillBar() {
    const std::array<int, 4> marks{250, 500, 750, 1000};
    const std::array<std::shared_ptr<engine::AudioClip>*, 4> sounds{&sonidoPositivo1, &sonidoPositivo2,
                                                                    &sonidoPositivo3, &sonidoPositivo4};
    std::array<bool, 4> armed{true, true, true, true};
    engine::Handle<engine::Slider> bar(componentOf<engine::Slider>(barraDeProgreso));
    while (bar && bar->value() < static_cast<float>(p_) && !adelantarPaso) {
        bar->setValue(bar->value() + fillSpeed * static_cast<float>(app().time().deltaTime));
        showValue(bar->value());
        // At most one quarter sound a frame: the first armed mark reached.
        for (size_t i = 0; i < marks.size(); ++i) {
            // At 510 points a frame, the first frame reaches 510 and sounds only the 250 mark, and
            // the next sounds 500. A 1000-point bar is then full, so the marks at 750 and 1000
            // stay silent.
            if (!armed[i] || bar->value() < static_cast<float>(marks[i])) continue;
            if (audioS && *sounds[i]) audioS->playOneShot(*sounds[i]);
            kit::playState(puntosSobreBarra.get(), "twitch");
            armed[i] = false;
            break;
        }
        co_await engine::nextFrame();
    }
}

// The cast drops the fraction, so the figure does not run ahead of the bar: 249.9 shows as 249.
void ResultadosController::showValue(float valor) {
    if (auto* t = componentOf<engine::Text>(puntosSobreBarra)) t->text = std::to_string(static_cast<int>(valor));
    if (auto* t = componentOf<engine::Text>(porcentajeBarra)) t->text = porcentaje(valor);
}

engine::Sequence ResultadosController::Paso2_Estrellas() {
    // A score that was not stored earns no star on screen either.
    if (p_ == kMaxPuntos && guardado_) {
        const std::array<std::pair<bool, const char*>, 6> steps{{
            {de0a1Estrella, "1estrella"},
            {de1a2Estrella, "2estrellas"},
            {de2a3Estrella, "3estrellas"},
            {de3a4Estrella, "4estrellas"},
            {de4a5Estrella, "5estrellas"},
            {de5a5Estrella, "estrellas"},
        }};
        // grade marks at most one of these flags, so at most one state plays.
        for (auto& [taken, state] : steps)
            if (taken) kit::playState(estrellas.get(), state);
        if (audioS && estrellaObtenida) audioS->playOneShot(estrellaObtenida);
        co_await engine::wait(1);
    }
    startSequence(Paso3_Retroalimentacion());
}

engine::Sequence ResultadosController::Paso3_Retroalimentacion() {
    // Enabled before the message is typed, so the child can leave without waiting for its end.
    setButtonsEnabled(true);
    if (audioS && sonidoRetroalimentacion) audioS->playOneShot(sonidoRetroalimentacion, 0.4f);
    kit::playState(retroalimentacion.get(), "expander");
    engine::Handle<engine::Text> label;
    if (retroalimentacion && retroalimentacion->childCount() > 0)
        label = engine::Handle<engine::Text>(retroalimentacion->child(0)->getComponent<engine::Text>());
    co_await EscribirTextoLinea(mensajePara(p_), label);
}

// texto is taken by value so that the sequence owns it across its waits.
engine::Sequence ResultadosController::EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto) {
    co_await engine::wait(0.5);
    const size_t n = engine::codePointCount(texto);
    // i runs up to n inclusive: prefix 0 clears the label and prefix n is the whole text. Counting
    // code points keeps a character such as ¡, two bytes in UTF-8, from being cut in half.
    for (size_t i = 0; i <= n; ++i) {
        // Tested on each pass, as the label may be missing from the start or gone since the last
        // frame.
        if (!lineaTexto) co_return;
        lineaTexto->text = engine::codePointPrefix(texto, i);
        // Waiting only at even i shows two more characters each frame: 0, 2, 4 and so on.
        if (i % 2 == 0) co_await engine::nextFrame();
    }
}

// update keeps adding to delayEntreClicks, so a tap after a long gap only resets the count. A
// second tap 0.15 s later skips the fill; one 0.3 s later starts a new count.
void ResultadosController::AdelantarPaso() {
    if (delayEntreClicks <= 0.2f)
        adelantarPaso = true;
    else
        delayEntreClicks = 0;
}

// next runs one second after the tap, leaving time for the fade. It returns nothing, so success is
// read from loadPending: a new way out must request its load inside next, or the screen fades back
// in.
void ResultadosController::leave(const char* invokeName, void (ResultadosController::*next)()) {
    // One way out: a second tap on either button does nothing.
    if (leaving_) return;
    leaving_ = true;
    kit::playState(fader.get(), "Fade_out");
    invoke(invokeName, 1, [this, next] {
        (this->*next)();
        if (app().loadPending()) return;
        // Nowhere to go (a pair outside the catalogue, a scene not built):
        // the screen comes back and takes taps again.
        leaving_ = false;
        kit::playState(fader.get(), "Fade_in");
    });
}

void ResultadosController::Terminar() { leave("Salir", &ResultadosController::IrASubmenu); }
void ResultadosController::VolverAJugar() { leave("Atras", &ResultadosController::Regresar); }

void ResultadosController::IrASubmenu() {
    const AreaInfo* area = findArea(apartado);
    if (!area) return;
    // Set only once the area is known, so an exit that fails leaves the last card as it was.
    // Regresar does not touch it.
    handoff::ultimaActividad = actividad;
    app().loadScene(area->submenuScene);
}

void ResultadosController::Regresar() {
    if (const ActivityInfo* a = activity()) app().loadScene(a->replayScene);
}

// Null for a pair outside the catalogue: readKey then gives 0, writeKey writes nothing and
// Regresar loads nothing.
const ActivityInfo* ResultadosController::activity() const { return findActivity(apartado, actividad); }

int ResultadosController::readKey(KeyOf keyOf) {
    const ActivityInfo* a = activity();
    if (!a) return 0;
    const std::string key = keyOf(a->keyStem);
    const int v = engine::PrefsStore::current().getInt(key, 0);
    engine::Log::write(key + ": " + std::to_string(v));
    return v;
}

void ResultadosController::writeKey(KeyOf keyOf, int value) {
    const ActivityInfo* a = activity();
    if (!a) return;
    const std::string key = keyOf(a->keyStem);
    engine::PrefsStore::current().setInt(key, value);
    // The logged value is read back from the store rather than taken from the argument.
    std::string line = key + " = " + std::to_string(engine::PrefsStore::current().getInt(key, 0));
    if (heldLines_)
        heldLines_->push_back(std::move(line));
    else
        engine::Log::write(line);
}

// The function passed in turns the activity's keyStem into a key name, such as
// autoestima_detective_estrellas, so both keys share one read path and one write path.
int ResultadosController::ObtenerPuntajeMaximo() { return readKey(maxScoreKey); }
int ResultadosController::ObtenerEstrellas() { return readKey(estrellasKey); }
void ResultadosController::ModificarPuntajeMaximo(int nuevoValor) { writeKey(maxScoreKey, nuevoValor); }
void ResultadosController::ModificarCantidadEstrellas(int nuevoValor) { writeKey(estrellasKey, nuevoValor); }

void ResultadosController::setButtonsEnabled(bool on) {
    for (auto* h : {&botonVolver, &botonContinuar})
        if (auto* b = componentOf<Boton>(*h)) on ? b->Enable() : b->Disable();
}

}  // namespace ondrel
