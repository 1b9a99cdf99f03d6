#pragma once
// The single dispatcher of the device's back key (reported as Escape). Screens register what
// the back key does for them; a press runs every registered handler, in registration order, from
// the set registered when the press was seen. A handler is registered at most once: adding it
// again moves it to the end. The behaviour lives on the persistent "EventSystem" object and
// checks the key once per frame.
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"

namespace Morvane {

class AndroidBackKey : public engine::Behaviour {
public:
    using Handler = engine::Delegate<>;

    class Event {
    public:
        void Add(const Handler& handler);
        void Remove(const Handler& handler);
        Event& operator+=(const Handler& h) { Add(h); return *this; }
        Event& operator-=(const Handler& h) { Remove(h); return *this; }
        bool Contains(const Handler& handler) const;
        int Count() const { return static_cast<int>(_handlers.size()); }
        void Invoke() const;
        void Clear() { _handlers.clear(); }

    private:
        std::vector<Handler> _handlers;  // registration order; doubles as the "already there" set
    };

    static Event AndroidBackKeyEvent;

    // The per-frame step of the dispatcher's behaviour: a back key that went down this frame
    // calls the handlers. True when it did.
    static bool CheckBackKey();
    static void Reset() { AndroidBackKeyEvent.Clear(); }

protected:
    void Update() override { CheckBackKey(); }
};

}  // namespace Morvane
