#pragma once
// Component types by name: the factory that adds a component from its type name (scene
// controllers created by name, templates and scenes loaded from data), and per type a list of
// named fields that data can set (nlohmann::json in, the field's value out). Registration is
// explicit: each subsystem calls its own Register... function at start-up (tests call it too).
// The rule: a type is registered once under one name; a second registration replaces the first,
// so registering again is harmless.
//
//   ComponentRegistry::Register<Bowl>("Bowl")
//       .Field("capacity", &Bowl::capacity)
//       .Field("label", &Bowl::label);
//   go->AddComponent("Bowl");
//   ComponentRegistry::SetFields(*bowl, {{"capacity", 3}});
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/JsonGlm.h"

namespace engine {

class Component;
class GameObject;

struct ComponentField {
    std::string name;
    std::function<void(Component&, const nlohmann::json&)> set;  // may throw json errors
    std::function<nlohmann::json(const Component&)> get;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;
    std::function<bool(const Component&)> isInstance;
    std::vector<ComponentField> fields;
    std::type_index baseType = typeid(void);  // fields of a registered base type apply too
    const ComponentType* Base() const;
};

// Builder returned by Register, to list the type's fields.
template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : _type(type) {}

    template <typename V>
    ComponentTypeBuilder& Field(const std::string& name, V T::*member) {
        _type.fields.push_back(
            {name, [member](Component& c, const nlohmann::json& j) { j.get_to(static_cast<T&>(c).*member); },
             [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); }});
        return *this;
    }
    // A field with its own setter (for values that need converting or resolving).
    ComponentTypeBuilder& Field(const std::string& name, std::function<void(T&, const nlohmann::json&)> set,
                                std::function<nlohmann::json(const T&)> get = nullptr) {
        ComponentField f{name, [set](Component& c, const nlohmann::json& j) { set(static_cast<T&>(c), j); }, nullptr};
        if (get) f.get = [get](const Component& c) { return get(static_cast<const T&>(c)); };
        _type.fields.push_back(std::move(f));
        return *this;
    }
    // Inherit the fields registered for a base type.
    template <typename Base>
    ComponentTypeBuilder& Extends();

private:
    ComponentType& _type;
};

class ComponentRegistry {
public:
    template <typename T>
    static ComponentTypeBuilder<T> Register(const std::string& name);

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* FindByType(std::type_index type);
    // The registered name of the component's concrete type ("" if unregistered).
    static std::string NameOf(const Component& component);
    static bool IsInstanceOf(const Component& component, std::string_view typeName);

    // Adds a component by name; null (logged) when the name is unknown.
    static Component* Create(std::string_view name, GameObject& object);
    // Sets each key of `values` (a JSON object) on the component's registered fields. Unknown
    // keys and values of the wrong type are logged and skipped; false when any was.
    static bool SetFields(Component& component, const nlohmann::json& values);
    static bool SetField(Component& component, std::string_view field, const nlohmann::json& value);
    // The registered fields' current values as a JSON object.
    static nlohmann::json GetFields(const Component& component);

    static void Reset();  // forget every registration

private:
    static ComponentType& Emplace(const std::string& name, std::type_index type);
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <typename T>
ComponentTypeBuilder<T> ComponentRegistry::Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>, "Register needs a Component type");
    ComponentType& type = Emplace(name, typeid(T));
    type.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return ComponentTypeBuilder<T>(type);
}

template <typename T>
template <typename Base>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Extends() {
    static_assert(std::is_base_of_v<Base, T>, "Extends needs a base type");
    _type.baseType = typeid(Base);
    return *this;
}

}  // namespace engine
