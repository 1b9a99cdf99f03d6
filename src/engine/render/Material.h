#pragma once
// Shaders and materials as observable state. A shader is known by name and lists the
// properties it has; a material holds float, colour and texture values by property id.
// The rule: a property is set on any material, but HasProperty answers from the shader's list
// (plus anything set on the material), as the real renderer does.
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Texture;

class Shader {
public:
    // The shader of that name; created on first use with the given properties (later calls
    // keep the first list). Find returns null for a name never created.
    static std::shared_ptr<Shader> Create(const std::string& name, const std::vector<std::string>& properties);
    static std::shared_ptr<Shader> Find(const std::string& name);
    static int PropertyToID(const std::string& name);
    static const std::string& IDToProperty(int id);
    static void Reset();  // forgets every shader (property ids stay stable)

    const std::string& name() const { return _name; }
    bool HasProperty(int id) const { return _properties.count(id) != 0; }

private:
    std::string _name;
    std::set<int> _properties;
};

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = "");
    // A copy of another material (its shader, values and name).
    static std::shared_ptr<Material> Copy(const Material& other);

    const std::string& name() const { return _name; }
    void name(const std::string& value) { _name = value; }
    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void shader(std::shared_ptr<Shader> value) { _shader = std::move(value); }

    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(const std::string& name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { _floats[id] = v; }
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetColor(const std::string& name, const glm::vec4& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const glm::vec4& c) { _colors[id] = c; }
    glm::vec4 GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    glm::vec4 GetColor(int id) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), t); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { _textures[id] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;

    // "_Color" and "_MainTex", the main colour and texture.
    glm::vec4 color() const { return GetColor("_Color"); }
    void color(const glm::vec4& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

private:
    std::string _name;
    std::shared_ptr<Shader> _shader;
    std::map<int, float> _floats;
    std::map<int, glm::vec4> _colors;  // unset colours read as white
    std::map<int, std::shared_ptr<Texture>> _textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
