// Draws the app's simple pictures as PNG files: white shapes with a soft
// edge, so the screens tint them (a star gold when earned, grey when not).
//   make_images OUTDIR   writes OUTDIR/ui/estrella.png, ui/nube.png, ui/sol.png and
//                        the parts of the profile sheet's figures under OUTDIR/perfil/
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct P {
    double x, y;
};

bool inside(const std::vector<P>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

struct Circle {
    double x, y, r;
};

// A shape as a test of a point: inside or not.
template <class Inside>
bool writeShape(int w, int h, const std::string& path, Inside inside);

bool writePolygon(const std::vector<P>& poly, int size, const std::string& path) {
    return writeShape(size, size, path, [&](double x, double y) { return inside(poly, x, y); });
}

bool writeCircles(const std::vector<Circle>& parts, int w, int h, const std::string& path) {
    return writeShape(w, h, path, [&](double x, double y) {
        for (const Circle& c : parts)
            if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= c.r * c.r) return true;
        return false;
    });
}

// Fills the shape white with 4x4 supersampling for a smooth edge.
template <class Inside>
bool writeShape(int w, int h, const std::string& path, Inside inside) {
    const int size = w;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(hits * 255 / 16);
        }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::vector<P> star(double cx, double cy, double outer, double inner) {
    std::vector<P> pts;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? inner : outer;
        double a = -M_PI / 2 + i * M_PI / 5;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

bool inCircle(double x, double y, const Circle& c) { return inEllipse(x, y, c.x, c.y, c.r, c.r); }

// The figure parts, each tinted whole by the profile sheet. Head and hair
// are drawn in one 256x256 frame; the hair lies over the head with an
// opening for the face, so its pictures are 400 tall with the frame 160
// down, which puts their middle on the fringe, not in the opening.
bool writeFigureParts(const std::string& dir) {
    auto cabeza = [](double x, double y) {
        return inEllipse(x, y, 128, 128, 78, 84) || inCircle(x, y, {50, 135, 16}) || inCircle(x, y, {206, 135, 16}) ||
               (x >= 99 && x <= 157 && y >= 190);
    };
    auto peloCorto = [](double x, double y) {
        const bool gorro = inCircle(x, y, {128, 112, 90}) && y < 135 && !inEllipse(x, y, 128, 150, 74, 84);
        return gorro || inCircle(x, y, {150, 34, 24});
    };
    auto peloLargo = [](double x, double y) {
        const bool melena = inCircle(x, y, {128, 112, 100}) || (x >= 28 && x <= 228 && y >= 112 && y <= 222) ||
                            inCircle(x, y, {58, 206, 30}) || inCircle(x, y, {198, 206, 30});
        const bool cara = (inEllipse(x, y, 128, 129, 74, 80) && y > 70) || (x >= 99 && x <= 157 && y >= 150);
        return melena && !cara;
    };
    const std::vector<P> camisa{{104, 8},   {128, 34}, {152, 8}, {214, 26}, {252, 96}, {214, 118}, {200, 96},
                                {200, 250}, {56, 250}, {56, 96}, {42, 118}, {4, 96},   {42, 26}};
    const std::vector<P> blusa{{104, 8},   {128, 30}, {152, 8}, {196, 20}, {204, 70},
                               {226, 250}, {30, 250}, {52, 70}, {60, 20}};
    auto conMangas = [&blusa](double x, double y) {
        return inside(blusa, x, y) || inCircle(x, y, {46, 52, 36}) || inCircle(x, y, {210, 52, 36});
    };
    auto sonrisa = [](double x, double y) {
        const double d = std::hypot(x - 64, y - 4);
        return d >= 40 && d <= 54 && y > 14;
    };
    auto bajado = [](auto shape) { return [shape](double x, double y) { return shape(x, y - 160); }; };
    return writeShape(256, 256, dir + "/cabeza.png", cabeza) &&
           writeShape(256, 400, dir + "/pelo_corto.png", bajado(peloCorto)) &&
           writeShape(256, 400, dir + "/pelo_largo.png", bajado(peloLargo)) &&
           writePolygon(camisa, 256, dir + "/camisa.png") && writeShape(256, 256, dir + "/blusa.png", conMangas) &&
           writeShape(128, 64, dir + "/sonrisa.png", sonrisa);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images OUTDIR\n");
        return 2;
    }
    std::string out = argv[1];
    const std::vector<Circle> cloud{{70, 90, 50}, {128, 70, 62}, {190, 92, 48}, {100, 110, 40}, {160, 112, 40}};
    const bool ok = writePolygon(star(128, 134, 122, 50), 256, out + "/ui/estrella.png") &&
                    writeCircles(cloud, 256, 160, out + "/ui/nube.png") &&
                    writeCircles({{64, 64, 62}}, 128, 128, out + "/ui/sol.png") && writeFigureParts(out + "/perfil");
    if (!ok) {
        std::fprintf(stderr, "make_images: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
