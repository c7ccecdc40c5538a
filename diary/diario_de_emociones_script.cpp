/*
 * Turns taps on the diary page into state kept for each emotion, opens or shuts the forward arrow
 * from that state, and stores the finished entry. The seleccionar handlers change `emociones` and
 * then call ActualizarFlechas(), which judges the page number that update() copies from the index
 * table. The gates, the recommendation and the save all ask elegida() for the current emotion, so
 * no more than one may be marked at a time. Leaving the last question runs
 * MoverseAIteracionResultados(), which draws a recommendation, writes the row and schedules the
 * exit button; Terminar() then fades out and loads the menu.
 */
#include "diary/diario_de_emociones_script.h"

#include <exception>

#include "core/data/diario_data_service.h"
#include "core/widgets/bocina_boton_script.h"
#include "core/widgets/index_table_manager.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "diary/boton_flecha_diario_emociones.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/input/input.h"
#include "engine/time/datetime.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Log;

// Animation states of the background, indexed by the emotion number, so the order must follow that
// numbering. The line chart lists its emotions in a different order.
constexpr const char* kFondos[diario::kEmociones] = {"backgroundAlegria", "backgroundTristeza", "backgroundEnojo",
                                                     "backgroundMiedo"};

// An unset handle counts as an empty answer, so a question without a free-text field can still be
// judged by its ticks.
bool tieneTexto(const engine::Handle<engine::InputField>& f) { return f && !f->text().empty(); }

// The face number 1..4 of a face name of that emotion; 0 for any other name.
int numeroDeCara(int emocion, const std::string& nombre) {
    // Counts from 1 so that 0 can mean "no such face"; callers subtract 1 to index `cara`.
    for (int k = 1; k <= diario::kCaras; ++k)
        if (diario::nombreCara(emocion, k) == nombre) return k;
    return 0;
}

}  // namespace

void DiarioDeEmocionesScript::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(60);
    // Sizes each tick list to hold the options plus the "otro" slot at the end. The first question
    // of Alegre has its "otro" at 5, so it gets 6 slots, all off. seleccionarCheck() checks its
    // index against these sizes.
    for (int e = 0; e < diario::kEmociones; ++e)
        for (int q = 0; q < diario::kPreguntas; ++q)
            emociones[e].op[q].assign(static_cast<size_t>(diario::ranuraOtro(e, q) + 1), false);
    // Both arrows start shut; from here on only ActualizarFlechas() opens them, once an answer
    // allows it.
    if (flechaIzquierda) flechaIzquierda->Disable();
    if (flechaDerecha) flechaDerecha->Disable();
    audioS = engine::Handle<engine::AudioSource>(&kit::audioSource(object()));
    const engine::DateTime now = engine::Clock::current().now();
    if (textoFechaI1) textoFechaI1->text = engine::formatFechaLarga(now);
    if (textoHoraI2) textoHoraI2->text = engine::formatHoraCorta(now);
}

// The index table owns the page number and this copy follows it each frame; without the table the
// last value stays. Pages count from 0, so page 1 reads "2/6".
void DiarioDeEmocionesScript::update() {
    if (index)
        if (auto* t = index->getComponent<Velmar::IndexTableManager>()) iteracionActual = t->fase;
    if (textoIteracion) textoIteracion->text = std::to_string(iteracionActual + 1) + "/6";
}

// True when another update() would change nothing: the page copy and its label already match. It
// has to mirror update(), so a value added there needs its check here.
bool DiarioDeEmocionesScript::resting() const {
    const auto* t = index ? index->getComponent<Velmar::IndexTableManager>() : nullptr;
    return (!t || t->fase == iteracionActual) &&
           (!textoIteracion || textoIteracion->text == std::to_string(iteracionActual + 1) + "/6");
}

engine::Random& DiarioDeEmocionesScript::random() {
    return aleatorio ? *aleatorio : engine::Random::forClass("DiarioDeEmocionesScript");
}

void DiarioDeEmocionesScript::playSelect() { menu::playFeedback(audioS.get(), select); }

// Returns the first marked emotion, so a second one left marked would be hidden behind it;
// UnToggleEmociones() keeps that from happening.
int DiarioDeEmocionesScript::elegida() const {
    for (int e = 0; e < diario::kEmociones; ++e)
        if (emociones[e].elegida) return e;
    return -1;
}

