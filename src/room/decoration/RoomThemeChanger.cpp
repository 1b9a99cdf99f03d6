/*
 * Runs the theme change as a state machine: it loads the window, lets the player pick a layout and
 * a grade, asks for confirmation, charges the price and reloads the room. OnLoaded turns the theme
 * table and the player's records into one icon list; OnChangeWindow then picks out the current
 * layout's grades, and MoveGrade moves the focus among them. _themeIndex and _gradeIndex are the
 * shared selection that paying and downloading read later. Button and back-key handlers test the
 * current state first, so input that belongs to another state has no effect.
 */
#include "room/decoration/RoomThemeChanger.h"

#include <algorithm>
#include <cstdio>

#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "download/AssetBundleDLController.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "ui/UITouchEffectManager.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;
using Timing = AssetBundleDownloadTiming;

// A linear search that skips empty entries and returns the first match, or null when no sprite has
// the name.
std::shared_ptr<engine::Sprite> Named(const std::vector<std::shared_ptr<engine::Sprite>>& list, const std::string& name) {
    for (const auto& sprite : list)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}
std::string Name2(const char* format, int a, int b) {
    // Callers with a single number pass a 0 that the format ignores: "RoomTheme_Room%02d" with 3
    // and 0 gives "RoomTheme_Room03". A result longer than 63 characters would be cut.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}
void SetText(engine::Text* text, std::string value) {
    if (text) text->text(std::move(value));
}
// Does nothing for a null object or one without an animator, so callers can pass a missing list
// entry straight through.
void Trigger(engine::GameObject* object, const char* name) {
    if (auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr) anim->SetTrigger(name);
}
}  // namespace

// ---- the grade button

void ChangeThemeIcon::UpdateParam(const RoomThemeIconParam& param, std::shared_ptr<const engine::Sprite> money) {
    if (_icon) _icon->sprite = param.iconSprite;
    // The new badge yields to the other marks: a theme that is not for sale, or is already in use,
    // never shows it.
    if (_new) _new->SetActive(param.buyable && param.isNew && !param.selected);
    if (_check) _check->SetActive(param.selected);
    if (_price) _price->text(std::to_string(param.price));
    CaptionMoney(_price.get(), param.payType, RoomThemeChangeFSM::USE_TICKET);
    if (_moneyIcon) _moneyIcon->sprite = std::move(money);
    // The redraw also resets the button's animation, so a highlight is lost here. OnChangeWindow
    // therefore redraws all buttons before MoveGrade highlights the focused one.
    AnimationUtil::ChangeButtonAnim(gameObject(), param.buyable ? ButtonAnim::Normal : ButtonAnim::Disabled);
}

// ---- the machine

RoomThemeChangeFSM::RoomThemeChangeFSM(RoomThemeChanger* parent, std::function<void()> on_finished)
    : FSM(this), _parent(parent), _onFinished(std::move(on_finished)) {
    // Opening the editor is enough to clear the menu's theme notice; nothing has to be bought.
    UserData::GetUserData().ClearEventFlag(Bits(EventFlags::MenuInfoRoomTheme));
}

RoomThemeChangeFSM::~RoomThemeChangeFSM() { Terminate(); }

std::vector<FSMHandler<RoomThemeChangeFSM>> RoomThemeChangeFSM::FSMHandlers() {
    using M = RoomThemeChangeFSM;
    return {FSM_HANDLER(M, InitLoading), FSM_HANDLER(M, FinLoading), FSM_HANDLER(M, InitWindow), FSM_HANDLER(M, FinWindow),
            FSM_HANDLER(M, InitPreview), FSM_HANDLER(M, FinPreview), FSM_HANDLER(M, InitPay), FSM_HANDLER(M, InitLoadRoom),
            FSM_HANDLER(M, InitFinish)};
}

void RoomThemeChangeFSM::Terminate() {
    // _life doubles as the mark that this has already run: OnDestroy calls Terminate first, and
    // the destructor's call then returns here.
    if (!_life) return;
    // The back-key event holds a handler bound to this object, so it has to be removed before the
    // object goes away.
    SwapBackKey(nullptr);
    _objMng.Terminate();
    _life.reset();
}

