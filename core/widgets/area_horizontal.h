#pragma once
// A horizontal area of pages side by side that only code moves, for the
// screens that glide from page to page (core/widgets/deslizar_scroll.h).
#include <string>
#include <vector>

#include "core/widgets/ui_kit.h"

namespace engine {
class Object;
class ScrollRect;
}  // namespace engine

namespace ondrel::kit {

// A clipped horizontal scroll area "name" whose content "Contenido" holds
// the pages "Pagina1".."PaginaN" side by side, each the area's size. No
// drag, inertia or spring-back moves it: only code sets its position
// (page p shows at p / (N - 1)).
struct AreaHorizontal {
    engine::ScrollRect& scroll;
    std::vector<engine::Object*> paginas;
};
AreaHorizontal areaHorizontal(engine::Object& parent, const std::string& name, kit::Box box, int paginas);

// The positions that show each of `paginas` pages, p / (paginas - 1).
std::vector<float> posicionesDePaginas(int paginas);
// True when there are `cuantas` positions, each within 0..1; otherwise
// logs one line naming the scene and returns false.
bool posicionesValidas(const std::vector<float>& posiciones, size_t cuantas, const std::string& escena);

}  // namespace ondrel::kit
