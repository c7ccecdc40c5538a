/*
 * Judges where the child has put the character on each page and leads from the first page to the
 * results. start shuffles the records and places each on the page objects of the same index; from
 * then on update copies the current page and its bar value into fase and valor, and ChecarScroll
 * judges those stored copies, not the bar. A good answer runs moverScroll, which turns the page,
 * and on the last page TerminarActividad, which ends in Salir. Both vectors must be filled before
 * start, and their indices have to stay matched.
 */
#include "activities/social/distancia/distancia_scroll_control.h"

#include "activities/social/controles_sociales.h"
#include "activities/social/puntos_sociales.h"
#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"

namespace ondrel {

namespace {
void ponerRect(engine::Object* o, engine::Vec3 posicion, engine::Vec2 tamanio) {
    if (!o) return;
    engine::RectTransform& r = engine::rectOf(*o);
    r.anchoredPosition = {posicion.x, posicion.y};
    r.setSize(tamanio);
}
// Where ponerRect would leave it already.
bool enRect(const engine::Object* o, engine::Vec3 posicion, engine::Vec2 tamanio) {
    if (!o) return true;
    const engine::RectTransform* r = o->getComponent<engine::RectTransform>();
    return r && r->anchoredPosition == engine::Vec2{posicion.x, posicion.y} && r->size() == tamanio;
}
}  // namespace

// The strict middle comparison refuses an empty band such as 0.5..0.5, while 0.3..0.5 passes; a
// limit of -1 on either side fails.
bool DistanciaScrollControl::bandaValida(float valorLejos, float valorCerca) {
    return valorLejos >= 0 && valorLejos < valorCerca && valorCerca <= 1;
}

void DistanciaScrollControl::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    index = actividad::IndexTableManager::deEscena(app());
    // Shuffling comes before placing: colocar, registro and update all read the records by page
    // index, so a later shuffle would judge a page by another picture's band.
    engine::pairSwapShuffle(datosIteraciones, engine::Random::forClass("DistanciaScrollControl"));
    for (int p = 0; p < kPaginas && p < static_cast<int>(iteracionObjetos.size()); ++p)
        if (const Imagenes* r = registro(p)) colocar(*r, iteracionObjetos[static_cast<size_t>(p)]);
}

// Also null for a record with no pictures. The pointer reaches into datosIteraciones and holds
// only until that vector changes.
const DistanciaScrollControl::Imagenes* DistanciaScrollControl::registro(int p) {
    if (p < 0 || p >= kPaginas || p >= static_cast<int>(datosIteraciones.size()) ||
        datosIteraciones[static_cast<size_t>(p)].imagenes.empty()) {
        engine::Log::write("DistanciaScrollControl: no record for page index " + std::to_string(p));
        return nullptr;
    }
    return &datosIteraciones[static_cast<size_t>(p)].imagenes.front();
}

void DistanciaScrollControl::colocar(const Imagenes& r, const ObjetosIteraciones& o) {
    ponerRect(o.scrollView.get(), r.scrollviewPosicion, engine::rectOf(*o.scrollView).sizeDelta);
    ponerRect(o.scrollbar.get(), r.scrollbarPosicion, r.scrollbarTamanio);
    ponerRect(o.imagenRango.get(), r.scrollbarPosicion, r.scrollbarTamanio);
    if (o.imagenChico) {
        social::ponerImagen(*o.imagenChico, r.chicoImg, "");
        ponerRect(o.imagenChico.get(), r.localizacion, {r.width, r.height});
    }
    if (o.imagenFondo) social::ponerImagen(*o.imagenFondo, r.fondoImg, "");
    // Read after ponerImagen has set the new sprite; the table is built inactive and is shown just
    // for this one character.
    const auto* chico = o.imagenChico ? o.imagenChico->getComponent<engine::Image>() : nullptr;
    if (o.mesa && chico && chico->spriteName() == "Personaje4") o.mesa->setActive(true);
    // Replaces the size set above for the bar alone: a scrollbarPosicion.y of 60 gives 260 by 60,
    // while the range image keeps scrollbarTamanio.
    if (o.scrollbar) engine::rectOf(*o.scrollbar).setSize({260, r.scrollbarPosicion.y});
}