void RoomThemeChangeFSM::InitLoading() {
    auto ui = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto cursor = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto money = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>("ui_renovation", "UIRenovation", [ui](auto a) { *ui = std::move(a); });
    loader.Load<engine::TemplateAsset>("ui_cursor_group", "UI_cursor_group", [cursor](auto a) { *cursor = std::move(a); });
    loader.Load<engine::TemplateAsset>("ui_money_all", "UI_money_all", [money](auto a) { *money = std::move(a); });
    // The three slots are shared with the load callbacks above, and the weak pointer drops the
    // result if the editor was closed during loading.
    loader.OnLoaded([life = std::weak_ptr<int>(_life), this, ui, cursor, money] {
        if (!life.expired()) OnLoaded(*ui, *cursor, *money);
    });
    loader.Start();
}

void RoomThemeChangeFSM::OnLoaded(const std::shared_ptr<engine::TemplateAsset>& uiTemplate,
                                  const std::shared_ptr<engine::TemplateAsset>& cursorTemplate,
                                  const std::shared_ptr<engine::TemplateAsset>& moneyTemplate) {
    // The cursor is created first because OnChangeWindow, further down, already places it on a
    // grade.
    _cursor = engine::Ref<engine::GameObject>(_objMng.Instantiate(cursorTemplate));
    engine::GameObject* ui = _objMng.Instantiate(uiTemplate);
    auto* param = ui ? ui->GetComponent<ChangeThemeParam>() : nullptr;
    // Without the window's parameters the machine finishes at once: Finish finds no window
    // animator to wait for and reports to the host directly.
    if (!param) {
        engine::Log::Error("RoomThemeChanger: the renovation window is missing");
        return NextStateInt(static_cast<int>(State::Finish));
    }
    _controlParam = param->ControlParam();
    SetText(_controlParam.payText.get(), TextData::GetText("RoomTheme_Payment"));
    SetText(_controlParam._payButtonText.get(), TextData::GetText("Buy_Button"));
    // Kept because InitPay may turn the price red and needs the template's colour to go back to.
    if (_controlParam.priceText) _priceDefaultColor = _controlParam.priceText->color;

    RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
    const int current = room ? room->roomDataId : DEFAULT_ROOM_ID;
    const auto records = UserData::GetRoomThemeDataList();
    for (int id : Master::RoomTheme::GetIds()) {
        auto row = Master::RoomTheme::GetParam(id);
        if (!row) continue;
        // A theme without a saved record stays in the list, but as neither for sale nor new.
        const RoomSaveData* record = nullptr;
        for (const RoomSaveData& r : records)
            if (r.id == id) {
                record = &r;
                break;
            }
        const RoomThemeParam& t = row->_;
        // Layout ids start at 1 and this array at 0, so roomId 1 marks entry 0. Ids outside the
        // range are not marked.
        if (t.roomId >= 1 && t.roomId <= THEME_MAX) _selectableTheme[static_cast<size_t>(t.roomId - 1)] = true;
        IconParam icon;
        icon.id = t.id;
        icon.roomId = t.roomId;
        icon.grade = t.grade;
        icon.price = t.price;
        icon.payType = t.payment;
        icon.description = t.description;
        icon.buyable = record && record->IsBuyable();
        icon.isNew = record && record->IsNew();
        icon.selected = t.id == current;
        // Grades start at 0 while sprite names count from 1: roomId 2 with grade 0 looks for
        // "ui_btn_room02_01".
        icon.iconSprite = GetIconSprite(Name2("ui_btn_room%02d_%02d", t.roomId, t.grade + 1));
        icon.themeSprite = GetThemeSprite(GetThemeSpriteName(t.roomId, t.grade));
        _iconParamList.push_back(std::move(icon));
    }
    for (auto* anim : {_controlParam.buttons.get(), _controlParam.preview.get(), _controlParam.window.get(), _controlParam.payment.get()})
        AnimationUtil::ChangeFadeAnim(anim, Fade::Init);
    AnimationUtil::ChangeFadeAnim(_controlParam.preview.get(), Fade::FadeIn);
    if (engine::GameObject* window = _objMng.Instantiate(moneyTemplate)) {
        _moneyWindow = engine::Ref<MoneyWindow>(window->GetComponent<MoneyWindow>());
        if (auto* screen = ui->GetComponentInChildren<UIAdaptiveScreen>(true)) window->transform()->SetParent(screen->transform(), false);
        AnimationUtil::ChangeFadeAnim(window, Fade::Init);
        AnimationUtil::ChangeFadeAnim(window, Fade::FadeIn);
        if (_moneyWindow) _moneyWindow->UpdateParams();
    }
    if (_themeIndex < static_cast<int>(_controlParam.parentIcons.size()))
        Trigger(_controlParam.parentIcons[static_cast<size_t>(_themeIndex)].get(), "FadeIn");
    // Needs the finished icon list, the window parameters and the cursor, all prepared above. It
    // also puts the focus on the first grade.
    OnChangeWindow();
    SetText(_controlParam._windowDecideText.get(), TextData::GetText("Window_Decide"));
    SetText(_controlParam._windowPreviewText.get(), TextData::GetText("Window_Preview"));
    SetupMainMenuButton();
    SetupWindowButton();
    SetupPayButton();
    SetupPreviewButton();
    SwapBackKey(&RoomThemeChangeFSM::OnWindowBackButton);
    // If the table offers no layout within range, the editor closes itself instead of entering the
    // window state.
    const bool any = std::any_of(_selectableTheme.begin(), _selectableTheme.end(), [](bool b) { return b; });
    NextStateInt(static_cast<int>(any ? State::Window : State::Finish));
}

