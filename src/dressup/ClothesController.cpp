/*
 * Drives the menu in which clothes are chosen for the pets. Two windows lie in layers: the first
 * shows a part's designs as groups, the second the single items of the chosen group. Choices are
 * kept per pet and part in _selectedIds, and ResetSelect derives the items' marks and counts from
 * them. The mode hands in pets and worn items before Start, which builds lists before windows and
 * binds the buttons last. Afterwards _state decides which control is heard: Window leads to
 * SubWindow, that to Preview and back, and leaving from Window ends in Finish.
 */
#include "dressup/ClothesController.h"

#include <algorithm>
#include <span>

#include "dressup/ClothesParts.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/RectTransform.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "save/UserData.h"
#include "ui/ButtonBinding.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;

// Each pet and part starts as "nothing selected", so an id read before SetItem is not mistaken for
// a real item.
ClothesController::Choices ClothesController::NoChoices() {
    Choices ids;
    for (auto& pet : ids) pet.fill(MenuWindowBase::NON_SELECTED_ID);
    return ids;
}

ClothesController::ClothesController() : UsedItem(NoChoices()), _selectedIds(NoChoices()) {}

// ---- handed in by the mode

void ClothesController::PetMax(int n) { _petMax = std::clamp(n, 1, PET_CAPACITY); }

void ClothesController::SetItem(int pet_num, const std::array<int32_t, 6>& id_list) {
    // Checked against the full capacity and not _petMax, so items can be handed in before the
    // number of pets is set.
    if (pet_num < 0 || pet_num >= PET_CAPACITY) return;
    // The incoming list is ordered by slot, UsedItem by part index; ClothesPart translates. A part
    // k with slot 3, say, takes id_list[3].
    for (int k = 0; k < PART_COUNT; ++k) UsedItem[pet_num][k] = id_list[static_cast<size_t>(ClothesPart::Of(k)->slot)];
    // Start copies UsedItem into the selection when this is set, so the items have to be handed in
    // before Start to count.
    _checkSetItem = true;
}

void ClothesController::SetPetTarget(int index) {
    // Bounded by _petMax, so PetMax has to be called before a higher index is accepted.
    if (index < 0 || index >= _petMax) return;
    _animalIndex = index;
    // Before Start there are no lists to mark; Start calls ResetSelect itself.
    if (_initialized) ResetSelect();
}

int ClothesController::SelectedId(int pet, int part) const {
    if (pet < 0 || pet >= PET_CAPACITY || part < 0 || part >= PART_COUNT) return MenuWindowBase::NON_SELECTED_ID;
    return _selectedIds[pet][part];
}

// ---- start-up

void ClothesController::Start() {
    _initialized = true;
    // The cache has to be filled before BuildLists, which finds its sprites by name through
    // GetIconSprite.
    for (const auto& sprite : _multiSprites)
        if (sprite) _cacheSprites[sprite->name()] = sprite;
    BuildLists();
    BuildWindows();
    // Offset 0 keeps the part but refreshes the list and tells _onChangedParent, without the
    // sound. It needs the windows from BuildWindows.
    MoveMainMenu(0, true);
    if (!_mainMenuButtons.empty() && _mainMenuButtons[0])
        _buttonsParent = engine::Ref<engine::GameObject>(_mainMenuButtons[0]->parent());
    // The parent of the main buttons joins the list, so it fades in here and fades out with the
    // others in FinishRoutine.
    if (_buttonsParent) _fadeAnim.push_back(_buttonsParent);
    for (const auto& o : _fadeAnim) {
        auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr;
        // An object already in the idle state is put back to the initial one first, so that its
        // fade-in starts from there.
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) AnimationUtil::ChangeFadeAnim(o.get(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeIn);
    }
    if (_checkSetItem)
        for (int i = 0; i < _petMax; ++i) _selectedIds[i] = UsedItem[i];
    // Must follow the copy of UsedItem, since marks and counts come from _selectedIds.
    ResetSelect();
    if (_tabWindow && _tabWindow->_emptyText) _tabWindow->_emptyText->text(TextData::GetText(EMPTY_TEXT));
    if (!_mainMenuButtons.empty()) AnimationUtil::ChangeButtonAnim(_mainMenuButtons[0].get(), ButtonAnim::Highlighted);
    OpenWindow(true);
    if (_tabWindow) {
        _tabWindow->ChangeCursorTargetIcon(0, false, false);
        _tabWindow->TabTextList(_windowTitlesList[static_cast<int>(Part::Dress)]);
        if (_tabWindow->_preview) _tabWindow->_preview->gameObject()->SetActive(false);
    }
    if (_subWindow && _subWindow->_preview) _subWindow->_preview->gameObject()->SetActive(true);
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::Init);
    // Bound last, when the windows that the handlers work on are in place.
    BindButtons();
}

