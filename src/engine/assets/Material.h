#pragma once
// A material: a shader name and named float, colour and texture properties. Loaded materials
// may be changed at run time (a pet's tint); a copy made with Clone() changes alone.
// Properties are named or given by id (Shader::PropertyToID). HasProperty is true for what the
// shader lists (when a shader of that name was created) and for anything set on the material.
// Textures are kept by name, and by object when code hands one over (render textures, masks).
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Material; }
    Material(std::string name, std::string shader) : Asset(std::move(name), AssetKind::Material), _shader(std::move(shader)) {}

    const std::string& shaderName() const { return _shader; }
    void shaderName(std::string shader) { _shader = std::move(shader); }

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    void SetColor(const std::string& property, glm::vec4 value) { _colors[property] = value; }
    void SetTexture(const std::string& property, const std::string& texture) { _textures[property] = texture; }
    bool HasProperty(const std::string& property) const;
    // Unset properties read as 0, opaque black and "" like an unset shader property.
    float GetFloat(const std::string& property) const;
    glm::vec4 GetColor(const std::string& property) const;
    std::string GetTexture(const std::string& property) const;
    bool RemoveColor(const std::string& property) { return _colors.erase(property) > 0; }

    // A texture object for the property (its name is kept as the texture name too).
    void SetTexture(const std::string& property, const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Texture> GetTextureObject(const std::string& property) const;

    // The same by property id.
    bool HasProperty(int id) const { return HasProperty(Shader::IDToProperty(id)); }
    void SetFloat(int id, float value) { SetFloat(Shader::IDToProperty(id), value); }
    float GetFloat(int id) const { return GetFloat(Shader::IDToProperty(id)); }
    void SetColor(int id, glm::vec4 value) { SetColor(Shader::IDToProperty(id), value); }
    glm::vec4 GetColor(int id) const { return GetColor(Shader::IDToProperty(id)); }
    void SetTexture(int id, const std::shared_ptr<Texture>& t) { SetTexture(Shader::IDToProperty(id), t); }
    std::shared_ptr<Texture> GetTextureObject(int id) const { return GetTextureObject(Shader::IDToProperty(id)); }

    // "_Color", the main colour.
    glm::vec4 color() const { return GetColor("_Color"); }
    void color(glm::vec4 value) { SetColor("_Color", value); }

    const std::map<std::string, float>& floats() const { return _floats; }
    const std::map<std::string, glm::vec4>& colors() const { return _colors; }
    const std::map<std::string, std::string>& textures() const { return _textures; }

    std::shared_ptr<Material> Clone() const;

private:
    std::string _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, std::string> _textures;
    std::map<std::string, std::shared_ptr<Texture>> _textureObjects;
};

}  // namespace engine
