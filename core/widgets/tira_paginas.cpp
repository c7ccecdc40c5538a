/*
 * Builds a viewport with a content child, then puts a scroll rect and a snap strip on the viewport
 * and wires them by handles: strip to scroll rect, scroll rect to content. No pages are made here;
 * callers add them under the content, which they reach through the returned strip's scrollRect.
 */
#include "core/widgets/tira_paginas.h"

#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/snap_strip.h"

namespace ondrel::kit {

engine::SnapStrip& tiraPaginas(engine::Object& parent, const std::string& name, Box box, const TiraOpciones& o) {
    engine::Image& view = image(parent, name, box, color::transparente);
    // image() leaves raycastTarget alone, so only the off case is written.
    if (!o.tomaToques) view.raycastTarget = false;
    if (o.mascara) view.object().addComponent<engine::RectMask>();
    engine::Object& content = parent.app().createObject("Contenido", &view.object());
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&engine::rectOf(content));
    scroll.inertia = false;
    auto& strip = view.object().addComponent<engine::SnapStrip>();
    strip.scrollRect = engine::Handle<engine::ScrollRect>(&scroll);
    strip.panelWidth = o.anchoPagina;
    strip.spacing = o.espacio;
    strip.setSwipesEnabled(o.swipes);
    return strip;
}

}  // namespace ondrel::kit
