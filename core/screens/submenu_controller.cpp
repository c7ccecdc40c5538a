/*
 * Fills the activity menu of one area: reads stored scores and stars, brings in menu music if
 * there is none, moves the strip to the last activity's card and writes content and progress into
 * the cards. The order in start() matters, because fillCard() leads to showProgress(), which reads
 * the vectors that readProgress() has sized and filled. Cards, content and progress widgets are
 * parallel lists, so one index must mean the same activity in all of them. Absent widgets are
 * passed over.
 */
#include "core/screens/submenu_controller.h"

#include <array>

#include "core/data/activity_catalogue.h"
#include "core/screens/boton_submenu_script.h"
#include "core/screens/menu_music_singleton.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_strip.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

using engine::Color;

// Also the last valid index of kBarColors, which has six entries for 0 to 5 stars; raising it
// calls for more colours.
constexpr int kMaxEstrellas = 5;

// By area, in card order.
constexpr std::array<std::array<std::string_view, 11>, 5> kWords{{
    {"YoSoy", "MisHabilidadesSon", "LoQuePrefiero", "MeResultaDificil", "LoQueMeGusta", "ConociendoALasPersonas",
     "PalabrasDeAutoestima", "Detective", "HablaContigo", "YComoEstaTuAutoestima", "ColoreaLaAutoestima"},
    {"ExpresionesFaciales", "PosturasCorporales", "YoSiento", "ReconozcoTusEmociones", "TorreDeEmociones"},
    {"EncuentraElEjemplo", "EntendiendoRefranes", "CompletaLasExpresiones"},
    {"EscucharInformacionPersonal", "ConsejosParaResponderInformacionPersonal", "DesarrollandoFluidez",
     "UsoDePreguntas", "Entrevista"},
    {"ContactoVisual", "DistanciaEnLaConversacion", "BuenosDias", "PautasSociales"},
}};

// The bar colours of the results screen, by star count.
constexpr std::array<Color, 6> kBarColors{
    Color::bytes(255, 255, 255), Color::bytes(0, 255, 0), Color::bytes(0, 0, 255),
    Color::bytes(87, 35, 100),   Color::bytes(255, 0, 0), Color::bytes(239, 184, 16),
};

// Gives null both for an empty handle and for an object without the component, so callers need a
// single check.
template <class T>
T* componentOf(const engine::Handle<engine::Object>& o) {
    return o ? o->getComponent<T>() : nullptr;
}

void setText(const engine::Handle<engine::Object>& o, const std::string& text) {
    if (auto* t = componentOf<engine::Text>(o)) t->text = text;
}

void setTarget(const engine::Handle<engine::Object>& o, const std::string& scene) {
    if (auto* b = componentOf<BotonSubmenuScript>(o)) b->escenarioObjetivo = scene;
}

}  // namespace

const Color SubmenuController::kColorTerminada = Color::bytes(255, 215, 0);

// The catalogue check keeps both indexes inside the table, whose shorter rows are padded with
// empty words. An unknown pair gives an empty view. Each row must therefore hold as many words as
// the catalogue lists for that area, in the same order.
std::string_view activityWord(int apartado, int actividad) {
    if (!findActivity(apartado, actividad)) return {};
    return kWords[static_cast<size_t>(apartado)][static_cast<size_t>(actividad)];
}

void SubmenuController::start() {
    app().setTargetFrameRate(60);
    readProgress();
    ensureMenuMusic();
    openOnLastCard();
    for (size_t i = 0; i < actividadObjetos.size(); ++i) fillCard(i);
}

void SubmenuController::readProgress() {
    const AreaInfo* area = findArea(Apartado);
    // An unknown area counts as having no activities: both vectors end up empty and no preference
    // is read.
    const int n = area ? area->activityCount : 0;
    puntajeMaximo.assign(static_cast<size_t>(n), 0);
    cantidadEstrellas.assign(static_cast<size_t>(n), 0);
    auto& prefs = engine::PrefsStore::current();
    for (int i = 0; i < n; ++i) {
        const ActivityInfo* a = findActivity(Apartado, i);
        puntajeMaximo[static_cast<size_t>(i)] = prefs.getInt(maxScoreKey(a->keyStem), 0);
        cantidadEstrellas[static_cast<size_t>(i)] = prefs.getInt(estrellasKey(a->keyStem), 0);
    }
}

