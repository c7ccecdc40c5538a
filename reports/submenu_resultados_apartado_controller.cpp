/*
 * Reads the star count of each catalogue activity in its area, 0 where none is stored, and in area
 * 0 labels the card from the first count.
 */
#include "reports/submenu_resultados_apartado_controller.h"

#include "core/data/activity_catalogue.h"
#include "engine/core/app.h"
#include "engine/storage/prefs_store.h"

namespace ondrel {

void SubmenuResultadosApartadoController::start() {
    app().setTargetFrameRate(60);
    cantidadEstrellas.clear();
    for (const ActivityInfo& a : activities())
        if (a.apartado == Apartado)
            cantidadEstrellas.push_back(engine::PrefsStore::current().getInt(estrellasKey(a.keyStem), 0));
    // The empty check protects the read of element 0 below; other areas keep only their counts.
    if (Apartado != 0 || !terminadaYoSoy || cantidadEstrellas.empty()) return;
    const bool terminada = cantidadEstrellas[0] > 0;
    terminadaYoSoy->text = terminada ? "Terminada" : "No terminada";
    terminadaYoSoy->color = terminada ? engine::Color::bytes(255, 215, 0, 255)
                                      : engine::Color::bytes(255, 255, 255, 255);
}

}  // namespace ondrel
