#pragma once
// The controls a finger works: Selectable (interactable flag, pressed state, the look through
// an animator's triggers "Normal" / "Pressed" / "Disabled"), Button (onClick), Toggle (on/off),
// ToggleGroup (at most one of its toggles on), Slider (a value between min and max set by pressing
// or dragging across it). The rule: a
// control that is not interactable — its own flag off, or a canvas group above it not
// interactable — still takes the pointer (it blocks what is below) but does nothing.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class SelectionState { Normal, Pressed, Disabled };

    bool interactable() const { return _interactable; }
    void interactable(bool value);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    SelectionState currentSelectionState() const { return _state; }

    // The animator playing the look; the object's own animator when not set.
    Ref<Animator> animator;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    static std::string_view TriggerName(SelectionState state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;  // follows interactable changes of the canvas groups
    void UpdateState();

private:
    bool _interactable = true;
    bool _pressed = false;
    SelectionState _state = SelectionState::Normal;
    bool _stateShown = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark: enabled while on
    // Turning on switches the group's other toggles off (their listeners hear false first); a tap
    // on the one that is on leaves it on unless the group allows none.
    Ref<ToggleGroup> group;

    bool isOn() const { return _isOn; }
    void isOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isOn = false;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches every other enabled toggle of the group off.
    void NotifyToggleOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> _toggles;
};

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };
    UIEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f, maxValue = 1.0f;
    bool wholeNumbers = false;

    float value() const { return _value; }
    void value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void normalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void SetFromPointer(glm::vec2 position);
    float _value = 0.0f;
};

}  // namespace engine
