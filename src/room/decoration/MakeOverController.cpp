/*
 * Runs the window in which a room's patterns are looked through, previewed and bought, one page of
 * icons per kind. _parentSelect is the open page, _buttonSelect the focused icon on it and
 * _idMemory the pattern applied for each kind; nearly all methods read these, so they are updated
 * before the visuals are refreshed. _state decides which buttons respond: Window leads to Payment
 * or Preview and back, and Finish ends it. Each change of state also swaps the back key's handler.
 * SetItem belongs before Start, which copies the applied ids and picks the patterns by room id.
 */
#include "room/decoration/MakeOverController.h"

#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "room/decoration/RoomEditorTypes.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;

// Gives null for an index outside the list as well as for an empty reference, so templates may
// supply fewer entries than there are kinds. SetText accepts that null.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
void SetText(engine::Text* text, std::string value) {
    if (text) text->text(std::move(value));
}
void FadeAnim(engine::Animator* anim, bool in) { AnimationUtil::ChangeFadeAnim(anim, in ? Fade::FadeIn : Fade::FadeOut); }
}  // namespace

// An index outside _tickets is ignored here and read as 0 in GetTicketCount.
void MakeOverController::SetTicketCount(int index, int value) {
    if (index >= 0 && index < static_cast<int>(_tickets.size())) _tickets[static_cast<size_t>(index)] = value;
}

int MakeOverController::GetTicketCount(int index) const {
    return index >= 0 && index < static_cast<int>(_tickets.size()) ? _tickets[static_cast<size_t>(index)] : 0;
}

void MakeOverController::SetItem(int room_id, const std::vector<int>& id_list) {
    UsedItem = id_list;
    // Only the size is set here; the ids themselves are copied from UsedItem in Start, and only if
    // _checkSetItem is set by then.
    _idMemory.resize(id_list.size(), -1);
    _roomId = room_id;
    _checkSetItem = true;
}

// ---- slots

IconManage* MakeOverController::Icon(int kind, int index) const {
    // The range is tested before _slots is indexed, so callers can pass any kind or index and get
    // null, also for a slot whose page has no child object.
    const Slot* slot = kind >= 0 && kind < KIND_CNT && index >= 0 && index < PATTERN_CNT ? &_slots[kind][index] : nullptr;
    return slot && slot->object ? slot->object->GetComponent<IconManage>() : nullptr;
}

engine::Animator* MakeOverController::IconAnim(int kind, int index) const {
    const Slot* slot = kind >= 0 && kind < KIND_CNT && index >= 0 && index < PATTERN_CNT ? &_slots[kind][index] : nullptr;
    return slot && slot->object ? slot->object->GetComponent<engine::Animator>() : nullptr;
}

int MakeOverController::SlotId(int kind, int index) const {
    if (kind < 0 || kind >= KIND_CNT || index < 0 || index >= PATTERN_CNT) return -1;
    return _slots[kind][index].id;
}

// Works in two passes: first each slot is tied to the matching child of its page, then the saved
// patterns of this room are dealt out to the slots in order. A slot can therefore have an object
// but no pattern, or a pattern but no object, and the code that uses slots has to allow for both.
void MakeOverController::CreateIconData() {
    // Room id 0 shares the patterns of layout 1.
    const int layout = _roomId == 0 ? 1 : _roomId;
    for (int kind = 0; kind < KIND_CNT; ++kind) {
        engine::RectTransform* page = At(_iconRectParent, kind);
        for (int i = 0; i < PATTERN_CNT; ++i) {
            engine::Transform* child = page && i < page->childCount() ? page->GetChild(i) : nullptr;
            _slots[kind][i].object = engine::Ref<engine::GameObject>(child ? child->gameObject() : nullptr);
        }
    }
    // Counts only the records that belong to this layout, and the count alone decides the place.
    // If PATTERN_CNT were 4, the sixth match (filled = 5) would land on page 5 / 4 = 1 at index 5
    // % 4 = 1. The order of the saved records thus determines which page a pattern appears on.
    int filled = 0;
    for (const RoomSaveData& record : UserData::GetRoomPatternDataList()) {
        auto row = Master::RoomPattern::GetParam(record.id);
        if (!row || row->_.roomId != layout) continue;
        _iconDataList.emplace_back(row);
        // Such a record gets no icon, but its row is already in _iconDataList, where descriptions
        // are looked up.
        if (filled >= KIND_CNT * PATTERN_CNT) continue;  // records past the last slot
        Slot& slot = _slots[filled / PATTERN_CNT][filled % PATTERN_CNT];
        ++filled;
        slot.id = row->_.id;
        slot.price = row->_.price;
        slot.released = record.IsBuyable();
        slot.ticket = row->_.payment == PaymantType::Ticket;
        slot.description = row->_.description;
        // The icon shows the pattern: it is read by the pattern's name.
        if (engine::GameObject* object = slot.object.get()) engine::UIScreen::NameControl(*object, row->_.name);
        if (IconManage* icon = slot.object ? slot.object->GetComponent<IconManage>() : nullptr) {
            icon->IconId(slot.id);
            icon->Price(slot.price);
            icon->New(record.IsNew());
            icon->Ticket(slot.ticket);
            icon->TicketNum(0);
        }
        // Only patterns that start out new are listed; IsNewIcon answers false for all others.
        if (record.IsNew()) _iconParamList.push_back({slot.id, true});
    }
}

