/*
 * Keeps a row of dots matched to the page count of the PagedScrollRect found through the parents,
 * with one indicator object sitting inside a dot. onEnable builds it all, and lateUpdate then
 * counts the pages again and repairs the row when the counts or its size no longer agree.
 * SetupIndexes leads into ResizeIndexes and SetupIndicator, because the indicator is sized from
 * indexSize, which the dots' resize writes. MoveIndicator is what carries the indicator from dot
 * to dot and records the page in fase.
 */
#include "core/widgets/index_table_manager.h"

#include <algorithm>

#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::Velmar {

using engine::Object;

// Gives an empty handle both when the object is absent and when it lacks this component, so
// callers must test the result.
engine::Handle<IndexTableManager> IndexTableManager::deEscena(const engine::App& app) {
    Object* o = app.find("Index Table");
    return engine::Handle<IndexTableManager>(o ? o->getComponent<IndexTableManager>() : nullptr);
}

// Without a scroll view the last known count stands.
int IndexTableManager::pageCount() const {
    return scrollRect ? static_cast<int>(scrollRect->Elements().size()) : elementCount;
}

engine::Vec2 IndexTableManager::size() const { return engine::rectOf(object()).size(); }

void IndexTableManager::onEnable() {
    scrollRect = engine::Handle<PagedScrollRect>(object().getComponentInParent<PagedScrollRect>());
    if (!scrollRect) return;  // cannot count pages: stays as built
    indexes.clear();
    for (auto& c : object().children()) indexes.emplace_back(c.get());
    // The count has to be taken before SetupIndexes, which makes or destroys dots to match it.
    elementCount = pageCount();
    SetupIndexes();
    ResizeIndicator();
    ChangeLayoutGroup();
    // Taken last because ChangeLayoutGroup may resize the row; the next lateUpdate then does not
    // take that for a change from outside. The dots need no second pass, since their side depends
    // on the row's longer and shorter side, not on which is x.
    lastSize_ = size();
}

void IndexTableManager::lateUpdate() {
    if (!scrollRect) return;
    elementCount = pageCount();
    const size_t n = static_cast<size_t>(elementCount);
    if (object().childCount() != n || indexes.size() != n) SetupIndexes();
    CheckIndicator();
    if (size() != lastSize_) {
        lastSize_ = size();
        ResizeIndexes();
        ResizeIndicator();
    }
}

// Nothing for lateUpdate to do: a dot for each page, the indicator made
// (where there is a dot to hold it), nothing else in the dots, and the row
// at the size the dots were made for.
bool IndexTableManager::resting() const {
    if (!scrollRect) return true;
    const size_t n = static_cast<size_t>(pageCount());
    if (static_cast<int>(n) != elementCount || object().childCount() != n || indexes.size() != n) return false;
    // A missing indicator counts as work only if the first dot can hold one; otherwise
    // SetupIndicator could do nothing and the row would never rest.
    if (!indicator && !indexes.empty() && indexes.front()) return false;
    for (const auto& h : indexes) {
        if (!h) continue;
        for (const auto& ch : h->children())
            if (ch.get() != indicator.get() && !ch->pendingDestroy()) return false;
    }
    return size() == lastSize_;
}

void IndexTableManager::MoveIndicator(int index, bool invertOrder) {
    const int dots = static_cast<int>(indexes.size());
    if (!indicator || index < 0 || index >= dots || !indexes[static_cast<size_t>(index)]) return;
    // The range was checked before mirroring and still holds after it: with 5 dots, index 1
    // becomes 3. The mirrored dot is another handle, so it gets its own null test below.
    if (invertOrder) index = dots - 1 - index;
    Object* dot = indexes[static_cast<size_t>(index)].get();
    if (!dot) return;
    indicator->setParent(dot);
    engine::rectOf(*indicator).anchoredPosition = {};
    fase = index;
}

