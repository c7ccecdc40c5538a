/*
 * Runs the intro as a chain of sequences. The first update starts the opening narration and
 * schedules the captions; once the audio source falls silent, update opens the joy section, and
 * from there each examples sequence starts the next section's typing, until anger's loads the
 * activity. Joy starts its typing and its examples together, while the other sections start their
 * examples after the typing. ReproducirAudio and EscribirAlegria make the two steps in update
 * happen once. The waits are mirrored by constants in linea_tiempo_intro.cpp; both must change
 * together, or the progress bar no longer ends with the load.
 */
#include "activities/recognition/intro_expresiones/video_expresiones.h"

#include "core/actividad/actividad.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"
#include "engine/text/utf8.h"

namespace ondrel {

namespace {

constexpr const char* kActividad = "Reconocimiento_Expresiones";
constexpr double kSubtitulos[] = {1, 7, 13, 19};

void mostrar(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}
void mostrar(const engine::Handle<engine::Text>& t, bool on) {
    if (t) t->object().setActive(on);
}

}  // namespace

// Hides what the opening must not show. Fear and anger are not listed because the scene builder
// has already hidden them; it also puts the audio source on this same object.
void VideoExpresiones::start() {
    MenuMusicSingleton::detenerMusicaPersistente();
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    app().setTargetFrameRate(30);
    mostrar(Alegria, false);
    mostrar(DescripcionAlegria, false);
    mostrar(Tristeza, false);
    mostrar(DescripcionTristeza, false);
    mostrar(boca2, false);
}

void VideoExpresiones::update() {
    // The narration has to start ahead of the isPlaying check further down; the other way round
    // the source would be found silent and joy would open on the first frame.
    if (!ReproducirAudio) {
        voz(intro);
        ComenzoAReproducirElAudio.invoke(*this);
        ReproducirAudio = true;
        void (VideoExpresiones::*aparece[])() = {&VideoExpresiones::AparecerTexto1, &VideoExpresiones::AparecerTexto2,
                                                 &VideoExpresiones::AparecerTexto3, &VideoExpresiones::AparecerTexto4};
        // f copies the member pointer, since aparece is gone by the time the first caption is due
        // at 1 s.
        for (size_t i = 0; i < 4; ++i)
            invoke("AparecerTexto" + std::to_string(i + 1), kSubtitulos[i], [this, f = aparece[i]] { (this->*f)(); });
    }
    // The flag matters after the opening too: the source also falls silent between later clips,
    // and joy would start again each time.
    if (audioS && !audioS->isPlaying() && !EscribirAlegria) TextoAlegría();
    actividad::playState(boca.get(), "boca_anim_expresiones");
    actividad::playState(ojo_izq.get(), "ojos_anim");
    actividad::playState(ojo_der.get(), "ojos_anim");
    actividad::playState(personaje.get(), "personaje_anim");
}

void VideoExpresiones::aparecer(const H& caption) { actividad::playState(caption.get(), "texto_anim"); }

void VideoExpresiones::voz(const Clip& clip) { actividad::reproducirVoz(audioS.get(), clip); }

// Switches the face, the eyes and one mouth, leaving the other mouth alone. After TextoAlegría has
// hidden boca, later calls pass boca2, so the opening mouth stays hidden.
void VideoExpresiones::mostrarPersonaje(bool on, const H& bocaActual) {
    for (const H* o : std::initializer_list<const H*>{&personaje, &bocaActual, &ojo_izq, &ojo_der}) mostrar(*o, on);
}

VideoExpresiones::Partes VideoExpresiones::partes(Seccion s) const {
    switch (s) {
        case kAlegria:
            return {Alegria, DescripcionAlegria, alegria, cuandoAlegres, textoAlegria};
        case kTristeza:
            return {Tristeza, DescripcionTristeza, tristeza, cuandoTristes, textoTristeza};
        case kMiedo:
            return {Miedo, DescripcionMiedo, miedo, cuandoMiedo, textoMiedo};
        case kEnojo:
            break;
    }
    return {Enojo, DescripcionEnojo, enojo, cuandoEnojo, textoEnojo};
}

void VideoExpresiones::TextoAlegría() {
    for (const H* o : {&texto1, &texto2, &texto3, &texto4}) mostrar(*o, false);
    mostrarPersonaje(false, boca);
    mostrar(Alegria, true);
    mostrar(DescripcionAlegria, true);
    voz(alegria);
    // Typing and examples run side by side: 120 characters take 6.1 s, and the examples' own wait
    // of 18 s leaves the rest for reading.
    startSequence(EscribirTextoLinea(textoAlegria, DescripcionAlegria));
    EscribirAlegria = true;
    startSequence(MostrarImagenes(Boton[0], Boton[1], Boton[2], Boton[3]));
}

void VideoExpresiones::AudioCuando() { actividad::playState(boca2.get(), "boca_anim_expresiones2"); }

void VideoExpresiones::CargarEscena() { app().loadScene(kActividad); }

// The first 0, 1, 2, ... characters, two more every 0.1 s; one frame after the whole text it ends.
engine::Sequence VideoExpresiones::EscribirTextoLinea(std::string texto, engine::Handle<engine::Text> lineaTexto) {
    // Counted in code points, so an accented letter, two bytes in UTF-8, is never cut in half.
    const size_t n = engine::codePointCount(texto);
    for (size_t i = 0; i <= n; ++i) {
        if (!lineaTexto) co_return;
        lineaTexto->text = engine::codePointPrefix(texto, i);
        // Pauses on even counts: 5 characters pause at 0, 2 and 4, which makes the 0.3 s that
        // duracionTecleo(5) gives, and the fifth appears without a pause of its own.
        if (i % 2 == 0) co_await engine::wait(0.1);
    }
    co_await engine::nextFrame();
}

engine::Sequence VideoExpresiones::EscribirTextoLineaTristeza(std::string texto, engine::Handle<engine::Text> l) {
    return escribirSeccion(kTristeza, std::move(texto), l);
}
engine::Sequence VideoExpresiones::EscribirTextoLineaMiedo(std::string texto, engine::Handle<engine::Text> l) {
    return escribirSeccion(kMiedo, std::move(texto), l);
}
engine::Sequence VideoExpresiones::EscribirTextoLineaEnojo(std::string texto, engine::Handle<engine::Text> l) {
    return escribirSeccion(kEnojo, std::move(texto), l);
}

engine::Sequence VideoExpresiones::MostrarImagenes(H b1, H b2, H b3, H b4) {
    return imagenesSeccion(kAlegria, {b1, b2, b3, b4});
}
engine::Sequence VideoExpresiones::MostrarImagenesTristeza(H b1, H b2, H b3, H b4) {
    return imagenesSeccion(kTristeza, {b1, b2, b3, b4});
}
engine::Sequence VideoExpresiones::MostrarImagenesMiedo(H b1, H b2, H b3, H b4) {
    return imagenesSeccion(kMiedo, {b1, b2, b3, b4});
}
engine::Sequence VideoExpresiones::MostrarImagenesEnojo(H b1, H b2, H b3, H b4) {
    return imagenesSeccion(kEnojo, {b1, b2, b3, b4});
}

// Sadness, fear and anger: the title and description, the narration and the
// typing, then 5 s, then the examples.
engine::Sequence VideoExpresiones::escribirSeccion(Seccion s, std::string texto, engine::Handle<engine::Text> linea) {
    const Partes p = partes(s);
    mostrarPersonaje(false, boca2);
    mostrar(p.titulo, true);
    mostrar(p.descripcion, true);
    voz(p.clip);
    co_await EscribirTextoLinea(std::move(texto), linea);
    co_await engine::wait(5);
    // Four slots per section in enum order: sadness takes Boton[4] to [7], fear [8] to [11] and
    // anger [12] to [15].
    const size_t k = static_cast<size_t>(s) * 4;
    auto next = s == kTristeza ? &VideoExpresiones::MostrarImagenesTristeza
                : s == kMiedo  ? &VideoExpresiones::MostrarImagenesMiedo
                               : &VideoExpresiones::MostrarImagenesEnojo;
    startSequence((this->*next)(Boton[k], Boton[k + 1], Boton[k + 2], Boton[k + 3]));
}

// The character says when we feel so while the four examples show one a
// second; the last stays 4 s (2 s in the anger section, which then loads the
// activity with its examples still shown).
engine::Sequence VideoExpresiones::imagenesSeccion(Seccion s, std::array<H, 4> botones) {
    // Joy alone waits here, because its typing began at the same moment; the other sections arrive
    // after their typing and a 5 s pause.
    if (s == kAlegria) co_await engine::wait(18);
    const Partes p = partes(s);
    mostrar(p.titulo, false);
    mostrar(p.descripcion, false);
    mostrarPersonaje(true, boca2);
    voz(p.cuando);
    AudioCuando();
    co_await engine::wait(1);
    for (size_t i = 0; i < botones.size(); ++i) {
        mostrar(botones[i], true);
        co_await engine::wait(i < 3 ? 1 : s == kEnojo ? 2 : 4);
    }
    if (s == kEnojo) {
        CargarEscena();
        co_return;
    }
    for (const H& b : botones) mostrar(b, false);
    siguiente(s);
}

// Anger returns before this call, so the final branch means fear.
void VideoExpresiones::siguiente(Seccion s) {
    if (s == kAlegria)
        startSequence(EscribirTextoLineaTristeza(textoTristeza, DescripcionTristeza));
    else if (s == kTristeza)
        startSequence(EscribirTextoLineaMiedo(textoMiedo, DescripcionMiedo));
    else
        startSequence(EscribirTextoLineaEnojo(textoEnojo, DescripcionEnojo));
}

}  // namespace ondrel
