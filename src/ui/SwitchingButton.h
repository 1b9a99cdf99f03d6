#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

// An on/off button with two labels: a click raises the event of the current side, then flips.
// It sits on the button's object and takes the first text label below it.
class SwitchingButton : public engine::Behaviour {
public:
    bool firstOn = false;
    std::string onText, offText;
    std::function<void()> toOnEvent, toOffEvent;

    void Start() override;
    void OnClick();
    void changeSwitchActive(bool isOn);
    bool isOn() const { return _isOn; }

private:
    void UpdateLabel();
    bool _isOn = false;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _buttonText;
};

}  // namespace Morvane
