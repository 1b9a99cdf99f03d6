/*
 * Turns scene requests into changes of the World's list of loaded scenes. SceneManager checks a
 * request, then either runs DoLoad directly or queues a PendingSceneOp, which RunPendingSceneOps
 * later carries out through DoLoad and DoUnload. Those two create and free SceneData, keep the
 * active scene pointing at a loaded one and call the listeners. The World's list owns each loaded
 * SceneData; a Scene holds just an integer that is looked up again on every use, so it can outlive
 * the data.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

// ---- Scene handle ---------------------------------------------------------------------------

SceneData* Scene::Data() const { return World::Get().FindScene(_handle); }
bool Scene::IsValid() const { return Data() != nullptr; }

// Returns a reference, hence the static empty string for a scene that is gone. For a loaded scene
// the reference points into its SceneData and must not be kept past the unload.
const std::string& Scene::name() const {
    static const std::string none;
    SceneData* d = Data();
    return d ? d->name : none;
}

int Scene::rootCount() const {
    SceneData* d = Data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (SceneData* d = Data())
        for (auto& r : d->roots) out.push_back(r.get());
    return out;
}

// ---- World: loading and unloading -----------------------------------------------------------

bool World::BuildScene(SceneData* scene, const std::string& name) {
    // Saved and restored so that a build started from inside another build hands `building` back
    // to the outer scene.
    SceneData* previous = building;
    building = scene;
    bool ok = false;
    // A registered builder takes precedence: when it returns false, the sources are not tried.
    if (auto it = builders.find(name); it != builders.end()) {
        ok = it->second(Scene(scene->handle));
    } else {
        // Walks backwards so the newest source wins. The first one that claims the name decides
        // the result, even if its build fails.
        for (auto s = sources.rbegin(); s != sources.rend(); ++s)
            if (s->second.has && s->second.has(name)) {
                ok = s->second.build(name, Scene(scene->handle));
                break;
            }
    }
    building = previous;
    if (!ok) Log::Error("Scene '" + name + "' could not be built");
    return ok;
}

// Destroys the scene's objects (with their OnDisable / OnDestroy), tells the listeners, and
// drops the scene.
bool World::DoUnload(SceneData* scene) {
    // Looks at the front afresh each round, because OnDisable and OnDestroy can change the roots.
    // Objects they add to this scene are destroyed too, since the loop ends only when the list is
    // empty.
    while (!scene->roots.empty()) {
        GameObject* root = scene->roots.front().get();
        DestroyObjectTree(root);
        // Erases the root only if DestroyObjectTree left it in the list; otherwise the next root
        // would be dropped in its place.
        if (!scene->roots.empty() && scene->roots.front().get() == root) scene->roots.erase(scene->roots.begin());
    }
    Scene handle(scene->handle);
    // Called before the erase below, so listeners run while the scene's data still exists, though
    // its roots are already gone.
    sceneUnloaded.Call(handle);
    // Read after the listeners, which may have switched the active scene, and before the erase
    // frees `scene`.
    bool wasActive = active == scene;
    std::erase_if(scenes, [&](const std::unique_ptr<SceneData>& s) { return s.get() == scene; });
    if (wasActive) {
        // Falls back to the longest-loaded scene left. In a Single load the new scene is already
        // active, so this branch is passed over and DoLoad sends the one notification.
        active = scenes.empty() ? nullptr : scenes.front().get();
        if (active) activeSceneChanged.Call(handle, Scene(active->handle));
    }
    return true;
}

bool World::DoLoad(const std::string& name, LoadSceneMode mode) {
    // Kept as a handle because a Single load frees the old scene's data before activeSceneChanged
    // receives it.
    Scene previous(active ? active->handle : 0);
    auto owned = std::make_unique<SceneData>();
    owned->name = name;
    owned->handle = ++nextSceneHandle;
    SceneData* scene = owned.get();
    // Added before the old scenes go, so the list is not empty while they unload. `scene` stays
    // valid when the vector grows, as only the owning pointers move.
    scenes.push_back(std::move(owned));
    if (mode == LoadSceneMode::Single) {
        active = scene;
        SceneData* outerBuilding = building;
        building = scene;  // objects made by OnDestroy of the old scenes land in the new one
        // Collected first because DoUnload erases from `scenes`. With A and B loaded, a Single
        // load of C gives A, B, C; `old` holds A and B, and C alone remains.
        std::vector<SceneData*> old;
        for (auto& s : scenes)
            if (s.get() != scene) old.push_back(s.get());
        for (SceneData* s : old) DoUnload(s);
        building = outerBuilding;
    }
    // The result is only passed on: after a failed build the scene stays in the list and the
    // listeners are still called.
    bool ok = BuildScene(scene, name);
    Scene loaded(scene->handle);
    if (mode == LoadSceneMode::Single) activeSceneChanged.Call(previous, loaded);
    sceneLoaded.Call(loaded, mode);
    return ok;
}

void World::RunPendingSceneOps(std::vector<PendingSceneOp>& ops) {
    for (auto& op : ops) {
        if (op.kind == PendingSceneOp::Load) {
            DoLoad(op.name, op.mode);
        } else {
            Scene s = SceneManager::GetSceneByName(op.name);
            // Checked again because earlier operations may have changed the list. With A and B
            // loaded, unloading both passes the check at request time; A goes, then B is skipped
            // as the last scene.
            if (s.IsValid() && scenes.size() > 1) DoUnload(s.Data());
        }
        // Completes even when the load failed or the unload was skipped, so completion alone does
        // not prove success. A load queued by LoadScene has no operation.
        if (op.operation) op.operation->Complete();
    }
}

// ---- SceneManager ---------------------------------------------------------------------------

bool SceneManager::CanLoad(const std::string& name) {
    World& w = World::Get();
    if (w.builders.count(name)) return true;
    for (auto& [id, s] : w.sources)
        if (s.has && s.has(name)) return true;
    return false;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    World& w = World::Get();
    FN_FAIL_COND_V(!CanLoad(name), false, "Scene '" + name + "' couldn't be loaded: no scene of that name is known");
    // During a frame, true means only that the load was queued; outside one, the scene is built
    // inside the call and its result returned.
    if (w.inFrame) {
        w.endOfFrameLoads.push_back({PendingSceneOp::Load, name, mode, nullptr});
        return true;
    }
    return w.DoLoad(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    FN_FAIL_COND_V(!CanLoad(name), nullptr, "Scene '" + name + "' couldn't be loaded: no scene of that name is known");
    auto op = std::make_shared<AsyncOperation>();
    // Queued even outside a frame, unlike LoadScene.
    World::Get().pendingSceneOps.push_back({PendingSceneOp::Load, name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    FN_FAIL_COND_V(!GetSceneByName(name).IsValid(), nullptr, "UnloadSceneAsync: scene '" + name + "' is not loaded");
    FN_FAIL_COND_V(sceneCount() <= 1, nullptr, "UnloadSceneAsync: '" + name + "' is the last loaded scene");
    auto op = std::make_shared<AsyncOperation>();
    // The mode is just a filler here; RunPendingSceneOps reads it for loads only.
    World::Get().pendingSceneOps.push_back({PendingSceneOp::Unload, name, LoadSceneMode::Additive, op});
    return op;
}

Scene SceneManager::GetActiveScene() {
    World& w = World::Get();
    return Scene(w.active ? w.active->handle : 0);
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    SceneData* d = scene.Data();
    // The kept-objects scene has data of its own but may not become active.
    FN_FAIL_COND_V(!d || d == w.kept.get(), false, "SetActiveScene: the scene is not loaded");
    // Already active counts as success, without notifying anyone.
    if (d == w.active) return true;
    Scene previous = GetActiveScene();
    w.active = d;
    w.activeSceneChanged.Call(previous, scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(World::Get().scenes.size()); }

// Indexes follow load order and shift on unload: with A, B and C loaded, unloading A makes B index
// 0.
Scene SceneManager::GetSceneAt(int index) {
    World& w = World::Get();
    FN_FAIL_COND_V(index < 0 || index >= sceneCount(), Scene(), "GetSceneAt: index out of range");
    return Scene(w.scenes[index]->handle);
}

// Names need not be unique, since DoLoad does not look for duplicates. The earliest loaded match
// is returned, so an unload by name takes that one first.
Scene SceneManager::GetSceneByName(const std::string& name) {
    for (auto& s : World::Get().scenes)
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

bool SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    World& w = World::Get();
    SceneData* d = scene.Data();
    FN_FAIL_COND_V(!object || !object->IsAlive() || !d || d == w.kept.get(), false,
                   "MoveGameObjectToScene: needs a live object and a loaded scene");
    FN_FAIL_COND_V(object->parent(), false, "MoveGameObjectToScene: '" + object->name() + "' is not a root object");
    // Returns early so that the object keeps its place among the roots.
    if (object->_scene == d) return true;
    auto owned = object->DetachFromSiblings();
    object->_scene = d;
    // Hands ownership to the target scene, where the object becomes the last root.
    d->roots.push_back(std::move(owned));
    return true;
}

int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> handler) {
    World& w = World::Get();
    return w.sceneLoaded.Add(std::move(handler), w.nextHandlerId);
}
void SceneManager::RemoveSceneLoaded(int id) { World::Get().sceneLoaded.Remove(id); }

int SceneManager::AddSceneUnloaded(std::function<void(Scene)> handler) {
    World& w = World::Get();
    return w.sceneUnloaded.Add(std::move(handler), w.nextHandlerId);
}
void SceneManager::RemoveSceneUnloaded(int id) { World::Get().sceneUnloaded.Remove(id); }

int SceneManager::AddActiveSceneChanged(std::function<void(Scene, Scene)> handler) {
    World& w = World::Get();
    return w.activeSceneChanged.Add(std::move(handler), w.nextHandlerId);
}
void SceneManager::RemoveActiveSceneChanged(int id) { World::Get().activeSceneChanged.Remove(id); }

// Registering a name again replaces its builder; scenes already built are unaffected.
void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
    World::Get().builders[name] = std::move(builder);
}

int SceneManager::AddSceneSource(SceneSource source) {
    World& w = World::Get();
    // Takes its id from the counter that is also handed to the listener lists. With the counter at
    // 4, the source is stored under 5 and 5 is returned.
    w.sources.emplace_back(++w.nextHandlerId, std::move(source));
    return w.nextHandlerId;
}

bool SceneManager::HasSceneSource(int id) {
    const auto& sources = World::Get().sources;
    return std::any_of(sources.begin(), sources.end(), [&](auto& p) { return p.first == id; });
}

// An unknown id removes nothing. Scenes the source has already built stay loaded.
void SceneManager::RemoveSceneSource(int id) {
    std::erase_if(World::Get().sources, [&](auto& p) { return p.first == id; });
}

}  // namespace engine
