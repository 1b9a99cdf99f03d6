#pragma once
// GameObject: a named node of a scene's object tree that carries components. It owns its
// children (in sibling order) and its components (Transform first, then in the order added);
// a root object is owned by its scene. Activation is inherited: an object is active in the
// hierarchy only when it and all its parents are active. The rule: structure changes that run
// lifecycle code (activation, destroy, adding behaviours) may call game code re-entrantly, so the
// engine walks a snapshot of the affected objects and re-checks each one is still alive.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {

class Scene;
struct SceneData;

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent` (local pose identity).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void layer(int value) { _layer = value; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene scene() const;

    // ---- hierarchy (Transform offers the same with transforms)
    GameObject* parent() const { return _parent; }
    int childCount() const { return static_cast<int>(_children.size()); }
    GameObject* GetChild(int index) const;
    GameObject* root() const;

    // ---- components
    template <typename T> T* AddComponent();
    // Adds a component registered in ComponentRegistry under `typeName`; null (logged) if unknown.
    Component* AddComponent(std::string_view typeName);
    template <typename T> T* GetComponent() const;
    Component* GetComponent(std::string_view typeName) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    int componentCount() const { return static_cast<int>(_components.size()); }
    Component* GetComponentAt(int index) const;

    // ---- finding objects in every loaded scene (active objects only)
    // A plain name searches depth-first; a name with '/' is a path from a root ("a/b/c").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Visits every object of every loaded scene (then the kept objects) depth-first in
    // sibling order. Visiting stops when the visitor returns false.
    template <typename F> static void ForEachObject(F&& visit, bool includeInactive);

    // Internal to the engine and to subsystems that build objects (templates, scenes).
    void AddComponentInstance(std::unique_ptr<Component> component);
    // Makes `replacement` (a Transform subclass, e.g. a rectangle transform) the object's
    // transform, keeping the local pose.
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Component;
    friend class Behaviour;
    friend class Object;
    friend class Scene;
    friend class SceneManager;
    friend struct World;
    explicit GameObject(std::string name);

    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    int IndexInSiblings() const;
    std::unique_ptr<GameObject> DetachFromSiblings();
    void RefreshActivation();
    template <typename T> T* FindInChildren(bool includeInactive) const;
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    static bool VisitTree(GameObject* o, bool includeInactive, const std::function<bool(GameObject*)>& visit);
    static void ForEachObjectImpl(const std::function<bool(GameObject*)>& visit, bool includeInactive);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    GameObject* _parent = nullptr;
    SceneData* _scene = nullptr;  // set on roots only
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// ---- templates ------------------------------------------------------------------------------

template <typename T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        auto t = std::make_unique<T>();
        T* raw = t.get();
        ReplaceTransform(std::move(t));
        return raw;
    } else {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AddComponentInstance(std::move(c));
        return raw;
    }
}

namespace detail {

// A component as a T, or null. Looking for a component walks past many of other types, and a
// failed dynamic_cast walks the whole class hierarchy comparing type names: the dynamic types
// found not to be a T are remembered (per thread), so that walk is made once per type.
template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        thread_local std::unordered_set<const std::type_info*> notT;
        const std::type_info* type = &typeid(*c);
        if (notT.count(type)) return nullptr;
        T* t = dynamic_cast<T*>(c);
        if (!t) notT.insert(type);
        return t;
    }
}

}  // namespace detail

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::FindInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (T* t = child->FindInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && c->IsAlive()) out.push_back(t);
    for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename F>
void GameObject::ForEachObject(F&& visit, bool includeInactive) {
    ForEachObjectImpl(std::function<bool(GameObject*)>(std::forward<F>(visit)), includeInactive);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    GameObject::ForEachObject(
        [&](GameObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    GameObject::ForEachObject(
        [&](GameObject* o) {
            for (T* t : o->GetComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <typename T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T> std::vector<T*> Component::GetComponents() const { return _gameObject->GetComponents<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
