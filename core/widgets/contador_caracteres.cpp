/*
 * Builds a counter inside a text field and keeps it current. limiteVisible sets the limit, creates
 * the label and binds the field's events; mostrar then rewrites the count on each change, and a
 * refused letter only plays the pop.
 */
#include "core/widgets/contador_caracteres.h"

#include "core/widgets/ui_kit.h"
#include "engine/anim/animator.h"
#include "engine/anim/clips.h"
#include "engine/core/object.h"
#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ondrel {
namespace {

const engine::Color kLleno = engine::Color::bytes(198, 40, 40);

}  // namespace

// A cloned counter has to follow the field cloned with it, not the original's.
void ContadorCaracteres::remap(const engine::CloneMap& map) { campo.remap(map); }

void ContadorCaracteres::start() {
    // The label is created with a count of 0, so text the field already holds is counted here.
    if (auto* f = campo.get()) mostrar(f->text());
}

void ContadorCaracteres::mostrar(const std::string& texto) {
    auto* t = object().getComponent<engine::Text>();
    const auto* f = campo.get();
    if (!t || !f) return;
    // Counts code points, not bytes: "ñandú" is 5, though it takes 7 bytes in UTF-8.
    const int n = static_cast<int>(engine::codePointCount(texto));
    t->text = kit::cuenta(n, f->characterLimit);
    t->color = n >= f->characterLimit ? kLleno : kit::color::texto;
}

namespace kit {

std::string cuenta(int n, int limite) { return std::to_string(n) + "/" + std::to_string(limite); }

engine::Text& limiteVisible(engine::InputField& field, int limite) {
    field.characterLimit = limite;
    engine::Object& o = field.object();
    const engine::Vec2 size = engine::rectOf(o).size();
    // Positions are measured from the field's centre: at a width of 600 the label's centre is 300
    // - 50 - 8 = 242, so it ends 8 px before the right edge.
    engine::Text& t = label(o, "Contador", cuenta(0, limite),
                            {size.x / 2 - kAnchoContador / 2 - 8, 0, kAnchoContador, size.y - 8},
                            {kFontPequena, color::texto, engine::Text::Align::MiddleRight});
    t.richText = false;
    // Lets a tap on the count reach the field beneath it.
    t.raycastTarget = false;
    auto& c = t.object().addComponent<ContadorCaracteres>();
    c.campo = engine::Handle<engine::InputField>(&field);
    t.object().addComponent<engine::Animator>().addState("Lleno", engine::clips::scalePop(1, 1.35f, 1, 0.25f));
    field.onValueChanged.bind(c, &ContadorCaracteres::mostrar);
    field.onLimitReached.bind(c, [](ContadorCaracteres& cc) { kit::playState(&cc.object(), "Lleno"); });
    field.onRefused.bind(c, [](ContadorCaracteres& cc) { kit::playState(&cc.object(), "Lleno"); });
    return t;
}

}  // namespace kit
}  // namespace ondrel
