/*
 * Fills one grid icon from a MenuIconParam, skipping each part whose reference is unset.
 */
#include "ui/menu/MenuIcon.h"

namespace Morvane {

engine::RectTransform* MenuIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

engine::Animator* MenuIcon::GetAnimator() { return gameObject()->GetComponentInChildren<engine::Animator>(true); }

void MenuIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    // With remove_check the picture stays as it was, while the count and both marks are still
    // refreshed.
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_countText) _countText->text("x" + std::to_string(param.count));
    if (_newMark) _newMark->SetActive(param.isNew);
    if (_selectedMark) _selectedMark->SetActive(param.selected);
}

}  // namespace Morvane
