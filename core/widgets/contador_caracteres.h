#pragma once
// Every text field shows its limit the same way: "n/limite" at the right
// end of the field, in red once the field is full, and a short pop of the
// count when a letter typed past the limit, or one no font can show, is not
// let in.
//
//   engine::InputField& f = ...;
//   kit::limiteVisible(f, 40);  // the field's text should end 100 px before its right edge
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace ondrel {

class ContadorCaracteres : public engine::Component {
public:
    ENGINE_CLONEABLE(ContadorCaracteres)
    engine::Handle<engine::InputField> campo;

    void start() override;
    // Shows the count of `texto` against the field's limit.
    void mostrar(const std::string& texto);
    void remap(const engine::CloneMap& map) override;
};

namespace kit {

// Room a counter takes at the right end of its field.
inline constexpr float kAnchoContador = 100;

// Sets the field's limit and adds its counter "Contador" inside the field.
engine::Text& limiteVisible(engine::InputField& field, int limite);

// "n/limite".
std::string cuenta(int n, int limite);

}  // namespace kit
}  // namespace ondrel
