#pragma once
// Pointer events of the UI event system and the handler interfaces a component implements to
// receive them. The event system sends each event to every enabled component implementing the
// interface on the first object, from the object hit upwards, that has one.
#include <glm/vec2.hpp>

#include "engine/Object.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;              // the touch's finger id; -1 for the mouse
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 delta{0.0f};          // movement since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
    Ref<GameObject> pointerCurrentRaycast;  // the object under the pointer
    Ref<GameObject> pointerPress;   // the object that took the press
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;    // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };

// Selection (the focused input field): sent when the event system's selected object changes.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
