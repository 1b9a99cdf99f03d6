/*
 * Keeps component types in two indexes, by name and by C++ type, and uses them to create
 * components and to read or write their fields. Registration fills the indexes through Emplace,
 * and the builder then adds the fields to the returned entry. Field access starts from the
 * component's concrete type and walks up its registered bases, so a type must be registered before
 * its fields can be reached.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"

namespace engine {
namespace {

struct RegistryState {
    // Owns the entries; byType only points into them, so both maps must change together.
    // std::less<> lets Find look up a string_view without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};

RegistryState& State() {
    static RegistryState s;
    return s;
}

const ComponentField* FindFieldIn(const ComponentType* type, std::string_view name) {
    // The derived type is searched first, so its field hides a base field of the same name.
    for (; type; type = type->Base())
        for (const auto& f : type->fields)
            if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

const ComponentType* ComponentType::Base() const {
    // void means no base was declared. A type naming itself as its base also ends here, as the
    // walks up the bases would otherwise never finish. The base is looked up on each call, so it
    // may be registered after its subtypes.
    return baseType == typeid(void) || baseType == type ? nullptr : ComponentRegistry::FindByType(baseType);
}

ComponentType& ComponentRegistry::Emplace(const std::string& name, std::type_index type) {
    auto& s = State();
    // The type is moving to a new name, so the old one goes: registering one type as "Bowl" and
    // then as "Dish" leaves only "Dish". The byType pointer left behind is overwritten below.
    if (auto old = s.byType.find(type); old != s.byType.end() && old->second->name != name) {
        s.byName.erase(old->second->name);
    }
    auto entry = std::make_unique<ComponentType>();
    entry->name = name;
    entry->type = type;
    ComponentType* raw = entry.get();
    // Must run before the assignment below destroys the entry that held this name, or another
    // type's byType pointer would outlive it. Pointers to the replaced entry or its fields end
    // there too.
    if (auto same = s.byName.find(name); same != s.byName.end()) s.byType.erase(same->second->type);
    s.byName[name] = std::move(entry);
    s.byType[type] = raw;
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& s = State();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::FindByType(std::type_index type) {
    auto& s = State();
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid on a reference to a polymorphic object gives its concrete type, so an unregistered
    // subclass of a registered type is not found.
    const ComponentType* t = FindByType(typeid(component));
    return t ? t->name : std::string();
}

bool ComponentRegistry::IsInstanceOf(const Component& component, std::string_view typeName) {
    const ComponentType* t = Find(typeName);
    return t && t->isInstance(component);
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& object) {
    const ComponentType* t = Find(name);
    FN_FAIL_COND_V(!t, nullptr, "AddComponent: no component type named '" + std::string(name) + "'");
    FN_FAIL_COND_V(!t->add, nullptr, "AddComponent: '" + std::string(name) + "' is an abstract type");
    return t->add(object);
}

const ComponentField* ComponentRegistry::FindField(const Component& component, std::string_view field) {
    return FindFieldIn(FindByType(typeid(component)), field);
}

std::vector<const ComponentField*> ComponentRegistry::AllFields(const Component& component) {
    std::vector<const ComponentField*> out;
    for (const ComponentType* t = FindByType(typeid(component)); t; t = t->Base())
        for (const auto& f : t->fields)
            if (std::none_of(out.begin(), out.end(), [&](const ComponentField* o) { return o->name == f.name; }))
                out.push_back(&f);
    return out;
}

bool ComponentRegistry::SetField(Component& component, std::string_view field, const nlohmann::json& value) {
    const ComponentType* t = FindByType(typeid(component));
    FN_FAIL_COND_V(!t, false, "SetField: component type is not registered");
    const ComponentField* f = FindFieldIn(t, field);
    FN_FAIL_COND_V(!f, false, t->name + " has no field '" + std::string(field) + "'");
    // Record lists are refused as well, since their kind is ObjectRef even though they have a
    // setter.
    FN_FAIL_COND_V(f->kind != FieldKind::Value, false,
                   t->name + "." + std::string(field) + " is a reference: object trees set it");
    try {
        // Only JSON errors are turned into false; another exception from a custom setter reaches
        // the caller.
        f->set(component, value);
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error(t->name + "." + std::string(field) + ": bad value " + value.dump() + " (" + e.what() + ")");
        return false;
    }
}

bool ComponentRegistry::SetFields(Component& component, const nlohmann::json& values) {
    FN_FAIL_COND_V(!values.is_object(), false, "SetFields: the values must be a JSON object");
    bool ok = true;
    // SetField stands before && so that it runs even after an earlier key failed; the other way
    // round, the first bad key would stop the rest.
    for (auto it = values.begin(); it != values.end(); ++it) ok = SetField(component, it.key(), it.value()) && ok;
    return ok;
}

nlohmann::json ComponentRegistry::GetFields(const Component& component) {
    nlohmann::json out = nlohmann::json::object();
    // The kind is not checked, only the getter, so a record list also appears, without its
    // references.
    for (const ComponentType* t = FindByType(typeid(component)); t; t = t->Base())
        for (const auto& f : t->fields)
            if (f.get && !out.contains(f.name)) out[f.name] = f.get(component);
    return out;
}

void ComponentRegistry::Reset() {
    auto& s = State();
    // The pointers go first, then the entries they point to.
    s.byType.clear();
    s.byName.clear();
}

}  // namespace engine
