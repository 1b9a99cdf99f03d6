/*
 * Shows the gift window for one login day, hands out the day's gifts and offers one more for
 * watching an advert. LoginBonus creates the state machine in Start and drives it from Update; the
 * machine loads the window, and Build picks the gifts and letter, grants each gift as it places
 * its icon, and fades the window in once the pictures have loaded. From then on the next button,
 * the back key or an advert answer leads to the Finish state, which saves, fades out and calls
 * OnFinished. Asynchronous callbacks hold a weak reference to `_life` and do nothing once the
 * machine is gone, while `_finishing` lets only one way of closing win.
 */
#include "progress/LoginBonus.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Texture.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

// ---- window components

void UILoginBonusIcon::RegisterType() {
    using C = UILoginBonusIcon;
    // The strings are the field names used by the window template, so renaming a member here is
    // harmless but renaming a string breaks its link to the template data.
    engine::ComponentRegistry::Register<C>("UILoginBonusIcon")
        .Field("itemGroup", &C::itemGroup)
        .Field("itemIcon", &C::itemIcon)
        .Field("itemCount", &C::itemCount)
        .Field("priceGroup", &C::priceGroup)
        .Field("priceIcon", &C::priceIcon)
        .Field("priceText", &C::priceText);
}

void UILoginBonusCMIcon::RegisterType() {
    using C = UILoginBonusCMIcon;
    engine::ComponentRegistry::Register<C>("UILoginBonusCMIcon").Field("priceIcon", &C::priceIcon).Field("priceText", &C::priceText);
}

void UILoginBonus::RegisterType() {
    using C = UILoginBonus;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    // The references live inside `_controlParam`, not directly in the component, so each is
    // reached through a lambda. Sprites and the font are shared assets and need a setter and a
    // getter instead of a plain reference.
    engine::ComponentRegistry::Register<C>("UILoginBonus")
        .FieldAt("root", [](C& c) -> auto& { return c._controlParam.root; })
        .FieldAt("bgList", [](C& c) -> auto& { return c._controlParam.bgList; })
        .FieldAt("msgText", [](C& c) -> auto& { return c._controlParam.msgText; })
        .FieldAt("positions", [](C& c) -> auto& { return c._controlParam.positions; })
        .FieldAt("icon", [](C& c) -> auto& { return c._controlParam.icon; })
        .FieldAt("cmIcon", [](C& c) -> auto& { return c._controlParam.cmIcon; })
        .FieldAt("cmButton", [](C& c) -> auto& { return c._controlParam.cmButton; })
        .FieldAt("cmButtonText", [](C& c) -> auto& { return c._controlParam.cmButtonText; })
        .FieldAt("nextButton", [](C& c) -> auto& { return c._controlParam.nextButton; })
        .AssetField<engine::Sprite>(
            "moneySprite", [](C& c, std::shared_ptr<engine::Sprite> s) { c._controlParam.moneySprite = std::move(s); },
            [](const C& c) { return c._controlParam.moneySprite; })
        .AssetListField<engine::Sprite>(
            "ticketSprites", [](C& c, Sprites s) { c._controlParam.ticketSprites = std::move(s); },
            [](const C& c) { return c._controlParam.ticketSprites; })
        .AssetField<engine::Font>(
            "fatherFont", [](C& c, std::shared_ptr<engine::Font> f) { c._controlParam.fatherFont = std::move(f); },
            [](const C& c) { return c._controlParam.fatherFont; });
}

// ---- the rules

