/*
 * Moves the buttons of a menu window into its layout slots so that hidden commands leave no gap.
 * ReArrangement finds buttons and lock marks through Item and LockMark, whose null answers for a
 * bad index or empty entry let it skip them.
 */
#include "room/MenuWindowParam.h"

namespace Morvane {

engine::Button* MenuWindowParam::Item(int index) const {
    return index >= 0 && index < CommandCount() ? item[static_cast<size_t>(index)].get() : nullptr;
}

engine::GameObject* MenuWindowParam::LockMark(int index) const {
    if (index < 0 || index >= static_cast<int>(lockText.size()) || !lockText[static_cast<size_t>(index)]) return nullptr;
    engine::Transform* parent = lockText[static_cast<size_t>(index)]->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void MenuWindowParam::ReArrangement() {
    int hidden = 0;
    for (int i = 0; i < static_cast<int>(positions.size()) && i < CommandCount(); ++i) {
        const bool shown = i < static_cast<int>(arrangement.size()) && arrangement[static_cast<size_t>(i)];
        if (!shown) {
            ++hidden;
            continue;
        }
        // With arrangement {true, false, true}, command 2 arrives with hidden == 1 and takes
        // positions[1]. Commands past the end of arrangement count as hidden.
        engine::RectTransform* slot = positions[static_cast<size_t>(i - hidden)].get();
        if (!slot) continue;
        if (engine::Button* button = Item(i)) button->transform()->SetParent(slot, false);
        if (engine::GameObject* mark = LockMark(i)) mark->transform()->SetParent(slot, false);
    }
    for (int i = 0; i < static_cast<int>(lockText.size()); ++i)
        if (engine::GameObject* mark = LockMark(i)) mark->transform()->SetAsLastSibling();
}

}  // namespace Morvane
