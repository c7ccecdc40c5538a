/*
 * Draws the mandala outlines from formulas and measures their regions. Each design is a list of
 * distance functions in polar coordinates; a pixel becomes ink when one of them puts it within
 * half a line's width. The finished raster then goes through a flood fill that finds its free
 * regions, and those too narrow are inked over. The same flood fill serves the region count. The
 * designs are built once, on first use, and their position in the list is the index that callers
 * pass.
 */
#include "activities/selfesteem/mandala/mandala_dibujos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace ondrel::mandala {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A line of a design: its distance from a point at radius r and angle t
// (from the vertical), in units of the 1024 px picture.
using Linea = std::function<float(float r, float t)>;

Linea Anillo(float radio) {
    return [radio](float r, float) { return std::abs(r - radio); };
}

// A closed curve r = f(t); the distance is corrected by the curve's slope.
Linea Curva(std::function<float(float)> f) {
    // For a curve in polar form the gap along the radius overstates the true distance where the
    // curve is steep, so it is divided by sqrt(1 + (f'/f)²), with f' taken as a central
    // difference. Without this, steep petal sides would come out thinner than rings.
    return [f](float r, float t) {
        constexpr float h = 1e-3f;
        const float d = (f(t + h) - f(t - h)) / (2 * h);
        // The floor of 1 keeps the division finite where a curve comes close to the centre.
        const float en = std::max(f(t), 1.0f);  // the slope is taken on the curve
        return std::abs(r - f(t)) / std::sqrt(1 + (d / en) * (d / en));
    };
}

// Rays at the k angles 2πj/k + fase, between two radii.
Linea Rayos(int k, float desde, float hasta, float fase = 0) {
    return [=](float r, float t) {
        // Outside its two radii a ray reports a huge distance, so it never inks there.
        if (r < desde || r > hasta) return 1e9f;
        const float paso = 2 * kPi / static_cast<float>(k);
        // 20π is a whole number of steps for every k, so it makes the argument positive without
        // moving the rays. With k = 12 the step is 30°: an angle of 25° folds to -5°, and r·|sin
        // 5°| is the distance to the ray at 30°.
        float u = std::fmod(t - fase + 20 * kPi, paso);
        if (u > paso / 2) u -= paso;
        return r * std::abs(std::sin(u));
    };
}

// 0 at the angles 2πj/k, 1 halfway between them.
float Triangulo(float t, int k) {
    // Adding 100 whole periods keeps fmod's argument positive when a phase has been subtracted.
    // With k = 8, t = π/8 gives u = 0.5 and so 1, while t = 0 gives 0.
    const float u = std::fmod(t * static_cast<float>(k) / (2 * kPi) + 100.0f, 1.0f);
    return 1 - std::abs(2 * u - 1);
}

// Tips at r1 lie on the angles fase + 2πj/k and the curve falls to r0 halfway between: Petalos(70,
// 230, 6) is at 230 for t = 0 and at 70 for t = 30°. A fase of π/k therefore swaps tips and
// valleys.
Linea Petalos(float r0, float r1, int k, float fase = 0) {
    return Curva([=](float t) { return r0 + (r1 - r0) * std::abs(std::cos(static_cast<float>(k) * (t - fase) / 2)); });
}
// Tips and valleys lie as in Petalos, but the radius changes linearly with the angle, which gives
// pointed corners instead of round lobes.
Linea Estrella(float r0, float r1, int k, float fase = 0) {
    return Curva([=](float t) { return r1 - (r1 - r0) * Triangulo(t - fase, k); });
}
Linea Ola(float radio, float alto, int k) {
    return Curva([=](float t) { return radio + alto * std::cos(static_cast<float>(k) * t); });
}
// Lens-shaped leaves between two curves that meet on the middle radius.
std::vector<Linea> Hojas(float medio, float alto, int k, float fase = 0) {
    auto f = [=](float s) {
        return [=](float t) { return medio + s * alto * std::abs(std::sin(static_cast<float>(k) * (t - fase) / 2)); };
    };
    return {Curva(f(1)), Curva(f(-1))};
}
// Hearts pointing inwards: two lobes over a V, side by side round the ring.
std::vector<Linea> Corazones(float radio, float lobulo, float punta, int k) {
    return {Curva([=](float t) { return radio + lobulo * std::sqrt(std::abs(std::sin(static_cast<float>(k) * t))); }),
            Curva([=](float t) { return radio - punta * Triangulo(t, k); })};
}

struct Diseno {
    Dibujo dibujo;
    std::vector<Linea> lineas;
};

void Nuevo(std::vector<Diseno>& d, const char* nombre, int orden, std::vector<Linea> lineas) {
    Diseno x;
    x.dibujo.nombre = nombre;
    x.dibujo.orden = orden;
    x.lineas = std::move(lineas);
    d.push_back(std::move(x));
}

void Agregar(std::vector<Linea>& a, std::vector<Linea> b) { a.insert(a.end(), b.begin(), b.end()); }

