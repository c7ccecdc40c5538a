/*
 * Writes the summary of the chosen pictures and the typed text, line by line. Continuing checks
 * the field, glides the camera and schedules MostrarResultados(), which reads the choices from the
 * page at that moment and starts one writing sequence per line. Going back stops the writing and
 * empties the lines; finishing fades out and then loads the submenu. These paths share detener(),
 * which clears pending work before a new step, and terminando_, which blocks them once the exit
 * has begun.
 */
#include "activities/selfesteem/dev/megusta_previo_resultados.h"

#include <algorithm>

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "activities/selfesteem/dev/megusta_previo_pagina.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"

namespace ondrel {

using engine::Handle;
using engine::Object;
using namespace autoestima;

namespace {

constexpr float kGlide = 0.7f;
constexpr double kEspera = 0.015;

// The order of the texts is the picture numbering: entry k is written when picture k is chosen.
// After them come the prefix and ending of the typed line, the amount per writing step and the
// delay.
const ResumenPrevio::Forma kGustos{
    {"Hablar de tu tema favorito", "Hacer dibujos", "Comer mucho", "Correr", "Hacer ejercicio", "Leer", "Caminar"},
    "Tema favorito: ",
    "",
    1,
    kEspera};
const ResumenPrevio::Forma kHabilidades{
    {"Leer libros", "Pintar arte", "Dibujar", "Tocar un instrumento musical", "Recordar datos", "Ser ordenado",
     "Hacer mecánica", "Resolver problemas matemáticos", "Actuar", "Relatar historias", "Computación",
     "Costruir con bloques", "Escribir cuentos", "Ordenar información", "Observar animales",
     "Ayudar en las labores de la casa", "Crear historietas", "Armar rompecabezas", "Jugar deportes"},
    "Mi otra habilidad es: ",
    "\n",
    1,
    kEspera};
// Written 4 per step with no delay, where the other two forms use 1 per step and kEspera.
const ResumenPrevio::Forma kDificultades{
    {"Escribir", "Mirar a los ojos", "Entender lo que otros dicen", "Seguir reglas en la escuela", "Jugar en equipo",
     "Hacer amigos", "Hacer deportes", "Comprender y entender chistes"},
    "Se me dificulta: ",
    "",
    4,
    0};

// An empty handle or an object without an input field counts as not being edited.
bool editando(const Handle<Object>& campo) {
    auto* f = campo ? campo->getComponent<engine::InputField>() : nullptr;
    return f && f->isFocused();
}

}  // namespace

void ResumenPrevio::start() {
    if (auto* f = InputText ? InputText->getComponent<engine::InputField>() : nullptr) {
        // Stamps the frame in which editing ended, which update() compares with the current one.
        f->onEndEdit.bind(*this, [](ResumenPrevio& r) { r.editadoEn_ = r.app().time().frameCount; });
    }
    // One line more than there are texts, for the typed answer: 8 for likes, 20 for skills, 9 for
    // difficulties.
    const size_t necesarias = forma().lineas.size() + 1;
    if (textoResultado.size() < necesarias)
        engine::Log::write(object().name() + ": textoResultado tiene " + std::to_string(textoResultado.size()) +
                           " de " + std::to_string(necesarias) + " líneas");
}

// Enter ends editing in the input stage, before this runs: a field whose
// editing ended in this frame still counts as edited.
void ResumenPrevio::update() {
    const auto& in = engine::Input::current();
    if (!in.keyDown(engine::Key::Enter) && !in.keyDown(engine::Key::Return)) return;
    if (editando(InputText) || editadoEn_ == app().time().frameCount) TemaFavoritoContinuar();
}

// Both halves are needed: the cancel drops a summary still waiting for its second, and the loop
// stops lines already being written. It does nothing harmful when neither exists, so callers need
// not check.
void ResumenPrevio::detener() {
    cancelInvoke("MostrarResultados");
    for (engine::SequenceId id : lineas_) stopSequence(id);
    lineas_.clear();
}

void ResumenPrevio::TemaFavoritoContinuar() {
    if (terminando_) return;
    if (textoCampo(InputText).empty()) {
        actividad::playState(InputText.get(), "Blink");
        return;
    }
    // Continuing again during the wait drops the earlier call, so the summary is written once, a
    // second after the latest press.
    detener();
    if (posicionCamara2) MoverCamara(camara, posicionCamara2->transform.localPosition, kGlide);
    // The glide takes 0.7 s, so writing begins about 0.3 s after the camera arrives.
    invoke("MostrarResultados", 1, [this] { MostrarResultados(); });
}

// Returns ascending indices, limited to those that have a text. Without a page the result is
// empty, and the summary holds just the typed line.
std::vector<int> ResumenPrevio::elegidas() const {
    const PaginaPrevia* pagina = ScrollController ? ScrollController->getComponent<PaginaPrevia>() : nullptr;
    std::vector<int> k;
    const int n = static_cast<int>(forma().lineas.size());
    for (int i = 0; pagina && i < n; ++i)
        if (pagina->elegida(i)) k.push_back(i);
    return k;
}

void ResumenPrevio::MostrarResultados() {
    // Stops running sequences before the lines are emptied, so that an old one cannot go on
    // writing into them.
    detener();
    vaciarLineas(textoResultado, true);
    const Forma& f = forma();
    const std::vector<int> k = elegidas();
    int c = 0;
    for (int i : k) EscribirTextoLinea(f.lineas[static_cast<size_t>(i)], lineaEn(textoResultado, c++), f.espera);
    Handle<engine::Text> ultima = lineaEn(textoResultado, c);
    // The last line can be missing when the list is too short; the handle is tested here and again
    // in EscribirTextoLinea().
    if (ultima) ultima->color = kLineaCian;
    EscribirTextoLinea(f.prefijo + textoCampo(InputText) + f.cierre, ultima, f.espera);
    registrar(k);
}

void ResumenPrevio::EscribirTextoLinea(const std::string& texto, Handle<engine::Text> lineaTexto, double delay) {
    // Each line has its own sequence and none waits for another, so the lines are written side by
    // side. The id is kept so that detener() can stop it.
    if (lineaTexto) lineas_.push_back(startSequence(escribirLinea(texto, lineaTexto, forma().porPaso, delay)));
}

void ResumenPrevio::AtrasResultados() {
    if (terminando_) return;
    detener();
    // Emptied after detener() for the same reason as in MostrarResultados(); the page's flags are
    // untouched, so the choices remain on return.
    vaciarLineas(textoResultado, false);
    if (posicionCamara1) MoverCamara(camara, posicionCamara1->transform.localPosition, kGlide);
}

void ResumenPrevio::ContinuarResultados() {
    if (terminando_) return;
    // Set before the one-second wait for the fade, so a second tap, Back or Enter in that time
    // changes nothing.
    terminando_ = true;
    detener();
    actividad::playState(Fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { Salir(); });
}

void ResumenPrevio::Salir() { app().loadScene(Area::kAutoestima.submenu); }

void ResumenPrevio::MoverCamara(Handle<Object> cam, engine::Vec3 pos, float sec) {
    autoestima::glideDesdeAqui(*this, camara_, cam, pos, sec);
}

// Any id other than 1 gives the likes form. The page has an id of its own, and the two must agree
// for the flags to match the texts.
const ResumenPrevio::Forma& MeGustaResultadosScript::forma() const { return id == 1 ? kHabilidades : kGustos; }

void MeGustaResultadosScript::registrar(const std::vector<int>& elegidas) const {
    if (id == 1) engine::Log::write("Habilidades elegidas: " + std::to_string(elegidas.size()));
}

const ResumenPrevio::Forma& MeResultaDificilResultadosScript::forma() const { return kDificultades; }

void MeResultaDificilResultadosScript::registrar(const std::vector<int>& elegidas) const {
    // The indices are ascending, so looking at the first is enough to tell whether picture 0 was
    // chosen.
    if (!elegidas.empty() && elegidas.front() == 0) engine::Log::write("hola");
}

}  // namespace ondrel
