/*
 * Builds the item window and its cursor, runs the category row and the pet cards, and drives the
 * shop's steps between browsing, purchase and preview. _state decides which button and back-key
 * handlers act, so each step changes the state first and then calls SyncShopBackKey to match the
 * key to it. A purchase goes from ShopDecide through SwitchPayment to ShopBuy, with _selectId
 * carrying the chosen item across. InitWindow has to come before ShopInit, because the shop wiring
 * is skipped for a window that does not exist. Callbacks handed to other objects hold a reference
 * to the menu and test it before use.
 */
#include "ui/menu/MenuCommon.h"

#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "engine/Time.h"
#include "ui/SwipeMath.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;

namespace {

engine::RectTransform* RectOf(engine::GameObject* o) { return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr; }

void Fade_(engine::GameObject* o, Fade state) {
    if (o) AnimationUtil::ChangeFadeAnim(o, state);
}

// Replaces the listeners, so the setup methods that use it can run again without one click firing
// twice.
void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

engine::Button* ButtonOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void MenuCommonBase::InitWindow(const std::string& empty_text_id, const std::vector<std::string>& tab_text_id_list) {
    // The cursor is made before the window because it is handed to the window ahead of Init.
    CreatePrefab(_cursorObj, _cursorPrefab, nullptr);
    _emptyText = TextData::GetText(empty_text_id);
    _tabTexts.clear();
    for (const auto& key : tab_text_id_list) _tabTexts.push_back(TextData::GetText(key));
    engine::Ref<engine::GameObject> window;
    CreatePrefab(window, _menuWindowPrefab, nullptr);
    _menuWindow = engine::Ref<MenuWindow>(window ? window->GetComponentInChildren<MenuWindow>(true) : nullptr);
    FN_FAIL_COND(!_menuWindow, "MenuCommon: the window template carries no MenuWindow");
    engine::Ref<MenuCommonBase> self(this);
    _menuWindow->_onChangedTargetId = [self](int prev, int target, bool is_new) {
        if (self) self->OnChangedTargetIdBase(prev, target, is_new);
    };
    // Callback and cursor are set before Init, so they are already there if Init reports a tab or
    // a target back to this menu.
    _menuWindow->_cursorObj = _cursorObj;
    _menuWindow->Init(
        _iconPrefab, _tabSprites,
        [self](int tab) {
            if (self) self->OnChangeTab(tab);
        },
        [self](int id, bool selected) {
            if (self) self->OnChangeSelect(id, selected);
        },
        _tabTexts);
    if (_menuWindow->_emptyText) _menuWindow->_emptyText->text(TextData::GetText("SubmenuWindow_DoNotDispItem"));
    // The row's animator is taken from the parent of the first button alone, so the row fades as
    // one group only if the buttons share that parent. With no buttons the animator is not looked
    // up.
    if (!_mainMenuButtons.empty() && _mainMenuButtons[0] && _mainMenuButtons[0]->parent())
        _mainMenuButtonsParent = engine::Ref<engine::Animator>(_mainMenuButtons[0]->parent()->GetComponent<engine::Animator>());
    _menuWindowAnim = engine::Ref<engine::Animator>(_menuWindow->GetComponent<engine::Animator>());
}

void MenuCommonBase::CreatePrefab(engine::Ref<engine::GameObject>& ref_obj, const std::shared_ptr<engine::TemplateAsset>& tree,
                                  engine::GameObject* parent) {
    // Cleared first, so a missing template leaves an empty reference and not the object from an
    // earlier call.
    ref_obj = engine::Ref<engine::GameObject>();
    if (!tree) return;
    // Made under its parent with the template's own local placement.
    ref_obj = engine::Ref<engine::GameObject>(engine::ObjectTree::Instantiate(*tree, parent ? parent : gameObject()));
}

// The first sprite with that name wins; null when there is none.
std::shared_ptr<engine::Sprite> MenuCommonBase::GetSprite(const std::string& name) const {
    for (const auto& sprite : _iconSprites)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

// ---- tickets

void MenuCommonBase::SetTicketCount(int index, int value) {
    if (index >= 0 && index < kTicketKinds) _tickets[index] = value;
}
// An index outside the ticket kinds reads as 0, and the two setters ignore it.
int MenuCommonBase::GetTicketCount(int index) const { return index >= 0 && index < kTicketKinds ? _tickets[index] : 0; }
void MenuCommonBase::AddTicketCount(int index, int value) {
    if (index >= 0 && index < kTicketKinds) _tickets[index] += value;
}

// ---- main-menu row

void MenuCommonBase::ChangeAnimMainMenuButton(int select_index) {
    // The lookup gives null for an index outside the row, so an empty row is harmless. A negative
    // select_index highlights the current button again.
    auto button = [this](int i) { return i >= 0 && i < static_cast<int>(_mainMenuButtons.size()) ? _mainMenuButtons[i].get() : nullptr; };
    if (auto* b = button(_mainMenuIndex)) AnimationUtil::ChangeButtonAnim(b, ButtonAnim::Normal);
    if (auto* b = button(select_index < 0 ? _mainMenuIndex : select_index)) AnimationUtil::ChangeButtonAnim(b, ButtonAnim::Highlighted);
}

// A move of 0 is allowed: it places the cursor and reports the current button again, but without a
// sound. The row does not wrap, so with 4 buttons a step of 1 from index 3 is refused.
void MenuCommonBase::MoveMainMenu(int move_val) {
    const int target = _mainMenuIndex + move_val;
    if (target < 0 || target >= static_cast<int>(_mainMenuButtons.size())) {
        PlayerNotice::Refuse("nothing further that way");
        return;
    }
    // Has to run before _mainMenuIndex changes, since it uses the old index to set the previous
    // button back to normal.
    ChangeAnimMainMenuButton(target);
    _mainMenuIndex = target;
    engine::RectTransform* cursor = RectOf(_cursorObj.get());
    if (engine::RectTransform* at = RectOf(_mainMenuButtons[target].get()); cursor && at) {
        // As a child of the button, with both anchors at its middle and no offset, the cursor sits
        // centred on it.
        cursor->SetParent(at, false);
        cursor->anchorMin({0.5f, 0.5f});
        cursor->anchorMax({0.5f, 0.5f});
        cursor->anchoredPosition({0.0f, 0.0f});
    }
    if (_onChangedParent) _onChangedParent(target);
    if (move_val != 0) PlayMenuSE("select");
}

// Jumps straight to a button. Unlike MoveMainMenu it leaves the cursor where it is and refuses the
// current index.
void MenuCommonBase::SetMainMenu(int next_index) {
    if (next_index < 0 || next_index >= static_cast<int>(_mainMenuButtons.size()) || next_index == _mainMenuIndex) {
        PlayerNotice::Refuse(next_index == _mainMenuIndex ? "already chosen" : "");
        return;
    }
    ChangeAnimMainMenuButton(next_index);
    _mainMenuIndex = next_index;
    if (_onChangedParent) _onChangedParent(next_index);
    PlayMenuSE("select");
}

// ---- fades and closing

void MenuCommonBase::ChangeFade(Fade state) {
    AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), state);
    AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), state);
}