// The order of the entries is the mandala's index, so moving one changes which card and file it
// belongs to. There must be at least kMandalas of them, because lookups check the index only
// against that constant. Within a design every repeat count is a multiple of its orden, which is
// what gives the stated symmetry; lines must also stay inside radius 500, where drawing stops.
std::vector<Diseno> Disenos() {
    std::vector<Diseno> d;
    {  // 0: six petals in two rows
        std::vector<Linea> l{Anillo(70),  Petalos(70, 230, 6),          Anillo(230), Petalos(230, 360, 12), Anillo(360),
                             Anillo(470), Rayos(12, 360, 470, kPi / 12)};
        Nuevo(d, "petalos", 6, std::move(l));
    }
    {  // 1: an eight-pointed star
        std::vector<Linea> l{Anillo(60),  Estrella(60, 250, 8), Anillo(250), Estrella(250, 380, 16, kPi / 16),
                             Anillo(380), Ola(440, 22, 16),     Anillo(490)};
        Nuevo(d, "estrellas", 8, std::move(l));
    }
    {  // 2: a ring of hearts
        std::vector<Linea> l{Anillo(80), Petalos(80, 190, 8), Anillo(190)};
        Agregar(l, Corazones(330, 90, 120, 8));
        l.push_back(Anillo(470));
        Nuevo(d, "corazones", 8, std::move(l));
    }
    {  // 3: leaves round a flower
        std::vector<Linea> l{Anillo(60), Petalos(60, 170, 10), Anillo(170)};
        Agregar(l, Hojas(280, 90, 10));
        l.push_back(Anillo(390));
        Agregar(l, Hojas(440, 40, 20));
        l.push_back(Anillo(490));
        Nuevo(d, "hojas", 10, std::move(l));
    }
    {  // 4: waves
        std::vector<Linea> l{Anillo(60),       Ola(150, 40, 12), Ola(260, 40, 12),
                             Ola(370, 40, 12), Anillo(470),      Rayos(12, 60, 470, kPi / 12)};
        Nuevo(d, "olas", 12, std::move(l));
    }
    {  // 5: a big simple flower with few regions
        std::vector<Linea> l{Anillo(110), Petalos(110, 420, 6), Anillo(270), Anillo(480)};
        Nuevo(d, "flor grande", 6, std::move(l));
    }
    {  // 6: a sun of sixteen rays
        std::vector<Linea> l{Anillo(90), Estrella(90, 300, 16), Anillo(300), Petalos(300, 420, 16, kPi / 16),
                             Anillo(480)};
        Nuevo(d, "sol", 16, std::move(l));
    }
    {  // 7: stars and hearts
        std::vector<Linea> l{Anillo(60), Estrella(60, 200, 6), Anillo(200)};
        Agregar(l, Corazones(330, 100, 110, 6));
        l.push_back(Anillo(460));
        Nuevo(d, "estrella y corazones", 6, std::move(l));
    }
    {  // 8: leaves and petals
        std::vector<Linea> l{Anillo(70)};
        Agregar(l, Hojas(190, 100, 14));
        l.push_back(Anillo(310));
        l.push_back(Petalos(310, 470, 14, kPi / 14));
        l.push_back(Anillo(480));
        Nuevo(d, "hojas y petalos", 14, std::move(l));
    }
    {  // 9: a many-ringed wheel
        std::vector<Linea> l{Anillo(50),          Petalos(50, 160, 12), Anillo(160),
                             Rayos(12, 160, 260), Anillo(260),          Estrella(260, 380, 12, kPi / 12),
                             Anillo(380),         Ola(430, 20, 24),     Anillo(480)};
        Nuevo(d, "rueda", 12, std::move(l));
    }
    return d;
}

const std::vector<Diseno>& Todos() {
    // Built on the first call and kept for the whole run, so the references that DibujoDe hands
    // out stay valid.
    static const std::vector<Diseno> todos = Disenos();
    return todos;
}

// The 4-neighbour components of the pixels whose alpha is under 128, one
// call each with its pixels and bounding box.
struct Region {
    std::vector<std::pair<int, int>> pixeles;
    int minX, maxX, minY, maxY;
    // The shorter side of the bounding box, not the true thickness: a thin diagonal strip counts
    // as wide. Both ends belong to the region, hence the + 1: columns 2 to 3 are 2 wide.
    int ancho() const { return std::min(maxX - minX, maxY - minY) + 1; }
};