namespace {

// Ticket ids double as indexes into the ticket sprites, so an id from the tables is checked here
// before it is used as one.
bool IsTicketKind(int itemId) { return itemId >= 0 && itemId < SAVE_TICKET_TYPE_CNT; }

// A gift of points or tickets shows its count beside their picture: it is read with them.
void CaptionGift(engine::Text* count, ItemType type, int itemId) {
    // Points have no ticket kind and pass -1; a ticket passes its own id. Other item types get no
    // caption.
    if (type == ItemType::Point) CaptionMoney(count, -1);
    else if (type == ItemType::Ticket && IsTicketKind(itemId)) CaptionMoney(count, itemId);
}

// The owned record of the gift's item grows, or a new record is stored; a new record's count is
// capped by its kind like any other (five hats would otherwise be five owned copies of one).
template <class T>
void AppendOrStore(const LoginBonusFSM::BonusParam& gift, std::span<const T> owned, const std::function<void(const T&)>& set,
                   int durable = 0) {
    // When an owned record could take the gift, that call has already stored it, and going on
    // would store a second record for the same id.
    if (LoginBonusFSM::AppendItem::Append<T>(gift.itemId, gift.count, owned, set)) return;
    T record;
    record.id = gift.itemId;
    record.flags = 0;
    record.SetCount(std::min(gift.count, record.CountCap()));
    // Resolved at compile time, so record types without a `durable` member still compile with this
    // template.
    if constexpr (std::is_same_v<T, ToySaveData>) record.durable = durable;
    set(record);
}

// A toy store that gives a worn-out toy (durability 0) its full durability back.
std::function<void(const ToySaveData&)> RestoringDurability(void (*store)(const ToySaveData&), int durable) {
    // Wraps the plain store so that durability is repaired on the same write that raises the
    // count. A toy with durability left keeps its value; only 0 is replaced by `durable`.
    return [store, durable](const ToySaveData& toy) {
        ToySaveData record = toy;
        if (record.durable == 0) record.durable = durable;
        store(record);
    };
}

// The master tables name their icon getter in two ways, and the `requires` test picks the one the
// row has at compile time. An unknown id gives an empty name, which PlaceGift takes as no picture
// to load.
template <class Kind>
std::string IconOf(int id) {
    auto row = Kind::GetParam(id);
    if (!row) return {};
    if constexpr (requires { row->_.GetIconSpriteName(); }) return row->_.GetIconSpriteName();
    else return row->_.GetIconName();
}

// Full durability from the toy's master row, or 0 when the id has no row.
template <class Kind>
int DurableOf(int id) {
    auto row = Kind::GetParam(id);
    return row ? row->_.durable : 0;
}

const LoginBonusTextParam* TextRow(const std::string& id) { return Master::LoginBonus::GetTextParam(id); }

}  // namespace

// Collects every row whose loginCount equals the day, so one day can hold several gifts. The
// letter comes from the last matching row: with three rows for day 3, all three gifts are returned
// with the third row's message. Without a match the list is empty and `letter` is left untouched,
// which makes Build fall back to LevelGift.
std::vector<LoginBonusFSM::BonusParam> LoginBonusFSM::DayGifts(int loginDate, Letter& letter) {
    std::vector<BonusParam> gifts;
    const LoginBonusParam* last = nullptr;
    for (const auto& [id, holder] : Master::LoginBonus::Map()) {
        const LoginBonusParam& row = holder->_;
        if (row.loginCount != loginDate) continue;
        gifts.push_back({row.type, row.itemId, row.count});
        last = &row;
    }
    if (last) {
        // The row's own message is kept in any case; design and font are defaults that hold only
        // if the text id has no row.
        letter = Letter{last->message, LetterDesign::Father, LetterFontType::Mother};
        if (const LoginBonusTextParam* text = TextRow(last->textId)) {
            letter.design = text->design;
            letter.font = text->font;
        }
    }
    return gifts;
}

// Weighted draw by running sum, with `r` expected in 0 to 1. For ratios 0.5, 0.3, 0.2 and r = 0.6,
// the sum 0.5 is too small and 0.8 is enough, so the result is 1. Returns -1 only for an empty
// list.
int LoginBonusFSM::DrawRow(const std::vector<const ILoginBonusAnimalParam*>& rows, float r) {
    if (rows.empty()) return -1;
    float sum = 0.0f;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        sum += rows[i]->Ratio();
        if (r <= sum) return static_cast<int>(i);
    }
    // The last row takes whatever is left and its ratio is never read, so ratios that add up to
    // slightly less than 1 still give a result.
    return static_cast<int>(rows.size()) - 1;
}