// Builds two lists in one pass: the items per part, and one group for each design name within a
// part. With owned items 11 and 12 of the same design, both enter the item list and one group with
// id 11 is made.
void ClothesController::BuildLists() {
    _groupIconParamList.clear();
    for (int part = 0; part < PART_COUNT; ++part) {
        _paramLists[part].clear();
        const ClothesPart& source = *ClothesPart::Of(part);
        for (auto list : {source.list(), source.billingList()}) {
            for (const AccesorySaveData& record : list) {
                // An item with no count left, or an id without a master row, is passed over and
                // makes no group either.
                const Master::IMasterAccesoryParam* row = record.count > 0 ? source.row(record.id) : nullptr;
                if (!row) continue;
                auto item = std::make_shared<ClothIconParam>();
                item->id = record.id;
                item->count = record.count;
                item->price = row->GetPrice();
                item->sortPrio = row->GetSortPrio();
                item->name = row->GetName();
                item->description = row->GetDescription();
                item->group = row->GetGroupName();
                item->sprite = GetIconSprite(row->GetIconName());
                _paramLists[part].push_back(item);
                // Part and name are compared together, so the same design name in two parts gives
                // two groups.
                const bool known = std::any_of(_groupIconParamList.begin(), _groupIconParamList.end(), [&](const auto& g) {
                    return static_cast<int>(g->part) == part && g->group == item->group;
                });
                if (known) continue;
                // The first owned item of a design gives its group the id, order and description.
                auto group = std::make_shared<ClothGroupIconParam>();
                // The group borrows an item's id; OnChangeSelect finds the group by it and takes
                // over the design name.
                group->id = record.id;
                group->count = -1;
                group->price = row->GetPrice();
                group->sortPrio = row->GetSortPrio();
                group->part = static_cast<Part>(part);
                group->typeIndex = row->GetTypeIndex();
                group->group = item->group;
                group->sprite = GetIconSprite(row->GetGroupIconName());
                group->name = row->GetName();
                group->description = row->GetDescription();
                _groupIconParamList.push_back(group);
            }
        }
    }
}