void MenuCommonBase::ChangeFadeWindow(Fade state) { AnimationUtil::ChangeFadeAnim(_menuWindowAnim.get(), state); }

// Starts the fade, then waits until the row's animator has left its idle state, which is not the
// same as the fade being over. The animator is copied to a local, so the loop does not touch the
// menu and ends when the animator goes away. Without an animator it does not wait.
engine::Routine MenuCommonBase::FinishModeCoroutine() {
    ChangeFade(Fade::FadeOut);
    engine::Ref<engine::Animator> group = _mainMenuButtonsParent;
    while (group && group->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
}

// ---- pet cards

engine::GameObject* MenuCommonBase::Card(int index) const {
    // Null for an index without a card, which lets callers pass an index they have not checked.
    return index >= 0 && index < static_cast<int>(_petinfo.size()) ? _petinfo[index].get() : nullptr;
}

// Grows or shrinks the card list to n, with negative values taken as 0. Cards that already exist
// keep their place and data; new ones start in the Init state, and only the one at _petIndex fades
// in.
void MenuCommonBase::PetMax(int n) {
    n = std::max(n, 0);
    _petMax = n;
    if (static_cast<int>(_petinfo.size()) > n) _petinfo.resize(n);  // dropped from the list, not destroyed
    if (static_cast<int>(_animalData.size()) > n) _animalData.resize(n);
    for (int i = static_cast<int>(_petinfo.size()); i < n; ++i) {
        // _petInfoTemp only carries the new card from CreatePrefab into the list and is emptied
        // again afterwards.
        CreatePrefab(_petInfoTemp, _petinfoPrefab, _petInfoParent ? _petInfoParent.get() : gameObject());
        _petinfo.push_back(_petInfoTemp);
        _petInfoTemp = engine::Ref<engine::GameObject>();
        _animalData.resize(_petinfo.size());
        Fade_(Card(i), Fade::Init);
        if (i == _petIndex) Fade_(Card(i), Fade::FadeIn);
    }
    // Kinds already set are kept, and added entries read Dog until someone sets them.
    PetType.resize(n, Animal::Dog);
}

void MenuCommonBase::SwitchPetInfo(int move_val) {
    if (_petMax <= 0) return;
    // Wraps at both ends: with 3 cards, 2 + 1 gives 0 and 0 - 1 gives 2. This is not a modulo, so
    // any step past an end lands on the card at the opposite end.
    int next = _petIndex + move_val;
    if (next < 0) next = _petMax - 1;
    else if (next >= _petMax) next = 0;
    PlayMenuSE("switchAnimal");
    Fade_(Card(_petIndex), Fade::FadeOut);
    Fade_(Card(next), Fade::FadeIn);
    _petIndex = next;
}

void MenuCommonBase::SelectPetInfo(int pet_index) {
    if (pet_index != _petIndex) PlayMenuSE("switchAnimal");
    _petIndex = pet_index;
    for (int i = 0; i < static_cast<int>(_petinfo.size()); ++i) {
        engine::GameObject* card = Card(i);
        if (!card) continue;
        if (auto* anim = card->GetComponent<engine::Animator>()) {
            // A trigger stays set until a transition uses it, so leftovers from quick switching
            // are cleared before the new fade is requested.
            anim->ResetTrigger("FadeIn");
            anim->ResetTrigger("FadeOut");
        }
        Fade_(card, i == pet_index ? Fade::FadeIn : Fade::FadeOut);
    }
}

void MenuCommonBase::PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data) {
    engine::GameObject* card = Card(pet_num);
    if (pet_num >= _petMax || !card) return;
    if (auto* info = card->GetComponentInChildren<PetInfo>(true)) info->SetAnimalStatus(animal_data);
}

