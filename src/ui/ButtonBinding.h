#pragma once
// Binding a button's click for screens that bind each button to one action: the button, or the
// Button on an object, runs only `action` from then on. A missing button or object is left alone.
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

inline void BindClick(engine::Button* button, engine::UIEvent<>::Handler action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

inline void BindClick(engine::GameObject* object, engine::UIEvent<>::Handler action) {
    BindClick(object ? object->GetComponent<engine::Button>() : nullptr, std::move(action));
}

}  // namespace Morvane
