/*
 * Runs the clothes shop screen, from its first fade-in to the closing event. Start builds the item
 * lists, then the windows, then the button bindings. The design window and the colour window are
 * two layers of one menu: _layer and _mainMenuIndex decide which entries are listed, while _state
 * decides which handlers may act. The back key is rebound as the state changes, so it leads one
 * step back. Buying and equipping are passed to callbacks, and ClothShopIcon draws a single entry.
 */
#include "shop/ClothShopController.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "dressup/ClothesParts.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "ui/ButtonBinding.h"
#include "ui/menu/MenuCommon.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;
using Ev = EventNotifier::Type;

// ---- money figures

void ClothShopController::SetTicketCount(int index, int value) {
    // An index outside the list is ignored, so the cast to size_t never sees a negative number.
    if (index >= 0 && index < static_cast<int>(_tickets.size())) _tickets[static_cast<size_t>(index)] = value;
}

int ClothShopController::GetTicketCount(int index) const {
    return index >= 0 && index < static_cast<int>(_tickets.size()) ? _tickets[static_cast<size_t>(index)] : 0;
}

void ClothShopController::AddTicketCount(int index, int value) {
    if (index >= 0 && index < static_cast<int>(_tickets.size())) _tickets[static_cast<size_t>(index)] += value;
}

// ---- start-up

void ClothShopController::Start() {
    // The lists come first because the window callbacks read them: a tab report leads to
    // OnChangeTab, which filters _groupIconParamList.
    BuildLists();
    BuildWindows();
    // BuildWindows logs this case. Stopping here leaves the buttons unbound, and the code below
    // may use both windows without another test.
    if (!_tabWindow || !_subWindow) return;
    // The parent of the first button is taken as the whole row, so OnDecideGroup and OnBackColor
    // can fade the part buttons with one call.
    if (!_mainMenuButtons.empty() && _mainMenuButtons[0])
        _buttonsParent = engine::Ref<engine::GameObject>(_mainMenuButtons[0]->parent());
    if (_buttonsParent) _fadeAnim.push_back(_buttonsParent);
    _fadeAnim.push_back(_menuWindowObj);
    for (const auto& o : _fadeAnim) {
        auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr;
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) AnimationUtil::ChangeFadeAnim(o.get(), Fade::Init);
        AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeIn);
    }
    _subWindow->UsedPayment = true;
    // The host is told before the first list is shown and before a button is bound, so what it
    // sets here is in place before the player can act.
    if (_onStarted) _onStarted();

    if (_tabWindow->_emptyText) _tabWindow->_emptyText->text(TextData::GetText(EMPTY_TEXT));
    // Has to be set before the tab reset below, since the report of tab 0 lists the designs of
    // _mainMenuIndex.
    _mainMenuIndex = Part::Dress;
    if (!_mainMenuButtons.empty()) AnimationUtil::ChangeButtonAnim(_mainMenuButtons[0].get(), ButtonAnim::Highlighted);
    if (_tabWindow->_preview) _tabWindow->_preview->gameObject()->SetActive(false);
    if (_subWindow->_preview) _subWindow->_preview->gameObject()->SetActive(true);
    if (_shopPreview) AnimationUtil::ChangeFadeAnim(_shopPreview->gameObject(), Fade::Init);
    _state = State::Window;

    _tabWindow->ChangeTabList(TabSprites(Part::Dress));
    _tabWindow->ResetTabPosition();  // tab 0: every Dress design
    _tabWindow->ChangeCursorTargetIcon(0, false, false);
    AnimationUtil::ChangeFadeAnim(_menuWindowObj.get(), Fade::FadeIn);
    BindButtons();
    // Read while no preview has moved the layout yet; StartRenderImageMove slides back to this
    // point.
    if (_renderImageLayout) _renderImageHome = _renderImageLayout->anchoredPosition();
}