void ClothesController::BuildWindows() {
    // The windows keep these callbacks, so they hold a Ref and do nothing once the controller is
    // gone.
    engine::Ref<ClothesController> self(this);
    _layeredWindow = std::make_unique<LayeredMenuWindow>([self](int layer) {
        if (self) self->OnChangeLayer(layer);
    });
    CreatePrefab(_menuWindowObj, _menuWindowPrefab, nullptr);
    _tabWindow = engine::Ref<MenuWindow>(_menuWindowObj ? _menuWindowObj->GetComponentInChildren<MenuWindow>(true) : nullptr);
    engine::Ref<engine::GameObject> sub;
    CreatePrefab(sub, _subMenuWindowPrefab, nullptr);
    _subWindow = engine::Ref<MenuWindowBase>(sub ? sub->GetComponentInChildren<MenuWindowBase>(true) : nullptr);
    CreatePrefab(_cursorObj, _cursorPrefab, nullptr);
    // Everything below uses both windows without a check, so the set-up stops here if either is
    // missing.
    FN_FAIL_COND(!_tabWindow || !_subWindow, "ClothesController: the window templates carry no menu windows");
    // Both layers share one cursor object.
    _tabWindow->_cursorObj = _cursorObj;
    _subWindow->_cursorObj = _cursorObj;
    _tabWindow->_onChangedTargetId = [self](int prev, int target, bool is_new) {
        if (self) self->OnChangedTargetGroupBase(prev, target, is_new);
    };
    _subWindow->_onChangedTargetId = [self](int prev, int target, bool is_new) {
        if (self) self->OnChangedTargetIdBase(prev, target, is_new);
    };
    _layeredWindow->AddSubWindow(_tabWindow.get());
    _layeredWindow->AddSubWindow(_subWindow.get());
    LayeredMenuWindow::WindowNameColor(_subWindow.get());
    AnimationUtil::ChangeFadeAnim(_menuWindowObj.get(), Fade::Init);
    for (int part = 0; part < PART_COUNT; ++part) {
        _windowTitlesList[part].clear();
        for (const auto& key : ClothesPart::Of(part)->titles) _windowTitlesList[part].push_back(TextData::GetText(key));
    }
    // One callback serves both windows; OnChangeSelect tells a group from an item by _layer.
    auto on_select = [self](int id, bool selected) {
        if (self) self->OnChangeSelect(id, selected);
    };
    _tabWindow->Init(
        _iconPrefab, TabSprites(static_cast<int>(Part::Dress)),
        [self](int tab) {
            if (self) self->OnChangeTab(tab);
        },
        on_select, _windowTitlesList[static_cast<int>(Part::Dress)]);
    _subWindow->Init(_iconPrefab, on_select);
    _subWindow->DecideClip("");
    _tabWindow->RemoveTextID = REMOVE_TEXT;
    _subWindow->RemoveTextID = REMOVE_TEXT;
}

void ClothesController::BindButtons() {
    engine::Ref<ClothesController> self(this);
    // The part can be changed in the Window state alone. SetMoveMainMenu comes first because
    // ResetSelect works on the part in _mainMenuIndex.
    for (int i = 0; i < static_cast<int>(_mainMenuButtons.size()); ++i)
        BindClick(_mainMenuButtons[i].get(), [self, i] {
            if (!self || self->_state != State::Window) return;
            self->SetMoveMainMenu(i);
            self->ResetSelect();
        });
    // A layer's icon taps move its cursor in its own state; decide and back as the state says.
    auto setup = [self](MenuWindowBase* window, State state, void (ClothesController::*back)()) {
        if (!window) return;
        engine::Ref<MenuWindowBase> layer(window);
        auto decide = [self] {
            if (self) self->OnDecide();
        };
        // A tap while the other layer or the preview is in charge is dropped by the state test.
        window->SetupIconButton(
            [self, layer, state](int index) {
                if (self && layer && self->_state == state) layer->ExecMove(index, false);
            },
            decide, nullptr);
        // Decide and back are passed on without a test, as their handlers check _state themselves.
        window->SetupControlButton(decide, [self, back] {
            if (self) (self.get()->*back)();
        }, nullptr);
    };
    setup(_tabWindow.get(), State::Window, &ClothesController::OnTabBackButton);
    setup(_subWindow.get(), State::SubWindow, &ClothesController::OnSubBackButton);
    if (MenuWindowBase* colour = _subWindow.get()) {
        colour->OnSelectRemoveButton = [self] {
            if (self && self->OnSelectRemove) self->OnSelectRemove();
        };
        if (colour->_preview) BindClick(colour->_preview->gameObject(), [self] {
                if (self) self->OnPreviewButton();
            });
    }
    if (_previewBackButton) BindClick(_previewBackButton->gameObject(), [self] {
            if (self) self->OnPreviewBackButton();
        });
    SetBackKey(&ClothesController::OnTabBackButton);
}

