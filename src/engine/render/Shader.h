#pragma once
// Shaders by name and shader property ids. A shader lists the properties it has, which is what
// a material's HasProperty answers from. Property ids are stable for the whole run.
// The rule: Find returns null for a shader never created; Create of a known name returns it.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Shader {
public:
    static std::shared_ptr<Shader> Create(const std::string& name, const std::vector<std::string>& properties);
    static std::shared_ptr<Shader> Find(const std::string& name);
    static int PropertyToID(const std::string& name);
    static const std::string& IDToProperty(int id);  // "" for an unknown id
    static void Reset();  // forgets every shader (property ids stay)

    const std::string& name() const { return _name; }
    bool HasProperty(int id) const { return _properties.count(id) != 0; }

private:
    std::string _name;
    std::set<int> _properties;
};

}  // namespace engine
