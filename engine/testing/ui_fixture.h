#pragma once
// Test-only UI pieces: a solid box graphic and helpers to place UI objects
// on a screen canvas without depending on the real image drawing.
#include <string>

#include "engine/core/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class Box : public Graphic {
public:
    void draw(DrawList& out, float alpha) const override {
        DrawQuad q;
        rect().screenCorners(q.corners);
        q.color = drawColor();
        q.color.a *= alpha;
        out.quad(q);
    }
};

inline Object& makeCanvas(App& app, std::string name = "Canvas") {
    Object& o = app.createObject(std::move(name));
    o.addComponent<Canvas>();
    return o;
}

// A rect centred at `centre` (canvas units from the canvas centre) with a box.
inline Object& makeBox(App& app, std::string name, Object& parent, Vec2 centre, Vec2 size) {
    Object& o = app.createObject(std::move(name), &parent);
    RectTransform& r = rectOf(o);
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    o.addComponent<Box>();
    return o;
}

}  // namespace engine::testing
