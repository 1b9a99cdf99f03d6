/*
 * Runs the window in which owned large interiors are put into the room's slots. Start builds the
 * icons from the save data, takes the copies standing in slots off their counts, wires the buttons
 * and opens the window. From then on OnChangeSelect changes _usedItem and the icon counts
 * together, and _mainMenuIndex says which slot a choice applies to. SetItem has to run before
 * Start, which reads the slot contents once to work out the counts.
 */
#include "room/decoration/InteriorMenuController.h"

#include "content/master/Master.h"
#include "core/AnimationUtil.h"
#include "engine/Log.h"
#include "room/decoration/InteriorChanger.h"
#include "save/UserData.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;
}  // namespace

// ---- the icon

engine::RectTransform* InteriorIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

// A negative count hides the number, while 0 is still shown as x0. With remove_check the sprite
// stays as it was and only the number and the check mark are refreshed.
void InteriorIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_countText) {
        _countText->enabled(param.count >= 0);
        if (param.count >= 0) _countText->text("x" + std::to_string(param.count));
    }
    if (_check) _check->SetActive(param.selected);
}

// ---- the menu

void InteriorMenuController::SetItem(const std::vector<int>& id_list) {
    _usedItem = id_list;
    _checkSetItem = true;
}

// Dog items are kept out of every tab. Tabs 1 and 2 name their type; later tabs go by the enum's
// number, so tab 3 takes the type whose value is 2.
bool InteriorMenuController::TabFilter(const InteriorIconParam& icon, int tab) {
    if (icon.targetAnimal == Animal::Dog) return false;
    switch (tab) {
        case 0: return true;
        case 1: return icon.type == InteriorType::Rest;
        case 2: return icon.type == InteriorType::Exercise;
        default: return static_cast<int>(icon.type) == tab - 1;
    }
}

void InteriorMenuController::BuildIcons() {
    for (const InteriorSaveData& item : UserData::GetInteriorDataList()) {
        if (item.count < 1) continue;
        auto row = Master::Interior::GetParam(item.id);
        if (!row) continue;
        // Set before small interiors are skipped: a player who owns only small ones sees an empty
        // list but is not asked the shop question.
        _ownsInterior = true;
        if (row->_.type == InteriorType::Small) continue;
        auto icon = std::make_shared<InteriorIconParam>();
        icon->id = row->_.id;
        icon->count = item.count;
        icon->type = row->_.type;
        icon->sortPrio = row->_.sortPrio;
        icon->name = row->_.name;
        icon->description = row->_.description;
        icon->sprite = GetSprite(row->_.GetIconName());
        icon->targetAnimal = row->_.targetAnimal;
        _iconParamList.push_back(icon);
    }
}

void InteriorMenuController::Start() {
    BuildIcons();
    Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST, &InteriorMenuController::TabFilter);
    if (!_menuWindow) return;
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::FadeIn);
    // The idle animators are gathered before any of them is restarted, so that the restart cannot
    // affect which ones are picked.
    std::vector<engine::GameObject*> idle;
    for (const auto& o : _fadeAnim) {
        auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr;
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) idle.push_back(o.get());
    }
    for (auto* o : idle) AnimationUtil::ChangeFadeAnim(o, Fade::Init);
    for (auto* o : idle) AnimationUtil::ChangeFadeAnim(o, Fade::FadeIn);
    // Each slot that holds the item takes one copy off: with 3 owned and slots {7, 7, -1, -1},
    // icon 7 ends at 1. The marks set here last only until ResetSelect, which keeps just the
    // current slot's.
    for (const auto& icon : _iconParamList)
        for (int used : _usedItem)
            if (used == icon->id) {
                icon->selected = true;
                --icon->count;
            }
    ResetSelect();
    _menuWindow->DecideClip("");
    _menuWindow->RemoveTextID = "MenuWindow_Remove_Interior";
    _mainMenuIndex = 0;
    MenuCommonBase::ChangeAnimMainMenuButton(0);
    SetupMainMenuButton();
    SetupWindowButton();
    SetupPreviewButton();
    ChangeState(State::Window);
    _menuWindow->ResetTabPosition();
    _menuWindow->ChangeCursorTargetIcon(0, false, true);
    _menuWindow->FadeInWindow();
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), Fade::FadeIn);
    if (_menuWindow->_preview) _menuWindow->_preview->gameObject()->SetActive(true);
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::Init);
    // The window's back key is bound only when there is something to arrange; otherwise the shop
    // question comes up, and a yes leaves its mark on the InteriorChanger among the parents.
    if (_ownsInterior) return SwapBackKey(&InteriorMenuController::OnWindowBackButton);
    AskShop("Interior_Go_Shop", [this] {
        if (auto* changer = gameObject()->GetComponentInParent<InteriorChanger>()) changer->IsGoShop = true;
    });
}

