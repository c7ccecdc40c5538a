/*
 * Plays a spoken sentence for a tapped cloud and runs the page arrows and the finish dialog around
 * it. NubesSonidos looks up the cloud's parts by name, picks the clip by number and stored gender,
 * and schedules the lights, the voice and finally sonidoTermino. `Presionado` is held from the
 * accepted tap until that last step, and further taps are ignored meanwhile. fixedUpdate copies
 * the page from the index table into `fase`, which the arrows, the sounds and the dialog depend
 * on.
 */
#include "activities/selfesteem/habla_contigo/scroll_habla_contigo.h"

#include "core/actividad/actividad.h"
#include "core/data/profile_keys.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/world/sprite_renderer.h"

namespace ondrel {

namespace {

struct Clips {
    const char* hombre;
    const char* mujer;
};
// Rows follow the cloud numbers, one lower: "nube2" reads row 1, so reordering them would give
// clouds the wrong voice.
constexpr std::array<Clips, ScrollHablaContigo::kNubes> kClips = {{
    {"OrgullosoDeMi", "OrgullosaDeMi"},
    {"ConfioEnMiHombre", "ConfioEnMi"},
    {"SoyUnico", "SoyUnica"},
    {"CadaDiaMejor", "CadaDiaMejor"},
    {"MeValoro", "MeValoro"},
    {"SoyAutentico", "SoyAutentica"},
    {"VoyBien", "VoyMuyBien"},
    {"CreoEnMi", "CreoMi"},
    {"SoyIncreible", "SoyIncreible"},
}};

// 1..9 for "nube1".."nube9", else 0.
int numeroDeNube(const std::string& nombre) {
    // The exact length keeps the names of a cloud's parts out: "nube1fondo" begins the same way
    // but gives 0.
    if (nombre.size() != 5 || nombre.rfind("nube", 0) != 0 || nombre[4] < '1' || nombre[4] > '9') return 0;
    return nombre[4] - '0';
}

void setActive(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

bool ScrollHablaContigo::esHombre(const std::string& genero) { return genero == profile_keys::kHombre; }

std::string ScrollHablaContigo::rutaClip(const std::string& nube, const std::string& genero) {
    const int n = numeroDeNube(nube);
    if (n == 0) return "";
    const Clips& c = kClips[static_cast<size_t>(n - 1)];
    return esHombre(genero) ? std::string("Sonidos/HablaContigo/Hombre/") + c.hombre
                            : std::string("Sonidos/HablaContigo/Mujer/") + c.mujer;
}

// A key that was never stored counts as male, whereas a stored empty string is returned as it is
// and esHombre then takes it as female.
std::string ScrollHablaContigo::generoGuardado() {
    return engine::PrefsStore::current().getString(std::string(profile_keys::kGenero),
                                                   std::string(profile_keys::kHombre));
}

void ScrollHablaContigo::start() {
    actividad::inicioActividad(app());
    audioS = engine::Handle<engine::AudioSource>(object().getComponent<engine::AudioSource>());
    index = actividad::IndexTableManager::deEscena(app());
    const bool hombre = esHombre(generoGuardado());
    // Only clouds 1, 3 and 6 have a pair of texts; exactly one of each pair is left active.
    for (auto* h : {&n1textoh, &n3textoh, &n6textoh}) setActive(h->get(), hombre);
    for (auto* m : {&n1textom, &n3textom, &n6textom}) setActive(m->get(), !hombre);
}

// On the last page neither arrow is touched, so forward stays enabled from page 2 and can open the
// dialog.
void ScrollHablaContigo::fixedUpdate() {
    if (index) fase = index->fase;
    auto* adelante = botonAdelante ? botonAdelante->getComponent<BotonFlecha3Script>() : nullptr;
    auto* atras = botonAtras ? botonAtras->getComponent<BotonFlecha3Script>() : nullptr;
    if (fase == 1) {
        if (adelante) adelante->Enable();
        if (atras) atras->Enable();
    } else if (fase == 0 && atras) {
        atras->Disable();
    }
    if (textoFase) textoFase->text = actividad::contador(fase, kPaginas);
}

// Mirrors the arrow rules of fixedUpdate, so the two must change together. An arrow that is absent
// or has no script counts as settled.
bool ScrollHablaContigo::resting() const {
    if (!actividad::paginaAlDia(index.get(), fase, textoFase.get(), actividad::contador(fase, kPaginas))) return false;
    auto muestra = [](const engine::Handle<engine::Object>& boton, bool encendida) {
        const auto* flecha = boton ? boton->getComponent<BotonFlecha3Script>() : nullptr;
        return !flecha || flecha->shows(encendida);
    };
    if (fase == 1) return muestra(botonAdelante, true) && muestra(botonAtras, true);
    return fase != 0 || muestra(botonAtras, false);
}

// A null object or one without a sprite is skipped, which lets callers pass handles without
// testing them.
void ScrollHablaContigo::pintar(engine::Object* o, engine::Color c) {
    if (auto* s = o ? o->getComponent<engine::SpriteRenderer>() : nullptr) s->color = c;
}

void ScrollHablaContigo::enReposo() {
    for (auto* o : {nubeFondo.get(), nubeCh1Fondo.get(), nubeCh2Fondo.get()}) pintar(o, kReposo);
}

void ScrollHablaContigo::NubesSonidos(engine::Object& nube) {
    if (Presionado) return;
    Presionado = true;
    const std::string nombre = nube.name();
    auto* fuente = nube.getComponent<engine::AudioSource>();
    if (fuente) fuente->stop();
    nubeFondo = engine::Handle<engine::Object>(app().find(nombre + "fondo"));
    nubeCh1Fondo = engine::Handle<engine::Object>(app().find(nombre + "ch1fondo"));
    nubeCh2Fondo = engine::Handle<engine::Object>(app().find(nombre + "ch2fondo"));
    const std::string ruta = rutaClip(nombre, generoGuardado());
    Sonido = ruta.empty() ? nullptr : engine::AudioClip::loadResource(ruta);
    // Everything is checked before anything is scheduled. On failure the lock has to be released
    // here, because no later step would do it.
    if (!fuente || !Sonido || !nubeFondo || !nubeCh1Fondo || !nubeCh2Fondo) {
        engine::Log::write("ScrollHablaContigo: " + nombre + " lacks its clip, audio source or backgrounds");
        enReposo();
        Presionado = false;
        return;
    }
    engine::Handle<engine::AudioSource> f(fuente);
    f->clip = Sonido;
    pintar(nubeCh1Fondo.get(), kEncendido);
    // Counted from the tap, the first puff is lit until 0.25 s, the second until 0.5 s, and then
    // the cloud lights with its voice. A 2 s clip therefore frees the lock at 2.5 s.
    invoke("Soplo2", 0.25, [this] {
        pintar(nubeCh1Fondo.get(), kReposo);
        pintar(nubeCh2Fondo.get(), kEncendido);
    });
    invoke("Nube", 0.5, [this, f] {
        pintar(nubeCh2Fondo.get(), kReposo);
        // The cloud may have gone during the half second, so the handles are tested again before
        // use.
        if (!f || !nubeFondo) {
            enReposo();
            Presionado = false;
            return;
        }
        f->play();  // at the cloud's own level
        invoke("sonidoTermino", f->clip ? f->clip->duration() : 0.0, [this] { sonidoTermino(); });
        pintar(nubeFondo.get(), kEncendido);
    });
}

void ScrollHablaContigo::sonidoTermino() {
    pintar(nubeFondo.get(), kReposo);
    Presionado = false;
}

void ScrollHablaContigo::CambiarIteracion(bool flechaDerecha) {
    // `fase` is still the page being left, so only forward from the third page plays the exit
    // sound.
    actividad::playFeedback(audioS.get(), fase == 2 && flechaDerecha ? exit : cambiarIteracion);
}

void ScrollHablaContigo::AbrirModal() {
    // Forward calls this on each tap; on the first two pages it does nothing.
    if (fase != 2) return;
    setActive(modalGuardar.get(), true);
    setActive(modalSalir.get(), false);
    OcultarSprites();
    actividad::playState(modalGuardar.get(), "AbrirModal");
}

void ScrollHablaContigo::OcultarSprites() { setActive(viewport.get(), false); }

void ScrollHablaContigo::MostrarSprites() {
    // The clouds come back 0.4 s after the call, while DesactivarModalRegresar hides the dialog at
    // once.
    invoke("MostrarSprites", 0.4, [this] { setActive(viewport.get(), true); });
}

void ScrollHablaContigo::DesactivarModalRegresar() { setActive(modalGuardar.get(), false); }

void ScrollHablaContigo::ActivarModalSalir() { setActive(modalSalir.get(), true); }

void ScrollHablaContigo::Terminar() {
    // The exit sound depends on the result of terminarUnaVez, which also receives Salir as the
    // step to run.
    if (actividad::terminarUnaVez(*this, terminando_, fader.get(), [this] { Salir(); }))
        actividad::playFeedback(audioS.get(), exit);
}

void ScrollHablaContigo::Salir() { actividad::entregarResultados(app(), Area::kAutoestima, kActividad, 1000); }

}  // namespace ondrel
