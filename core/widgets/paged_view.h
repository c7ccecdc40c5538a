#pragma once
// A ready paged view for activity screens: a view object (PagedScrollRect,
// clear hit-testable image), its clipped "Viewport" with the pages
// "Pagina1".."PaginaN" filling it, and the page indicator "Index Table"
// (IndexTableManager) in a band of its own at the bottom of the box, below
// the pages. Build it inside a scene builder, so
// the settings are in place when the view wakes up.
//
//   kit::PagedView v = kit::pagedView(canvas, "Paginas", {0, -20, 1100, 560}, 6);
//   kit::label(*v.pages[0], "Pregunta", "...", {0, 0, 900, 80});
//   ... v.scroll.ScrollForward();  // the activity reads fase from "Index Table"
#include <string>
#include <vector>

#include "core/widgets/paged_enums.h"
#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
}

namespace ondrel {
namespace Velmar {
class PagedScrollRect;
class IndexTableManager;
}  // namespace Velmar

namespace kit {

struct PagedViewOptions {
    Velmar::SnapMode snapMode = Velmar::SnapMode::Swipe;
    Velmar::LayoutMode layoutMode = Velmar::LayoutMode::Linear;
    bool invertOrder = false;
    bool draggable = true;   // false: pages turn only by code
    bool indexTable = true;  // the dots below the pages
    std::string indexName = "Index Table";
    float indexHeight = 36;
};

struct PagedView {
    Velmar::PagedScrollRect& scroll;
    engine::Object& viewport;
    std::vector<engine::Object*> pages;
    Velmar::IndexTableManager* indexTable;  // null without dots
};

PagedView pagedView(engine::Object& parent, std::string name, Box box, int pages, const PagedViewOptions& o = {});

// The page index `fase` of the scene's "Index Table" (or the named row);
// 0 when there is none.
int fase(const std::string& indexName = "Index Table");

}  // namespace kit
}  // namespace ondrel
