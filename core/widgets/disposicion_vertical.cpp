#include "core/widgets/disposicion_vertical.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/paged_scroll_rect.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/snap_strip.h"
#include "engine/world/box_collider.h"

namespace ondrel {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// Each object's placement, parent and place among its siblings before the
// first change, and the holders made, so the built layout comes back whole.
struct DisposicionVertical::Cambios {
    struct Recuerdo {
        engine::Handle<Object> objeto, padre;
        int indice = 0;
        Vec2 anchorMin, anchorMax, pivot, posicion, tamano;
        engine::Vec3 escala;
    };
    std::vector<Recuerdo> recuerdos;
    std::vector<engine::Handle<Object>> creados;
    engine::Handle<engine::Canvas> canvas;
    Vec2 referencia;

    void guardar(Object& o) {
        for (const Recuerdo& r : recuerdos)
            if (r.objeto.get() == &o) return;
        const RectTransform& r = engine::rectOf(o);
        recuerdos.push_back({engine::Handle<Object>(&o), engine::Handle<Object>(o.parent()), o.siblingIndex(),
                             r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta,
                             o.transform.localScale});
    }
    Object& crear(Object& padre, const std::string& nombre) {
        Object& o = padre.app().createObject(nombre, &padre);
        creados.push_back(engine::Handle<Object>(&o));
        return o;
    }
    void deshacer() {
        for (auto it = recuerdos.rbegin(); it != recuerdos.rend(); ++it) {
            Object* o = it->objeto.get();
            if (!o) continue;
            if (Object* p = it->padre.get(); p && o->parent() != p) o->setParent(p);
            o->setSiblingIndex(it->indice);
            RectTransform& r = engine::rectOf(*o);
            r.anchorMin = it->anchorMin;
            r.anchorMax = it->anchorMax;
            r.pivot = it->pivot;
            r.anchoredPosition = it->posicion;
            r.sizeDelta = it->tamano;
            r.changed = true;
            o->transform.localScale = it->escala;
        }
        for (auto& h : creados)
            if (Object* o = h.get()) o->destroy();
        if (auto* c = canvas.get()) c->referenceResolution = referencia;
    }
};

namespace {

using Cambios = DisposicionVertical::Cambios;

constexpr float kReferenciaAlto = 720;
constexpr float kMargen = 24;          // around the content and the stacked columns
constexpr float kEntreColumnas = 40;   // between two stacked columns
constexpr float kMitad = 320;          // a split between columns lies this near the middle
constexpr float kEscalaMinima = 1.1f;  // less growth is not worth moving anything
constexpr float kOrilla = 480;         // wholly this far out: beside the content (arrows)
constexpr float kFila = 900;           // this wide: a row above or below the columns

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

// Something a finger drags about, or a place it drops things on (scrolling
// views aside): grown, it would no longer meet the finger or its target.
bool arrastrable(const Object& o) {
    if (o.getComponent<engine::BoxCollider>()) return true;
    for (auto* t : o.getComponents<engine::EventTrigger>())
        if (t->takes(engine::PointerEventType::BeginDrag) || t->takes(engine::PointerEventType::Drag)) return true;
    for (const auto& ch : o.children())
        if (arrastrable(*ch)) return true;
    return false;
}

// Pieces as columns: two where a clear vertical gap near the middle
// splits them, else one.
std::vector<std::vector<Pieza>> columnas(const std::vector<Pieza>& ps) {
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

// Moves the columns into holders of their own under `padre`, scaled by `s`
// and stacked about the height `centro`, each in the middle; the objects
// keep their own placement in their holder. A holder takes the place of its
// first object among its siblings, so the drawing order stays.
void apilar(Cambios& cb, Object& padre, const std::vector<std::vector<Pieza>>& cols, float s, float centro = 0) {
    const Medida m = medir(cols);
    float techo = centro + m.alto * s / 2;
    int n = 0;
    for (const auto& c : cols) {
        const Caja k = abarca(c);
        const int lugar = c.front().objeto->siblingIndex();
        Object& columna = cb.crear(padre, "Columna" + std::to_string(++n));
        columna.setSiblingIndex(lugar);
        RectTransform& r = engine::rectOf(columna);
        r.stretch();
        const Vec2 destino{0, techo - k.alto() * s / 2};
        r.anchoredPosition = destino - k.centro() * s;
        columna.transform.localScale = {s, s, 1};
        for (const Pieza& p : c) {
            cb.guardar(*p.objeto);
            p.objeto->setParent(&columna);
        }
        techo -= k.alto() * s + kEntreColumnas * s;
    }
}

// Stacks the columns of every page of the view in `ancho` x `alto`; the
// pages' new height, 0 when they stay as built (too little to gain).
float apilarPaginas(Cambios& cb, const RectTransform& viewport, float ancho, float alto, float escalaMaxima) {
    const Object& vp = viewport.object();
    if (vp.childCount() == 0) return 0;
    std::vector<std::pair<Object*, std::vector<std::vector<Pieza>>>> paginas;
    float escala = escalaMaxima, mayor = 0;
    for (const auto& p : vp.children()) {
        auto cols = columnas(piezas(*p));
        if (cols.empty()) continue;
        const Medida m = medir(cols);
        if (m.ancho > 0) escala = std::min(escala, ancho / m.ancho);
        mayor = std::max(mayor, m.alto);
        paginas.push_back({p.get(), std::move(cols)});
    }
    if (mayor <= 0) return 0;
    escala = std::min(escala, (alto - 2 * kMargen) / mayor);
    if (escala < kEscalaMinima) return 0;
    for (auto& [p, cols] : paginas) apilar(cb, *p, cols, escala);
    return mayor * escala + 2 * kMargen;
}

// The pages' view grows by `crece` about its middle: its own parts below
// the middle (the dots) keep to its bottom; what lies above, beside or
// below it keeps its place to the view's top, middle or bottom.
void crecerVista(Cambios& cb, const std::vector<Pieza>& contenido, const Pieza& vista, float crece) {
    cb.guardar(*vista.objeto);
    RectTransform& r = engine::rectOf(*vista.objeto);
    r.setSize({r.size().x, r.size().y + crece});
    for (const Pieza& p : piezas(*vista.objeto)) {
        cb.guardar(*p.objeto);
        engine::rectOf(*p.objeto).anchoredPosition.y += p.caja.centro().y < 0 ? -crece / 2 : crece / 2;
    }
    const Caja& antes = vista.caja;
    const float medio = antes.centro().y, razon = (antes.alto() + crece) / antes.alto();
    for (const Pieza& p : contenido) {
        if (p.objeto == vista.objeto) continue;
        const float y = p.caja.centro().y;
        const float nuevo = y >= antes.y1 ? y + crece / 2 : y <= antes.y0 ? y - crece / 2 : medio + (y - medio) * razon;
        cb.guardar(*p.objeto);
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
bool crecerPaginas(Cambios& cb, const std::vector<Pieza>& contenido, float ancho, float alto, float banda,
                   float escalaMaxima) {
    for (const Pieza& p : contenido) {
        auto* s = p.objeto->getComponent<Velmar::PagedScrollRect>();
        if (!s || !s->viewport) continue;
        const float antes = s->viewport->size().y;
        const float sube = holgura(abarca(contenido), alto, banda);
        const float nuevo = apilarPaginas(cb, *s->viewport, anchoLibre(contenido, p, ancho), antes + sube,
                                          escalaMaxima);
        if (nuevo > antes) crecerVista(cb, contenido, p, nuevo - antes);
        return true;
    }
    return false;
}

// A strip of cards shows one card whole: it grows to the width, as far as
// the height allows, about its middle; what lies above or below it (the
// page's number, a hint to swipe) moves out with its edges.
void crecerTira(Cambios& cb, const std::vector<Pieza>& contenido, float ancho, float alto, float banda,
                float escalaMaxima) {
    for (const Pieza& p : contenido) {
        auto* s = p.objeto->getComponent<engine::SnapStrip>();
        if (!s || s->panelWidth <= 0) continue;
        float escala = std::min(escalaMaxima, (ancho - 2 * kMargen) / (s->panelWidth + s->spacing));
        escala = std::min(escala, 1 + holgura(abarca(contenido), alto, banda) / p.caja.alto());
        if (escala < kEscalaMinima) return;
        cb.guardar(*p.objeto);
        p.objeto->transform.localScale = {escala, escala, 1};
        const float crece = (escala - 1) * p.caja.alto();
        for (const Pieza& o : contenido) {
            const float y = o.caja.centro().y;
            if (o.objeto == p.objeto || (y < p.caja.y1 && y > p.caja.y0)) continue;
            cb.guardar(*o.objeto);
            engine::rectOf(*o.objeto).anchoredPosition.y += y >= p.caja.y1 ? crece / 2 : -crece / 2;
        }
        return;
    }
}

// Cards of one size in rows and columns: split by a gap they would stack
// into a ragged heap.
bool rejilla(const std::vector<Pieza>& ps) {
    for (const Pieza& p : ps) {
        const auto iguales = std::count_if(ps.begin(), ps.end(), [&](const Pieza& o) {
            return std::fabs(o.caja.ancho() - p.caja.ancho()) < 1 && std::fabs(o.caja.alto() - p.caja.alto()) < 1;
        });
        if (iguales >= 4) return true;
    }
    return false;
}

// The screen's own content side by side (a picture beside its question, two
// views of pages): the two columns stack and grow; rows as wide as the
// screen (an instruction, a button) keep above or below them, and what
// lies in the screen's outer strips (the page arrows) stays beside them.
// Left as built where a row runs across the columns, or where something
// stretched over the screen draws among them.
bool apilarLienzo(Cambios& cb, Object& lienzo, const std::vector<Pieza>& contenido, Vec2 tam, float banda,
                  float escalaMaxima) {
    std::vector<Pieza> filas, medio;
    float orilla = tam.x / 2;
    int izquierda = 0, derecha = 0;
    for (const Pieza& p : contenido) {
        if (p.caja.x0 >= kOrilla || p.caja.x1 <= -kOrilla) {
            orilla = std::min(orilla, p.caja.x0 >= kOrilla ? p.caja.x0 : -p.caja.x1);
            ++(p.caja.x0 >= kOrilla ? derecha : izquierda);
        } else {
            (p.caja.ancho() >= kFila ? filas : medio).push_back(p);
        }
    }
    // More than one thing at an edge is a column of the layout, not an arrow.
    if (izquierda > 1 || derecha > 1) return false;
    const auto cols = columnas(medio);
    if (cols.size() < 2 || rejilla(medio)) return false;
    const Caja bloque = abarca(medio);
    auto encima = [&](const Pieza& f) { return f.caja.centro().y >= bloque.y1; };
    for (const Pieza& f : filas)
        if (!encima(f) && f.caja.centro().y > bloque.y0) return false;
    bool despues = false;
    for (const auto& c : lienzo.children()) {
        despues = despues ||
                  std::any_of(contenido.begin(), contenido.end(), [&](const Pieza& p) { return p.objeto == c.get(); });
        if (despues && !colocado(*c)) return false;
    }
    const Medida m = medir(cols);
    const float cabe = holgura(abarca(contenido), tam.y, banda) + bloque.alto();
    const float s = std::min({escalaMaxima, (2 * orilla - 2 * kMargen) / m.ancho, cabe / m.alto});
    if (s < kEscalaMinima) return false;
    const float crece = m.alto * s - bloque.alto();
    for (const Pieza& f : filas) {
        cb.guardar(*f.objeto);
        engine::rectOf(*f.objeto).anchoredPosition.y += encima(f) ? crece / 2 : -crece / 2;
    }
    const float medioY = bloque.centro().y, razon = m.alto * s / bloque.alto();
    for (const Pieza& p : contenido)
        if (p.caja.x0 >= kOrilla || p.caja.x1 <= -kOrilla) {
            cb.guardar(*p.objeto);
            engine::rectOf(*p.objeto).anchoredPosition.y += (p.caja.centro().y - medioY) * (razon - 1);
        }
    apilar(cb, lienzo, cols, s, bloque.centro().y);
    return true;
}

}  // namespace

void DisposicionVertical::start() { aplicar(); }

bool DisposicionVertical::resting() const {
    return engine::Screen::width() == ancho_ && engine::Screen::height() == alto_;
}

void DisposicionVertical::update() {
    if (resting()) return;
    if (cambios_) cambios_->deshacer();
    cambios_.reset();
    aplicar();
}

void DisposicionVertical::aplicar() {
    ancho_ = engine::Screen::width();
    alto_ = engine::Screen::height();
    if (engine::Screen::aspect() >= 1) return;
    Object& lienzo = object();
    auto* canvas = lienzo.getComponent<engine::Canvas>();
    auto* raiz = lienzo.getComponent<RectTransform>();
    if (!canvas || !raiz) return;
    const Vec2 tam = raiz->size();
    if (tam.y <= kReferenciaAlto + 1) return;
    cambios_ = std::make_shared<Cambios>();
    Cambios& cb = *cambios_;
    // Made for this shape: until it lays out again, another shape shows it whole.
    cb.canvas = engine::Handle<engine::Canvas>(canvas);
    cb.referencia = canvas->referenceResolution;
    canvas->referenceResolution = tam;
    const float bordeBanda = kReferenciaAlto / 2 - banda;
    std::vector<Pieza> contenido;
    for (const Pieza& p : piezas(lienzo)) {
        if (p.caja.y0 >= bordeBanda - 1) {
            cb.guardar(*p.objeto);
            engine::rectOf(*p.objeto).anchoredPosition.y += (tam.y - kReferenciaAlto) / 2;
        } else {
            contenido.push_back(p);
        }
    }
    if (Object* franja = lienzo.childByName("Franja")) {
        cb.guardar(*franja);
        RectTransform& r = engine::rectOf(*franja);
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.anchoredPosition = {0, 0};
        r.sizeDelta = {0, banda};
    }
    if (contenido.empty()) return;
    // Where a finger drags things onto targets, only the band moves.
    const bool arrastre = std::any_of(contenido.begin(), contenido.end(),
                                      [](const Pieza& p) { return arrastrable(*p.objeto); });
    if (arrastre || apilarLienzo(cb, lienzo, contenido, tam, banda, escalaMaxima)) return;
    if (!crecerPaginas(cb, contenido, tam.x, tam.y, banda, escalaMaxima))
        crecerTira(cb, contenido, tam.x, tam.y, banda, escalaMaxima);
}

}  // namespace ondrel
