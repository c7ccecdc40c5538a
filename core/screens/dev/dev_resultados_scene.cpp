// The developer screen "DevResultados": choose an activity, then hand one
// of a few telling scores to the results screen and open it.
#include <memory>
#include <string>

#include "core/data/activity_catalogue.h"
#include "core/data/handoff.h"
#include "core/screens/resultados_controller.h"
#include "core/screens/resultados_scenes.h"
#include "core/widgets/ui_kit.h"
#include "engine/core/app.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// The band edges and the cap: 0, 250 | 500 | 750 | 751, 999 | 1000, 1200.
constexpr int kScores[] = {0, 250, 500, 750, 751, 999, 1000, 1200};

std::string activityText(const ActivityInfo& a) {
    return std::to_string(a.apartado) + ", " + std::to_string(a.actividad) + ": " + std::string(a.name);
}

}  // namespace

// The arrows and the score buttons share one index, so a score is handed over for the activity
// whose name is on show.
void buildDevResultados(engine::App& app) {
    namespace color = kit::color;
    engine::Object& canvas = kit::screenCanvas(app);
    kit::panel(canvas, "Fondo", color::fondo).raycastTarget = false;
    kit::label(canvas, "Titulo", "Resultados: prueba de calificaciones", {0, 300, 1200, 70}, kit::titulo());

    // Shared ownership because the button callbacks outlive this function. The index stays 0 when
    // no activity matches the current hand-off.
    auto chosen = std::make_shared<size_t>(0);
    const auto list = activities();
    // Start on the activity of the current hand-off.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].apartado == ResultadosController::apartado && list[i].actividad == ResultadosController::actividad)
            *chosen = i;

    engine::Text& shown = kit::label(canvas, "Actividad", activityText(list[*chosen]), {0, 170, 760, 70});
    engine::Handle<engine::Text> label(&shown);
    // Adding n before the second % wraps backwards too. With a list of 8, step -1 from 0 gives -1,
    // then 7; step 1 from 7 gives 0.
    auto move = [chosen, label, list](int step) {
        const auto n = static_cast<long>(list.size());
        *chosen = static_cast<size_t>(((static_cast<long>(*chosen) + step) % n + n) % n);
        if (label) label->text = activityText(list[*chosen]);
    };
    // A lone '<' reads as the start of a tag: escaped, it shows.
    kit::textButton(canvas, "Anterior", engine::escapeRichText("<"), {-470, 170, 100, 80}, [move] { move(-1); });
    kit::textButton(canvas, "Siguiente", ">", {470, 170, 100, 80}, [move] { move(1); });

    kit::label(canvas, "Indicacion", "Elige los puntos que se entregan:", {0, 60, 900, 50});
    engine::App* a = &app;
    for (size_t i = 0; i < std::size(kScores); ++i) {
        const int score = kScores[i];
        // Offsets of -1.5 to 1.5 times 250 put four buttons at x = -375, -125, 125 and 375;
        // indexes 4 to 7 fill the lower row.
        const float x = (static_cast<float>(i % 4) - 1.5f) * 250.f;
        const float y = i < 4 ? -40.f : -150.f;
        // The score is captured by value but the activity through the shared index, so arrow taps
        // made later still change what is handed over.
        kit::textButton(canvas, "Puntos" + std::to_string(score), std::to_string(score), {x, y, 220, 84},
                        [a, chosen, list, score] {
                            // All three values are written before the load is requested. The score
                            // goes over as it is, even 1200, which leaves the cap to the receiving
                            // side.
                            handoff::puntos = score;
                            handoff::apartado = list[*chosen].apartado;
                            handoff::actividad = list[*chosen].actividad;
                            a->loadScene("Resultados");
                        });
    }
    kit::fader(app);
}

}  // namespace ondrel