void RoomThemeChangeFSM::FinLoading() {
    if (_parent->OnLoaded) _parent->OnLoaded();
}

std::shared_ptr<engine::Sprite> RoomThemeChangeFSM::GetIconSprite(const std::string& name) const {
    return Named(_controlParam.iconSprites, name);
}
std::shared_ptr<engine::Sprite> RoomThemeChangeFSM::GetThemeSprite(const std::string& name) const {
    return Named(_controlParam.themeImageSprites, name);
}
std::string RoomThemeChangeFSM::GetThemeSpriteName(int room_id, int grade) {
    return Name2("ui_preview_room%02d_%02d", room_id, grade + 1);
}
std::shared_ptr<engine::Sprite> RoomThemeChangeFSM::GetMoneySprite(const IconParam& param) const {
    const auto& sprites = _controlParam.moneySprites;
    // Entry 1 is the ticket picture and entry 0 serves every other payment type. A list that is
    // too short gives null.
    const size_t i = param.payType == PaymantType::Ticket ? 1 : 0;
    return i < sprites.size() ? sprites[i] : nullptr;
}

// ---- layouts and grades

void RoomThemeChangeFSM::SetTheme(int index) {
    // Layouts change only in the window state, so _themeIndex cannot move while a payment is open.
    if (CurrentState() != State::Window) return;
    // Choosing the current layout again is refused with a reason, an index out of range with an
    // empty one.
    if (index < 0 || index >= THEME_MAX || index == _themeIndex) return PlayerNotice::Refuse(index == _themeIndex ? "already chosen" : "");
    auto at = [this](int i) { return i < static_cast<int>(_controlParam.parentIcons.size()) ? _controlParam.parentIcons[i].get() : nullptr; };
    Trigger(at(_themeIndex), "FadeOut");
    Trigger(at(index), "FadeIn");
    _themeIndex = index;
    // This picture stays only when the layout has no grades. Otherwise MoveGrade, reached through
    // OnChangeWindow, replaces it with the first grade's picture.
    if (_controlParam.themeImage) _controlParam.themeImage->sprite = GetThemeSprite(GetThemeSpriteName(index + 1, 0));
    PlayMenuSE("select");
    OnChangeWindow();
}

