/*
 * Takes an item menu from its templates to its closing event. PetMax sizes the per-pet lists,
 * CreateWindow builds the window and cards and copies the window's references into the
 * controller's own lists, and Init then resets selection and animators, so they belong in that
 * order. From there the selection fields are shared state, which the animation, cursor and icon
 * methods read. Icons work by polling: the controller stores values in them, and an icon redraws
 * what differs from the frame before. Closing takes two steps: HideAllWindow starts the fade, and
 * WindowUpdate notices its end and has the event raised.
 */
#include "ui/menu/SubMenuController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

namespace {

// Accepts null, so callers can pass the result of a component lookup unchecked.
void Trigger(engine::Animator* anim, std::string_view name) {
    if (anim) anim->SetTrigger(name);
}
void Reset(engine::Animator* anim, std::initializer_list<std::string_view> names) {
    if (!anim) return;
    for (auto n : names) anim->ResetTrigger(n);
}
// Sets `on` after resetting `off`.
void Swap(engine::Animator* anim, std::string_view on, std::string_view off) {
    // The opposite trigger is cleared first, so a request still pending from an earlier call
    // cannot play after the new one.
    Reset(anim, {off});
    Trigger(anim, on);
}
// Null for a null or childless object, which lets calls be nested without checks in between.
engine::GameObject* FirstChild(engine::GameObject* o) { return o && o->childCount() > 0 ? o->GetChild(0) : nullptr; }
// The button animator of an icon slot: on the first child of the slot's first child.
engine::Animator* SlotButton(engine::RectTransform* slot) {
    engine::GameObject* inner = FirstChild(FirstChild(slot ? slot->gameObject() : nullptr));
    return inner ? inner->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// ---- IconManage

void IconManage::DrawRemove() {
    if (CheckRemove && ImageRemove) ImageRemove->SetActive(_remove);
    if (CheckRemoveOthers && ImageRemoveOthers) ImageRemoveOthers->SetActive(_removeOthers);
}
void IconManage::DrawAmount() {
    // Shows what is left, not what is owned: 5 owned with 2 in use gives "x3".
    if (CheckAmount && TextAmount) TextAmount->text("x" + std::to_string(_amount - _usingAmount));
}
void IconManage::DrawDurable() {
    if (CheckDurable && TextDurable) TextDurable->text(std::to_string(_durable));
}

void IconManage::SpriteLoad() {
    if (!CheckImage || !ImageMain || !_spriteManager || _spriteManager->_spriteSet.empty()) return;
    const auto& set = _spriteManager->_spriteSet;
    // An id outside the set falls back to the first sprite; the empty-set check above is what
    // makes front() legal.
    ImageMain->sprite = _iconId >= 0 && _iconId < static_cast<int>(set.size()) ? set[_iconId] : set.front();
}

// Two-level lookup: _parentSelect picks the clothes list and _iconId the sprite in it. Unlike
// SpriteLoad, an index out of range leaves the current picture alone.
void IconManage::DrawClothes() {
    if (!CheckClothes || !ImageMain || !_spriteManager) return;
    const auto& lists = _spriteManager->_spriteClothes;
    if (_parentSelect < 0 || _parentSelect >= static_cast<int>(lists.size())) return;
    const auto& list = lists[_parentSelect]._spriteList;
    if (_iconId >= 0 && _iconId < static_cast<int>(list.size())) ImageMain->sprite = list[_iconId];
}

void IconManage::DrawEveryFrame() {
    // Where the release level is checked, an item not yet released hides its "new" mark even if
    // _new is set.
    if (CheckNew && ImageNew) ImageNew->enabled(_new && !(CheckReleaseLevel && !_releaseLevel));
    if (CheckPurchase) {
        if (ObjPurchase) ObjPurchase->SetActive(_purchase);
        if (ObjPrice) ObjPrice->SetActive(!_purchase);
    }
    // A ticket price shows the ticket's own sprite, a money price the one saved in Start. A ticket
    // number outside IconSprite leaves the icon as it is, and a purchased item skips this because
    // its price is hidden.
    if (CheckTicket && MoneyIcon && !_purchase) {
        if (_ticket && _ticketNum >= 0 && _ticketNum < static_cast<int>(IconSprite.size())) MoneyIcon->sprite = IconSprite[_ticketNum];
        else if (!_ticket) MoneyIcon->sprite = _moneySprite;
    }
    if (CheckPrice && TextPrice && !_purchase) TextPrice->text(std::to_string(_price));
}

void IconManage::MemoryPrev() {
    _prevRemove = _remove;
    _prevRemoveOthers = _removeOthers;
    // Stores the difference, matching what DrawAmount prints: if both counts rise by one, the text
    // stays right and no redraw is needed.
    _prevAmount = _amount - _usingAmount;
    _prevDurable = _durable;
    _prevId = _iconId;
}

void IconManage::Start() {
    // Must come before DrawEveryFrame, which may put a ticket sprite on MoneyIcon; the scene's
    // money sprite would then be lost.
    if (CheckTicket && MoneyIcon) _moneySprite = MoneyIcon->sprite;
    DrawRemove();
    DrawAmount();
    DrawDurable();
    SpriteLoad();
    // Follows SpriteLoad, so at start the clothes picture wins when both CheckImage and
    // CheckClothes are on.
    DrawClothes();
    DrawEveryFrame();
    MemoryPrev();
}

void IconManage::Update() {
    // The setters only store values; this comparison is where a change made since the last frame
    // reaches the screen.
    if (_remove != _prevRemove || _removeOthers != _prevRemoveOthers) DrawRemove();
    if (_amount - _usingAmount != _prevAmount) DrawAmount();
    if (_durable != _prevDurable) DrawDurable();
    if (_iconId != _prevId) SpriteLoad();
    DrawEveryFrame();
    // Has to stay last: taken before the comparisons, it would make every value look unchanged.
    MemoryPrev();
}

// ---- SubMenuWindow

const IconRect& SubMenuWindow::Page(int page) {
    // `page` must not be negative. The list grows to reach it, so Page(2) on an empty list makes
    // three entries. That growth can move the entries, so a reference returned earlier must not be
    // used after a call with a higher page.
    if (static_cast<int>(_iconRect.size()) <= page) _iconRect.resize(page + 1);
    IconRect& rect = _iconRect[page];
    // Children are read once and kept: a filled page does not notice slots added to its parent
    // later, while an empty one is read again on the next call.
    if (rect.Rect.empty() && page < static_cast<int>(_iconRectParent.size()) && _iconRectParent[page]) {
        engine::GameObject* parent = _iconRectParent[page]->gameObject();
        // A child whose transform is not a RectTransform still gets an entry, an empty one, so
        // slot index and child index stay equal.
        for (int i = 0; i < parent->childCount(); ++i)
            rect.Rect.emplace_back(dynamic_cast<engine::RectTransform*>(parent->GetChild(i)->transform()));
    }
    return rect;
}

// ---- SubMenuController: pets and callbacks

void SubMenuController::PetMax(int n) {
    // Resizing keeps the choices already made: going from 2 to 3 pets adds one entry of -1
    // (nothing chosen) and one default type. CreateWindow makes as many cards as this count, so
    // set it first.
    n = std::max(n, 0);
    _petMax = n;
    _idMemory.resize(n, -1);
    _petType.resize(n, Animal::Dog);
}

void SubMenuController::InvokeOnChangedTarget(int id, bool is_new) {
    // One listener at most is told: the layered one, with layer 0, serves as fallback when no
    // plain listener is set.
    if (OnChangedTarget) OnChangedTarget(id, is_new);
    else InvokeOnChangedLayeredTarget(0, id, is_new);
}
void SubMenuController::InvokeOnChangedLayeredTarget(int layer, int id, bool is_new) {
    if (OnChangedLayeredTarget) OnChangedLayeredTarget(layer, id, is_new);
}
void SubMenuController::InvokeOnChangedLayer(int layer) {
    if (OnChangedLayer) OnChangedLayer(layer);
}
void SubMenuController::InvokeOnChangedParentIndex(int prev, int crnt) {
    if (OnChangedParentIndex) OnChangedParentIndex(prev, crnt);
}
void SubMenuController::InvokeOnReturnParentMenu() {
    if (OnReturnParentMenu) OnReturnParentMenu();
}
void SubMenuController::InvokeOnChangedSelected(bool selected) {
    if (OnChangedSelected) OnChangedSelected(selected);
}

// ---- building

void SubMenuController::CreateWindow() {
    FN_FAIL_COND(!_prefabWindow, "SubMenuController: no window template");
    engine::GameObject* window = engine::ObjectTree::Instantiate(*_prefabWindow, gameObject());
    FN_FAIL_COND(!window, "SubMenuController: the window template holds no object");
    // The window becomes the first child of this object, or the second for the food shop, where
    // one child stays ahead of it.
    window->transform()->SetSiblingIndex(_mode == MenuMode::FoodShop ? 1 : 0);
    window->transform()->localScale({1, 1, 1});
    _windowObj = engine::Ref<engine::GameObject>(window);
    _subMenuWindow = engine::Ref<SubMenuWindow>(window->GetComponent<SubMenuWindow>());
    _windowAnim = engine::Ref<engine::Animator>(window->GetComponent<engine::Animator>());
    if (SubMenuWindow* w = _subMenuWindow.get()) {
        // The controller is itself a SubMenuWindow, and its other methods use its own lists, so
        // the window's references are copied over. They are appended, so a second call would add
        // the pages again behind the first set.
        for (int i = 0; i < _categoryCnt; ++i) {
            if (i < static_cast<int>(w->_iconRectParent.size())) _iconRectParent.push_back(w->_iconRectParent[i]);
            IconRect page;
            const IconRect& slots = w->Page(i);
            // Takes at most _buttonCnt slots: with 8 allowed and 10 children, the last two are
            // left out. Page() on the controller later returns this shortened list, unless it is
            // empty, in which case it reads the parent's children.
            for (int j = 0; j < _buttonCnt && j < static_cast<int>(slots.Rect.size()); ++j) page.Rect.push_back(slots.Rect[j]);
            _iconRect.push_back(page);
            if (i < static_cast<int>(w->_categoryAnim.size())) {
                _categoryAnim.push_back(w->_categoryAnim[i]);
                // Without this flag the tab switches itself off in its own Start or Update, which
                // is how tabs beyond _categoryCnt disappear.
                if (auto* tab = w->_categoryAnim[i] ? w->_categoryAnim[i]->GetComponent<CategoryManager>() : nullptr)
                    tab->_categoryEnabled = true;
            }
        }
        _scrollbarRect = w->_scrollbarRect;
        _windowArrow = w->_windowArrow;
        _windowDescription = w->_windowDescription;
        _windowTitle = w->_windowTitle;
        _itemEmpty = w->_itemEmpty;
    }
    if (_prefabInfo) {
        // Grows the list but never cuts it, as the scene may list more cards than there are pets.
        // The three lists below take the same size so that one index fits all four.
        if (static_cast<int>(_petInfoParent.size()) < _petMax) _petInfoParent.resize(_petMax);
        _petInfoAnim.resize(_petInfoParent.size());
        _petInfoOn.resize(_petInfoParent.size());
        _petInfoOff.resize(_petInfoParent.size());
        for (int i = 0; i < _petMax; ++i) {
            engine::GameObject* card = engine::ObjectTree::Instantiate(*_prefabInfo, gameObject());
            if (!card) continue;
            // Cards are stacked in steps of 117: card 0 stays at the template's position and card
            // 2 is moved by 234 in y. In the clothes menu they all keep the template's position.
            if (_mode != MenuMode::Clothes) card->transform()->localPosition(card->transform()->localPosition() + glm::vec3(0, CARD_STEP * i, 0));
            card->transform()->localScale({1, 1, 1});
            _petInfoParent[i] = engine::Ref<engine::GameObject>(card);
            _petInfoAnim[i] = engine::Ref<engine::Animator>(card->GetComponent<engine::Animator>());
            PetInfo* info = card->GetComponentInChildren<PetInfo>(true);
            if (info) {
                _petInfoOn[i] = engine::Ref<engine::Image>(info->_infoOn ? info->_infoOn->GetComponent<engine::Image>() : nullptr);
                _petInfoOff[i] = engine::Ref<engine::Image>(info->_infoOff ? info->_infoOff->GetComponent<engine::Image>() : nullptr);
                if (_mode == MenuMode::Clothes) {
                    if (_petInfoOn[i]) _petInfoOn[i]->enabled(true);
                    if (_petInfoOff[i]) _petInfoOff[i]->enabled(false);
                }
                // Hands over a status that PetStatusFillIn received before the card existed.
                if (i < static_cast<int>(_tmpAnimalDataList.size()) && _tmpAnimalDataList[i])
                    info->SetAnimalStatus(&*_tmpAnimalDataList[i]);
            }
            // Appended behind the scene's own entries, so the card fades with the window. The
            // entry may be empty, which WindoAnimControll tolerates.
            _fade.push_back(_petInfoAnim[i]);
        }
    }
    // From here PetStatusFillIn writes to the cards directly. The records passed to
    // SetAnimalStatus above lived in this list, so a card must not hold on to that pointer.
    _tmpAnimalDataList.clear();
}

void SubMenuController::CreateCursor() {
    // Made without a parent; CursolPosChange later attaches it beside the object it marks.
    if (_cursorPrefab) _cursor = engine::Ref<engine::GameObject>(engine::ObjectTree::Instantiate(*_cursorPrefab));
}

void SubMenuController::ChangePetInfoActive() {
    for (int i = 0; i < _petMax && i < static_cast<int>(_petInfoParent.size()); ++i)
        if (_petInfoParent[i]) _petInfoParent[i]->SetActive(true);
}

void SubMenuController::PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data) {
    if (pet_num < 0) return;
    // The first card stands for all: while it is absent, statuses are stored instead of shown.
    const bool cardsMade = !_petInfoParent.empty() && _petInfoParent[0];
    if (!cardsMade) {
        // Kept for CreateWindow; the list grows to the pet's index when the scene lists fewer cards.
        const size_t size = std::max(_petInfoParent.size(), static_cast<size_t>(pet_num) + 1);
        if (_tmpAnimalDataList.size() < size) _tmpAnimalDataList.resize(size);
        // Stores a copy, so the caller's record may go away before CreateWindow runs. Null erases
        // a status stored earlier.
        _tmpAnimalDataList[pet_num] = animal_data ? std::optional<AnimalDataAccessor>(*animal_data) : std::nullopt;
    } else if (pet_num < static_cast<int>(_petInfoParent.size()) && _petInfoParent[pet_num]) {
        if (auto* info = _petInfoParent[pet_num]->GetComponentInChildren<PetInfo>(true)) info->SetAnimalStatus(animal_data);
    }
    // Done whether or not the card exists. A null record leaves the last known type, and a pet
    // beyond the PetMax size is ignored.
    if (animal_data && pet_num < static_cast<int>(_petType.size())) _petType[pet_num] = animal_data->Data().animal;
}

void SubMenuController::Init() {
    for (int i = 0; i < _petMax && i < static_cast<int>(_idMemory.size()); ++i) _idMemory[i] = -1;
    if (_prefabInfo) ChangePetInfoActive();
    _categorySelect = _buttonSelect = 0;
    // Cleared before SetAnimParentButton below, which takes _selectComp as its `comp` argument.
    _selectComp = _windowNow = false;
    CategoryAnimControll(0);
    SetAnimWindowButton(0, 0);
    // All pages go to their initial state first, then page 0 alone is faded in, matching the
    // category selected above.
    for (const auto& page : _iconRectParent)
        if (page) Trigger(page->GetComponent<engine::Animator>(), "Init");
    if (!_iconRectParent.empty() && _iconRectParent[0]) Trigger(_iconRectParent[0]->GetComponent<engine::Animator>(), "FadeIn");
    // _parentSelect is not reset here, so the button chosen before stays the highlighted one.
    SetAnimParentButton(_parentSelect, false, _selectComp);
    if (_mode != MenuMode::Clothes) ChangeCategorySprite(0);
}

// ---- animation

void SubMenuController::WindoAnimControll(engine::Animator* anim, OptBool reset, OptBool fade_in, OptBool init) {
    // An animator whose object is inactive gets no triggers at all, resets included.
    if (!anim || !anim->gameObject()->activeInHierarchy()) return;
    if (reset.value_or(false)) Reset(anim, {"Init", "FadeIn", "FadeOut"});
    // Three cases: true fades in, false fades out, unset leaves the fade alone. HideAllWindow
    // passes ({}, false) and so sends just FadeOut.
    if (fade_in) *fade_in ? Swap(anim, "FadeIn", "FadeOut") : Swap(anim, "FadeOut", "FadeIn");
    if (init.value_or(false)) Trigger(anim, "Init");
}

// WindowUpdate calls this on every pass, so the tabs keep following _categorySelect without being
// told of a change. An index that matches no tab sets them all to normal.
void SubMenuController::CategoryAnimControll(int select) {
    for (int i = 0; i < _categoryCnt && i < static_cast<int>(_categoryAnim.size()); ++i) {
        if (i == select) Swap(_categoryAnim[i].get(), TAB_ANIMATOR_HIGHLIGHTED, TAB_ANIMATOR_NORMAL);
        else Swap(_categoryAnim[i].get(), TAB_ANIMATOR_NORMAL, TAB_ANIMATOR_HIGHLIGHTED);
    }
}

// `press` has three cases for the chosen button: true sends Pressed and FadeIn, false sends
// FadeIn, and unset merely clears its old triggers. The other buttons fade out in each case.
void SubMenuController::SetAnimParentButton(int button_num, OptBool press, bool comp) {
    const bool meal = _mode == MenuMode::Meal;
    for (int i = 0; i < static_cast<int>(_parentButton.size()); ++i) {
        engine::Animator* anim = _parentButton[i].get();
        Reset(anim, {"Pressed", "FadeIn", "FadeOut"});
        if (i != button_num) {
            // In the meal menu button 0 is special: it is never faded out, and when chosen it
            // fades in only if `comp` is set.
            if (!(meal && i == 0)) Trigger(anim, "FadeOut");
        } else if (press) {
            if (*press) Trigger(anim, "Pressed");
            if (!(meal && i == 0 && !comp)) Trigger(anim, "FadeIn");
        }
    }
}

void SubMenuController::SetAnimWindowButton(int category, int button, OptBool press) {
    if (press.value_or(false)) {
        if (category >= 0 && category < static_cast<int>(_iconRect.size()) && button >= 0 &&
            button < static_cast<int>(_iconRect[category].Rect.size()))
            Trigger(SlotButton(_iconRect[category].Rect[button].get()), "Pressed");
        press.reset();
    }
    for (int i = 0; i < static_cast<int>(_iconRect.size()); ++i) {
        // Only slots in use are animated: with a count of 5 on a page of 8, slots 0 to 4. A page
        // without a count is treated as having none.
        const int used = i < static_cast<int>(_iconCount.size()) ? _iconCount[i] : 0;
        for (int j = 0; j < used && j < static_cast<int>(_iconRect[i].Rect.size()); ++j) {
            engine::Animator* anim = SlotButton(_iconRect[i].Rect[j].get());
            // A slot already in the Disabled state keeps it; otherwise moving the cursor would
            // light up an item that AmountUpdate has locked.
            if (!anim || anim->GetCurrentAnimatorStateInfo(0).IsName("Disabled")) continue;
            Reset(anim, {"Pressed", "Highlighted", "Normal"});
            const bool chosen = i == category && j == button;
            Trigger(anim, chosen && press.has_value() ? "Highlighted" : "Normal");
        }
    }
}

void SubMenuController::ChangeCategory() {
    for (int i = 0; i < static_cast<int>(_iconRectParent.size()); ++i) {
        engine::Animator* anim = _iconRectParent[i] ? _iconRectParent[i]->GetComponent<engine::Animator>() : nullptr;
        Reset(anim, {"Init"});
        if (i == _categorySelect) Swap(anim, "FadeIn", "FadeOut");
        else Swap(anim, "FadeOut", "FadeIn");
    }
    // Clears the page's pending triggers once more and sets FadeIn again, leaving it as the sole
    // request. An inactive page is passed over and keeps the trigger set in the loop.
    if (_categorySelect >= 0 && _categorySelect < static_cast<int>(_iconRectParent.size()) && _iconRectParent[_categorySelect])
        WindoAnimControll(_iconRectParent[_categorySelect]->GetComponent<engine::Animator>(), true, true);
}

// `page` is an offset into the sprite list: with page 3 and 5 sprites, tabs 0 and 1 show sprites 3
// and 4, and tab 2 has none and is hidden.
void SubMenuController::ChangeCategorySprite(int page) {
    const std::vector<std::shared_ptr<engine::Sprite>> none;
    const auto& set = _categorySprite ? _categorySprite->_spriteSet : none;
    for (int i = 0; i < _categoryCnt && i < static_cast<int>(_categoryAnim.size()); ++i) {
        auto* image = _categoryAnim[i] ? _categoryAnim[i]->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        const int index = page + i;
        if (index >= 0 && index < static_cast<int>(set.size())) {
            image->sprite = set[index];
            image->enabled(true);
        } else {
            // Hides the image but not the object, so the tab can return on a later call with
            // another offset.
            image->enabled(false);
        }
    }
}

void SubMenuController::CursolPosChange(engine::GameObject* parent, bool lose) {
    if (!_cursor || !parent) return;
    engine::Transform* t = _cursor->transform();
    // The cursor becomes a sibling of the marked object, not its child. Position, rotation and
    // scale are set after this because changing the parent affects the local values.
    t->SetParent(parent->transform()->parent(), true);
    t->position(parent->transform()->position());
    t->localRotation(glm::quat(1, 0, 0, 0));
    t->localScale({1, 1, 1});
    if (!lose) t->SetSiblingIndex(1);
    if (!_windowArrow) return;
    // With parent button 0 selected in the meal menu, the window arrow points at button 1 instead.
    int button = _parentSelect == 0 && _mode == MenuMode::Meal ? 1 : _parentSelect;
    if (button >= 0 && button < static_cast<int>(_parentButton.size()) && _parentButton[button]) {
        glm::vec3 p = _windowArrow->position();
        // The arrow follows the button sideways only; its height is kept.
        _windowArrow->position({_parentButton[button]->transform()->position().x, p.y, 0.0f});
    }
}

// ---- per frame and closing

void SubMenuController::WindowUpdate() {
    if (_windowNow && !_modeFinish && _windowFade && _categorySelect >= 0 &&
        _categorySelect < static_cast<int>(_iconRectParent.size()) && _iconRectParent[_categorySelect]) {
        // Pages hold 8 icons, so button 11 is on page 11 / 8 = 1 and the strip moves to y = 360. A
        // negative selection counts as page 0.
        const int page = _buttonSelect < 0 ? 0 : _buttonSelect / ICON_MAX;
        _iconRectParent[_categorySelect]->localPosition({0.0f, PAGE_HEIGHT * static_cast<float>(page), 0.0f});
    }
    CategoryAnimControll(_categorySelect);
    // The first fade animator alone decides when the close is over, so without it this method
    // never raises the closing event.
    if (_fade.empty() || !_fade[0]) return;
    if (_fadeOutAll && _fade[0]->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_outidle")) {
        // Cleared before the event goes out, so one HideAllWindow gives one event, and a listener
        // that starts another close does not have its request wiped.
        _fadeOutAll = false;
        CompFadeOut();
    }
}

// Starts the close and returns at once. WindowUpdate has to keep running afterwards, since the
// closing event comes from there.
void SubMenuController::HideAllWindow() {
    if (OnStartClose) OnStartClose();
    if (_windowAnim) WindoAnimControll(_windowAnim.get(), {}, false);
    for (const auto& f : _fade) WindoAnimControll(f.get(), {}, false);
    _windowFade = true;
    _fadeOutAll = true;
}

// Sends the same fade-out as HideAllWindow but does not set _fadeOutAll, so no closing event
// follows.
void SubMenuController::GameStart() {
    WindoAnimControll(_windowAnim.get(), false, false, false);
    for (const auto& f : _fade) WindoAnimControll(f.get(), false, false, false);
    _fadeStart = true;
}

EventNotifier::Type SubMenuController::ClosingEvent(MenuMode mode) {
    using T = EventNotifier::Type;
    switch (mode) {
        case MenuMode::Meal: return T::UI_OnOutMealUI;
        case MenuMode::Throw: return T::UI_OnOutThrowUI;
        case MenuMode::Disc: return T::UI_OnOutDiscUI;
        case MenuMode::FoodShop: return T::UI_OnOutFoodShopUI;
        case MenuMode::Interior: return T::UI_OnOutInteriorUI;
        case MenuMode::MakeOver: return T::UI_OnOutMakeOverUI;
        case MenuMode::Renovation: return T::UI_OnOutRenovationUI;
        case MenuMode::Clothes: return T::UI_OnOutClothesUI;
    }
    // Reached for a value outside the enum, which is treated like the meal menu.
    return T::UI_OnOutMealUI;
}

void SubMenuController::CompFadeOut() {
    engine::Log::Info("ALLFadeComp");
    // _mode is read when the fade ends, not when it starts, so it must not change during the
    // close.
    EventNotifier::Notify(ClosingEvent(_mode));
}

// ---- icon refresh

template <class F>
void SubMenuController::ForEachIcon(F&& visit) {
    // Visits the slots already listed in _iconRect and, unlike ForEachPageIcon, does not fill
    // missing pages from their parents. The slot is passed along because AmountUpdate needs its
    // button animator.
    for (auto& page : _iconRect)
        for (auto& slot : page.Rect) {
            engine::GameObject* first = FirstChild(slot ? slot->gameObject() : nullptr);
            if (auto* icon = first ? first->GetComponent<IconManage>() : nullptr) visit(*icon, slot.get());
        }
}

IconManage* SubMenuController::SlotIcon(engine::RectTransform* slot) {
    engine::GameObject* first = FirstChild(slot ? slot->gameObject() : nullptr);
    return first ? first->GetComponent<IconManage>() : nullptr;
}

IconManage* SubMenuController::CursorIcon() {
    // Checked before the call because Page() cannot take a negative index.
    if (_categorySelect < 0) return nullptr;
    const IconRect& page = Page(_categorySelect);
    if (_buttonSelect < 0 || _buttonSelect >= static_cast<int>(page.Rect.size())) return nullptr;
    return SlotIcon(page.Rect[_buttonSelect].get());
}

void SubMenuController::ForEachPageIcon(const std::function<void(IconManage&)>& visit) {
    // Takes the longer list so that pages known just by their parent are visited too; Page() reads
    // their slots on the way.
    const size_t pages = std::max(_iconRect.size(), _iconRectParent.size());
    for (size_t p = 0; p < pages; ++p)
        for (const auto& slot : Page(static_cast<int>(p)).Rect)
            if (IconManage* icon = SlotIcon(slot.get())) visit(*icon);
}

void SubMenuController::RemoveUpdate() {
    if (_petSelect < 0 || _petSelect >= static_cast<int>(_idMemory.size())) return;
    const int chosen = _idMemory[_petSelect];
    // Sets the mark on every icon, true or false, so the previous choice loses its mark in the
    // same pass. The picture changes on the icon's next Update.
    ForEachIcon([chosen](IconManage& icon, engine::RectTransform*) { icon.Remove(icon.IconId() == chosen); });
}

void SubMenuController::RemoveUpdateInterior() {
    if (_parentSelect < 0 || _parentSelect >= static_cast<int>(_idMemory.size())) return;
    // Here the memory is indexed by parent button instead of by pet.
    const int chosen = _idMemory[_parentSelect];
    ForEachIcon([chosen](IconManage& icon, engine::RectTransform*) { icon.Remove(icon.IconId() == chosen); });
}

void SubMenuController::AmountUpdate() {
    // Zeroed first because the second pass only adds; without this, each call would count the same
    // choices again. Icons redraw in their own Update, so the zero itself is not drawn.
    ForEachIcon([](IconManage& icon, engine::RectTransform*) { icon.UsingAmount(0); });
    ForEachIcon([this](IconManage& icon, engine::RectTransform* slot) {
        for (int l = 0; l < static_cast<int>(_idMemory.size()); ++l) {
            if (_idMemory[l] != icon.IconId()) continue;
            // One unit is used per entry that remembers this item: with 3 owned and a memory of 7,
            // 7, -1, item 7 has 2 in use and shows "x1".
            icon.UsingAmount(icon.UsingAmount() + 1);
            engine::Animator* anim = SlotButton(slot);
            // Disabled is sent only in the meal menu, when nothing is left and the entry belongs
            // to a pet other than the selected one. Otherwise a pending Disabled is withdrawn.
            if (icon.Amount() - icon.UsingAmount() > 0 || l == _petSelect || _mode != MenuMode::Meal) Reset(anim, {"Disabled"});
            else Trigger(anim, "Disabled");
        }
    });
}

}  // namespace Morvane