void DistanciaScrollControl::update() {
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
    if (fase < 0 || fase >= kPaginas || fase >= static_cast<int>(iteracionObjetos.size())) return;
    if (auto* bar = iteracionObjetos[static_cast<size_t>(fase)].scrollbar.get())
        if (auto* s = bar->getComponent<engine::Scrollbar>()) valor[static_cast<size_t>(fase)] = s->value();
    if (fase < static_cast<int>(datosIteraciones.size()) &&
        !datosIteraciones[static_cast<size_t>(fase)].imagenes.empty()) {
        const Imagenes& r = datosIteraciones[static_cast<size_t>(fase)].imagenes.front();
        ponerRect(ImagenBloqueo.get(), r.PosicionBloqueo, r.TamanioBloqueo);
    }
}

// Tells whether update would change nothing, by comparing the page, counter, stored bar value and
// blocking rect with what it would write. Whatever update comes to write needs its comparison here
// too.
bool DistanciaScrollControl::resting() const {
    if (!actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas))) return false;
    if (fase < 0 || fase >= kPaginas || fase >= static_cast<int>(iteracionObjetos.size())) return true;
    const auto p = static_cast<size_t>(fase);
    if (const auto* bar = iteracionObjetos[p].scrollbar.get())
        if (const auto* s = bar->getComponent<engine::Scrollbar>(); s && valor[p] != s->value()) return false;
    if (p >= datosIteraciones.size() || datosIteraciones[p].imagenes.empty()) return true;
    const Imagenes& r = datosIteraciones[p].imagenes.front();
    return enRect(ImagenBloqueo.get(), r.PosicionBloqueo, r.TamanioBloqueo);
}

// An answered page takes no second check, so its share is added once.
void DistanciaScrollControl::ChecarScroll() {
    const Imagenes* r = registro(fase);
    if (!r || respondida_[static_cast<size_t>(fase)]) return;
    const size_t p = static_cast<size_t>(fase);
    const float v = valor[p];
    if (audioS) audioS->stop();
    // Both limits count as good: with a band of 0.4..0.6, 0.4 passes, 0.39 is too far and 0.61 too
    // close.
    if (v < r->valorLejos) {
        actividad::reproducirVoz(audioS.get(), Lejos);
        ++intentos[p];
    } else if (v > r->valorCerca) {
        actividad::reproducirVoz(audioS.get(), Cerca);
        ++intentos[p];
    } else {
        respondida_[p] = true;
        // The fader takes the input from here until moverScroll releases it after the page turn.
        setHitTestable(fader.get(), true);
        actividad::reproducirVoz(audioS.get(), BuenaDistancia);
        sumaAciertos += social::parteDePagina(intentos[p]);
        startSequence(moverScroll(1.6));
    }
}

engine::Sequence DistanciaScrollControl::moverScroll(double delay) {
    // Kept from before the wait, because turning the page makes update change fase.
    const int pagina = fase;
    if (pagina < static_cast<int>(iteracionObjetos.size()))
        setHitTestable(iteracionObjetos[static_cast<size_t>(pagina)].scrollView.get(), false);
    co_await engine::wait(delay);
    if (scroll) scroll->ScrollForward();
    setHitTestable(fader.get(), false);
    // The last page locks input again at once, and terminando_ keeps the ending from starting
    // twice.
    if (pagina == kPaginas - 1 && !terminando_) {
        terminando_ = true;
        setHitTestable(fader.get(), true);
        startSequence(TerminarActividad());
    }
}

engine::Sequence DistanciaScrollControl::TerminarActividad() {
    actividad::playFeedback(audioS.get(), sonidoFinish);
    co_await engine::nextFrame();
    actividad::playState(fader.get(), "Fade_out");
    invoke("Salir", 1, [this] { Salir(); });
}

void DistanciaScrollControl::Salir() {
    // Four pages at a full share of 1 give 4 * 250 = 1000.
    puntosObtenidos = sumaAciertos * 250.0f;
    actividad::entregarResultados(app(), Area::kHabilidades, kActividad, social::puntosDistancia(sumaAciertos));
}

}  // namespace ondrel
