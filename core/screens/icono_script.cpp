/*
 * Runs one menu icon through its cycle of being chosen, opening the panel and going back. The
 * icons share one camera and one set of panel pieces, so the chosen icon moves those pieces to its
 * own anchors and fills in its own texts. Delayed steps run as sequences, which a new choice stops
 * before it starts its own. The flag iconoExpandido marks the icon that holds the panel: the cross
 * and the continue button may call each icon, and the flag decides what each one does.
 */
#include "core/screens/icono_script.h"

#include "core/screens/menu_music_singleton.h"
#include "core/widgets/boton.h"
#include "core/widgets/menu_helpers.h"
#include "core/widgets/ui_kit.h"
#include "core/widgets/widget_helpers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// Length of a camera glide in seconds, not counting the delay before it.
constexpr float kGlide = 0.25f;

void playState(const engine::Handle<engine::Object>& o, const char* state) { kit::playState(o.get(), state); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

void setLabel(const engine::Handle<engine::Object>& o, const std::string& text) {
    if (!o) return;
    if (auto* t = o->getComponentInChildren<engine::Text>(true)) t->text = text;
}

}  // namespace

void iconoScript::awake() {
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    takeAnchors();
    createMenuMusic();
}

void iconoScript::takeAnchors() {
    // The array's order is the contract with whoever builds the icon: child 0 is the cross's
    // anchor and child 6 the background's. Inserting a child among them shifts the anchors after
    // it.
    H* anchors[] = {&posicionCruz,
                    &posicionCamara,
                    &posicionTituloDelApartado,
                    &posicionImagenDelApartado,
                    &posicionDescripcionDelApartado,
                    &posicionBotonDelApartado,
                    &posicionFondoDelApartado};
    for (size_t i = 0; i < std::size(anchors); ++i) *anchors[i] = H(object().child(i));
}

void iconoScript::createMenuMusic() {
    engine::Object* plantilla = BackgroundMusicMenus.get();
    // The name check leaves one icon in charge of the music, and the find() keeps a second copy
    // from being made when the menu is entered again with music already there.
    if (!plantilla || object().name() != "LiteralidadySarcasmo" || app().find(kNombreMusicaMenus)) return;
    engine::Object& copy = copyMenuMusic(app(), *plantilla);
    // Drops whatever placement came with the template.
    copy.transform = engine::Transform{};
    BackgroundMusicMenus = H(&copy);
}

void iconoScript::play(const std::shared_ptr<engine::AudioClip>& clip) { menu::playFeedback(audioS.get(), clip); }

void iconoScript::setPictureBlocker(bool on) {
    // The blocker is the picture's second child, hence the count check before child(1).
    if (imagenDelApartado && imagenDelApartado->childCount() > 1) setHitTestable(imagenDelApartado->child(1), on);
}

engine::Vec3 iconoScript::cameraPosition() const { return camara ? camara->transform.localPosition : kCamaraInicio; }

// The steps follow one another: the camera glides from 0.3 s to about 0.55 s, the lines expand at
// 0.6 s and the panel appears at 0.9 s.
void iconoScript::esteIconoSeleccionado() {
    // A new choice ends whatever the cross left pending (a glide home, a
    // contraction, an icon coming back).
    stopAllSequences();
    play(entrar);
    // The press area goes at once, not with the delayed expansion, so the icon cannot be chosen
    // again meanwhile.
    setActive(botonIcono, false);
    iconoExpandido = true;
    engine::Vec3 target = kCamaraInicio;
    if (posicionCamara) {
        const engine::Vec3 p = posicionCamara->worldPosition();
        // Takes x and y from the anchor but keeps the home depth of -20, so the camera slides
        // without moving nearer.
        target = {p.x, p.y, kCamaraInicio.z};
    }
    startSequence(moverCamaraDelay(0.3f, cameraPosition(), target));
    startSequence(expanderIconoDelay(0.6f));
    startSequence(aparecerDescripcionDelay(0.9f));
}

// Stopping the sequences first keeps a pending reappearance from bringing this icon back beside
// the open panel.
void iconoScript::otroIconoSeleccionado() {
    stopAllSequences();
    iconoExpandido = false;
    desvanecerIcono();
}