void RoomThemeChangeFSM::OnChangeWindow() {
    // The focus returns to the first grade before the list changes, so the index never points past
    // a shorter list.
    _gradeIndex = 0;
    SetText(_controlParam.windowText.get(), TextData::GetText(Name2("RoomTheme_Room%02d", _themeIndex + 1, 0)));
    _crntParamList.clear();
    // The entries are pointers into _iconParamList, so that list must not grow or be reordered
    // after loading. Changes made through them, such as clearing isNew, are kept when the player
    // switches layouts.
    for (IconParam& icon : _iconParamList)
        if (icon.roomId == _themeIndex + 1) _crntParamList.push_back(&icon);
    // After sorting, the position in this list is also the button's position. Rows with equal
    // grades keep the table's order.
    std::stable_sort(_crntParamList.begin(), _crntParamList.end(), [](const IconParam* a, const IconParam* b) { return a->grade < b->grade; });
    for (size_t i = 0; i < _crntParamList.size() && i < _controlParam.windowIcons.size(); ++i)
        if (auto* button = _controlParam.windowIcons[i].get()) {
            button->UpdateParam(*_crntParamList[i], GetMoneySprite(*_crntParamList[i]));
            // The grade button shows the theme's picture and its price: it is read by the theme's name.
            auto row = Master::RoomTheme::GetParam(_crntParamList[i]->id);
            engine::UIScreen::NameControl(*button->gameObject(), row ? row->_.name : "");
        }
    for (size_t i = 0; i < _controlParam.parentCusor.size(); ++i)
        if (auto* mark = _controlParam.parentCusor[i].get()) mark->SetActive(static_cast<int>(i) == _themeIndex);
    // A move of 0 works as a refresh: it sets the cursor, description and picture for the first
    // grade without a sound.
    MoveGrade(0);
}

// Returns null when the layout has no grades, so callers test the result before using it.
RoomThemeIconParam* RoomThemeChangeFSM::Focused() const {
    return _gradeIndex >= 0 && _gradeIndex < static_cast<int>(_crntParamList.size()) ? _crntParamList[static_cast<size_t>(_gradeIndex)] : nullptr;
}

void RoomThemeChangeFSM::MoveGrade(int move) {
    // With three grades and the focus on 2, a move of 1 gives 3 and is refused. An empty list
    // refuses even a move of 0.
    const int target = _gradeIndex + move;
    if (target < 0 || target >= static_cast<int>(_crntParamList.size())) return PlayerNotice::Refuse("nothing further that way");
    auto button = [this](int i) { return i >= 0 && i < static_cast<int>(_controlParam.windowIcons.size()) ? _controlParam.windowIcons[i].get() : nullptr; };
    const int old = _gradeIndex;
    // Only a grade for sale goes back to Normal; one that is not keeps its Disabled look.
    if (IconParam* before = Focused(); before && before->buyable) AnimationUtil::ChangeButtonAnim(button(old) ? button(old)->gameObject() : nullptr, ButtonAnim::Normal);
    _gradeIndex = target;
    IconParam& icon = *_crntParamList[static_cast<size_t>(target)];
    ChangeThemeIcon* shown = button(target);
    engine::GameObject* image = shown && shown->Icon() ? shown->Icon()->gameObject() : nullptr;
    // The cursor goes on the object that holds the icon image. It moves to grades that are not for
    // sale too, but those are not highlighted.
    UpdateCursorPosition(image ? image->parent() : nullptr, false, icon.buyable);
    SetText(_controlParam.description.get(), icon.description);
    if (_controlParam.themeImage) _controlParam.themeImage->sprite = icon.themeSprite;
    // The mark is cleared in the list and in the saved record. The button itself is not redrawn
    // here, so the badge stays visible while the cursor rests on it.
    if (icon.isNew) {
        icon.isNew = false;
        for (RoomSaveData record : UserData::GetRoomThemeDataList())
            if (record.id == icon.id) {
                record.FlagOff(ItemFlags::IsNew);
                UserData::SetRoomThemeData(record);
                break;
            }
    }
    if (move == 0) return;
    // Redrawing the button just left removes its new badge, since isNew was cleared when the
    // cursor arrived there.
    if (old < static_cast<int>(_crntParamList.size()) && button(old)) button(old)->UpdateParam(*_crntParamList[static_cast<size_t>(old)], GetMoneySprite(*_crntParamList[static_cast<size_t>(old)]));
    PlayMenuSE("selectInChild");
}

void RoomThemeChangeFSM::UpdateCursorPosition(engine::GameObject* parent, bool use_grandparent, bool update_anim) {
    // With no target the cursor stays where it was.
    if (!parent) return;
    if (update_anim) AnimationUtil::ChangeButtonAnim(parent, ButtonAnim::Highlighted);
    // The highlight above always goes to parent itself; only the cursor can be attached one level
    // higher.
    engine::GameObject* at = use_grandparent && parent->parent() ? parent->parent() : parent;
    if (!_cursor) return;
    _cursor->transform()->SetParent(at->transform(), false);
    _cursor->transform()->SetSiblingIndex(1);
    // The position is set after the new parent, so the cursor ends up exactly on the target
    // whatever offset it had before.
    _cursor->transform()->position(at->transform()->position());
}