// Marks the icon of the applied pattern and takes its new badge off. The comparison uses the open
// page's applied id for all pages, so this has to run again whenever _parentSelect or _idMemory
// changes.
void MakeOverController::RemoveMakeOver() {
    const int applied = _parentSelect >= 0 && _parentSelect < static_cast<int>(_idMemory.size()) ? _idMemory[_parentSelect] : -1;
    for (int kind = 0; kind < KIND_CNT; ++kind)
        for (int i = 0; i < PATTERN_CNT; ++i) {
            IconManage* icon = Icon(kind, i);
            if (!icon) continue;
            // The test for a negative id matters when nothing is applied: applied is then -1, and
            // a slot without a pattern must not match it.
            const bool inUse = _slots[kind][i].id >= 0 && _slots[kind][i].id == applied;
            icon->Remove(inUse);
            if (inUse) icon->New(false);
        }
}

// Puts the badges of the open page back to what _iconParamList says; icons not listed there are
// left alone.
void MakeOverController::RefreshIcons() {
    for (int i = 0; i < PATTERN_CNT; ++i)
        if (IconManage* icon = Icon(_parentSelect, i))
            for (const IconParam& p : _iconParamList)
                if (p.id == _slots[_parentSelect][i].id) icon->New(p.isNew);
}

bool MakeOverController::IsNewIcon(int id) const {
    for (const IconParam& p : _iconParamList)
        if (p.id == id) return p.isNew;
    return false;
}

// Looks the focused pattern up by id and writes to the open page's own text. If no row has that
// id, the previous text stays.
void MakeOverController::DescriptionUpdate() {
    const int id = FocusedId();
    for (const IconData& data : _iconDataList)
        if (data.patternParam && data.patternParam->_.id == id)
            SetText(At(_makeOverDescription, _parentSelect), data.patternParam->_.description);
}

// ---- start

