#pragma once
// EventSystem: turns this frame's touches (or, without touches, the mouse's left button) into
// pointer events on the UI. A raycast finds the topmost raycast-target graphic under the pointer
// (see UITree for the order); a press goes to the first object from there upwards that handles
// pointer-down (or else click), a drag to the first that handles dragging. A click is sent on
// release when the pointer is still over the object that took the press; a drag that starts on
// another object than the press's cancels the press (pointer-up, no click). The rule: every
// event reaches all enabled handler components of one object, never two objects.
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The event system last enabled that is still alive; null when none.
    static EventSystem* current();

    float pixelDragThreshold = 10.0f;

    GameObject* currentSelectedGameObject() const { return _selected.get(); }
    void SetSelectedGameObject(GameObject* object);
    bool IsPointerOverGameObject() const { return !_pointers.empty(); }

    // The topmost object whose graphic takes raycasts at `screenPosition`; null over nothing.
    static GameObject* Raycast(glm::vec2 screenPosition);
    // Every hit, topmost first.
    static std::vector<GameObject*> RaycastAll(glm::vec2 screenPosition);

    // The first object from `start` upwards with an enabled component implementing H.
    template <typename H> static GameObject* GetEventHandler(GameObject* start);
    // Calls `call` on every enabled H component of `target`; false when it has none.
    template <typename H, typename F> static bool Execute(GameObject* target, F&& call);
    // Execute on the first handler object from `start` upwards; returns that object.
    template <typename H, typename F> static GameObject* ExecuteHierarchy(GameObject* start, F&& call);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename H> static std::vector<std::pair<Ref<Component>, H*>> HandlersOn(GameObject* o);
    void Press(int id, glm::vec2 position);
    void Move(int id, glm::vec2 position);
    void Release(int id, glm::vec2 position);
    void ProcessMouse();

    std::map<int, PointerEventData> _pointers;
    Ref<GameObject> _selected;
    glm::vec2 _lastMouse{0.0f};
};

template <typename H>
std::vector<std::pair<Ref<Component>, H*>> EventSystem::HandlersOn(GameObject* o) {
    std::vector<std::pair<Ref<Component>, H*>> out;
    if (!o || !o->activeInHierarchy()) return out;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (!c || !c->IsAlive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) out.emplace_back(Ref<Component>(c), h);
    }
    return out;
}

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->parent())
        if (!HandlersOn<H>(o).empty()) return o;
    return nullptr;
}

template <typename H, typename F>
bool EventSystem::Execute(GameObject* target, F&& call) {
    auto handlers = HandlersOn<H>(target);
    for (auto& [ref, h] : handlers)
        if (ref) call(*h);
    return !handlers.empty();
}

template <typename H, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* start, F&& call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target) Execute<H>(target, std::forward<F>(call));
    return target;
}

}  // namespace engine