// ---- cursor refresh

void MenuCommonBase::DispAmount() {
    if (_menuWindow) _menuWindow->UpdateIconParam();
}

void MenuCommonBase::RefreshPrevious(int prev_id, int target_id, bool always) {
    if (!_menuWindow) return;
    // With always set, any real id (0 or more) is refreshed even if the cursor stayed on it;
    // otherwise only a changed id is. For prev 5 and target 5, the first form refreshes and the
    // second does not.
    if (always ? prev_id >= 0 : prev_id != target_id) _menuWindow->UpdateIconParam(prev_id);
}

// ---- the shop flow

void MenuCommonBase::ShopInit(int mainMenuIndex, bool placeRenderImage) {
    _mainMenuIndex = mainMenuIndex;
    // The state must be Window before SetupShopWindowButton runs, because the back key is chosen
    // from the state there.
    ChangeState(State::Window);
    if (_menuWindow) _menuWindow->ChangeCursorTargetIcon(0, false, false);
    ChangeFadeWindow(Fade::FadeIn);
    if (mainMenuIndex >= 0 && mainMenuIndex < static_cast<int>(_mainMenuButtons.size()))
        AnimationUtil::ChangeButtonAnim(_mainMenuButtons[static_cast<size_t>(mainMenuIndex)].get(), ButtonAnim::Highlighted);
    if (_shopPreview) {
        Fade_(_shopPreview->gameObject(), Fade::Init);
        if (_menuWindow && _menuWindow->_preview) _menuWindow->_preview->gameObject()->SetActive(true);
    }
    SetupShopMainMenuButton();
    SetupShopWindowButton();
    SetupShopPaymentButton();
    SetupShopPreviewButton();
    if (placeRenderImage && _renderImageLayout) _renderImageLayout->anchoredPosition(_renderImageTargetPos);
}

