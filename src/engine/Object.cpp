/*
 * Gives objects their id and life token and carries out requests to destroy them or keep them
 * across scene loads. Destroy marks and queues the object in the World, while DestroyImmediate
 * tears it down inside the call.
 */
#include "engine/Object.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {
namespace {
int g_nextInstanceId = 0;
}

// Members initialise in declaration order, so _life must stay declared before _lifeView, which
// copies it.
Object::Object()
    : _life(std::make_shared<detail::ObjectLife>()), _lifeView(_life), _id(++g_nextInstanceId) {}

Object::~Object() { _life->alive = false; }

void Object::Destroy(Object* object) {
    if (!object || !object->IsAlive() || object->_destroyRequested) return;
    object->_destroyRequested = true;
    World::Get().destroyQueue.emplace_back(object);
}

void Object::DestroyImmediate(Object* object) {
    // A pending Destroy request is not a reason to return: a queued object can still be destroyed
    // at once.
    if (!object || !object->IsAlive()) return;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    FN_FAIL_COND(!go, "DontDestroyOnLoad: not a game object or component");
    if (go->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + go->name() + "' is kept only with its root");
        return;
    }
    World& w = World::Get();
    if (go->_scene == w.kept.get()) return;
    // `owned` holds the object between leaving its old place and joining the kept roots.
    auto owned = go->DetachFromSiblings();
    go->_scene = w.kept.get();
    w.kept->roots.push_back(std::move(owned));
}

}  // namespace engine
