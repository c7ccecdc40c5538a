#include "core/widgets/ajustar_texto.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {

bool AjustarTexto::needsFitting() const {
    const auto* t = object().getComponent<engine::Text>();
    const engine::Rect r = engine::rectOf(object()).rect();
    return t && (t->text != ajustado_ || r.w != caja_.x || r.h != caja_.y);
}

void AjustarTexto::lateUpdate() {
    if (needsFitting()) ajustar();
}

void AjustarTexto::ajustar() {
    auto* t = object().getComponent<engine::Text>();
    if (!t) return;
    const engine::Rect r = engine::rectOf(object()).rect();
    t->fontSize = tamanoMaximo;
    const int step = std::max(1, paso);
    while (t->fontSize > tamanoMinimo && t->preferredHeight() > r.h)
        t->fontSize = std::max(tamanoMinimo, t->fontSize - step);
    ajustado_ = t->text;
    caja_ = {r.w, r.h};
}

}  // namespace ondrel