// Picks a random text that was neither shown in this round nor shown last. `used` has one bit per
// text and `prev` the last index; both are updated in place. With count 3, used 0b011 and prev 1,
// only 2 is free, so used becomes 0b111. The next call finds none free, clears the bits and
// chooses between 0 and 1, because 2 was just shown.
int LoginBonusFSM::DrawText(int count, int32_t& used, int32_t& prev) {
    if (count <= 0) return -1;
    auto candidates = [&](int32_t bits) {
        std::vector<int> free;
        // The history is a 32-bit mask, so only the first 32 texts can be drawn.
        for (int j = 0; j < count && j < 32; ++j)
            if (j != prev && (bits & (1 << j)) == 0) free.push_back(j);
        return free;
    };
    std::vector<int> free = candidates(used);
    if (free.empty()) {
        used = 0;
        free = candidates(used);
    }
    // A single text cannot avoid repeating itself: it is shown again rather than nothing.
    if (free.empty()) free.push_back(0);
    const int chosen = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    used |= 1 << chosen;
    prev = chosen;
    return chosen;
}

// The fallback gift for days without rows of their own: a row is drawn from the pet level's group,
// then a letter from the texts of that row's message type. If the table or the group is missing, a
// default BonusParam comes back and the letter stays as it was.
LoginBonusFSM::BonusParam LoginBonusFSM::LevelGift(int level, Letter& letter) {
    auto table = GameParam::LoginBonusCatParam();
    FN_FAIL_COND_V(!table, BonusParam{}, "LoginBonusCatParam is not loaded");
    const auto rows = table->GetParamList(level);
    const int index = DrawRow(rows, engine::Random::Range(0.0f, 1.0f));
    FN_FAIL_COND_V(index < 0, BonusParam{}, "LoginBonusCatParam has no group for level " + std::to_string(level));
    const ILoginBonusAnimalParam& row = *rows[static_cast<size_t>(index)];
    std::vector<const LoginBonusTextParam*> texts;
    for (const LoginBonusTextParam& text : Master::LoginBonus::TextList())
        if (text.type == row.MessageType()) texts.push_back(&text);
    UserSaveData& record = UserData::GetUserData().Data();
    // The message type selects which saved history to use, and both arrays must cover it;
    // otherwise the gift is still returned, but without a new letter.
    const auto t = static_cast<size_t>(row.MessageType());
    if (t < record.loginBonusMessageFlags.size() && t < record.loginBonusMessagePrevIds.size()) {
        // The index counts within the filtered list, so a saved bit means "the n-th text of this
        // type". Inserting or reordering texts in the table therefore shifts what existing saves
        // remember as shown.
        const int chosen = DrawText(static_cast<int>(texts.size()), record.loginBonusMessageFlags[t], record.loginBonusMessagePrevIds[t]);
        if (chosen >= 0) {
            const LoginBonusTextParam& text = *texts[static_cast<size_t>(chosen)];
            letter = Letter{text.Message(), text.design, text.font};
        }
    }
    return BonusParam{row.Type(), row.ItemId(), row.Count()};
}

