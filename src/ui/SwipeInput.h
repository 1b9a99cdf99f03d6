#pragma once
// Pointer tracker on its UI rectangle (pointer events from the event system): holding from pointer down to pointer up, positions
// normalised to the rectangle ((pointer - pivot position) x 2 / size, so -1 .. 1 across a
// centred pivot) and in screen pixels, and `Delta`, the change of the drag vector since the
// previous frame.
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace Morvane {

using engine::PointerEventData;

class SwipeInput : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    Callback OnTapDown, OnTapUp, OnSwipe;

    // The rectangle in screen pixels and its pivot's screen position; taken from the object's
    // own rectangle when it starts.
    void SetRect(const engine::Rect& screenRect, glm::vec2 pivotPosition) {
        _rect = screenRect;
        _pivot = pivotPosition;
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

    bool IsHolding() const { return _isHolding; }
    glm::vec2 StartPosition() const { return _start; }
    glm::vec2 CurrentPosition() const { return _current; }
    glm::vec2 Delta() const { return _delta; }
    glm::vec2 RealStartPosition() const { return _realStart; }
    glm::vec2 RealCurrentPosition() const { return _realCurrent; }

protected:
    void Start() override;

private:
    glm::vec2 Normalised(glm::vec2 p) const;

    engine::Rect _rect{0, 0, 1, 1};
    glm::vec2 _pivot{0.5f};
    bool _isHolding = false;
    glm::vec2 _start{0.0f}, _current{0.0f}, _delta{0.0f}, _prevPos{0.0f}, _realStart{0.0f}, _realCurrent{0.0f};
};

}  // namespace Morvane
