/*
 * Runs the layout once, on the first late update, walking cards and labels with two running
 * offsets, one within the card and one down the content.
 */
#include "reports/acomodo_listas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace ondrel {

void AcomodoListas::lateUpdate() {
    if (hecho_) return;
    hecho_ = true;
    acomodar();
}

void AcomodoListas::acomodar() {
    float arriba = 0;
    for (Tarjeta& t : tarjetas) {
        float lineas = 0;  // below the heading
        for (auto& r : t.renglones) {
            if (!r) continue;
            const bool lleno = !r->text.empty();
            r->object().setActive(lleno);
            if (!lleno) continue;
            // A line too long for one row wraps and takes the rows it needs.
            const float alto = std::max(renglon, std::ceil(r->preferredHeight() / renglon) * renglon);
            engine::RectTransform& rr = engine::rectOf(r->object());
            // Offsets run downward as negative y to the label's middle: with the defaults a first
            // one-row label sits at -(58 + 0 + 20) = -78, the next at -118.
            rr.anchoredPosition.y = -(cabecera + lineas + alto / 2);
            rr.sizeDelta.y = alto;
            lineas += alto;
        }
        const float alto = cabecera + lineas + margen;
        if (engine::RectTransform* rect = t.rect.get()) {
            rect->anchoredPosition.y = -arriba;
            rect->sizeDelta.y = alto;
        }
        arriba += alto + separacion;
    }
    // The gap after the last card counts too: a lone one-row card is 116 tall, the content 138.
    if (contenido) contenido->sizeDelta.y = arriba;
}

}  // namespace ondrel