// Makes one entry per buyable colour and one per design. Example: records 11, 12 and 13 share a
// group, 12 isn't on sale and 13 is new. The result is colours 11 and 13 and one design with id
// 11, marked new.
void ClothShopController::BuildLists() {
    for (const auto& sprite : _multiSprites)
        if (sprite) _cacheSprites.emplace(sprite->name(), sprite);  // the first of a name stays
    _groupIconParamList.clear();
    for (int part = 0; part < PART_COUNT; ++part) {
        ColorList& colors = _colorLists[static_cast<size_t>(part)];
        colors.clear();
        const ClothesPart& source = *ClothesPart::Of(part);
        for (const AccesorySaveData& record : source.list()) {
            const Master::IMasterAccesoryParam* row = record.IsBuyable() ? source.row(record.id) : nullptr;
            if (!row) continue;  // not on sale, or no master row: not listed
            auto color = std::make_shared<ClothIconParam>();
            color->id = record.id;
            color->count = record.count;
            color->colorLayer = true;
            color->isNew = record.IsNew();
            color->price = row->GetPrice();
            color->paytype = row->GetPayType();
            color->sortPrio = row->GetSortPrio();
            color->name = row->GetName();
            color->description = row->GetDescription();
            color->sprite = GetIconSprite(row->GetIconName());
            color->group = row->GetGroupName();
            colors.push_back(color);
            // The first buyable colour of a design makes its entry; any new colour marks it new.
            if (ClothGroupIconParam* known = FindGroup(static_cast<Part>(part), color->group)) {
                known->isNew = known->isNew || record.IsNew();
                continue;
            }
            auto group = std::make_shared<ClothGroupIconParam>();
            // The design borrows the id of its first colour, so the same number appears in both
            // lists; OnChangeSelect therefore looks at designs only while their layer is active.
            group->id = record.id;
            // Neither 0 (price shown) nor 1 and up (sold out), so a design's count carries no
            // purchase state.
            group->count = -1;
            group->price = color->price;
            group->paytype = color->paytype;
            group->isNew = record.IsNew();
            group->part = static_cast<Part>(part);
            group->group = color->group;
            group->typeIndex = row->GetTypeIndex();
            group->sprite = GetIconSprite(row->GetGroupIconName());
            group->name = color->name;
            group->description = color->description;
            group->sortPrio = color->sortPrio;
            _groupIconParamList.push_back(group);
        }
    }
}

void ClothShopController::BuildWindows() {
    // The callbacks hold this Ref and test it before use, so one that fires after the controller
    // is gone does nothing.
    engine::Ref<ClothShopController> self(this);
    _layeredWindow = std::make_unique<LayeredMenuWindow>([self](int layer) {
        if (self) self->OnChangeLayer(layer);
    });
    _menuWindowObj = engine::Ref<engine::GameObject>(engine::Instantiate(_menuWindowTemplate, gameObject()));
    _tabWindow = engine::Ref<MenuWindow>(_menuWindowObj ? _menuWindowObj->GetComponentInChildren<MenuWindow>(true) : nullptr);
    AnimationUtil::ChangeFadeAnim(_menuWindowObj.get(), Fade::Init);
    engine::GameObject* sub = engine::Instantiate(_subMenuWindowTemplate, gameObject());
    _subWindow = engine::Ref<MenuWindowBase>(sub ? sub->GetComponentInChildren<MenuWindowBase>(true) : nullptr);
    _cursorObj = engine::Ref<engine::GameObject>(engine::Instantiate(_cursorTemplate, gameObject()));
    if (!_tabWindow || !_subWindow) {
        engine::Log::Error("ClothShopController: the window templates carry no menu windows");
        return;
    }
    _tabWindow->_cursorObj = _cursorObj;
    _subWindow->_cursorObj = _cursorObj;
    _tabWindow->_onChangedTargetId = [self](int prev, int target, bool is_new) {
        if (self) self->OnChangedTargetGroupBase(prev, target, is_new);
    };
    _subWindow->_onChangedTargetId = [self](int prev, int target, bool is_new) {
        if (self) self->OnChangedTargetIdBase(prev, target, is_new);
    };
    _subWindow->_onChangeAmount = [self](int id) {
        if (self) self->OnChangeAmount(id);
    };
    // The order counts: OnChangeLayer casts the reported number to Layer, so the design window is
    // added ahead of the colour window.
    _layeredWindow->AddSubWindow(_tabWindow.get());
    _layeredWindow->AddSubWindow(_subWindow.get());
    if (_subWindow->_windowText) _subWindow->_windowText->text(TextData::GetText(COLOR_TITLE));

    for (int part = 0; part < PART_COUNT; ++part) {
        auto& titles = _windowTitlesList[static_cast<size_t>(part)];
        titles.clear();
        for (const auto& key : ClothesPart::Of(part)->titles) titles.push_back(TextData::GetText(key));
    }
    auto on_select = [self](int id, bool selected) {
        if (self) self->OnChangeSelect(id, selected);
    };
    _tabWindow->Init(
        _iconTemplate, TabSprites(Part::Dress),
        [self](int tab) {
            if (self) self->OnChangeTab(tab);
        },
        on_select, _windowTitlesList[static_cast<size_t>(Part::Dress)]);
    // The colour window gets no tab callback: its entries depend on the chosen design, not on a
    // tab.
    _subWindow->Init(_iconTemplate, on_select);
    _subWindow->DecideClip("");
    _tabWindow->SetDecideButtonText(DECIDE_TEXT);

    _paymentObj = engine::Ref<engine::GameObject>(engine::Instantiate(_paymentTemplate, gameObject()));
    _payment = engine::Ref<Payment>(_paymentObj ? _paymentObj->GetComponentInChildren<Payment>(true) : nullptr);
    AnimationUtil::ChangeFadeAnim(_paymentObj.get(), Fade::Init);
}