// The icon with the panel closes it at once, contracts after 0.2 s and sends the camera home from
// 0.3 s to about 0.55 s. The other icons come back at 0.55 s, as the glide ends.
void iconoScript::atras() {
    play(regresar);
    if (iconoExpandido) {
        desvanecerDescripcion();
        startSequence(contraerIconoDelay(0.2f));
        startSequence(moverCamaraDelay(0.3f, cameraPosition(), kCamaraInicio));
    } else {
        startSequence(reaparecerIconoDelay(0.55f));
    }
    // Cleared after the branch above has read it.
    iconoExpandido = false;
}

void iconoScript::BotonContinuar() {
    // The button may call each icon; those that do not hold the panel stop here.
    if (!iconoExpandido) return;
    // A destination not built yet: say so in the log and leave the panel
    // open, so the cross still leads back.
    if (!app().hasScene(nombreSubMenu)) {
        engine::Log::write("La escena " + nombreSubMenu + " todavía no existe");
        return;
    }
    // During the 0.9 s before the scene loads, the button is disabled and the cross and picture
    // blocker stop taking touches.
    if (botonDelApartado)
        if (auto* b = botonDelApartado->getComponent<Boton>()) b->Disable();
    setHitTestable(cruz.get(), false);
    setPictureBlocker(false);
    invoke("Continuar", 0.9, [this] { Continuar(); });
    // A second call now returns at the first check and does not schedule another load.
    iconoExpandido = false;
}

void iconoScript::SeleccionarIconoSettings() {
    play(iconoSettings);
    playState(botonSettings, "Seleccionar");
    menu::fadeOutBlocking(menu::faderOr(fader.get()));
    // The scene change waits one second, giving the animation and the fade time to run.
    invoke("Salir", 1.0, [this] { Salir(); });
}

// Destroys nothing itself; it asks the music singleton to stop the persistent music.
void iconoScript::DestruirObjeto() { MenuMusicSingleton::detenerMusicaPersistente(); }

void iconoScript::Continuar() { app().loadScene(nombreSubMenu); }
void iconoScript::Salir() { app().loadScene("MenuSettings"); }

void iconoScript::expanderIcono() {
    DesvanecerIconosAdicionales();
    setPictureBlocker(true);
    playState(textoIcono, "Desvanecer");
    playState(circulo, "circulo_desvanecer");
    playState(imagenIcono, "icono_desvanecer");
    playState(linea1, "Expander_linea1");
    playState(linea2, "Expander_linea2");
    playState(linea3, "Expander_linea3");
    playState(linea4, "Expander_linea4");
}

// Does not bring back the settings, information and quit icons: reaparecerIcono() does, run by the
// icons that were not expanded.
void iconoScript::contraerIcono() {
    setActive(botonIcono, true);
    setPictureBlocker(false);
    playState(textoIcono, "Reaparecer");
    playState(circulo, "circulo_reaparecer");
    playState(imagenIcono, "icono_reaparecer");
    playState(linea1, "Contraer_linea1");
    playState(linea2, "Contraer_linea2");
    playState(linea3, "Contraer_linea3");
    playState(linea4, "Contraer_linea4");
}

// Places the shared pieces and fills in this icon's content before playing the states that make
// them visible, so the previous icon's texts do not show.
void iconoScript::aparecerDescripcion() {
    const std::pair<H*, H*> moves[] = {{&textoDescripcionDelApartado, &posicionDescripcionDelApartado},
                                       {&textoTituloDelApartado, &posicionTituloDelApartado},
                                       {&imagenDelApartado, &posicionImagenDelApartado},
                                       {&fondoDelApartado, &posicionFondoDelApartado},
                                       {&botonDelApartado, &posicionBotonDelApartado},
                                       {&cruz, &posicionCruz}};
    for (auto [o, anchor] : moves)
        if (*o && *anchor) menu::moveOnto(**o, **anchor);
    // The outline frames the picture wherever it goes.
    if (contornoImagenApartado && posicionImagenDelApartado)
        menu::moveOnto(*contornoImagenApartado, *posicionImagenDelApartado);
    setLabel(textoDescripcionDelApartado, DescripcionDelApartado);
    setLabel(textoTituloDelApartado, tituloDelApartado);
    if (imagenDelApartado)
        if (auto* img = imagenDelApartado->getComponent<engine::Image>()) img->sprite = spriteDeImagenDelApartado;
    setActive(cruz, true);
    setHitTestable(cruz.get(), true);
    // The open panel takes the touches, so nothing under it can be pressed.
    setHitTestable(fondoDelApartado.get(), true);
    playState(textoDescripcionDelApartado, "Reaparecer");
    playState(textoTituloDelApartado, "Reaparecer");
    playState(imagenDelApartado, "icono_reaparecer");
    playState(contornoImagenApartado, "icono_reaparecer");
    playState(fondoDelApartado, "fondo_reaparecer");
    setActive(botonDelApartado, true);
}

