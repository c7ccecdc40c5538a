/*
 * Draws the children of the posture pictures from code: a pose is a set of angles, the angles
 * become joints, and the joints become shapes painted on a square canvas. Dibujar() is the way
 * through: it takes the pose from PosesDe(), places it with Colocar() and paints legs, trunk, head
 * and arms in an order that depends on the pose. Lengths are in hundredths of the picture's side
 * with y downwards, so a figure looks alike at any size. Figuras() lists the pictures to draw, and
 * Parametros() and Ubicar() give a pose as numbers.
 */
#include "activities/recognition/postura_corporal/postura_dibujos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace ondrel::posturas {
namespace {

// ---- the poses --------------------------------------------------------------

Pose Base(std::string nombre) {
    // The poses below name just what differs; a field they don't set keeps the default that Pose
    // gives it.
    Pose p;
    p.nombre = std::move(nombre);
    return p;
}

// In each pair the first angle is the upper arm or thigh and the second the forearm or shin, both
// in degrees from straight down and positive away from the body. An arm of {150, 165} thus points
// almost straight up. The order of the returned poses matters, since a figure picks its pose by
// index.
std::vector<Pose> PosesAlegria() {
    Pose a = Base("brazos arriba, salta");
    a.hombros = 1, a.cabeza = 5, a.brazoIzq = a.brazoDer = {150, 165}, a.piernaIzq = a.piernaDer = {14, 8};
    a.salto = 3, a.boca = Boca::Sonrisa;
    Pose b = Base("festeja con una pierna arriba");
    // The raised leg: the thigh goes out by 42 degrees and the shin comes back in by 22.
    b.cabeza = 4, b.brazoIzq = {140, 172}, b.brazoDer = {128, 150}, b.piernaIzq = {6, 4}, b.piernaDer = {42, -22};
    b.salto = 4, b.boca = Boca::Sonrisa;
    Pose c = Base("brazos abiertos hacia arriba");
    c.inclinacion = 4, c.hombros = 1, c.cabeza = 6, c.brazoIzq = c.brazoDer = {122, 132};
    c.piernaIzq = c.piernaDer = {18, 16}, c.boca = Boca::Sonrisa;
    return {a, b, c};
}

std::vector<Pose> PosesTristeza() {
    Pose a = Base("cabizbaja, se talla un ojo");
    // The forearm at -150 turns inward and up, which brings the hand to the face. The 1 in
    // alFrente marks this arm as pointing at the viewer, so its upper part is drawn at 45% of its
    // length.
    a.inclinacion = 3, a.hombros = -6, a.cabeza = -16, a.brazoIzq = {20, -150}, a.alFrente = {1, 0};
    a.brazoDer = {5, 2}, a.piernaIzq = {2, 0}, a.piernaDer = {-2, 5}, a.manos = Mano::Puno;
    a.boca = Boca::Triste, a.cejas = -6;
    Pose b = Base("se abraza");
    b.inclinacion = -3, b.hombros = -4, b.cabeza = -9, b.brazoIzq = {6, -72}, b.brazoDer = {8, -66};
    b.piernaIzq = b.piernaDer = {0, -3}, b.boca = Boca::Triste, b.cejas = -6;
    Pose c = Base("ladeada, se toma un brazo, un pie hacia dentro");
    c.inclinacion = 7, c.hombros = -4, c.cabeza = -9, c.brazoIzq = {6, -4}, c.brazoDer = {8, -62};
    c.piernaIzq = {3, 0}, c.piernaDer = {-3, 5}, c.boca = Boca::Triste, c.cejas = -6;
    return {a, b, c};
}

std::vector<Pose> PosesEnojo() {
    Pose a = Base("puños en la cadera");
    // The elbow goes out by 50 degrees and the forearm back in by 40: the elbow lies 9.6 outside
    // the shoulder and the wrist only 2.2, near the hip.
    a.hombros = 1, a.cabeza = -2, a.brazoIzq = a.brazoDer = {50, -40}, a.piernaIzq = a.piernaDer = {16, 12};
    a.manos = Mano::Puno, a.boca = Boca::Recta, a.cejas = 8;
    Pose b = Base("brazos cruzados");
    // The forearms at -94 and -86 tilt a little above and a little below the level, which keeps
    // the crossed arms from lying on one line.
    b.hombros = 2, b.cabeza = -1, b.brazoIzq = {-4, -94}, b.brazoDer = {-4, -86}, b.alFrente = {0.35f, 0.35f};
    b.piernaIzq = b.piernaDer = {17, 12}, b.manos = Mano::Puno, b.boca = Boca::Triste, b.cejas = 8;
    Pose c = Base("da un pisotón, brazos tiesos hacia abajo, puños apretados");
    c.hombros = 4, c.cabeza = -4, c.brazoIzq = c.brazoDer = {28, 20}, c.piernaIzq = {8, 4}, c.piernaDer = {50, 0};
    c.manos = Mano::Puno, c.boca = Boca::Recta, c.cejas = 8;
    return {a, b, c};
}

std::vector<Pose> PosesMiedo() {
    Pose a = Base("se hace atrás, manos arriba para protegerse");
    // Both forearm angles are positive, so these raised arms are drawn behind the head, unlike
    // those of the next pose.
    a.inclinacion = -10, a.hombros = 5, a.cabeza = -3, a.brazoIzq = a.brazoDer = {45, 170};
    a.piernaIzq = {-4, 12}, a.piernaDer = {30, 10};
    a.boca = Boca::Triste, a.cejas = -8, a.ojosGrandes = true;
    Pose b = Base("se encoge con las rodillas juntas, manos juntas al pecho");
    b.hombros = 6, b.cabeza = -2, b.brazoIzq = b.brazoDer = {24, -116};
    b.piernaIzq = b.piernaDer = {-10, 18};
    b.boca = Boca::Triste, b.cejas = -8, b.ojosGrandes = true;
    Pose c = Base("da un paso atrás de lado, una mano al pecho y la otra en alto");
    // One forearm is negative, and that is enough to draw both arms in front of the head.
    c.inclinacion = 12, c.hombros = 5, c.cabeza = -4, c.brazoIzq = {24, -116};
    c.brazoDer = {45, 170}, c.piernaIzq = {32, 6}, c.piernaDer = {-4, 10};
    c.boca = Boca::Triste, c.cejas = -8, c.ojosGrandes = true;
    return {a, b, c};
}

std::vector<Pose> PosesSorpresa() {
    Pose a = Base("brazos abiertos de golpe");
    a.inclinacion = -4, a.hombros = 2, a.cabeza = 3, a.brazoIzq = a.brazoDer = {72, 96};
    a.piernaIzq = a.piernaDer = {4, 2}, a.boca = Boca::Abierta, a.cejas = -4, a.ojosGrandes = true;
    Pose b = Base("se echa atrás con las manos abiertas");
    b.inclinacion = -10, b.hombros = 3, b.cabeza = 4, b.brazoIzq = b.brazoDer = {55, 78};
    b.piernaIzq = {3, 0}, b.piernaDer = {22, 10}, b.boca = Boca::Abierta, b.cejas = -4, b.ojosGrandes = true;
    Pose c = Base("una mano a la boca, la otra abierta");
    // The left hand goes up to the mouth, with the upper arm shortened to 67% by the 0.6 in
    // alFrente.
    c.inclinacion = 8, c.hombros = 2, c.cabeza = 4, c.brazoIzq = {10, -150}, c.alFrente = {0.6f, 0};
    c.brazoDer = {82, 112}, c.piernaIzq = c.piernaDer = {6, 4};
    c.boca = Boca::Abierta, c.cejas = -4, c.ojosGrandes = true;
    return {a, b, c};
}

// ---- drawing ----------------------------------------------------------------

constexpr float kPi = std::numbers::pi_v<float>;

// A point or a direction, in hundredths of the side, y downwards.
struct V {
    float x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, float k) { return {a.x * k, a.y * k}; }
float Punto(V a, V b) { return a.x * b.x + a.y * b.y; }
float Largo(V a) { return std::sqrt(Punto(a, a)); }

struct Color {
    float r, g, b, a;
};
// Takes the colour as 0xRRGGBB and gives parts from 0 to 1; opacity is separate and full by
// default.
Color Hex(uint32_t c, float a = 1) {
    return {static_cast<float>((c >> 16) & 255) / 255, static_cast<float>((c >> 8) & 255) / 255,
            static_cast<float>(c & 255) / 255, a};
}
Color Oscurecer(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Also used for eyes, brows and mouth lines, so the face matches the outline.
const Color kLinea = Hex(0x2B2B2B);
constexpr float kGrosor = 0.85f;  // the outline, in hundredths of the side

// A shape: its signed distance (negative inside), its box and colour.
struct Forma {
    // The distance is in the same hundredths as the points; Pintar() needs that to set the
    // outline's width and the soft edge.
    std::function<float(V)> d;
    // The box must hold the whole shape, because Pintar() visits just the pixels in the group's
    // box and anything beyond would be cut off.
    V min, max;
    Color color;
};

Forma Circulo(V c, float r, Color col) {
    return {[c, r](V p) { return Largo(p - c) - r; }, {c.x - r, c.y - r}, {c.x + r, c.y + r}, col};
}

// Projects p on the line through a and b and limits t to 0..1, so past an end the distance is
// measured to that end. The small lower bound avoids dividing by zero when a equals b; the result
// is then the distance to that point.
float DistSegmento(V p, V a, V b) {
    const V ab = b - a;
    const float t = std::clamp(Punto(p - a, ab) / std::max(Punto(ab, ab), 1e-6f), 0.f, 1.f);
    return Largo(p - (a + ab * t));
}

Forma Capsula(V a, V b, float r, Color col) {
    return {[a, b, r](V p) { return DistSegmento(p, a, b) - r; },
            {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
            {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r},
            col};
}

// An approximate distance, exact on the axes: with rx = 4 and ry = 2 the point (6, 0) gives k0 =
// 1.5 and k1 = 0.375, so 1.5 x 0.5 / 0.375 = 2. At the centre k1 is 0 and the shorter radius is
// used instead. Neither radius may be 0.
Forma Elipse(V c, float rx, float ry, Color col) {
    return {[c, rx, ry](V p) {
                const V q = p - c;
                const float k0 = Largo({q.x / rx, q.y / ry});
                const float k1 = Largo({q.x / (rx * rx), q.y / (ry * ry)});
                return k1 > 1e-6f ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
            },
            {c.x - rx, c.y - ry},
            {c.x + rx, c.y + ry},
            col};
}

// A polygon with its corners rounded by r (grown by r all round).
Forma Poligono(std::vector<V> pts, float r, Color col) {
    // The list must not be empty, since the box starts from the first corner.
    V lo = pts[0], hi = pts[0];
    for (V q : pts) lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    return {[pts, r](V p) {
                float d = 1e9f;
                bool dentro = false;
                // j trails i by one and starts at the last corner, which brings in the closing
                // edge.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    d = std::min(d, DistSegmento(p, pts[j], pts[i]));
                    // Counts the edges to the right of p; an odd number means inside. Comparing
                    // both ends with the same strict test counts a shared corner once and leaves
                    // out level edges, for which the division would be by zero.
                    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                        dentro = !dentro;
                }
                // Negative inside the polygon; taking off r grows it and rounds the corners.
                return (dentro ? -d : d) - r;
            },
            lo - V{r, r}, hi + V{r, r}, col};
}

// The part of a circle on the far side of a line through `o` with normal `n`
// (a cap of hair).
Forma Casquete(V c, float r, V o, V n, Color col) {
    // The larger of the two distances keeps what lies in the circle and also on the side of the
    // line away from `n`. `n` must have length 1, or the edge along the line would be too soft or
    // too hard.
    return {[c, r, o, n](V p) { return std::max(Largo(p - c) - r, Punto(p - o, n)); },
            {c.x - r, c.y - r},
            {c.x + r, c.y + r},
            col};
}

// A curved line through the points (mouths, brows).
Forma Trazo(std::vector<V> pts, float r, Color col) {
    V lo = pts[0], hi = pts[0];
    for (V q : pts) lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)}, hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    // The line stays open: unlike the polygon, no segment joins the last point to the first. It
    // takes at least two points to draw something.
    return {[pts, r](V p) {
                float d = 1e9f;
                for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, DistSegmento(p, pts[i - 1], pts[i]));
                return d - r;
            },
            lo - V{r, r}, hi + V{r, r}, col};
}

