/*
 * Turns pointer events and interactability into control state and passes value changes to
 * listeners. Presses and interactability changes go through UpdateState, which sets animator
 * triggers only when the state to show differs; Update repeats the check so that a change in a
 * canvas group above is noticed without any event. Value setters store the new value before they
 * call listeners. A toggle and its group call each other: switching one on makes the group switch
 * the others off through the same setter, and it ends there because a toggle going off does not
 * notify the group.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// ---- Selectable

std::string_view Selectable::TriggerName(SelectionState state) {
    // The order must match SelectionState, whose value is the index.
    static constexpr std::array<std::string_view, 3> kNames{"Normal", "Pressed", "Disabled"};
    return kNames[static_cast<int>(state)];
}

void Selectable::interactable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    // A press does not outlive the flag: switched back on while the finger is still down, the
    // control shows Normal.
    if (!value) _pressed = false;
    UpdateState();
}

bool Selectable::IsInteractable() const {
    return _interactable && UITree::GroupState(*gameObject()).interactable;
}

void Selectable::OnEnable() {
    // Forgetting what was shown makes UpdateState set the trigger again, even if the state is the
    // same as before the disable.
    _stateShown = false;
    UpdateState();
}

void Selectable::OnDisable() { _pressed = false; }

void Selectable::Update() { UpdateState(); }

void Selectable::UpdateState() {
    SelectionState s = !IsInteractable() ? SelectionState::Disabled
                       : _pressed        ? SelectionState::Pressed
                                         : SelectionState::Normal;
    if (s == _state && _stateShown) return;
    // Stored before the animator is looked up, so currentSelectionState() also holds for a control
    // without one.
    _state = s;
    _stateShown = true;
    Animator* a = animator ? animator.get() : GetComponent<Animator>();
    if (!a || !a->HasController()) return;
    Animator& anim = *a;
    for (auto other : {SelectionState::Normal, SelectionState::Pressed, SelectionState::Disabled}) {
        // A controller may define only some of the three triggers; the ones it lacks are left
        // alone.
        bool known = std::any_of(anim.parameters().begin(), anim.parameters().end(),
                                 [&](const AnimatorParameter& p) { return p.name == TriggerName(other); });
        if (!known) continue;
        if (other == s) anim.SetTrigger(TriggerName(other));
        else anim.ResetTrigger(TriggerName(other));
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    UpdateState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // There is no interactable check here, so a release clears the press even when the control was
    // switched off in between.
    _pressed = false;
    UpdateState();
}

// ---- Button

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    if (graphic) graphic->enabled(value);
    // A toggle given its group after it was enabled is known to the group once it is on.
    if (value && group && isActiveAndEnabled()) group->RegisterToggle(*this);
}

void Toggle::isOn(bool value) {
    if (_isOn == value) return;
    // The value is stored before the group and the listeners run, so setting the same value again
    // from a listener returns at the check above.
    SetIsOnWithoutNotify(value);
    if (value && group) group->NotifyToggleOn(*this);
    onValueChanged.Invoke(value);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (graphic) graphic->enabled(_isOn);
    if (group) group->RegisterToggle(*this);
}

void Toggle::OnDisable() {
    if (group) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (_isOn && group && !group->allowSwitchOff) return;
    isOn(!_isOn);
}

// ---- ToggleGroup

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Both OnEnable and SetIsOnWithoutNotify register, so a toggle already listed must not be
    // added twice.
    for (const auto& t : _toggles)
        if (t.get() == &toggle) return;
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // A listener may change the group while it is switched: walk a copy.
    const std::vector<Ref<Toggle>> toggles = _toggles;
    // isOn(false) returns early for toggles already off, so only those that were on tell their
    // listeners.
    for (const auto& t : toggles)
        if (t && t.get() != &toggle) t->isOn(false);
}

// ---- Slider

float Slider::Clamp(float v) const {
    // Ordering the limits first keeps std::clamp valid when minValue is greater than maxValue.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) { _value = Clamp(v); }

void Slider::value(float v) {
    float c = Clamp(v);
    // Compared after clamping, so a drag past the end, or from 3.2 to 3.4 with whole numbers,
    // invokes nothing new.
    if (c == _value) return;
    _value = c;
    onValueChanged.Invoke(c);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0.0f;
    return (_value - minValue) / (maxValue - minValue);
}

void Slider::normalizedValue(float v) { value(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::SetFromPointer(glm::vec2 position) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->WorldRect();
    int axis = direction == Direction::LeftToRight ? 0 : 1;
    float span = r.size()[axis];
    if (span <= 0.0f) return;
    // The share of the rectangle along the axis: with its left edge at 100 and a width of 200, a
    // press at 150 gives 0.25.
    normalizedValue((position[axis] - r.min()[axis]) / span);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
