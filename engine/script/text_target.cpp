#include "engine/script/text_target.h"

#include <algorithm>
#include <cmath>
#include <string>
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

// A trigger takes only the events it has actions for.
bool takes(const Component& c, PointerEventType type) {
    auto* filter = dynamic_cast<const IPointerFilter*>(&c);
    return !filter || filter->takes(type);
}

bool takesTaps(const Component& c) {
    return c.enabled() && ((dynamic_cast<const IPointerClickHandler*>(&c) && takes(c, PointerEventType::Click)) ||
                           (dynamic_cast<const IPointerDownHandler*>(&c) && takes(c, PointerEventType::Down)));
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
        if (std::any_of(o->components().begin(), o->components().end(), [](const auto& c) { return takesTaps(*c); }))
            return o;
    return nullptr;
}

Object* hitTestableAbove(Object& object) {
    for (Object* o = &object; o; o = o->parent())
        for (const Graphic* g : o->getComponents<Graphic>())
            if (g->enabled() && g->raycastTarget) return o;
    return nullptr;
}

namespace {

// The first control inside `control` other than itself, or null.
const Object* otherControlIn(const Object& control, const Object& under) {
    for (const auto& ch : under.children()) {
        if (!ch->activeInHierarchy()) continue;
        if (controlAbove(*ch) != &control) return ch.get();
        if (const Object* o = otherControlIn(control, *ch)) return o;
    }
    return nullptr;
}
const Object* otherControlIn(const Object& control) { return otherControlIn(control, control); }

bool holdsOtherControls(const Object& control) { return otherControlIn(control) != nullptr; }

bool coversScreen(const Object& o) {
    const auto* r = o.getComponent<RectTransform>();
    if (!r) return false;
    Vec2 c[4];
    r->screenCorners(c);
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(Screen::width()) &&
           y1 >= static_cast<float>(Screen::height());
}

bool clicks(const Object& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](const auto& c) {
        return c->enabled() && dynamic_cast<const IPointerClickHandler*>(c.get()) && takes(*c, PointerEventType::Click);
    });
}

std::string quoted(const Object& o) { return "\"" + o.name() + "\""; }

struct Aim {
    std::optional<Vec2> at;
    std::string why;  // when there is no point
};

// A label inside a control of its own is tapped at that control (or at the
// label when the control's centre is covered). A label drawn over a
// control beside it in the hierarchy, whose own ancestor control holds
// others (a pager over its options), is tapped where it shows, on the
// control under it; a label over no control of its own fails with the reason.
Aim aim(Object& label) {
    Object* own = controlAbove(label);
    if (own && !holdsOtherControls(*own)) {
        for (const Object* where : {static_cast<const Object*>(own), static_cast<const Object*>(&label)})
            if (auto p = reachable(*where, *own)) return {p, {}};
        return {std::nullopt, "its control " + quoted(*own) + " is covered"};
    }
    const auto* rect = label.getComponent<RectTransform>();
    const EventSystem* events = EventSystem::current();
    if (!rect || !events) return {std::nullopt, "it has no rect"};
    const Vec2 p = rect->screenCenter();
    Object* hit = onScreen(p) ? events->raycast(p) : nullptr;
    Object* under = hit ? controlAbove(*hit) : nullptr;
    // Under it, a control of its own, or its own ancestor when that takes
    // clicks (a card holding a button): a tap where it shows reaches it.
    if (under && ((!holdsOtherControls(*under) && !coversScreen(*under)) || (under == own && clicks(*own))))
        return {p, {}};
    if (!own) {
        if (Object* card = hitTestableAbove(label))
            if (auto q = reachable(*card, *card)) return {q, {}};
        return {std::nullopt, {}};
    }
    if (!under) return {std::nullopt, "a tap on it reaches nothing"};
    if (under != own) return {std::nullopt, "a tap on it reaches " + quoted(*under) + ", not a control of its own"};
    return {std::nullopt, "it lies on no control of its own: a tap on it reaches " + quoted(*own) +
                              ", which holds other controls (" + quoted(*otherControlIn(*own)) + ")"};
}

}  // namespace

TextTarget controlShowing(const App& app, std::string_view text) {
    TextTarget out;
    std::vector<Object*> matches;  // labels, in drawing order
    walkUi(app, [&](const UiVisit& v) {
        for (const Text* t : v.object.getComponents<Text>()) {
            if (!shows(*t, v)) continue;
            std::string shown = t->plainText();
            if (shown.empty()) continue;
            if (shown == text) matches.push_back(&v.object);
            if (std::find(out.onScreen.begin(), out.onScreen.end(), shown) == out.onScreen.end())
                out.onScreen.push_back(std::move(shown));
        }
    });
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        Aim a = aim(**it);
        if ((out.at = a.at)) return out;
        if (out.why.empty()) out.why = std::move(a.why);
    }
    return out;
}

}  // namespace engine
