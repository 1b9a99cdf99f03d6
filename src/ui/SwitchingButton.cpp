/*
 * Runs a two-sided button: a click raises the current side's event, flips the side and relabels,
 * while changeSwitchActive sets the side without raising either event.
 */
#include "ui/SwitchingButton.h"

#include "engine/GameObject.h"

namespace Morvane {

void SwitchingButton::Start() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (_button) _button->onClick.AddListener(engine::Delegate<>::Bind(this, &SwitchingButton::OnClick));
    _buttonText = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
    if (!_buttonText) return;
    _isOn = firstOn;
    UpdateLabel();
}

void SwitchingButton::OnClick() {
    // The event comes before the flip, so a handler still sees the old side.
    if (_isOn) { if (toOnEvent) toOnEvent(); }
    else if (toOffEvent) toOffEvent();
    _isOn = !_isOn;
    UpdateLabel();
}

void SwitchingButton::changeSwitchActive(bool isOn) {
    _isOn = isOn;
    UpdateLabel();
}

void SwitchingButton::UpdateLabel() {
    if (_buttonText) _buttonText->text(_isOn ? onText : offText);
}

}  // namespace Morvane
