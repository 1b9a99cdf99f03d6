/*
 * Builds live object trees from template or scene data, copies live trees, and checks tree data
 * without building it. Building and copying both take two passes: first every object and component
 * is created under an inactive root, then references are filled in, and only then does the root
 * get its active state. That order lets a reference point to any part of the tree, wherever it
 * stands, and keeps components from waking half set up. TreeReference parses the reference syntax
 * for the builder, for the validator and for the search for assets that a tree needs.
 */
#include "engine/assets/ObjectTree.h"

#include <functional>
#include <map>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kClone = "(Clone)";

// Gives at least one part, so callers may use front() without a check: "" gives one empty part,
// "a/b" gives "a" and "b", and "a/" gives "a" and an empty part.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The default name also takes part in path lookups, so an unnamed node is reached as "GameObject".
std::string NodeName(const json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

// A missing key and a value that is not an array both read as an empty list. The static array
// keeps the returned reference valid after the call.
const json& ListOf(const json& node, const char* key) {
    static const json empty = json::array();
    auto it = node.find(key);
    return it != node.end() && it->is_array() ? *it : empty;
}

// ---- building from data ---------------------------------------------------------------------

// Builds one template (one root; paths relative to it) or one scene (several roots; a path
// starts with a root's name). References are resolved once every object exists.
class TreeBuilder {
public:
    // Call BuildRoot for each root first, then Finish once. The builder keeps a reference to the
    // asset, which must stay alive until Finish has returned.
    TreeBuilder(const ObjectTreeAsset& asset, bool scene) : _asset(asset), _scene(scene) {}

    GameObject* BuildRoot(const json& node, GameObject* parent, const std::string& suffix) {
        FN_FAIL_COND_V(!node.is_object(), nullptr, "Object tree " + _asset.name() + ": an object must be a JSON object");
        GameObject* root = GameObject::Create(NodeName(node) + suffix, parent);
        root->SetActive(false);  // nothing wakes before the whole tree is in place
        // The wanted state is stored, not applied, because Finish sets it after the references are
        // in place. A root that was refused above is not listed here, so Finish and path lookups
        // pass over it.
        _roots.push_back({root, node.value("active", true)});
        Fill(*root, node);
        return root;
    }

    // Resolves the references, then lets the roots wake.
    void Finish() {
        // All references are resolved before the first root becomes active, so code that runs on
        // waking can already use references into other roots.
        for (const auto& pending : _pending) Resolve(pending);
        for (const auto& [ref, active] : _roots)
            if (GameObject* root = ref.get()) root->SetActive(active);
    }

private:
    // A reference field waiting for Finish. The component is held by a Ref because it may be gone
    // by then; the value is a copy of the JSON, and the field description is a plain pointer that
    // must stay valid until Finish.
    struct PendingReference {
        Ref<Component> component;
        const ComponentField* field;
        json value;
    };

    // Builds depth first: tag and layer, components, pose, then children. Each child is created
    // under its parent and filled by the same method, so a whole subtree is complete before the
    // next sibling starts.
    void Fill(GameObject& object, const json& node) {
        if (auto tag = node.find("tag"); tag != node.end() && tag->is_string()) object.tag(tag->get<std::string>());
        if (auto layer = node.find("layer"); layer != node.end() && layer->is_number_integer()) object.layer(layer->get<int>());
        for (const auto& entry : ListOf(node, "components")) AddComponent(object, entry);
        // After the components: a transform component replaces the object's transform.
        if (auto pose = node.find("transform"); pose != node.end()) SetPose(object, *pose);
        for (const auto& childNode : ListOf(node, "children")) {
            if (!childNode.is_object()) {
                Log::Error("Object tree " + _asset.name() + ": a child of " + object.name() + " is not an object");
                continue;
            }
            GameObject* child = GameObject::Create(NodeName(childNode), &object);
            // A child can take its own state at once, because the inactive root above it still
            // keeps the subtree from waking.
            child->SetActive(childNode.value("active", true));
            Fill(*child, childNode);
        }
    }

    // The keys are applied in a fixed order, so "euler" overrides "rotation" when both are given.
    // A value that does not convert stops the rest, while those applied before it stay: a bad
    // "euler" leaves the position set and the scale untouched.
    void SetPose(GameObject& object, const json& pose) {
        try {
            Transform* t = object.transform();
            if (pose.contains("position")) t->localPosition(pose["position"].get<glm::vec3>());
            if (pose.contains("rotation")) t->localRotation(pose["rotation"].get<glm::quat>());
            if (pose.contains("euler")) t->localEulerAngles(pose["euler"].get<glm::vec3>());
            if (pose.contains("scale")) t->localScale(pose["scale"].get<glm::vec3>());
        } catch (const json::exception& e) {
            Log::Error("Object tree " + _asset.name() + ": bad transform of " + object.name() + ": " + e.what());
        }
    }

    void AddComponent(GameObject& object, const json& entry) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Log::Error("Object tree " + _asset.name() + ": a component of " + object.name() + " has no type");
            return;
        }
        Component* c = ComponentRegistry::Create(type->get<std::string>(), object);
        if (!c) return;
        // The enabled state exists on Behaviour alone; for other components the key has no effect.
        // It is set before the fields.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && entry.contains("enabled") && entry["enabled"].is_boolean())
            b->enabled(entry["enabled"].get<bool>());
        auto fields = entry.find("fields");
        if (fields == entry.end() || !fields->is_object()) return;
        for (const auto& [key, value] : fields->items()) {
            const ComponentField* field = ComponentRegistry::FindField(*c, key);
            // Plain values are set at once. References wait for Finish, because their target may
            // be a node that has not been created yet. A key with no known field also goes to
            // SetField.
            if (field && field->kind != FieldKind::Value) {
                _pending.push_back({Ref<Component>(c), field, value});
            } else {
                ComponentRegistry::SetField(*c, key, value);
            }
        }
    }

    // Walks the path by name and takes the first match at each level. In a template the path
    // starts below the root, so "Panel/Title" is the child Title of the root's child Panel, and an
    // empty path is the root itself. In a scene the first part picks the root, so the walk goes on
    // from part 1. The template root's own name is not compared, so its "(Clone)" suffix does no
    // harm.
    GameObject* FindObject(const std::string& path) const {
        auto parts = SplitPath(path);
        GameObject* at = nullptr;
        size_t first = 0;
        if (_scene) {
            for (const auto& [ref, active] : _roots)
                if (ref && ref->name() == parts.front()) {
                    at = ref.get();
                    break;
                }
            first = 1;
        } else {
            at = _roots.empty() ? nullptr : _roots.front().first.get();
            if (path.empty()) return at;
        }
        for (size_t i = first; at && i < parts.size(); ++i) {
            GameObject* next = nullptr;
            for (int k = 0; k < at->childCount() && !next; ++k)
                if (at->GetChild(k)->name() == parts[i]) next = at->GetChild(k);
            at = next;
        }
        return at;
    }

    Object* ResolveObject(const TreeReference& r, const ComponentField& field) const {
        GameObject* object = FindObject(r.path);
        FN_FAIL_COND_V(!object, nullptr, "Object tree " + _asset.name() + ": no object at '" + r.path + "'");
        Object* target = nullptr;
        // Without a component name the field itself picks what it needs from the object. With one,
        // the first component that is an instance of that type is taken, which lets a reference
        // name a base type.
        if (r.component.empty()) {
            target = field.pick(*object);
        } else {
            for (int i = 0; i < object->componentCount() && !target; ++i)
                if (ComponentRegistry::IsInstanceOf(*object->GetComponentAt(i), r.component)) target = object->GetComponentAt(i);
        }
        // The type check is needed for both ways of choosing, as a named component may exist and
        // still not fit the field.
        FN_FAIL_COND_V(!target || !field.accepts(*target), nullptr,
                       "Object tree " + _asset.name() + ": '" + r.path + "' has nothing that fits field " + field.name);
        return target;
    }

    AssetPtr ResolveAsset(const TreeReference& r, const ComponentField& field) const {
        // A reference without a package means the tree's own package. The lookup uses package,
        // name and kind together, so the asset must have been stored with SetReferenced under the
        // same three values.
        std::string package = r.package.empty() ? _asset.package() : r.package;
        AssetPtr asset = _asset.Referenced(package, r.asset, r.assetKind);
        FN_FAIL_COND_V(!asset, nullptr, "Object tree " + _asset.name() + ": asset " + package + "/" + r.asset + " was not loaded");
        FN_FAIL_COND_V(!field.acceptsAsset(asset->kind()), nullptr,
                       "Object tree " + _asset.name() + ": asset " + r.asset + " does not fit field " + field.name);
        return asset;
    }

    // Brings the three field shapes into one list of items: the references of a record list, the
    // elements of a plain list, or a single value. Each item is then parsed and resolved, and the
    // setter gets the complete result in one call.
    void Resolve(const PendingReference& pending) {
        Component* c = pending.component.get();
        if (!c) return;
        const ComponentField& field = *pending.field;
        std::vector<json> items;
        if (!field.recordRef.empty()) {
            if (!RecordValues(*c, field, pending.value, items)) return;
        } else if (field.list) {
            if (!pending.value.is_array()) {
                Log::Error("Object tree " + _asset.name() + ": field " + field.name + " takes a list of references");
                return;
            }
            items.assign(pending.value.begin(), pending.value.end());
        } else {
            items.push_back(pending.value);
        }
        std::vector<Object*> objects;
        std::vector<AssetPtr> assets;
        for (const auto& item : items) {
            std::string error;
            auto r = TreeReference::Parse(item, error);
            if (!r) {
                Log::Error("Object tree " + _asset.name() + ": field " + field.name + ": " + error);
                if (!field.recordRef.empty()) objects.push_back(nullptr);  // keeps the records' order
                continue;
            }
            bool wantsObject = field.kind == FieldKind::ObjectRef;
            // A null reference has no kind and suits object and asset fields alike, so it is
            // exempt from this check and adds a null below.
            if (r->kind != TreeReference::Kind::None && wantsObject != (r->kind == TreeReference::Kind::Object)) {
                Log::Error("Object tree " + _asset.name() + ": field " + field.name + " takes " +
                           (wantsObject ? "an object reference" : "an asset reference"));
                if (!field.recordRef.empty()) objects.push_back(nullptr);
                continue;
            }
            // A target that cannot be resolved adds a null and keeps its place, also in a plain
            // list. Items refused earlier, by the parser or the kind check, leave a plain list
            // shorter.
            if (wantsObject) objects.push_back(r->kind == TreeReference::Kind::None ? nullptr : ResolveObject(*r, field));
            else assets.push_back(r->kind == TreeReference::Kind::None ? nullptr : ResolveAsset(*r, field));
        }
        if (field.kind == FieldKind::ObjectRef) field.setObjects(*c, objects);
        else field.setAssets(*c, assets);
    }

    // A record list: sets the records' values and gives each record's reference (null without).
    bool RecordValues(Component& c, const ComponentField& field, const json& value, std::vector<json>& refs) const {
        if (!value.is_array()) {
            Log::Error("Object tree " + _asset.name() + ": field " + field.name + " takes a list of records");
            return false;
        }
        try {
            // The values go in first so that the records exist when Resolve hands over their
            // references. If a value does not convert, the references are not set either.
            field.set(c, value);
        } catch (const json::exception& e) {
            Log::Error("Object tree " + _asset.name() + ": field " + field.name + ": bad records (" + e.what() + ")");
            return false;
        }
        // Adds exactly one item per record, so position i in the references belongs to record i. A
        // record without the key gives null, which later parses as no target.
        for (const auto& record : value)
            refs.push_back(record.is_object() && record.contains(field.recordRef) ? record[field.recordRef] : json());
        return true;
    }

    const ObjectTreeAsset& _asset;
    bool _scene;
    std::vector<std::pair<Ref<GameObject>, bool>> _roots;
    std::vector<PendingReference> _pending;
};

