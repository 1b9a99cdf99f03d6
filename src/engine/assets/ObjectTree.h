#pragma once
// Object trees: templates and scenes written as JSON, and copies of live objects. A tree is
// built inactive (components created through ComponentRegistry by type name, their fields set
// from the data, then references resolved) and only then switched to its data's active state,
// so Awake and OnEnable see every field and reference already in place. References point to an
// object or component of the same tree by path, or to an asset by (package, asset); a copy
// remaps references into the original tree to the matching parts of the copy. Format:
// docs/content-format.md. The rule: a tree never reaches outside itself except through asset
// references, which were loaded with the tree while its package was open.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"

namespace engine {

class GameObject;
class ObjectTreeAsset;
class TemplateAsset;
class SceneAsset;

// One reference as written in tree data: {"$ref": path[, "$component": type]} or
// {"$asset": name[, "$package": package][, "$kind": kind name]}; null is no reference.
struct TreeReference {
    enum class Kind { None, Object, Asset };
    Kind kind = Kind::None;
    std::string path;       // Object: "" = the tree's root (a scene's paths start with a root name)
    std::string component;  // Object: a component type name; "" = what the field's class picks
    std::string package;    // Asset: "" = the tree's own package
    std::string asset;
    std::optional<AssetKind> assetKind;

    // True when `value` is written as a reference (an object with a "$" key).
    static bool IsReference(const nlohmann::json& value);
    // Empty (with `error`) when `value` is neither null nor a well-formed reference.
    static std::optional<TreeReference> Parse(const nlohmann::json& value, std::string& error);
    // Every asset reference anywhere in the data, in document order.
    static std::vector<TreeReference> AssetReferences(const nlohmann::json& data);
};

class ObjectTree {
public:
    // A template's root (name + "(Clone)") under `parent`, or at the root of the active scene (or
    // of the scene being built). Null when the data holds no object.
    static GameObject* Instantiate(const TemplateAsset& tree, GameObject* parent = nullptr);
    // A deep copy of a live object and everything below it: registered components with their
    // fields (value fields that have a getter, and every reference field), references into the
    // original remapped to the copy. Unregistered components are left out (logged).
    static GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr);
    // A copy of the component's whole object; returns the copy's matching component (null when
    // the component's type is not registered, so it was not copied).
    static Component* Instantiate(Component& original, GameObject* parent = nullptr);
    // The scene's root objects, created into the scene being built.
    static bool BuildScene(const SceneAsset& scene);

    // The structural check the packer runs: keys and their types, component entries, reference
    // forms, and that every object path leads to an object of the tree. Asset references are
    // reported through AssetReferences for the caller to check.
    static bool Validate(const nlohmann::json& data, bool isScene, std::vector<std::string>& errors);
};

// Instantiate(template[, parent]) and Instantiate(object[, parent]); null (logged) for null.
GameObject* Instantiate(const std::shared_ptr<TemplateAsset>& tree, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
// Instantiate(component[, parent]): copies the component's object, returns the copy's component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, GameObject* parent = nullptr) {
    FN_FAIL_COND_V(!original, nullptr, "Instantiate: no component");
    return dynamic_cast<T*>(ObjectTree::Instantiate(*original, parent));
}

}  // namespace engine
