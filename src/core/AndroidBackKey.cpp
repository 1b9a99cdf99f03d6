/*
 * Keeps the back-key handlers in a list without duplicates and runs them when Escape goes down.
 */
#include "core/AndroidBackKey.h"

#include <algorithm>

#include "engine/Input.h"

namespace Morvane {

AndroidBackKey::Event AndroidBackKey::AndroidBackKeyEvent;

void AndroidBackKey::Event::Add(const Handler& handler) {
    std::erase(_handlers, handler);
    _handlers.push_back(handler);
}

void AndroidBackKey::Event::Remove(const Handler& handler) { std::erase(_handlers, handler); }

bool AndroidBackKey::Event::Contains(const Handler& handler) const {
    return std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end();
}

void AndroidBackKey::Event::Invoke() const {
    // Iterating over a copy lets a handler add or remove handlers meanwhile; one removed by an
    // earlier handler still runs for this press.
    auto snapshot = _handlers;
    for (const auto& h : snapshot) h();
}

bool AndroidBackKey::CheckBackKey() {
    // With no handlers the press is reported as not handled.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || AndroidBackKeyEvent.Count() == 0) return false;
    AndroidBackKeyEvent.Invoke();
    return true;
}

}  // namespace Morvane
