#include "engine/ui/text.h"

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

TextLayout layoutOf(const Text& t, bool wrap) {
    LayoutOptions o;
    o.fontSize = t.fontSize;
    o.alignment = t.alignment;
    o.lineSpacing = t.lineSpacing;
    o.wrap = wrap;
    o.rect = t.rect().rect();
    auto runs = t.richText ? parseRichText(t.text, t.drawColor(), t.bold) : plainRuns(t.text, t.drawColor(), t.bold);
    return layoutText(std::move(runs), o);
}

}  // namespace

float Text::preferredWidth() const { return layoutOf(*this, false).width; }

float Text::preferredHeight() const { return layoutOf(*this, wrap).height; }

std::optional<std::string> Text::linkAt(Vec2 screenPoint) const {
    Vec2 local;
    if (!rect().screenToLocal(screenPoint, local)) return std::nullopt;
    return layoutOf(*this, wrap).linkAt(local);
}

std::string Text::plainText() const { return richText ? stripRichText(text) : text; }

void Text::draw(DrawList& out, float alpha) const {
    if (text.empty()) return;
    drawTextLayout(out, layoutOf(*this, wrap), fontSize, rect().localToScreen(), {alpha, outline, outlineColor});
}

}  // namespace engine
