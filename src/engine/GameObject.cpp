/*
 * Builds the object tree, keeps its activation flags right and searches it. Each object sits in
 * exactly one owning list, its parent's _children or a scene's roots, and Siblings picks which.
 * Work that may run game code (waking, enabling, disabling) goes through World, and the code here
 * holds Ref handles across those calls because a hook can destroy what is being processed. The
 * searches share one depth-first walk, VisitTree, whose visitor returns false to end the whole
 * search.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/detail/World.h"

namespace engine {

// The Transform takes slot 0 of _components, which ReplaceTransform relies on when it overwrites
// the front.
GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto t = std::unique_ptr<Transform>(new Transform());
    t->_gameObject = this;
    _transform = t.get();
    _components.push_back(std::move(t));
    ++World::Get().liveObjects;
}

// Marks the object dead before anything is torn down, then destroys the children ahead of this
// object's own components. Components go from the back, so the Transform in slot 0 outlives the
// others.
GameObject::~GameObject() {
    MarkDead();
    --World::Get().liveObjects;
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // A null or dead parent makes the new object a root of World's target scene. Under a live
    // parent it copies the parent's hierarchy flag, so a child of an inactive object starts
    // inactive though its own _activeSelf is true.
    if (parent && parent->IsAlive()) {
        go->_parent = parent;
        go->_activeInHierarchy = parent->_activeInHierarchy;
        parent->_children.push_back(std::move(owned));
    } else {
        World& w = World::Get();
        SceneData* scene = w.TargetSceneForNewObjects();
        go->_scene = scene;
        scene->roots.push_back(std::move(owned));
    }
    return go;
}

Scene GameObject::scene() const {
    SceneData* s = World::SceneOf(this);
    return s ? Scene(s->handle) : Scene();
}

GameObject* GameObject::GetChild(int index) const {
    FN_FAIL_COND_V(index < 0 || index >= childCount(), nullptr,
                   "GetChild: index " + std::to_string(index) + " out of range on '" + _name + "'");
    return _children[index].get();
}

GameObject* GameObject::root() const {
    const GameObject* o = this;
    while (o->_parent) o = o->_parent;
    return const_cast<GameObject*>(o);
}

// Indexes the raw list: 0 is the Transform, and a component no longer alive still counts while it
// is in the list, unlike in GetComponent.
Component* GameObject::GetComponentAt(int index) const {
    FN_FAIL_COND_V(index < 0 || index >= componentCount(), nullptr, "GetComponentAt: index out of range");
    return _components[index].get();
}

Component* GameObject::AddComponent(std::string_view typeName) {
    return ComponentRegistry::Create(typeName, *this);
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : _components)
        if (c->IsAlive() && ComponentRegistry::IsInstanceOf(*c, typeName)) return c.get();
    return nullptr;
}

void GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    FN_FAIL_COND(!component, "AddComponent: no component");
    FN_FAIL_COND(!IsAlive(), "AddComponent: the object is destroyed");
    component->_gameObject = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(raw);
    if (!b) return;
    World& w = World::Get();
    w.Register(b);
    // In an inactive object the behaviour is only registered; RefreshActivation wakes and enables
    // it when the object becomes active.
    if (!_activeInHierarchy) return;
    // Wake may run game code that destroys the behaviour, so the guard is checked before enabling
    // it.
    Ref<Behaviour> guard(b);
    World::Wake(b);
    if (guard) World::Enable(b);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    FN_FAIL_COND(!replacement, "ReplaceTransform: no transform");
    replacement->_gameObject = this;
    // The pose is copied while the old transform still exists. The assignment to the front slot
    // below destroys it, so _transform is pointed at the replacement first.
    replacement->_localPosition = _transform->_localPosition;
    replacement->_localRotation = _transform->_localRotation;
    replacement->_localScale = _transform->_localScale;
    _transform = replacement.get();
    _components.front() = std::move(replacement);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

// Recomputes active-in-hierarchy below (and including) this object, then runs the lifecycle
// hooks for the objects whose state changed, parents first.
void GameObject::RefreshActivation() {
    // Works in two passes: the walk settles the flags of the whole subtree, then the hooks run, so
    // a hook sees finished flags. Switching on a child of an inactive parent leaves its hierarchy
    // flag false, so nothing is recorded and no hook runs.
    std::vector<Ref<GameObject>> changed;
    std::function<void(GameObject*, bool)> walk = [&](GameObject* o, bool parentActive) {
        bool now = parentActive && o->_activeSelf;
        if (now != o->_activeInHierarchy) {
            o->_activeInHierarchy = now;
            changed.emplace_back(o);
        }
        for (auto& c : o->_children) walk(c.get(), now);
    };
    walk(this, _parent ? _parent->_activeInHierarchy : true);
    for (auto& ref : changed) {
        GameObject* o = ref.get();
        if (!o) continue;
        // Copied because a hook may add components, which could move the list while it is being
        // looped over.
        std::vector<Ref<Behaviour>> behaviours;
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        for (auto& br : behaviours) {
            Behaviour* b = br.get();
            if (!b) continue;
            // Read again for each behaviour, since an earlier hook may have switched the object
            // back; the check after Wake is there for the same reason.
            if (o->_activeInHierarchy) {
                World::Wake(b);
                if (br && o->_activeInHierarchy) World::Enable(b);
            } else {
                World::Disable(b);
            }
        }
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    if (_parent) return _parent->_children;
    return World::SceneOf(this)->roots;
}

int GameObject::IndexInSiblings() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree. The
// object must be in its sibling list, and _parent and _scene are left as they were for the caller
// to update.
std::unique_ptr<GameObject> GameObject::DetachFromSiblings() {
    auto& list = Siblings();
    int i = IndexInSiblings();
    std::unique_ptr<GameObject> owned = std::move(list[i]);
    list.erase(list.begin() + i);
    return owned;
}

void GameObject::DestroyNow() { World::Get().DestroyObjectTree(this); }

bool GameObject::VisitTree(GameObject* o, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    // Returns true so that only this inactive subtree is skipped and the walk goes on to the next
    // sibling.
    if (!includeInactive && !o->_activeInHierarchy) return true;
    if (!visit(o)) return false;
    // Goes by index and rereads the size, so children appended by the visitor are reached and a
    // reallocation does no harm.
    for (size_t i = 0; i < o->_children.size(); ++i)
        if (!VisitTree(o->_children[i].get(), includeInactive, visit)) return false;
    return true;
}

void GameObject::ForEachObjectImpl(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    World& w = World::Get();
    auto visitScene = [&](SceneData* s) {
        for (size_t i = 0; i < s->roots.size(); ++i)
            if (!VisitTree(s->roots[i].get(), includeInactive, visit)) return false;
        return true;
    };
    for (auto& s : w.scenes)
        if (!visitScene(s.get())) return;
    // Kept objects come last, so a match in a loaded scene wins over one among them.
    visitScene(w.kept.get());
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // "/a/b/c" and "a/b/c" both split into first "a" and rest "b/c"; "/a" leaves rest empty
        // and names the root itself.
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        GameObject* found = nullptr;
        ForEachObject(
            [&](GameObject* o) {
                if (o->_parent) return true;  // roots only
                if (o->_name != first) return true;
                Transform* t = rest.empty() ? o->_transform : o->_transform->Find(rest);
                // The walk filters only the root by activity, so the object at the end of the path
                // is checked here. If it is missing or inactive, the search moves on to the next
                // root of the same name.
                if (t && t->gameObject()->_activeInHierarchy) found = t->gameObject();
                return found == nullptr;
            },
            false);
        return found;
    }
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (o->_name == nameOrPath) found = o;
            return found == nullptr;
        },
        false);
    return found;
}

// Returns the first match in walk order, or null when no active object has the tag.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject* o) {
            if (o->_tag == tag) found = o;
            return found == nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject* o) {
            if (o->_tag == tag) out.push_back(o);
            // Never stops early, so the result holds every active match in walk order.
            return true;
        },
        false);
    return out;
}

}  // namespace engine