void ClothShopController::BindButtons() {
    engine::Ref<ClothShopController> self(this);
    for (int i = 0; i < static_cast<int>(_mainMenuButtons.size()); ++i)
        BindClick(_mainMenuButtons[static_cast<size_t>(i)].get(), [self, i] {
            if (self) self->OnMainMenuButton(i);
        });
    // A layer's icon taps move its cursor in its own state; a tap on the icon under the cursor decides.
    auto setup = [self](MenuWindowBase* window, State state, void (ClothShopController::*decide)(),
                        void (ClothShopController::*back)()) {
        engine::Ref<MenuWindowBase> layer(window);
        auto on_decide = [self, decide] {
            if (self) (self.get()->*decide)();
        };
        window->SetupIconButton(
            [self, layer, state](int index) {
                // A tap moves the cursor only while the window's own state is current, so the
                // colour icons can't move it during payment or preview.
                if (self && layer && self->_state == state) layer->ExecMove(index, false);
            },
            on_decide, nullptr);
        window->SetupControlButton(on_decide, [self, back] {
            if (self) (self.get()->*back)();
        }, nullptr);
    };
    setup(_tabWindow.get(), State::Window, &ClothShopController::OnDecideGroup, &ClothShopController::OnCloseButton);
    setup(_subWindow.get(), State::SubWindow, &ClothShopController::OnDecideColor, &ClothShopController::OnBackColor);
    if (_payment)
        _payment->SetupControlButton(
            [self] {
                if (self) self->OnBuy();
            },
            [self] {
                if (self) self->OnPaymentBack();
            });
    if (_subWindow->_preview) BindClick(_subWindow->_preview->gameObject(), [self] {
            if (self) self->OnPreviewButton();
        });
    if (_shopPreview && _shopPreview->_backButton) BindClick(_shopPreview->_backButton->gameObject(), [self] {
            if (self) self->OnPreviewBackButton();
        });
    SetBackKey(&ClothShopController::OnCloseButton);
}

// ---- parts, tabs, layers and marks

const std::vector<std::shared_ptr<engine::Sprite>>& ClothShopController::TabSprites(Part part) const {
    // The array is indexed by Part, so its order has to follow that enum. The reference returned
    // is to a member list, not to this temporary array.
    const std::array<const std::vector<std::shared_ptr<engine::Sprite>>*, PART_COUNT> sprites = {
        &_dressTabSprites, &_skirtTabSprites, &_headTabSprites, &_glassTabSprites, &_neckTabSprites, &_bodyTabSprites};
    return *sprites[static_cast<size_t>(part)];
}

std::shared_ptr<engine::Sprite> ClothShopController::GetIconSprite(const std::string& name) const {
    auto found = _cacheSprites.find(name);
    return found == _cacheSprites.end() ? nullptr : found->second;
}

ClothShopController::ClothIconParam* ClothShopController::FindColor(int id) {
    // Searches the current part only, so an id of another part is reported as absent. The pointer
    // belongs to the list and must not be kept across BuildLists, which clears it.
    for (const auto& color : _colorLists[static_cast<size_t>(_mainMenuIndex)])
        if (color->id == id) return color.get();
    return nullptr;
}

// The part is compared as well, so two parts may use the same group name without sharing a design
// entry.
ClothShopController::ClothGroupIconParam* ClothShopController::FindGroup(Part part, const std::string& group) {
    for (const auto& g : _groupIconParamList)
        if (g->part == part && g->group == group) return g.get();
    return nullptr;
}