// Shapes drawn as one: a shared outline under them (unless `sinLinea`),
// then each fill in order.
struct Grupo {
    // Later shapes are painted over earlier ones, so the order in the list decides what covers
    // what.
    std::vector<Forma> formas;
    bool sinLinea = false;
};

class Lienzo {
public:
    // Four floats a pixel, all 0 at first, which is a fully transparent picture.
    explicit Lienzo(int lado) : lado_(lado), px_(static_cast<size_t>(lado) * static_cast<size_t>(lado) * 4, 0.f) {}

    // Paints one group over what is already there. The canvas has no depth, so callers must paint
    // from back to front.
    void Pintar(const Grupo& g) {
        // The box below starts from the first shape, so an empty group has to leave here.
        if (g.formas.empty()) return;
        const float borde = g.sinLinea ? 0 : kGrosor;
        V lo = g.formas[0].min, hi = g.formas[0].max;
        for (const Forma& f : g.formas)
            lo = {std::min(lo.x, f.min.x), std::min(lo.y, f.min.y)},
            hi = {std::max(hi.x, f.max.x), std::max(hi.y, f.max.y)};
        // Pixels per hundredth of the side: a picture of 200 pixels gives 2, and an outline of 1.7
        // pixels.
        const float s = static_cast<float>(lado_) / 100;
        // The few extra pixels make room for the soft edge and the rounding of the cast. The
        // limits keep the loops on the canvas when a shape reaches past it; x1 and y1 are not
        // painted themselves.
        const int x0 = std::max(0, static_cast<int>((lo.x - borde) * s) - 2);
        const int y0 = std::max(0, static_cast<int>((lo.y - borde) * s) - 2);
        const int x1 = std::min(lado_, static_cast<int>((hi.x + borde) * s) + 3);
        const int y1 = std::min(lado_, static_cast<int>((hi.y + borde) * s) + 3);
        std::vector<float> d(g.formas.size());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // The distance is taken at the pixel's centre, hence the half.
                const V p{(static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s};
                float menor = 1e9f;
                // Stores each distance while looking for the smallest, so the fills below need not
                // work it out again.
                for (size_t i = 0; i < d.size(); ++i) menor = std::min(menor, d[i] = g.formas[i].d(p));
                // The smallest distance is that of all shapes joined. Widened by the outline and
                // painted before the fills, it leaves a line round the group and none where its
                // shapes overlap.
                if (!g.sinLinea) Sobre(x, y, kLinea, Cobertura(menor - borde, s));
                for (size_t i = 0; i < d.size(); ++i) Sobre(x, y, g.formas[i].color, Cobertura(d[i], s));
            }
    }