void MakeOverController::Start() {
    _parentSelect = static_cast<int>(2);  // the wallpaper
    _mode = MenuMode::MakeOver;
    _state = State::Window;
    CreateCursor();
    // Every kind starts with nothing applied. The ids from SetItem are copied in further down, up
    // to the shorter of the two lists, so kinds without an entry stay at -1.
    _idMemory.assign(KIND_CNT, -1);
    CreateIconData();
    for (int kind = 0; kind < KIND_CNT; ++kind)
        for (int i = 0; i < PATTERN_CNT; ++i)
            AnimationUtil::ChangeButtonAnim(IconAnim(kind, i), _slots[kind][i].released ? ButtonAnim::Normal : ButtonAnim::Disabled);
    for (const auto& window : _makeOverWindow) AnimationUtil::ChangeFadeAnim(window.get(), Fade::Init);
    AnimationUtil::ChangeFadeAnim(_paymentAnim.get(), Fade::Init);
    for (const auto& f : _fade) AnimationUtil::ChangeFadeAnim(f.get(), Fade::FadeIn);
    // The template's price colour is kept because Decide may paint the text in the warning colour;
    // _paymentSprite keeps the currency image for the same reason, as a ticket price replaces it.
    if (_paymentText) _colorPrice = _paymentText->color;
    FadeKindButtons(true);
    if (_checkSetItem)
        for (size_t k = 0; k < _idMemory.size() && k < UsedItem.size(); ++k) _idMemory[k] = UsedItem[k];
    RemoveMakeOver();
    if (_paymentImage) _paymentSprite = _paymentImage->sprite;
    SetText(_buyButtontext.get(), TextData::GetText("Buy_Button"));

    _buttonSelect = 0;
    WindowChange(_parentSelect, true);
    CursolUpdate(_slots[_parentSelect][0].object.get(), false);
    SetAnimMakeOverButton(_parentSelect, 0);
    RefreshIcons();
    // A move of 0 runs everything that comes with focusing an icon (cursor, highlight,
    // description, callback, badge) without the sound and without resetting a previous icon.
    MoveInWindow(0);
    DescriptionUpdate();
    AnimationUtil::ChangeFadeAnim(_previewGroup.get(), Fade::Init);
    // Needed a second time: RefreshIcons may have put the new badge back on the applied pattern's
    // icon.
    RemoveMakeOver();
    // The text id is built from the index, so entry 2 reads MakeOver_StaticText02.
    for (size_t i = 0; i < _titleTexts.size(); ++i)
        SetText(_titleTexts[i].get(), TextData::GetText("MakeOver_StaticText0" + std::to_string(i)));
    SetupMainMenuButton();
    SetupWindowButton();
    SetupPreviewButton();
    SetupPaymentButton();
    // Bound last, once the window is fully set up.
    SwapBackKey(&MakeOverController::OnCancleButton);
}

// Idle until OnCancleButton sets _watchClose. It then waits for the first _fade animator to reach
// its faded-out state before sending the notice; without such an animator the notice goes out on
// the next update.
void MakeOverController::Update() {
    if (!_watchClose) return;
    engine::Animator* first = _fade.empty() ? nullptr : _fade.front().get();
    if (first && !first->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_outidle")) return;
    // Cleared before notifying, so one closing sends one notice.
    _watchClose = false;
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutMakeOverUI);
}

// ---- visuals

void MakeOverController::SetAnimMakeOverButton(int parent, int button, bool press) {
    engine::Animator* anim = IconAnim(parent, button);
    if (press) AnimationUtil::ChangeButtonAnim(anim, ButtonAnim::Pressed);
    AnimationUtil::ChangeButtonAnim(anim, ButtonAnim::Highlighted);
}

void MakeOverController::CursolUpdate(engine::GameObject* parent, bool lose) {
    CursolPosChange(parent, lose);
    if (_cursor) _cursor->SetActive(!lose);
}

void MakeOverController::WindowChange(int parent_select, bool open) { FadeAnim(At(_makeOverWindow, parent_select), open); }

void MakeOverController::FadeKindButtons(bool in) {
    // Only the open page's tab is faded in, so _parentSelect must already hold the new page when
    // this is called. With `in` false all tabs fade out and their buttons stop responding, which
    // is how payment and preview lock the page.
    for (int i = 0; i < static_cast<int>(_parentButton.size()); ++i)
        MenuWindow::SetTabAnim(_parentButton[i].get(), in && i == _parentSelect ? MenuWindow::TabAnimState::FadeIn
                                                                               : MenuWindow::TabAnimState::FadeOut);
    for (const auto& button : _parentButtonGroup)
        if (button) button->interactable(in);
}

// ---- moving and deciding

