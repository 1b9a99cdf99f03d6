#pragma once
// Small steps the kennel's screens share: opening or closing a two-page window, a text, a
// button's label and showing or hiding a button, each doing nothing for a missing reference.
#include <string>

#include "core/AnimationUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane::KennelUIParts {

inline void Window(const engine::Ref<engine::GameObject>& group, bool open) {
    if (group) AnimationUtil::ChangeWindowAnim(group->GetComponent<engine::Animator>(), open);
}
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}
inline void SetLabel(const engine::Ref<engine::Button>& button, const std::string& value) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->text(value);
}
inline void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace Morvane::KennelUIParts
