/*
 * Works out from the UI as drawn on this frame what a finger can reach and which dialog, if any,
 * stands in front. touchables() walks the UI once and keeps the objects that take taps or drags,
 * with their visible box and drawing order. openDialog() walks it again for dim, screen-wide
 * panels, then uses those touchables to tell a dialog from a fader or a background. Both walks
 * number their visits the same way, so orders from one can be compared with orders from the other.
 */
#include "engine/script/controls.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

constexpr float kSlack = 1.5f;         // pixels a box may miss the screen by
constexpr float kDimmingAlpha = 0.3f;  // a panel this opaque dims what is behind it
constexpr float kSmallest = 4.f;       // pixels of a box that a finger can find

// The upright box around the four corners: taking the least and greatest of each axis keeps width
// and height positive for a turned or mirrored rectangle, though a turned one gets a box larger
// than itself.
Rect screenBox(const RectTransform& r) {
    Vec2 c[4];
    r.screenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The overlap of two boxes, or nothing when either side of it is under kSmallest. A box spanning x
// -50 to 3 leaves 3 pixels on screen and is dropped; boxes that do not meet give a negative side
// and are dropped by the same test.
std::optional<Rect> cut(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 - x0 < kSmallest || y1 - y0 < kSmallest) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect screenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Each edge may fall short by kSlack: on a screen 1000 wide, a right edge at 998.5 still covers it
// and one at 998 does not.
bool coversScreen(const Rect& r) {
    const Rect s = screenRect();
    return r.x <= s.x + kSlack && r.y <= s.y + kSlack && r.x + r.w >= s.w - kSlack && r.y + r.h >= s.h - kSlack;
}

// A component without a filter takes everything; one with a filter needs to accept just one of the
// two events.
bool takes(const Component& c, PointerEventType a, PointerEventType b) {
    auto* filter = dynamic_cast<const IPointerFilter*>(&c);
    return !filter || filter->takes(a) || filter->takes(b);
}

// A panel a child sees over everything: a plain or pictured image this opaque.
bool screenPanel(const UiVisit& v) {
    // The alpha inherited from the walk multiplies the image's own: 0.5 of 0.5 gives 0.25, too
    // faint to count.
    for (const Image* img : v.object.getComponents<Image>())
        if (img->enabled() && v.alpha * img->drawColor().a >= kDimmingAlpha && coversScreen(screenBox(img->rect())))
            return true;
    return false;
}

}  // namespace

bool takesTaps(const Component& c) {
    if (!c.enabled()) return false;
    // A selectable is judged by its interactable state alone, before the handler and filter tests
    // below.
    if (auto* sel = dynamic_cast<const Selectable*>(&c)) return sel->isInteractable();
    if (!dynamic_cast<const IPointerClickHandler*>(&c) && !dynamic_cast<const IPointerDownHandler*>(&c)) return false;
    return takes(c, PointerEventType::Down, PointerEventType::Click);
}

bool takesDrags(const Component& c) {
    if (!c.enabled()) return false;
    if (!dynamic_cast<const IDragHandler*>(&c) && !dynamic_cast<const IBeginDragHandler*>(&c)) return false;
    return takes(c, PointerEventType::Drag, PointerEventType::BeginDrag);
}

bool takesHover(const Component& c) {
    if (!c.enabled()) return false;
    if (!dynamic_cast<const IPointerEnterHandler*>(&c) && !dynamic_cast<const IPointerExitHandler*>(&c)) return false;
    return takes(c, PointerEventType::Enter, PointerEventType::Exit);
}

bool hitTestable(const Object& o) {
    // The object's own active state is not tested here, only that of its children; touchables()
    // asks about objects the walk has reached.
    for (const Graphic* g : o.getComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    for (const auto& ch : o.children())
        if (ch->activeInHierarchy() && hitTestable(*ch)) return true;
    return false;
}

bool inside(const Object& object, const Object& dialog) {
    for (const Object* o = &object; o; o = o->parent())
        if (o == &dialog) return true;
    return false;
}

std::vector<Touchable> touchables(const App& app) {
    std::vector<Touchable> found;
    size_t order = 0;
    walkUi(app, [&](const UiVisit& v) {
        // Counted before anything is filtered out, as in openDialog(); moving it below a return
        // would make the two numberings disagree.
        ++order;
        if (!v.blocksRaycasts || !v.interactable) return;
        const auto& cs = v.object.components();
        const bool taps = std::any_of(cs.begin(), cs.end(), [](const auto& c) { return takesTaps(*c); });
        const bool drags = std::any_of(cs.begin(), cs.end(), [](const auto& c) { return takesDrags(*c); });
        if ((!taps && !drags) || !hitTestable(v.object)) return;
        const auto* r = v.object.getComponent<RectTransform>();
        if (!r) return;
        std::optional<Rect> seen = cut(screenBox(*r), screenRect());
        // The mask cuts what the screen left, so the size limit holds for the part that remains
        // after both.
        if (seen && v.clip) seen = cut(*seen, *v.clip);
        // An object that takes both taps and drags is listed as a tap control, which
        // holdsADialog() then counts.
        if (seen) found.push_back({&v.object, *seen, order, drags && !taps});
    });
    return found;
}

namespace {

// Controls drawn in front of the panel, inside `holder`, and controls of
// the screen behind it.
bool holdsADialog(const std::vector<Touchable>& all, const Object& holder, size_t panelOrder) {
    bool own = false, behind = false;
    for (const Touchable& t : all) {
        // Objects that only take drags prove neither side.
        if (t.drags) continue;
        if (inside(*t.object, holder))
            own = own || t.order > panelOrder;
        else
            behind = behind || t.order < panelOrder;
    }
    return own && behind;
}

// A backdrop beside its window, both under one screen-wide object: the
// dialog is that object. A canvas's own children are the screen's, so a
// canvas is never taken for one.
Object* dialogOfBackdrop(const Object& panel) {
    Object* parent = panel.parent();
    // A parent with no parent of its own is taken for the canvas.
    if (!parent || !parent->parent()) return nullptr;
    const auto* r = parent->getComponent<RectTransform>();
    return r && coversScreen(screenBox(*r)) ? parent : nullptr;
}

}  // namespace

std::optional<OpenDialog> openDialog(const App& app) {
    std::vector<OpenDialog> panels;
    size_t order = 0;
    walkUi(app, [&](const UiVisit& v) {
        ++order;
        if (screenPanel(v)) panels.push_back({&v.object, order});
    });
    if (panels.empty()) return std::nullopt;
    const std::vector<Touchable> all = touchables(app);
    // From the frontmost panel back; one that holds no dialog, such as a fader, is passed over and
    // the next is tried.
    for (auto p = panels.rbegin(); p != panels.rend(); ++p) {
        if (holdsADialog(all, *p->object, p->order)) return *p;
        // The holder changes but the order stays the backdrop's, so the window's controls must be
        // drawn after the backdrop.
        if (Object* d = dialogOfBackdrop(*p->object); d && holdsADialog(all, *d, p->order))
            return OpenDialog{d, p->order};
    }
    return std::nullopt;
}

}  // namespace engine