void ClothShopController::OnChangeTab(int index) {
    // Stored so that OnChangeLayer can list the same tab again on return. With tab 2 open, a visit
    // to the colours, where tabs don't filter, ends in OnChangeTab(2).
    _tabIndex = index;
    std::vector<MenuIconParamPtr> shown;
    if (_layer == Layer::SelectGroup) {
        const ClothesPart& part = *ClothesPart::Of(static_cast<int>(_mainMenuIndex));
        for (const auto& g : _groupIconParamList)
            if (g->part == _mainMenuIndex && part.TabShows(index, g->typeIndex)) shown.push_back(g);
    } else {
        for (const auto& color : _colorLists[static_cast<size_t>(_mainMenuIndex)])
            if (color->group == _selectedGroup) shown.push_back(color);
    }
    if (_layeredWindow) _layeredWindow->ChangeParamList(shown, false);
}

void ClothShopController::OnChangeSelect(int id, bool selected) {
    // A deselection is ignored: _selectedGroup has to outlive it, because the colour list is
    // filtered by that name.
    if (_layer != Layer::SelectGroup || !selected) return;
    for (const auto& g : _groupIconParamList)
        if (g->part == _mainMenuIndex && g->id == id) {
            _selectedGroup = g->group;
            return;
        }
}

void ClothShopController::OnChangeLayer(int layer) {
    const Layer old = _layer;
    // _layer changes before OnChangeTab runs, as that method picks designs or colours by it.
    _layer = static_cast<Layer>(layer);
    OnChangeTab(_tabIndex);
    // Going deeper starts at the first entry; coming back returns the cursor to the entry it was
    // on.
    if (MenuWindowBase* active = _layeredWindow ? _layeredWindow->GetActiveWindow() : nullptr)
        active->ChangeCursorTargetIcon(_layer > old ? 0 : active->_selectIndex, false, false);
    if (_layer == Layer::SelectGroup) {
        // A colour loses its new mark when the cursor leaves it. The last one visited has no next
        // move to do that, so its mark is cleared on the way back.
        if (ClothIconParam* last = FindColor(_prevTargetId)) last->isNew = false;
        _prevTargetId = MenuWindowBase::NON_SELECTED_ID;
    }
}

void ClothShopController::OnChangedTargetGroupBase(int, int, bool) {
    if (_onChangedGroupId) _onChangedGroupId();
}

// Clears the mark of the colour just left and decides whether the design is still new. With
// colours 11 and 12 both new, a stop on 11 keeps the design marked because of 12. The move to 12
// clears 11, finds no other new colour and clears the design.
void ClothShopController::OnChangedTargetIdBase(int, int target_id, bool is_new) {
    if (_onChangedTargetId) _onChangedTargetId(_prevTargetId, target_id, is_new);
    bool others_new = false;
    for (const auto& color : _colorLists[static_cast<size_t>(_mainMenuIndex)]) {
        if (color->id == _prevTargetId) color->isNew = false;
        if (color->group == _selectedGroup && color->id != target_id && color->isNew) others_new = true;
    }
    if (is_new && !others_new)
        if (ClothGroupIconParam* design = FindGroup(_mainMenuIndex, _selectedGroup)) design->isNew = false;
    // Redraws the colour just left, so it must run before _prevTargetId moves on to the new
    // target.
    if (_subWindow) _subWindow->UpdateIconParam(_prevTargetId);
    _prevTargetId = target_id;
}

void ClothShopController::ShowPart(Part part) {
    _tabWindow->ChangeTabList(TabSprites(part));
    _tabWindow->ResetTabPosition();  // reports tab 0, which lists every design of the part
}

