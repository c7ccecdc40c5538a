#pragma once
// The area submenu: fills one card per activity (picture, name, level,
// description, best-score bar, stars, finished label), makes sure the menu
// music plays, and opens on the card of the area's last activity.
#include <string>
#include <string_view>
#include <vector>

#include "core/data/handoff.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SnapStrip;
class Slider;
class Text;
}  // namespace engine

namespace ondrel {

// What a card shows and where it leads.
struct ActividadDatos {
    std::string imagenActividad;  // sprite path
    std::string nombreActividad;
    std::string nivel;
    std::string nombreEscenario;  // the scene the card loads
    std::string descripcionActividad;
};

// The screen objects of one card.
struct ActividadObjetos {
    engine::Handle<engine::Object> imagenActividad;  // also carries a BotonSubmenuScript
    engine::Handle<engine::Object> textoNombreActividad;
    engine::Handle<engine::Object> textoNivelActividad;
    engine::Handle<engine::Object> textoDescripcionActividad;
    engine::Handle<engine::Object> botonInicioActividad;  // with a BotonSubmenuScript
};

// The progress objects of one activity's card, by activity number.
struct ProgresoActividad {
    engine::Handle<engine::Slider> barra;      // 0..1000
    engine::Handle<engine::Object> estrellas;  // one child per star, two children each
    engine::Handle<engine::Text> terminada;
};

class SubmenuController : public engine::Component {
public:
    // Card index (activity number) of the area's last activity; the value
    // lives in core/data so that widgets can hand it over.
    static inline const int& ultimaActividad = handoff::ultimaActividad;

    int Apartado = 0;
    std::vector<ActividadDatos> actividadDatos;
    std::vector<ActividadObjetos> actividadObjetos;
    std::vector<ProgresoActividad> progreso;              // by activity number of the area
    engine::Handle<engine::Object> BackgroundMusicMenus;  // the template; then the live copy
    engine::Handle<engine::SnapStrip> scrollSnap;
    // Read from the keys at start, by activity number.
    std::vector<int> puntajeMaximo;
    std::vector<int> cantidadEstrellas;

    void start() override;

    // Shows both children of each of the first n stars, for n in 1..5.
    static void rellenarEstrellas(engine::Object* estrellas, int cantidadEstrellas);
    // Tints the bar's fill image by the star count (0..5; others leave it).
    static void ColorearBarra(engine::Slider* barra, int cantidadEstrellas);
    static const engine::Color kColorTerminada;

private:
    void readProgress();
    void ensureMenuMusic();
    void openOnLastCard();
    void fillCard(size_t i);
    void showProgress(int actividad);
};

// The word that names an activity's card objects ("Detective" gives
// "barraDetective"); empty outside the catalogue.
std::string_view activityWord(int apartado, int actividad);

}  // namespace ondrel
