// Draws the app's simple pictures as PNG files: white shapes with a soft
// edge, so the screens tint them (a star gold when earned, grey when not).
//   make_images OUTDIR   writes OUTDIR/ui/estrella.png, ui/nube.png and ui/sol.png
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
                    writeCircles({{64, 64, 62}}, 128, 128, out + "/ui/sol.png");
    if (!ok) {
        std::fprintf(stderr, "make_images: %s\n", SDL_GetError());
        return 1;
    }
    return 0;
}