void ClothShopController::OnMainMenuButton(int index) {
    if (_state != State::Window || !_tabWindow) return;
    // Both limits are needed: the index is used on the title lists, one for each of PART_COUNT
    // parts, and on the button list, whose length comes from a registered field.
    if (index < 0 || index >= PART_COUNT || index >= static_cast<int>(_mainMenuButtons.size())) return;
    if (index == static_cast<int>(_mainMenuIndex)) {
        PlayerNotice::Refuse("already chosen");
        return;
    }
    AnimationUtil::ChangeButtonAnim(_mainMenuButtons[static_cast<size_t>(_mainMenuIndex)].get(), ButtonAnim::Normal);
    AnimationUtil::ChangeButtonAnim(_mainMenuButtons[static_cast<size_t>(index)].get(), ButtonAnim::Highlighted);
    _mainMenuIndex = static_cast<Part>(index);
    PlayMenuSE("select");
    _tabWindow->TabTextList(_windowTitlesList[static_cast<size_t>(index)]);
    _tabWindow->_selectIndex = 0;
    if (_layeredWindow) _layeredWindow->SetSelectId(MenuWindowBase::NON_SELECTED_ID);
    OnChangeTab(0);
    ShowPart(_mainMenuIndex);
    if (_onChangedParent) _onChangedParent(index);
    _tabWindow->ChangeCursorTargetIcon(0, false, false);
}

// ---- choosing and buying

void ClothShopController::OnDecideGroup() {
    if (_state != State::Window || !_tabWindow) return;
    // A refused decision leaves state, buttons and back key as they are.
    if (!_tabWindow->ExecDecide()) return;
    _state = State::SubWindow;
    AnimationUtil::ChangeFadeAnim(_buttonsParent.get(), Fade::FadeOut);
    SetBackKey(&ClothShopController::OnBackColor);
}

void ClothShopController::OnBackColor() {
    if (_state != State::SubWindow || !_subWindow) return;
    _subWindow->ExecCancle();
    _subWindow->PressBButton = false;
    _state = State::Window;
    AnimationUtil::ChangeFadeAnim(_buttonsParent.get(), Fade::FadeIn);
    SetBackKey(&ClothShopController::OnCloseButton);
}

void ClothShopController::OnDecideColor() {
    if (_state != State::SubWindow || !_subWindow) return;
    _subWindow->ExecDecide();
    // ExecDecide reports through this flag; it is cleared once read, so that one press opens the
    // amount window once.
    if (!_subWindow->PressAButton) return;
    _subWindow->PressAButton = false;
    SwitchPayment(true, false);
    // SwitchPayment may decline, for an unlisted or an already owned colour. _state then still
    // says SubWindow, and the back key keeps leading to the design list.
    if (_state == State::Game) SetBackKey(&ClothShopController::OnPaymentBack);
}

void ClothShopController::SwitchPayment(bool active, bool mute) {
    if (!_subWindow) return;
    if (active) {
        // Kept in a member because the window's own selection is cleared at the end of this
        // method; OnBuy reads _selectId.
        _selectId = _subWindow->GetSelectId();
        // Only the chosen colour is ever priced or sold: an id not in the list opens nothing.
        ClothIconParam* entry = FindColor(_selectId);
        if (!entry) {
            PlayerNotice::Refuse("nothing chosen");
            _subWindow->SetSelectId(MenuWindowBase::NON_SELECTED_ID);
            return;
        }
        if (_payment) {
            if (_payment->DispImage) _payment->DispImage->sprite = entry->sprite;
            const int have = entry->paytype == PaymantType::Point ? _money : GetTicketCount(static_cast<int>(_useTicketType));
            _payment->SetHaveItem(entry->count, have);
            _payment->SetPayment(entry->price, entry->description, entry->paytype, _useTicketType, 1, 1);
        }
        // One of each colour is the limit. With count 0 the amount window opens and _state becomes
        // Game; with count 1 the dialog appears and _state stays SubWindow.
        if (entry->count <= 0) {
            _state = State::Game;
            AnimationUtil::ChangeFadeAnim(_paymentObj.get(), Fade::FadeIn);
            _subWindow->CreateParticle(false);
            if (!mute) PlayMenuSE("next");
            _subWindow->FadeOutWindow();
        } else {
            EventNotifier::Notify(Ev::UI_DispPopUpDialog, TextData::GetText(AMOUNT_MAX_TEXT));
            if (!mute) PlayMenuSE("next");
        }
    } else {
        _state = State::SubWindow;
        AnimationUtil::ChangeFadeAnim(_paymentObj.get(), Fade::FadeOut);
        _subWindow->ChangeCursorTargetIcon(_subWindow->_selectIndex, false, false);
        if (!mute) PlayMenuSE("back");
        _subWindow->FadeInWindow();
    }
    _subWindow->SetSelectId(MenuWindowBase::NON_SELECTED_ID);
}