// Fills with an explicit stack, since recursion over a region of a large picture could go hundreds
// of thousands of calls deep. The same Region object is reused for the next component, so f must
// copy what it wants to keep.
void ParaCadaRegion(const canvas::RgbaImage& c, const std::function<void(const Region&)>& f) {
    std::vector<bool> visto(static_cast<size_t>(c.width) * static_cast<size_t>(c.height), false);
    auto indice = [&](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x);
    };
    auto libre = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < c.width && y < c.height && !visto[indice(x, y)] && c.at(x, y).a < 128;
    };
    std::vector<std::pair<int, int>> pila;
    Region r;
    for (int y0 = 0; y0 < c.height; ++y0)
        for (int x0 = 0; x0 < c.width; ++x0) {
            if (!libre(x0, y0)) continue;
            r = {{}, x0, x0, y0, y0};
            visto[indice(x0, y0)] = true;
            pila.assign(1, {x0, y0});
            while (!pila.empty()) {
                const auto [x, y] = pila.back();
                pila.pop_back();
                r.pixeles.push_back({x, y});
                r.minX = std::min(r.minX, x), r.maxX = std::max(r.maxX, x);
                r.minY = std::min(r.minY, y), r.maxY = std::max(r.maxY, y);
                const int vx[] = {x + 1, x - 1, x, x}, vy[] = {y, y, y + 1, y - 1};
                for (int k = 0; k < 4; ++k)
                    if (libre(vx[k], vy[k])) {
                        // Marked when pushed, not when popped; otherwise a pixel reached from two
                        // neighbours would be stacked and listed twice.
                        visto[indice(vx[k], vy[k])] = true;
                        pila.push_back({vx[k], vy[k]});
                    }
            }
            f(r);
        }
}

// Specks left where two lines meet at a shallow angle become line.
void TaparMotas(canvas::RgbaImage& img, int menor) {
    std::vector<std::pair<int, int>> motas;
    ParaCadaRegion(img, [&](const Region& r) {
        if (r.ancho() < menor) motas.insert(motas.end(), r.pixeles.begin(), r.pixeles.end());
    });
    // Inked only after the walk has ended, so the walk reads an unchanged picture.
    for (const auto& [x, y] : motas) img.set(x, y, {0, 0, 0, 255});
}

}  // namespace

const Dibujo& DibujoDe(int indice) {
    const auto& t = Todos();
    return t[indice >= 0 && indice < kMandalas ? static_cast<size_t>(indice) : 0].dibujo;
}

canvas::RgbaImage DibujarMandala(int indice, int tamano) {
    if (indice < 0 || indice >= kMandalas || tamano <= 0) return {};
    const Diseno& d = Todos()[static_cast<size_t>(indice)];
    canvas::RgbaImage out(tamano, tamano);
    const float escala = static_cast<float>(kTamanoContorno) / static_cast<float>(tamano);
    const float medio = 3.0f;  // half a line, in 1024 px units
    const float centro = static_cast<float>(tamano) / 2;
    const canvas::Rgba tinta{0, 0, 0, 255};
    for (int y = 0; y < tamano; ++y)
        for (int x = 0; x < tamano; ++x) {
            // Sampling at pixel centres makes columns x and tamano - 1 - x exact opposites, which
            // the mirroring below relies on.
            const float dx = (static_cast<float>(x) + 0.5f - centro) * escala;
            const float dy = (static_cast<float>(y) + 0.5f - centro) * escala;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 500) continue;
            // Angle 0 points towards growing y, and |dx| keeps t between 0 and π, so both halves
            // evaluate the very same numbers.
            const float t = std::atan2(std::abs(dx), dy);  // mirrored exactly
            for (const Linea& l : d.lineas)
                if (l(r, t) <= medio) {
                    out.set(x, y, tinta);
                    break;
                }
        }
    // The limit shrinks with the picture: 24 · 320 / 1024 gives 7 for a card. The floor of 2 still
    // removes regions one pixel wide at tiny sizes.
    TaparMotas(out, std::max(2, kMenorAncho * tamano / kTamanoContorno));
    return out;
}

canvas::RgbaImage PintarTarjeta(canvas::RgbaImage img) {
    // Four bytes per pixel with alpha last. Pixels at 128 or more keep their own bytes, so the
    // black comes from the outline itself.
    for (size_t p = 0; p < img.bytes.size(); p += 4)
        if (img.bytes[p + 3] < 128) canvas::WriteRgba(&img.bytes[p], {255, 255, 255, 255});
    return img;
}

// File numbers start at 1, so index 9 gives "mandalas/contorno10.png". The index is not checked
// here.
std::string ArchivoContorno(int indice) { return "mandalas/contorno" + std::to_string(indice + 1) + ".png"; }
std::string ArchivoTarjeta(int indice) { return "mandalas/tarjeta" + std::to_string(indice + 1) + ".png"; }

Regiones ContarRegiones(const canvas::RgbaImage& c) {
    Regiones out;
    if (c.empty()) return out;
    // Starts at the picture's width as an upper bound. A picture that is all ink therefore reports
    // no regions but a menorAncho equal to its width.
    out.menorAncho = c.width;
    ParaCadaRegion(c, [&](const Region& r) {
        out.menorAncho = std::min(out.menorAncho, r.ancho());
        ++out.cantidad;
    });
    return out;
}

}  // namespace ondrel::mandala
