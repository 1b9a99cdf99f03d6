#pragma once
// ScrollRect: a view that shows part of a larger content rectangle and moves the content when
// dragged, per enabled axis, clamped so the content never leaves the view, with inertia after
// the release (velocity decays by `decelerationRate` per second). Normalised positions run
// 0..1: horizontally 0 = left edge shown, vertically 0 = bottom and 1 = top. The rule: only the
// content's anchored position changes; a content smaller than the view sits at its pivot's side.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    MovementType movementType = MovementType::Clamped;
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return _velocity; }
    void velocity(glm::vec2 v) { _velocity = v; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }
    bool dragging() const { return _dragging; }

    glm::vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void normalizedPosition(glm::vec2 v);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Rect ViewRect() const;
    Rect ContentBounds() const;  // grown to the view's size around the content's pivot
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    glm::vec2 ClampOffset(glm::vec2 delta) const;  // how far the content would be outside the view
    // A move by the pointer or inertia keeps the disabled axes; a set position moves both.
    void SetContentPosition(glm::vec2 position, bool byPointer);

    bool _dragging = false;
    glm::vec2 _velocity{0.0f};
    glm::vec2 _pointerStart{0.0f}, _contentStart{0.0f}, _prevPosition{0.0f};
    bool _hasPrev = false;
};

}  // namespace engine
