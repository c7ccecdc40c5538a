/*
 * Builds a round arrow button from an image, a text glyph and a Button, and makes the clip that
 * shows it enabled or disabled.
 */
#include "core/widgets/flecha.h"

#include <algorithm>

#include "core/widgets/una_pagina_por_toque.h"
#include "engine/anim/clips.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel::kit {

engine::Object& arrow(engine::Object& parent, std::string name, bool adelante, Box b, std::function<void()> onClick) {
    engine::Image& img = image(parent, std::move(name), b, color::boton);
    // Half the shorter side: a 90x90 box gets radius 45, a full circle.
    img.cornerRadius = std::min(b.w, b.h) / 2;
    engine::Object& o = img.object();
    label(o, "Texto", adelante ? "▶" : "◀", {0, 0, b.w, b.h},
          {kFontTitulo, color::textoClaro, engine::Text::Align::MiddleCenter, true});
    auto& button = o.addComponent<engine::Button>();
    // The arrow's widget colours the disc; the colour block stays neutral.
    button.colors = {engine::Color::white(), engine::Color::white(), engine::Color::white(), engine::Color::white(), 1};
    // With no action given, nothing is wrapped or added, so an empty function is never called.
    if (onClick) button.onClick.add(unaPaginaPorToque(std::move(onClick)));
    return o;
}

engine::AnimClip arrowState(bool enabled) {
    const engine::Color c = enabled ? color::boton : color::botonDeshabilitado;
    // Both ends use the same colour, so the clip holds it instead of fading.
    engine::AnimClip clip = engine::clips::colorChange(c, c, 0.1f);
    clip.track("", engine::AnimProperty::RaycastTarget, {{0, enabled ? 1.f : 0.f}});
    return clip;
}

}  // namespace ondrel::kit