// Writes the gift into the user's data. Points and tickets are added to balances, while items go
// through AppendOrStore with the list and setter of their kind. A ticket id outside the known
// kinds gives nothing, and so does an item type without a case here.
void LoginBonusFSM::Grant(const BonusParam& gift) {
    UserDataAccessor& user = UserData::GetUserData();
    switch (gift.itemType) {
        case ItemType::Point: user.AddPoint(gift.count); return;
        case ItemType::Ticket:
            if (IsTicketKind(gift.itemId)) user.AddTicket(gift.itemId, gift.count);
            return;
        case ItemType::Food: return AppendOrStore<FoodSaveData>(gift, UserData::GetFoodDataList(), UserData::SetFoodData);
        case ItemType::Toy: {
            // The same value is used twice: to restore a worn-out toy already owned, and as the
            // starting durability of a new record.
            const int durable = DurableOf<Master::ThrowToy>(gift.itemId);
            return AppendOrStore<ToySaveData>(gift, UserData::GetThrowToyDataList(),
                                              RestoringDurability(UserData::SetThrowToyData, durable), durable);
        }
        case ItemType::Feather: {
            const int durable = DurableOf<Master::Feather>(gift.itemId);
            return AppendOrStore<ToySaveData>(gift, UserData::GetFeatherDataList(),
                                              RestoringDurability(UserData::SetFeatherData, durable), durable);
        }
        case ItemType::Dress: return AppendOrStore<AccesorySaveData>(gift, UserData::GetDressDataList(), UserData::SetDressData);
        case ItemType::Skirt: return AppendOrStore<AccesorySaveData>(gift, UserData::GetSkirtDataList(), UserData::SetSkirtData);
        case ItemType::Head: return AppendOrStore<AccesorySaveData>(gift, UserData::GetHeadAcceDataList(), UserData::SetHeadAcceData);
        case ItemType::Neck: return AppendOrStore<AccesorySaveData>(gift, UserData::GetNeckAcceDataList(), UserData::SetNeckAcceData);
        case ItemType::Glass: return AppendOrStore<AccesorySaveData>(gift, UserData::GetGlassAcceDataList(), UserData::SetGlassAcceData);
        case ItemType::Body: return AppendOrStore<AccesorySaveData>(gift, UserData::GetBodyAcceDataList(), UserData::SetBodyAcceData);
    }
}

// Points and tickets deliberately fall to the empty default, as their pictures are sprites held by
// the window and not textures to load.
std::string LoginBonusFSM::IconName(const BonusParam& gift) {
    switch (gift.itemType) {
        case ItemType::Food: return IconOf<Master::Food>(gift.itemId);
        case ItemType::Toy: return IconOf<Master::ThrowToy>(gift.itemId);
        case ItemType::Feather: return IconOf<Master::Feather>(gift.itemId);
        case ItemType::Dress: return IconOf<Master::Dress>(gift.itemId);
        case ItemType::Skirt: return IconOf<Master::Skirt>(gift.itemId);
        case ItemType::Head: return IconOf<Master::HeadAccesory>(gift.itemId);
        case ItemType::Neck: return IconOf<Master::NeckAccesory>(gift.itemId);
        case ItemType::Glass: return IconOf<Master::GlassAccesory>(gift.itemId);
        case ItemType::Body: return IconOf<Master::BodyAccesory>(gift.itemId);
        default: return {};
    }
}

// ---- LoginBonusFSM

namespace {

// Adding and removing both build the handler here, so both are bound to the same object and
// method.
AndroidBackKey::Handler FinishHandler(LoginBonusFSM* fsm) { return AndroidBackKey::Handler::Bind(fsm, &LoginBonusFSM::OnFinish); }

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

// A missing sprite leaves the picture that the template already has.
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

LoginBonusFSM::LoginBonusFSM(LoginBonus* parent, int loginDate, std::function<void()> onFinished)
    : FSM(this), _parent(parent), _loginDate(loginDate), _onFinished(std::move(onFinished)) {}

// The back key event holds a handler bound to this object, so it must be taken out before the
// object goes away, whatever state the screen was in.
LoginBonusFSM::~LoginBonusFSM() {
    AndroidBackKey::AndroidBackKeyEvent.Remove(FinishHandler(this));
    _objMng.Terminate();
}

void LoginBonusFSM::InitLoading() {
    // The load may finish after the machine was destroyed; the captured `this` may be used only
    // while `life` has not expired.
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_login_bonus", "UILoginBonus", [this, life](auto tree) {
        if (!life.expired()) Build(tree);
    });
}

