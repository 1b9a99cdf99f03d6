/*
 * Keeps a program-wide registry of shaders by name and of property names by integer id, and
 * answers the lookups that materials make. Materials store their values under those ids, and the
 * string overloads get theirs from PropertyToID, so a name means the same id in every shader and
 * material. Getters fall back to a fixed value when nothing was set on the material itself.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    std::map<std::string, std::shared_ptr<Shader>> shaders;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

std::shared_ptr<Shader> Shader::Create(const std::string& name, const std::vector<std::string>& properties) {
    auto& shaders = R().shaders;
    auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    auto shader = std::make_shared<Shader>();
    shader->_name = name;
    for (const auto& p : properties) shader->_properties.insert(PropertyToID(p));
    shaders[name] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto it = R().shaders.find(name);
    return it == R().shaders.end() ? nullptr : it->second;
}

int Shader::PropertyToID(const std::string& name) {
    auto& r = R();
    // The candidate id is the current count, so the first name gets 0 and the next 1; emplace
    // keeps the old id of a known name. Adding to names only on insertion keeps names[id] in step
    // with ids.
    auto [it, added] = r.ids.emplace(name, static_cast<int>(r.names.size()));
    if (added) r.names.push_back(name);
    return it->second;
}

const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    return id >= 0 && id < static_cast<int>(R().names.size()) ? R().names[id] : none;
}

// Materials hold values keyed by property id, so the ids are kept. A shader still held by a
// material lives on through its shared_ptr, but Find no longer returns it.
void Shader::Reset() { R().shaders.clear(); }

Material::Material(std::shared_ptr<Shader> shader, std::string name) : _name(std::move(name)), _shader(std::move(shader)) {}

// The copy shares the shader and textures with the original; its value maps are its own.
std::shared_ptr<Material> Material::Copy(const Material& other) { return std::make_shared<Material>(other); }

bool Material::HasProperty(int id) const {
    return (_shader && _shader->HasProperty(id)) || _floats.count(id) || _colors.count(id) || _textures.count(id);
}

float Material::GetFloat(int id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

glm::vec4 Material::GetColor(int id) const {
    auto it = _colors.find(id);
    return it == _colors.end() ? glm::vec4(1.0f) : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = _textures.find(id);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace engine
