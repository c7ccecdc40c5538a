#include "engine/script/text_target.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

bool below(const Object* o, const Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

bool takesTaps(const Component& c) {
    return c.enabled() && (dynamic_cast<const IPointerClickHandler*>(&c) || dynamic_cast<const IPointerDownHandler*>(&c));
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

// Drawn where it can be seen: switched on, not faded out, its middle on screen.
bool shows(const Text& t, const UiVisit& v) {
    if (!t.enabled() || v.alpha <= 0 || t.drawColor().a <= 0) return false;
    Vec2 c[4];
    t.rect().screenCorners(c);
    const float area = std::fabs((c[2].x - c[0].x) * (c[2].y - c[0].y));  // zero when scaled to nothing
    return area >= 1 && onScreen(t.rect().screenCenter());
}

// The centre of the object's rect, when it is on screen and a tap there
// reaches `control`.
std::optional<Vec2> reachable(const Object& where, Object& control) {
    const auto* rect = where.getComponent<RectTransform>();
    const EventSystem* events = EventSystem::current();
    if (!rect || !events) return std::nullopt;
    const Vec2 p = rect->screenCenter();
    if (!onScreen(p)) return std::nullopt;
    if (!below(events->raycast(p), control)) return std::nullopt;
    return p;
}

}  // namespace

Object* controlAbove(Object& object) {
    for (Object* o = &object; o; o = o->parent())
        if (std::any_of(o->components().begin(), o->components().end(),
                        [](const auto& c) { return takesTaps(*c); }))
            return o;
    return nullptr;
}

Object* hitTestableAbove(Object& object) {
    for (Object* o = &object; o; o = o->parent())
        for (const Graphic* g : o->getComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) return o;
    return nullptr;
}

TextTarget controlShowing(const App& app, std::string_view text) {
    TextTarget out;
    std::vector<std::pair<Object*, Object*>> matches;  // control, label
    walkUi(app, [&](const UiVisit& v) {
        for (const Text* t : v.object.getComponents<Text>()) {
            if (!shows(*t, v)) continue;
            std::string shown = t->plainText();
            if (shown.empty()) continue;
            if (shown == text) {
                Object* control = controlAbove(v.object);
                if (!control) control = hitTestableAbove(v.object);
                if (control) matches.emplace_back(control, &v.object);
            }
            if (std::find(out.onScreen.begin(), out.onScreen.end(), shown) == out.onScreen.end())
                out.onScreen.push_back(std::move(shown));
        }
    });
    for (auto it = matches.rbegin(); it != matches.rend(); ++it)
        for (const Object* where : {it->first, it->second})
            if ((out.at = reachable(*where, *it->first))) return out;
    return out;
}

}  // namespace engine