void DiarioDeEmocionesScript::seleccionarEmocion(engine::Object& emocion) {
    playSelect();
    // Hides the content of all four emotions first, so both outcomes below start from the same
    // point: taking a choice back leaves it hidden, and a new choice shows only its own.
    for (EmocionDiario& d : emociones)
        for (auto& o : d.objetosIteracion)
            if (o) o->setActive(false);
    const int e = diario::emocionDeBoton(emocion.name());
    if (e < 0) return;
    emocionString = std::string(diario::palabra(e));
    EmocionDiario& d = emociones[e];
    // A second tap on the chosen emotion takes it back. Its faces and ticks stay stored and are
    // there again if it is chosen later.
    if (d.elegida) {
        d.elegida = false;
        kit::playState(&emocion, "deSeleccionar");
        ActualizarFlechas();
        return;
    }
    d.elegida = true;
    for (auto& o : d.objetosIteracion)
        if (o) o->setActive(true);
    kit::playState(d.boton.get(), "seleccionar");
    // The others must be unmarked before the arrows are refreshed, because elegida() would
    // otherwise return whichever marked emotion has the lower number.
    UnToggleEmociones(emocion.name());
    ActualizarFlechas();
}

// Clears only the mark and plays the button's animation; the answers of the emotion that loses its
// place are kept.
void DiarioDeEmocionesScript::UnToggleEmociones(const std::string& emocionSeleccionada) {
    for (int e = 0; e < diario::kEmociones; ++e) {
        EmocionDiario& d = emociones[e];
        if (d.elegida && diario::nombreBoton(e) != emocionSeleccionada) {
            d.elegida = false;
            kit::playState(d.boton.get(), "deSeleccionar");
        }
    }
}

// Each face is an independent switch, so several can be on at once. A face of another emotion
// gives 0 from numeroDeCara() and changes nothing.
void DiarioDeEmocionesScript::seleccionarRostro(engine::Object& rostroPulsado) {
    playSelect();
    const int e = elegida();
    if (e >= 0)
        if (const int k = numeroDeCara(e, rostroPulsado.name())) {
            bool& on = emociones[e].cara[k - 1];
            on = !on;
            kit::playState(&rostroPulsado, on ? "select_image" : "deselect_image");
        }
    ActualizarFlechas();
}

void DiarioDeEmocionesScript::unSelectRostro(engine::Object& rostroPulsado) {
    const int e = elegida();
    if (e < 0) return;
    const int k = numeroDeCara(e, rostroPulsado.name());
    if (k && emociones[e].cara[k - 1]) {
        emociones[e].cara[k - 1] = false;
        kit::playState(&rostroPulsado, "deselect_image");
    }
}

// The question comes from the current page, not from the caller: pages 2, 3 and 4 give q 0, 1 and
// 2, and a tap on another page changes no tick.
void DiarioDeEmocionesScript::seleccionarCheck(int emocion, int opcion) {
    playSelect();
    const int q = iteracionActual - 2;
    if (q >= 0 && q < diario::kPreguntas && emocion >= 0 && emocion < diario::kEmociones) {
        std::vector<bool>& op = emociones[emocion].op[q];
        // With 6 slots, option 7 or -1 is logged, while option 5, the "otro" slot, is passed over
        // silently because the free answer counts through its text field.
        if (opcion < 0 || opcion >= static_cast<int>(op.size()))
            Log::write("Diario: opción " + std::to_string(opcion) + " fuera de la pregunta " + std::to_string(q + 1));
        else if (opcion != diario::ranuraOtro(emocion, q))
            op[opcion] = !op[opcion];
    }
    ActualizarFlechas();
}

void DiarioDeEmocionesScript::gate(bool forwardOn) {
    if (!flechaDerecha) return;
    if (forwardOn)
        flechaDerecha->Enable();
    else
        flechaDerecha->Disable();
}

// Must run after a change of page or answer, since update() does not call it and the arrows would
// keep their old state.
void DiarioDeEmocionesScript::ActualizarFlechas() {
    const int e = elegida();
    switch (iteracionActual) {
        case 0:
            if (flechaIzquierda) flechaIzquierda->Disable();
            gate(e >= 0);
            break;
        case 1: {
            if (flechaIzquierda) flechaIzquierda->Enable();
            bool alguna = false;
            if (e >= 0)
                for (int k = 0; k < diario::kCaras; ++k)
                    if (emociones[e].cara[k]) {
                        // No break here, so the highest face that is on wins: faces 1 and 3 leave
                        // `rostro` at 2, the value counted from 0 that is stored in the row.
                        rostro = k;
                        alguna = true;
                    }
            gate(alguna);
            break;
        }
        case 2:
        case 3:
        case 4: {
            if (flechaIzquierda) flechaIzquierda->Enable();
            if (e < 0) break;
            const int q = iteracionActual - 2;
            // One tick or a non-empty free answer is enough to open the gate.
            int count = tieneTexto(emociones[e].otro[q]) ? 1 : 0;
            for (bool b : emociones[e].op[q]) count += b ? 1 : 0;
            gate(count >= 1);
            break;
        }
        case 5:
            if (flechaIzquierda) kit::playState(&flechaIzquierda->object(), "Desvanecer");
            if (flechaDerecha) kit::playState(&flechaDerecha->object(), "Desvanecer");
            break;
        default:
            break;
    }
}