// ---- copying live objects -------------------------------------------------------------------

class TreeCopier {
public:
    // Use one copier per copy, since its maps describe a single original. Mirror must finish
    // before any reference is copied: until then a target later in the tree has no counterpart and
    // could not be mapped.
    GameObject* Copy(GameObject& original, GameObject* parent) {
        GameObject* root = GameObject::Create(original.name() + kClone, parent);
        root->SetActive(false);
        Mirror(original, *root);
        for (const auto& [from, to] : _components) CopyReferences(*from, *to);
        // The copy takes over the original's own state, so a copy of an inactive object stays
        // inactive.
        root->SetActive(original.activeSelf());
        return root;
    }

    // The copy of a part of the original (null when it has none).
    Object* Counterpart(Object* part) const {
        auto it = _objects.find(part);
        return it == _objects.end() ? nullptr : it->second;
    }

private:
    void Mirror(GameObject& from, GameObject& to) {
        // Recorded for every object, with or without components. Map relies on this to tell
        // whether a component belongs to the copied tree.
        _objects[&from] = &to;
        to.tag(from.tag());
        to.layer(from.layer());
        for (int i = 0; i < from.componentCount(); ++i) CopyComponent(*from.GetComponentAt(i), to);
        // Read after the components are copied, because a registered transform type replaces the
        // transform that the new object started with.
        Transform* t = to.transform();
        t->localPosition(from.transform()->localPosition());
        t->localRotation(from.transform()->localRotation());
        t->localScale(from.transform()->localScale());
        for (int i = 0; i < from.childCount(); ++i) {
            GameObject* source = from.GetChild(i);
            GameObject* child = GameObject::Create(source->name(), &to);
            child->SetActive(source->activeSelf());
            Mirror(*source, *child);
        }
    }