    // Turns the premultiplied floats into plain bytes, so the colour is divided by its opacity
    // again: 0.25 at opacity 0.5 becomes 0.5 and is stored as 128. A fully transparent pixel gets
    // 0 and no division.
    Imagen Bytes() const {
        Imagen img;
        img.lado = lado_;
        img.rgba.resize(px_.size());
        for (size_t i = 0; i < px_.size(); i += 4) {
            const float a = px_[i + 3];
            for (size_t k = 0; k < 3; ++k)
                img.rgba[i + k] = static_cast<uint8_t>(
                    std::lround(std::clamp(a > 0 ? px_[i + k] / a : 0.f, 0.f, 1.f) * 255));
            img.rgba[i + 3] = static_cast<uint8_t>(std::lround(std::clamp(a, 0.f, 1.f) * 255));
        }
        return img;
    }

private:
    // Smooth edges: the pixel's share inside, from the distance in pixels.
    static float Cobertura(float d, float s) { return std::clamp(0.5f - d * s, 0.f, 1.f); }

    // Lays the colour over the pixel, weighted by its opacity times the coverage: half covered, an
    // opaque colour mixes evenly with what was there. x and y must lie on the canvas, which
    // Pintar() sees to.
    void Sobre(int x, int y, Color c, float cobertura) {
        const float a = c.a * cobertura;
        if (a <= 0) return;
        float* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(lado_) + static_cast<size_t>(x)) * 4];
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    }

    int lado_;
    std::vector<float> px_;  // premultiplied
};

