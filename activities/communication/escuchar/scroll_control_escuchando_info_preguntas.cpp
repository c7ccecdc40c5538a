/*
 * Runs a listening quiz of five recordings with three questions each. Two page managers hold the
 * position: fixedUpdate copies the question page and the recording page from them, and the rest of
 * the class works on those copies. A recording that ends marks its character as heard and opens
 * the questions; Seleccionar marks the answer, and Calificar then turns to the next question, the
 * next recording or the results. Answers are held back by several flags together (nadaSonando,
 * seReproducio, permitidoContestar, contestado), so a change to one has to be followed through all
 * these steps.
 */
#include "activities/communication/escuchar/scroll_control_escuchando_info_preguntas.h"

#include <cmath>

#include "core/actividad/actividad.h"
#include "core/screens/reproductor_aleatorio.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ondrel {

using engine::Color;
using engine::Object;

namespace {

// The key under which the shuffles and the choice of a praise clip ask for their random generator.
constexpr const char* kClase = "ScrollControlEscuchandoInfoPreguntas";
const Color kFondoInactivo = Color::bytes(100, 100, 100, 255);
const Color kTextoInactivo = Color::bytes(189, 193, 197, 255);
const Color kFondoActivo = Color::bytes(255, 255, 255, 255);
const Color kTextoActivo = Color::bytes(5, 94, 231, 255);
const Color kAcierto = Color::bytes(0, 255, 0, 255);
const Color kError = Color::bytes(255, 0, 0, 255);

// An option is the parent of its label: child 0 its background, child 2 the label.
engine::Image* fondoDe(Object* label) {
    // Climbs from the label to its option and down again. A missing parent, child or component
    // gives null, and the callers then skip the colouring.
    Object* opcion = label ? label->parent() : nullptr;
    Object* c = opcion && opcion->childCount() > 0 ? opcion->child(0) : nullptr;
    return c ? c->getComponent<engine::Image>() : nullptr;
}
engine::Text* etiquetaDe(Object* label) {
    Object* opcion = label ? label->parent() : nullptr;
    Object* c = opcion && opcion->childCount() > 2 ? opcion->child(2) : nullptr;
    return c ? c->getComponent<engine::Text>() : nullptr;
}
std::string verdad(bool b) { return b ? "True" : "False"; }

}  // namespace

// Rounds up, so 1 right answer gives 67, 7 give 467 and 15 give 1000; the factor is slightly below
// 1000/15, which the rounding makes good. Larger sums are held at 1000.
int puntosEscuchar(float sumaAciertos) {
    const float puntos = std::ceil(sumaAciertos * 66.666664f);
    return puntos > 1000.f ? 1000 : static_cast<int>(puntos);
}

// The question list belonging to a name, or null for a name not listed. The pointer leads into
// this object, so changes through it stay.
ScrollControlEscuchandoInfoPreguntas::Lista* ScrollControlEscuchandoInfoPreguntas::listaDe(const std::string& nombre) {
    if (nombre == "Dalio") return &datosPreguntasIteraciones;
    if (nombre == "Ferso") return &datosPreguntasIteraciones2;
    if (nombre == "Lirena") return &datosPreguntasIteraciones3;
    if (nombre == "Tavo") return &datosPreguntasIteraciones4;
    if (nombre == "Oberto") return &datosPreguntasIteraciones5;
    return nullptr;
}

BocinaBotonScript* ScrollControlEscuchandoInfoPreguntas::bocina(int pagina) const {
    if (pagina < 0 || static_cast<size_t>(pagina) >= scrollAudios.size()) return nullptr;
    return scrollAudios[static_cast<size_t>(pagina)].bocina.get();
}

void ScrollControlEscuchandoInfoPreguntas::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    index = actividad::IndexTableManager::deEscena(app());
    if (Object* o = app().find("Index Table Audios"))
        indexAudios = engine::Handle<actividad::IndexTableManager>(o->getComponent<actividad::IndexTableManager>());
    engine::Random& rng = engine::Random::forClass(kClase);
    // Has to come before llenarComponentes, which takes the first three records of each list: the
    // shuffle decides which questions are asked and in what order.
    for (Lista* l : {&datosPreguntasIteraciones, &datosPreguntasIteraciones2, &datosPreguntasIteraciones3,
                     &datosPreguntasIteraciones4, &datosPreguntasIteraciones5})
        engine::pairSwapShuffle(*l, rng);
    engine::fisherYates(imagenesScrollAudios);
    llenarComponentes();
    startSequence(EjecutarBocina());
}

