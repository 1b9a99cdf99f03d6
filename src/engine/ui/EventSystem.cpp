/*
 * Keeps one record per pointer in `_pointers`: Press creates it, Move updates it, and Release
 * takes it out and decides whether a click follows. Handlers run in the middle of these steps and
 * may disable the system, which empties the table, so the steps look the id up again before going
 * on. Enabled systems stand in one shared list, and the last live entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr int kMousePointer = -1;

// Kept in the order of enabling, newest last. As a function-local static it is built on first use,
// whatever the order of other static initialisation.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

bool TakesRaycast(const UIElement& e, glm::vec2 p) {
    if (!e.blocksRaycasts) return false;
    for (auto* g : e.object->GetComponents<Graphic>()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        auto* rt = g->rectTransform();
        if (rt && rt->WorldRect().Contains(p)) return true;
    }
    return false;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& all = Systems();
    std::erase_if(all, [](const Ref<EventSystem>& r) { return !r; });
    return all.empty() ? nullptr : all.back().get();
}

void EventSystem::OnEnable() {
    auto& all = Systems();
    // Removing the own entry first keeps the list free of duplicates and moves a re-enabled system
    // to the end, which makes it current.
    std::erase_if(all, [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    all.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
    // Presses in progress are dropped without pointer-up or end-drag. The missing entry is how
    // Press, Move and Release notice that a handler disabled the system.
    _pointers.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (_selected.get() == object) return;
    GameObject* old = _selected.get();
    // Stored before the handlers run, so code called from OnDeselect or OnSelect already reads the
    // new selection, and selecting the same object again returns at once.
    _selected = Ref<GameObject>(object);
    Execute<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 p) {
    std::vector<GameObject*> hits;
    for (const UIElement& e : UITree::Collect())
        if (TakesRaycast(e, p)) hits.push_back(e.object);
    return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 p) {
    for (const UIElement& e : UITree::Collect())
        if (TakesRaycast(e, p)) return e.object;
    return nullptr;
}

void EventSystem::Update() {
    const auto& touches = Input::Touches();
    if (touches.empty()) {
        ProcessMouse();
        return;
    }
    auto snapshot = touches;  // handlers may queue input; this frame's touches stay as read
    for (const Touch& t : snapshot) {
        switch (t.phase) {
            case TouchPhase::Began: Press(t.fingerId, t.position); break;
            case TouchPhase::Moved: Move(t.fingerId, t.position); break;
            case TouchPhase::Stationary: break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: Release(t.fingerId, t.position); break;
        }
        // A handler may have disabled the system; the frame's remaining touches are then dropped.
        if (!isActiveAndEnabled()) return;
    }
}

void EventSystem::ProcessMouse() {
    glm::vec2 pos = Input::mousePosition();
    // Down and up are tested separately, so a click that begins and ends within one frame still
    // gives Press and then Release.
    if (Input::GetMouseButtonDown(0)) Press(kMousePointer, pos);
    else if (Input::GetMouseButton(0) && pos != _lastMouse) Move(kMousePointer, pos);
    if (Input::GetMouseButtonUp(0)) Release(kMousePointer, pos);
    _lastMouse = pos;
}

void EventSystem::Press(int id, glm::vec2 position) {
    PointerEventData& p = _pointers[id];
    // A fresh record, so nothing from an earlier press with the same id carries over.
    p = PointerEventData{};
    p.pointerId = id;
    p.position = p.pressPosition = position;
    GameObject* hit = Raycast(position);
    p.pointerCurrentRaycast = Ref<GameObject>(hit);
    if (!hit) {
        // Pressing empty space clears the selection, which also ends an InputField's edit. The
        // record stays without targets, so later moves and the release send no events.
        SetSelectedGameObject(nullptr);
        return;
    }
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Lets an object that handles only clicks take the press; without it Release would have no
    // press target to compare.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    if (!_pointers.count(id)) return;  // a handler disabled the event system
    p.pointerPress = Ref<GameObject>(press);
    p.rawPointerPress = Ref<GameObject>(hit);
    p.eligibleForClick = true;
    p.clickCount = 1;
    // The drag target is fixed at the press, so the drag stays with it even when the pointer
    // leaves it.
    p.pointerDrag = Ref<GameObject>(GetEventHandler<IDragHandler>(hit));
    SetSelectedGameObject(GetEventHandler<ISelectHandler>(hit));
}

void EventSystem::Move(int id, glm::vec2 position) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return;
    PointerEventData& p = it->second;
    p.delta = position - p.position;
    p.position = position;
    p.pointerCurrentRaycast = Ref<GameObject>(Raycast(position));
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    // Measured from the press point, not the last move: with a threshold of 10, a press at (100,
    // 100) moved to (106, 108) is exactly 10 away and starts the drag.
    if (!p.dragging && glm::length(position - p.pressPosition) >= pixelDragThreshold) {
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        if (!_pointers.count(id)) return;
        // For example, dragging a list by one of its buttons releases the button and forfeits its
        // click. When press and drag share one object, the click stays possible.
        if (GameObject* press = p.pointerPress.get(); press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            p.pointerPress.reset();
            p.rawPointerPress.reset();
        }
    }
    if (p.dragging && p.pointerDrag) Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(int id, glm::vec2 position) {
    auto it = _pointers.find(id);
    if (it == _pointers.end()) return;
    // A release at a new position counts as a move first, so it can still start a drag or deliver
    // its last step.
    if (position != it->second.position) Move(id, position);
    it = _pointers.find(id);
    if (it == _pointers.end()) return;
    PointerEventData p = it->second;  // handlers may clear the table
    _pointers.erase(it);
    GameObject* hit = Raycast(position);
    p.pointerCurrentRaycast = Ref<GameObject>(hit);
    if (GameObject* press = p.pointerPress.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        // Looked up from what is under the pointer now, so pressing one child of a button and
        // releasing over another still clicks the button.
        GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
        if (p.eligibleForClick && click == p.pointerPress.get())
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.dragging && p.pointerDrag) Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
}

}  // namespace engine
