#pragma once
// A drop-down that ticks while its open list scrolls: one tick sound ("snd_se_0041") each time
// the list content has moved a whole entry height from the last tick's step, and an OnClick
// callback after the drop-down's own click handling.
#include <functional>

#include "engine/ui/Dropdown.h"

namespace Morvane {

class DropdownEx : public engine::Dropdown {
public:
    std::function<void()> OnClick;
    // Plays the tick (the system sound by default; tests count it).
    std::function<void()> playTick;

    DropdownEx();
    engine::ScrollRect* DropdownList() const { return _list.get(); }
    int StepIndex() const { return _stepIndex; }
    float StepOffset() const { return _stepOffset; }

    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    engine::GameObject* CreateDropdownList(engine::GameObject* parent) override;
    void Update() override;

private:
    engine::Ref<engine::ScrollRect> _list;
    int _stepIndex = 0;
    float _stepOffset = -1.0f;
};

}  // namespace Morvane
