/*
 * Sets the looks shared by the colouring screen's buttons by writing straight to the object's
 * image, scale and first label. A missing image or label is skipped, so plain objects can be
 * passed too.
 */
#include "activities/selfesteem/mandala/apariencia_boton.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::mandala {

void Aspecto(engine::Object& boton, engine::Color color, float escala, bool negrita) {
    if (auto* img = boton.getComponent<engine::Image>()) img->color = color;
    boton.transform.localScale = {escala, escala, 1};
    if (boton.childCount() > 0)
        if (auto* t = boton.child(0)->getComponent<engine::Text>()) t->bold = negrita;
}

void AlfaEncima(engine::Object& boton, bool encima) {
    // Only the alpha changes: 200/255 is about 0.78. A later Aspecto replaces the whole colour,
    // alpha included.
    if (auto* img = boton.getComponent<engine::Image>()) img->color.a = encima ? 200.f / 255.f : 1.f;
}

}  // namespace ondrel::mandala
