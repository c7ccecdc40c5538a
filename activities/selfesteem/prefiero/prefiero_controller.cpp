/*
 * Runs a questionnaire of picture pairs and one typed answer. Seleccionar keeps at most one
 * picture chosen in a pair and records whether the pair is answered, which decides if
 * ActualizarFlechas offers the forward arrow. In the summary, MostrarResultados and
 * EscribirResultado take turns through a callback, one line at a time, with Escrito marking the
 * lines already taken. SelectTerminar stores the answers and schedules Salir.
 */
#include "activities/selfesteem/prefiero/prefiero_controller.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using namespace autoestima;

namespace {
constexpr PausaResumen kPausa{17, 0};
}  // namespace

const std::array<PrefieroController::Par, PrefieroController::kPares>& PrefieroController::pares() {
    // The order matters: row k belongs to pictures 2k and 2k + 1. The first string of a row is
    // also the key its answer is stored under.
    static const std::array<Par, kPares> p{{
        {"HablarDeTemaFavorito/EstarConAmigos", "Estar solo que estar con mis amigos",
         "Estar con mis amigos que estar solo"},
        {"EstarEnLaBiblioteca/SalirAlPatio", "Estar en la biblioteca que salir al patio",
         "Salir al patio que estar en la biblioteca"},
        {"JugarVideoJuegos/HacerDeporte", "Jugar videojuegos que hacer deporte", "Hacer deporte que jugar videojuegos"},
        {"EstarConAdultos/EstarConPersonasDeMiEdad", "Estar con adultos que con personas de mi edad",
         "Estar con personas de mi edad que con adultos"},
        {"VisitarUnMuseo/Escribir", "Visitar un museo que escribir", "Escribir que visitar un museo"},
        {"JugarJuegosDeMesa/Dibujar", "Jugar juegos de mesa que dibujar", "Dibujar que jugar juegos de mesa"},
    }};
    return p;
}

void PrefieroController::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(60);
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    estadoFlecha(flechaAtras, false);
    estadoFlecha(flechaAdelante, false);
    // Expects 12 pictures, two for each of six pairs, and 7 lines, one per pair and one for the
    // typed text; a shorter list is logged and the activity goes on.
    if (Imagen.size() < seleccionado.size() || textoResultado.size() < Escrito.size())
        engine::Log::write("PrefieroController: " + std::to_string(Imagen.size()) + " imágenes de 12 y " +
                           std::to_string(textoResultado.size()) + " líneas de 7");
}

void PrefieroController::Seleccionar(Object& boton) {
    engine::Log::write(boton.name());
    int i = -1;
    // Only the exact names Imagen0 to Imagen11 match. Any other object leaves i at -1, so nothing
    // is selected and just the arrows are refreshed.
    for (int k = 0; k < 2 * kPares; ++k)
        if (boton.name() == "Imagen" + std::to_string(k)) i = k;
    if (i >= 0) {
        const auto ui = static_cast<size_t>(i);
        // Flipping the lowest bit gives the other picture of the pair: for ui = 5, par is 2 and
        // pareja is 4; for ui = 4, pareja is 5.
        const size_t par = ui / 2, pareja = ui ^ 1u;
        if (!seleccionado[ui]) {
            iteracionRespondida[par] = true;
            seleccionado[ui] = true;
            if (seleccionado[pareja]) {
                seleccionado[pareja] = false;
                if (pareja < Imagen.size()) actividad::playState(Imagen[pareja].get(), "Deseleccionar");
            }
            actividad::playState(&boton, "Seleccionar");
            reproducirRetro(audioS, sel);
        } else {
            // A tap on the chosen picture takes the choice back. Its partner is already off, so
            // the pair becomes unanswered and the forward arrow goes out again.
            seleccionado[ui] = false;
            iteracionRespondida[par] = false;
            actividad::playState(&boton, "Deseleccionar");
            reproducirRetro(audioS, des);
        }
    }
    ActualizarFlechas();
}

// Does not check the range; the two Mover methods do that before calling. The label counts from 1,
// so fase 0 shows 1/7.
void PrefieroController::moverA(int nuevaFase) {
    fase = nuevaFase;
    if (textoFase) textoFase->text = std::to_string(fase + 1) + "/" + std::to_string(kPaginas);
    ActualizarFlechas();
}