// ---- parts, tabs and marks

const std::vector<std::shared_ptr<engine::Sprite>>& ClothesController::TabSprites(int part) const {
    // The order of the pointers has to follow the part indices, since the part is used directly as
    // the index. Out-of-range parts are clamped: -1 gives the dress tabs.
    const std::array<const std::vector<std::shared_ptr<engine::Sprite>>*, PART_COUNT> sprites = {
        &_dressTabSprites, &_skirtTabSprites, &_headTabSprites, &_glassTabSprites, &_neckTabSprites, &_bodyTabSprites};
    return *sprites[std::clamp(part, 0, PART_COUNT - 1)];
}

std::shared_ptr<engine::Sprite> ClothesController::GetIconSprite(const std::string& name) const {
    auto found = _cacheSprites.find(name);
    // An unknown name gives a null sprite, and the icon entry is still made.
    return found == _cacheSprites.end() ? nullptr : found->second;
}

std::vector<MenuIconParamPtr> ClothesController::GetCurrentGroupParamArray() const {
    std::vector<MenuIconParamPtr> list;
    // Unlike OnChangeTab this ignores the tab and returns the groups of the whole part.
    for (const auto& g : _groupIconParamList)
        if (static_cast<int>(g->part) == _mainMenuIndex) list.push_back(g);
    return list;
}

ClothesController::ClothIconParam* ClothesController::FirstItem(int id) {
    for (const auto& item : _paramLists[_mainMenuIndex])
        if (item->id == id) return item.get();
    return nullptr;
}

// The part's group icons, tab images and tab 0 on the group layer.
void ClothesController::ShowPart(int part) {
    if (!_tabWindow) return;
    _tabWindow->ChangeTabList(TabSprites(part));
    _tabWindow->ResetTabPosition();  // reports tab 0, which refreshes the list
}

void ClothesController::MoveMainMenu(int offset, bool update) {
    const int target = _mainMenuIndex + offset;
    // The menu does not wrap around: with six buttons, index 5 and offset 1 the target is 6 and
    // the step is refused.
    if (target < 0 || target >= static_cast<int>(_mainMenuButtons.size())) {
        PlayerNotice::Refuse("nothing further that way");
        return;
    }
    _mainMenuIndex = target;
    // The window learns the pet's choice for the new part before its list is refreshed.
    if (_layeredWindow) _layeredWindow->SetSelectId(_selectedIds[_animalIndex][target]);
    if (update) ShowPart(target);
    if (_onChangedParent) _onChangedParent(target);
    if (offset != 0) PlayMenuSE("select");
}

// Jumps to a part by index, where MoveMainMenu goes by offset. Choosing the current part again is
// refused.
void ClothesController::SetMoveMainMenu(int index) {
    if (index < 0 || index >= static_cast<int>(_mainMenuButtons.size()) || index == _mainMenuIndex) {
        PlayerNotice::Refuse(index == _mainMenuIndex ? "already chosen" : "");
        return;
    }
    // The old button has to be reset while _mainMenuIndex still names it.
    AnimationUtil::ChangeButtonAnim(_mainMenuButtons[_mainMenuIndex].get(), ButtonAnim::Normal);
    AnimationUtil::ChangeButtonAnim(_mainMenuButtons[index].get(), ButtonAnim::Highlighted);
    // Set before ShowPart, whose tab report ends in OnChangeTab, and that filters by this index.
    _mainMenuIndex = index;
    if (_layeredWindow) _layeredWindow->SetSelectId(_selectedIds[_animalIndex][index]);
    ShowPart(index);
    if (_tabWindow) _tabWindow->TabTextList(_windowTitlesList[index]);
    if (_onChangedParent) _onChangedParent(index);
    if (_tabWindow) _tabWindow->ChangeCursorTargetIcon(0, false, true);
    PlayMenuSE("select");
}