// All three handlers are removed before one is added, so at most one of them is registered for
// this menu however often this runs. Null leaves none.
void MenuCommonBase::SetShopBackKey(void (MenuCommonBase::*handler)()) {
    using H = AndroidBackKey::Handler;
    AndroidBackKey::AndroidBackKeyEvent -= H::Bind(this, &MenuCommonBase::OnShopWindowBackButton);
    AndroidBackKey::AndroidBackKeyEvent -= H::Bind(this, &MenuCommonBase::OnShopPaymentBackButton);
    AndroidBackKey::AndroidBackKeyEvent -= H::Bind(this, &MenuCommonBase::OnShopPreviewBackButton);
    if (handler) AndroidBackKey::AndroidBackKeyEvent += H::Bind(this, handler);
}

void MenuCommonBase::SyncShopBackKey() {
    switch (_state) {
        case State::Window: return SetShopBackKey(&MenuCommonBase::OnShopWindowBackButton);
        // In the shop flow, Game is the state while the purchase window is open.
        case State::Game: return SetShopBackKey(&MenuCommonBase::OnShopPaymentBackButton);
        case State::Preview: return SetShopBackKey(&MenuCommonBase::OnShopPreviewBackButton);
        default: return SetShopBackKey(nullptr);
    }
}

// The event lives outside the menu, so a handler left on it would still be called after the menu
// is destroyed.
void MenuCommonBase::OnDestroy() { SetShopBackKey(nullptr); }

void MenuCommonBase::SetupShopMainMenuButton() {
    engine::Ref<MenuCommonBase> self(this);
    for (int i = 0; i < static_cast<int>(_mainMenuButtons.size()); ++i)
        Bind(ButtonOf(_mainMenuButtons[i].get()), [self, i] {
            if (!self || self->_state != State::Window) return;
            if (i == self->_mainMenuIndex) {
                PlayerNotice::Refuse("already chosen");
                return;
            }
            self->ChangeFadeWindow(Fade::FadeOut);
            self->ChangeAnimMainMenuButton(i);
            self->_mainMenuIndex = i;
            // The listener runs before OnChangeTab(0), so item changes it makes are already in the
            // list that gets filtered. The tab position and the cursor are then reset to match tab
            // 0.
            if (self->_onChangedParent) self->_onChangedParent(i);
            self->OnChangeTab(0);
            if (self->_menuWindow) {
                self->_menuWindow->ResetTabPosition();
                self->_menuWindow->ChangeCursorTargetIcon(0, false, false);
            }
            self->ChangeFadeWindow(Fade::FadeIn);
            PlayMenuSE("select");
        });
}

void MenuCommonBase::ShopDecide() {
    if (_state != State::Window || !_menuWindow) return;
    _menuWindow->ExecDecide();
    // ExecDecide reports through PressAButton whether the decision should open the purchase. The
    // flag is cleared here so that one press counts once.
    if (_menuWindow->PressAButton) {
        SwitchPayment(true, false);
        _menuWindow->PressAButton = false;
    }
    SyncShopBackKey();
}

void MenuCommonBase::SetupWindowButtons(std::function<void()> decide, std::function<void()> back,
                                        std::function<void()> select_remove) {
    if (!_menuWindow) return;
    engine::Ref<MenuCommonBase> self(this);
    // Wraps an action so that it runs only while the menu lives and does nothing when it is empty.
    // Callers can therefore pass lambdas that capture a bare this, as SetupShopWindowButton does.
    auto guarded = [self](std::function<void()> action) {
        return [self, action = std::move(action)] {
            if (self && action) action();
        };
    };
    std::function<void()> on_decide = guarded(std::move(decide));
    std::function<void(int)> removed;
    if (select_remove)
        removed = [self](int index) {
            if (self && self->_menuWindow) self->_menuWindow->ChangeCursorTargetIcon(index, false, false);
        };
    _menuWindow->SetupIconButton(
        [self](int index) {
            if (self && self->_state == State::Window && self->_menuWindow) self->_menuWindow->ExecMove(index, false);
        },
        on_decide, removed);
    _menuWindow->SetupControlButton(on_decide, guarded(std::move(back)), removed);
    if (select_remove) _menuWindow->OnSelectRemoveButton = guarded(std::move(select_remove));
}

