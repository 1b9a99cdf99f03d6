#pragma once
// Component is anything attached to a GameObject; Behaviour is a component with an enabled flag
// and the per-frame lifecycle. Lifecycle order: Awake (when the object is first active), OnEnable,
// Start (once, at the start of the first frame after it became able to run), then every frame
// FixedUpdate (per physics step), Update, LateUpdate; OnDisable when it stops being active and
// enabled; OnDestroy when destroyed (only if it had woken). The rule: a behaviour that is
// disabled or on an inactive object gets no per-frame call and loses its step routines.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
struct World;
namespace detail { struct RoutineScheduler; }

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Behaviour;
    friend struct World;
    GameObject* _gameObject = nullptr;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the routine's first step now; later steps after Update on later frames. Returns an
    // empty handle (and logs) when this behaviour is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    // Continues a routine of this behaviour that was stopped (by StopRoutine, or by a disable or
    // deactivation) right after the wait it was stopped in; that step runs inside the call.
    // Returns the handle, or an empty one (logged) when there is nothing of this behaviour's to
    // continue. A running routine is left alone.
    RoutineHandle StartRoutine(const RoutineHandle& stopped);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    int RunningRoutineCount() const { return static_cast<int>(_routines.size()); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only take this behaviour out of the frame loop's list for the hook (it
    // is not overridden); an override never needs to call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend struct World;
    friend class Engine;
    friend struct detail::RoutineScheduler;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;  // between OnEnable and OnDisable
    bool _startQueued = false;
    bool _registered = false;
    int32_t _fixedSlot = -1, _updateSlot = -1, _lateSlot = -1;
    std::vector<detail::RoutinePromise*> _routines;
    std::vector<std::weak_ptr<detail::RoutineLife>> _parked;
};

}  // namespace engine
