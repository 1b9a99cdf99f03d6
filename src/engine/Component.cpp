/*
 * Forwards a component's identity queries to its GameObject and reports a behaviour's changes of
 * state to the World. The queries need a component that is already attached, since _gameObject
 * starts out null.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

void Component::DestroyNow() { World::Get().DestroyComponent(this); }

namespace detail {
void DropRoutines(Behaviour* owner);
}

Behaviour::~Behaviour() {
    detail::DropRoutines(this);
    World::Get().Unregister(this);
}

void Behaviour::enabled(bool value) {
    // Setting the same value again stops here, so the World is not told twice.
    if (_enabled == value) return;
    _enabled = value;
    // On a dead behaviour or an inactive object only the flag changes.
    if (!IsAlive() || !_gameObject->activeInHierarchy()) return;
    if (value) {
        // Wake comes before Enable because the lifecycle puts Awake ahead of OnEnable.
        World::Wake(this);
        World::Enable(this);
    } else {
        World::Disable(this);
    }
}

void Behaviour::FixedUpdate() { World::Get().Unlist(World::Get().fixedList, _fixedSlot); }
void Behaviour::Update() { World::Get().Unlist(World::Get().updateList, _updateSlot); }
void Behaviour::LateUpdate() { World::Get().Unlist(World::Get().lateList, _lateSlot); }

bool Behaviour::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

}  // namespace engine
