#pragma once
// What a frame draws, as a list of simple commands in screen pixels (origin
// lower-left, y up). UI and world objects emit them; a renderer executes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct DrawQuad {
    Vec2 corners[4];                   // lower-left, upper-left, upper-right, lower-right
    Color color;                       // already multiplied by alpha of canvas groups
    std::shared_ptr<Texture> texture;  // null: solid colour
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    float cornerRadius = 0;                            // rounded rectangle for solid colour, pixels
    bool operator==(const DrawQuad&) const = default;  // the same texture object, not its pixels
};

// Filled polygon (radial fills, pies, lines), a triangle fan from points[0].
struct DrawPolygon {
    std::vector<Vec2> points;
    Color color;
    std::shared_ptr<Texture> texture;  // null: solid colour
    std::vector<Vec2> uvs;             // per point, when textured
    bool operator==(const DrawPolygon&) const = default;
};

// One run of glyphs on a line, already laid out.
struct DrawText {
    std::string text;   // UTF-8
    Vec2 baselineLeft;  // screen pixels
    int fontSize = 28;
    bool bold = false;
    Color color;
    float angle = 0;  // degrees
    float scaleX = 1, scaleY = 1;
    bool operator==(const DrawText&) const = default;
};

struct DrawCommand {
    enum class Kind { Quad, Polygon, Text, ClipPush, ClipPop } kind = Kind::Quad;
    DrawQuad quad;
    DrawPolygon polygon;
    DrawText text;
    Rect clip;  // ClipPush: screen-space rectangle
    // Compares what its kind draws only.
    bool operator==(const DrawCommand& o) const {
        if (kind != o.kind) return false;
        switch (kind) {
            case Kind::Quad:
                return quad == o.quad;
            case Kind::Polygon:
                return polygon == o.polygon;
            case Kind::Text:
                return text == o.text;
            case Kind::ClipPush:
                return clip == o.clip;
            case Kind::ClipPop:
                return true;
        }
        return true;
    }
};

class DrawList {
public:
    void quad(DrawQuad q) { push(DrawCommand::Kind::Quad).quad = std::move(q); }
    void polygon(DrawPolygon p) { push(DrawCommand::Kind::Polygon).polygon = std::move(p); }
    void text(DrawText t) { push(DrawCommand::Kind::Text).text = std::move(t); }
    void pushClip(Rect r) { push(DrawCommand::Kind::ClipPush).clip = r; }
    void popClip() { push(DrawCommand::Kind::ClipPop); }
    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    DrawCommand& push(DrawCommand::Kind k) {
        commands_.emplace_back();
        commands_.back().kind = k;
        return commands_.back();
    }
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
