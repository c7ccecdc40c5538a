#include "activities/selfesteem/mandala/mandalas_main_controller.h"

#include <string>

#include "activities/selfesteem/mandala/boton_mandalas_script.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ondrel {

void MandalasMainController::start() {
    engine::Input::current().multiTouchEnabled = false;
    app().setTargetFrameRate(120);
}

void MandalasMainController::UpdateBrushSize(const engine::Slider& slider) {
    const int v = static_cast<int>(slider.value());
    const float s = static_cast<float>(v) / BotonMandalasScript::kBrochaMaxima;
    if (sizeCircle) sizeCircle->transform.localScale = {s, s, 1};
    if (auto* t = sizeText ? sizeText->getComponent<engine::Text>() : nullptr) t->text = std::to_string(v);
}

}  // namespace ondrel