// The joints of a posed figure, in hundredths of the side, y down.
struct Esqueleto {
    float giro = 0;  // the upper body's tilt, radians
    V cadera, cuello, cabeza;
    // Index 0 is the picture's left side and 1 its right.
    std::array<V, 2> hombro, codo, muneca, mano, ingle, rodilla, tobillo;
    // Turns an offset by the tilt. As y points down, a positive angle leans the upper body to the
    // picture's right: (0, -24) gets a positive x.
    V Girar(V d) const {
        return {d.x * std::cos(giro) - d.y * std::sin(giro), d.x * std::sin(giro) + d.y * std::cos(giro)};
    }
};

constexpr float kCabeza = 9.4f;

// A limb's direction: `grados` from straight down, positive away from the
// middle on side `lado` (-1 the picture's left, +1 its right).
V Direccion(float grados, float lado) {
    // The sign of `lado` mirrors x alone, so one angle gives the same gesture on both sides. At 0
    // degrees the result is (0, 1), straight down.
    const float a = grados * kPi / 180;
    return {lado * std::sin(a), std::cos(a)};
}

// Builds the joints outward from the hip, each from the one before. The hip only shifts the
// result, which Colocar() relies on.
Esqueleto Posar(const Pose& p, V cadera) {
    Esqueleto e;
    e.giro = p.inclinacion * kPi / 180;
    e.cadera = cadera;
    e.cuello = cadera + e.Girar({0, -24});
    // The head's centre lies 24 + 2.2 + 9.4 = 35.6 above the hip. A negative `cabeza` lowers it:
    // -16 brings it down by 9.6. A positive one leaves it in place and moves just the face.
    e.cabeza = cadera + e.Girar({0, -24 - 2.2f - kCabeza + std::min(p.cabeza, 0.f) * -0.6f});
    for (int i = 0; i < 2; ++i) {
        const float lado = i == 0 ? -1.f : 1.f;
        const auto& brazo = i == 0 ? p.brazoIzq : p.brazoDer;
        const auto& pierna = i == 0 ? p.piernaIzq : p.piernaDer;
        // A positive `hombros` lifts the shoulders: 6 puts them 27.5 above the hip instead of
        // 21.5.
        e.hombro[i] = cadera + e.Girar({lado * 8, -21.5f - p.hombros});
        // An arm pointing at the viewer looks shorter: alFrente 1 cuts the upper arm from 12.5 to
        // 5.6, while the forearm keeps its length.
        e.codo[i] = e.hombro[i] + e.Girar(Direccion(brazo[0], lado)) * (12.5f * (1 - 0.55f * p.alFrente[i]));
        e.muneca[i] = e.codo[i] + e.Girar(Direccion(brazo[1], lado)) * 11.5f;
        e.mano[i] = e.muneca[i] + e.Girar(Direccion(brazo[1], lado)) * 1.6f;
        // The legs leave out Girar(), so leaning the body does not swing the feet.
        e.ingle[i] = cadera + V{lado * 3.6f, 1};
        e.rodilla[i] = e.ingle[i] + Direccion(pierna[0], lado) * 14;
        e.tobillo[i] = e.rodilla[i] + Direccion(pierna[1], lado) * 13;
    }
    return e;
}

