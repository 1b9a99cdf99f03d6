/*
 * Implements property lookup and copying for materials. Each property type has its own map, and
 * texture objects are kept in a further map beside the texture names.
 */
#include "engine/assets/Material.h"

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    // Values set on the material count first, so the answer can be true even when no shader of
    // that name exists.
    if (_floats.count(property) || _colors.count(property) || _textures.count(property)) return true;
    auto shader = Shader::Find(_shader);
    return shader && shader->HasProperty(Shader::PropertyToID(property));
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
    // The maps are copied by value, so later sets on either material stay apart; the texture
    // objects themselves are shared.
    auto copy = std::make_shared<Material>(name(), _shader);
    copy->_floats = _floats;
    copy->_colors = _colors;
    copy->_textures = _textures;
    copy->_textureObjects = _textureObjects;
    return copy;
}

void Material::SetTexture(const std::string& property, const std::shared_ptr<Texture>& texture) {
    // A null texture stores an empty name and a null object, so the property still counts as set.
    _textures[property] = texture ? texture->name() : std::string();
    _textureObjects[property] = texture;
}

std::shared_ptr<Texture> Material::GetTextureObject(const std::string& property) const {
    auto it = _textureObjects.find(property);
    return it == _textureObjects.end() ? nullptr : it->second;
}

}  // namespace engine