// Undoes aparecerDescripcion() but leaves the pieces at this icon's anchors; the next icon to open
// moves them.
void iconoScript::desvanecerDescripcion() {
    setActive(cruz, false);
    setHitTestable(fondoDelApartado.get(), false);
    playState(textoDescripcionDelApartado, "Desvanecer");
    playState(textoTituloDelApartado, "Desvanecer");
    playState(imagenDelApartado, "icono_desvanecer");
    playState(contornoImagenApartado, "icono_desvanecer");
    playState(fondoDelApartado, "fondo_desvanecer");
    setActive(botonDelApartado, false);
}

// Leaves the four lines alone, since an icon that was not chosen has not expanded them.
void iconoScript::desvanecerIcono() {
    setActive(botonIcono, false);
    playState(textoIcono, "Desvanecer");
    playState(circulo, "circulo_desvanecer");
    playState(imagenIcono, "icono_desvanecer");
}

void iconoScript::reaparecerIcono() {
    AparecerIconosAdicionales();
    setActive(botonIcono, true);
    playState(textoIcono, "Reaparecer");
    playState(circulo, "circulo_reaparecer");
    playState(imagenIcono, "icono_reaparecer");
}

void iconoScript::AparecerIconosAdicionales() {
    for (H* h : {&botonSettings, &botonInformacion, &botonSalir}) playState(*h, "Aparecer");
}

void iconoScript::DesvanecerIconosAdicionales() {
    for (H* h : {&botonSettings, &botonInformacion, &botonSalir}) playState(*h, "Desaparecer");
}

engine::Sequence iconoScript::expanderIconoDelay(float seconds) {
    co_await engine::wait(seconds);
    expanderIcono();
}

engine::Sequence iconoScript::contraerIconoDelay(float seconds) {
    co_await engine::wait(seconds);
    contraerIcono();
}

engine::Sequence iconoScript::aparecerDescripcionDelay(float seconds) {
    co_await engine::wait(seconds);
    aparecerDescripcion();
}

engine::Sequence iconoScript::reaparecerIconoDelay(float seconds) {
    co_await engine::wait(seconds);
    reaparecerIcono();
}

engine::Sequence iconoScript::moverCamaraDelay(float seconds, engine::Vec3 posicion1, engine::Vec3 posicion2) {
    co_await engine::wait(seconds);
    co_await moverCamara(posicion1, posicion2, kGlide);
}

// Moves in a straight line at constant speed. With a duration of 0.25, 0.1 s elapsed gives t =
// 0.4. A duration of zero skips the loop, so nothing is divided by it, and the camera jumps to the
// end.
engine::Sequence iconoScript::moverCamara(engine::Vec3 posicion1, engine::Vec3 posicion2, float duracion) {
    float elapsed = 0;
    while (elapsed < duracion) {
        // The camera may vanish between frames, so the handle is checked on each pass.
        if (!camara) co_return;
        const float t = elapsed / duracion;
        camara->transform.localPosition = {engine::lerp(posicion1.x, posicion2.x, t),
                                           engine::lerp(posicion1.y, posicion2.y, t),
                                           engine::lerp(posicion1.z, posicion2.z, t)};
        co_await engine::nextFrame();
        elapsed += static_cast<float>(app().time().deltaTime);
    }
    // Inside the loop t stays below 1, so this last step puts the camera exactly on its target.
    if (camara) camara->transform.localPosition = posicion2;
}

}  // namespace ondrel