// The figure placed: feet on the ground (raised by the jump), centred.
Esqueleto Colocar(const Pose& p) {
    // A trial at a fixed hip, to measure how far the figure reaches; the last line poses it again
    // with the hip moved by the difference.
    const Esqueleto e = Posar(p, {50, 62});
    float izq = 1e9f, der = -1e9f, pie = -1e9f;
    for (int i = 0; i < 2; ++i) {
        for (V q : {e.mano[i], e.codo[i], e.hombro[i], e.tobillo[i], e.rodilla[i]})
            izq = std::min(izq, q.x - 3), der = std::max(der, q.x + 3);
        // The lower of the two feet counts, so a raised leg does not lift the figure off the
        // ground.
        pie = std::max(pie, e.tobillo[i].y + 2.6f);
    }
    izq = std::min(izq, e.cabeza.x - kCabeza - 2), der = std::max(der, e.cabeza.x + kCabeza + 2);
    // If the trial reaches from 30 to 80, its middle is 55 and the hip moves to x = 45. If its
    // lowest foot is at 92 and the jump is 3, the hip moves to y = 62 + 91 - 92 = 61.
    return Posar(p, {50 + 50 - (izq + der) / 2, 62 + (94 - p.salto) - pie});
}

struct Colores {
    Color piel, pelo, ropa, falda, pantalon, zapato;
};

// Each leg is a group of its own and so keeps its outline where the two meet.
void Piernas(Lienzo& l, const Esqueleto& e, const Figura& f, const Colores& c) {
    for (int i = 0; i < 2; ++i) {
        const float lado = i == 0 ? -1.f : 1.f;
        Grupo g;
        // Bare and slightly thinner legs go with the skirt, trouser-coloured ones with the
        // trousers.
        const Color pierna = f.nina ? c.piel : c.pantalon;
        g.formas.push_back(Capsula(e.ingle[i], e.rodilla[i], f.nina ? 2.3f : 2.8f, pierna));
        g.formas.push_back(Capsula(e.rodilla[i], e.tobillo[i], f.nina ? 2.2f : 2.7f, pierna));
        g.formas.push_back(Elipse(e.tobillo[i] + V{lado * 1.4f, 1.1f}, 3.4f, 1.9f, c.zapato));
        l.Pintar(g);
    }
}

