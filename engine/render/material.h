#pragma once
// A material: a name and texture properties by name. The properties are
// fixed when it is made (what its shader offers); they are drawn in that
// order, each over the one before (a painting, then its outline).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

class Material {
public:
    Material(std::string name, std::vector<std::string> textureProperties);

    const std::string& name() const { return name_; }
    bool hasProperty(std::string_view property) const;
    // False (nothing set) for a property the material does not have.
    bool setTexture(std::string_view property, std::shared_ptr<Texture> texture);
    // Null when the property is missing or holds no texture.
    std::shared_ptr<Texture> getTexture(std::string_view property) const;

    struct Slot {
        std::string property;
        std::shared_ptr<Texture> texture;
    };
    const std::vector<Slot>& slots() const { return slots_; }
    Color color = Color::white();

private:
    std::string name_;
    std::vector<Slot> slots_;
};

}  // namespace engine
