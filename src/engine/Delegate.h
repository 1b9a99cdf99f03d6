#pragma once
// A callable that knows what it calls, so that it can be compared: two delegates bound to the
// same method of the same object are equal, whatever copies were made. A delegate made from a
// free callable (a lambda) is equal only to its own copies. Used where handlers are added and
// removed by value (button clicks, the back key).
#include <array>
#include <cstring>
#include <functional>
#include <utility>

namespace engine {

template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    // From any callable: identity is a fresh token shared by copies.
    template <typename F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Delegate>)
    Delegate(F&& f) : _call(std::forward<F>(f)), _target(nullptr), _method(NextToken()) {}

    // Bound to a member function: identity is (object, method).
    template <typename T, typename R>
    static Delegate Bind(T* object, R (T::*method)(Args...)) {
        Delegate d;
        d._call = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        d._target = object;
        d._method = MethodKey(method);
        return d;
    }

    void operator()(Args... args) const {
        if (_call) _call(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(_call); }
    bool operator==(const Delegate& o) const { return _target == o._target && _method == o._method; }

    const void* Target() const { return _target; }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer larger than expected");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    static Key NextToken() {
        static unsigned long counter = 0;
        Key k{};
        unsigned long v = ++counter;
        std::memcpy(k.data(), &v, sizeof(v));
        k.back() = 0xFF;  // never equal to a member pointer's key of the same bytes with no target
        return k;
    }

    std::function<void(Args...)> _call;
    const void* _target = nullptr;
    Key _method{};
};

}  // namespace engine