// Works on the current part in two steps: marked items first give back the piece they had taken,
// then the selections of the pets take theirs again. Say item 7 has count 1, selected by pet 0 and
// used by pet 1. After a switch to pet 1 the count rises to 3 and falls back to 1, with the two
// marks now standing for the other pet.
void ClothesController::ResetSelect() {
    ItemList& items = _paramLists[_mainMenuIndex];
    for (const auto& item : items) {
        if (item->selected) {
            item->selected = false;
            ++item->count;
        }
        if (item->used) {
            item->used = false;
            ++item->count;
        }
    }
    for (int pet = 0; pet < _petMax; ++pet) {
        const int id = _selectedIds[pet][_mainMenuIndex];
        // Without this test the search would run for an id that stands for no choice.
        if (id == MenuWindowBase::NON_SELECTED_ID) continue;
        for (const auto& item : items) {
            if (item->id != id) continue;
            (pet == _animalIndex ? item->selected : item->used) = true;
            --item->count;
        }
    }
    // The item window gets the current pet's choice, so it has to agree with the marks just set.
    if (_subWindow) _subWindow->SetSelectId(_selectedIds[_animalIndex][_mainMenuIndex]);
}

// Fills the active layer's list. On the group layer part and tab filter the groups; on the item
// layer the tab has no effect and _selectedGroup picks the items.
void ClothesController::OnChangeTab(int index) {
    _tabIndex = index;
    std::vector<MenuIconParamPtr> shown;
    if (_layer == Layer::SelectGroup) {
        for (const auto& g : _groupIconParamList)
            if (static_cast<int>(g->part) == _mainMenuIndex && ClothesPart::Of(_mainMenuIndex)->TabShows(index, g->typeIndex)) shown.push_back(g);
    } else {
        for (const auto& item : _paramLists[_mainMenuIndex])
            if (item->group == _selectedGroup) shown.push_back(item);
    }
    if (_layeredWindow) _layeredWindow->ChangeParamList(shown, _layer == Layer::SelectColor);
}

void ClothesController::OnChangeSelect(int id, bool selected) {
    // Choosing a group puts nothing on the pet. It just remembers the design name, which the item
    // layer then filters by.
    if (_layer == Layer::SelectGroup) {
        for (const auto& g : _groupIconParamList)
            if (static_cast<int>(g->part) == _mainMenuIndex && g->id == id) {
                _selectedGroup = g->group;
                break;
            }
        return;
    }
    // Taking an item off stores NON_SELECTED_ID, not the id that was passed in.
    _selectedIds[_animalIndex][_mainMenuIndex] = selected ? id : MenuWindowBase::NON_SELECTED_ID;
    if (ClothIconParam* item = FirstItem(id)) {
        // The count shows what is left: 3 becomes 2 when the item is put on and 3 again when it is
        // taken off.
        item->count += selected ? -1 : 1;
        item->selected = selected;
    }
    if (_onChangeSelectTarget) _onChangeSelectTarget(id, selected);
}

void ClothesController::OnChangeLayer(int layer) {
    const Layer old = _layer;
    _layer = static_cast<Layer>(layer);
    // _layer has to be set already, because OnChangeTab chooses between groups and items by it.
    OnChangeTab(_tabIndex);
    // Going deeper starts at the first icon; coming back returns the cursor to the icon last
    // selected in that window.
    if (MenuWindowBase* active = _layeredWindow ? _layeredWindow->GetActiveWindow() : nullptr)
        active->ChangeCursorTargetIcon(_layer > old ? 0 : active->_selectIndex, false, true);
    if (_onChangedLayer) _onChangedLayer(layer);
}

void ClothesController::OnChangedTargetGroupBase(int, int, bool) {
    if (_onChangedGroupId) _onChangedGroupId();
}

void ClothesController::OnChangedTargetIdBase(int prev_id, int target_id, bool is_new) {
    if (_onChangedTargetId) _onChangedTargetId(prev_id, target_id, is_new);
}

