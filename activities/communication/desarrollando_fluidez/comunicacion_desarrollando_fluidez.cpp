/*
 * Drives a paged sentence-completion activity from taps and typing. The page number comes from the
 * shared index and is copied into fase, which picks the page's widgets and flags. Choosing an
 * option or editing the input stops the running sequences and starts one that rewrites the
 * sentence from the stem kept in OriginalStr. The outcome lands in faseRespondida, which
 * ActualizarFlechas turns into the forward arrow's state and SonidoIteracion checks before
 * scrolling on. Once Terminar is set, the tap and typing handlers return at once and the result is
 * delivered after a fade.
 */
#include "activities/communication/desarrollando_fluidez/comunicacion_desarrollando_fluidez.h"

#include "core/actividad/actividad.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace ondrel {

using engine::Color;
using engine::Handle;
using engine::Object;

namespace {

constexpr const char* kClase = "ComunicacionDesarrollandoFluidez";
const Color kNegro = Color(0, 0, 0, 1);
// A field set aside for a chosen answer: light enough that its hint, text and counter stay readable.
const Color kGrisInput = Color::bytes(224, 224, 224);

// Relies on the child order that the scene's opcion builds: label at 0, underline at 1. A button
// without that child gives null, which callers test.
engine::Text* etiquetaDe(Object& boton) {
    Object* c = boton.childCount() > 0 ? boton.child(0) : nullptr;
    return c ? c->getComponent<engine::Text>() : nullptr;
}
engine::Image* subrayadoDe(Object& boton) {
    Object* c = boton.childCount() > 1 ? boton.child(1) : nullptr;
    return c ? c->getComponent<engine::Image>() : nullptr;
}
void fijarImagen(engine::Image* img, const std::string& sprite) {
    if (img) img->sprite = sprite;
}
void fijarTexto(engine::Text* t, const std::string& texto) {
    if (!t) return;
    t->text = texto;
    t->bold = false;
}
// The underline's colour is the record of the choice: exact black means not chosen. NoSeleccionado
// and the scene's initial underline must therefore use this same black, or Seleccionar takes the
// wrong branch.
bool esNegro(const Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 1; }

}  // namespace

std::string fraseConRespuesta(const std::string& stem, const std::string& respuesta) {
    // kBlanco already carries the full stop, so both results end in one.
    if (respuesta.empty()) return stem + ComunicacionDesarrollandoFluidez::kBlanco;
    return stem + "<color=green>" + engine::escapeRichText(respuesta) + "</color>.";
}

void ComunicacionDesarrollandoFluidez::start() {
    actividad::inicioActividad(app());
    audioS = Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    flechaAtras(false);
    flechaAdelante(false);
    index = actividad::IndexTableManager::deEscena(app());
    // Pages are shuffled before they are filled, because llenarPagina(p) shows whatever entry now
    // stands at p. With more than nine entries, those shuffled past the ninth are not shown.
    engine::pairSwapShuffle(datosIteraciones, engine::Random::forClass(kClase));
    for (size_t p = 0; p < kPaginas; ++p) llenarPagina(p);
    // The inputs stay hidden until ActivarInputField shows the one on the current page.
    for (ObjetosIteraciones& o : iteracionObjetos)
        if (o.inputField) o.inputField->object().setActive(false);
}

