/*
 * Runs the eight posture pages: shuffles the questions, puts them on the pages, notices when the
 * page shown is full and has it graded. start() fills the pages at once; after that fixedUpdate()
 * follows the scene's page index and the labels report through PreguntaRespondida(). When enough
 * labels are placed, that method starts a sequence that grades field after field and then scrolls
 * on, or ends in Salir(). They share `fase`, counted from 0, which decides how many labels are
 * needed and which objects are graded.
 */
#include "activities/recognition/postura_corporal/postura_corporal_scroll_control.h"

#include "activities/recognition/nombre_imagen.h"
#include "activities/recognition/postura_corporal/postura_corporal_campo_respuesta_script.h"
#include "activities/recognition/postura_corporal/postura_corporal_respuesta.h"
#include "activities/recognition/puntos_reconocimiento.h"
#include "core/actividad/actividad.h"
#include "core/actividad/areas.h"
#include "core/actividad/pantalla_actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/world/box_collider.h"

namespace ondrel {

namespace {
constexpr const char* kClase = "PosturaCorporalScrollControl";
}

// Pages 0 and 1 have lists of their own and pages 2 to 7 share the third one, so page 5 is
// objetosIteracion3a16[3]. The pointer goes into the vector and lasts only while that list is left
// unchanged.
const PosturaCorporalScrollControl::ObjetosIteracion* PosturaCorporalScrollControl::objetosDe(int pagina) const {
    const std::vector<ObjetosIteracion>& lista = pagina == 0   ? objetosIteracion1
                                                 : pagina == 1 ? objetosIteracion2
                                                               : objetosIteracion3a16;
    const int i = pagina < 2 ? 0 : pagina - 2;
    // The test for negative pages can't be dropped: page -1 would give i = 0 and pick the first
    // three-picture page.
    if (pagina < 0 || pagina >= kPaginas || static_cast<size_t>(i) >= lista.size()) return nullptr;
    return &lista[static_cast<size_t>(i)];
}

void PosturaCorporalScrollControl::start() {
    actividad::inicioActividad(app());
    index = actividad::IndexTableManager::deEscena(app());
    engine::Random& rng = engine::Random::forClass(kClase);
    // Shuffling whole records decides which of them lands on which page. The shuffles must come
    // before mostrar(), which copies the texts into the objects.
    engine::pairSwapShuffle(iteracionDatosPreguntas3a16, rng);
    if (!iteracionDatosPreguntas1.empty()) engine::pairSwapShuffle(iteracionDatosPreguntas1[0].opciones, rng);
    if (!iteracionDatosPreguntas2.empty()) {
        engine::pairSwapShuffle(iteracionDatosPreguntas2[0].opciones, rng);
        engine::pairSwapShuffle(iteracionDatosPreguntas2[0].preguntas, rng);
    }
    if (!iteracionDatosPreguntas1.empty() && !objetosIteracion1.empty())
        mostrar(iteracionDatosPreguntas1[0], objetosIteracion1[0]);
    if (!iteracionDatosPreguntas2.empty() && !objetosIteracion2.empty())
        mostrar(iteracionDatosPreguntas2[0], objetosIteracion2[0]);
    // Records after the sixth are not shown, so a larger pool gives a different choice in each
    // shuffle.
    for (size_t i = 0; i < 6 && i < iteracionDatosPreguntas3a16.size() && i < objetosIteracion3a16.size(); ++i) {
        engine::pairSwapShuffle(iteracionDatosPreguntas3a16[i].preguntas, rng);
        engine::pairSwapShuffle(iteracionDatosPreguntas3a16[i].opciones, rng);
        mostrar(iteracionDatosPreguntas3a16[i], objetosIteracion3a16[i]);
    }
    sumaAciertos = 0;
}

// Walks the objects, not the data, so a short record clears what is left over: with two options
// the third label gets an empty text.
void PosturaCorporalScrollControl::mostrar(DatosPreguntas& d, const ObjetosIteracion& o) {
    for (size_t k = 0; k < o.imagen.size(); ++k)
        if (o.imagen[k]) reconocimiento::ponerImagen(*o.imagen[k], k < d.preguntas.size() ? d.preguntas[k].imagen : "");
    for (size_t k = 0; k < o.textoOpcion.size(); ++k)
        if (o.textoOpcion[k]) o.textoOpcion[k]->text = k < d.opciones.size() ? d.opciones[k].opcion : "";
}

// Only the page shown takes part in the overlap checks, so the frame cost
// does not grow with the pages.
void PosturaCorporalScrollControl::areasDePagina(int pagina, bool on) {
    const ObjetosIteracion* o = objetosDe(pagina);
    if (!o) return;
    for (const auto& c : o->campoRespuesta)
        if (c)
            if (auto* b = c->object().getComponent<engine::BoxCollider>()) b->setEnabled(on);
    // The handle points at the text, while the collider sits on the label, its parent object.
    for (const auto& t : o->textoOpcion)
        if (engine::Object* etiqueta = t ? t->object().parent() : nullptr)
            if (auto* b = etiqueta->getComponent<engine::BoxCollider>()) b->setEnabled(on);
}

void PosturaCorporalScrollControl::fixedUpdate() {
    if (index) fase = index->fase;
    // paginaConAreas_ starts at -1, so the first pass sets the colliders of all pages; later
    // passes do so only when the page changes.
    if (fase != paginaConAreas_) {
        for (int p = 0; p < kPaginas; ++p) areasDePagina(p, p == fase);
        paginaConAreas_ = fase;
    }
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

bool PosturaCorporalScrollControl::resting() const {
    // While the two differ, fixedUpdate() still has colliders to switch, so the component must not
    // rest.
    return fase == paginaConAreas_ &&
           actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

// Labels are told apart by object name, and the names repeat on each page. A label reported twice
// counts once, and `respondido` false takes it out of the count again.
void PosturaCorporalScrollControl::PreguntaRespondida(PosturaCorporalRespuesta& campoRespuesta, bool respondido) {
    const std::string& nombre = campoRespuesta.object().name();
    if (nombre == "Respuesta1") respuesta1Colocada = respondido;
    if (nombre == "Respuesta2") respuesta2Colocada = respondido;
    if (nombre == "Respuesta3") respuesta3Colocada = respondido;
    const int colocadas = int(respuesta1Colocada) + int(respuesta2Colocada) + int(respuesta3Colocada);
    if (colocadas < (fase == 0 ? 1 : fase == 1 ? 2 : 3)) return;
    const ObjetosIteracion* o = objetosDe(fase);
    if (!o) {
        engine::Log::write("PosturaCorporalScrollControl: no objects for page index " + std::to_string(fase));
        return;
    }
    // This covers all three labels, also those that lie on no field on the first two pages.
    for (const auto& t : o->textoOpcion)
        if (engine::Object* etiqueta = t ? t->object().parent() : nullptr)
            if (auto* r = etiqueta->getComponent<PosturaCorporalRespuesta>()) r->DeshabilitarBoton();
    // The next page uses the same three flags; one left set would make that page count as full too
    // early.
    respuesta1Colocada = respuesta2Colocada = respuesta3Colocada = false;
    // The expected emotions are read back from the pictures on show, in field order. A picture
    // without a known emotion adds an empty string, which keeps the later entries in step with
    // their fields.
    std::vector<std::string> esperadas;
    for (const auto& img : o->imagen)
        esperadas.push_back(reconocimiento::emocionDeImagen(reconocimiento::nombreDeImagen(img.get())).value_or(""));
    const float d = 0.5f;
    // The indexes below need one, two or three pictures on the page, as the scene builds them.
    if (fase == 0)
        startSequence(CalificarFase1(esperadas[0], d));
    else if (fase == 1)
        startSequence(CalificarFase2(esperadas[0], esperadas[1], d));
    else
        startSequence(CalificarFase3(fase, esperadas[0], esperadas[1], esperadas[2], d));
}

engine::Sequence PosturaCorporalScrollControl::CalificarFase1(std::string texto, float delay) {
    return calificar(0, {std::move(texto)}, delay);
}
engine::Sequence PosturaCorporalScrollControl::CalificarFase2(std::string texto1, std::string texto2, float delay) {
    return calificar(1, {std::move(texto1), std::move(texto2)}, delay);
}
engine::Sequence PosturaCorporalScrollControl::CalificarFase3(int f, std::string texto1, std::string texto2,
                                                              std::string texto3, float delay) {
    return calificar(f, {std::move(texto1), std::move(texto2), std::move(texto3)}, delay);
}

// Field 1 at 0.8 d, each next field 3 d later, then 1.5 s to the page move
// (or, after page 8, to the fade and the hand-off).
engine::Sequence PosturaCorporalScrollControl::calificar(int pagina, std::vector<std::string> esperadas, float delay) {
    // This pointer is kept across the waits, so the page lists must not change while a sequence
    // runs.
    const ObjetosIteracion* o = objetosDe(pagina);
    if (!o) co_return;
    // With a delay of 0.5 the fields are graded at 0.4, 1.9 and 3.4 s, and a three-picture page is
    // done at 4.9 s.
    for (size_t i = 0; i < esperadas.size() && i < o->campoRespuesta.size(); ++i) {
        co_await engine::wait(i == 0 ? 0.8 * delay : 3 * delay);
        if (auto* campo = o->campoRespuesta[i].get()) campo->calificar(esperadas[i]);
    }
    co_await engine::wait(1.5);
    if (pagina < kPaginas - 1) {
        if (scroll) scroll->ScrollForward();
        co_return;
    }
    actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); });
}

// The points must be worked out before the hits are cleared. A full run has 1 + 2 + 6 x 3 = 21
// fields.
void PosturaCorporalScrollControl::Salir() {
    const int puntos = reconocimiento::puntosPosturas(sumaAciertos);
    sumaAciertos = 0;
    actividad::entregarResultados(app(), Area::kReconocimiento, kActividad, puntos);
}

}  // namespace ondrel