    void CopyComponent(Component& from, GameObject& to) {
        // Components that are dead or about to be destroyed are left out. References to them from
        // inside the tree become null in the copy.
        if (!from.IsAlive() || from.IsDestroyRequested()) return;
        std::string type = ComponentRegistry::NameOf(from);
        Component* copy = nullptr;
        if (dynamic_cast<Transform*>(&from)) {
            // An unregistered transform is the one that each object already has, so it is paired
            // with the copy's transform instead of being created. Without this pairing, references
            // to it would be mapped to null.
            if (type.empty()) {
                Remember(&from, to.transform());
                return;
            }
            copy = ComponentRegistry::Create(type, to);
        } else if (type.empty()) {
            Log::Warning("Instantiate: " + from.gameObject()->name() + " has a component of an unregistered type; not copied");
            return;
        } else {
            copy = ComponentRegistry::Create(type, to);
        }
        if (!copy) return;
        // The static cast relies on the copy having been created under the registered name of the
        // original, so both are Behaviours.
        if (auto* b = dynamic_cast<Behaviour*>(&from)) static_cast<Behaviour*>(copy)->enabled(b->enabled());
        for (const ComponentField* f : ComponentRegistry::AllFields(from)) {
            // Values travel through their JSON form, and a value field without a getter is not
            // copied. Record lists are set here as a whole so that the second pass finds records
            // to put its references into.
            if (f->kind == FieldKind::Value && f->get) ComponentRegistry::SetField(*copy, f->name, f->get(from));
            if (!f->recordRef.empty()) f->set(*copy, f->get(from));  // the references follow below
        }
        Remember(&from, copy);
    }

