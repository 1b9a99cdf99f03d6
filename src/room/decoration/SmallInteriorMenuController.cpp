/*
 * Fills the item window of the small-interior editor and reports the player's input through
 * std::function hooks, without touching the placements. Init comes first: it keeps the icon list,
 * looks up the point buttons' animators and fades everything in. From then on clicks and choices
 * leave through OnClickMoveButton and OnChangeSelectTarget, while the selection and the counter
 * are set from outside through SetSelectId and SetLocationIndexText. FinishModeCoroutine ends the
 * run by calling OnFadeOut.
 */
#include "room/decoration/SmallInteriorMenuController.h"

#include "content/master/Master.h"
#include "core/AnimationUtil.h"
#include "room/decoration/SmallInteriorChanger.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
}  // namespace

void SmallInteriorMenuController::Init(const std::vector<std::shared_ptr<SmallInteriorIconParam>>& icons, int select_id) {
    _iconParamList = icons;
    // The icons are shared with the caller, so the sprites set here show up in its list too. An id
    // without a master row keeps the sprite it had.
    for (const auto& icon : _iconParamList)
        if (auto row = Master::Interior::GetParam(icon->id)) icon->sprite = GetSprite(row->_.GetIconName());
    _prevButtonAnimator = engine::Ref<engine::Animator>(_prevButton ? _prevButton->GetComponent<engine::Animator>() : nullptr);
    _nextButtonAnimator = engine::Ref<engine::Animator>(_nextButton ? _nextButton->GetComponent<engine::Animator>() : nullptr);
    MenuCommon::Init(EMPTY_TEXT_ID, {}, [](const SmallInteriorIconParam&, int) { return true; });
    MenuWindow* w = _menuWindow.get();
    // Without a window nothing below runs, so the point buttons get no listeners either.
    if (!w) return;
    w->ChangeWinText(TextData::GetText("Interior_Category04"));
    w->RemoveTextID = REMOVE_TEXT_ID;
    SetupWindowButton();
    SetupPreviewButton();
    ChangeState(State::Window);
    w->SetSelectId(select_id);
    UpdateIconList();
    ResetSelectIcon();
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::FadeIn);
    w->FadeInWindow();
    if (w->_preview) w->_preview->gameObject()->SetActive(true);
    FadePointButtons(Fade::Init);
    FadePointButtons(Fade::FadeIn);
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::Init);
    // With nothing to place, the back key is not swapped; the shop question's callback sets GoShop
    // on the changer found among the parents.
    if (!_iconParamList.empty()) {
        SwapBackKey(&SmallInteriorMenuController::OnWindowBackButton);
    } else {
        AskShop("SmallInterior_Go_Shop", [this] {
            if (auto* changer = gameObject()->GetComponentInParent<SmallInteriorChanger>()) changer->GoShop = true;
        });
    }
    if (_nextText) _nextText->text(TextData::GetText("NextPoint"));
    if (_prevText) _prevText->text(TextData::GetText("PrevPoint"));
    if (_prevButton) _prevButton->onClick.AddListener([this] { OnClickPrevButton(); });
    if (_nextButton) _nextButton->onClick.AddListener([this] { OnClickNextButton(); });
}

void SmallInteriorMenuController::FadePointButtons(Fade state) {
    for (auto* anim : {_prevButtonAnimator.get(), _nextButtonAnimator.get(), _locationIndexAnimator.get()})
        AnimationUtil::ChangeFadeAnim(anim, state);
}

void SmallInteriorMenuController::ChangeFade(Fade state) {
    MenuCommonBase::ChangeFade(state);
    FadePointButtons(state);
}

void SmallInteriorMenuController::SetSelectId(int id) {
    if (_menuWindow) _menuWindow->SetSelectId(id);
}

void SmallInteriorMenuController::UpdateIconList() {
    if (!_menuWindow) return;
    std::vector<MenuIconParamPtr> shown(_iconParamList.begin(), _iconParamList.end());
    _menuWindow->ChangeParamList(shown, true);
}

void SmallInteriorMenuController::ResetSelectIcon() {
    if (_menuWindow) _menuWindow->ChangeCursorTargetIcon(0, false, true);
}

// The index counts from 0: index 0 of 5 points reads "1/5".
void SmallInteriorMenuController::SetLocationIndexText(int index, int count) {
    if (_locationIndexText) _locationIndexText->text(std::to_string(index + 1) + "/" + std::to_string(count));
}

void SmallInteriorMenuController::OnChangeSelect(int id, bool selected) {
    if (OnChangeSelectTarget) OnChangeSelectTarget(id, selected);
}

// Moves are relative, +1 here and -1 for the previous button; wrapping at the ends is left to the
// receiver.
void SmallInteriorMenuController::OnClickNextButton() {
    if (_state == State::Window && OnClickMoveButton) OnClickMoveButton(1);
}

void SmallInteriorMenuController::OnClickPrevButton() {
    if (_state == State::Window && OnClickMoveButton) OnClickMoveButton(-1);
}

void SmallInteriorMenuController::DecideAction() {
    if (_state != State::Window || !_menuWindow) return;
    // A refused decision leaves the window as it was, with no particle and no loss of focus.
    if (!_menuWindow->ExecDecide()) return;
    _menuWindow->CreateParticle(false);
    _menuWindow->OutFocus();
}

engine::Routine SmallInteriorMenuController::FinishModeCoroutine() {
    co_await engine::NextFrame();  // the fade-out is taken on the animator's next update
    // The next button stands for the whole group, since ChangeFade fades it with the window.
    // Without that button, OnFadeOut runs after the single frame above.
    engine::Ref<engine::Animator> next = _nextButtonAnimator;
    while (next && next->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
    if (OnFadeOut) OnFadeOut();
}

}  // namespace Morvane
