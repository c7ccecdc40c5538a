#include "diary/fila.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/widget_helpers.h"
#include "diary/real_time_insert_item_example.h"
#include "engine/core/object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

// A one-line answer's box, the room above and below a longer one's text
// (as much as a line's box gives it), and the gap below each.
constexpr float kLineHeight = 30, kLeading = 4, kLineGap = 1;

// The group's scrolling window on its lines: a mask and a vertical scroll
// over its first child, added to a row's copy when first shown (neither is
// copied with the template).
engine::ScrollRect* scrollOf(engine::Object& viewport) {
    if (auto* s = viewport.getComponent<engine::ScrollRect>()) return s;
    engine::Object* content = viewport.childCount() > 0 ? viewport.child(0) : nullptr;
    if (!content) return nullptr;
    viewport.addComponent<engine::RectMask>();
    auto& s = viewport.addComponent<engine::ScrollRect>();
    s.horizontal = false;
    s.movementType = engine::ScrollRect::MovementType::Clamped;
    s.content = engine::Handle<engine::RectTransform>(&engine::rectOf(*content));
    return &s;
}

// The lines from the top of the group's content down, each as tall as its
// wrapped text, so a long answer pushes the next down; the content as tall
// as all of them, scrolled back to its top.
void stack(const Fila::Lineas& labels, engine::Object& viewport) {
    engine::ScrollRect* scroll = scrollOf(viewport);
    if (!scroll || !scroll->content) return;
    float y = 0;
    for (const auto& h : labels) {
        engine::Text* t = h.get();
        if (!t || !t->object().activeSelf()) continue;
        engine::RectTransform& r = engine::rectOf(t->object());
        r.anchorMin = r.anchorMax = r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, -y};
        r.setSize({r.sizeDelta.x, std::max(kLineHeight, std::ceil(t->preferredHeight()) + kLeading)});
        y += r.sizeDelta.y + kLineGap;
    }
    engine::RectTransform& content = *scroll->content;
    const float view = engine::rectOf(viewport).sizeDelta.y;
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    content.anchoredPosition = {0, 0};
    content.setSize({engine::rectOf(viewport).sizeDelta.x, std::max(view, y)});
    scroll->setVerticalNormalizedPosition(1);
}

// Shows the non-empty lines, hides the rest; the group takes input from three lines on.
void showGroup(const Fila::Lineas& labels, const std::array<std::string, 7>& lines, engine::Object* panel,
               engine::Object* viewport) {
    int shown = 0;
    for (size_t k = 0; k < labels.size(); ++k) {
        engine::Text* t = labels[k].get();
        if (!t) continue;
        const bool on = !lines[k].empty();
        t->object().setActive(on);
        if (!on) continue;
        t->text = engine::escapeRichText(lines[k]);  // typed answers are shown as typed
        ++shown;
    }
    if (viewport) stack(labels, *viewport);
    setHitTestable(panel, shown >= 3);
    setHitTestable(viewport, shown >= 3);
}

}  // namespace

void Fila::onUpdateItem(int index) {
    RealTimeInsertItemExample* c = RealTimeInsertItemExample::I.get();
    if (!c || index < 0 || index >= static_cast<int>(c->data.size())) return;
    dataIndex = index;
    updateItem();
}

void Fila::updateItem() {
    RealTimeInsertItemExample* c = RealTimeInsertItemExample::I.get();
    if (!c || dataIndex < 0 || dataIndex >= static_cast<int>(c->data.size())) return;
    const CustomData& row = c->data[static_cast<size_t>(dataIndex)];
    if (emocionFecha) emocionFecha->text = engine::escapeRichText(row.fechaEmocion);
    if (rostro) {
        rostro->sprite = row.rostro;
        rostro->setEnabled(!row.rostro.empty());
    }
    if (objeto) {
        objeto->sprite = row.objeto;
        objeto->setEnabled(!row.objeto.empty());
    }
    showGroup(penseResultadoText, row.penseResultado, panelPense.get(), viewportPense.get());
    showGroup(sentiResultadoText, row.sentiResultado, panelSenti.get(), viewportSenti.get());
    showGroup(demostreResultadoText, row.demostreResultado, panelDemostre.get(), viewportDemostre.get());
}

void Fila::remap(const engine::CloneMap& map) {
    rostro.remap(map);
    objeto.remap(map);
    emocionFecha.remap(map);
    for (auto* group : {&sentiResultadoText, &penseResultadoText, &demostreResultadoText})
        for (auto& h : *group) h.remap(map);
    for (auto* h : {&panelSenti, &panelPense, &panelDemostre, &viewportSenti, &viewportPense, &viewportDemostre})
        h->remap(map);
}

}  // namespace ondrel
