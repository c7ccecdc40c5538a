#include "engine/render/painted_frame.h"

#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

const Texture* textureOf(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Quad) return c.quad.texture.get();
    if (c.kind == DrawCommand::Kind::Polygon) return c.polygon.texture.get();
    return nullptr;
}

}  // namespace

bool PaintedFrame::sameAs(const DrawList& next) const {
    if (!valid_) return false;
    const auto& a = list_.commands();
    const auto& b = next.commands();
    if (a.size() != b.size()) return false;
    size_t textured = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return false;
        if (const Texture* t = textureOf(b[i]); t && t->version() != versions_[textured++]) return false;
    }
    return true;
}

void PaintedFrame::remember(DrawList& next) {
    std::swap(list_, next);
    versions_.clear();
    for (const DrawCommand& c : list_.commands())
        if (const Texture* t = textureOf(c)) versions_.push_back(t->version());
    valid_ = true;
}

}  // namespace engine
