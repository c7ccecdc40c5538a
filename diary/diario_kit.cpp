/*
 * Builds the look the diary screens have in common: emotion colours, cards, highlight clips and
 * month arrows. colorSuave derives its tint from colorEmocion, and flecha hangs an Animator with
 * named states on the arrow that kit::arrow builds. The functions keep no state of their own;
 * esNina reads the stored preference again on each call.
 */
#include "diary/diario_kit.h"

#include "core/data/profile_keys.h"
#include "core/widgets/flecha.h"
#include "diary/diario_opciones.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/object.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/image.h"

namespace ondrel::diario {
namespace {

// Both tween values are `to`, so the clip does not depend on the alpha the arrow had before it
// plays.
engine::AnimClip alpha(float to) {
    engine::AnimClip c = engine::clips::tween(engine::AnimProperty::ColorA, to, to, 0.15f);
    engine::clips::append(c, engine::clips::tween(engine::AnimProperty::ColorA, to, to, 0.15f, "Texto"));
    return c;
}

}  // namespace

bool esNina() {
    // With no gender stored the fallback is kHombre, so the labels read in the masculine.
    return engine::PrefsStore::current().getString(std::string(profile_keys::kGenero),
                                                   std::string(profile_keys::kHombre)) == profile_keys::kMujer;
}

engine::Color colorEmocion(int emocion) {
    switch (emocion) {
        case Alegre:
            return engine::Color::bytes(255, 179, 0);
        case Triste:
            return engine::Color::bytes(30, 136, 229);
        case Enojado:
            return engine::Color::bytes(229, 57, 53);
        case Miedoso:
            return engine::Color::bytes(126, 87, 194);
        // A value outside the four emotions, such as -1, gets the plain text colour.
        default:
            return kit::color::texto;
    }
}

engine::Color colorSuave(int emocion) {
    engine::Color c = colorEmocion(emocion);
    const float keep = 0.3f;
    // Mixes 30% of the colour with 70% white: a channel of 0 becomes 0.7 and a channel of 1 stays
    // 1. Alpha is set to 1 whatever the source had.
    return {c.r * keep + (1 - keep), c.g * keep + (1 - keep), c.b * keep + (1 - keep), 1};
}

engine::Image& card(engine::Object& parent, const std::string& name, kit::Box b) {
    engine::Image& i = kit::image(parent, name, b, engine::Color::white());
    i.cornerRadius = 24;
    i.shadowColor = engine::Color::bytes(61, 38, 32, 60);
    return i;
}

void addHighlightStates(engine::Animator& a, const std::string& on, const std::string& off, engine::Color soft,
                        float pop) {
    engine::AnimClip in = engine::clips::colorChange(engine::Color::white(), soft, 0.15f);
    // `in` ends at scale `pop`, where `out` starts, so playing `off` after `on` makes no jump.
    engine::clips::append(in, engine::clips::scalePop(1, pop, pop, 0.2f));
    a.addState(on, std::move(in));
    engine::AnimClip out = engine::clips::colorChange(soft, engine::Color::white(), 0.15f);
    engine::clips::append(out, engine::clips::scalePop(pop, pop, 1, 0.2f));
    a.addState(off, std::move(out));
}

engine::Object& flecha(engine::Object& parent, const std::string& name, bool derecha, kit::Box b) {
    engine::Object& o = kit::arrow(parent, name, derecha, b);
    auto& anim = o.addComponent<engine::Animator>();
    anim.addState("Select", engine::clips::scalePop(1, 1.12f, 1.08f, 0.15f));
    // Starts at 1.08, the scale where "Select" ends, and must change with it.
    anim.addState("Soltar", engine::clips::scalePop(1.08f, 1.04f, 1, 0.1f));
    anim.addState("Habilitar", kit::arrowState(true));
    anim.addState("Deshabilitar", kit::arrowState(false));
    engine::AnimClip fade = alpha(0);
    engine::clips::append(fade, engine::clips::tween(engine::AnimProperty::RaycastTarget, 0, 0, 0.3f));
    engine::clips::append(fade, engine::clips::tween(engine::AnimProperty::RaycastTarget, 0, 0, 0.3f, "Texto"));
    anim.addState("Desvanecer", std::move(fade));
    return o;
}

}  // namespace ondrel::diario