    void Remember(Component* from, Component* to) {
        _components.emplace_back(from, to);
        _objects[from] = to;
    }

    // Decides where a copied reference points. If A has a child B, a reference from A to B leads
    // to the copy of B, while a reference to an object outside A stays as it is.
    Object* Map(Object* target) const {
        if (!target) return nullptr;
        if (auto it = _objects.find(target); it != _objects.end()) return it->second;
        // A component of the tree that was not copied (unregistered) has no counterpart.
        auto* component = dynamic_cast<Component*>(target);
        if (component && _objects.count(component->gameObject())) return nullptr;
        return target;  // outside the tree: the same object
    }

    void CopyReferences(Component& from, Component& to) {
        for (const ComponentField* f : ComponentRegistry::AllFields(from)) {
            if (f->kind == FieldKind::ObjectRef) {
                // The list keeps its length, as a target without a counterpart becomes null and is
                // not removed; record references therefore stay with their records.
                std::vector<Object*> targets = f->getObjects(from);
                for (auto& t : targets) t = Map(t);
                f->setObjects(to, targets);
            } else if (f->kind == FieldKind::AssetRef) {
                // Assets are shared between the original and the copy, not duplicated.
                f->setAssets(to, f->getAssets(from));
            }
        }
    }

    std::map<Object*, Object*> _objects;  // objects and components of the original -> the copy's
    std::vector<std::pair<Component*, Component*>> _components;
};

