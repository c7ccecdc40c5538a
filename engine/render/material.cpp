/*
 * Stores a material's textures in a list of slots, one per property name given to the constructor.
 * Setting and getting both scan from the front by name, and no slot is added or removed later.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

Material::Material(std::string name, std::vector<std::string> textureProperties) : name_(std::move(name)) {
    for (auto& p : textureProperties) slots_.push_back({std::move(p), nullptr});
}

bool Material::hasProperty(std::string_view property) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.property == property; });
}

bool Material::setTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Stops at the first match, as getTexture does, so a repeated name leaves its later slot null.
    for (Slot& s : slots_)
        if (s.property == property) {
            s.texture = std::move(texture);
            return true;
        }
    return false;
}

std::shared_ptr<Texture> Material::getTexture(std::string_view property) const {
    for (const Slot& s : slots_)
        if (s.property == property) return s.texture;
    return nullptr;
}

}  // namespace engine