// ---- the states' controls

void ClothesController::SetBackKey(void (ClothesController::*handler)()) {
    using H = AndroidBackKey::Handler;
    // All three handlers are taken off before one is added, so one press of the back key reaches
    // at most one of them. A null handler leaves none.
    for (auto h : {&ClothesController::OnTabBackButton, &ClothesController::OnSubBackButton,
                   &ClothesController::OnPreviewBackButton})
        AndroidBackKey::AndroidBackKeyEvent -= H::Bind(this, h);
    if (handler) AndroidBackKey::AndroidBackKeyEvent += H::Bind(this, handler);
}

void ClothesController::OnDecide() {
    if (_state == State::Window && _tabWindow) {
        // If the window turns the decide down, state and back key stay as they are.
        if (!_tabWindow->ExecDecide()) return;
        // From here the main buttons are ignored, and they fade out to match.
        _state = State::SubWindow;
        AnimationUtil::ChangeFadeAnim(_buttonsParent.get(), Fade::FadeOut);
        SetBackKey(&ClothesController::OnSubBackButton);
    } else if (_state == State::SubWindow && _subWindow) {
        if (_subWindow->ExecDecide()) {
            _state = State::Window;
            AnimationUtil::ChangeFadeAnim(_buttonsParent.get(), Fade::FadeIn);
            // A decide has gone back to the group layer already; taking an item off has not.
            if (_layeredWindow && _layeredWindow->GetActiveLayer() != WINDOW_LAYER) _layeredWindow->OnChangeLayer(WINDOW_LAYER);
            SetBackKey(&ClothesController::OnTabBackButton);
        }
        // Reset whether or not the decide went through.
        _subWindow->PressAButton = false;
    }
}

void ClothesController::OnTabBackButton() {
    if (_state != State::Window) return;
    // The key is released before the mode ends, so another press cannot reach this handler during
    // the fade.
    SetBackKey(nullptr);
    FinishMode();
}

// Leaves the item layer without deciding: the window cancels first, then state, main buttons and
// back key return to what the group layer needs.
void ClothesController::OnSubBackButton() {
    if (_state != State::SubWindow || !_subWindow) return;
    _subWindow->ExecCancle();
    _state = State::Window;
    AnimationUtil::ChangeFadeAnim(_buttonsParent.get(), Fade::FadeIn);
    _subWindow->PressBButton = false;
    SetBackKey(&ClothesController::OnTabBackButton);
}

void ClothesController::OnPreviewButton() {
    if (_state != State::SubWindow || !_subWindow) return;
    // An empty list is refused before the state changes, so the player stays in the item layer.
    if (_subWindow->IconsCount() == 0) {
        PlayerNotice::Refuse("nothing to preview");
        return;
    }
    // In Preview the icon taps, decide and back of both layers fail their state tests; the
    // preview's own back button leads out.
    _state = State::Preview;
    _subWindow->FadeOutWindow();
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::FadeIn);
    PlayMenuSE("next");
    if (RotationCamera) RotationCamera->StartMove(true, glm::vec3(0.0f));
    SetBackKey(&ClothesController::OnPreviewBackButton);
}

// Undoes OnPreviewButton step by step and returns to the item layer, not to the groups.
void ClothesController::OnPreviewBackButton() {
    if (_state != State::Preview) return;
    _state = State::SubWindow;
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::FadeOut);
    if (_subWindow) _subWindow->FadeInWindow();
    PlayMenuSE("back");
    if (RotationCamera) RotationCamera->StartMove(false, glm::vec3(0.0f));
    SetBackKey(&ClothesController::OnSubBackButton);
}

void ClothesController::FinishMode() {
    // No handler here accepts the Finish state, so input during the fade-out has no effect.
    _state = State::Finish;
    PlayMenuSE("cancel");
    StartRoutine(FinishRoutine());
}