void ClothShopController::OnBuy() {
    if (_state != State::Game || !_payment) return;
    // Both cases are refusals that leave the amount window open; a price that is too high is named
    // ahead of an amount of 0.
    if (_payment->PriceOver() || _payment->BuyAmount <= 0) {
        PlayerNotice::Refuse(_payment->PriceOver() ? PlayerNotice::ShortOf(_payment->PayType) : "the amount is 0");
        return;
    }
    const int bought = _selectId;
    const int amount = _payment->BuyAmount;
    // A missing callback counts as a refusal. The entry's count changes only after the callback
    // has agreed.
    if (!_onPurchase || !_onPurchase(bought, amount)) return;  // refused: the amount window stays open
    // Raising the count from 0 to 1 makes the icon show sold out at its next SetParam and
    // SwitchPayment decline a second purchase.
    if (ClothIconParam* entry = FindColor(bought)) entry->count += amount;
    if (_subWindow) _subWindow->CreateParticle(true);
    SwitchPayment(false, true);
    // The back key is off while the question is open; the answer handler in AskEquip puts it back.
    SetBackKey(nullptr);
    AskEquip(bought);
}

void ClothShopController::AskEquip(int id) {
    engine::Ref<ClothShopController> self(this);
    // The listener is added before the dialog is asked for, so an answer can't arrive unheard.
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, [self, id](const std::any& answer) {
        if (!self) return;
        // An answer that isn't a bool gives a null pointer and counts as no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes && self->_onEquip) self->_onEquip(id);
        // Tested again because _onEquip may have destroyed the controller.
        if (self) self->SetBackKey(&ClothShopController::OnBackColor);
    });
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::GetText(ASK_EQUIP_TEXT));
}

void ClothShopController::OnPaymentBack() {
    if (_state != State::Game) return;
    if (_subWindow) _subWindow->CreateParticle(false);
    SwitchPayment(false, false);
    SetBackKey(&ClothShopController::OnBackColor);
}

// ---- preview

void ClothShopController::StartRenderImageMove(bool to_preview) {
    // Stops a slide still running, so that a quick return from the preview doesn't leave two
    // routines moving the same layout.
    StopRoutine(_renderImageMove);
    _renderImageMove = StartRoutine(
        SlideAnchoredPosition(_renderImageLayout, to_preview ? glm::vec2(0.0f) : _renderImageHome, _renderImageMoveSpeed));
}

void ClothShopController::OnPreviewButton() {
    if (_state != State::SubWindow || !_subWindow) return;
    if (_subWindow->IconsCount() == 0) {
        PlayerNotice::Refuse("nothing to preview");
        return;
    }
    _state = State::Preview;
    _subWindow->FadeOutWindow();
    if (_shopPreview) AnimationUtil::ChangeFadeAnim(_shopPreview->gameObject(), Fade::FadeIn);
    PlayMenuSE("next");
    StartRenderImageMove(true);
    SetBackKey(&ClothShopController::OnPreviewBackButton);
}

void ClothShopController::OnPreviewBackButton() {
    if (_state != State::Preview) return;
    _state = State::SubWindow;
    if (_shopPreview) AnimationUtil::ChangeFadeAnim(_shopPreview->gameObject(), Fade::FadeOut);
    if (_subWindow) _subWindow->FadeInWindow();
    PlayMenuSE("back");
    StartRenderImageMove(false);
    SetBackKey(&ClothShopController::OnBackColor);
}

// ---- closing

void ClothShopController::OnCloseButton() {
    if (_state != State::Window) return;
    SetBackKey(nullptr);
    // Finish matches none of the state checks in the handlers, so buttons pressed during the
    // fade-out do nothing.
    _state = State::Finish;
    PlayMenuSE("cancel");
    StartRoutine(FinishModeCoroutine());
}

engine::Routine ClothShopController::FinishModeCoroutine() {
    if (_onFinished) _onFinished();
    for (const auto& o : _fadeAnim) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeOut);
    engine::Ref<engine::GameObject> buttons = _buttonsParent;
    // Waits until the button row has left its idle state, that is, until the fade-out has begun. A
    // missing row or animator ends the wait at once, so closing can't hang on it.
    while (buttons) {
        auto* anim = buttons->GetComponent<engine::Animator>();
        if (!anim || !anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) break;
        co_await engine::NextFrame();
    }
    EventNotifier::Notify(Ev::UI_OnOutClothShopUI);
    engine::Log::Info("ModeFinish");
}

