#pragma once
// Registers the UI canvas components (and the animator, which UI objects carry) under their type
// names for object trees: "RectTransform", "Canvas", "CanvasGroup", "Image", "Text", "Button",
// "Toggle", "ToggleGroup", "Slider", "InputField", "Dropdown", "ScrollRect", "EventSystem", "Animator".
// Field names are the members' names (docs/engine.md, UI canvas).
namespace engine {

void RegisterUITypes();

}  // namespace engine