engine::Routine ClothesController::FinishRoutine() {
    for (const auto& o : _fadeAnim) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeOut);
    OpenWindow(false);
    engine::Ref<engine::GameObject> buttons = _buttonsParent;
    // Waits until the animator has left the idle state. A destroyed object or a missing animator
    // ends the wait at once, so the mode can still finish. The local Ref is tested again after
    // each frame.
    while (buttons) {
        auto* anim = buttons->GetComponent<engine::Animator>();
        if (!anim || !anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) break;
        co_await engine::NextFrame();
    }
    // Sent after the wait, so listeners hear of the end once the fade-out has begun.
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutClothesUI);
    engine::Log::Info("ModeFinish");
}

void ClothesController::OpenWindow(bool open) { AnimationUtil::ChangeFadeAnim(_menuWindowObj.get(), open ? Fade::FadeIn : Fade::FadeOut); }

void ClothesController::CreatePrefab(engine::Ref<engine::GameObject>& ref_obj, const std::shared_ptr<engine::TemplateAsset>& tree,
                                     engine::GameObject* parent) {
    // Emptied first, so a missing template leaves an empty Ref and not an older object.
    ref_obj = engine::Ref<engine::GameObject>();
    if (!tree) return;
    // Made under its parent with the template's own placement (anchored for rectangles).
    ref_obj = engine::Ref<engine::GameObject>(engine::ObjectTree::Instantiate(*tree, parent ? parent : gameObject()));
}

// Takes this object's handlers off the shared back key event, whichever of them is bound at that
// moment.
void ClothesController::OnDestroy() { SetBackKey(nullptr); }

void ClothesController::RegisterTypes() {
    using engine::ComponentRegistry;
    using C = ClothesController;
    // The strings are the names under which template data fills the members, so renaming one here
    // breaks templates that use it. The camera parameter goes through its own JSON reader.
    ComponentRegistry::Register<C>("ClothesController")
        .Field("_cursorPrefab", &C::_cursorPrefab)
        .Field("_menuWindowPrefab", &C::_menuWindowPrefab)
        .Field("_subMenuWindowPrefab", &C::_subMenuWindowPrefab)
        .Field("_iconPrefab", &C::_iconPrefab)
        .Field("_mainMenuButtons", &C::_mainMenuButtons)
        .Field("_fadeAnim", &C::_fadeAnim)
        .Field("_dressTabSprites", &C::_dressTabSprites)
        .Field("_skirtTabSprites", &C::_skirtTabSprites)
        .Field("_headTabSprites", &C::_headTabSprites)
        .Field("_glassTabSprites", &C::_glassTabSprites)
        .Field("_neckTabSprites", &C::_neckTabSprites)
        .Field("_bodyTabSprites", &C::_bodyTabSprites)
        .Field("_multiSprites", &C::_multiSprites)
        .Field("_previewButtonGroup", &C::_previewButtonGroup)
        .Field("_previewBackButton", &C::_previewBackButton)
        .Field("_cameraInput", &C::_cameraInput)
        .Field("_cameraParameter", [](C& c, const nlohmann::json& j) { c._cameraParameter = RotationCameraParameterFrom(j); });
    ComponentRegistry::Register<ClothMenuIcon>("ClothMenuIcon")
        .Field("_image", &ClothMenuIcon::_image)
        .Field("_check", &ClothMenuIcon::_check)
        .Field("_used", &ClothMenuIcon::_used)
        .Field("_animator", &ClothMenuIcon::_animator);
}

// ---- ClothMenuIcon

engine::RectTransform* ClothMenuIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

void ClothMenuIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    // With remove_check the picture stays as it is and just the marks are brought up to date.
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_check) _check->SetActive(param.selected);
    // Parameters of another type carry no used mark, so the object keeps its present state for
    // them.
    if (const auto* cloth = dynamic_cast<const ClothesController::ClothIconParamBase*>(&param); cloth && _used)
        _used->SetActive(cloth->used);
}

}  // namespace Morvane