// ---- states

void RoomThemeChangeFSM::InitWindow() {
    AnimationUtil::ChangeFadeAnim(_controlParam.window.get(), Fade::FadeIn);
    AnimationUtil::ChangeFadeAnim(_controlParam.buttons.get(), Fade::FadeIn);
}
void RoomThemeChangeFSM::FinWindow() {
    AnimationUtil::ChangeFadeAnim(_controlParam.window.get(), Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_controlParam.buttons.get(), Fade::FadeOut);
}
void RoomThemeChangeFSM::InitPreview() { AnimationUtil::ChangeFadeAnim(_controlParam.preview.get(), Fade::FadeIn); }
void RoomThemeChangeFSM::FinPreview() { AnimationUtil::ChangeFadeAnim(_controlParam.preview.get(), Fade::FadeOut); }

// Returns the player's balance in the currency of the given theme. The result -1 means the payment
// type is neither tickets nor points; InitPay then leaves the price in its normal colour and
// OnPayButton refuses.
int RoomThemeChangeFSM::Held(const IconParam& param) const {
    const UserSaveData& player = UserData::GetUserData().Data();
    if (param.payType == PaymantType::Ticket) return player.tickets[static_cast<size_t>(USE_TICKET)];
    if (param.payType == PaymantType::Point) return player.point;
    return -1;
}

void RoomThemeChangeFSM::InitPay() {
    // Paying stays blocked until the opening animation has finished, so a quick second press on
    // the way in cannot confirm a purchase.
    _payable = false;
    const IconParam* icon = Focused();
    if (!icon) return;
    SetText(_controlParam.priceText.get(), std::to_string(icon->price));
    CaptionMoney(_controlParam.priceText.get(), icon->payType, USE_TICKET);
    SetText(_controlParam.payText.get(), TextData::GetCountText("RoomTheme_Payment", icon->price));
    if (_controlParam.payTypeImage) _controlParam.payTypeImage->sprite = GetMoneySprite(*icon);
    SetText(_controlParam.payDescription.get(), icon->description);
    AnimationUtil::ChangeFadeAnim(_controlParam.payment.get(), Fade::FadeIn);
    _parent->WaitForAnim(_controlParam.payment.get(), 0, [life = std::weak_ptr<int>(_life), this] {
        if (!life.expired()) _payable = true;
    });
    // Red only for a price in points or tickets that the player cannot pay.
    const int held = Held(*icon);
    // Holding 50 with a price of 80 shows red, and holding 80 does not. The default colour is set
    // explicitly because the text keeps the red of an earlier visit.
    if (_controlParam.priceText)
        _controlParam.priceText->color = held >= 0 && held < icon->price ? glm::vec4(1, 0, 0, 1) : _priceDefaultColor;
}

void RoomThemeChangeFSM::InitLoadRoom() {
    // The download term is built now from the current selection and copied into the delayed
    // callback, which does not use this object at all.
    const std::vector<AssetBundleDownloadTermParameter> term{{AssetBundleDownloadContent::HOME_THEME, TermId(_themeIndex, _gradeIndex)}};
    _parent->WaitForFrame(15, [term] {
        // The reload is passed on as a callback instead of being called here, so the scene change
        // waits for the download step. startDownload, when set, takes the place of the standard
        // download window.
        auto reload = [] { SceneManagement::LoadRoomScene(std::any{}); };
        if (startDownload) return startDownload(term, reload);
        AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::HomeThemeChange, term, reload, true);
    });
}

void RoomThemeChangeFSM::InitFinish() {
    for (auto* anim : {_controlParam.buttons.get(), _controlParam.window.get(), _controlParam.preview.get()})
        AnimationUtil::ChangeFadeAnim(anim, Fade::FadeOut);
    if (_moneyWindow) AnimationUtil::ChangeFadeAnim(_moneyWindow->gameObject(), Fade::FadeOut);
    // The host runs the routine, because closing has to wait over several frames for the fade-out.
    _parent->StartRoutine(Finish());
}