// Brings the window's selection and the icons' marks in line with the current slot. A slot number
// outside _usedItem is treated as an empty slot and gives NON_SELECTED_ID.
void InteriorMenuController::ResetSelect() {
    if (!_menuWindow) return;
    const int slot = _mainMenuIndex;
    const int id = slot >= 0 && slot < static_cast<int>(_usedItem.size()) ? _usedItem[slot] : NON_SELECTED_ID;
    _menuWindow->SetSelectId(id);
    for (const auto& icon : _iconParamList) icon->selected = icon->id == id;
}

void InteriorMenuController::OnChangeTab(int index) {
    if (!_menuWindow) return;
    std::vector<MenuIconParamPtr> shown;
    for (const auto& icon : _iconParamList)
        if (TabFilter(*icon, index)) shown.push_back(icon);
    if (shown.empty()) _menuWindow->_emptyDescriptText.clear();
    _menuWindow->ChangeParamList(shown, true);
}

// Moves one copy between stock and the current slot: selecting takes 1 off the count and writes
// the id, deselecting gives 1 back and writes -1. Each call deals with one id, so a swap needs the
// old item deselected before the new one is selected; in the other order the slot would end at -1.
void InteriorMenuController::OnChangeSelect(int id, bool selected) {
    ChangeAnimMainMenuButton(_mainMenuIndex);
    for (const auto& icon : _iconParamList) {
        if (icon->id != id) continue;
        icon->count += selected ? -1 : 1;
        icon->selected = selected;
        if (_mainMenuIndex >= 0 && _mainMenuIndex < static_cast<int>(_usedItem.size()))
            _usedItem[_mainMenuIndex] = selected ? id : NON_SELECTED_ID;
        break;
    }
    if (_onChangeSelectTarget) _onChangeSelectTarget(id, selected);
    // The open tab's list is handed over again, as counts and marks have just changed.
    if (_menuWindow) OnChangeTab(_menuWindow->SelectTabIndex());
}

void InteriorMenuController::ChangeAnimMainMenuButton(int select_index) {
    for (int i = 0; i < static_cast<int>(_mainMenuButtons.size()); ++i)
        AnimationUtil::ChangeButtonAnim(_mainMenuButtons[i].get(), i == select_index ? ButtonAnim::Highlighted : ButtonAnim::Normal);
}

// ---- buttons

void InteriorMenuController::SetupMainMenuButton() {
    for (int slot = 0; slot < static_cast<int>(_mainMenuButtons.size()); ++slot) {
        auto* button = _mainMenuButtons[slot] ? _mainMenuButtons[slot]->GetComponent<engine::Button>() : nullptr;
        if (button) button->onClick.AddListener([this, slot] { OnSlotButton(slot); });
    }
}

// The slot is switched first because ResetSelect looks up the item to mark through the current
// slot. Each switch starts again on tab 0 with the cursor on the first icon.
void InteriorMenuController::OnSlotButton(int slot) {
    if (_state != State::Window || !_menuWindow) return;
    SetMainMenu(slot);
    _menuWindow->_tabIndex = 0;
    OnChangeTab(0);
    ResetSelect();
    _menuWindow->ResetTabPosition();
    _menuWindow->ChangeCursorTargetIcon(0, false, true);
}

void InteriorMenuController::DecideAction() {
    if (_state != State::Window || !_menuWindow) return;
    // A refused decision ends here, so the window keeps its focus and the parent menu is not told.
    if (!_menuWindow->ExecDecide()) return;
    _menuWindow->CreateParticle(false);
    _menuWindow->OutFocus();
    if (_onReturnParents) _onReturnParents();
}

void InteriorMenuController::HideAllWindow() { ToFinish(); }

engine::Routine InteriorMenuController::FinishModeCoroutine() {
    for (const auto& o : _fadeAnim) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeOut);
    co_await engine::NextFrame();  // the fade-out is taken on the animator's next update
    // Waits until the button group has left its idle state, and only then sends the notice. A
    // missing group, or one destroyed during the wait, ends the loop, so the notice still goes
    // out.
    engine::Ref<engine::Animator> group = _mainMenuButtonsParent;
    while (group && group->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutInteriorUI);
    engine::Log::Info("ModeFinish");
}

}  // namespace Morvane