void ScrollControlEscuchandoInfoPreguntas::llenarComponentes() {
    engine::Random& rng = engine::Random::forClass(kClase);
    size_t p = 0;
    for (size_t i = 0; i < kPersonajes && i < scrollAudios.size() && i < imagenesScrollAudios.size(); ++i) {
        ScrollAudios& s = scrollAudios[i];
        const ImagenesScrollAudios& d = imagenesScrollAudios[i];
        if (s.fondo) s.fondo->sprite = d.imagen;
        // Despite its name this field holds the character's name, by which Seleccionar finds the
        // question list again.
        s.audio = d.nombreNino;
        if (s.bocina) s.bocina->sonidoAReproducir = d.audioNinoClip;
        Lista* lista = listaDe(d.nombreNino);
        if (!lista) continue;
        // p is the character's first page. With five known names, the third character has p = 6
        // and fills pages 6, 7 and 8.
        for (size_t b = 0; b < 3 && b < lista->size() && p + b < iteracionObjetosAudios.size(); ++b) {
            DatosPreguntasIteraciones& q = (*lista)[b];
            // Only the first wording is shown, so shuffling picks one at random. The options can
            // be shuffled freely because an answer is judged by its text, not its position.
            engine::pairSwapShuffle(q.preguntas, rng);
            engine::pairSwapShuffle(q.opciones, rng);
            // Makes the indexes 0 to 2 below valid; a missing option becomes an empty label.
            q.opciones.resize(std::max<size_t>(q.opciones.size(), 3));
            const IteracionObjetosAudios& o = iteracionObjetosAudios[p + b];
            if (o.textoPregunta) o.textoPregunta->text = q.preguntas.empty() ? "" : q.preguntas[0];
            if (o.textoBoton1) o.textoBoton1->text = q.opciones[0];
            if (o.textoBoton2) o.textoBoton2->text = q.opciones[1];
            if (o.textoBoton3) o.textoBoton3->text = q.opciones[2];
            aspecto(static_cast<int>(p + b), false);
        }
        p += 3;
    }
}

// Changes colours only; whether an answer counts is decided by the flags. Painting a page also
// replaces a green or red left on an option. Pages out of range are ignored.
void ScrollControlEscuchandoInfoPreguntas::aspecto(int pagina, bool activo) {
    if (pagina < 0 || static_cast<size_t>(pagina) >= iteracionObjetosAudios.size()) return;
    const IteracionObjetosAudios& o = iteracionObjetosAudios[static_cast<size_t>(pagina)];
    for (const auto& t : {o.textoBoton1, o.textoBoton2, o.textoBoton3}) {
        if (!t) continue;
        if (engine::Image* f = fondoDe(&t->object())) f->color = activo ? kFondoActivo : kFondoInactivo;
        if (engine::Text* l = etiquetaDe(&t->object())) l->color = activo ? kTextoActivo : kTextoInactivo;
    }
}

void ScrollControlEscuchandoInfoPreguntas::fixedUpdate() {
    if (index) faseReal = index->fase;
    // Question page 7 gives fase 1, shown as "2/3". Between a page turn and the next run of this
    // method the copies still hold the old page.
    fase = faseReal % 3;
    if (textoFase) textoFase->text = std::to_string(fase + 1) + "/3";
    if (indexAudios) faseAudios = indexAudios->fase;
    if (textoFaseAudios) textoFaseAudios->text = std::to_string(faseAudios + 1) + "/5";
}

// Mirrors fixedUpdate term by term, so a page or counter added there needs its check here as well.
bool ScrollControlEscuchandoInfoPreguntas::resting() const {
    return actividad::paginaAlDia(index.get(), faseReal, nullptr, "") && fase == faseReal % 3 &&
           actividad::paginaAlDia(nullptr, fase, textoFase.get(), actividad::contador(fase, 3)) &&
           actividad::paginaAlDia(indexAudios.get(), faseAudios, textoFaseAudios.get(),
                                  actividad::contador(faseAudios, 5));
}

engine::Sequence ScrollControlEscuchandoInfoPreguntas::EjecutarBocina() {
    // faseAudios is read only after the wait, when fixedUpdate has had time to copy a page that
    // Calificar has just turned.
    co_await engine::wait(0.4);
    BajarVolumenMusica();
    BocinaAcual = engine::Handle<BocinaBotonScript>(bocina(faseAudios));
    if (BocinaAcual) BocinaAcual->Up();
}

void ScrollControlEscuchandoInfoPreguntas::techoMusica(float volumen) {
    if (ReproductorAleatorio* m = ReproductorAleatorio::instance.get()) {
        m->volumenMax = volumen;
        m->ManejarVolumen();
    }
}

