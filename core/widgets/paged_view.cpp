/*
 * Assembles a paged view from plain objects: a transparent image that receives the drags, a masked
 * viewport with the pages, and optionally a row of dots under it. `pagedView` builds the tree and
 * then hands the parts to the scroll component, which does the moving. The row is the only link to
 * `fase`, which finds it later by name and reads the page number from it.
 */
#include "core/widgets/paged_view.h"

#include <algorithm>

#include "core/widgets/index_table_manager.h"
#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace ondrel::kit {

using engine::Handle;
using engine::Object;

namespace {

constexpr float kDotsAir = 6;  // above and below the dots

// Switched-off templates of the dots and of the indicator.
Object& dotTemplate(Object& parent, const std::string& name, engine::Color c) {
    // Taking no raycasts lets a press on a dot reach the view behind it.
    engine::Image& img = image(parent, name, {0, 0, 30, 30}, c);
    img.cornerRadius = 100;
    img.raycastTarget = false;
    img.object().setActive(false);
    return img.object();
}

// The dots' band at the bottom of the view, below the pages.
float dotsBand(const PagedViewOptions& o) { return o.indexTable ? o.indexHeight + 2 * kDotsAir : 0; }

// Each page gets 1.6 times the row height: four pages at height 36 make 230.4 units. In an
// 800-unit box the width stops growing at 14 pages. `max` keeps a width for a view without pages.
Velmar::IndexTableManager& indexRow(Object& view, const PagedViewOptions& o, Box box, int pages) {
    Object& row = view.app().createObject(o.indexName, &view);
    const float width = std::min(box.w, o.indexHeight * 1.6f * static_cast<float>(std::max(pages, 1)));
    place(row, {0, -box.h / 2 + dotsBand(o) / 2, width, o.indexHeight});
    auto& m = row.addComponent<Velmar::IndexTableManager>();
    // The templates are children of the view, not of the row, so they do not add to the row's
    // child count.
    m.indexTemplate = Handle<Object>(&dotTemplate(view, "PlantillaIndice", color::estrellaApagada));
    m.indicatorTemplate = Handle<Object>(&dotTemplate(view, "PlantillaIndicador", color::acento));
    m.indicatorSize = {0.7f, 0.7f};
    return m;
}

}  // namespace

PagedView pagedView(Object& parent, std::string name, Box box, int pages, const PagedViewOptions& o) {
    engine::App& app = parent.app();
    // Transparent but still hit-testable, which lets drags start where a page shows nothing.
    engine::Image& hit = image(parent, std::move(name), box, color::transparente);
    Object& view = hit.object();
    Object& viewport = app.createObject("Viewport", &view);
    fill(viewport);
    // The pages end above the dots, so nothing a page holds lies under them.
    engine::rectOf(viewport).setOffsetMin({0, dotsBand(o)});
    viewport.addComponent<engine::RectMask>();
    std::vector<Object*> list;
    for (int i = 0; i < pages; ++i) {
        Object& page = app.createObject("Pagina" + std::to_string(i + 1), &viewport);
        fill(page);
        list.push_back(&page);
    }
    // The fields are filled right after the component is added, before the view wakes up and reads
    // them.
    auto& scroll = view.addComponent<Velmar::PagedScrollRect>();
    scroll.viewport = Handle<engine::RectTransform>(&engine::rectOf(viewport));
    scroll.m_resizeMode = Velmar::ResizeMode::FitToViewport;
    scroll.m_layoutMode = o.layoutMode;
    scroll.m_snapMode = o.snapMode;
    scroll.m_invertOrder = o.invertOrder;
    scroll.draggable = o.draggable;
    Velmar::IndexTableManager* row = o.indexTable ? &indexRow(view, o, box, pages) : nullptr;
    scroll.indexTableManager = Handle<Velmar::IndexTableManager>(row);
    return {scroll, viewport, std::move(list), row};
}

// A missing row and page zero both give 0, so callers cannot tell them apart. A view built with
// another `indexName` needs that name here.
int fase(const std::string& indexName) {
    Object* row = engine::App::current().find(indexName);
    auto* m = row ? row->getComponent<Velmar::IndexTableManager>() : nullptr;
    return m ? m->fase : 0;
}

}  // namespace ondrel::kit