bool PrefieroController::MoverHaciaDerecha() {
    if (fase >= kPaginas - 1) return false;
    moverA(fase + 1);
    return true;
}

bool PrefieroController::MoverHaciaIzquierda() {
    if (fase <= 0) return false;
    moverA(fase - 1);
    return true;
}

void PrefieroController::ActualizarFlechas() {
    if (fase == 0) estadoFlecha(flechaAtras, false);
    // Pages change one step at a time, so switching the back arrow on at page 1 is enough for the
    // later pages too.
    if (fase == 1) estadoFlecha(flechaAtras, true);
    // The last page, fase 6, has no pair to look up and nothing after it, so its forward arrow
    // stays off.
    if (fase >= 0 && fase < kPares)
        estadoFlecha(flechaAdelante, iteracionRespondida[static_cast<size_t>(fase)]);
    else
        estadoFlecha(flechaAdelante, false);
}

void PrefieroController::TextChanged() { seguirTexto(botonContinuar, textoCampo(inputText)); }

void PrefieroController::SeleccionarContinuar() {
    // The marks are cleared only when abrirResumen reports success, so a refused call does not
    // make lines be written again.
    if (abrirResumen()) Escrito.fill(false);
}

// Takes the first unmarked line, starts writing it and returns; the callback set in
// EscribirResultado comes back here for the next. Each line is marked before its writing starts,
// so it is taken once, and when all seven are marked the loop ends and so does the chain.
void PrefieroController::MostrarResultados() {
    for (size_t j = 0; j < Escrito.size(); ++j) {
        if (Escrito[j]) continue;
        Escrito[j] = true;
        if (j < kPares) {
            const Par& p = pares()[j];
            EscribirResultado(seleccionado[2 * j] ? p.primero : p.segundo, lineaEn(textoResultado, c));
            ++c;
        } else {
            Handle<engine::Text> l = lineaEn(textoResultado, c);
            if (l) l->color = kLineaCian;
            EscribirResultado(textoCampo(inputText), l);
        }
        return;
    }
}

void PrefieroController::EscribirResultado(const std::string& texto, Handle<engine::Text> lineaTexto) {
    escribiendo_ = startSequence(escribirResultado(
        texto, lineaTexto, adelantar, kPausa, [this] { reproducirRetro(audioS, click); },
        [this] { MostrarResultados(); }, true));
}

void PrefieroController::SelectTerminar() {
    // A second press finds the flag set and does nothing, so the answers are not stored twice and
    // Salir is not scheduled twice.
    if (terminando_) return;
    terminando_ = true;
    detenerResumen();
    actividad::playState(fader.get(), "Fade_out_rapido");
    std::vector<Respuesta> respuestas;
    // Follows the summary's rule: 1 if the pair's first picture is chosen, otherwise 0. With
    // picture 5 chosen, seleccionado[4] is false and pair 2 stores 0.
    for (size_t k = 0; k < kPares; ++k) respuestas.push_back({pares()[k].clave, seleccionado[2 * k] ? 1 : 0});
    respuestas.push_back({"OtraPreferencia", textoCampo(inputText)});
    guardarRespuestas("Prefiero", respuestas);
    auto& prefs = engine::PrefsStore::current();
    // Reads the values back from the store, so the log shows what it holds rather than what was
    // sent.
    for (const Par& p : pares()) engine::Log::write(std::string(p.clave) + " " + std::to_string(prefs.getInt(p.clave)));
    engine::Log::write("OtraPreferencia guardada");  // never what the child wrote
    // The delay gives the fade started above a second to run before the screen is left.
    invoke("Salir", 1, [this] { Salir(); });
}

// The points are a fixed 1000, whatever was chosen, as a preference has no right answer.
void PrefieroController::Salir() { actividad::entregarResultados(app(), Area::kAutoestima, kActividad, 1000); }

void PrefieroController::AudioCambiarIteracion() { reproducirRetro(audioS, CambiarIteracion); }
void PrefieroController::AudioTerminarActividad() { reproducirRetro(audioS, TerminarActividad); }

}  // namespace ondrel