void LoginBonusFSM::Build(const std::shared_ptr<engine::TemplateAsset>& windowTemplate) {
    engine::GameObject* window = windowTemplate ? _objMng.Instantiate(windowTemplate) : nullptr;
    auto* ui = window ? window->GetComponent<UILoginBonus>() : nullptr;
    if (!ui) {
        // Without its window the day still passes: nothing is given, the room goes on.
        engine::Log::Error("LoginBonus: the window could not be built");
        Finished();
        return;
    }
    _controlParam = ui->ControlParam();
    LoginBonusControlParam& c = _controlParam;
    AnimationUtil::ChangeFadeAnim(c.root.get(), AnimationUtil::FadeAnimStates::Init);

    Letter letter;
    // DayGifts and LevelGift fill the same letter, so whichever supplied the gifts also supplies
    // the text shown below.
    _gifts = DayGifts(_loginDate, letter);
    // The advert gift is drawn once, here, and kept: the icon shows this draw and GrantAdvertGift
    // later pays out the same one.
    if (auto cm = GameParam::LoginBonusCMParam()) {
        const LoginBonusCMParam row = cm->GetParamToWeight();
        _cmParam = BonusParam{row.type, row.itemId, row.count};
    }
    if (c.nextButton) {
        c.nextButton->onClick.RemoveAllListeners();
        c.nextButton->onClick.AddListener(engine::Delegate<>::Bind(this, &LoginBonusFSM::OnFinish));
    }
    SetText(c.cmButtonText, TextData::GetText("LoginBonus_Popup_Finish"));
    if (c.cmButton) {
        c.cmButton->onClick.RemoveAllListeners();
        c.cmButton->onClick.AddListener(engine::Delegate<>::Bind(this, &LoginBonusFSM::OnAdvert));
    }

    std::string name, personality;
    int level = 1;
    const std::vector<int> inRoom = UserData::GetInRoomAnimalIds();
    // The first pet in the room supplies the name, personality and level. With no pet there, the
    // texts stay empty and level 1 is used.
    if (auto pet = inRoom.empty() ? nullptr : UserData::GetAnimalData(inRoom.front())) {
        name = pet->Data().name;
        personality = AnimalUtils::PersonalText(pet->Data().personal);
        level = pet->Data().lv;
    }
    // After this line there is at least one gift, so the window's first icon always has something
    // to show.
    if (_gifts.empty()) _gifts.push_back(LevelGift(level, letter));
    engine::Log::Info("login bonus day " + std::to_string(_loginDate) + ": " + std::to_string(_gifts.size()) + " gift(s)");

    // The design's number is the index of its background, so the order of `bgList` must follow the
    // LetterDesign values.
    for (size_t i = 0; i < c.bgList.size(); ++i) Show(c.bgList[i], static_cast<int>(i) == static_cast<int>(letter.design));
    if (c.msgText) {
        // Only the Father font is swapped in; any other letter keeps the font set in the template.
        if (letter.font == LetterFontType::Father && c.fatherFont) c.msgText->font = c.fatherFont;
        c.msgText->text(TextData::Fill(letter.message, {name, personality}));
    }

    MultiLoader join;
    // This entry is done at once, so the join is never empty, even on a day of points only, when
    // PlaceGift adds no picture to it.
    join.LoadAnywhere([](std::function<void()> done) { done(); }, nullptr);
    for (size_t i = 0; i < _gifts.size(); ++i) PlaceGift(i, join);

    if (c.cmIcon) {
        SetText(c.cmIcon->priceText, std::to_string(_cmParam.count));
        CaptionGift(c.cmIcon->priceText.get(), _cmParam.itemType, _cmParam.itemId);
        if (_cmParam.itemType == ItemType::Ticket && IsTicketKind(_cmParam.itemId) &&
            static_cast<size_t>(_cmParam.itemId) < c.ticketSprites.size())
            SetSprite(c.cmIcon->priceIcon, c.ticketSprites[static_cast<size_t>(_cmParam.itemId)]);
        else if (_cmParam.itemType == ItemType::Point)
            SetSprite(c.cmIcon->priceIcon, c.moneySprite);
    }

    std::weak_ptr<int> life = _life;
    // Registered before Start, so the callback is in place even if everything finishes
    // immediately. The move to Disp happens here because the buttons and the back key are ignored
    // in any earlier state.
    join.OnLoaded([this, life] {
        if (life.expired()) return;
        AnimationUtil::ChangeFadeAnim(_controlParam.root.get(), AnimationUtil::FadeAnimStates::FadeIn);
        Audio::PlaySE(Audio::SystemSE().openLoginBonus);
        NextStateInt(static_cast<int>(State::Disp));
    });
    join.Start();
}

