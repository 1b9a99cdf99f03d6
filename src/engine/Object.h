#pragma once
// Object is the base of everything the engine can destroy: game objects and their components.
// Each object carries a small shared life token; weak handles (Ref<T>) keep the token, not the
// object, so a handle reads as empty the moment its object is destroyed. The rule: never keep
// a raw pointer to an Object across frames, keep a Ref.
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
struct ObjectLife {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _id; }
    // False once destroyed; a Destroy() request keeps it alive until the end of the frame.
    bool IsAlive() const { return _life->alive; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    // Destroy at the end of the current frame (or of the next one when called between frames).
    static void Destroy(Object* object);
    // Destroy now: OnDisable / OnDestroy run inside this call.
    static void DestroyImmediate(Object* object);
    // Keep a root object (or the root of a component's object) across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // The first / every component of type T on an active object, in scene order
    // (defined in GameObject.h).
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    const std::shared_ptr<const detail::ObjectLife>& Life() const { return _lifeView; }

protected:
    Object();
    // Carries the actual teardown; called once by Destroy/DestroyImmediate.
    virtual void DestroyNow() = 0;
    void MarkDead() { _life->alive = false; }

private:
    friend class GameObject;
    friend struct World;
    std::shared_ptr<detail::ObjectLife> _life;
    std::shared_ptr<const detail::ObjectLife> _lifeView;
    int _id;
    bool _destroyRequested = false;
};

// Weak handle to an object or component. Reads as null once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _life = object->Life();
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        _ptr = nullptr;
        _life.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<const detail::ObjectLife> _life;
};

}  // namespace engine
