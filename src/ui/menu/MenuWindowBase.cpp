/*
 * Drives a scrolling icon grid with a cursor, a chosen item, an optional remove button and, in
 * MenuWindow, tabs. Init stores the icon template and callbacks; ChangeParamList then sorts the
 * items and makes, reuses or hides icons so that grid icon i shows item i. _selectIndex is where
 * the cursor stands and _selectId is the id of the chosen item, and the two change independently.
 * ChangeCursorTargetIcon moves the first, ExecDecide changes the second, and both report through
 * callbacks. While IsSelectRemove is set the cursor is on the remove button, and clicks are routed
 * differently.
 */
#include "ui/menu/MenuWindowBase.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/UIScreen.h"
#include "ui/SwipeMath.h"

namespace Morvane {

using Button = AnimationUtil::ButtonAnimStates;
using Fade = AnimationUtil::FadeAnimStates;

void PlayMenuSE(std::string_view name) {
    const auto& se = Audio::SystemSE();
    struct Entry { std::string_view name; const AudioSettingSO::Clip* clip; };
    // Built anew on each call, so the clip pointers are only used while the reference above is at
    // hand. A name missing from the table plays nothing and logs a warning.
    const Entry table[] = {{"decide", &se.decide},       {"cancel", &se.cancel},
                           {"next", &se.next},           {"back", &se.back},
                           {"select", &se.select},
                           {"changeCategory", &se.changeCategory}, {"switchAnimal", &se.switchAnimal},
                           {"selectInChild", &se.selectInChild}};
    for (const auto& e : table)
        if (e.name == name) return Audio::PlaySE(*e.clip);
    engine::Log::Warning("PlayMenuSE: no system sound '" + std::string(name) + "'");
}

namespace {

engine::RectTransform* RectOf(engine::GameObject* o) { return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr; }

// Accepts null because the grid's icon list can hold null entries, left by icons that couldn't be
// made.
engine::GameObject* ObjectOf(IMenuIcon* icon) {
    engine::RectTransform* t = icon ? icon->transform() : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The icon shows the item, and is read by the item's name (an icon is a picture to the eye).
void ShowItem(IMenuIcon* icon, const MenuIconParam& item, bool remove_check) {
    if (!icon) return;
    icon->SetParam(item, remove_check);
    if (engine::GameObject* o = ObjectOf(icon)) engine::UIScreen::NameControl(*o, item.name);
}

// A tab shows its category's picture: it is read by the category's name.
void NameTabs(const std::vector<engine::Ref<engine::Image>>& tabs, const std::vector<std::string>& names) {
    // Tabs beyond the list get an empty name, so a shorter list doesn't leave the names of the
    // previous one behind.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::Image* tab = tabs[i].get()) engine::UIScreen::NameControl(*tab->gameObject(), i < names.size() ? names[i] : "");
}

void SetLabel(engine::Text* label, const std::string& key) {
    if (label) label->text(TextData::GetText(key));
}

engine::Text* LabelOf(engine::Button* button) {
    return button ? button->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

// ---- MenuScrollRect

void MenuScrollRect::IsHaveRemove(bool value) {
    // Flag and button visibility change together. AutoContentItemsPosition reads the flag to know
    // whether cell 0 is taken, so set it before laying out.
    _isHaveRemove = value;
    if (_removeButton) _removeButton->gameObject()->SetActive(value);
}

void MenuScrollRect::AutoContentSize(glm::ivec2 segment, const engine::Rect& itemRect, int itemCount) {
    engine::ScrollRect* view = ScrollView();
    if (!view || !view->content) return;
    view->content->sizeDelta(SwipeMath::AutoContentSize(view->content->sizeDelta(), segment, itemRect, CellCount(itemCount)));
    // Each resize also puts the view back to the top.
    view->verticalNormalizedPosition(1.0f);
}

void MenuScrollRect::AutoContentItemsPosition(glm::ivec2 segment, const engine::Rect& itemRect) {
    auto place = [&](engine::RectTransform* rect, int cell) {
        if (!rect) return;
        // Both anchors sit in the content's top left corner, so cell positions don't depend on how
        // tall the content has grown.
        rect->anchorMin({0.0f, 1.0f});
        rect->anchorMax({0.0f, 1.0f});
        rect->anchoredPosition(SwipeMath::CellPosition(cell, segment, itemRect));
    };
    // A shown remove button takes cell 0 and pushes the items on by one: item 0 goes to cell 1 and
    // item 5 to cell 6.
    int first = 0;
    if (_isHaveRemove && _removeButton) {
        place(RectOf(_removeButton->gameObject()), 0);
        first = 1;
    }
    for (size_t i = 0; i < _iconParamList.size(); ++i)
        if (_iconParamList[i]) place(_iconParamList[i]->transform(), static_cast<int>(i) + first);
}

// ---- MenuWindowBase

void MenuWindowBase::Init(std::shared_ptr<engine::TemplateAsset> icon_prefab, std::function<void(int, bool)> on_change_select) {
    _selectId = NON_SELECTED_ID;
    for (const auto& position : _positions) {
        // A skipped position adds to none of the three lists below. They stay in step with each
        // other but can be shorter than _positions.
        if (!position || !icon_prefab) continue;
        engine::GameObject* icon = engine::ObjectTree::Instantiate(*icon_prefab, position->gameObject());
        if (!icon) continue;
        _iconList.emplace_back(icon);
        _iconAnimList.emplace_back(icon->GetComponentInChildren<engine::Animator>(true));
        _iconInterfaceList.push_back(icon->GetComponentInChildren<IMenuIcon>(true));
    }
    _onChangeSelect = std::move(on_change_select);
    // Moved only now, because the loop above still reads the template. ChangeParamList makes
    // further grid icons from it.
    _iconPrefab = std::move(icon_prefab);
    _decideClip = "decide";
    if (engine::Text* label = LabelOf(_preview.get())) SetLabel(label, "Window_Preview");
    SetDecideButtonText("Window_Decide");
}

void MenuWindowBase::SetDecideButtonText(const std::string& id) { SetLabel(LabelOf(_decideButton.get()), id); }

// Gives null for an index outside the grid and also for a cell whose icon couldn't be made, so
// callers have to test the result.
IMenuIcon* MenuWindowBase::GridIcon(int index) const {
    if (!_menuScrollRect || index < 0) return nullptr;
    auto& icons = _menuScrollRect->IconParamList();
    return index < static_cast<int>(icons.size()) ? icons[index] : nullptr;
}

// The pointer is borrowed from the item list. Don't keep it across ChangeParamList, which replaces
// that list.
const MenuIconParam* MenuWindowBase::CursorItem() const {
    return HasItem(_selectIndex) ? _iconParamList[_selectIndex].get() : nullptr;
}

void MenuWindowBase::ChangeParamList(const std::vector<MenuIconParamPtr>& icon_param_list, bool isHaveRemove) {
    _iconParamList = icon_param_list;
    // Stable, so items of equal priority keep the caller's order: priorities 2, 1, 1 become the
    // two 1s as given, then the 2. The comparison reads through the pointers, so the list mustn't
    // contain null.
    std::stable_sort(_iconParamList.begin(), _iconParamList.end(),
                     [](const MenuIconParamPtr& a, const MenuIconParamPtr& b) { return a->sortPrio < b->sortPrio; });
    MenuScrollRect* scroll = _menuScrollRect.get();
    if (!scroll) return;
    // The remove button shows only if the caller asks for it and some item is selected. This is
    // settled before the sizing and placing below, which depend on it.
    scroll->IsHaveRemove(false);
    if (isHaveRemove && std::any_of(_iconParamList.begin(), _iconParamList.end(), [](const auto& p) { return p->selected; }))
        scroll->IsHaveRemove(true);
    const int count = IconsCount();
    scroll->AutoContentSize(kSegment, _itemRect, count);
    auto& icons = scroll->IconParamList();
    // Runs over whichever is longer, items or icons. With 5 icons and 3 items, icons 3 and 4 are
    // hidden and kept for later; with 7 items, icons 5 and 6 are made.
    const int total = std::max(count, static_cast<int>(icons.size()));
    for (int i = 0; i < total; ++i) {
        if (i >= count) {
            if (engine::GameObject* o = ObjectOf(icons[i])) o->SetActive(false);
            continue;
        }
        if (i < static_cast<int>(icons.size())) {
            if (engine::GameObject* o = ObjectOf(icons[i])) o->SetActive(true);
            ShowItem(icons[i], *_iconParamList[i], false);
            continue;
        }
        engine::GameObject* content = scroll->ScrollView() && scroll->ScrollView()->content
                                          ? scroll->ScrollView()->content->gameObject()
                                          : scroll->gameObject();
        engine::GameObject* made = _iconPrefab ? engine::ObjectTree::Instantiate(*_iconPrefab, content) : nullptr;
        if (made) made->name("Icon_" + std::to_string(i));  // grid icon i, addressable by its index
        IMenuIcon* icon = made ? made->GetComponentInChildren<IMenuIcon>(true) : nullptr;
        ShowItem(icon, *_iconParamList[i], false);
        // Pushed even when null, so that the icon's index keeps matching the item's index.
        icons.push_back(icon);
        // SetupIconButton can only bind icons that exist when it runs; icons made later are bound
        // here. The handler captures the cell index and not an item id, so it stays right when the
        // list changes.
        if (_onIconClick && made)
            if (auto* button = made->GetComponentInChildren<engine::Button>(true)) {
                engine::Ref<MenuWindowBase> self(this);
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([self, i] {
                    if (self && self->_onIconClick) self->_onIconClick(i);
                });
            }
    }
    // Comes after the loop so that new icons are placed as well.
    scroll->AutoContentItemsPosition(kSegment, _itemRect);
    if (_emptyText) {
        _emptyText->enabled(count == 0);
        if (_decideButton) _decideButton->interactable(count != 0);
    }
    if (_cursorObj) _cursorObj->SetActive(count != 0);
}

void MenuWindowBase::PlaceCursorOn(engine::RectTransform* target) {
    engine::RectTransform* cursor = RectOf(_cursorObj.get());
    if (!cursor || !target) return;
    // The cursor becomes a child of its target and so moves along with it when the grid scrolls.
    cursor->SetParent(target, false);
    cursor->anchorMin({0.5f, 0.5f});
    cursor->anchorMax({0.5f, 0.5f});
    cursor->anchoredPosition({0.0f, 0.0f});
    // Index 1 puts the cursor right after the target's first child and before the rest.
    cursor->SetSiblingIndex(1);
}

void MenuWindowBase::SetButtonAnim(IMenuIcon* icon, bool highlighted) {
    if (icon) AnimationUtil::ChangeButtonAnim(icon->GetAnimator(), highlighted ? Button::Highlighted : Button::Normal);
}

void MenuWindowBase::ShowDescription(const std::string& text) {
    if (_descriptionText) _descriptionText->text(text);
}

void MenuWindowBase::ChangeCursorTargetIcon(int select_index, bool /*change_tab*/, bool isSelectFirst) {
    const int count = IconsCount();
    // With no items only the description changes; the cursor, the highlight and the callbacks are
    // left alone.
    if (count == 0) {
        ShowDescription(_emptyDescriptText);
        return;
    }
    // The index can be left over from a longer list: with the cursor at 7 and 3 items now, it
    // starts again from 0. A requested index that has no item falls back to this position.
    if (_selectIndex >= count || _selectIndex < 0) _selectIndex = 0;
    const int previous = _selectIndex;
    if (!HasItem(select_index)) select_index = previous;
    MenuScrollRect* scroll = _menuScrollRect.get();
    if (isSelectFirst && scroll && scroll->IsHaveRemove()) {
        // Does its own description and callbacks, hence the early return. _selectIndex is reset
        // only afterwards, because the call uses the old index to take the highlight off that
        // icon.
        DoSelectRemoveButton();
        _selectIndex = 0;
        return;
    }
    _selectIndex = select_index;
    IMenuIcon* target = GridIcon(select_index);
    if (target) PlaceCursorOn(target->transform());
    IMenuIcon* before = GridIcon(previous);
    // The old icon is cleared before the new one is lit. When both are the same icon, the other
    // order would leave it without its highlight.
    if (engine::GameObject* o = ObjectOf(before); o && o->activeInHierarchy()) SetButtonAnim(before, false);
    SetButtonAnim(target, true);
    const MenuIconParam& item = *_iconParamList[select_index];
    ShowDescription(item.description);
    if (_onChangedTargetId) _onChangedTargetId(HasItem(previous) ? _iconParamList[previous]->id : NON_SELECTED_ID, item.id, item.isNew);
    if (_onChangeAmount) _onChangeAmount(item.id);
    // Cleared last, so callbacks above still find the flag set when the cursor is just leaving the
    // remove button.
    if (scroll) scroll->IsSelectRemove = false;
}

void MenuWindowBase::ExecMove(int index, bool isSelectFirst) {
    ChangeCursorTargetIcon(index, false, isSelectFirst);
    PlayMenuSE("selectInChild");
}

void MenuWindowBase::ShowPageIcon(int index, bool remove_check) {
    if (!HasItem(index)) return;
    // Works on the fixed icons made by Init, not on the scroll grid. They are reused page by page:
    // if a page had 12 icons, item 14 would use icon 2. The check above also drops the -1 that
    // IndexOfId gives for an unknown id.
    const size_t page = static_cast<size_t>(index % ICON_COUNT_PER_PAGE);
    if (page < _iconInterfaceList.size() && _iconInterfaceList[page])
        ShowItem(_iconInterfaceList[page], *_iconParamList[index], remove_check);
}

namespace {
// Returns the first match, or -1 if no item has the id.
int IndexOfId(const std::vector<MenuIconParamPtr>& list, int id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->id == id) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool MenuWindowBase::ExecDecide() {
    const MenuIconParam* item = CursorItem();
    // On an outer layer deciding only reports the item and asks for the next layer; _selectId
    // stays as it is.
    if (!IsLastLayer()) {
        if (!item) return false;
        if (_onChangeSelect) _onChangeSelect(item->id, true);
        if (OnChangeLayer) OnChangeLayer(_layer + 1);
        PlayMenuSE("next");
        return true;
    }
    if (!item) return false;
    if (_selectId != NON_SELECTED_ID) {
        // Tested before anything is released, so a refused item leaves the earlier choice in
        // place. UsedPayment lets items with a count of 0 through.
        if (item->count == 0 && item->id != _selectId && !UsedPayment) return false;
        if (_onChangeSelect) _onChangeSelect(_selectId, false);
        ShowPageIcon(IndexOfId(_iconParamList, _selectId), true);
    }
    // Deciding on the chosen item again takes the choice back. With 5 chosen and the cursor on 5,
    // the callback has already received (5, false) and nothing is chosen afterwards. With the
    // cursor on 8 instead, (5, false) is followed by (8, true).
    if (item->id == _selectId) {
        _selectId = NON_SELECTED_ID;
        PlayMenuSE("back");
        return true;
    }
    // Catches the case where nothing was chosen before, which skips the test above.
    if (item->count == 0 && !UsedPayment) return false;
    _selectId = item->id;
    if (_onChangeSelect) _onChangeSelect(item->id, true);
    ShowPageIcon(_selectIndex, false);
    PressAButton = true;
    // With UsedPayment the choice is made, but the layer change and the sound are left out.
    if (UsedPayment) return true;
    if (_layer > 0 && OnChangeLayer) OnChangeLayer(_layer - 1);
    if (!_decideClip.empty()) PlayMenuSE(_decideClip);
    return true;
}

// Sets PressBButton even on layer 0, where it returns false and nothing else happens. On deeper
// layers the new number is only passed to OnChangeLayer; _layer itself isn't changed here.
bool MenuWindowBase::ExecCancle() {
    PressBButton = true;
    if (_layer <= 0) return false;
    if (OnChangeLayer) OnChangeLayer(_layer - 1);
    PlayMenuSE("back");
    return true;
}

// Chooses the cursor's item as ExecDecide does, but without the count test, the layer change, the
// sound or PressAButton. It doesn't toggle either: an item already chosen is released and chosen
// again.
void MenuWindowBase::ExecDoNotDecide() {
    const MenuIconParam* item = CursorItem();
    if (!item) return;
    if (_selectId != NON_SELECTED_ID) {
        if (_onChangeSelect) _onChangeSelect(_selectId, false);
        ShowPageIcon(IndexOfId(_iconParamList, _selectId), true);
    }
    _selectId = item->id;
    if (_onChangeSelect) _onChangeSelect(item->id, true);
    ShowPageIcon(_selectIndex, false);
}

void MenuWindowBase::SetDefaultItem() {
    if (_iconParamList.empty()) return;  // nothing to select in an empty list
    // Runs even when nothing is chosen, so the callback has to accept NON_SELECTED_ID together
    // with false.
    if (_onChangeSelect) _onChangeSelect(_selectId, false);
    ShowPageIcon(IndexOfId(_iconParamList, _selectId), true);
    // Without a default, or with one that isn't in the list, the first item is taken.
    int index = _defaultId == NON_SELECTED_ID ? -1 : IndexOfId(_iconParamList, _defaultId);
    if (index < 0) index = 0;
    _selectId = _iconParamList[index]->id;
    if (_onChangeSelect) _onChangeSelect(_selectId, true);
    ShowPageIcon(index, false);
    // isSelectFirst is false, so the cursor goes to the item itself even while the remove button
    // is shown.
    ChangeCursorTargetIcon(index, false, false);
}

void MenuWindowBase::SetupIconButton(std::function<void(int)> moveAction, std::function<void()> decideAction,
                                     std::function<void(int)> onDecideRemoved) {
    engine::Ref<MenuWindowBase> self(this);
    // Kept in a member so that icons made later by ChangeParamList share it. Clicking the icon
    // under the cursor decides, clicking another one moves: with the cursor on 2, a click on 4
    // calls moveAction(4).
    _onIconClick = [self, moveAction, decideAction](int i) {
        if (!self) return;
        // While the remove button is selected, _selectIndex still names an item, so a click on
        // that icon must move the cursor back and not decide.
        bool removeSelected = self->_menuScrollRect && self->_menuScrollRect->IsSelectRemove;
        if (i == self->_selectIndex && !removeSelected) {
            if (decideAction) decideAction();
            // Tested again because decideAction may have closed the window. All icons are redrawn,
            // since a decision can change the previously chosen item too.
            if (self) self->UpdateAllIconParam();
        } else if (moveAction) {
            moveAction(i);
        }
    };
    if (!_menuScrollRect) return;
    auto& icons = _menuScrollRect->IconParamList();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        engine::GameObject* o = ObjectOf(icons[i]);
        auto* button = o ? o->GetComponentInChildren<engine::Button>(true) : nullptr;
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, i] {
            if (self && self->_onIconClick) self->_onIconClick(i);
        });
    }
    if (engine::Button* remove = _menuScrollRect->_removeButton.get()) {
        SetLabel(LabelOf(remove), "MenuWindow_RemoveButton");
        remove->onClick.RemoveAllListeners();
        // The remove button takes two clicks, the first to select it and the second to carry out
        // the removal.
        remove->onClick.AddListener([self, decideAction, onDecideRemoved] {
            if (!self) return;
            if (self->_menuScrollRect && self->_menuScrollRect->IsSelectRemove) self->DoDecideRemoveButton(decideAction, onDecideRemoved);
            else self->DoSelectRemoveButton();
        });
    }
}

void MenuWindowBase::SetupControlButton(std::function<void()> decideAction, std::function<void()> cancleAction,
                                        std::function<void(int)> onDecideRemoved) {
    engine::Ref<MenuWindowBase> self(this);
    if (_decideButton) {
        _decideButton->onClick.RemoveAllListeners();
        _decideButton->onClick.AddListener([self, decideAction, onDecideRemoved] {
            if (!self) return;
            // With the remove button selected, the decide button acts on the item marked as
            // selected and not on the one at _selectIndex.
            if (self->_menuScrollRect && self->_menuScrollRect->IsSelectRemove) {
                self->DoDecideRemoveButton(decideAction, onDecideRemoved);
                return;
            }
            if (decideAction) decideAction();
            if (self) self->UpdateAllIconParam();
        });
    }
    if (_backButton) {
        _backButton->onClick.RemoveAllListeners();
        _backButton->onClick.AddListener([cancleAction] {
            if (cancleAction) cancleAction();
        });
    }
}

void MenuWindowBase::DoSelectRemoveButton() {
    MenuScrollRect* scroll = _menuScrollRect.get();
    if (!scroll) return;
    // Set ahead of the callbacks below, so they can tell that the remove button is now the target.
    scroll->IsSelectRemove = true;
    const MenuIconParam* target = CursorItem();
    // The target is the first item marked as selected, or the cursor's item if there is none.
    for (const auto& p : _iconParamList)
        if (p->selected) {
            target = p.get();
            break;
        }
    if (scroll->_removeButton) PlaceCursorOn(RectOf(scroll->_removeButton->gameObject()));
    IMenuIcon* current = GridIcon(_selectIndex);
    if (engine::GameObject* o = ObjectOf(current); o && o->activeInHierarchy()) SetButtonAnim(current, false);
    ShowDescription(TextData::GetText(RemoveTextID));
    PlayMenuSE("select");
    const int targetId = target ? target->id : NON_SELECTED_ID;
    if (_onChangedTargetId) {
        const MenuIconParam* cursor = CursorItem();
        // Reports the item that would be removed as the new target, since the button has no id of
        // its own. _selectIndex isn't changed here.
        _onChangedTargetId(cursor ? cursor->id : NON_SELECTED_ID, targetId, target && target->isNew);
    }
    if (_onChangeAmount) _onChangeAmount(targetId);
    if (OnSelectRemoveButton) OnSelectRemoveButton();
}

void MenuWindowBase::DoDecideRemoveButton(const std::function<void()>& decideAction, const std::function<void(int)>& onDecideRemoved) {
    int index = -1;
    for (size_t i = 0; i < _iconParamList.size() && index < 0; ++i)
        if (_iconParamList[i]->selected) index = static_cast<int>(i);
    // With no item marked as selected neither action is called.
    if (index < 0) return;
    const int saved = _selectIndex;
    // Lends the cursor to the selected item, because a decide such as ExecDecide acts on
    // _selectIndex. With the cursor on 4 and item 1 selected, decideAction runs at 1, then the
    // index returns to 4 and onDecideRemoved receives 4.
    _selectIndex = index;
    if (decideAction) decideAction();
    UpdateAllIconParam();
    _selectIndex = saved;
    if (onDecideRemoved) onDecideRemoved(saved);
}

void MenuWindowBase::UpdateIconParam(int target_id) {
    // Doesn't stop at the first match, so items that share an id are all redrawn.
    for (int i = 0; i < IconsCount(); ++i)
        if (_iconParamList[i]->id == target_id)
            ShowItem(GridIcon(i), *_iconParamList[i], false);
}

void MenuWindowBase::UpdateIconParam() {
    if (HasItem(_selectIndex)) ShowItem(GridIcon(_selectIndex), *_iconParamList[_selectIndex], false);
}

void MenuWindowBase::UpdateAllIconParam() {
    for (int i = 0; i < IconsCount(); ++i)
        ShowItem(GridIcon(i), *_iconParamList[i], false);
}

void MenuWindowBase::CreateParticle(bool start_button) {
    if (!_particlePrefab) return;
    // Placed beside the cursor, under the icon it currently sits on, or under the window's own
    // object when there is no cursor or it has no parent.
    engine::GameObject* parent = _cursorObj && _cursorObj->parent() ? _cursorObj->parent() : gameObject();
    engine::GameObject* particle = engine::ObjectTree::Instantiate(*_particlePrefab, parent);
    if (!particle) return;
    // Takes the template's name, so the effect can be found under the same name each time.
    particle->name(_particlePrefab->name());
    const float scale = start_button ? 1.5f : 1.0f;
    particle->transform()->localScale({scale, scale, scale});
    _particleObj = engine::Ref<engine::GameObject>(particle);
}

void MenuWindowBase::OutFocus() {
    if (_iconAnimList.empty() || _selectIndex < 0) return;
    // Uses the page icons from Init, with the same index wrapping as ShowPageIcon.
    size_t page = static_cast<size_t>(_selectIndex % ICON_COUNT_PER_PAGE);
    if (page < _iconAnimList.size()) AnimationUtil::ChangeButtonAnim(_iconAnimList[page].get(), Button::Normal);
}

void MenuWindowBase::SetLayer(int layer, std::function<void(int)> on_change_layer) {
    OnChangeLayer = std::move(on_change_layer);
    _layer = layer;
    // Windows on deeper layers are put in the fade's initial state; layer 0 is left as it is.
    if (_layer != 0 && _windowObj) AnimationUtil::ChangeFadeAnim(_windowObj.get(), Fade::Init);
}

void MenuWindowBase::FadeInWindow() {
    if (_windowObj) AnimationUtil::ChangeFadeAnim(_windowObj.get(), Fade::FadeIn);
}

void MenuWindowBase::FadeOutWindow() {
    if (_windowObj) AnimationUtil::ChangeFadeAnim(_windowObj.get(), Fade::FadeOut);
}

// ---- MenuWindow

const std::vector<std::string> MenuWindow::TAB_STATE_NAME_LIST = {"ui_submenu_tab_fadein", "ui_submenu_tab_fadeout"};

// The state is used directly as an index, so the order of TabAnimState has to follow the list
// above.
const std::string& MenuWindow::GetTabAnimStateName(TabAnimState state) { return TAB_STATE_NAME_LIST[static_cast<int>(state)]; }

void MenuWindow::SetTabAnim(engine::Animator* anim, TabAnimState state) {
    if (!anim) return;
    const bool in = state == TabAnimState::FadeIn;
    anim->SetTrigger(in ? "FadeIn" : "FadeOut");
    // Clears the opposite trigger, which might still be pending after quick tab changes and would
    // undo this one.
    anim->ResetTrigger(in ? "FadeOut" : "FadeIn");
}

void MenuWindow::Init(std::shared_ptr<engine::TemplateAsset> icon_prefab,
                      const std::vector<std::shared_ptr<engine::Sprite>>& tab_sprites, std::function<void(int)> on_change_tab,
                      std::function<void(int, bool)> on_change_select, std::vector<std::string> tab_text_list) {
    // Tabs are set up in a fixed order: ChangeTabList counts them first, because MoveTab refuses
    // to move without a count, and the callback is stored before ResetTabPosition. If there is at
    // least one tab, on_change_tab is therefore called with 0 during Init.
    MenuWindowBase::Init(std::move(icon_prefab), std::move(on_change_select));
    _tabAnim.clear();
    for (const auto& image : _tabImages)
        _tabAnim.emplace_back(image ? image->GetComponent<engine::Animator>() : nullptr);
    ChangeTabList(tab_sprites);
    _onChangeTab = std::move(on_change_tab);
    _tabTextList = std::move(tab_text_list);
    NameTabs(_tabImages, _tabTextList);
    ResetTabPosition();
}

void MenuWindow::Start() {
    engine::Ref<MenuWindow> self(this);
    for (int i = 0; i < static_cast<int>(_tabImages.size()); ++i) {
        auto* button = _tabImages[i] ? _tabImages[i]->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, i] {
            // The distance is worked out at the time of the click: on tab 1, clicking tab 3 moves
            // by 2.
            if (self) self->MoveTab(i - self->_tabIndex, true);
        });
    }
}

