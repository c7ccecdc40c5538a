#include "diary/fila.h"

#include "core/widgets/widget_helpers.h"
#include "diary/real_time_insert_item_example.h"
#include "engine/core/object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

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
