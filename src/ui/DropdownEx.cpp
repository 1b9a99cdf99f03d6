/*
 * Adds scroll ticks and a click callback to the engine's drop-down: CreateDropdownList measures
 * the first entry as the list opens, and Update compares the content's position with the last
 * ticked step.
 */
#include "ui/DropdownEx.h"

#include <cmath>

#include "core/sound/Audio.h"
#include "engine/GameObject.h"

namespace Morvane {

DropdownEx::DropdownEx() {
    playTick = [] { Audio::PlaySE(Audio::SystemSE().snd_se_0041); };
}

void DropdownEx::OnPointerClick(engine::PointerEventData& e) {
    Dropdown::OnPointerClick(e);
    if (OnClick) OnClick();
}

engine::GameObject* DropdownEx::CreateDropdownList(engine::GameObject* parent) {
    engine::GameObject* list = Dropdown::CreateDropdownList(parent);
    _list = engine::Ref<engine::ScrollRect>(list ? list->GetComponent<engine::ScrollRect>() : nullptr);
    if (_list) {
        _stepIndex = 0;
        engine::RectTransform* content = _list->content.get();
        if (content && content->childCount() > 0)
            if (auto* first = dynamic_cast<engine::RectTransform*>(content->GetChild(0)))
                _stepOffset = first->WorldRect().height;
    }
    return list;
}

void DropdownEx::Update() {
    Dropdown::Update();
    if (!_list || _stepOffset <= 0.0f || !_list->content) return;
    float y = _list->content->anchoredPosition().y;
    // With entries 50 high and step 0, y = 50 ticks and sets step 1; the next tick comes at 100,
    // or at 0 on the way back. A jump from step 1 to 170 ticks once and sets step 3.
    if (std::fabs(y - _stepOffset * static_cast<float>(_stepIndex)) >= _stepOffset) {
        if (playTick) playTick();
        _stepIndex = static_cast<int>(std::floor(y / _stepOffset));
    }
}

}  // namespace Morvane