void ScrollControlEscuchandoInfoPreguntas::BajarVolumenMusica() {
    BocinaBotonScript* b = bocina(faseAudios);
    // Without a clip the length is 0 and the music comes back up with hardly any delay.
    const double largo = b && b->sonidoAReproducir ? b->sonidoAReproducir->duration() : 0;
    techoMusica(0.2f);
    startSequence(VolverASubirElVolumen(largo));
}

engine::Sequence ScrollControlEscuchandoInfoPreguntas::VolverASubirElVolumen(double delay) {
    co_await engine::wait(delay);
    ReproductorAleatorio* m = ReproductorAleatorio::instance.get();
    // Calificar may have raised the ceiling already; then there is nothing left to do.
    if (m && m->volumenMax != 0.4f) techoMusica(0.4f);
}

void ScrollControlEscuchandoInfoPreguntas::BocinaSonidoSeleccion() {
    // Presses are ignored while an answer is being graded and while a recording plays.
    if (bocinadesactivada != 0 || !nadaSonando) return;
    actividad::playFeedback(audioS.get(), sonidoSeleccionarSutil);
    // Remembers whose speaker was pressed, which AlPausar needs to find it again.
    faseActualAudios = faseAudios;
}

void ScrollControlEscuchandoInfoPreguntas::AlTerminarAudio() {
    if (faseAudios < 0 || faseAudios >= kPersonajes) return;
    seReproducio[static_cast<size_t>(faseAudios)] = true;
    for (bool b : seReproducio) engine::Log::write("La fase audios ahora es " + verdad(b));
    // A replay ending on the last question leaves it as it is: answerable.
    if (!(faseAudios == 4 && fase == 2)) {
        if (static_cast<size_t>(faseAudios) < Paneles.size())
            actividad::playState(Paneles[static_cast<size_t>(faseAudios)].get(), "Aparecer");
        Activar();
    } else if (permitidoContestar && !ContestoPregunta) {
        // A replay has greyed the options through AlPausar. They are lit again only if the
        // question is still open, so an answered one keeps its green or red.
        aspecto(faseReal, true);
    }
    nadaSonando = true;
}

void ScrollControlEscuchandoInfoPreguntas::AlPausar() {
    BocinaBotonScript* b = bocina(faseActualAudios);
    // Read from the speaker itself, so the same method serves for pausing and for resuming.
    nadaSonando = !(b && b->ReproduciendoSonido);
    const bool oido = faseActualAudios >= 0 && faseActualAudios < kPersonajes &&
                      seReproducio[static_cast<size_t>(faseActualAudios)];
    engine::Log::write("se reproducio fase: " + std::to_string(faseActualAudios - 1) + "con valor: " + verdad(oido));
    // Must run before the greying below: Activar lights the options, and a recording that is
    // playing then has to dim them again.
    if (faseAudios == faseActualAudios && oido) Activar();
    // While a recording replays the options take no answer, and look it.
    if (!nadaSonando && !ContestoPregunta) aspecto(faseReal, false);
}

void ScrollControlEscuchandoInfoPreguntas::Activar() {
    aspecto(faseReal, true);
    permitidoContestar = true;
}

// complemento is added to the current page, so 1 greys the page after it. Nothing happens while an
// answer is being graded.
void ScrollControlEscuchandoInfoPreguntas::DesactivarBotones(int complemento) {
    if (ContestoPregunta) return;
    aspecto(faseReal + complemento, false);
    permitidoContestar = false;
}

void ScrollControlEscuchandoInfoPreguntas::Seleccionar(Object& boton) {
    const bool oido = faseAudios >= 0 && faseAudios < kPersonajes && seReproducio[static_cast<size_t>(faseAudios)];
    engine::Log::write("Nadasonando: " + verdad(nadaSonando) + " sereProducio: " + verdad(oido) +
                       " permitidioContestar: " + verdad(permitidoContestar));
    if (!nadaSonando || !oido || !permitidoContestar) return;
    engine::Log::write(std::to_string(contestado));
    if (contestado != 0) return;
    // Closed before any sound or sequence starts, so a second tap finds the question shut.
    permitidoContestar = false;
    ContestoPregunta = true;
    std::string correcta;
    // Follows the same layout as llenarComponentes: on page 7, faseAudios 2 and fase 1 lead to the
    // second record of the third character.
    if (static_cast<size_t>(faseAudios) < scrollAudios.size())
        if (Lista* l = listaDe(scrollAudios[static_cast<size_t>(faseAudios)].audio);
            l && static_cast<size_t>(fase) < l->size() && !(*l)[static_cast<size_t>(fase)].respuestas.empty())
            correcta = (*l)[static_cast<size_t>(fase)].respuestas[0];
    const auto* etiqueta = boton.getComponent<engine::Text>();
    const bool bien = etiqueta && etiqueta->text == correcta;
    if (engine::Image* f = fondoDe(&boton)) f->color = bien ? kAcierto : kError;
    startSequence(SonidosDeBotonParaBotones());
    if (bien) {
        const int k = engine::Random::forClass(kClase).uniformInt(0, 6);
        actividad::reproducirVoz(audioS.get(), sonidoCorrecto[static_cast<size_t>(k)]);
        sumaAciertos += 1;
        engine::Log::write(std::to_string(sumaAciertos));
    } else {
        startSequence(IncorrectoSonido());
    }
    contestado = 1;
    startSequence(Calificar(0.5f));
}

