#include "ui/LongTapButton.h"

namespace Morvane {

void LongTapButton::OnPointerDown(engine::PointerEventData& e) {
    Button::OnPointerDown(e);
    isPush = true;
    onTapDown.Invoke();
}

void LongTapButton::OnPointerUp(engine::PointerEventData& e) {
    Button::OnPointerUp(e);
    isPush = false;
    onTapUp.Invoke();
}

void LongTapButton::OnEnable() {
    Button::OnEnable();
    nowCoroutine = StartRoutine(Repeat());
}

void LongTapButton::OnDisable() {
    Button::OnDisable();
    isPush = false;  // a release the disabled button no longer hears must not leave it held
    StopRoutine(nowCoroutine);
}

engine::Routine LongTapButton::Repeat() {
    for (;;) {
        if (isPush) LongTapEvent.Invoke();
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