// Fills the icon for gift `i`, grants the gift and queues its picture on `join`. The first gift
// uses the window's own icon and each later one a clone of it, moved to the position with the same
// index.
void LoginBonusFSM::PlaceGift(size_t i, MultiLoader& join) {
    const LoginBonusControlParam& c = _controlParam;
    const BonusParam& gift = _gifts[i];
    UILoginBonusIcon* icon = c.icon.get();
    if (icon && i > 0) icon = engine::Instantiate(icon, icon->gameObject()->parent());
    if (icon && i < c.positions.size() && c.positions[i]) {
        icon->transform()->SetParent(c.positions[i]->transform(), false);
        // The parent changed without keeping the world position, and the zero offset then puts the
        // icon exactly on its slot.
        icon->transform()->localPosition({0.0f, 0.0f, 0.0f});
    }
    if (icon) {
        Show(icon->priceGroup, false);
        SetText(icon->itemCount, "x" + std::to_string(gift.count));
        const bool money = gift.itemType == ItemType::Point;
        const bool ticket = gift.itemType == ItemType::Ticket;
        if (money || ticket) {
            Show(icon->itemGroup, false);
            Show(icon->priceGroup, true);
            SetText(icon->priceText, std::to_string(gift.count));
            CaptionGift(icon->priceText.get(), gift.itemType, gift.itemId);
            if (money) SetSprite(icon->priceIcon, c.moneySprite);
            else if (IsTicketKind(gift.itemId) && static_cast<size_t>(gift.itemId) < c.ticketSprites.size())
                SetSprite(icon->priceIcon, c.ticketSprites[static_cast<size_t>(gift.itemId)]);
        }
    }
    // The gift is given while the window is being built, not when the player closes it, and even
    // if there is no icon to show it. It has to stay above the early return below, which points
    // and tickets take.
    Grant(gift);
    const std::string iconName = IconName(gift);
    if (iconName.empty() || !icon) return;
    // The callback captures the image reference and not the icon pointer, so an image destroyed
    // during loading is noticed by the null test.
    engine::Ref<engine::Image> image = icon->itemIcon;
    join.Load<engine::Texture>("icon_tex", iconName, [image](std::shared_ptr<engine::Texture> texture) {
        if (!texture || !image) return;  // a missing picture leaves the template's
        image->sprite = std::make_shared<engine::Sprite>(texture->name(), texture->width(), texture->height(), texture->name());
    });
}

// The back key is taken only once the window is shown, and InitFinish gives it back.
void LoginBonusFSM::InitDisp() { AndroidBackKey::AndroidBackKeyEvent.Add(FinishHandler(this)); }

// Shared by the next button and the back key. A press before Disp is ignored, and so is a second
// press, since `_finishing` is set by the first.
void LoginBonusFSM::OnFinish() {
    if (_finishing || StateInt() != static_cast<int>(State::Disp)) return;
    _finishing = true;
    NextStateInt(static_cast<int>(State::Finish));
}