void MenuCommonBase::SetupShopWindowButton() {
    if (!_menuWindow) return;
    SetupWindowButtons([this] { ShopDecide(); }, [this] { OnShopWindowBackButton(); });
    SyncShopBackKey();
}

void MenuCommonBase::SwitchPayment(bool active, bool muteSE) {
    // Read before the selection is cleared at the end of this method, because ShopBuy later sells
    // the item under _selectId.
    _selectId = _menuWindow ? _menuWindow->GetSelectId() : MenuWindowBase::NON_SELECTED_ID;
    if (active) {
        // An id that is not in the list is refused: no other item is priced or sold in its place.
        MenuIconParam* item = FirstItem(_selectId);
        if (!item) {
            if (!muteSE) PlayerNotice::Refuse("nothing chosen");
        } else {
            const int max = PaymentMax(*item);
            if (_payment) {
                if (_payment->DispImage) _payment->DispImage->sprite = item->sprite;
                // What the player can spend: money for items priced in points, otherwise tickets
                // of the kind in use.
                const int held = item->paytype == PaymantType::Point ? _money : GetTicketCount(static_cast<int>(_useTicketType));
                _payment->SetHaveItem(item->count, held);
                _payment->SetPayment(item->price, item->description, item->paytype, _useTicketType, 1, max);
            }
            // With the default limit of 99, an item held 99 times only brings up the dialog and
            // the state stays Window, while one held 98 times opens the purchase.
            if (item->count >= max) {
                EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText("Shop_Dialog_AmountMax"));
            } else {
                ChangeState(State::Game);
                AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::FadeOut);
                Fade_(_menuWindow ? _menuWindow->gameObject() : nullptr, Fade::FadeOut);
                Fade_(_paymentObj.get(), Fade::FadeIn);
                if (_menuWindow) {
                    _menuWindow->OutFocus();
                    _menuWindow->CreateParticle(false);
                }
            }
            if (!muteSE) PlayMenuSE("next");
        }
    } else {
        ChangeState(State::Window);
        Fade_(_paymentObj.get(), Fade::FadeOut);
        Fade_(_menuWindow ? _menuWindow->gameObject() : nullptr, Fade::FadeIn);
        AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::FadeIn);
        // Puts the cursor back on the icon it was on before the purchase window opened.
        if (_menuWindow) _menuWindow->ChangeCursorTargetIcon(_menuWindow->_selectIndex, false, false);
        if (!muteSE) PlayMenuSE("back");
    }
    // With the selection cleared, the next decide on the same item opens the purchase again.
    if (_menuWindow) _menuWindow->SetSelectId(MenuWindowBase::NON_SELECTED_ID);
}

void MenuCommonBase::ShopBuy() {
    if (_state != State::Game || !_payment) return;
    if (_payment->_priceOver || _payment->BuyAmount <= 0) {
        PlayerNotice::Refuse(_payment->_priceOver ? PlayerNotice::ShortOf(_payment->PayType) : "the amount is 0");
        return;
    }
    const int amount = _payment->BuyAmount;
    // An unset callback counts as a refusal. Nothing has been changed at this point, so the player
    // can alter the amount or go back.
    if (!_onPurchase || !_onPurchase(_selectId, amount)) return;  // refused: the purchase window stays open
    // Added before DispAmount so that the icons show the new number: 3 held plus 2 bought gives 5.
    // Neither _money nor the tickets are changed in this method.
    if (MenuIconParam* item = FirstCurrentItem(_selectId)) item->count += amount;
    DispAmount();
    if (_menuWindow) _menuWindow->CreateParticle(true);
    // Closes without the back sound, since this is a completed purchase and not a cancel.
    SwitchPayment(false, true);
    SyncShopBackKey();
}

