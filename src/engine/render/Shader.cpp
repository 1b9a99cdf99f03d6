/*
 * Holds the program-wide tables of shaders and property ids behind Shader's static functions.
 * Create turns property names into ids through PropertyToID, and HasProperty later looks for those
 * ids, so both sides must get them from the same table.
 */
#include "engine/render/Shader.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    std::map<std::string, std::shared_ptr<Shader>> shaders;
};

// The tables are built on the first call, so they also work for code that runs during static
// initialisation.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

std::shared_ptr<Shader> Shader::Create(const std::string& name, const std::vector<std::string>& properties) {
    auto& shaders = R().shaders;
    auto it = shaders.find(name);
    // A known name returns the existing shader unchanged; the property list passed this time is
    // ignored.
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
    // A new id is the current length of names, so it is also the index IDToProperty reads: the
    // first name gets 0, the second 1. For a known name emplace changes nothing.
    auto [it, added] = r.ids.emplace(name, static_cast<int>(r.names.size()));
    if (added) r.names.push_back(name);
    return it->second;
}

const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    return id >= 0 && id < static_cast<int>(R().names.size()) ? R().names[id] : none;
}

void Shader::Reset() { R().shaders.clear(); }

}  // namespace engine