engine::Routine RoomThemeChangeFSM::Finish() {
    // The routine keeps its own weak pointer, and the loop tests it before it reads any member. If
    // the editor is torn down between two frames, the wait ends and OnFinished is not called.
    std::weak_ptr<int> life = _life;
    while (!life.expired() && _controlParam.window && !_controlParam.window->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_outidle"))
        co_await engine::NextFrame();
    if (!life.expired() && _onFinished) _onFinished();
}

// ---- buttons

void RoomThemeChangeFSM::SetupMainMenuButton() {
    for (int i = 0; i < static_cast<int>(_controlParam.parentIcons.size()); ++i) {
        auto* button = _controlParam.parentIcons[i] ? _controlParam.parentIcons[i]->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The button's position in the list is the layout index that SetTheme expects, while its
        // spoken name counts from 1: button 0 reads "RoomTheme_Room01".
        button->onClick.AddListener([this, i] { SetTheme(i); });
        // A layout button shows its number: it is read by the name the window gives that layout.
        engine::UIScreen::NameControl(*button->gameObject(), TextData::GetText(Name2("RoomTheme_Room%02d", i + 1, 0)));
    }
}

void RoomThemeChangeFSM::SetupWindowButton() {
    for (int i = 0; i < static_cast<int>(_controlParam.windowIcons.size()); ++i) {
        auto* icon = _controlParam.windowIcons[i].get();
        auto* button = icon ? icon->GetComponent<engine::Button>() : nullptr;
        // Only the index is captured, not the theme, because the same buttons show other grades
        // after a layout change.
        if (button) button->onClick.AddListener([this, i] { OnGradeButton(i); });
    }
    if (_controlParam._windowDecideButton) _controlParam._windowDecideButton->onClick.AddListener([this] { Decide(); });
    if (_controlParam._windowBackButton) _controlParam._windowBackButton->onClick.AddListener([this] { OnWindowBackButton(); });
}

void RoomThemeChangeFSM::SetupPreviewButton() {
    if (auto* b = _controlParam._windowPreviewButton.get()) {
        b->gameObject()->SetActive(false);
        b->onClick.AddListener([this] {
            // Both preview listeners test the state, so a repeated press during a transition
            // changes nothing.
            if (CurrentState() != State::Window) return;
            NextStateInt(static_cast<int>(State::Preview));
            PlayMenuSE("next");
        });
    }
    if (auto* b = _controlParam._previewBackButton.get()) {
        b->gameObject()->SetActive(false);
        b->onClick.AddListener([this] {
            if (CurrentState() != State::Preview) return;
            NextStateInt(static_cast<int>(State::Window));
            PlayMenuSE("back");
        });
    }
}

void RoomThemeChangeFSM::SetupPayButton() {
    if (auto* pay = _controlParam.payButton ? _controlParam.payButton->GetComponent<engine::Button>() : nullptr)
        pay->onClick.AddListener([this] { OnPayButton(); });
    if (_controlParam._payCancleButton) _controlParam._payCancleButton->onClick.AddListener([this] { OnPaymentBackButton(); });
}

void RoomThemeChangeFSM::OnGradeButton(int index) {
    if (CurrentState() != State::Window) return;
    // The first press on a grade moves the focus and a second press decides. With the focus on 0,
    // pressing button 2 calls MoveGrade(2); pressing it again opens the payment.
    if (index == _gradeIndex) return Decide();
    MoveGrade(index - _gradeIndex);
}

void RoomThemeChangeFSM::Decide() {
    if (CurrentState() != State::Window) return;
    const IconParam* icon = Focused();
    // Payment opens only for a grade that is for sale and not the theme in use, and the refusal
    // names which condition failed.
    if (!icon || !icon->buyable || icon->selected)
        return PlayerNotice::Refuse(!icon ? "" : !icon->buyable ? "not for sale" : "already in use");
    NextStateInt(static_cast<int>(State::Pay));
    PlayMenuSE("next");
    // From here the back key closes the payment window instead of the whole editor.
    SwapBackKey(&RoomThemeChangeFSM::OnPaymentBackButton);
}

void RoomThemeChangeFSM::OnPayButton() {
    if (CurrentState() != State::Pay || !_payable) return;
    const IconParam* icon = Focused();
    if (!icon) return;
    const int held = Held(*icon);
    // The balance is checked before the question is asked, and Buy relies on it: Buy subtracts
    // without checking again.
    if (held < 0 || held < icon->price) return PlayerNotice::Refuse(PlayerNotice::ShortOf(icon->payType));
    // The back key is taken away while the question is open; otherwise it could close the payment
    // window behind the dialog.
    SwapBackKey(nullptr);
    // The listener is added before the dialog is requested, so no answer can arrive unheard.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [life = std::weak_ptr<int>(_life), this](const std::any& answer) {
        if (life.expired()) return;
        // The pointer form of any_cast gives null for an answer of another type, which then counts
        // as no. Only a true answer buys; otherwise the payment window gets its back key again.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) return Buy();
        SwapBackKey(&RoomThemeChangeFSM::OnPaymentBackButton);
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText("RoomTheme_DecideDialog"));
}