// Works in two steps: first the handle list is brought in line with the row's children, then dots
// are added or destroyed until elementCount is met. A negative count is treated as zero.
void IndexTableManager::SetupIndexes() {
    Object& row = object();
    const size_t c = row.childCount();
    const size_t n = static_cast<size_t>(std::max(0, elementCount));
    // More handles than children means some dots are gone, so the dead handles are dropped; fewer
    // means children were added elsewhere, so the list is read afresh from the row.
    if (indexes.size() > c) {
        std::erase_if(indexes, [](const engine::Handle<Object>& h) { return !h || h->pendingDestroy(); });
    } else if (indexes.size() < c) {
        indexes.clear();
        for (auto& ch : row.children())
            if (!ch->pendingDestroy()) indexes.emplace_back(ch.get());
    }
    if (c < n) {
        auto dot = [&] {
            return engine::Handle<Object>(
                &NewUIObject("Index", indexTemplate.get(), row, bgSprite, engine::Color::white()));
        };
        while (indexes.size() < n) indexes.push_back(dot());
        // Handles that have gone empty inside the list are refilled in place, which the size test
        // above cannot notice.
        for (auto& h : indexes)
            if (!h) h = dot();
    } else if (c > n) {
        // Runs from the end so that erasing does not shift the positions still to visit: 5
        // children and 3 pages remove 4, then 3.
        for (size_t i = c; i-- > n;) {
            row.child(i)->destroy();
            if (i < indexes.size()) indexes.erase(indexes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i]) indexes[i]->setName("Index " + std::to_string(i + 1));
    ResizeIndexes();
    SetupIndicator();
}

// A dot's side is 95% of its share of the long side, capped by the short side. A row of 400 by 60
// gives 57 with 5 pages (80 capped to 60) and 38 with 10 pages (40 each).
void IndexTableManager::ResizeIndexes() {
    const engine::Vec2 s = size();
    const float small = std::min(s.x, s.y), large = std::max(s.x, s.y);
    const float side = elementCount > 0 ? 0.95f * std::clamp(large / static_cast<float>(elementCount), 0.f, small)
                                        : 0.f;
    for (auto& h : indexes) {
        if (!h) break;
        engine::rectOf(*h).setSize({side, side});
    }
    indexSize = {side, side};
}

// Creates an indicator only when the handle is empty, from the template or else as a plain black
// image, and always in the first dot. An existing one keeps its parent and is just renamed,
// centred on its anchors and resized.
void IndexTableManager::SetupIndicator() {
    if (!indicator && !indexes.empty() && indexes.front()) {
        Object& first = *indexes.front();
        if (indicatorTemplate) {
            Object& copy = object().app().instantiate(*indicatorTemplate, &first);
            copy.setActive(true);
            indicator = engine::Handle<Object>(&copy);
        } else {
            indicator = engine::Handle<Object>(
                &NewUIObject("Indicator", nullptr, first, knobSprite, engine::Color::black()));
        }
    }
    if (!indicator) return;
    indicator->setName("Indicator");
    engine::rectOf(*indicator).anchoredPosition = {};
    ResizeIndicator();
}

// The anchors stretch over the whole dot, so sizeDelta is the difference from the dot's size. With
// a dot of 57, an indicatorSize of 0.5 gives t = 0.25 and a delta of -28.5, half the dot; 1 fills
// it, and 2 or more stops at twice the dot.
void IndexTableManager::ResizeIndicator() {
    if (!indicator) return;
    auto& r = engine::rectOf(*indicator);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    const engine::Vec2 t{std::clamp(indicatorSize.x / 2, 0.f, 1.f), std::clamp(indicatorSize.y / 2, 0.f, 1.f)};
    r.sizeDelta = {indexSize.x * (2 * t.x - 1), indexSize.y * (2 * t.y - 1)};
    r.changed = true;
}

void IndexTableManager::AlignmentEnum(Alignment a) {
    m_alignment = a;
    ChangeLayoutGroup();
}

void IndexTableManager::ChangeLayoutGroup() {
    Object& row = object();
    const engine::Vec2 s = size();
    const float small = std::min(s.x, s.y), large = std::max(s.x, s.y);
    auto swap = [&](auto* remove, auto tag, engine::Vec2 newSize) {
        using Add = typename decltype(tag)::type;
        // A row that already has the wanted group is left alone, size included. Otherwise the
        // opposite group goes first, so the two are not on the row together.
        if (row.getComponent<Add>()) return;
        if (remove) row.removeComponent(*remove);
        auto& g = row.addComponent<Add>();
        g.childAlignment = engine::ChildAlignment::MiddleCenter;
        engine::rectOf(row).setSize(newSize);
    };
    if (m_alignment == Alignment::Vertical)
        swap(row.getComponent<engine::HorizontalLayoutGroup>(), std::type_identity<engine::VerticalLayoutGroup>{},
             {small, large});
    else
        swap(row.getComponent<engine::VerticalLayoutGroup>(), std::type_identity<engine::HorizontalLayoutGroup>{},
             {large, small});
}

// Clears the dots of children other than the indicator, so an object parented into a dot does not
// survive the next lateUpdate.
void IndexTableManager::CheckIndicator() {
    if (!indicator) SetupIndicator();
    for (auto& h : indexes) {
        if (!h) continue;
        for (auto& ch : h->children())
            if (ch.get() != indicator.get() && !ch->pendingDestroy()) ch->destroy();
    }
}

// Points the handles at the children in their present order; it does nothing when the counts
// differ, as child(i) would then not match the list.
void IndexTableManager::AssignIndexes() {
    Object& row = object();
    if (indexes.size() != row.childCount()) return;
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = engine::Handle<Object>(row.child(i));
}

Object& IndexTableManager::NewUIObject(const std::string& name, Object* plantilla, Object& parent,
                                       const std::string& sprite, engine::Color color) {
    // A template brings its own look: name, sprite and colour are ignored on this path.
    if (plantilla) {
        Object& copy = object().app().instantiate(*plantilla, &parent);
        copy.setActive(true);  // a template may be kept switched off
        return copy;
    }
    Object& o = object().app().createObject(name, &parent);
    engine::rectOf(o);
    auto& img = o.addComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    img.raycastTarget = false;
    return o;
}

}  // namespace ondrel::Velmar