void MenuWindow::ChangeTabList(const std::vector<std::shared_ptr<engine::Sprite>>& tab_sprites) {
    // Counts the tabs that received a picture; MoveTab uses it as its upper limit.
    _tabCount = 0;
    for (size_t i = 0; i < _tabImages.size(); ++i) {
        engine::Image* image = _tabImages[i].get();
        if (!image) continue;
        if (i < tab_sprites.size()) {
            image->sprite = tab_sprites[i];
            image->enabled(true);
            ++_tabCount;
        } else {
            image->enabled(false);
        }
    }
}

void MenuWindow::MoveTab(int move_val, bool move_cursor) {
    const int target = _tabIndex + move_val;
    // Moves don't wrap around: with 3 tabs, going on from tab 2 gives 3 and is dropped.
    if (target < 0 || target >= _tabCount) return;
    auto anim = [this](int i) { return i < static_cast<int>(_tabAnim.size()) ? _tabAnim[i].get() : nullptr; };
    // Fade-out comes first, so a move of 0 ends with the current tab faded in.
    SetTabAnim(anim(_tabIndex), TabAnimState::FadeOut);
    SetTabAnim(anim(target), TabAnimState::FadeIn);
    _tabIndex = target;
    // Called before the cursor moves, so a listener can swap in the new category's items and the
    // cursor then lands in that list.
    if (_onChangeTab) _onChangeTab(target);
    if (move_cursor) {
        ChangeCursorTargetIcon(0, true, true);
        PlayMenuSE("changeCategory");
    }
    if (target < static_cast<int>(_tabTextList.size())) ChangeWinText(_tabTextList[target]);
}

void MenuWindow::ResetTabPosition() {
    MoveTab(-_tabIndex, false);
    // Repeats the fade-in for the case where MoveTab returned early because no tab is shown.
    if (!_tabAnim.empty()) SetTabAnim(_tabAnim[0].get(), TabAnimState::FadeIn);
}

void MenuWindow::ChangeWinText(const std::string& text) {
    if (_windowText) _windowText->text(text);
}

void MenuWindow::TabTextList(std::vector<std::string> list) {
    _tabTextList = std::move(list);
    NameTabs(_tabImages, _tabTextList);
    // The title follows at once for the current tab, without waiting for the next MoveTab.
    if (_tabIndex < static_cast<int>(_tabTextList.size())) ChangeWinText(_tabTextList[_tabIndex]);
}

}  // namespace Morvane