bool RoomThemeChangeFSM::CheckStorageSizeBeforePay(int themeIndex, int gradeIndex) const {
    const std::vector<AssetBundleDownloadTermParameter> term{{AssetBundleDownloadContent::HOME_THEME, TermId(themeIndex, gradeIndex)}};
    const AssetBundleDownloadUIResult result = simulateDownload
                                                   ? simulateDownload(term)
                                                   : AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(
                                                         Timing::HomeThemeChange, term, false);
    // Only a storage error blocks the purchase. Any other result lets it go ahead, and the
    // download itself is started later by InitLoadRoom.
    return result != AssetBundleDownloadUIResult::StorageError;
}

// The purchase. A theme whose content would not fit on the device is refused before anything is
// paid or changed: the player sees the storage message and stays in the pay window.
void RoomThemeChangeFSM::Buy() {
    const IconParam* icon = Focused();
    if (!icon) return;
    if (!CheckStorageSizeBeforePay(_themeIndex, _gradeIndex)) {
        EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText("StorageOverDialog"));
        // The state is still Pay here, so restoring the back key is all that is needed to let the
        // player continue or leave.
        return SwapBackKey(&RoomThemeChangeFSM::OnPaymentBackButton);
    }
    UserSaveData& player = UserData::GetUserData().Data();
    const auto price = static_cast<uint32_t>(icon->price);
    // The else branch means points: OnPayButton has already turned away every payment type for
    // which Held returns -1.
    if (icon->payType == PaymantType::Ticket) {
        player.tickets[static_cast<size_t>(USE_TICKET)] -= icon->price;
        AnalyticsUtility::EventUserInfoTicketConsume(USE_TICKET, price);
        UserData::AnalyticsUserData().AddTicketConsume(USE_TICKET, price);
    } else {
        player.point -= icon->price;
        AnalyticsUtility::EventUserInfoPointConsume(price);
        UserData::AnalyticsUserData().AddPointConsume(price);
    }
    Audio::PlaySE(Audio::SystemSE().changeTheme);
    if (RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom()) {
        // The old theme has to be read before roomDataId is overwritten, or the layout comparison
        // below would always find them equal.
        auto old = Master::RoomTheme::GetParam(room->roomDataId);
        room->roomDataId = icon->id;
        // Pattern ids are reset only when the layout changes. Going from grade 0 to grade 1 of
        // layout 2 keeps them; going from layout 2 to layout 3 sets the defaults. Small interiors
        // and favourite points are cleared in both cases.
        if (!old || old->_.roomId != icon->roomId) room->SetDefaultRoomPatternIds();
        room->ClearSmallInterior();
        room->ClearFavoritePoint();
    }
    UserData::AddAchievementCount(AchievementType::ThemeChange, 1);
    // These counts come on top of the general one above, so buying a theme of layout 3 adds to two
    // achievements. Other layouts add only to the general count.
    switch (icon->roomId) {
        case 2: UserData::AddAchievementCount(AchievementType::ThemeNordic, 1); break;
        case 3: UserData::AddAchievementCount(AchievementType::ThemeChild, 1); break;
        case 4: UserData::AddAchievementCount(AchievementType::ThemeJapanese, 1); break;
        default: break;
    }
    if (_moneyWindow) _moneyWindow->UpdateParams();
    // InitLoadRoom reads _themeIndex and _gradeIndex again, so both must still name the bought
    // theme. The back key stays unbound, and the handlers for the other states now refuse.
    NextStateInt(static_cast<int>(State::LoadRoom));
    UserData::ReserveAutoSave();
}