// ---- validation -----------------------------------------------------------------------------

class TreeValidator {
public:
    // Holds references to the data and the error list, so both must outlive it. Problems are
    // collected instead of ending the check at the first one.
    TreeValidator(const json& data, bool scene, std::vector<std::string>& errors)
        : _data(data), _scene(scene), _errors(errors) {}

    bool Run() {
        if (_scene) {
            if (!_data.is_object() || !_data.contains("objects") || !_data["objects"].is_array()) {
                return Fail("a scene must be {\"objects\": [object, ...]}");
            }
            for (const auto& root : _data["objects"]) CheckNode(root, "objects");
        } else {
            CheckNode(_data, "root");
        }
        // Entries that were in the list before the call count as well, so pass an empty list to
        // judge this data alone.
        return _errors.empty();
    }

private:
    bool Fail(const std::string& what) {
        _errors.push_back(what);
        return false;
    }

    void CheckNode(const json& node, const std::string& where) {
        if (!node.is_object()) {
            Fail(where + ": an object must be a JSON object");
            return;
        }
        static const std::map<std::string, json::value_t> keys = {
            {"name", json::value_t::string},      {"active", json::value_t::boolean},
            {"tag", json::value_t::string},       {"layer", json::value_t::number_unsigned},
            {"transform", json::value_t::object}, {"components", json::value_t::array},
            {"children", json::value_t::array}};
        // Messages carry the path walked so far: a child Title of a root Menu is reported as
        // "root/Menu/Title" in a template and as "objects/Menu/Title" in a scene.
        std::string here = where + "/" + NodeName(node);
        for (const auto& [key, value] : node.items()) {
            auto it = keys.find(key);
            if (it == keys.end()) {
                Fail(here + ": unknown key \"" + key + "\"");
            } else if (value.type() != it->second && !(key == "layer" && value.is_number_integer())) {
                Fail(here + ": \"" + key + "\" has the wrong type");
            }
        }
        if (auto pose = node.find("transform"); pose != node.end() && pose->is_object()) CheckPose(*pose, here);
        for (const auto& c : ListOf(node, "components")) CheckComponent(c, here);
        for (const auto& child : ListOf(node, "children")) CheckNode(child, here);
    }

    void CheckPose(const json& pose, const std::string& here) {
        // The number of values per key: a "scale" of [1, 1] is reported as needing 3 numbers.
        // Rotation takes four because it is a quaternion.
        static const std::map<std::string, size_t> sizes = {{"position", 3}, {"rotation", 4}, {"euler", 3}, {"scale", 3}};
        for (const auto& [key, value] : pose.items()) {
            auto it = sizes.find(key);
            bool numbers = value.is_array() && value.size() == (it == sizes.end() ? 0 : it->second);
            for (const auto& v : value) numbers = numbers && v.is_number();
            if (!numbers) Fail(here + ": transform \"" + key + "\" must be " + (it == sizes.end() ? "a known key" : std::to_string(it->second) + " numbers"));
        }
    }

