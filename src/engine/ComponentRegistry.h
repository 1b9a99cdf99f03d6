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
//
// A field of type Ref<T>, std::vector<Ref<T>>, std::shared_ptr<A> or std::vector<std::shared_ptr<A>>
// (A an asset class) is a reference field: object trees (templates and scenes) set it from a
// reference to an object, a component or an asset, and Instantiate remaps it to the copy.
// A list of records of which one member is an object reference (RecordListField) is written in
// data as a list of JSON objects whose reference sits under one key of each record.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/JsonGlm.h"
#include "engine/Object.h"
#include "engine/assets/Asset.h"

namespace engine {

class Component;
class GameObject;

enum class FieldKind { Value, ObjectRef, AssetRef };

struct ComponentField {
    std::string name;
    std::function<void(Component&, const nlohmann::json&)> set;  // may throw json errors
    std::function<nlohmann::json(const Component&)> get;         // none: not copied by Instantiate

    // Reference fields. `list` fields hold any number of targets, the others one or none.
    FieldKind kind = FieldKind::Value;
    bool list = false;
    // ObjectRef: the target an object offers for this field (the object itself, or its first
    // component of the field's class) and whether a given object or component fits.
    std::function<Object*(GameObject&)> pick;
    std::function<bool(Object&)> accepts;
    std::function<void(Component&, const std::vector<Object*>&)> setObjects;
    std::function<std::vector<Object*>(const Component&)> getObjects;
    // AssetRef: the asset kinds the field's class takes.
    bool (*acceptsAsset)(AssetKind) = nullptr;
    std::function<void(Component&, const std::vector<AssetPtr>&)> setAssets;
    std::function<std::vector<AssetPtr>(const Component&)> getAssets;
    // Record lists (an ObjectRef list field): the key of each record that holds its reference.
    // `set`/`get` carry the records' other values, setObjects/getObjects one reference per
    // record, in record order (null for an empty one).
    std::string recordRef;
};

namespace detail {

template <typename V> struct RefField : std::false_type {};
template <typename X> struct RefField<Ref<X>> : std::true_type {
    using Target = X;
    static constexpr bool list = false;
};
template <typename X> struct RefField<std::vector<Ref<X>>> : std::true_type {
    using Target = X;
    static constexpr bool list = true;
};

template <typename V> struct AssetField : std::false_type {};
template <typename A>
    requires std::is_base_of_v<Asset, A>
struct AssetField<std::shared_ptr<A>> : std::true_type {
    using Target = A;
    static constexpr bool list = false;
};
template <typename A>
    requires std::is_base_of_v<Asset, A>
struct AssetField<std::vector<std::shared_ptr<A>>> : std::true_type {
    using Target = A;
    static constexpr bool list = true;
};

}  // namespace detail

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
        if constexpr (detail::RefField<V>::value) {
            _type.fields.push_back(ObjectRefField<V>(name, member));
        } else if constexpr (detail::AssetField<V>::value) {
            _type.fields.push_back(AssetRefField<V>(name, member));
        } else {
            ComponentField f;
            f.name = name;
            f.set = [member](Component& c, const nlohmann::json& j) { j.get_to(static_cast<T&>(c).*member); };
            f.get = [member](const Component& c) { return nlohmann::json(static_cast<const T&>(c).*member); };
            _type.fields.push_back(std::move(f));
        }
        return *this;
    }
    // A field with its own setter (for values that need converting or resolving).
    ComponentTypeBuilder& Field(const std::string& name, std::function<void(T&, const nlohmann::json&)> set,
                                std::function<nlohmann::json(const T&)> get = nullptr) {
        ComponentField f;
        f.name = name;
        f.set = [set](Component& c, const nlohmann::json& j) { set(static_cast<T&>(c), j); };
        if (get) f.get = [get](const Component& c) { return get(static_cast<const T&>(c)); };
        _type.fields.push_back(std::move(f));
        return *this;
    }
    // An asset reference field with its own setter and getter (for assets a component keeps in
    // another form, e.g. the animator's controller).
    template <typename A>
    ComponentTypeBuilder& AssetField(const std::string& name, std::function<void(T&, std::shared_ptr<A>)> set,
                                     std::function<std::shared_ptr<A>(const T&)> get) {
        ComponentField f;
        f.name = name;
        f.kind = FieldKind::AssetRef;
        f.acceptsAsset = &A::Accepts;
        f.setAssets = [set](Component& c, const std::vector<AssetPtr>& assets) {
            set(static_cast<T&>(c), assets.empty() ? nullptr : std::dynamic_pointer_cast<A>(assets.front()));
        };
        f.getAssets = [get](const Component& c) {
            std::vector<AssetPtr> out;
            if (auto a = get(static_cast<const T&>(c))) out.push_back(a);
            return out;
        };
        _type.fields.push_back(std::move(f));
        return *this;
    }
    // The same for a list of assets (e.g. a renderer's materials).
    template <typename A>
    ComponentTypeBuilder& AssetListField(const std::string& name,
                                         std::function<void(T&, std::vector<std::shared_ptr<A>>)> set,
                                         std::function<std::vector<std::shared_ptr<A>>(const T&)> get) {
        ComponentField f;
        f.name = name;
        f.kind = FieldKind::AssetRef;
        f.list = true;
        f.acceptsAsset = &A::Accepts;
        f.setAssets = [set](Component& c, const std::vector<AssetPtr>& assets) {
            std::vector<std::shared_ptr<A>> list;
            for (const auto& a : assets) list.push_back(std::dynamic_pointer_cast<A>(a));
            set(static_cast<T&>(c), std::move(list));
        };
        f.getAssets = [get](const Component& c) {
            auto list = get(static_cast<const T&>(c));
            return std::vector<AssetPtr>(list.begin(), list.end());
        };
        _type.fields.push_back(std::move(f));
        return *this;
    }
    // A reference field inside a record member of the component: `at` (T& -> Ref<X>& or
    // std::vector<Ref<X>>&) reaches it, e.g. [](Screen& s) -> auto& { return s._dialog._root; }.
    template <typename At>
    ComponentTypeBuilder& FieldAt(const std::string& name, At at) {
        using V = std::remove_reference_t<decltype(at(std::declval<T&>()))>;
        static_assert(detail::RefField<V>::value, "FieldAt reaches a Ref<T> or a list of them");
        _type.fields.push_back(ObjectRefFieldAt<V>(name, at));
        return *this;
    }
    // A list of records R (values read and written with from_json / to_json of R) whose member
    // `ref` is an object reference, given in data under the record's key `refKey`:
    //   "steps": [{"point": {"$ref": "A"}, "offset": [0, 0, 1]}, {"offset": [0, 1, 0]}]
    template <typename R, typename X>
    ComponentTypeBuilder& RecordListField(const std::string& name, std::vector<R> T::*member, const std::string& refKey,
                                          Ref<X> R::*ref);
    // Inherit the fields registered for a base type.
    template <typename Base>
    ComponentTypeBuilder& Extends();

