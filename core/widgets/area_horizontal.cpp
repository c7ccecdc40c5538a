/*
 * Builds a clipped strip of equal pages and supplies the scroll positions that go with it. The
 * builder lays the pages out from the left edge of a content object as wide as all of them
 * together, then hands back the scroll and the page objects for the caller to fill. The other two
 * functions work on plain numbers: one computes a position per page, the other checks a list of
 * them against an expected count.
 */
#include "core/widgets/area_horizontal.h"

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ondrel::kit {

using engine::Object;

AreaHorizontal areaHorizontal(Object& parent, const std::string& name, kit::Box box, int paginas) {
    engine::App& app = parent.app();
    Object& area = image(parent, name, box, color::transparente).object();
    area.getComponent<engine::Image>()->raycastTarget = false;
    area.addComponent<engine::RectMask>();
    Object& contenido = app.createObject("Contenido", &area);
    auto& rc = engine::rectOf(contenido);
    rc.anchorMin = {0, 0};
    rc.anchorMax = {0, 1};
    rc.pivot = {0, 0.5f};
    rc.anchoredPosition = {0, 0};
    rc.sizeDelta = {box.w * static_cast<float>(paginas), 0};
    std::vector<Object*> lista;
    for (int p = 0; p < paginas; ++p) {
        Object& pagina = app.createObject("Pagina" + std::to_string(p + 1), &contenido);
        auto& r = engine::rectOf(pagina);
        r.anchorMin = r.anchorMax = {0, 0.5f};
        r.pivot = {0.5f, 0.5f};
        // Pages are anchored at the content's left edge and placed by their centre: with a box 400
        // wide and 3 pages, the content is 1200 wide and the centres stand at 200, 600 and 1000.
        r.anchoredPosition = {box.w * (static_cast<float>(p) + 0.5f), 0};
        r.sizeDelta = {box.w, box.h};
        lista.push_back(&pagina);
    }
    auto& scroll = area.addComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&rc);
    scroll.horizontal = false;  // code moves it; drags do not
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    return {scroll, std::move(lista)};
}

// Three pages give 0, 0.5 and 1. A single page gives 0, which avoids dividing by zero, and no
// pages give an empty list.
std::vector<float> posicionesDePaginas(int paginas) {
    std::vector<float> p;
    for (int i = 0; i < paginas; ++i)
        p.push_back(paginas > 1 ? static_cast<float>(i) / static_cast<float>(paginas - 1) : 0.f);
    return p;
}

bool posicionesValidas(const std::vector<float>& posiciones, size_t cuantas, const std::string& escena) {
    bool ok = posiciones.size() == cuantas;
    // Written so that a NaN fails too, as both comparisons are false for it.
    for (float p : posiciones) ok = ok && p >= 0 && p <= 1;
    if (!ok)
        engine::Log::write(escena + ": posicionScroll needs " + std::to_string(cuantas) +
                           " positions within 0..1, has " + std::to_string(posiciones.size()));
    return ok;
}

}  // namespace ondrel::kit
