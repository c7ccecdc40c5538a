/*
 * Folds the scene name, the screen size, the UI walk and a freshly built draw list into one
 * running hash. The walk adds settings that the drawn commands need not show, such as which
 * components take taps; the draw list adds what is really painted. The order of the fields is part
 * of the key, so adding or moving one changes the keys.
 */
#include "app/explore_screen.h"

#include <functional>
#include <string_view>
#include <typeinfo>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/running_hash.h"
#include "engine/device/screen.h"
#include "engine/frame/frame_builder.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/script/controls.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_walk.h"

namespace ondrel {
namespace {

using namespace engine;

// The hash of what a screen shows, pictures by their id and version.
struct Hash : RunningHash {
    Hash() { h = 0xCBF29CE484222325ull; }
    using RunningHash::add;
    // A missing texture still adds two words, both zero, so the fields after it keep their place.
    // The using line above keeps the base's overloads in sight, which this one would otherwise
    // hide.
    void add(const std::shared_ptr<Texture>& t) {
        word(t ? t->id() : 0);
        word(t ? t->version() : 0);
    }
};

void addCommand(Hash& h, const DrawCommand& c) {
    // The kind goes in first, which gives even a ClipPop, with no fields hashed, its mark in the
    // key.
    h.add(static_cast<int>(c.kind));
    switch (c.kind) {
        case DrawCommand::Kind::Quad:
            for (Vec2 p : c.quad.corners) h.add(p);
            h.add(c.quad.color), h.add(c.quad.texture), h.add(c.quad.uvMin), h.add(c.quad.uvMax);
            h.add(c.quad.cornerRadius);
            return;
        case DrawCommand::Kind::Polygon:
            for (Vec2 p : c.polygon.points) h.add(p);
            for (Vec2 p : c.polygon.uvs) h.add(p);
            h.add(c.polygon.color), h.add(c.polygon.texture);
            return;
        case DrawCommand::Kind::Text:
            h.add(c.text.text), h.add(c.text.baselineLeft), h.add(c.text.fontSize), h.add(c.text.bold);
            h.add(c.text.color), h.add(c.text.angle), h.add(c.text.scaleX), h.add(c.text.scaleY);
            return;
        case DrawCommand::Kind::ClipPush:
            h.add(c.clip);
            return;
        case DrawCommand::Kind::ClipPop:
            return;
    }
}

void addText(Hash& h, const Text& t) {
    h.add(t.text), h.add(t.fontSize), h.add(t.bold), h.add(t.richText), h.add(t.wrap);
    h.add(static_cast<int>(t.alignment)), h.add(t.lineSpacing), h.add(t.outline), h.add(t.outlineColor);
    h.add(t.drawColor());
}

void addImage(Hash& h, const Image& i) {
    h.add(i.sprite), h.add(i.texture), h.add(static_cast<int>(i.type)), h.add(i.fillAmount), h.add(i.preserveAspect);
    h.add(i.cornerRadius), h.add(i.outline), h.add(i.caption), h.add(i.drawColor());
}

void addVisit(Hash& h, const UiVisit& v) {
    h.add(v.object.name()), h.add(v.alpha), h.add(v.interactable);
    h.add(static_cast<int>(v.canvas.mode)), h.add(v.canvas.referenceResolution);
    for (const auto& c : v.object.components()) {
        const Component& k = *c;
        // typeid on the reference gives the component's real class. Its hash_code may differ from
        // one run of the program to the next, so keys are for comparing within a run.
        h.word(typeid(k).hash_code());
        h.add(k.enabled()), h.add(takesTaps(k)), h.add(takesDrags(k));
        if (const auto* t = dynamic_cast<const Text*>(&k)) addText(h, *t);
        if (const auto* i = dynamic_cast<const Image*>(&k)) addImage(h, *i);
        if (const auto* f = dynamic_cast<const InputField*>(&k))
            h.add(static_cast<const void*>(f->textComponent.get())), h.add(f->isInteractable());
    }
}

}  // namespace

uint64_t screenKey(const App& app) {
    Hash h;
    h.add(app.activeSceneName());
    h.add(Screen::width()), h.add(Screen::height());
    h.word(Texture::cacheGeneration());
    walkUi(app, [&](const UiVisit& v) { addVisit(h, v); });
    // Must follow walkUi, as it reads what the last walk left behind, and is taken before
    // buildFrame can touch that state.
    h.word(lastWalkHitState().hash);
    DrawList frame;
    buildFrame(app, frame);
    for (const DrawCommand& c : frame.commands()) addCommand(h, c);
    return h.h;
}

}  // namespace ondrel