void ClothShopController::SetBackKey(void (ClothShopController::*handler)()) {
    using H = AndroidBackKey::Handler;
    // Takes off all four handlers before adding one, so at most one is bound and callers needn't
    // know which came before. A new back handler has to join this list, or it would stay bound.
    for (auto h : {&ClothShopController::OnCloseButton, &ClothShopController::OnBackColor,
                   &ClothShopController::OnPaymentBack, &ClothShopController::OnPreviewBackButton})
        AndroidBackKey::AndroidBackKeyEvent -= H::Bind(this, h);
    if (handler) AndroidBackKey::AndroidBackKeyEvent += H::Bind(this, handler);
}

// The event is static and outlives this object, so a handler left bound would be called on a
// destroyed controller.
void ClothShopController::OnDestroy() { SetBackKey(nullptr); }

// ---- ClothShopIcon

engine::RectTransform* ClothShopIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

void ClothShopIcon::Awake() {
    if (_soldOutText) _soldOutText->text(TextData::GetText(ClothShopController::SOLD_OUT_TEXT));
}

void ClothShopIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_price) _price->text(std::to_string(param.price));
    const auto* cloth = dynamic_cast<const ClothShopController::ClothIconParamBase*>(&param);
    engine::GameObject* soldOut = _soldOutText ? _soldOutText->gameObject()->parent() : nullptr;
    if (_check) _check->SetActive(param.isNew);
    if (_payType) {
        // A pay type other than Point shows the Dress ticket, and a sprite list too short for it
        // gives no sprite rather than a read past the end.
        const size_t dress = static_cast<size_t>(TicketType::Dress);
        _payType->sprite = param.paytype == PaymantType::Point ? _pointSprite
                           : dress < _ticketSprite.size()      ? _ticketSprite[dress]
                                                               : nullptr;
    }
    // A param that isn't a clothes entry gives a null cloth and is treated like a colour. Count 0
    // shows the price, 1 or more the sold-out mark, and a design shows neither.
    const bool design = cloth && !cloth->colorLayer;
    if (_priceObj) _priceObj->SetActive(!design && param.count == 0);
    if (soldOut) soldOut->SetActive(!design && param.count >= 1);
}

void ClothShopController::RegisterTypes() {
    using engine::ComponentRegistry;
    using C = ClothShopController;
    // The registry knows the fields by these strings. Renaming a member leaves its string as it
    // is; changing the string cuts the link to data that uses the old name.
    ComponentRegistry::Register<C>("ClothShopController")
        .Field("_menuWindowTemplate", &C::_menuWindowTemplate)
        .Field("_subMenuWindowTemplate", &C::_subMenuWindowTemplate)
        .Field("_cursorTemplate", &C::_cursorTemplate)
        .Field("_iconTemplate", &C::_iconTemplate)
        .Field("_paymentTemplate", &C::_paymentTemplate)
        .Field("_mainMenuButtons", &C::_mainMenuButtons)
        .Field("_fadeAnim", &C::_fadeAnim)
        .Field("_shopPreview", &C::_shopPreview)
        .Field("_renderImageLayout", &C::_renderImageLayout)
        .Field("_renderImageMoveSpeed", &C::_renderImageMoveSpeed)
        .Field("_multiSprites", &C::_multiSprites)
        .Field("_dressTabSprites", &C::_dressTabSprites)
        .Field("_skirtTabSprites", &C::_skirtTabSprites)
        .Field("_headTabSprites", &C::_headTabSprites)
        .Field("_glassTabSprites", &C::_glassTabSprites)
        .Field("_neckTabSprites", &C::_neckTabSprites)
        .Field("_bodyTabSprites", &C::_bodyTabSprites)
        .Field("_cameraInputObj", &C::_cameraInputObj)
        .Field("_cameraPosition", &C::_cameraPosition);
    using I = ClothShopIcon;
    ComponentRegistry::Register<I>("ClothShopIcon")
        .Field("_image", &I::_image)
        .Field("_check", &I::_check)
        .Field("_payType", &I::_payType)
        .Field("_pointSprite", &I::_pointSprite)
        .Field("_ticketSprite", &I::_ticketSprite)
        .Field("_priceObj", &I::_priceObj)
        .Field("_price", &I::_price)
        .Field("_soldOutText", &I::_soldOutText)
        .Field("_animator", &I::_animator);
}

}  // namespace Morvane
