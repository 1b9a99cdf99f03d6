#include "engine/assets/Material.h"

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    return _floats.count(property) || _colors.count(property) || _textures.count(property);
}

float Material::GetFloat(const std::string& property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetColor(const std::string& property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? glm::vec4(0, 0, 0, 1) : it->second;
}

std::string Material::GetTexture(const std::string& property) const {
    auto it = _textures.find(property);
    return it == _textures.end() ? std::string() : it->second;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(name(), _shader);
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_textures = _textures;
    return copy;
}

}  // namespace engine
