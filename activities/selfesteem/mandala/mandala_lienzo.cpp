/*
 * Sets up a canvas for colouring mandalas: its list of outlines, its touch area, and the painting
 * options that keep strokes inside regions.
 */
#include "activities/selfesteem/mandala/mandala_lienzo.h"

#include "engine/ui/rect_transform.h"

namespace ondrel::mandala {

void AjustarLienzo(Trazalia& t, engine::RectTransform& area) {
    const int n = Trazalia::NumeroMandala;
    const int elegido = n >= 0 && n < kMandalas ? n : 0;  // out of range, the canvas paints the first
    // The other places hold nullptr so that list positions still match mandala numbers while just
    // one outline is loaded.
    for (int k = 0; k < kMandalas; ++k) t.texturasMandalas.push_back({k == elegido ? Contorno(k) : nullptr});
    t.referenceArea = engine::Handle<engine::RectTransform>(&area);
    t.enableTouch = true;
    t.useMaskImage = true;
    t.painting.useMaskLayerOnly = true;
    t.painting.useThreshold = true;
    t.painting.paintThreshold = 128;
    t.painting.useLockArea = true;
    t.painting.undoEnabled = true;
    t.eraserMode = canvas::EraserMode::BackgroundColor;
}

}  // namespace ondrel::mandala