void ComunicacionDesarrollandoFluidez::llenarPagina(size_t p) {
    // Flags are cleared before the size check, so a page without data or widgets still starts
    // unanswered.
    faseRespondida[p] = false;
    YaEstaEnInputField[p] = false;
    if (p >= datosIteraciones.size() || p >= iteracionObjetos.size()) return;
    DatosIteraciones& d = datosIteraciones[p];
    engine::Random& rng = engine::Random::forClass(kClase);
    // Only the first sentence and the first three options are shown, so the shuffle also decides
    // which ones appear when the content offers more.
    engine::pairSwapShuffle(d.frases, rng);
    engine::pairSwapShuffle(d.opciones, rng);
    // Pads a short list with empty options, so that indexes 0 to 2 below exist; longer lists keep
    // their size.
    d.opciones.resize(std::max<size_t>(d.opciones.size(), 3));
    ObjetosIteraciones& o = iteracionObjetos[p];
    fijarImagen(o.imagenOpcion1.get(), d.opciones[0].imagenDelBoton);
    fijarImagen(o.imagenOpcion2.get(), d.opciones[1].imagenDelBoton);
    fijarImagen(o.imagenOpcion3.get(), d.opciones[2].imagenDelBoton);
    fijarTexto(o.opcion1Text.get(), d.opciones[0].opcionStr);
    fijarTexto(o.opcion2Text.get(), d.opciones[1].opcionStr);
    fijarTexto(o.opcion3Text.get(), d.opciones[2].opcionStr);
    if (o.textoFrase) o.textoFrase->text = d.frases.empty() ? std::string(kBlanco) : d.frases[0].fraseStr;
}

void ComunicacionDesarrollandoFluidez::fixedUpdate() {
    // Arrows are refreshed when the page changes, not on each tick. ActualizarFlechas also reads
    // the index, so a change it met first goes unnoticed here but has already been applied.
    const int anterior = fase;
    if (index) fase = index->fase;
    if (textoFase) textoFase->text = std::to_string(fase + 1) + "/" + std::to_string(kPaginas);
    if (fase != anterior) ActualizarFlechas();
}

bool ComunicacionDesarrollandoFluidez::resting() const {
    return actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas));
}

void ComunicacionDesarrollandoFluidez::flechaAtras(bool on) {
    if (!botonAtras) return;
    actividad::playState(botonAtras.get(), on ? "Habilitar" : "Deshabilitar");
    // Hit-testing doubles as the stored on/off state: ActualizarFlechas and mostrarEstado read it
    // back to decide what the arrow should show.
    if (auto* img = botonAtras->getComponent<engine::Image>()) img->raycastTarget = on;
}

void ComunicacionDesarrollandoFluidez::flechaAdelante(bool on) {
    if (!botonAdelante) return;
    actividad::playState(botonAdelante.get(), on ? "Habilitar" : "Deshabilitar");
    if (auto* img = botonAdelante->getComponent<engine::Image>()) img->raycastTarget = on;
}

// Page 0 has no way back. On pages 1 to 8 the back arrow is switched on only if it was off, which
// avoids restarting its state. A page outside the range returns before faseRespondida is indexed.
void ComunicacionDesarrollandoFluidez::ActualizarFlechas() {
    if (index) fase = index->fase;
    if (fase == 0) {
        flechaAtras(false);
    } else if (fase >= 1 && fase < kPaginas) {
        auto* img = botonAtras ? botonAtras->getComponent<engine::Image>() : nullptr;
        if (img && !img->raycastTarget) flechaAtras(true);
    } else {
        return;
    }
    flechaAdelante(faseRespondida[static_cast<size_t>(fase)]);
}

void ComunicacionDesarrollandoFluidez::detenerSecuencias() {
    // A flash stopped during its wait does not reach its own mostrarEstado, so both arrows are
    // restored here or one could stay highlighted.
    stopAllSequences();
    for (Object* f : {botonAtras.get(), botonAdelante.get()}) mostrarEstado(f);
}

// The arrow's state colour, also after a flash where its state is unchanged
// (an animator does not replay the state it is in).
void ComunicacionDesarrollandoFluidez::mostrarEstado(Object* flecha) {
    auto* img = flecha ? flecha->getComponent<engine::Image>() : nullptr;
    if (!img) return;
    img->color = img->raycastTarget ? actividad::color::boton : actividad::color::botonDeshabilitado;
    actividad::playState(flecha, img->raycastTarget ? "Habilitar" : "Deshabilitar");
}

