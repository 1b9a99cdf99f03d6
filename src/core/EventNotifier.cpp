/*
 * Keeps two static maps from event type to listeners, one for persistent entries and one for
 * one-shot callables, and calls both from Notify. Persistent entries are shared pointers: Notify
 * walks a copy of the list, while removal edits the live list and sets the entry's removed flag,
 * which the copy sees as well. That shared flag lets a handler remove listeners in the middle of a
 * notification.
 */
#include "core/EventNotifier.h"

#include <algorithm>

namespace Morvane {

EventNotifier::WeakDelegate EventNotifier::WeakDelegate::Free(Action action) {
    WeakDelegate d;
    d._method = Method(std::move(action));
    return d;
}

// The action is stored even for a null or destroyed owner, but without an identity the delegate
// counts as dead.
EventNotifier::WeakDelegate EventNotifier::WeakDelegate::Bind(const engine::Object* owner, Action action) {
    WeakDelegate d;
    d._method = Method(std::move(action));
    if (owner == nullptr || !owner->IsAlive()) return d;
    d._identity = Identity(owner);
    d._life = owner->Life();
    return d;
}

bool EventNotifier::WeakDelegate::Invoke(const std::any& arg) const {
    if (IsDead()) return false;
    if (_life) {
        if (_method) _method(arg);
        return true;
    }
    // The lock tests the target again and then holds it, so it cannot be released while its own
    // method runs.
    std::shared_ptr<const void> alive = _obj.lock();
    if (!alive || !_method) return false;
    _method(arg);
    return true;
}

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation elsewhere.
std::map<EventNotifier::Type, EventNotifier::EntryList>& EventNotifier::_eventLisntnerMap() {
    static std::map<Type, EntryList> map;
    return map;
}

std::map<EventNotifier::Type, std::vector<EventNotifier::Action>>&
EventNotifier::_eventOneLisntnerMap() {
    static std::map<Type, std::vector<Action>> map;
    return map;
}

// Duplicates are not filtered: a listener added twice is called twice, and one RemoveListener
// takes out both entries.
void EventNotifier::AddListener(Type ev, const WeakDelegate& listener) {
    _eventLisntnerMap()[ev].push_back(std::make_shared<Entry>(Entry{listener}));
}

void EventNotifier::AddOneListener(Type ev, Action listener) {
    _eventOneLisntnerMap()[ev].push_back(std::move(listener));
}

void EventNotifier::RemoveListener(Type ev, const WeakDelegate& listener) {
    RemoveMatching(ev, [&](const WeakDelegate& d) { return d == listener; });
}

void EventNotifier::RemoveTarget(Type ev, const void* target) {
    RemoveMatching(ev, [&](const WeakDelegate& d) { return d.SameTarget(target); });
}

void EventNotifier::RemoveMatching(Type ev,
                                   const std::function<bool(const WeakDelegate&)>& matches) {
    auto it = _eventLisntnerMap().find(ev);
    if (it == _eventLisntnerMap().end()) return;
    EntryList& list = it->second;
    // Going from the back keeps the indices still to be visited valid after an erase.
    for (size_t i = list.size(); i-- > 0;) {
        Entry& entry = *list[i];
        if (entry.listener.IsDead() || matches(entry.listener)) {
            // Set before the erase, which may free the entry; a running Notify may still hold it
            // and must skip it.
            entry.removed = true;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void EventNotifier::Erase(Type ev, const std::shared_ptr<Entry>& entry) {
    entry->removed = true;
    auto it = _eventLisntnerMap().find(ev);
    if (it == _eventLisntnerMap().end()) return;
    EntryList& list = it->second;
    // Matched by pointer, because a position in Notify's copy need not be the position in the live
    // list.
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

void EventNotifier::Notify(Type ev, const std::any& arg) {
    auto persistent = _eventLisntnerMap().find(ev);
    if (persistent != _eventLisntnerMap().end()) {
        // Walk what the list holds now; the list itself may change under the calls.
        const EntryList snapshot = persistent->second;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            const std::shared_ptr<Entry>& entry = *it;
            if (entry->removed) continue;
            if (entry->listener.IsDead()) {
                Erase(ev, entry);
                continue;
            }
            entry->listener.Invoke(arg);
        }
    }
    auto oneShot = _eventOneLisntnerMap().find(ev);
    if (oneShot != _eventOneLisntnerMap().end()) {
        std::vector<Action> calls;
        // The list is emptied before the calls, so a one-shot that registers itself again waits
        // for the next notification instead of extending this loop.
        calls.swap(oneShot->second);
        for (const Action& call : calls)
            if (call) call(arg);
    }
}

size_t EventNotifier::PersistentCount(Type ev) {
    auto it = _eventLisntnerMap().find(ev);
    return it == _eventLisntnerMap().end() ? 0 : it->second.size();
}

size_t EventNotifier::OneShotCount(Type ev) {
    auto it = _eventOneLisntnerMap().find(ev);
    return it == _eventOneLisntnerMap().end() ? 0 : it->second.size();
}

void EventNotifier::Reset() {
    _eventLisntnerMap().clear();
    _eventOneLisntnerMap().clear();
}

}  // namespace Morvane
