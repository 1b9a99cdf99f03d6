/*
 * Runs a disc list that opens and closes over a single selected-disc button, on top of the shared
 * toy menu. Its rows join the save data with the disc master, and DiscMenuController supplies the
 * code that lists the icons. A choice or a back press in the window only raises UI_OnFadeDiscMenu;
 * the list itself moves when SwitchFade is called.
 */
#include "disc/DiscMenu.h"

#include "content/master/Master.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"
#include "save/UserData.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
}  // namespace

void DiscMenu::Start() {
    StartToyMenu(_gameButton.get(), Call(&DiscMenu::OnWindowDecide), Call(&DiscMenu::OnWindowBack));
    for (const auto& button : _mainMenuButtons) AnimationUtil::ChangeFadeAnim(button.get(), Fade::Init);
    if (!_mainMenuButtons.empty())
        AnimationUtil::ChangeButtonAnim(_mainMenuButtons.front().get(), AnimationUtil::ButtonAnimStates::Normal);
    ChangeState(State::Game);
}

std::span<const ToySaveData> DiscMenu::OwnedToys() const { return UserData::GetDiscDataList(); }

std::optional<ToyMenuCommon::ToyRow> DiscMenu::Row(int id) const {
    auto row = Master::Disc::GetParam(id);
    // An id without a master row yields no row at all, not a blank one.
    if (!row) return std::nullopt;
    return ToyRow{ToyFeature::Simple, row->_.sortPrio, row->_.name, row->_.description, row->_.GetIconSpriteName()};
}

void DiscMenu::InitIconList() {
    // ListOwnedDiscs only appends, so without this clear a second call would list each disc twice.
    _iconParamList.clear();
    DiscMenuController::ListOwnedDiscs(*this, _iconParamList);
}

void DiscMenu::OnChangeSelect(int id, bool selected) {
    ToyMenuCommon::OnChangeSelect(id, selected);
    if (_mainMenuButtons.empty() || !_mainMenuButtons.front()) return;
    engine::GameObject* first = _mainMenuButtons.front().get();
    auto* image = first->GetComponent<engine::Image>();
    // An image on the button itself wins; the children are searched only when it has none.
    if (!image) image = first->GetComponentInChildren<engine::Image>(true);
    const ToyIconParam* icon = selected ? FindIcon(id) : nullptr;
    // A deselection, or an id with no icon in the list, puts the default sprite back, so the
    // button does not go on showing the disc chosen before.
    if (image) image->sprite = icon ? icon->sprite : _defaultSprite;
}

void DiscMenu::SwitchFade(bool fade) {
    if (fade) {
        _state = State::Game;  // the state before the list stays the one to go back to
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Finish);
        ChangeFade(Fade::FadeOut);
        AnimationUtil::ChangeFadeAnim(_gameButton.get(), Fade::FadeIn);
        PlayMenuSE("cancel");
    } else {
        _state = _prevState;
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Init);
        ChangeFade(Fade::FadeIn);
        AnimationUtil::ChangeFadeAnim(_gameButton.get(), Fade::FadeOut);
        PlayMenuSE("decide");
    }
}

void DiscMenu::FadeWindow() { EventNotifier::Notify(EventNotifier::Type::UI_OnFadeDiscMenu); }

void DiscMenu::OnWindowDecide() {
    if (!_menuWindow) return;
    _menuWindow->ExecDoNotDecide();
    FadeWindow();
}

void DiscMenu::OnWindowBack() { FadeWindow(); }

void DiscMenu::FinishThrowMode() {
    ChangeState(State::Finish);
    PlayMenuSE("cancel");
    // A second call drops the fade-out already running, so that two routines do not both report
    // the menu out.
    StopRoutine(_finishRoutine);
    _finishRoutine = StartRoutine(FinishModeCoroutine());
}

engine::Routine DiscMenu::FinishModeCoroutine() {
    return FadeOutMenu({_gameButton}, _buttonParent, EventNotifier::Type::UI_OnOutDiscUI);
}

void DiscMenu::RegisterType() {
    engine::ComponentRegistry::Register<DiscMenu>("DiscMenu").Extends<ToyMenuCommon>().Field("_gameButton", &DiscMenu::_gameButton);
}

}  // namespace Morvane