void ComunicacionDesarrollandoFluidez::reiniciarPagina() {
    // The flag is cleared first, so that ActualizarFlechas greys the forward arrow.
    faseRespondida[static_cast<size_t>(fase)] = false;
    ActualizarFlechas();
    // Seleccionar has just stored fase in faseGuardada. They differ here only if ActualizarFlechas
    // picked up a new page from the index, and then the running sequences are left alone.
    if (fase == faseGuardada) detenerSecuencias();
}

// Works as a toggle on the tapped option: a black or absent underline means choose it, another
// colour means clear it. The scene calls NoSeleccionado on the other options first, so one choice
// at most stays marked.
void ComunicacionDesarrollandoFluidez::Seleccionar(Object& boton) {
    if (Terminar || !paginaValida()) return;
    faseGuardada = fase;
    // The sentence is about to stop showing the field's text, so the next visit to the input must
    // write it again.
    YaEstaEnInputField[static_cast<size_t>(fase)] = false;
    engine::Text* label = etiquetaDe(boton);
    engine::Image* linea = subrayadoDe(boton);
    ObjetosIteraciones& o = pagina();
    auto* flecha = botonAdelante ? botonAdelante->getComponent<botonFlecha3>() : nullptr;
    if (!linea || esNegro(linea->color)) {
        actividad::playFeedback(audioS.get(), sonidoSel);
        if (label) label->bold = true;
        if (linea) linea->color = lineaCeleste;
        // Must come before startSequence: it stops the running sequences and would stop the new
        // one too.
        reiniciarPagina();
        startSequence(EscribirRespuestaSeleccionada(o.textoFrase, label ? label->text : ""));
        if (o.inputField && o.inputField->object().activeSelf())
            if (auto* img = o.inputField->object().getComponent<engine::Image>()) img->color = kGrisInput;
        // This runs while the word may still be in typing. SonidoIteracion scrolls forward only
        // once faseRespondida is set, whatever the arrow looks like. The last page, 8, is left
        // out.
        if (fase <= 7 && flecha) flecha->Enable();
    } else {
        actividad::playFeedback(audioS.get(), sonidoDes);
        reiniciarPagina();
        // An empty answer puts the white blank back in one step.
        startSequence(EscribirRespuestaCorrecta(o.textoFrase, ""));
        NoSeleccionado(boton);
        if (flecha) flecha->Disable();
    }
}

void ComunicacionDesarrollandoFluidez::NoSeleccionado(Object& boton) {
    if (engine::Text* label = etiquetaDe(boton)) label->bold = false;
    if (engine::Image* linea = subrayadoDe(boton)) linea->color = kNegro;
}

// Keeps the text before the blank as the page's stem, so "Yo soy " followed by kBlanco stores "Yo
// soy ". Once an answer has replaced the blank there is no match and the earlier stem stays, which
// lets later answers be written from a sentence already filled or half typed.
void ComunicacionDesarrollandoFluidez::guardarOriginal(const engine::Text& label) {
    const size_t at = label.text.find(kBlanco);
    if (at != std::string::npos) OriginalStr[static_cast<size_t>(fase)] = label.text.substr(0, at);
}