private:
    template <typename V>
    static ComponentField ObjectRefField(const std::string& name, V T::*member) {
        return ObjectRefFieldAt<V>(name, [member](T& t) -> V& { return t.*member; });
    }
    template <typename V, typename At>
    static ComponentField ObjectRefFieldAt(const std::string& name, At at);
    template <typename V>
    static ComponentField AssetRefField(const std::string& name, V T::*member);
    // What an object offers a reference field to X, and which targets fit.
    template <typename X>
    static void TargetsOf(ComponentField& f);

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
    // Reference fields are refused here (logged): object trees set them.
    static bool SetField(Component& component, std::string_view field, const nlohmann::json& value);
    // The field of that name of the component's registered type or its registered bases.
    static const ComponentField* FindField(const Component& component, std::string_view field);
    // Every field of the component's type, its own before its bases' (a name once).
    static std::vector<const ComponentField*> AllFields(const Component& component);
    // The registered value fields' current values as a JSON object.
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
    // An abstract type is registered only for its fields, which its registered subtypes take
    // with Extends; data cannot place it.
    if constexpr (!std::is_abstract_v<T>) type.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    type.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return ComponentTypeBuilder<T>(type);
}

template <typename T>
template <typename X>
void ComponentTypeBuilder<T>::TargetsOf(ComponentField& f) {
    if constexpr (std::is_same_v<X, GameObject>) {
        f.pick = [](GameObject& o) -> Object* { return &o; };
    } else {
        f.pick = [](GameObject& o) -> Object* { return o.GetComponent<X>(); };
    }
    f.accepts = [](Object& o) { return dynamic_cast<X*>(&o) != nullptr; };
}