void MakeOverController::MoveInWindow(int move) {
    // `move` is relative: from icon 2 a move of 3 focuses icon 5. A target outside 0 to
    // PATTERN_CNT - 1 is refused with a notice and the focus stays where it was.
    const int target = _buttonSelect + move;
    if (target < 0 || target >= PATTERN_CNT) return PlayerNotice::Refuse("nothing further that way");
    const int left = _buttonSelect;
    if (move != 0) {
        // The icon being left goes back to its resting look, which is Disabled for a pattern not
        // yet released; locked icons can be focused as well.
        AnimationUtil::ChangeButtonAnim(IconAnim(_parentSelect, left), _slots[_parentSelect][left].released ? ButtonAnim::Normal : ButtonAnim::Disabled);
        PlayMenuSE("selectInChild");
    }
    _buttonSelect = target;
    CursolUpdate(_slots[_parentSelect][target].object.get(), false);
    SetAnimMakeOverButton(_parentSelect, target);
    DescriptionUpdate();
    const int id = FocusedId();
    // The listener is told whether the pattern is new before the flag is cleared below; the other
    // way round it would always hear false.
    if (OnChangedTarget) OnChangedTarget(id, IsNewIcon(id));
    for (IconParam& p : _iconParamList)
        if (p.id == id) p.isNew = false;
    // Refreshes the badge of the icon that was left, not of the one just focused. Moving from icon
    // 0 to a new icon 3 therefore keeps the badge on 3 visible until the focus moves on, although
    // its flag is already false. For a move of 0 both are the same icon, and its badge goes at
    // once.
    if (IconManage* icon = Icon(_parentSelect, left))
        for (const IconParam& p : _iconParamList)
            if (p.id == _slots[_parentSelect][left].id) icon->New(p.isNew);
}

void MakeOverController::OnKindButton(int kind) {
    if (_state != State::Window) return;
    if (kind == _parentSelect) return PlayerNotice::Refuse("already chosen");
    // The old page is closed while _parentSelect still points at it. The tabs, the applied mark
    // and MoveInWindow below read _parentSelect, so they come after it has changed.
    WindowChange(_parentSelect, false);
    InvokeOnReturnParentMenu();
    const int prev = _parentSelect;
    _parentSelect = kind;
    FadeKindButtons(true);
    InvokeOnChangedParentIndex(prev, kind);
    RemoveMakeOver();
    // The new page opens on its first icon; the reset comes before MoveInWindow(0), which would
    // otherwise focus the old page's index.
    _buttonSelect = 0;
    WindowChange(kind, true);
    CursolUpdate(_slots[kind][0].object.get(), false);
    MoveInWindow(0);
    DescriptionUpdate();
    PlayMenuSE("next");
}

// The first press on an icon only focuses it, and a press on the focused icon decides. With icon 2
// focused, pressing 5 moves by 3. Icons of pages that are not open are ignored.
void MakeOverController::OnIconButton(int kind, int index) {
    if (_state != State::Window || kind != _parentSelect) return;
    if (index == _buttonSelect) return Decide();
    MoveInWindow(index - _buttonSelect);
}

// Opens the payment panel for the focused icon. Nothing is bought yet: the id is kept in temp_id
// until OnPayButton has succeeded.
void MakeOverController::Decide() {
    if (_state != State::Window) return;
    const Slot& slot = _slots[_parentSelect][_buttonSelect];
    temp_id = slot.id;
    // No payment for a slot without a pattern, for the pattern already applied to this kind, or
    // for one not released.
    if (slot.id < 0 || slot.id == _idMemory[_parentSelect] || !slot.released) return;
    _state = State::Payment;
    FadeAnim(_paymentAnim.get(), true);
    // The cursor is attached to the pay button but hidden, as `lose` is true; returning to the
    // window moves it back to the icon and shows it.
    CursolUpdate(_paymentButton ? _paymentButton->gameObject() : nullptr, true);
    SetAnimMakeOverButton(_parentSelect, _buttonSelect, true);
    SetText(_paymentText.get(), std::to_string(slot.price));
    if (engine::Text* kindText = At(_makeOverDescription, _parentSelect)) SetText(_paymentDescription.get(), kindText->text());
    int held = _money;
    if (slot.ticket) {
        const auto index = static_cast<size_t>(USE_TICKET);
        if (_paymentImage && index < _ticketSprite.size()) _paymentImage->sprite = _ticketSprite[index];
        held = GetTicketCount(static_cast<int>(USE_TICKET));
    } else if (_paymentImage) {
        // A ticket pattern looked at earlier may have replaced the image, so a point price puts
        // the template's sprite back.
        _paymentImage->sprite = _paymentSprite;
    }
    // Too small a balance only colours the price: 80 held for a price of 100 shows the warning,
    // exactly 100 does not. The panel opens either way, and whether the purchase goes through is
    // settled in OnPayButton.
    if (_paymentText) _paymentText->color = held < slot.price ? _warningPrice : _colorPrice;
    PlayMenuSE("next");
    WindowChange(_parentSelect, false);
    FadeKindButtons(false);
    SwapBackKey(&MakeOverController::OnPaymentBackButton);
}

