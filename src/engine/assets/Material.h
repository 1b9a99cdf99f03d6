#pragma once
// A material: a shader name and named float, colour and texture properties. Loaded materials
// may be changed at run time (a pet's tint); a copy made with Clone() changes alone.
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Material : public Asset {
public:
    static bool Accepts(AssetKind kind) { return kind == AssetKind::Material; }
    Material(std::string name, std::string shader) : Asset(std::move(name), AssetKind::Material), _shader(std::move(shader)) {}

    const std::string& shaderName() const { return _shader; }

    void SetFloat(const std::string& property, float value) { _floats[property] = value; }
    void SetColor(const std::string& property, glm::vec4 value) { _colors[property] = value; }
    void SetTexture(const std::string& property, const std::string& texture) { _textures[property] = texture; }
    bool HasProperty(const std::string& property) const;
    // Unset properties read as 0, opaque black and "" like an unset shader property.
    float GetFloat(const std::string& property) const;
    glm::vec4 GetColor(const std::string& property) const;
    std::string GetTexture(const std::string& property) const;
    bool RemoveColor(const std::string& property) { return _colors.erase(property) > 0; }

    const std::map<std::string, float>& floats() const { return _floats; }
    const std::map<std::string, glm::vec4>& colors() const { return _colors; }
    const std::map<std::string, std::string>& textures() const { return _textures; }

    std::shared_ptr<Material> Clone() const;

private:
    std::string _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, std::string> _textures;
};

}  // namespace engine
