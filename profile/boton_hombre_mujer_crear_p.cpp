/*
 * Gives each pointer event a fixed image alpha and label size through one helper. The values are
 * absolute, so events may repeat or come in any order without the look drifting.
 */
#include "profile/boton_hombre_mujer_crear_p.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ondrel {

void botonHombreMujerCrearP::mostrar(float alpha, int fontSize) {
    engine::Object* boton = object().childCount() > 0 ? object().child(0) : nullptr;
    auto* selectable = boton ? boton->getComponent<engine::Selectable>() : nullptr;
    // A button that can't be used keeps whatever look it had last; nothing resets it here.
    if (!selectable || !selectable->isInteractable()) return;
    if (auto* img = object().getComponent<engine::Image>()) img->color.a = alpha;
    if (boton->childCount() > 0)
        if (auto* label = boton->child(0)->getComponent<engine::Text>()) label->fontSize = fontSize;
}

void botonHombreMujerCrearP::hover() { mostrar(0.3921f, 27); }
void botonHombreMujerCrearP::release() { mostrar(0.5882f, 25); }
// Faintest image and largest label; release is the opposite end, hover in between.
void botonHombreMujerCrearP::Click() { mostrar(0.196f, 30); }

void botonHombreMujerCrearP::namedHandlers(Handlers& h) {
    h.add("hover", [this] { hover(); });
    h.add("release", [this] { release(); });
    h.add("Click", [this] { Click(); });
}

}  // namespace ondrel
