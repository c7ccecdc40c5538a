// The diary's screens: every button on the title band stands out from it, so
// a child finds the way back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scenes.h"
#include "engine/core/app.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/events.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel {
namespace {

using engine::Color;
using engine::Object;

// Straight-line distance between two colours on a scale of 255 per channel, ignoring alpha. A
// difference of 0.4 in one channel alone gives 102, just over the limit of 100 used below.
float distancia(Color a, Color b) {
    return 255 * std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

TEST(DiarioFranja, ItsButtonsStandOutFromTheBand) {
    int enLaBanda = 0;
    for (const char* escena : {"SubmenuDiarioDeEmociones", "DiarioDeEmociones", "DiarioDeEmociones_Cuestionario",
                               "DiarioDeEmociones_Lineas", "DiarioDeEmociones_Pastel", "DiarioDeEmociones_Registros"}) {
        SCOPED_TRACE(escena);
        engine::Harness h;
        registerAllScenes(h.app());
        h.load(escena);
        // Gives the screen a second to settle before positions and colours are read.
        h.advance(1.0);
        Object& franja = h.obj("Franja");
        const Color banda = franja.getComponent<engine::Image>()->color;
        h.app().forEachObject([&](Object& o) {
            // A text button carries its image; an exit button's is its child "Icono".
            const Object* icono = o.childByName("Icono");
            // Objects that are neither kind of button give null and are skipped below.
            const auto* img = o.hasComponent<engine::Button>()                  ? o.getComponent<engine::Image>()
                              : o.hasComponent<engine::EventTrigger>() && icono ? icono->getComponent<engine::Image>()
                                                                                : nullptr;
            // Only visible buttons whose centre lies on the band count; one that merely overlaps
            // its edge is left out.
            if (!img || !o.activeInHierarchy() ||
                !engine::rectOf(franja).containsScreenPoint(engine::rectOf(o).screenCenter()))
                return;
            ++enLaBanda;
            EXPECT_GE(distancia(img->color, banda), 100) << o.name();
        });
    }
    // Counted over all six screens together. Without it the test would pass even if no button were
    // found on a band.
    EXPECT_GE(enLaBanda, 5) << "the ways back on the bands";
}

}  // namespace
}  // namespace ondrel