void RoomThemeChangeFSM::OnPaymentBackButton() {
    if (CurrentState() != State::Pay) return;
    // The payment window is faded out here because the Pay state has no exit handler. After a
    // purchase this does not run, and the window stays up until the room reloads.
    AnimationUtil::ChangeFadeAnim(_controlParam.payment.get(), Fade::FadeOut);
    NextStateInt(static_cast<int>(State::Window));
    PlayMenuSE("back");
    SwapBackKey(&RoomThemeChangeFSM::OnWindowBackButton);
}

void RoomThemeChangeFSM::OnWindowBackButton() {
    if (CurrentState() != State::Window) return;
    // InitFinish does the fading and reports to the host, so this only changes the state and drops
    // the back key.
    NextStateInt(static_cast<int>(State::Finish));
    PlayMenuSE("cancel");
    SwapBackKey(nullptr);
}

void RoomThemeChangeFSM::SwapBackKey(void (RoomThemeChangeFSM::*handler)()) {
    // The old handler is removed by binding the same object and method again, so _backKey must
    // always hold exactly what was added. At most one handler is registered at a time, and null
    // just removes it.
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, _backKey);
    _backKey = handler;
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, _backKey);
}

// ---- the host and the template types

void RoomThemeChanger::Start() { _fsm = std::make_unique<RoomThemeChangeFSM>(this, _onFinished); }

void RoomThemeChanger::Update() {
    if (_fsm) _fsm->Update();
}

// Ends the machine as soon as the host is destroyed, without waiting for the destructor, so
// pending load and animation callbacks find _life expired.
void RoomThemeChanger::OnDestroy() {
    if (_fsm) _fsm->Terminate();
}

void ChangeThemeParam::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ChangeThemeIcon>("ChangeThemeIcon")
        .Field("_icon", &ChangeThemeIcon::_icon)
        .Field("_new", &ChangeThemeIcon::_new)
        .Field("_check", &ChangeThemeIcon::_check)
        .Field("_price", &ChangeThemeIcon::_price)
        .Field("_moneyIcon", &ChangeThemeIcon::_moneyIcon);
    auto param = ComponentRegistry::Register<ChangeThemeParam>("ChangeThemeParam");
// The macro makes the template key from the member's own name, so renaming a member, odd spellings
// included, also changes the key. The members belong to ChangeThemeControlParam and convert to
// ChangeThemeParam, which has to derive from it.
#define FN_THEME_FIELD(name) param.Field<decltype(ChangeThemeControlParam::name)>(#name, &ChangeThemeControlParam::name)
    FN_THEME_FIELD(buttons);
    FN_THEME_FIELD(preview);
    FN_THEME_FIELD(window);
    FN_THEME_FIELD(payment);
    FN_THEME_FIELD(windowText);
    FN_THEME_FIELD(description);
    FN_THEME_FIELD(themeImage);
    // Order matters in the button lists: entry 0 of parentIcons stands for layout 1, and
    // windowIcons are filled from the lowest grade upwards.
    FN_THEME_FIELD(parentIcons);
    FN_THEME_FIELD(parentCusor);
    FN_THEME_FIELD(windowIcons);
    FN_THEME_FIELD(payButton);
    FN_THEME_FIELD(_payButtonText);
    FN_THEME_FIELD(payText);
    FN_THEME_FIELD(payDescription);
    FN_THEME_FIELD(priceText);
    FN_THEME_FIELD(payTypeImage);
    FN_THEME_FIELD(iconSprites);
    FN_THEME_FIELD(themeImageSprites);
    // This list is read by position, tickets at 1 and the rest at 0, whereas the two sprite lists
    // above are searched by name and can be in any order.
    FN_THEME_FIELD(moneySprites);
    FN_THEME_FIELD(_windowDecideButton);
    FN_THEME_FIELD(_windowBackButton);
    FN_THEME_FIELD(_windowPreviewButton);
    FN_THEME_FIELD(_previewBackButton);
    FN_THEME_FIELD(_payCancleButton);
    FN_THEME_FIELD(_windowDecideText);
    FN_THEME_FIELD(_windowPreviewText);
#undef FN_THEME_FIELD
}

}  // namespace Morvane