void Tronco(Lienzo& l, const Esqueleto& e, const Figura& f, const Colores& c, float hombros) {
    const V h = e.cadera;
    // Offsets through `en` lean with the body. The lower corners of trousers and skirt are added
    // to the hip directly, so they stay level above the legs.
    auto en = [&](float x, float y) { return h + e.Girar({x, y}); };
    if (f.nina) {
        // Long hair behind the shoulders.
        l.Pintar({{Elipse(e.cabeza + e.Girar({0, 3.5f}), kCabeza + 1.6f, kCabeza + 4.2f, c.pelo)}});
    }
    Grupo g;
    // Trousers come before the shirt, which then overlaps them; the skirt comes after it and
    // covers its lower edge.
    if (!f.nina)
        g.formas.push_back(Poligono({en(-5.4f, -3), en(5.4f, -3), h + V{6.2f, 3}, h + V{-6.2f, 3}}, 1.4f, c.pantalon));
    g.formas.push_back(Capsula(e.cuello, e.cuello + e.Girar({0, 3}), 2.4f, c.piel));
    // The collar stays at the neck; the shoulders rise or slope from it.
    g.formas.push_back(Poligono({en(-3.4f, -21.4f), en(3.4f, -21.4f), en(5.6f, -20.2f - hombros), en(4.6f, -1),
                                 en(-4.6f, -1), en(-5.6f, -20.2f - hombros)},
                                2.6f, c.ropa));
    if (f.nina) g.formas.push_back(Poligono({en(-5, -3), en(5, -3), h + V{9, 7}, h + V{-9, 7}}, 1.4f, c.falda));
    l.Pintar(g);
}

// Draws the head with its hair and, if wanted, the face. Each part is set from the head's centre
// through `en`, so it leans with the body.
void Cabeza(Lienzo& l, const Esqueleto& e, const Pose& p, const Figura& f, const Colores& c, bool conCara) {
    const V k = e.cabeza;
    // A `cabeza` of -16 moves the face down by 5.1 and one of 5 moves it up by 1.6.
    const float fy = -p.cabeza * 0.32f;  // the face slides down as the head hangs
    auto en = [&](float x, float y) { return k + e.Girar({x, y}); };
    const V arriba = e.Girar({0, -1});
    Grupo g;
    g.formas.push_back(Circulo(k, kCabeza, c.piel));
    // The hair: a cap above a line that drops as the head hangs.
    const float corte = (f.nina ? -1.2f : -2.6f) + fy;
    // The normal points down along the head, so the part kept is the one above the line. The
    // radius is 0.9 larger than the head's, which lets the hair stand out a little.
    g.formas.push_back(Casquete(k, kCabeza + 0.9f, en(0, corte), arriba * -1.f, c.pelo));
    l.Pintar(g);
    // The bow changes colour when the shirt already has its usual one, so that the two differ.
    if (f.nina) {
        // A bow on one side.
        l.Pintar({{Circulo(en(6.6f, -6.2f + fy * 0.3f), 1.8f, Hex(f.ropa == 0xE67A94 ? 0x61B2E4 : 0xE67A94))}});
    }
    if (!conCara) return;
    const Color negro = kLinea;
    for (float lado : {-1.f, 1.f}) {
        const V ojo = en(lado * 3.2f, 0.8f + fy);
        if (p.ojosGrandes) {
            l.Pintar({{Circulo(ojo, 1.9f, Hex(0xFFFFFF))}});
            l.Pintar({{Circulo(ojo, 1.0f, negro)}, true});
        } else {
            l.Pintar({{Circulo(ojo, 1.15f, negro)}, true});
        }
        // `cejas` tilts the brows: 8 lowers the inner ends by 1.1 and raises the outer ones as
        // much, a frown, while negative values lift the inner ends. At 0 no brows are drawn.
        if (p.cejas != 0) {
            const float base = -2.3f + fy - (p.ojosGrandes ? 0.6f : 0);
            l.Pintar({{Trazo({en(lado * 1.5f, base + p.cejas * 0.14f), en(lado * 4.8f, base - p.cejas * 0.14f)}, 0.5f,
                             negro)},
                      true});
        }
    }
    const V boca = en(0, 4.7f + fy);
    if (p.boca == Boca::Abierta) {
        l.Pintar({{Elipse(boca + e.Girar({0, 0.3f}), 1.5f, 1.9f, Hex(0x8E2B2B))}});
        return;
    }
    // Positive curves the middle of the mouth down, a smile; negative curves it up; 0 is a
    // straight line.
    const float curva = p.boca == Boca::Sonrisa ? 1.3f : p.boca == Boca::Triste ? -1.1f : 0.f;
    std::vector<V> pts;
    for (int i = 0; i <= 8; ++i) {
        // Nine points from -2.8 to 2.8 on a parabola. For a smile of 1.3 the middle lies 0.78
        // below the mouth's centre and the corners 0.52 above it.
        const float x = -2.8f + 5.6f * static_cast<float>(i) / 8;
        pts.push_back(en(x, curva * (1 - (x / 2.8f) * (x / 2.8f)) - curva * 0.4f));
    }
    l.Pintar({{Trazo(pts, 0.5f, negro)}, true});
}