bool MakeOverController::Purchase() { return OnPurchase && OnPurchase(_idMemory[_parentSelect], 0); }

void MakeOverController::OnPayButton() {
    if (_state != State::Payment) return;
    // A failed purchase, which includes having no OnPurchase set, leaves the panel open with its
    // state and back key untouched, so the player can still go back. The notice names the missing
    // currency only if the balance is below the price; otherwise its text is empty.
    if (!Purchase()) {
        const Slot& slot = _slots[_parentSelect][_buttonSelect];
        const int held = slot.ticket ? GetTicketCount(static_cast<int>(USE_TICKET)) : _money;
        return PlayerNotice::Refuse(held < slot.price ? PlayerNotice::ShortOf(slot.ticket ? PaymantType::Ticket : PaymantType::Point) : "");
    }
    // The balances are read again from the save data, so the next price check compares against
    // what is left after this purchase. Tickets are copied up to the shorter of the two lists.
    const UserSaveData& player = UserData::GetUserData().Data();
    _money = player.point;
    for (size_t i = 0; i < _tickets.size() && i < player.tickets.size(); ++i) _tickets[i] = player.tickets[i];
    // Recorded before RemoveMakeOver, which marks the applied icon from _idMemory.
    _idMemory[_parentSelect] = temp_id;
    FadeAnim(_paymentAnim.get(), false);
    RemoveMakeOver();
    UserData::AddAchievementCount(AchievementType::WallpaperChange, 1);
    if (_cursor) _cursor->transform()->localScale({1, 1, 1});
    _state = State::Window;
    WindowChange(_parentSelect, true);
    FadeKindButtons(true);
    CursolUpdate(_slots[_parentSelect][_buttonSelect].object.get(), false);
    SwapBackKey(&MakeOverController::OnCancleButton);
}

// Leaves the payment without touching _idMemory, so the applied pattern stays. temp_id keeps the
// declined id until the next Decide overwrites it.
void MakeOverController::OnPaymentBackButton() {
    if (_state != State::Payment) return;
    FadeAnim(_paymentAnim.get(), false);
    _state = State::Window;
    PlayMenuSE("cancel");
    CursolUpdate(_slots[_parentSelect][_buttonSelect].object.get(), false);
    WindowChange(_parentSelect, true);
    FadeKindButtons(true);
    SwapBackKey(&MakeOverController::OnCancleButton);
}

// Reached only from the window. The page and its tabs are faded out and locked, leaving the
// preview's back button as the way back; focus and page are kept for the return.
void MakeOverController::OnPreviewButton() {
    if (_state != State::Window) return;
    _state = State::Preview;
    WindowChange(_parentSelect, false);
    FadeKindButtons(false);
    FadeAnim(_previewGroup.get(), true);
    PlayMenuSE("next");
    SwapBackKey(&MakeOverController::OnPreviewBackButton);
}

void MakeOverController::OnPreviewBackButton() {
    if (_state != State::Preview) return;
    _state = State::Window;
    FadeAnim(_previewGroup.get(), false);
    WindowChange(_parentSelect, true);
    FadeKindButtons(true);
    PlayMenuSE("back");
    SwapBackKey(&MakeOverController::OnCancleButton);
}

void MakeOverController::OnCancleButton() {
    if (_state != State::Window) return;
    InvokeOnReturnParentMenu();
    HideAllWindow();
    // From here Update watches for the end of the fade-out. The Finish state makes the window,
    // payment and preview handlers ignore late presses meanwhile.
    _watchClose = true;
    WindowChange(_parentSelect, false);
    _state = State::Finish;
    PlayMenuSE("cancel");
    // No back key while closing, so a second press cannot start the finish again.
    SwapBackKey(nullptr);
    if (_onStartFinish) _onStartFinish();
}

// Keeps at most one handler of this menu on the back key. The old one is removed using the stored
// _backKey, so it has to go before the member is overwritten; null leaves the key without a
// handler from here.
void MakeOverController::SwapBackKey(void (MakeOverController::*handler)()) {
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, _backKey);
    _backKey = handler;
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, _backKey);
}

