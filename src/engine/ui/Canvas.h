#pragma once
// Canvas: the root of a UI tree, drawn over the scene in the order of its sort order (higher on
// top). A canvas below another canvas is part of it unless it overrides the sorting. CanvasGroup
// fades, disables or lets pointers through a whole subtree. UITree walks every enabled canvas
// and reports its visible objects in drawing order; raycasts and the screen text are built on it.
// The rule: what is drawn later is on top — higher sort order first, then (same order) the
// canvas later in scene order, then within a canvas the later object in depth-first order.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera (its object) of ScreenSpaceCamera mode and the distance of the plane in front of it.
    Ref<GameObject> worldCamera;
    float planeDistance = 100.0f;
    // A nested canvas draws in its parent canvas's order unless it overrides the sorting.
    bool overrideSorting = false;

    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    bool isRootCanvas() const;
    // The canvas whose sort order this one draws in (itself when root or overriding).
    Canvas* SortingCanvas() const;
    Canvas* rootCanvas() const;

private:
    int _sortingOrder = 0;
};

// How a canvas's units follow the screen: fixed pixels, or scaled from a reference resolution.
// Recorded for the canvas's owner; the headless layout works in screen pixels.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    glm::vec2 referenceResolution{800.0f, 600.0f};
};

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// One visible object of a canvas, with what its canvas groups make of it.
struct UIElement {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;  // the sorting canvas
    int sortingOrder = 0;
    int canvasSequence = 0;    // scene order of the sorting canvas
    int depth = 0;             // drawing order within the canvas
    float alpha = 1.0f;        // product of the canvas groups' alphas
    bool interactable = true;  // every canvas group above is interactable
    bool blocksRaycasts = true;
};

class UITree {
public:
    // Every active object below an enabled root canvas, topmost first.
    static std::vector<UIElement> Collect();
    // True when `a` is drawn over `b`.
    static bool IsAbove(const UIElement& a, const UIElement& b);
    // The canvas-group state of one object (interactable, blocks raycasts, alpha).
    static UIElement GroupState(const GameObject& object);
};

}  // namespace engine