// Adds the hand to the arm's own group, so no outline separates the two.
void PonerMano(Grupo& g, const Esqueleto& e, int i, const Pose& p, Color piel) {
    if (p.manos == Mano::Puno) {
        g.formas.push_back(Circulo(e.mano[i], 2.6f, piel));
        return;
    }
    // The open hand points along the line from elbow to hand, and the five fingers fan out from
    // that angle by up to 1.25 radians, the outer two a little shorter.
    const V d = e.mano[i] - e.codo[i];
    const float a = std::atan2(d.y, d.x);
    g.formas.push_back(Circulo(e.mano[i], 2.1f, piel));
    for (float abre : {-1.25f, -0.6f, 0.f, 0.6f, 1.25f}) {
        const V dir{std::cos(a + abre), std::sin(a + abre)};
        g.formas.push_back(
            Capsula(e.mano[i] + dir * 1.2f, e.mano[i] + dir * (std::abs(abre) > 1 ? 3.4f : 3.9f), 0.8f, piel));
    }
}

void Brazos(Lienzo& l, const Esqueleto& e, const Pose& p, const Colores& c) {
    for (int i = 0; i < 2; ++i) {
        Grupo g;
        // The sleeve ends at 60% of the upper arm. It is wider than the arm and added after it, so
        // it hides the skin there.
        const V manga = e.hombro[i] + (e.codo[i] - e.hombro[i]) * 0.6f;
        g.formas.push_back(Capsula(e.hombro[i], e.codo[i], 2.2f, c.piel));
        g.formas.push_back(Capsula(e.codo[i], e.muneca[i], 2.1f, c.piel));
        g.formas.push_back(Capsula(e.hombro[i], manga, 2.9f, c.ropa));
        PonerMano(g, e, i, p, c.piel);
        l.Pintar(g);
    }
}

// Arms that cross the body go in front of the head too (hands before the
// face); arms at the sides are drawn under the head.
bool BrazosDelante(const Pose& p) { return p.brazoIzq[1] < 0 || p.brazoDer[1] < 0; }

}  // namespace

// Lists a pose as 14 numbers in a fixed order, so two poses can be set side by side entry by
// entry. With `espejo` left and right change places and the tilt changes sign; shoulders, head and
// jump have no side and stay. The factors weigh the values that are not angles against those that
// are: alFrente 0.5 counts as 30.
std::vector<float> Parametros(const Pose& p, bool espejo) {
    const auto& izq = espejo ? p.brazoDer : p.brazoIzq;
    const auto& der = espejo ? p.brazoIzq : p.brazoDer;
    const auto& pi = espejo ? p.piernaDer : p.piernaIzq;
    const auto& pd = espejo ? p.piernaIzq : p.piernaDer;
    const float fi = espejo ? p.alFrente[1] : p.alFrente[0], fd = espejo ? p.alFrente[0] : p.alFrente[1];
    return {espejo ? -p.inclinacion : p.inclinacion,
            p.hombros * 4,
            p.cabeza * 3,
            izq[0],
            izq[1],
            der[0],
            der[1],
            pi[0],
            pi[1],
            pd[0],
            pd[1],
            fi * 60,
            fd * 60,
            p.salto * 5};
}

// Uses the same placing as Dibujar(), so these points match the picture, in hundredths of its
// side.
Lugares Ubicar(const Pose& p) {
    const Esqueleto e = Colocar(p);
    Lugares l;
    l.cabezaX = e.cabeza.x, l.cabezaY = e.cabeza.y, l.radioCabeza = kCabeza;
    for (size_t i = 0; i < 2; ++i) l.hombroY[i] = e.hombro[i].y, l.manos[i] = {e.mano[i].x, e.mano[i].y};
    return l;
}