    // Checks the shape alone. Neither the type name nor the field names are looked up in the
    // registry, so a component that passes may still fail to be created.
    void CheckComponent(const json& c, const std::string& here) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string() || c["type"].get<std::string>().empty()) {
            Fail(here + ": every component needs a \"type\" name");
            return;
        }
        for (const auto& [key, value] : c.items()) {
            if (key == "type") continue;
            if (key == "enabled" && value.is_boolean()) continue;
            if (key == "fields" && value.is_object()) continue;
            Fail(here + ": component key \"" + key + "\" is unknown or of the wrong type");
        }
        if (auto fields = c.find("fields"); fields != c.end() && fields->is_object()) CheckReferences(*fields, here);
    }

    // Searches nested lists and objects for references at any depth, and does not look inside a
    // reference. Object paths must exist in this data; for asset references only the syntax is
    // checked.
    void CheckReferences(const json& value, const std::string& here) {
        if (TreeReference::IsReference(value)) {
            std::string error;
            auto r = TreeReference::Parse(value, error);
            if (!r) Fail(here + ": " + error);
            else if (r->kind == TreeReference::Kind::Object && !Find(r->path)) Fail(here + ": no object at '" + r->path + "'");
            return;
        }
        if (value.is_structured())
            for (const auto& item : value) CheckReferences(item, here);
    }

    // Follows the same path rules as TreeBuilder::FindObject, but on JSON nodes. The two must
    // change together, or data that passes here would fail to resolve when built. For a scene, Run
    // has already made sure that "objects" is a list.
    const json* Find(const std::string& path) const {
        auto parts = SplitPath(path);
        const json* at = nullptr;
        size_t first = 0;
        if (_scene) {
            for (const auto& root : _data["objects"])
                if (root.is_object() && NodeName(root) == parts.front()) {
                    at = &root;
                    break;
                }
            first = 1;
        } else {
            at = &_data;
            if (path.empty()) return at;
        }
        for (size_t i = first; at && i < parts.size(); ++i) {
            const json* next = nullptr;
            for (const auto& child : ListOf(*at, "children"))
                if (child.is_object() && NodeName(child) == parts[i]) {
                    next = &child;
                    break;
                }
            at = next;
        }
        return at;
    }

    const json& _data;
    bool _scene;
    std::vector<std::string>& _errors;
};

}  // namespace

// ---- TreeReference --------------------------------------------------------------------------

bool TreeReference::IsReference(const json& value) {
    // One key that starts with "$" is enough, so a misspelled "$reff" reaches Parse and is
    // reported there instead of passing as plain data.
    if (!value.is_object()) return false;
    for (const auto& [key, v] : value.items())
        if (!key.empty() && key[0] == '$') return true;
    return false;
}