engine::Sequence ComunicacionDesarrollandoFluidez::EscribirRespuestaSeleccionada(Handle<engine::Text> textObject,
                                                                                 std::string respuesta) {
    if (Terminar || !textObject || fase < 0 || fase >= kPaginas) co_return;
    // Taken before the first suspension, so the flag set at the end belongs to the page where
    // typing began.
    const size_t p = static_cast<size_t>(fase);
    if (fase >= 1) {
        // Back is switched off as typing starts; the ActualizarFlechas call at the end can switch
        // it on again.
        flechaAtras(false);
        co_await engine::nextFrame();
        if (!textObject) co_return;
    }
    guardarOriginal(*textObject);
    std::string blanco = kBlanco;
    // Turns the blank's white tag green and leaves the rest as it is. kBlanco must contain
    // "#FFFFFF": without it find returns npos and replace throws.
    blanco.replace(blanco.find("#FFFFFF"), 7, "green");
    // Work is done on code points, so an erase cannot cut an accented letter in half.
    std::u32string trabajo = engine::decodeUtf8(OriginalStr[p] + blanco);
    // The search covers stem and blank together, so an underscore in the stem would move a forward
    // and the loop would delete sentence text as well.
    const size_t a = trabajo.find(U'_');
    const size_t b = trabajo.rfind(U'_');
    if (a == std::u32string::npos) {
        engine::Log::write("Desarrollando fluidez: la frase de la página " + std::to_string(p + 1) +
                           " no tiene espacio en blanco");
        co_return;
    }
    // Erases from the last underscore back to the first. For the eight of kBlanco b - a is 7, so i
    // runs from 0 to 7 and pauses a frame at 0, 2, 4 and 6.
    for (size_t i = 0; i <= b - a; ++i) {
        if (Terminar || !textObject) co_return;
        trabajo.erase(b - i, 1);
        textObject->text = engine::encodeUtf8(trabajo);
        if (i % 2 == 0) co_await engine::nextFrame();
    }
    // With the underscores gone, a is where the answer goes: cabeza ends in the green opening tag
    // and cola is the closing tag and stop.
    const std::string cabeza = engine::encodeUtf8(trabajo.substr(0, a));
    const std::string cola = engine::encodeUtf8(trabajo.substr(a));
    const size_t n = engine::codePointCount(respuesta);
    for (size_t j = 0; j < n; ++j) {
        if (Terminar || !textObject) co_return;
        // The whole prefix is escaped anew at each step, so no half-written escape is shown. A
        // five-letter word pauses after letters 1, 3 and 5.
        textObject->text = cabeza + engine::escapeRichText(engine::codePointPrefix(respuesta, j + 1)) + cola;
        if (j % 2 == 0) co_await engine::nextFrame();
    }
    if (Terminar) co_return;
    // Reached only after the last letter, so a sequence stopped midway does not mark the page as
    // answered.
    faseRespondida[p] = true;
    ActualizarFlechas();
}

// Writes the whole sentence at once and leaves faseRespondida to its callers.
engine::Sequence ComunicacionDesarrollandoFluidez::EscribirRespuestaCorrecta(Handle<engine::Text> textObject,
                                                                             std::string respuesta) {
    if (Terminar || !textObject || fase < 0 || fase >= kPaginas) co_return;
    guardarOriginal(*textObject);
    textObject->text = fraseConRespuesta(OriginalStr[static_cast<size_t>(fase)], respuesta);
    co_await engine::nextFrame();
}

void ComunicacionDesarrollandoFluidez::ActivarInputField(const std::string& nombreObjeto) {
    if (Terminar || !paginaValida()) return;
    // The button clicks; a press on the field itself arrives with another name and stays silent.
    if (nombreObjeto == "OtraRespuesta") actividad::playFeedback(audioS.get(), sonidoSel);
    engine::InputField* input = pagina().inputField.get();
    if (!input) return;
    if (!input->object().activeSelf()) input->object().setActive(true);
    input->activateInputField();
    colorearInputFieldNormal();
    // Text left in the field from before counts as an answer straight away, without waiting for
    // the typing to end.
    faseRespondida[static_cast<size_t>(fase)] = !input->text().empty();
    ActualizarFlechas();
}

void ComunicacionDesarrollandoFluidez::colorearInputFieldNormal() {
    ObjetosIteraciones& o = pagina();
    if (!o.inputField) return;
    // Undoes the grey that Seleccionar gives the field when an option is chosen.
    if (auto* img = o.inputField->object().getComponent<engine::Image>()) img->color = Color::white();
    const size_t p = static_cast<size_t>(fase);
    // Repeated taps in the field leave the sentence alone; only the first entry after a choice, or
    // after the page was filled, rewrites it.
    if (YaEstaEnInputField[p]) return;
    detenerSecuencias();
    const std::string& texto = o.inputField->text();
    // The sequence takes its answer by value, so later edits to the field do not alter the word
    // being typed.
    if (!texto.empty())
        startSequence(EscribirRespuestaSeleccionada(o.textoFrase, texto));
    else
        startSequence(EscribirRespuestaCorrecta(o.textoFrase, ""));
    YaEstaEnInputField[p] = true;
}

