/*
 * Types the summary of the skills chosen on the picture page, reading the flags that
 * ScrollControlMHS keeps and pairing flag k with text k. Enter or continue leads to
 * TemaFavoritoContinuar, which starts the camera and schedules MostrarResultados; that in turn
 * starts one typing sequence for each chosen picture and one for the typed text. The ids of those
 * sequences are shared state: detenerResumen runs before a new fill, a return or an exit, so a
 * line has one writer at a time. Once the exit has begun, continue, back and a second exit do
 * nothing.
 */
#include "activities/selfesteem/dev/mis_habilidades_son_resultados_script.h"

#include "activities/selfesteem/cuestionario_comun/cuestionario_comun.h"
#include "activities/selfesteem/cuestionario_comun/escritura_resumen.h"
#include "activities/selfesteem/dev/scroll_control_mhs.h"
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

// Every line one more character every two frames, from empty, no pause.
constexpr PausaResumen kRitmo{0, 0, 2};

}  // namespace

// The order is a contract: entry k is the text for imagenSel[k], the flag of the picture named
// "Imagen<k>". Moving an entry here without renaming the pictures would type the wrong skill.
const std::array<const char*, MisHabilidadesSonResultadosScript::kImagenes>&
MisHabilidadesSonResultadosScript::lineas() {
    static const std::array<const char*, kImagenes> l{"Leer libros",
                                                      "Pintar arte",
                                                      "Dibujar",
                                                      "Tocar un instrumento musical",
                                                      "Recordar datos",
                                                      "Ser ordenado",
                                                      "Hacer mecanica",
                                                      "Resolver problemas matemáticos",
                                                      "Actuar",
                                                      "Relatar historias",
                                                      "Computación",
                                                      "Construir con legos",
                                                      "Escribir cuentos",
                                                      "Ordenar información",
                                                      "Observar a los animales o naturaleza",
                                                      "Ayudar en las labores de la casa",
                                                      "Crear historietas",
                                                      "Armar rompecabezas",
                                                      "Jugar deportes"};
    return l;
}

void MisHabilidadesSonResultadosScript::start() {
    // With all 19 pictures chosen the typed text still needs a line of its own, hence 20. A
    // shorter list is only logged.
    if (textoResultado.size() < kImagenes + 1)
        engine::Log::write(object().name() + ": textoResultado tiene " + std::to_string(textoResultado.size()) +
                           " de " + std::to_string(kImagenes + 1) + " líneas");
}

void MisHabilidadesSonResultadosScript::update() {
    const auto& input = engine::Input::current();
    const bool enter = input.keyDown(engine::Key::Enter) || input.keyDown(engine::Key::Return);
    // Enter ends the field's editing in the input stage, before this hook.
    if (enter && editando_) TemaFavoritoContinuar();
}

// Runs after update, so update in the next frame still sees whether the field was being edited
// before that frame's input stage. Asking the field itself in update would miss the very Enter
// that ended the editing.
void MisHabilidadesSonResultadosScript::lateUpdate() {
    auto* campo = InputText ? InputText->getComponent<engine::InputField>() : nullptr;
    editando_ = campo && campo->isFocused();
}

// The start is cancelled by name, so the string must stay equal to the one given to invoke. The
// camera's glide is left running.
void MisHabilidadesSonResultadosScript::detenerResumen() {
    cancelInvoke("MostrarResultados");
    for (auto id : escribiendo_) stopSequence(id);
    escribiendo_.clear();
}

void MisHabilidadesSonResultadosScript::glide(const Handle<Object>& destino) {
    if (!camara || !destino) return;
    // A glide still under way is stopped first, or two sequences would pull the camera to
    // different places.
    stopSequence(camara_);
    camara_ = startSequence(moverCamaraPorTiempo(camara, destino->transform.localPosition, kSegundosCamara));
}

// An empty field returns before detenerResumen, so it only blinks and leaves a running summary
// alone.
void MisHabilidadesSonResultadosScript::TemaFavoritoContinuar() {
    if (terminando_) return;
    if (textoCampo(InputText).empty()) {
        actividad::playState(InputText.get(), "Blink");
        return;
    }
    // A summary still typing, or a start still pending, would write the same lines.
    detenerResumen();
    glide(posicionCamara2);
    // The glide takes 0.7 s, so the camera has been still for about 0.3 s when typing begins.
    invoke("MostrarResultados", 1, [this] { MostrarResultados(); });
}

void MisHabilidadesSonResultadosScript::MostrarResultados() {
    // Repeated here because the method is public and can be called without going through continue.
    detenerResumen();
    auto* fotos = ScrollController ? ScrollController->getComponent<ScrollControlMHS>() : nullptr;
    if (!fotos || fotos->imagenSel.size() < kImagenes) {
        engine::Log::write(object().name() + ": ScrollController sin las " + std::to_string(kImagenes) + " marcas");
        return;
    }
    vaciarLineas(textoResultado, true);
    int c = 0;
    auto escribir = [this, &c](const std::string& texto) {
        escribiendo_.push_back(
            startSequence(escribirResultado(texto, lineaEn(textoResultado, c), sinSalto_, kRitmo, nullptr, nullptr)));
        ++c;
    };
    for (size_t k = 0; k < kImagenes; ++k)
        if (fotos->imagenSel[k]) escribir(lineas()[k]);
    // Must come before the last escribir, which moves c past this line.
    if (Handle<engine::Text> l = lineaEn(textoResultado, c)) l->color = kLineaCian;
    escribir("Mi otra habilidad es: " + textoCampo(InputText));
}

void MisHabilidadesSonResultadosScript::AtrasResultados() {
    if (terminando_) return;
    // Stopping comes before emptying; a typer still alive would write its text back.
    detenerResumen();
    vaciarLineas(textoResultado, false);
    glide(posicionCamara1);
}

void MisHabilidadesSonResultadosScript::ContinuarResultados() {
    if (terminando_) return;
    terminando_ = true;
    detenerResumen();
    actividad::playState(Fader.get(), "Fade_out_rapido");
    invoke("Salir", 1, [this] { app().loadScene(Area::kAutoestima.submenu); });
}

}  // namespace ondrel
