/*
 * Provides the building blocks for chart templates. templateObject makes the inactive root, part
 * adds children that stay active under it, and the other helpers set their anchors or give them an
 * image or text.
 */
#include "charts/template_parts.h"

#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::charts::templates {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;

Object& templateObject(Object& holder, std::string name) {
    Object& o = holder.app().createObject(std::move(name), &holder);
    o.setActive(false);
    engine::rectOf(o);
    return o;
}

Object& part(Object& parent, std::string name) {
    Object& o = parent.app().createObject(std::move(name), &parent);
    engine::rectOf(o);
    return o;
}

RectTransform& anchorAt(Object& o, Vec2 anchor, Vec2 pivot, Vec2 size) {
    RectTransform& r = engine::rectOf(o);
    // With both anchors at one point, sizeDelta is the size itself.
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = pivot;
    r.sizeDelta = size;
    return r;
}

void alongBottomEdge(Object& o, float height) {
    RectTransform& r = engine::rectOf(o);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    // The anchors span the parent's width, so 0 adds nothing to it.
    r.sizeDelta = {0, height};
}

engine::Image& decoration(Object& o, engine::Color c) {
    engine::Image& image = o.addComponent<engine::Image>();
    image.color = c;
    // Lets the pointer reach what lies behind the decoration.
    image.raycastTarget = false;
    return image;
}

engine::Text& plainLabel(Object& o, engine::Text::Align align) {
    engine::Text& t = o.addComponent<engine::Text>();
    // Names containing markup characters are shown as written.
    t.richText = false;
    t.wrap = false;
    t.alignment = align;
    return t;
}

}  // namespace ondrel::charts::templates