// ---- buttons

void MakeOverController::SetupMainMenuButton() {
    // The page number is captured by value, as each listener outlives the loop.
    for (int kind = 0; kind < static_cast<int>(_parentButtonGroup.size()); ++kind)
        if (auto* button = _parentButtonGroup[kind].get())
            button->onClick.AddListener([this, kind] { OnKindButton(kind); });
}

// Reads the slot objects, so it has to follow CreateIconData. The decide, back and preview buttons
// exist once per page, but their handlers work on the open page through _parentSelect.
void MakeOverController::SetupWindowButton() {
    for (int kind = 0; kind < KIND_CNT; ++kind) {
        for (int i = 0; i < PATTERN_CNT; ++i) {
            engine::GameObject* object = _slots[kind][i].object.get();
            if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
                button->onClick.AddListener([this, kind, i] { OnIconButton(kind, i); });
        }
        if (auto* decide = At(_decideButton, kind)) {
            decide->onClick.AddListener([this] { Decide(); });
            SetText(decide->gameObject()->GetComponentInChildren<engine::Text>(), TextData::GetText("Window_Decide"));
        }
        if (auto* cancel = At(_cancleButton, kind)) cancel->onClick.AddListener([this] { OnCancleButton(); });
        if (auto* preview = At(_previewButton, kind)) {
            preview->onClick.AddListener([this] { OnPreviewButton(); });
            SetText(preview->gameObject()->GetComponentInChildren<engine::Text>(), TextData::GetText("Window_Preview"));
        }
    }
}

void MakeOverController::SetupPreviewButton() {
    if (_previewBackButton) _previewBackButton->onClick.AddListener([this] { OnPreviewBackButton(); });
}

// Both handlers check for the Payment state themselves, so the listeners can stay attached for the
// menu's whole life.
void MakeOverController::SetupPaymentButton() {
    if (_paymentButton) _paymentButton->onClick.AddListener([this] { OnPayButton(); });
    if (_buyBackButton) _buyBackButton->onClick.AddListener([this] { OnPaymentBackButton(); });
}

// Ties the template's field names to the members. The strings have to match the template data
// exactly, including spellings such as _cancleButton, whatever the member is called.
void MakeOverController::RegisterTypes() {
    using C = MakeOverController;
    engine::ComponentRegistry::Register<UIChangeWallpaper>("UIChangeWallpaper")
        .Field("wallIcons", &UIChangeWallpaper::wallIcons)
        .Field("floorIcons", &UIChangeWallpaper::floorIcons)
        .Field("ragIcons", &UIChangeWallpaper::ragIcons)
        .Field("sprites", &UIChangeWallpaper::sprites);
    auto type = engine::ComponentRegistry::Register<C>("MakeOverController");
    // These members belong to the base classes, so they go through BaseField with pointers to the
    // base's members instead of C's.
    BaseField(type, "_iconRectParent", &SubMenuWindow::_iconRectParent);
    BaseField(type, "_parentButton", &SubMenuController::_parentButton);
    BaseField(type, "_fade", &SubMenuController::_fade);
    BaseField(type, "_cursorPrefab", &SubMenuController::_cursorPrefab);
    type.Field("_makeOverWindow", &C::_makeOverWindow)
        .Field("_makeOverDescription", &C::_makeOverDescription)
        .Field("_paymentAnim", &C::_paymentAnim)
        .Field("_paymentButton", &C::_paymentButton)
        .Field("_paymentText", &C::_paymentText)
        .Field("_paymentDescription", &C::_paymentDescription)
        .Field("_buyButtontext", &C::_buyButtontext)
        .Field("_paymentImage", &C::_paymentImage)
        .Field("_ticketSprite", &C::_ticketSprite)
        .Field("_parentButtonGroup", &C::_parentButtonGroup)
        .Field("_cancleButton", &C::_cancleButton)
        .Field("_decideButton", &C::_decideButton)
        .Field("_previewButton", &C::_previewButton)
        .Field("_previewGroup", &C::_previewGroup)
        .Field("_previewBackButton", &C::_previewBackButton)
        .Field("_buyBackButton", &C::_buyBackButton)
        .Field("_titleTexts", &C::_titleTexts);
}

}  // namespace Morvane