// The name to show and its spelling in file names. The order also matters: Figuras() derives
// colours and the choice of girl or boy from the position.
const std::vector<Emocion>& Emociones() {
    static const std::vector<Emocion> e = {{"Alegría", "Alegria"},
                                           {"Tristeza", "Tristeza"},
                                           {"Enojo", "Enojo"},
                                           {"Miedo", "Miedo"},
                                           {"Sorpresa", "Sorpresa"}};
    return e;
}

// Looks for the name as shown, accent included: "Alegria" finds nothing. An unknown name gives an
// empty list that lives as long as the others, so the reference stays valid.
const std::vector<Pose>& PosesDe(const std::string& emocion) {
    static const std::vector<Pose> alegria = PosesAlegria(), tristeza = PosesTristeza(), enojo = PosesEnojo(),
                                   miedo = PosesMiedo(), sorpresa = PosesSorpresa();
    static const std::vector<Pose> ninguna;
    if (emocion == "Alegría") return alegria;
    if (emocion == "Tristeza") return tristeza;
    if (emocion == "Enojo") return enojo;
    if (emocion == "Miedo") return miedo;
    if (emocion == "Sorpresa") return sorpresa;
    return ninguna;
}

// "Alegría" with letter A gives "reconocimiento/AlegriaA". An emotion that is not in the list is
// used as it is written.
std::string Figura::archivo() const {
    for (const Emocion& e : Emociones())
        if (e.nombre == emocion) return "reconocimiento/" + e.archivo + letra;
    return "reconocimiento/" + emocion + letra;
}

// Built once, at the first call: five emotions with six figures each make 30.
const std::vector<Figura>& Figuras() {
    static const std::vector<Figura> todas = [] {
        // Skin tones and hair as the rest of the app's pictures colour them;
        // shirts from the app's palette, none tied to an emotion.
        const uint32_t pieles[] = {0xFADCBC, 0xDEBB90, 0xC19A65, 0xA57939, 0x6A462F};
        const uint32_t pelos[] = {0x3B2416, 0x1E1E1E, 0x8B5A2B, 0xE3B341, 0x5C3A21};
        const uint32_t ropas[] = {0x61B2E4, 0xF4A63A, 0x8CC63F, 0xB399C8, 0xE67A94, 0x2FA39A};
        std::vector<Figura> v;
        int e = 0;
        for (const Emocion& em : Emociones()) {
            // Must not be 0, as the loop below takes the remainder by it; each emotion in
            // Emociones() therefore needs poses in PosesDe().
            const int poses = static_cast<int>(PosesDe(em.nombre).size());
            // With three poses, figures A and D share the first one, and as 0 and 3 differ in
            // parity one is a girl and the other a boy. Adding multiples of `e` shifts the
            // colours, so the same letter looks different from one emotion to the next.
            for (int i = 0; i < 6; ++i)
                v.push_back({em.nombre, static_cast<char>('A' + i), i % poses, i % 2 == (e % 2),
                             pieles[(i + 2 * e) % 5], pelos[(i + e) % 5], ropas[(i + 3 * e) % 6]});
            ++e;
        }
        return v;
    }();
    return todas;
}

Imagen Dibujar(const Figura& f, int lado, bool conCara) {
    Lienzo l(lado);
    const auto& poses = PosesDe(f.emocion);
    // An emotion without poses gives back the blank canvas.
    if (poses.empty() || lado <= 0) return l.Bytes();
    // A pose number out of range falls back to the nearest existing pose.
    const Pose& p = poses[static_cast<size_t>(std::clamp(f.pose, 0, static_cast<int>(poses.size()) - 1))];
    const Esqueleto e = Colocar(p);
    const Color ropa = Hex(f.ropa);
    const Colores c{Hex(f.piel), Hex(f.pelo), ropa, Oscurecer(ropa, 0.72f), Hex(0x3F5B8C), Hex(0x4A4A4A)};
    // The shadow is painted first and at a fixed height, so a jumping figure rises above it.
    l.Pintar({{Elipse({50, 95.2f}, 15, 1.9f, Hex(0x000000, 0.12f))}, true});
    Piernas(l, e, f, c);
    const bool delante = BrazosDelante(p);
    // Arms at the sides go under the trunk as well, and the shirt covers their shoulders; crossing
    // arms wait until the head is done.
    if (!delante) Brazos(l, e, p, c);
    Tronco(l, e, f, c, p.hombros);
    Cabeza(l, e, p, f, c, conCara);
    if (delante) Brazos(l, e, p, c);
    return l.Bytes();
}

}  // namespace ondrel::posturas
