#pragma once
#include <functional>
#include <string>

namespace Morvane {

// An on/off button with two labels: a click raises the event of the current side, then flips.
class SwitchingButton {
public:
    bool firstOn = false;
    std::string onText, offText;
    std::function<void()> toOnEvent, toOffEvent;
    std::function<void(const std::string&)> setLabel;  // the first label below the button, if any

    void Start();
    void OnClick();
    void changeSwitchActive(bool isOn);
    bool isOn() const { return _isOn; }

private:
    void UpdateLabel();
    bool _isOn = false;
};

}  // namespace Morvane
