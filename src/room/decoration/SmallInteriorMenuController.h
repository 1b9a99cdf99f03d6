#pragma once
// The small-interior editor's window ("ui_komono_interior"/"UI_Komono_Interior"): the item
// window of the owned small interiors (no tabs, no counts: one item may stand on any number of
// points), the previous-point and next-point buttons and the "n/m" counter of the point shown.
// The current point's item is the window's selection: deciding another swaps it, deciding it
// removes it. A player without small interiors is asked whether to visit the shop.
#include <functional>
#include <memory>
#include <vector>

#include "room/decoration/InteriorEditorMenu.h"

namespace Morvane {

struct SmallInteriorIconParam : MenuIconParam {};

class SmallInteriorMenuController : public InteriorEditorMenu<SmallInteriorIconParam> {
public:
    static constexpr const char* EMPTY_TEXT_ID = "Interior_DoNotHaveItem";
    static constexpr const char* REMOVE_TEXT_ID = "MenuWindow_Remove_Interior";

    // Template data.
    engine::Ref<engine::Button> _prevButton, _nextButton;
    engine::Ref<engine::Text> _prevText, _nextText, _locationIndexText;
    engine::Ref<engine::Animator> _locationIndexAnimator;

    std::function<void(int)> OnClickMoveButton;
    std::function<void(int, bool)> OnChangeSelectTarget;
    std::function<void()> OnFadeOut;

    void Init(const std::vector<std::shared_ptr<SmallInteriorIconParam>>& icons, int select_id);
    void SetSelectId(int id);
    void UpdateIconList();
    void ResetSelectIcon();
    void SetLocationIndexText(int index, int count);
    void DecideAction() override;
    void OnClickNextButton();
    void OnClickPrevButton();

    void OnChangeSelect(int id, bool selected) override;
    engine::Routine FinishModeCoroutine() override;
    // The window's fades take the point buttons and the counter along.
    void ChangeFade(AnimationUtil::FadeAnimStates state) override;

private:
    void FadePointButtons(AnimationUtil::FadeAnimStates state);

    engine::Ref<engine::Animator> _prevButtonAnimator, _nextButtonAnimator;
};

}  // namespace Morvane