template <typename T>
template <typename V, typename At>
ComponentField ComponentTypeBuilder<T>::ObjectRefFieldAt(const std::string& name, At at) {
    using X = typename detail::RefField<V>::Target;
    ComponentField f;
    f.name = name;
    f.kind = FieldKind::ObjectRef;
    f.list = detail::RefField<V>::list;
    TargetsOf<X>(f);
    f.setObjects = [at](Component& c, const std::vector<Object*>& targets) {
        auto& value = at(static_cast<T&>(c));
        if constexpr (detail::RefField<V>::list) {
            value.clear();
            for (Object* o : targets) value.emplace_back(dynamic_cast<X*>(o));
        } else {
            value = Ref<X>(targets.empty() ? nullptr : dynamic_cast<X*>(targets.front()));
        }
    };
    f.getObjects = [at](const Component& c) {
        const auto& value = at(const_cast<T&>(static_cast<const T&>(c)));
        std::vector<Object*> out;
        if constexpr (detail::RefField<V>::list) {
            for (const auto& r : value) out.push_back(r.get());
        } else {
            if (value) out.push_back(value.get());
        }
        return out;
    };
    return f;
}

template <typename T>
template <typename R, typename X>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::RecordListField(const std::string& name, std::vector<R> T::*member,
                                                                  const std::string& refKey, Ref<X> R::*ref) {
    ComponentField f;
    f.name = name;
    f.kind = FieldKind::ObjectRef;
    f.list = true;
    TargetsOf<X>(f);
    f.recordRef = refKey;
    // The values replace the list; each record keeps the reference it had at its index.
    f.set = [member, refKey, ref](Component& c, const nlohmann::json& j) {
        auto& list = static_cast<T&>(c).*member;
        std::vector<R> out;
        for (const auto& item : j.template get<std::vector<nlohmann::json>>()) {
            nlohmann::json values = item;
            if (values.is_object()) values.erase(refKey);
            R record = values.template get<R>();
            if (out.size() < list.size()) record.*ref = list[out.size()].*ref;
            out.push_back(std::move(record));
        }
        list = std::move(out);
    };
    f.get = [member, refKey](const Component& c) {
        nlohmann::json out = nlohmann::json::array();
        for (const R& record : static_cast<const T&>(c).*member) {
            nlohmann::json values = record;
            if (values.is_object()) values.erase(refKey);
            out.push_back(std::move(values));
        }
        return out;
    };
    f.setObjects = [member, ref](Component& c, const std::vector<Object*>& targets) {
        auto& list = static_cast<T&>(c).*member;
        if (list.size() < targets.size()) list.resize(targets.size());
        for (size_t i = 0; i < list.size(); ++i)
            list[i].*ref = Ref<X>(i < targets.size() ? dynamic_cast<X*>(targets[i]) : nullptr);
    };
    f.getObjects = [member, ref](const Component& c) {
        std::vector<Object*> out;
        for (const R& record : static_cast<const T&>(c).*member) out.push_back((record.*ref).get());
        return out;
    };
    _type.fields.push_back(std::move(f));
    return *this;
}

template <typename T>
template <typename V>
ComponentField ComponentTypeBuilder<T>::AssetRefField(const std::string& name, V T::*member) {
    using A = typename detail::AssetField<V>::Target;
    ComponentField f;
    f.name = name;
    f.kind = FieldKind::AssetRef;
    f.list = detail::AssetField<V>::list;
    f.acceptsAsset = &A::Accepts;
    f.setAssets = [member](Component& c, const std::vector<AssetPtr>& assets) {
        auto& value = static_cast<T&>(c).*member;
        if constexpr (detail::AssetField<V>::list) {
            value.clear();
            for (const auto& a : assets) value.push_back(std::dynamic_pointer_cast<A>(a));
        } else {
            value = assets.empty() ? nullptr : std::dynamic_pointer_cast<A>(assets.front());
        }
    };
    f.getAssets = [member](const Component& c) {
        const auto& value = static_cast<const T&>(c).*member;
        std::vector<AssetPtr> out;
        if constexpr (detail::AssetField<V>::list) {
            out.assign(value.begin(), value.end());
        } else {
            if (value) out.push_back(value);
        }
        return out;
    };
    return f;
}

template <typename T>
template <typename Base>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Extends() {
    static_assert(std::is_base_of_v<Base, T>, "Extends needs a base type");
    _type.baseType = typeid(Base);
    return *this;
}

}  // namespace engine