void SubmenuController::ensureMenuMusic() {
    // Music already present under this name is left alone, so opening another submenu does not add
    // a second copy.
    if (app().find(kNombreMusicaMenus)) return;
    if (!BackgroundMusicMenus) {
        engine::Log::write("Submenú sin plantilla de música");
        return;
    }
    // The handle goes in pointing at the template and comes out pointing at the copy.
    BackgroundMusicMenus = engine::Handle<engine::Object>(&copyMenuMusic(app(), *BackgroundMusicMenus));
}

void SubmenuController::openOnLastCard() {
    engine::SnapStrip* strip = scrollSnap.get();
    if (!strip) return;
    const int cards = static_cast<int>(actividadObjetos.size());
    if (ultimaActividad < 0 || ultimaActividad >= cards)
        engine::Log::write("Última actividad fuera de las tarjetas: " + std::to_string(ultimaActividad));
    strip->jumpToPanel(ultimaActividad);
}

void SubmenuController::fillCard(size_t i) {
    // A card beyond the end of the content list is logged and keeps whatever the scene gave it.
    if (i >= actividadDatos.size()) {
        engine::Log::write("Tarjeta sin contenido: " + std::to_string(i));
        return;
    }
    const ActividadDatos& d = actividadDatos[i];
    const ActividadObjetos& o = actividadObjetos[i];
    if (auto* img = componentOf<engine::Image>(o.imagenActividad)) img->sprite = d.imagenActividad;
    // The picture and the start button lead to the same scene.
    setTarget(o.imagenActividad, d.nombreEscenario);
    setTarget(o.botonInicioActividad, d.nombreEscenario);
    setText(o.textoNombreActividad, d.nombreActividad);
    setText(o.textoNivelActividad, "Nivel: " + d.nivel);
    setText(o.textoDescripcionActividad, d.descripcionActividad);
    // This check also protects showProgress(), which tests its index against progreso only, not
    // against the score and star vectors sized from the catalogue.
    if (findActivity(Apartado, static_cast<int>(i))) showProgress(static_cast<int>(i));
}

void SubmenuController::showProgress(int actividad) {
    const size_t i = static_cast<size_t>(actividad);
    if (i >= progreso.size()) return;
    const ProgresoActividad& p = progreso[i];
    const int estrellas = cantidadEstrellas[i];
    // The bar shows the best run of all, as the progress reports do: the key
    // holds the best since the last star, and a star took a run of 1000.
    const int mejor = estrellas >= 1 ? 1000 : puntajeMaximo[i];
    // With two stars and a stored 340 the bar shows 1000; with no star and 340 it shows 340.
    if (auto* barra = p.barra.get()) barra->setValue(static_cast<float>(mejor));
    rellenarEstrellas(p.estrellas.get(), estrellas);
    if (auto* t = p.terminada.get()) {
        const bool hecha = estrellas >= 1;
        t->text = hecha ? "Terminada" : "No terminada";
        t->color = hecha ? kColorTerminada : Color::bytes(255, 255, 255);
    }
    ColorearBarra(p.barra.get(), estrellas);
}

// For n = 3 the children 0, 1 and 2 light up, each through its first two children. Parts are only
// switched on here, so the unlit look must come from the scene; zero or an out-of-range count
// changes nothing.
void SubmenuController::rellenarEstrellas(engine::Object* estrellas, int n) {
    if (!estrellas || n < 1 || n > kMaxEstrellas) return;
    for (int s = 0; s < n; ++s) {
        engine::Object* star = estrellas->child(static_cast<size_t>(s));
        if (!star) return;
        for (size_t c = 0; c < 2; ++c)
            if (engine::Object* part = star->child(c)) part->setActive(true);
    }
}

void SubmenuController::ColorearBarra(engine::Slider* barra, int n) {
    if (!barra || n < 0 || n > kMaxEstrellas) return;
    // The fill image is found by position, as the first child of the slider's second child, so
    // reordering the slider's children would colour the wrong object or none.
    engine::Object* area = barra->object().child(1);
    engine::Object* fill = area ? area->child(0) : nullptr;
    if (auto* img = fill ? fill->getComponent<engine::Image>() : nullptr)
        img->color = kBarColors[static_cast<size_t>(n)];
}

}  // namespace ondrel
