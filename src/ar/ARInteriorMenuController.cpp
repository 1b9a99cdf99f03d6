/*
 * Runs one visit to the icon window, from filling it to reporting that it has faded out. Init
 * hands the entries to the menu base, wires the window's buttons and registers the back key;
 * selections then go out through callbacks. Back moves the state from Window to Finish, which
 * shuts out further decide and back presses, and a routine raises OnFadeOut once the animator has
 * left its idle state. Init sets all this up again for the next visit.
 */
#include "ar/ARInteriorMenuController.h"

#include "content/master/Master.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "engine/ComponentRegistry.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
}  // namespace

void ARInteriorMenuController::Init(const std::vector<std::shared_ptr<ARInteriorIconParam>>& icons, int select_id) {
    _iconParamList = icons;
    _petIndex = _mainMenuIndex;
    // An entry without a master row stays in the list and keeps the sprite it had.
    for (const auto& icon : _iconParamList)
        if (auto row = Master::Interior::GetParam(icon->id)) icon->sprite = GetSprite(row->_.GetIconName());
    MenuCommon::Init(EMPTY_TEXT_ID, {}, [](const ARInteriorIconParam&, int) { return true; });
    MenuWindow* w = _menuWindow.get();
    if (!w) return;
    w->ChangeWinText(TextData::GetText(TITLE_TEXT_ID));
    w->RemoveTextID = REMOVE_TEXT_ID;
    SetupWindowButtons([this] { DecideAction(); }, [this] { OnWindowBackButton(); }, [this] {
        if (OnSelectRemove) OnSelectRemove();
    });
    ChangeState(State::Window);
    // The id goes in before the IsHaveRemove test below, which decides where the cursor starts.
    w->SetSelectId(select_id);
    UpdateIconList();
    // The remove button, shown while an entry is chosen, takes the cursor; otherwise icon 0.
    if (w->_menuScrollRect && w->_menuScrollRect->IsHaveRemove()) w->DoSelectRemoveButton();
    else ResetSelectIcon();
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::FadeIn);
    w->FadeInWindow();
    if (w->_preview) w->_preview->gameObject()->SetActive(false);
    SetBackKey(true);
}

void ARInteriorMenuController::UpdateIconList() {
    if (!_menuWindow) return;
    std::vector<MenuIconParamPtr> shown(_iconParamList.begin(), _iconParamList.end());
    _menuWindow->ChangeParamList(shown, true);
}

void ARInteriorMenuController::SetSelectId(int id) {
    if (_menuWindow) _menuWindow->SetSelectId(id);
}

void ARInteriorMenuController::ResetSelectIcon() {
    if (_menuWindow) _menuWindow->ChangeCursorTargetIcon(0, false, true);
}

void ARInteriorMenuController::OnChangeSelect(int id, bool selected) {
    if (OnChangeSelectTarget) OnChangeSelectTarget(id, selected);
}

void ARInteriorMenuController::DecideAction() {
    if (_isLock || _state != State::Window || !_menuWindow) return;
    if (_menuWindow->ExecDecide()) {
        _menuWindow->CreateParticle(false);
        _menuWindow->OutFocus();
        if (_onReturnParents) _onReturnParents();
    }
    // Cleared whether or not the decision went through. The window is tested again because outside
    // code has run since the first test.
    if (_menuWindow) _menuWindow->PressAButton = false;
}

void ARInteriorMenuController::OnWindowBackButton() {
    if (_isLock || _state != State::Window) return;
    PlayMenuSE("cancel");
    SetBackKey(false);
    ToFinish();
}

void ARInteriorMenuController::ToFinish() {
    ChangeState(State::Finish);
    ChangeFade(Fade::FadeOut);
    StartRoutine(FinishModeCoroutine());
}

engine::Routine ARInteriorMenuController::FinishModeCoroutine() {
    co_await engine::NextFrame();  // the fade-out is taken on the animator's next update
    // With no animator, or one destroyed during the wait, the loop ends and OnFadeOut still
    // follows; the AR screen needs that call to release its own lock.
    engine::Ref<engine::Animator> anim = _menuWindowAnim;
    while (anim && anim->GetCurrentAnimatorStateInfo(0).IsName(kIdleState)) co_await engine::NextFrame();
    if (OnFadeOut) OnFadeOut();
}

void ARInteriorMenuController::SetBackKey(bool registered) {
    // A repeated value does nothing, so the handler is not added twice and OnDestroy may call this
    // after Back has already removed it.
    if (registered == _backKeyRegistered) return;
    _backKeyRegistered = registered;
    auto handler = AndroidBackKey::Handler::Bind(this, &ARInteriorMenuController::OnWindowBackButton);
    if (registered) AndroidBackKey::AndroidBackKeyEvent += handler;
    else AndroidBackKey::AndroidBackKeyEvent -= handler;
}

void ARInteriorMenuController::OnDestroy() {
    SetBackKey(false);
    MenuCommonBase::OnDestroy();
}

}  // namespace Morvane