engine::Sequence ScrollControlEscuchandoInfoPreguntas::SonidosDeBotonParaBotones() {
    // A start that finds the flag down stays silent; the flag goes up again one second after a
    // start.
    if (nadaSonando2) {
        nadaSonando2 = false;
        actividad::playFeedback(audioS.get(), sonidoSeleccionar);
    }
    co_await engine::wait(1);
    nadaSonando2 = true;
}

engine::Sequence ScrollControlEscuchandoInfoPreguntas::IncorrectoSonido() {
    // Lets the selection sound begin before the error sound.
    co_await engine::wait(0.3);
    actividad::playFeedback(audioS.get(), sonidoIncorrecto);
}

engine::Sequence ScrollControlEscuchandoInfoPreguntas::Calificar(float delay) {
    BocinaAcual = engine::Handle<BocinaBotonScript>(bocina(faseAudios));
    // The speaker stays off during grading, so no recording can start over the feedback or the
    // page turn.
    if (BocinaAcual) BocinaAcual->Disable();
    bocinadesactivada = 1;
    // 0.5 * 1.8 gives 0.9 s in which the coloured answer stays in view.
    co_await engine::wait(delay * 1.8f);
    // After the third question of the first four characters the speaker is taken away, as its
    // recording is no longer needed.
    if (BocinaAcual && faseAudios <= 3 && fase == 2) {
        BocinaAcual->object().setActive(false);
        const auto& clip = BocinaAcual->sonidoAReproducir;
        engine::Log::write("Se desactivo audio de " + (clip ? clip->name : std::string()));
    }
    // Page 14, the last. It returns with contestado still 1 and the speaker disabled, so nothing
    // can be answered again; the results follow 0.9 + 1 + 1 = 2.9 s after the answer.
    if (faseAudios == 4 && fase == 2) {
        NoHayMasBocinas = true;
        // The fader now takes the taps meant for what lies beneath it.
        if (auto* img = fader ? fader->getComponent<engine::Image>() : nullptr) img->raycastTarget = true;
        co_await engine::wait(1);
        actividad::playState(fader.get(), "Fade_out");
        if (!isInvoking("Salir")) invoke("Salir", 1, [this] { Salir(); });
        co_return;
    }
    contestado = 0;
    if (fase == 2) {
        // Stopping the recording by hand must not leave the class believing that something still
        // plays, or the next questions would take no answer.
        nadaSonando = true;
        BocinaAcual = engine::Handle<BocinaBotonScript>(bocina(faseAudios));
        if (BocinaAcual && BocinaAcual->AudioS) BocinaAcual->AudioS->stop();
        techoMusica(0.4f);
        if (scrolldeAudios) scrolldeAudios->ScrollForward();
        startSequence(EjecutarBocina());
    }
    // The question pager turns after every question but the last; the recording pager above turns
    // only after each third one.
    if (scroll) scroll->ScrollForward();
    co_await engine::wait(0.3);
    // Has to be lowered before DesactivarBotones, which returns at once while it is set.
    ContestoPregunta = false;
    // fase now belongs to the new page. From page 5 to 6 it is 0, the first question of a
    // character not yet heard, so answering stays closed until AlTerminarAudio opens it; otherwise
    // the same recording goes on and the question opens at once.
    if (fase != 0)
        Activar();
    else
        DesactivarBotones(1);
    // Undoes the Disable above. After a third question this is still the finished character's
    // speaker, because EjecutarBocina takes the next one at 0.4 s and only 0.3 s have passed.
    if (BocinaAcual) BocinaAcual->Enable();
    bocinadesactivada = 0;
}

void ScrollControlEscuchandoInfoPreguntas::Salir() {
    // Keeps the unrounded score; the results screen receives the rounded and capped one.
    puntosObtenidos = sumaAciertos * 66.666664f;
    actividad::entregarResultados(app(), Area::kComunicacion, kActividad, puntosEscuchar(sumaAciertos));
}

}  // namespace ondrel
