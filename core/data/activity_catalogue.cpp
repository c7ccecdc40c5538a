/*
 * Holds the fixed tables of activities and intro scenes and answers lookups by area and activity
 * number. Each lookup scans its table and returns a pointer to the matching row, or null. The key
 * functions turn a row's stem into the names of its progress values. Nothing here changes at run
 * time, so the spans, pointers and string views stay valid for the whole run.
 */
#include "core/data/activity_catalogue.h"

#include <algorithm>
#include <array>

namespace ondrel {
namespace {

// These pairs only label the two bool columns at the end of a row: kYes and kNo fill setsLast,
// kFixed and kGraded fill fixedPoints. Both are plain bools, so the compiler accepts them in the
// wrong column.
constexpr bool kYes = true, kNo = false;
constexpr bool kFixed = true, kGraded = false;

// The size is written out and must change with the rows. One row too many does not compile, but
// one too few does: the last entry then becomes area 0, activity 0 with empty strings. Within an
// area the numbers run from 0 without gaps up to activityCount - 1 in kAreaTable, so a new
// activity also raises that count. Changing a stem changes every key built from it.
constexpr std::array<ActivityInfo, 28> kActivities{{
    {0, 0, "Yo soy...", "Autoestima_YoSoy", "autoestima_yo_soy", kNo, kFixed},
    {0, 1, "Mis habilidades son...", "Autoestima_Habilidades", "autoestima_habilidades", kYes, kFixed},
    {0, 2, "Lo que prefiero", "Autoestima_Prefiero", "autoestima_prefiero", kYes, kFixed},
    {0, 3, "Me resulta difícil", "Autoestima_MeResultaDificil", "autoestima_resulta", kYes, kFixed},
    {0, 4, "Lo que me gusta", "Autoestima_MeGusta", "autoestima_gusta", kYes, kFixed},
    {0, 5, "Conociendo a las personas", "Autoestima_Conociendo", "autoestima_conociendo", kYes, kGraded},
    {0, 6, "Palabras de autoestima", "Autoestima_Palabras", "autoestima_palabras", kYes, kGraded},
    {0, 7, "Detective", "Autoestima_Detective", "autoestima_detective", kYes, kGraded},
    {0, 8, "Habla contigo", "Autoestima_HablaContigo", "autoestima_habla", kYes, kFixed},
    {0, 9, "¿Y cómo está tu autoestima?", "Autoestima_YComoEstaTuAutoestima", "autoestima_y_como", kYes, kFixed},
    {0, 10, "Colorea la autoestima", "Autoestima_menuMandalas", "autoestima_colorea", kYes, kFixed},
    {1, 0, "Expresiones faciales", "Reconocimiento_Expresiones", "reconocimiento_expresiones", kYes, kGraded},
    {1, 1, "Posturas corporales", "Reconocimiento_PosturaCorporal", "reconocimiento_posturas", kYes, kGraded},
    {1, 2, "Yo siento", "Reconocimiento_YoSiento", "reconocimiento_yo_siento", kYes, kFixed},
    {1, 3, "Reconozco tus emociones", "Reconocimiento_ReconozcoTusEmociones", "reconocimiento_reconozco", kYes,
     kGraded},
    {1, 4, "Torre de emociones", "Reconocimiento_Torre_de_emociones", "reconocimiento_torre", kYes, kFixed},
    {2, 0, "Encuentra el ejemplo", "Literalidad_EncuentraElEjemplo", "literalidad_encuentra", kNo, kGraded},
    {2, 1, "Entendiendo refranes", "Literalidad_EntendiendoRefranes", "literalidad_entendiendo", kNo, kGraded},
    {2, 2, "Completa las expresiones", "Literalidad_CompletaLasExpresiones", "literalidad_completa", kNo, kGraded},
    {3, 0, "Escuchar información personal", "Comunicacion_EscucharInformacionPersonal", "comunicacion_escuchar", kYes,
     kGraded},
    {3, 1, "Consejos para responder información personal", "Comunicacion_ConsejosParaResponderInfoPersonal",
     "comunicacion_consejos", kYes, kGraded},
    {3, 2, "Desarrollando fluidez", "Comunicacion_DesarrollandoFluidez", "comunicacion_desarrollando", kYes, kFixed},
    {3, 3, "Uso de preguntas", "Comunicacion_UsoDePreguntas", "comunicacion_preguntas", kYes, kFixed},
    {3, 4, "Entrevista", "Comunicacion_Entrevista", "comunicacion_entrevista", kYes, kFixed},
    {4, 0, "Contacto visual", "HabilidadesSociales_ContactoVisual", "habilidades_contacto", kYes, kGraded},
    {4, 1, "Distancia en la conversación", "HabilidadesSociales_Distancia", "habilidades_distancia", kYes, kGraded},
    {4, 2, "Buenos días", "HabilidadesSociales_BuenosDias", "habilidades_buenos", kYes, kGraded},
    {4, 3, "Pautas sociales", "HabilidadesSociales_PautasSociales", "habilidades_pautas", kYes, kGraded},
}};

// Each pair of numbers matches a row of kActivities. The intro has no stem of its own: its
// shown-once key is built from that activity's stem.
constexpr std::array<IntroInfo, 3> kIntros{{
    {1, 0, "Reconocimiento_IntroExpresiones"},
    {3, 3, "Comunicacion_IntroUsoDePreguntas"},
    {4, 0, "HabilidadesSociales_IntroContactoVisual"},
}};

// Works for any row type with apartado and actividad, and returns the first match, so a duplicate
// pair would hide the later row. Callers name T themselves, because it cannot be deduced from a
// std::array passed as a span.
template <class T>
const T* findIn(std::span<const T> table, int apartado, int actividad) {
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const T& e) { return e.apartado == apartado && e.actividad == actividad; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

std::span<const AreaInfo> areas() { return kAreaTable; }
std::span<const ActivityInfo> activities() { return kActivities; }
std::span<const IntroInfo> introScenes() { return kIntros; }

// Searches by number instead of indexing, so -1 or 5 gives null and not a read outside the table.
const AreaInfo* findArea(int apartado) {
    auto it = std::find_if(kAreaTable.begin(), kAreaTable.end(),
                           [&](const AreaInfo& a) { return a.apartado == apartado; });
    return it == kAreaTable.end() ? nullptr : &*it;
}

const ActivityInfo* findActivity(int apartado, int actividad) {
    return findIn<ActivityInfo>(kActivities, apartado, actividad);
}

const IntroInfo* findIntro(int apartado, int actividad) { return findIn<IntroInfo>(kIntros, apartado, actividad); }

// The copy into std::string makes the + possible and gives the caller a string of its own:
// "autoestima_detective" becomes "autoestima_detective_maxScore".
std::string maxScoreKey(std::string_view stem) { return std::string(stem) + "_maxScore"; }
std::string estrellasKey(std::string_view stem) { return std::string(stem) + "_estrellas"; }
std::string introShownKey(std::string_view stem) { return std::string(stem) + "_movie_already_shown"; }

}  // namespace ondrel
