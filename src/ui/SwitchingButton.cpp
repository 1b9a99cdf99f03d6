#include "ui/SwitchingButton.h"

namespace Morvane {

void SwitchingButton::Start() {
    if (!setLabel) return;
    _isOn = firstOn;
    UpdateLabel();
}

void SwitchingButton::OnClick() {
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
    if (setLabel) setLabel(_isOn ? onText : offText);
}

}  // namespace Morvane
