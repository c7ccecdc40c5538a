/*
 * Works out where a UI rect lies by walking up the object tree. Anchors, pivot and sizeDelta give
 * the local rect, localToParent() adds the object's rotation and scale, and localToCanvasRoot()
 * chains those maps up to the outermost canvas, which supplies the last step to the screen or the
 * world. Hit tests and world moves run the same maps inverted, so they can fail when a scale is
 * zero. While a Still is alive, the rect, the root canvas and the map to the root are kept in a
 * memo on each rect transform; otherwise they are worked out afresh at every call.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The outermost canvas at or above o: its object is the root of the UI tree.
Canvas* rootCanvasOf(const Object& o) {
    // Overwritten by each canvas met on the way up, so the last one, the outermost, wins.
    Canvas* found = nullptr;
    for (const Object* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) found = c;
    return found;
}

uint64_t g_still = 0;   // the Still alive now; 0: none
uint64_t g_stills = 0;  // Stills made so far
int g_stillDepth = 0;

Vec2 screenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

RectTransform::Still::Still() {
    // A nested Still keeps the outer one's number, so what is already remembered stays valid.
    // Numbers start at 1, which leaves 0 to mean none.
    if (g_stillDepth++ == 0) g_still = ++g_stills;
}

RectTransform::Still::~Still() {
    // Memos are not cleared here. The next outermost Still gets a new number, and a memo with the
    // old one is then started afresh.
    if (--g_stillDepth == 0) g_still = 0;
}

// Starts the memo afresh under a new Still; false when none is alive.
bool RectTransform::remembered() const {
    if (!g_still) return false;
    if (memo_.still != g_still) memo_ = Memo{g_still, rootCanvasFromParent(), false, false, {}, {}};
    return true;
}

// As rootCanvasOf, taking the parent rect's remembered root: each rect
// transform looks up only the objects up to its parent rect.
Canvas* RectTransform::rootCanvasFromParent() const {
    Canvas* found = nullptr;
    for (const Object* p = &object(); p; p = p->parent()) {
        if (p != &object())
            if (auto* r = p->getComponent<RectTransform>()) {
                Canvas* above = r->rootCanvas();
                // When the parent rect has no canvas above it, the outermost canvas met between
                // this object and that rect is the root, or null.
                return above ? above : found;
            }
        if (auto* c = p->getComponent<Canvas>()) found = c;
    }
    return found;
}

Canvas* RectTransform::rootCanvas() const { return remembered() ? memo_.root : rootCanvasOf(object()); }

namespace {

// A canvas nested under another fails this test and is placed by its anchors like an ordinary
// rect.
bool isRootCanvas(const RectTransform& r, Canvas* root) {
    auto* c = r.object().getComponent<Canvas>();
    return c && root == c;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    for (Object* p = object().parent(); p; p = p->parent())
        if (auto* r = p->getComponent<RectTransform>()) return r;
    return nullptr;
}

Canvas* RectTransform::canvas() const { return object().getComponentInParent<Canvas>(); }

Rect RectTransform::rect() const {
    const bool memo = remembered();
    if (memo && memo_.haveRect) return memo_.rect;
    Vec2 size;
    Rect r;
    if (isRootCanvas(*this, rootCanvas())) {
        // A world canvas has its own size; a screen canvas spans the screen.
        const Canvas* c = object().getComponent<Canvas>();
        // A 1920x1080 screen at scale 1.5 gives a rect of 1280x720 canvas units.
        size = c->mode == Canvas::Mode::World ? sizeDelta : screenSize() / c->scaleFactor();
        r = {-size.x / 2, -size.y / 2, size.x, size.y};
    } else {
        if (anchorMin == anchorMax) {
            size = sizeDelta;  // the parent's size does not count: no walk up the tree
        } else {
            // Without a parent rect the screen is the parent.
            RectTransform* parent = parentRect();
            size = sizeIn(parent ? parent->size() : screenSize());
        }
        // The pivot is the local origin: a size of 100x100 with the pivot in the middle gives
        // {-50, -50, 100, 100}.
        r = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    if (memo) memo_.rect = r, memo_.haveRect = true;
    return r;
}

Vec2 RectTransform::localPivotPosition() const {
    if (isRootCanvas(*this, rootCanvas())) return {};
    RectTransform* parent = parentRect();
    // With no parent rect the screen stands in, with its origin at the lower-left corner and not
    // at its centre.
    Rect pr = parent ? parent->rect() : Rect{0, 0, screenSize().x, screenSize().y};
    return anchorPointIn(pr) + anchoredPosition;
}

Vec2 RectTransform::anchorPointIn(const Rect& parent) const {
    // When the anchors are apart, the pivot picks the point between them: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    Vec2 ref{lerp(anchorMin.x, anchorMax.x, pivot.x), lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return Vec2{parent.x, parent.y} + Vec2::scale({parent.w, parent.h}, ref);
}

Affine2 RectTransform::localToParent() const {
    if (isRootCanvas(*this, rootCanvas())) return {};
    const Transform& t = object().transform;
    // A turn about the vertical axis shows as a horizontal squeeze (a flip past 90 degrees).
    Vec2 scale{t.localScale.x * std::cos(t.localRotationY * kDegToRad), t.localScale.y};
    // Applied from right to left: scale and rotation act about the pivot before it is moved into
    // place.
    return Affine2::translate(localPivotPosition()) * Affine2::rotate(t.localRotationZ) * Affine2::scale(scale);
}

Affine2 RectTransform::localToCanvasRoot() const {
    // The root's own transform is left out here; rootToScreen() or canvasToWorldPlane() accounts
    // for where the canvas lies.
    if (isRootCanvas(*this, rootCanvas())) return {};
    const bool memo = remembered();
    if (memo && memo_.haveToRoot) return memo_.toRoot;
    Affine2 own = localToParent();
    RectTransform* parent = parentRect();
    // The recursion fills the ancestors' memos too, so under a Still siblings reuse their parent's
    // map.
    const Affine2 m = parent ? parent->localToCanvasRoot() * own : own;
    if (memo) memo_.toRoot = m, memo_.haveToRoot = true;
    return m;
}

Affine2 RectTransform::localToScreen() const {
    Canvas* root = rootCanvas();
    Affine2 local = localToCanvasRoot();
    return root ? root->rootToScreen() * local : local;
}

// The order follows the rect's own corners, so on a turned or mirrored rect out[0] need not be the
// lowest or leftmost on screen.
void RectTransform::screenCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2 m = localToScreen();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.h});
    out[2] = m.apply({r.x + r.w, r.y + r.h});
    out[3] = m.apply({r.x + r.w, r.y});
}

Vec2 RectTransform::screenCenter() const { return localToScreen().apply(rect().center()); }

bool RectTransform::screenToLocal(Vec2 screen, Vec2& local) const {
    Affine2 inv;
    // A zero scale on the way up flattens the map, which then has no inverse; local is left
    // untouched.
    if (!localToScreen().inverse(inv)) return false;
    local = inv.apply(screen);
    return true;
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // The test is made in local space, so it also holds for rotated rects.
    return screenToLocal(screen, local) && rect().contains(local);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Vec2::scale(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition + Vec2::scale(sizeDelta, Vec2{1, 1} - pivot); }

// Moves the lower-left offset and keeps offsetMax where it was. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 gives d = 20, size 80 and position 10; the far side stays at
// 50.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2::scale(d, Vec2{1, 1} - pivot);
    // Writing the public fields directly does not raise this flag; code that does so must set it
    // itself if the reader is to notice.
    changed = true;
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2::scale(d, pivot);
    changed = true;
}

void RectTransform::stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
    changed = true;
}

void RectTransform::setSize(Vec2 size) {
    if (anchorMin == anchorMax) {
        sizeDelta = size;  // the parent's size does not count: no walk up the tree
    } else {
        RectTransform* parent = parentRect();
        // Takes off what the anchors already span: a wanted width of 50 across a span of 200 needs
        // a sizeDelta of -150.
        sizeDelta = size - spanIn(parent ? parent->size() : screenSize());
    }
    changed = true;
}

namespace {
// A world canvas's own map from its units to the world plane.
Affine2 canvasToWorldPlane(const Canvas& c) {
    const Vec3 at = c.object().transformWorldPosition();
    const Vec3 scale = c.object().worldScale();
    return Affine2::translate(at.xy()) * Affine2::scale({scale.x * c.worldUnitsPerUnit, scale.y * c.worldUnitsPerUnit});
}
}  // namespace

Vec3 RectTransform::rootToWorld(Vec2 root) const {
    const Canvas* c = rootCanvasOf(object());
    if (c && c->mode == Canvas::Mode::World) {
        const Vec2 p = canvasToWorldPlane(*c).apply(root);
        return {p.x, p.y, c->object().transformWorldPosition().z};
    }
    // Without a canvas, root coordinates are already screen pixels.
    return Camera::toWorld(c ? c->rootToScreen().apply(root) : root);
}

bool RectTransform::worldToRoot(Vec3 world, Vec2& root) const {
    const Canvas* c = rootCanvasOf(object());
    Affine2 toRoot;
    if (c && c->mode == Canvas::Mode::World) {
        if (!canvasToWorldPlane(*c).inverse(toRoot)) return false;
        root = toRoot.apply(world.xy());
        return true;
    }
    const Vec2 screen = Camera::toScreen(world);
    if (!c) {
        root = screen;
        return true;
    }
    if (!c->rootToScreen().inverse(toRoot)) return false;
    root = toRoot.apply(screen);
    return true;
}

// Returns false on the root canvas, which anchors do not place. Returns true but moves nothing
// when a map on the way cannot be inverted.
bool RectTransform::movePivotTo(Vec3 world) {
    if (isRootCanvas(*this, rootCanvas())) return false;
    Vec2 root, inParent;
    Affine2 parentToRoot = parentRect() ? parentRect()->localToCanvasRoot() : Affine2{}, rootToParent;
    if (!worldToRoot(world, root) || !parentToRoot.inverse(rootToParent)) return true;
    inParent = rootToParent.apply(root);
    // Adding the difference keeps the anchors as they are and corrects just the offset from them.
    anchoredPosition += inParent - localPivotPosition();
    changed = true;
    return true;
}

bool uiToScreen(const Object& o, Affine2& out) {
    if (auto* r = o.getComponent<RectTransform>()) {
        out = r->localToScreen();
        return true;
    }
    // Climbs to the nearest rect transform, then applies the frames of the plain objects below it
    // on the way back down.
    if (!o.parent() || !uiToScreen(*o.parent(), out)) return false;
    out = out * localFrame(o.transform);
    return true;
}

RectTransform& rectOf(Object& o) {
    if (auto* r = o.getComponent<RectTransform>()) return *r;
    return o.addComponent<RectTransform>();
}

}  // namespace engine