void DiarioDeEmocionesScript::MoverseAIteracionResultados() {
    // Acts only when the last question is left, and only once. GuardarResultados() appends to its
    // answer strings, so a second run would double them as well as add a row.
    if (iteracionActual != 4 || guardado_) return;
    mostrarResultado();
    GuardarResultados();
    if (botonAbandonar) botonAbandonar->setActive(false);
    MostrarBotonSalir(kRetrasoSalir);
}

void DiarioDeEmocionesScript::mostrarResultado() {
    const int e = elegida();
    if (e >= 0) {
        kit::playState(background.get(), kFondos[e]);
        const diario::Recomendaciones r = diario::recomendaciones(e);
        // The recommendations of an emotion sit next to each other in one list: Miedoso starts at
        // 9, so a draw of 1 picks entry 10. An entry beyond the list is logged and the save still
        // follows.
        const int entry = r.primera + random().uniformInt(0, r.cantidad);
        if (entry < static_cast<int>(iteracionDatosRecomendaciones.size())) {
            const DatosRecomendaciones& d = iteracionDatosRecomendaciones[static_cast<size_t>(entry)];
            if (textoRecomendacion) textoRecomendacion->text = d.recomendacion;
            if (imagenRecomendacion) imagenRecomendacion->sprite = d.imagen;
            if (bocina)
                if (auto* b = bocina->getComponent<BocinaBotonScript>()) b->sonidoAReproducir = d.audio;
        } else {
            Log::write("Diario: no hay recomendación " + std::to_string(entry));
        }
    }
    // Comes after the new clip has been set, and also runs when no recommendation was found.
    if (bocina)
        if (auto* b = bocina->getComponent<BocinaBotonScript>()) b->Up();
}

void DiarioDeEmocionesScript::GuardarResultados() {
    const int e = elegida();
    if (e >= 0) {
        // Ties question q to its member string; the order must match the question order and that
        // of the arguments to Insertar().
        std::string* campos[diario::kPreguntas] = {&respuestaQueSientesEnTuCuerpo, &respuestaEnQuePiensas,
                                                   &respuestaComoDemuesrasTuEmocionHoy};
        for (int q = 0; q < diario::kPreguntas; ++q) {
            const auto& field = emociones[e].otro[q];
            *campos[q] += diario::respuesta(e, q, emociones[e].op[q], field ? field->text() : "");
        }
    }
    // Set before the attempt, so it means that saving was tried, not that it succeeded. A failed
    // insert is not repeated.
    guardado_ = true;
    try {
        Diario_DataService tabla("OndrelDB.db");
        const preguntas_diarias fila = tabla.Insertar(emocionString, respuestaQueSientesEnTuCuerpo,
                                                      respuestaEnQuePiensas, respuestaComoDemuesrasTuEmocionHoy,
                                                      engine::formatFechaHora(engine::Clock::current().now()), rostro);
        Log::write("Registro del diario guardado: ID=" + std::to_string(fila.ID));  // once committed
    } catch (const std::exception& ex) {
        Log::write(std::string("No se pudo guardar el registro del diario: ") + ex.what());
        if (avisoNoGuardado) avisoNoGuardado->setActive(true);  // the child is told, as a failed picture save does
    }
}

void DiarioDeEmocionesScript::MostrarBotonSalir(float delay) {
    // The callback holds a copy of the button's handle, not `this`.
    invoke("MostrarBotonSalir", delay, [h = botonSalir] { kit::playState(h.get(), "Aparecer"); });
}

void DiarioDeEmocionesScript::AudioCambiarIteracion() { menu::playFeedback(audioS.get(), CambiarIteracion); }

void DiarioDeEmocionesScript::Terminar() {
    // A second tap during the fade would otherwise schedule a second scene load.
    if (terminando_) return;
    terminando_ = true;
    kit::playState(fader.get(), "Fade_out_rapido");
    menu::playFeedback(audioS.get(), terminarActividad);
    invoke("Salir", 1, [this] { Salir(); });
}

// Back to the diary's menu, where the child came from, as the leave button goes.
void DiarioDeEmocionesScript::Salir() { app().loadScene("SubmenuDiarioDeEmociones"); }

}  // namespace ondrel
