#pragma once
// A text label, plain or rich. Glyph metrics come from the real font.
// The label is parsed and laid out again only when its text, font size,
// bold, rich-text switch, wrapping, alignment, line spacing or rect change;
// a colour change (a fade) only recolours the laid-out runs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_align.h"
#include "engine/ui/graphic.h"

namespace engine {

struct TextLayout;

class Text : public Graphic {
public:
    ENGINE_CLONEABLE(Text)
    using Align = TextAlign;

    Text() { raycastTarget = false; }

    // The least size a label is drawn at on the 1280x720 reference, and in
    // proportion on other screens (the layout check's text-too-small):
    // 5/8 of body text (32), 5/7 of the 28 CONTENT.md asks of body text
    // at least. Text fitted to its box stops here and wraps instead.
    static constexpr int kLeastSize = 20;

    std::string text;  // UTF-8
    int fontSize = 28;
    bool bold = false;
    bool richText = true;  // parse <color>, <b>, <u>, <mark>, <link>
    bool wrap = true;
    Align alignment = Align::MiddleCenter;
    float lineSpacing = 1;
    bool outline = false;
    Color outlineColor = Color::black();

    // Size of the laid-out text without wrapping limits (width) and with
    // the rect's width (height).
    float preferredWidth() const;
    float preferredHeight() const;
    // The id of the <link="id"> under a screen point, if any.
    std::optional<std::string> linkAt(Vec2 screenPoint) const;
    // The text as drawn: laid out in the rect, wrapped when `wrap` is on.
    const TextLayout& layout() const { return laidOut(wrap); }
    // The visible characters (tags removed).
    std::string plainText() const;

    void draw(DrawList& out, float alpha) const override;
    // How many times this label was laid out.
    int layoutPasses() const { return layoutPasses_; }

private:
    struct Cache;
    // One laid-out text; a copied label starts with none.
    struct CacheSlot {
        CacheSlot();
        CacheSlot(const CacheSlot&);
        CacheSlot& operator=(const CacheSlot&);
        ~CacheSlot();
        std::unique_ptr<Cache> cache;
    };
    // The layout with the rect's width as the wrap limit, or unlimited.
    const TextLayout& laidOut(bool wrapped) const;
    mutable CacheSlot slots_[2];
    mutable int layoutPasses_ = 0;
};

}  // namespace engine
