#pragma once
// A list of handlers a UI control calls (a button's click, a slider's value change). Handlers are
// called in the order they were added, from a snapshot taken when the call starts, so a handler
// that adds or removes handlers changes only later calls.
#include <algorithm>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Handler = Delegate<Args...>;

    void AddListener(Handler h) { _handlers.push_back(std::move(h)); }
    void RemoveListener(const Handler& h) { std::erase(_handlers, h); }
    void RemoveAllListeners() { _handlers.clear(); }
    int GetListenerCount() const { return static_cast<int>(_handlers.size()); }

    void Invoke(Args... args) const {
        auto snapshot = _handlers;
        for (const auto& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> _handlers;
};

}  // namespace engine
