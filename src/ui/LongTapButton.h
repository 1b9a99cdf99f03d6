#pragma once
// A button that repeats while held: pointer down / up run the button's own handling and set
// `IsPress`; while the button is enabled one repeat routine runs and raises LongTapEvent every
// frame the button is held, from the frame of the press on (routines step after the event
// system's Update). The rule: no event after the release, none while disabled.
#include "engine/ui/Selectable.h"

namespace Morvane {

class LongTapButton : public engine::Button {
public:
    engine::UIEvent<> LongTapEvent, onTapDown, onTapUp;
    bool IsPress() const { return isPush; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Repeat();
    bool isPush = false;
    engine::RoutineHandle nowCoroutine;
};

}  // namespace Morvane