void LoginBonusFSM::OnAdvert() {
    if (_finishing || StateInt() != static_cast<int>(State::Disp)) return;
    // While the question is open the back key answers it, and only it.
    AndroidBackKey::AndroidBackKeyEvent.Remove(FinishHandler(this));
    std::weak_ptr<int> life = _life;
    // The listener is added before the dialog is requested at the end, so the answer cannot come
    // too early. An answer that arrives when the screen is already closing is ignored.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [this, life](const std::any& answer) {
        if (life.expired() || _finishing) return;
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // and that counts as a no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (!yes || !*yes) {
            AndroidBackKey::AndroidBackKeyEvent.Add(FinishHandler(this));
            return;
        }
        // Set before the advert starts, so the next button cannot close the screen while it runs.
        // The back key stays off as well, because from here the screen only finishes.
        _finishing = true;
        CAdService::ShowRewardedVideoAd([this, life](bool watched) {
            if (life.expired()) return;
            if (watched) GrantAdvertGift();
            // The screen closes whether or not the advert was watched to the end; only the gift
            // depends on it.
            NextStateInt(static_cast<int>(State::Finish));
        });
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText("LoginBonus_CM_Popup"));
}

// Only tickets and points are paid out for an advert; a drawn gift of another type adds nothing.
void LoginBonusFSM::GrantAdvertGift() {
    UserDataAccessor& user = UserData::GetUserData();
    if (_cmParam.itemType == ItemType::Ticket) user.AddTicket(_cmParam.itemId, _cmParam.count);
    else if (_cmParam.itemType == ItemType::Point) user.AddPoint(_cmParam.count);
}

void LoginBonusFSM::InitFinish() {
    AndroidBackKey::AndroidBackKeyEvent.Remove(FinishHandler(this));
    AnimationUtil::ChangeFadeAnim(_controlParam.root.get(), AnimationUtil::FadeAnimStates::FadeOut);
    // The save is requested before waiting for the closing animation, so it does not depend on
    // that animation ending.
    UserData::DoAutoSave();
    Audio::PlaySE(Audio::SystemSE().closeLoginBonus);
    std::weak_ptr<int> life = _life;
    auto done = [this, life] {
        if (!life.expired()) Finished();
    };
    // Without a root there is no animation to wait for, as when the template left it unset, and
    // the screen finishes at once.
    if (_controlParam.root) _parent->WaitForDesignatedAnim(_controlParam.root.get(), 0, OUT_STATE, done);
    else done();
}

// Reached from InitFinish or directly from a failed Build. The callback is moved to a local and
// the member cleared before the call, so it runs at most once and stays alive even if it destroys
// this machine.
void LoginBonusFSM::Finished() {
    auto onFinished = std::move(_onFinished);
    _onFinished = nullptr;
    if (onFinished) onFinished();
}

// ---- LoginBonus

LoginBonus::~LoginBonus() = default;

// LoginDate is read here, so it must be set before Start runs. OnFinished is looked up only when
// the machine ends and may be assigned later; the reference guards against a screen that is
// already gone.
void LoginBonus::Start() {
    engine::Ref<LoginBonus> self(this);
    _fsm = std::make_unique<LoginBonusFSM>(this, LoginDate, [self] {
        if (self && self->OnFinished) self->OnFinished();
    });
}

void LoginBonus::Update() {
    // There is no machine until Start has run.
    if (_fsm) _fsm->Update();
}

// Build looks the window up by its UILoginBonus component, so these types must be registered
// before the template is instantiated.
void LoginBonus::RegisterTypes() {
    UILoginBonus::RegisterType();
    UILoginBonusIcon::RegisterType();
    UILoginBonusCMIcon::RegisterType();
}

}  // namespace Morvane
