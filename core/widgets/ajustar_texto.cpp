#include "core/widgets/ajustar_texto.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {

namespace {

// No taller than the box, and each word no wider than a line when asked.
bool cabe(engine::Text& t, const engine::Rect& r, bool palabrasEnteras) {
    if (t.preferredHeight() > r.h) return false;
    if (!palabrasEnteras) return true;
    const std::string todo = t.text;
    bool caben = true;
    for (size_t desde = 0; caben && desde < todo.size();) {
        const size_t blanco = std::min(todo.find_first_of(" \t\n", desde), todo.size());
        t.text = todo.substr(desde, blanco - desde);
        caben = t.preferredWidth() <= r.w;
        desde = blanco + 1;
    }
    t.text = todo;
    return caben;
}

}  // namespace

// Pixels a unit spans as the label is drawn: its text is laid out with the
// font at that size, so a screen turned to another shape fits it again.
float AjustarTexto::escala() const {
    const engine::Affine2 m = engine::rectOf(object()).localToScreen();
    return std::hypot(m.c, m.d);
}

bool AjustarTexto::needsFitting() const {
    const auto* t = object().getComponent<engine::Text>();
    const engine::Rect r = engine::rectOf(object()).rect();
    return t && (t->text != ajustado_ || r.w != caja_.x || r.h != caja_.y ||
                 std::fabs(escala() - escala_) > 0.005f * escala_);
}

void AjustarTexto::lateUpdate() {
    if (needsFitting()) ajustar();
}

void AjustarTexto::ajustar() {
    auto* t = object().getComponent<engine::Text>();
    if (!t) return;
    const engine::Rect r = engine::rectOf(object()).rect();
    const int menor = std::max(tamanoMinimo, engine::Text::kLeastSize);
    t->fontSize = std::max(tamanoMaximo, menor);
    const int step = std::max(1, paso);
    while (t->fontSize > menor && !cabe(*t, r, palabrasEnteras)) t->fontSize = std::max(menor, t->fontSize - step);
    ajustado_ = t->text;
    caja_ = {r.w, r.h};
    escala_ = escala();
}

}  // namespace ondrel