std::optional<TreeReference> TreeReference::Parse(const json& value, std::string& error) {
    TreeReference r;
    // Null is a valid value and gives a default reference without an error; callers must tell it
    // apart from the empty optional, which means failure.
    if (value.is_null()) return r;
    if (!IsReference(value)) {
        error = "a reference must be null, {\"$ref\": path} or {\"$asset\": name}";
        return std::nullopt;
    }
    // An absent key counts as success and leaves the output empty; false means that the key is
    // there but is not a string.
    auto text = [&](const char* key, std::string& out) {
        auto it = value.find(key);
        if (it == value.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    std::string kind;
    bool strings = text("$ref", r.path) && text("$component", r.component) && text("$package", r.package) &&
                   text("$asset", r.asset) && text("$kind", kind);
    bool isObject = value.contains("$ref"), isAsset = value.contains("$asset");
    // Runs before the combined check below so that an unknown key is named in its own message.
    for (const auto& [key, v] : value.items()) {
        bool known = key == "$ref" || key == "$component" || key == "$package" || key == "$asset" || key == "$kind";
        if (!known) {
            error = "unknown reference key \"" + key + "\"";
            return std::nullopt;
        }
    }
    // Exactly one of "$ref" and "$asset" must be present: both or neither make the two flags
    // equal. "$component" goes with an object, "$package" and "$kind" with an asset. An empty
    // "$ref" is allowed, as it names the root of a template.
    if (!strings || isObject == isAsset || (isObject && (value.contains("$package") || value.contains("$kind"))) ||
        (isAsset && value.contains("$component"))) {
        error = "malformed reference " + value.dump();
        return std::nullopt;
    }
    if (isAsset && r.asset.empty()) {
        error = "an asset reference needs a name";
        return std::nullopt;
    }
    // An empty "$kind" is treated like a missing one and leaves the asset kind open.
    if (!kind.empty()) {
        r.assetKind = KindFromName(kind);
        if (!r.assetKind) {
            error = "unknown asset kind \"" + kind + "\"";
            return std::nullopt;
        }
    }
    r.kind = isObject ? Kind::Object : Kind::Asset;
    return r;
}

// Collects the references in the order they are met and keeps duplicates. Malformed ones are
// passed over without a message; the validator and the builder report them.
std::vector<TreeReference> TreeReference::AssetReferences(const json& data) {
    std::vector<TreeReference> out;
    std::function<void(const json&)> walk = [&](const json& v) {
        if (IsReference(v)) {
            std::string error;
            if (auto r = Parse(v, error); r && r->kind == Kind::Asset) out.push_back(*r);
            return;
        }
        if (v.is_structured())
            for (const auto& item : v) walk(item);
    };
    walk(data);
    return out;
}

// ---- ObjectTree -----------------------------------------------------------------------------

GameObject* ObjectTree::Instantiate(const TemplateAsset& tree, GameObject* parent) {
    // If the data is not an object, BuildRoot gives null, Finish has nothing to do and the caller
    // gets null.
    TreeBuilder builder(tree, false);
    GameObject* root = builder.BuildRoot(tree.data(), parent, kClone);
    builder.Finish();
    return root;
}

GameObject* ObjectTree::Instantiate(GameObject& original, GameObject* parent) {
    FN_FAIL_COND_V(!original.IsAlive(), nullptr, "Instantiate: the original is destroyed");
    return TreeCopier().Copy(original, parent);
}

Component* ObjectTree::Instantiate(Component& original, GameObject* parent) {
    FN_FAIL_COND_V(!original.IsAlive(), nullptr, "Instantiate: the original is destroyed");
    // Named, because its map is needed after the copy. The component's whole object is copied with
    // its children, and the result is null when the component itself could not be copied.
    TreeCopier copier;
    copier.Copy(*original.gameObject(), parent);
    return dynamic_cast<Component*>(copier.Counterpart(&original));
}

bool ObjectTree::BuildScene(const SceneAsset& scene) {
    TreeBuilder builder(scene, true);
    bool ok = true;
    // BuildRoot stands before "&& ok" so that the remaining roots are still built after one has
    // failed. A single builder serves all roots, which lets references cross from one root to
    // another.
    for (const auto& root : scene.Objects()) ok = builder.BuildRoot(root, nullptr, "") != nullptr && ok;
    builder.Finish();
    // Reports failed roots alone; a bad component, pose or reference is logged but does not change
    // the result.
    return ok;
}

bool ObjectTree::Validate(const json& data, bool isScene, std::vector<std::string>& errors) {
    return TreeValidator(data, isScene, errors).Run();
}

GameObject* Instantiate(const std::shared_ptr<TemplateAsset>& tree, GameObject* parent) {
    // The pointer is checked here because the member functions take references, which cannot be
    // null.
    FN_FAIL_COND_V(!tree, nullptr, "Instantiate: no template");
    return ObjectTree::Instantiate(*tree, parent);
}

GameObject* Instantiate(GameObject* original, GameObject* parent) {
    FN_FAIL_COND_V(!original, nullptr, "Instantiate: no object");
    return ObjectTree::Instantiate(*original, parent);
}

}  // namespace engine