void MenuCommonBase::SetupShopPaymentButton() {
    if (!_payment) return;
    engine::Ref<MenuCommonBase> self(this);
    _payment->SetupControlButton(
        [self] {
            if (self) self->ShopBuy();
        },
        [self] {
            if (self) self->OnShopPaymentBackButton();
        });
}

void MenuCommonBase::OnShopPreviewButton() {
    if (_state != State::Window) return;
    // An empty list is refused before the state changes, so the window keeps the focus.
    if (!_menuWindow || _menuWindow->IconsCount() == 0) {
        PlayerNotice::Refuse("nothing to preview");
        return;
    }
    ChangeState(State::Preview);
    ChangeFadeWindow(Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::FadeOut);
    Fade_(_shopPreview ? _shopPreview->gameObject() : nullptr, Fade::FadeIn);
    PlayMenuSE("next");
    StartRenderImageMove(true);
    SyncShopBackKey();
}

void MenuCommonBase::SetupShopPreviewButton() {
    engine::Ref<MenuCommonBase> self(this);
    if (_menuWindow) Bind(_menuWindow->_preview.get(), [self] {
            if (self) self->OnShopPreviewButton();
        });
    if (_shopPreview) Bind(_shopPreview->_backButton.get(), [self] {
            if (self) self->OnShopPreviewBackButton();
        });
}

// Undoes OnShopPreviewButton step by step: state, fades, image position and back key.
void MenuCommonBase::OnShopPreviewBackButton() {
    if (_state != State::Preview) return;
    ChangeState(State::Window);
    Fade_(_shopPreview ? _shopPreview->gameObject() : nullptr, Fade::FadeOut);
    ChangeFadeWindow(Fade::FadeIn);
    AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent.get(), Fade::FadeIn);
    PlayMenuSE("back");
    StartRenderImageMove(false);
    SyncShopBackKey();
}

void MenuCommonBase::OnShopPaymentBackButton() {
    if (_state != State::Game) return;
    if (_menuWindow) _menuWindow->CreateParticle(false);
    SwitchPayment(false, false);
    SyncShopBackKey();
}

void MenuCommonBase::OnShopWindowBackButton() {
    if (_state != State::Window) return;
    // The key is released before FinishMode, so another press while the menu closes does not come
    // back here.
    SetShopBackKey(nullptr);
    FinishMode();
}

// ---- preview image slide

void MenuCommonBase::StartRenderImageMove(bool isPreview) {
    // A slide still under way is stopped first, otherwise two routines would write the same
    // position each frame. The new slide starts from wherever the image is, so reversing halfway
    // does not jump.
    StopRoutine(_renderImageMoveAnimCoroutine);
    _renderImageMoveAnimCoroutine = StartRoutine(RenderImageMoveAnim(isPreview));
}

engine::Routine MenuCommonBase::RenderImageMoveAnim(bool isPreview) {
    // The preview position is (0, 0); leaving the preview returns to _renderImageTargetPos, where
    // ShopInit can place the image.
    return SlideAnchoredPosition(_renderImageLayout, isPreview ? glm::vec2(0.0f) : _renderImageTargetPos, _renderImageMoveSpeed);
}

// The parameters are taken by value because the routine outlives the call that made it.
engine::Routine SlideAnchoredPosition(engine::Ref<engine::RectTransform> image, glm::vec2 target, float speed) {
    if (!image) co_return;
    float elapsed = 0.0f;
    const glm::vec2 start = image->anchoredPosition();
    // The image is tested again after every frame, so the routine ends quietly if it is destroyed
    // on the way.
    while (image) {
        // elapsed is progress and not seconds: at speed 2 it reaches 1 after half a second. The
        // last step usually overshoots 1, so the next pass writes the exact target and ends.
        if (elapsed >= 1.0f) {
            image->anchoredPosition(target);
            co_return;
        }
        elapsed += engine::Time::deltaTime() * speed;
        image->anchoredPosition(start + (target - start) * SwipeMath::SmoothStep01(elapsed));
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
