/*
 * Asks for one emotion per page and grades the faces tapped for it. start shuffles the entries and
 * fills the pages, and update keeps fase in step with the shared index. Seleccionar grades a face
 * at once and leaves its final colour and sound to a timer in calificada. The first graded face of
 * a page enables the continue button, which the page-change methods disable again. The hits
 * gathered in sumaAciertos become points in Salir.
 */
#include "activities/recognition/expresiones/expresiones_scroll_control.h"

#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/puntos_reconocimiento.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace ondrel {

namespace {
constexpr const char* kClase = "ExpresionesScrollControl";
}

void ExpresionesScrollControl::start() {
    // Stays off until a face has been graded.
    if (botonContinuar) botonContinuar->Disable();
    actividad::inicioActividad(app(), false);
    index = actividad::IndexTableManager::deEscena(app());
    verde = {0.098f, 1, 0, 1};
    rojo = {1, 0.157f, 0.196f, 1};
    amarillo = {0.941f, 0.819f, 0.251f, 1};
    azul = {0, 0.451f, 0.765f, 1};
    morado = {0.482f, 0.357f, 0.702f, 1};
    gris = {0.4f, 0.4f, 0.4f, 1};
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    engine::Random& rng = engine::Random::forClass(kClase);
    engine::pairSwapShuffle(iteracionDatosPreguntas, rng);
    const size_t paginas = std::min(iteracionDatosPreguntas.size(), objetosIteracion.size());
    for (size_t i = 0; i < paginas && i < kPaginas; ++i) {
        DatosPreguntas& d = iteracionDatosPreguntas[i];
        // Pictures and emotions are shuffled independently. Grading goes by the name of the
        // picture shown, not by its place, so the two orders need not match.
        engine::pairSwapShuffle(d.imagenes, rng);
        engine::pairSwapShuffle(d.expresiones, rng);
        const ObjetosIteracion& o = objetosIteracion[i];
        // A face with no picture in the entry gets an empty name.
        for (size_t k = 0; k < kCaras; ++k)
            if (o.imagen[k]) reconocimiento::ponerImagen(*o.imagen[k], k < d.imagenes.size() ? d.imagenes[k] : "");
        if (o.expresion1) {
            // Seleccionar grades with the same emocionDe, so the emotion shown is the one that
            // counts.
            o.expresion1->text = emocionDe(static_cast<int>(i));
            o.expresion1->color = colorDe(o.expresion1->text);
        }
    }
    sumaAciertos = 0;
}

// The emotion asked for is the first of the page's shuffled list. An invalid page or an empty list
// gives "", which is never graded as right.
std::string ExpresionesScrollControl::emocionDe(int pagina) const {
    if (pagina < 0 || static_cast<size_t>(pagina) >= iteracionDatosPreguntas.size()) return "";
    const auto& e = iteracionDatosPreguntas[static_cast<size_t>(pagina)].expresiones;
    return e.empty() ? "" : e.front();
}

// The comparison is exact, accent included; every other text falls through to morado.
engine::Color ExpresionesScrollControl::colorDe(const std::string& e) const {
    if (e == "Alegría") return amarillo;
    if (e == "Enojo") return rojo;
    if (e == "Tristeza") return azul;
    return morado;
}

void ExpresionesScrollControl::update() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool ExpresionesScrollControl::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

void ExpresionesScrollControl::Seleccionar(engine::Object& button) {
    // Comes before all checks, so even a button that is not graded takes no second tap.
    setHitTestable(&button, false);
    actividad::playFeedback(audioS.get(), seleccionarbtn);
    const std::string& nombre = button.name();
    // "Button3" gives '3' - '1' = 2, the index of the third face; a name of another form gives -1
    // and is rejected below.
    const int cara = nombre.size() == 7 && nombre.rfind("Button", 0) == 0 ? nombre[6] - '1' : -1;
    if (cara < 0 || cara >= kCaras || fase < 0 || fase >= kPaginas ||
        static_cast<size_t>(fase) >= objetosIteracion.size())
        return;
    // One flag per page and face: several faces of a page can be graded, but each only once.
    bool& hecha = calificadas_[static_cast<size_t>(fase)][static_cast<size_t>(cara)];
    if (hecha) return;
    hecha = true;
    const engine::Object* imagen = objetosIteracion[static_cast<size_t>(fase)].imagen[static_cast<size_t>(cara)].get();
    // A picture whose name yields no emotion leaves this empty, and the face counts as wrong.
    nombreImagen = reconocimiento::emocionDeImagen(reconocimiento::nombreDeImagen(imagen)).value_or("");
    // Right and wrong faces alike allow the player to continue.
    if (botonContinuar) botonContinuar->Enable();
    emocion = emocionDe(fase);
    const bool correcta = !nombreImagen.empty() && emocion == nombreImagen;
    auto* img = button.getComponent<engine::Image>();
    if (correcta) {
        ++sumaAciertos;
        // The emotion's colour is only temporary: calificada replaces it with verde 0.5 s later. A
        // wrong face goes to gris after 0.3 s.
        if (img) img->color = colorDe(emocion);
        actividad::playState(&button, "correcto");
    } else {
        actividad::playState(&button, "incorrecto");
    }
    calificada(button, correcta ? verde : gris, correcta);
}

// The face's final colour and sound, 0.5 s after a right tap, 0.3 s after a wrong one.
void ExpresionesScrollControl::calificada(engine::Object& button, engine::Color color, bool correcta) {
    // The timer holds a handle, not the reference, so it can skip the button if it is gone by
    // then; the sound is still requested.
    engine::Handle<engine::Object> b(&button);
    invoke(correcta ? "Correcto" : "Incorrecto", correcta ? 0.5 : 0.3, [this, b, color, correcta] {
        if (b) {
            if (auto* img = b->getComponent<engine::Image>()) img->color = color;
            setHitTestable(b.get(), false);
        }
        if (correcta)
            actividad::reproducirElogio(audioS.get(), sonidoCorrecto, kClase);
        else
            actividad::playFeedback(audioS.get(), sonidoIncorrecto);
    });
}

void ExpresionesScrollControl::SonidoIteracion() {
    actividad::playFeedback(audioS.get(), CambiarIteracion);
    if (botonContinuar) botonContinuar->Disable();
}

void ExpresionesScrollControl::DeshabilitarBotonContinuar() {
    if (botonContinuar) botonContinuar->Disable();
    // Pages count from zero, so this is the last one; on earlier pages only the button is
    // disabled.
    if (fase == kPaginas - 1) Terminar();
}

void ExpresionesScrollControl::inhabilitarBoton(engine::Object& button) { setHitTestable(&button, false); }

void ExpresionesScrollControl::Terminar() {
    // terminando_ is handed over so that repeated calls lead to a single exit; Salir is passed as
    // the step that follows.
    actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); });
}

void ExpresionesScrollControl::Salir() {
    actividad::entregarResultados(app(), Area::kReconocimiento, kActividad,
                                  reconocimiento::puntosExpresiones(sumaAciertos));
}

}  // namespace ondrel