void ComunicacionDesarrollandoFluidez::EscribirEnLasLineas(int) {
    // Writing the text back raises one nested change; the guard lets this
    // outer call finish the work alone.
    if (Terminar || escribiendoEnLineas_ || !paginaValida()) return;
    engine::InputField* input = pagina().inputField.get();
    if (!input) return;
    escribiendoEnLineas_ = true;
    std::string limpio = input->text();
    // Typed underscores are dropped: "a_b" becomes "ab".
    std::erase(limpio, '_');
    input->setText(limpio);
    detenerSecuencias();
    // The field is read again after setText, so sentence and flag follow what it really holds.
    // Clearing it brings the blank back and greys forward.
    startSequence(EscribirRespuestaCorrecta(pagina().textoFrase, input->text()));
    faseRespondida[static_cast<size_t>(fase)] = !input->text().empty();
    ActualizarFlechas();
    escribiendoEnLineas_ = false;
}

engine::Sequence ComunicacionDesarrollandoFluidez::Colorear(Handle<Object> flecha) {
    if (auto* img = flecha ? flecha->getComponent<engine::Image>() : nullptr) img->color = lineaCeleste;
    co_await engine::wait(0.1);
    // The arrow may be gone after the wait; mostrarEstado accepts null.
    mostrarEstado(flecha.get());
}

void ComunicacionDesarrollandoFluidez::SonidoIteracion(Object& boton) {
    if (Terminar) return;
    // The arrows are told apart by object name, so these strings must match the names given in the
    // scene.
    const bool adelante = boton.name() == "BotonAdelante";
    const bool atras = boton.name() == "BotonAtras";
    if (fase >= 0 && fase <= 7) {
        startSequence(Colorear(Handle<Object>(&boton)));
    } else if (fase == 8) {
        if (adelante) {
            if (modalGuardar) modalGuardar->setActive(true);
            if (modalSalir) modalSalir->setActive(false);
            actividad::playState(modalGuardar.get(), "AbrirModal");
        }
        if (atras) startSequence(Colorear(Handle<Object>(&boton)));
    }
    // Forward needs an answered page; back, below, does not. Page 8 plays the finishing sound
    // instead of the page turn.
    if (adelante && fase >= 0 && fase < kPaginas && faseRespondida[static_cast<size_t>(fase)]) {
        actividad::playFeedback(audioS.get(), fase == 8 ? terminarActividad : cambiarIteracion);
        if (scroll) scroll->ScrollForward();
    }
    if (atras) {
        actividad::playFeedback(audioS.get(), cambiarIteracion);
        if (scroll) scroll->ScrollBack();
    }
}

void ComunicacionDesarrollandoFluidez::TerminarAct() {
    if (Terminar) return;
    startSequence(TerminarActividad());
}

engine::Sequence ComunicacionDesarrollandoFluidez::TerminarActividad() {
    // Set before the first suspension, so a second confirmation during the fade finds it and
    // returns.
    Terminar = true;
    co_await engine::nextFrame();
    actividad::playState(fader.get(), "Fade_out");
    invoke("Salir", 1, [this] { Salir(); });
    actividad::playFeedback(audioS.get(), terminarActividad);
}

void ComunicacionDesarrollandoFluidez::Salir() {
    actividad::entregarResultados(app(), Area::kComunicacion, kActividad, 1000);
}

void ComunicacionDesarrollandoFluidez::DesactivarModalRegresar() {
    if (modalGuardar) modalGuardar->setActive(false);
}

// The finish dialog's back answer hides that dialog first and then calls this; SonidoIteracion
// makes the opposite swap when it opens the finish dialog.
void ComunicacionDesarrollandoFluidez::ActivarModalSalir() {
    if (modalSalir) modalSalir->setActive(true);
}

}  // namespace ondrel
