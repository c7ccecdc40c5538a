#include "core/widgets/disposicion_vertical.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_strip.h"

namespace ondrel {
namespace {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;

constexpr float kReferenciaAlto = 720;
constexpr float kMargen = 24;          // around the content and the stacked columns
constexpr float kEntreColumnas = 40;   // between two stacked columns
constexpr float kMitad = 320;          // a split between columns lies this near the middle
constexpr float kEscalaMinima = 1.1f;  // less growth is not worth moving the pages

// A box in its parent's units, y up.
struct Caja {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float ancho() const { return x1 - x0; }
    float alto() const { return y1 - y0; }
    Vec2 centro() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
    void unir(const Caja& o) {
        x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
    }
};

struct Pieza {
    Object* objeto;
    Caja caja;
};

// Rects anchored at their parent's centre are placed by a box; stretched
// ones follow their parent by themselves.
RectTransform* colocado(Object& o) {
    auto* r = o.getComponent<RectTransform>();
    return r && r->anchorMin == Vec2{0.5f, 0.5f} && r->anchorMax == r->anchorMin ? r : nullptr;
}

Caja cajaDe(Object& o, const RectTransform& r) {
    const Vec2 s = Vec2::scale(r.size(), {std::fabs(o.transform.localScale.x), std::fabs(o.transform.localScale.y)});
    const Vec2 c = r.anchoredPosition + Vec2::scale(Vec2{0.5f, 0.5f} - r.pivot, s);
    return {c.x - s.x / 2, c.y - s.y / 2, c.x + s.x / 2, c.y + s.y / 2};
}

std::vector<Pieza> piezas(Object& padre) {
    std::vector<Pieza> out;
    for (const auto& c : padre.children())
        if (RectTransform* r = colocado(*c)) out.push_back({c.get(), cajaDe(*c, *r)});
    return out;
}

// The box around them all.
Caja abarca(const std::vector<Pieza>& ps) {
    Caja k = ps.front().caja;
    for (const Pieza& p : ps) k.unir(p.caja);
    return k;
}

// Something a finger drags: scaling it would move it off the finger.
bool arrastrable(const Object& o) {
    for (const auto& c : o.components()) {
        auto* d = dynamic_cast<engine::IBeginDragHandler*>(c.get());
        auto* f = dynamic_cast<engine::IPointerFilter*>(c.get());
        if (d && (!f || f->takes(engine::PointerEventType::BeginDrag))) return true;
    }
    for (const auto& ch : o.children())
        if (arrastrable(*ch)) return true;
    return false;
}

// A page's content as columns: two where a clear vertical gap near the
// middle splits it, else one.
std::vector<std::vector<Pieza>> columnas(Object& pagina) {
    std::vector<Pieza> ps = piezas(pagina);
    if (ps.empty()) return {};
    std::vector<Pieza> orden = ps;
    std::sort(orden.begin(), orden.end(), [](const Pieza& a, const Pieza& b) { return a.caja.x0 < b.caja.x0; });
    float mejorAncho = 0, corte = 0, borde = orden.front().caja.x1;
    for (size_t i = 1; i < orden.size(); ++i) {
        const float hueco = orden[i].caja.x0 - borde;
        const float medio = (orden[i].caja.x0 + borde) / 2;
        if (hueco > mejorAncho && std::fabs(medio) <= kMitad) mejorAncho = hueco, corte = medio;
        borde = std::max(borde, orden[i].caja.x1);
    }
    if (mejorAncho <= 0) return {ps};
    std::vector<Pieza> izquierda, derecha;
    for (const Pieza& p : ps) (p.caja.centro().x < corte ? izquierda : derecha).push_back(p);
    return {izquierda, derecha};
}

// The stacked height of a page's columns at scale 1, and their widest.
struct Medida {
    float ancho = 0, alto = 0;
};
Medida medir(const std::vector<std::vector<Pieza>>& cols) {
    Medida m;
    for (const auto& c : cols) {
        const Caja k = abarca(c);
        m.ancho = std::max(m.ancho, k.ancho());
        m.alto += k.alto();
    }
    if (cols.size() > 1) m.alto += kEntreColumnas;
    return m;
}

// Moves a page's columns into holders of their own, scaled by `s` and
// stacked about the page's centre; the objects keep their own placement.
void apilar(Object& pagina, const std::vector<std::vector<Pieza>>& cols, float s) {
    const Medida m = medir(cols);
    float techo = m.alto * s / 2;
    int n = 0;
    for (const auto& c : cols) {
        const Caja k = abarca(c);
        Object& columna = pagina.app().createObject("Columna" + std::to_string(++n), &pagina);
        RectTransform& r = engine::rectOf(columna);
        r.stretch();
        const Vec2 destino{0, techo - k.alto() * s / 2};
        r.anchoredPosition = destino - k.centro() * s;
        columna.transform.localScale = {s, s, 1};
        for (const Pieza& p : c) p.objeto->setParent(&columna);
        techo -= k.alto() * s + kEntreColumnas * s;
    }
}

// Stacks the columns of every page of the view in `ancho` x `alto`; the
// pages' new height, 0 when they stay as built (too little to gain, or a
// page holds something dragged).
float apilarPaginas(const RectTransform& viewport, float ancho, float alto, float escalaMaxima) {
    const Object& vp = viewport.object();
    if (vp.childCount() == 0 || arrastrable(vp)) return 0;
    std::vector<std::pair<Object*, std::vector<std::vector<Pieza>>>> paginas;
    float escala = escalaMaxima, mayor = 0;
    for (const auto& p : vp.children()) {
        auto cols = columnas(*p);
        if (cols.empty()) continue;
        const Medida m = medir(cols);
        if (m.ancho > 0) escala = std::min(escala, ancho / m.ancho);
        mayor = std::max(mayor, m.alto);
        paginas.push_back({p.get(), std::move(cols)});
    }
    if (mayor <= 0) return 0;
    escala = std::min(escala, (alto - 2 * kMargen) / mayor);
    if (escala < kEscalaMinima) return 0;
    for (auto& [p, cols] : paginas) apilar(*p, cols, escala);
    return mayor * escala + 2 * kMargen;
}

// The pages' view grows by `crece` about its middle: its own parts below
// the middle (the dots) keep to its bottom; what lies above, beside or
// below it keeps its place to the view's top, middle or bottom.
void crecerVista(const std::vector<Pieza>& contenido, const Pieza& vista, float crece) {
    RectTransform& r = engine::rectOf(*vista.objeto);
    r.setSize({r.size().x, r.size().y + crece});
    for (const Pieza& p : piezas(*vista.objeto))
        engine::rectOf(*p.objeto).anchoredPosition.y += p.caja.centro().y < 0 ? -crece / 2 : crece / 2;
    const Caja& antes = vista.caja;
    const float medio = antes.centro().y, razon = (antes.alto() + crece) / antes.alto();
    for (const Pieza& p : contenido) {
        if (p.objeto == vista.objeto) continue;
        const float y = p.caja.centro().y;
        const float nuevo = y >= antes.y1 ? y + crece / 2 : y <= antes.y0 ? y - crece / 2 : medio + (y - medio) * razon;
        engine::rectOf(*p.objeto).anchoredPosition.y += nuevo - y;
    }
}

// How far the content may grow about where it stands: as much above as
// below, between the band and the screen's bottom.
float holgura(const Caja& k, float alto, float banda) {
    const float arriba = alto / 2 - banda - kMargen - k.y1, abajo = k.y0 + alto / 2 - kMargen;
    return 2 * std::max(0.f, std::min(arriba, abajo));
}

// The width beside the box that nothing else of the content takes (the
// arrows beside the pages), about the screen's middle.
float anchoLibre(const std::vector<Pieza>& contenido, const Pieza& p, float anchoPantalla) {
    const Caja& k = p.caja;
    float medio = std::min(k.ancho(), anchoPantalla) / 2;
    for (const Pieza& o : contenido) {
        if (o.objeto == p.objeto || o.caja.y0 >= k.y1 || o.caja.y1 <= k.y0) continue;
        if (o.caja.x0 >= 0)
            medio = std::min(medio, o.caja.x0);
        else if (o.caja.x1 <= 0)
            medio = std::min(medio, -o.caja.x1);
    }
    return 2 * medio - 2 * kMargen;
}

// A view of pages grows to hold its pages' stacked columns.
bool crecerPaginas(const std::vector<Pieza>& contenido, float ancho, float alto, float banda, float escalaMaxima) {
    for (const Pieza& p : contenido) {
        auto* s = p.objeto->getComponent<Velmar::PagedScrollRect>();
        if (!s || !s->viewport) continue;
        const float antes = s->viewport->size().y;
        const float sube = holgura(abarca(contenido), alto, banda);
        const float nuevo = apilarPaginas(*s->viewport, anchoLibre(contenido, p, ancho), antes + sube, escalaMaxima);
        if (nuevo > antes) crecerVista(contenido, p, nuevo - antes);
        return true;
    }
    return false;
}

// A strip of cards shows one card whole: it grows to the width, as far as
// the height allows.
void crecerTira(const std::vector<Pieza>& contenido, float ancho, float alto, float banda, float escalaMaxima) {
    for (const Pieza& p : contenido) {
        auto* s = p.objeto->getComponent<engine::SnapStrip>();
        if (!s || s->panelWidth <= 0) continue;
        float escala = std::min(escalaMaxima, (ancho - 2 * kMargen) / (s->panelWidth + s->spacing));
        escala = std::min(escala, 1 + holgura(abarca(contenido), alto, banda) / p.caja.alto());
        if (escala >= kEscalaMinima) p.objeto->transform.localScale = {escala, escala, 1};
        return;
    }
}

}  // namespace

void DisposicionVertical::start() {
    if (engine::Screen::aspect() >= 1) return;
    Object& lienzo = object();
    auto* canvas = lienzo.getComponent<engine::Canvas>();
    auto* raiz = lienzo.getComponent<RectTransform>();
    if (!canvas || !raiz) return;
    const Vec2 tam = raiz->size();
    if (tam.y <= kReferenciaAlto + 1) return;
    // This layout is made for this shape: any later one shows it whole.
    canvas->referenceResolution = tam;
    const float bordeBanda = kReferenciaAlto / 2 - banda;
    std::vector<Pieza> contenido;
    for (const Pieza& p : piezas(lienzo)) {
        if (p.caja.y0 >= bordeBanda - 1)
            engine::rectOf(*p.objeto).anchoredPosition.y += (tam.y - kReferenciaAlto) / 2;
        else
            contenido.push_back(p);
    }
    if (Object* franja = lienzo.childByName("Franja")) {
        RectTransform& r = engine::rectOf(*franja);
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, 0};
        r.sizeDelta = {0, banda};
    }
    if (contenido.empty()) return;
    if (!crecerPaginas(contenido, tam.x, tam.y, banda, escalaMaxima))
        crecerTira(contenido, tam.x, tam.y, banda, escalaMaxima);
}

}  // namespace ondrel
