/*
 * Checks how login gifts are chosen, paid and shown, first through static functions of
 * LoginBonusFSM and then through a LoginBonus component opened on a small made-up content. The
 * rule tests call the draws and the grant directly and read the result back from UserData, which
 * is shared global state, so tests that pay gifts call UserData::Init first. The window tests
 * build a LoginBonusRig, open a day, and drive the letter with button presses, the back key and
 * simulated seconds. They follow it from the gift already paid on opening, through the optional
 * advert, to the single OnFinished call that destroys the object.
 */
#include <gtest/gtest.h>
#include <functional>

#include <optional>
#include <set>
#include <tuple>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/AndroidBackKey.h"
#include "core/CAdService.h"
#include "core/EventNotifier.h"
#include "engine/AdvertService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/ui/UIScreen.h"
#include "progress/LoginBonus.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "ui/UITexts.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using userdatatest::BuildMaster;
using userdatatest::StoreTable;
using Gift = LoginBonusFSM::BonusParam;

namespace {

// Only the ratio differs between rows. The other columns are constants, so the index drawn in the
// ratio test can depend on nothing but the ratios and their order.
struct Row : ILoginBonusAnimalParam {
    float ratio;
    explicit Row(float r) : ratio(r) {}
    int BorderLv() const override { return 1; }
    ItemType Type() const override { return ItemType::Point; }
    LoginBonusMessageType MessageType() const override { return LoginBonusMessageType::Point; }
    int ItemId() const override { return 0; }
    int Count() const override { return 1; }
    float Ratio() const override { return ratio; }
};

// The day rows, texts and tables of a small login-bonus content, and a cat of level 12 in room 0.
struct LoginBonusRig {
    engine::UIDriver driver;
    // Counts the OnFinished calls since the last Open, so a window that finishes twice shows up as
    // 2.
    int finished = 0;

    LoginBonusRig() {
        RegisterGameTypes();
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        engine::Settings::Set("adverts.game_id", "1");
        // An advert runs for one simulated second, which the five-second waits after "Yes" leave
        // ample room for.
        engine::Settings::Set("adverts.show_seconds", 1.0);
        engine::GameObject::Create("CAdService")->AddComponent<CAdService>();
        uitest::UseTexts({{"LoginBonus_Popup_Finish", "See you tomorrow!"}, {"LoginBonus_CM_Popup", "Watch a video?"},
                          {"Reward_Yes", "Yes"}, {"Reward_No", "No"}});
        // The common UI reports through a callback, so the loop ticks the engine until the flag is
        // set. After 30 ticks it gives up, so a failed load cannot hang the test.
        bool created = false;
        UICommon::Create([&](engine::GameObject*) { created = true; });
        for (int i = 0; i < 30 && !created; ++i) engine::Engine::Tick();
        engine::Engine::Tick();  // the dialogs start
        UserData::Init();
        auto cat = UserData::AddAnimalData(-1);
        cat->Data().SetDefault();
        cat->Data().name = "Tama";
        // Level 12 lies between the borders 10 and 20 of the level table below, so the test can
        // tell which side of a border the cat is put on.
        cat->Data().lv = 12;
        Json texts = Json::array();
        // The type is the kind of text. Kind 0 is used by the day row through its id; kind 1 is
        // the messageType of the level rows, which draw among p1, p2 and p3.
        auto text = [&](const char* id, int type, int design, int font, const char* en) {
            texts.push_back({{"id", id}, {"type", type}, {"design", design}, {"font", font}, {"message_en", en}});
        };
        text("day", 0, 2, 1, "{0} brought two presents.");
        text("p1", 1, 0, 0, "One for {0}.");
        text("p2", 1, 1, 0, "Two for {0}.");
        text("p3", 1, 3, 0, "Three for {0}.");
        // Both rows have loginCount 2, so day 2 pays 50 points and 2 tickets of kind 1 together.
        // No text has the id "none"; the letter comes from the second row's "day". Any other day
        // has no row and falls to the level table.
        Json days = Json::array({{{"id", 1}, {"loginCount", 2}, {"type", 0}, {"itemId", 0}, {"count", 50}, {"textId", "none"}},
                                 {{"id", 2}, {"loginCount", 2}, {"type", 1}, {"itemId", 1}, {"count", 2}, {"textId", "day"}}});
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(Master::LoginBonus::BuildFromJson(Language::en, days, texts));
        LoginBonusTextParam::SwitchLanguage(Language::en);
        // Each border has one row with ratio 1.0, so the draw within a group is certain. The count
        // equals the border, so the amount paid tells which group was chosen.
        StoreTable("LoginBonusCatParam", Json::array({
            {{"borderLv", 10}, {"type", 0}, {"messageType", 1}, {"itemId", 0}, {"count", 10}, {"ratio", 1.0}},
            {{"borderLv", 20}, {"type", 0}, {"messageType", 1}, {"itemId", 0}, {"count", 20}, {"ratio", 1.0}},
            {{"borderLv", 30}, {"type", 0}, {"messageType", 1}, {"itemId", 0}, {"count", 30}, {"ratio", 1.0}}}));
        GameParam::LoginBonusCatParam()->Init();
        // The only advert gift is 3 tickets of kind 2, so its weighted draw has one possible
        // result. The window tests look for exactly this gift on the advert icon and in the save.
        StoreTable("LoginBonusCMParam", Json::array({{{"id", 1}, {"type", 1}, {"itemId", 2}, {"count", 3}, {"weight", 1}}}));
    }

    // Opens the letter for the given login day and lets it settle. The returned pointer is good
    // only until OnFinished destroys the object, so tests must not use it after the letter has
    // closed. The callback also captures the rig, which has to outlive the window.
    LoginBonus* Open(int day) {
        finished = 0;
        auto* object = engine::GameObject::Create(LoginBonus::kObjectName);
        auto* bonus = object->AddComponent<LoginBonus>();
        // The day and the callback are set before time advances, so the component already has both
        // when the seconds below run it.
        bonus->LoginDate = day;
        // The callback holds a Ref instead of the raw pointer and tests it, so an object that is
        // already gone is not destroyed again.
        bonus->OnFinished = [this, ref = engine::Ref<engine::GameObject>(object)] {
            ++finished;
            if (ref) engine::Object::Destroy(ref.get());
        };
        // One second is enough for the window to load and reach the Disp state, where its buttons
        // and the back key can be used.
        driver.Seconds(1.0f);
        return bonus;
    }
    static const UserSaveData& Player() { return UserData::GetUserData().Data(); }
};

}  // namespace

// The row is found by adding up ratios until the sum reaches the draw. If no earlier row
// qualifies, the last one is the fallback, so ratios that add up to less than 1 still give a row.
TEST(LoginBonusRules, TheRatioWalkSkipsTheLastRowsRatioAndTakesItWhenNoneQualifies) {
    Row a(0.5f), b(0.3f), c(0.2f);
    const std::vector<const ILoginBonusAnimalParam*> rows{&a, &b, &c};
    // A draw equal to the running sum belongs to the row that reaches it: 0.5 gives row 0 and 0.8
    // = 0.5 + 0.3 gives row 1. 0.81 is past both and falls to row 2.
    for (auto [r, index] : {std::pair{0.0f, 0}, {0.5f, 0}, {0.8f, 1}, {0.81f, 2}, {1.0f, 2}})
        EXPECT_EQ(LoginBonusFSM::DrawRow(rows, r), index) << r;
    Row small(0.1f);
    EXPECT_EQ(LoginBonusFSM::DrawRow({&small, &small}, 0.9f), 1);  // the last row's own ratio is not read
    // With no rows there is no fallback either, and -1 says so; a caller must check for it before
    // indexing.
    EXPECT_EQ(LoginBonusFSM::DrawRow({}, 0.5f), -1);
}

// DrawText keeps its state in the caller's two variables: a bit for each text shown in the current
// cycle, and the index of the last one. Both are updated by the call.
TEST(LoginBonusRules, TextsOfAKindDoNotRepeatWithinACycleNorAcrossItsStart) {
    // A fixed seed makes the twenty rounds draw the same sequences on each run, so a failure can
    // be repeated.
    engine::Random::InitState(7);
    for (int round = 0; round < 20; ++round) {
        int32_t used = 0, prev = -1;
        std::set<int> cycle;
        for (int i = 0; i < 3; ++i) cycle.insert(LoginBonusFSM::DrawText(3, used, prev));
        // A set drops duplicates, so it equals {0, 1, 2} only if the three draws were all
        // different.
        EXPECT_EQ(cycle, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(used, 0b111);
        // Copied before the fourth call, because that call overwrites prev.
        const int third = prev;
        const int fourth = LoginBonusFSM::DrawText(3, used, prev);
        EXPECT_NE(fourth, third);
        // With all three bits set the mask starts again and holds only the new draw. If the third
        // text was 1 and the fourth is 2, used goes from 0b111 to 0b100.
        EXPECT_EQ(used, 1 << fourth);  // a new cycle
        EXPECT_EQ(prev, fourth);
    }
    // A kind with a single text shows it again instead of nothing.
    int32_t used = 0, prev = -1;
    for (int day = 0; day < 3; ++day) EXPECT_EQ(LoginBonusFSM::DrawText(1, used, prev), 0);
    // A kind without texts gives -1, unlike a kind with one text, which repeats index 0.
    EXPECT_EQ(LoginBonusFSM::DrawText(0, used, prev), -1);
}

TEST(LoginBonusRules, GiftsGrowOwnedRecordsUpToTheirCapAndNewRecordsAreCappedToo) {
    UserData::Init();
    BuildMaster<Master::ThrowToy>(Json::array({{{"id", 4}, {"durable", 30}}}));
    BuildMaster<Master::Feather>(Json::array({{{"id", 5}, {"durable", 12}}}));
    // The save starts with one food just under its cap, a head item already owned and a worn-out
    // toy, so the gifts below meet existing records as well as missing ones.
    UserData::SetFoodData(FoodSaveData(1, 98, 0));
    UserData::SetHeadAcceData(AccesorySaveData(2, 1, 0));
    UserData::SetThrowToyData(ToySaveData(4, 3, 0, 0));
    const struct {
        Gift gift;
    } gifts[] = {{{ItemType::Food, 1, 5}},    {{ItemType::Food, 7, 150}}, {{ItemType::Head, 2, 1}},
                 {{ItemType::Dress, 3, 5}},   {{ItemType::Toy, 4, 1}},    {{ItemType::Feather, 5, 2}},
                 {{ItemType::Point, 0, 40}},  {{ItemType::Ticket, 2, 3}}, {{ItemType::Ticket, 3, 9}}};
    // The grants run one after another on the same save, so the expectations below describe the
    // state after all of them.
    for (const auto& g : gifts) LoginBonusFSM::Grant(g.gift);

    auto food = UserData::GetFoodDataList();
    ASSERT_EQ(food.size(), 2u);
    EXPECT_EQ(food[0].count, 99);  // 98 + 5, capped
    EXPECT_EQ(food[1].count, 99);  // a new record of 150, capped
    // Clothing is held at most once: the head item already owned stays at 1 after another is
    // given, and the new dress record given as 5 is stored as 1.
    EXPECT_EQ(UserData::GetHeadAcceDataList()[0].count, 1);
    EXPECT_EQ(UserData::GetDressDataList()[0].count, 1);
    const ToySaveData& toy = UserData::GetThrowToyDataList()[0];
    EXPECT_EQ(toy.count, 4);
    EXPECT_EQ(toy.durable, 30);  // a worn-out toy gets its durability back
    const ToySaveData& feather = UserData::GetFeatherDataList()[0];
    EXPECT_EQ(feather.count, 2);
    // A new record starts with the durability of its master row, here 12.
    EXPECT_EQ(feather.durable, 12);
    const UserSaveData& player = UserData::GetUserData().Data();
    EXPECT_EQ(player.point, 40);
    EXPECT_EQ(player.tickets[2], 3);  // ticket kind 3 does not exist: nothing
    // The other ticket slots stay at 0, so the gift of the unknown kind 3 was not paid into one of
    // them.
    EXPECT_EQ(player.tickets[0] + player.tickets[1], 0);
}

// A toy or feather the player owns keeps the durability it has left: only a worn-out one (0) is
// given the row's durability back. The record keeps its flags; a new record takes the row's.
TEST(LoginBonusRules, AnOwnedToyKeepsTheDurabilityItHasLeft) {
    UserData::Init();
    BuildMaster<Master::ThrowToy>(Json::array({{{"id", 4}, {"durable", 30}}, {{"id", 6}, {"durable", 25}}}));
    BuildMaster<Master::Feather>(Json::array({{{"id", 5}, {"durable", 12}}, {{"id", 8}, {"durable", 15}}}));
    // Put on some of the owned records to show that a grant leaves the flag standing. New records
    // are expected without it, since their flags come from the row.
    constexpr int32_t kNew = static_cast<int32_t>(ItemFlags::IsNew);
    struct Case {
        const char* what;
        ItemType type;
        int id;
        // No value means the player owns no such record, and the grant has to create it.
        std::optional<ToySaveData> owned;
        ToySaveData expected;
    } cases[] = {
        {"toy, worn out", ItemType::Toy, 4, ToySaveData(4, 3, 0, kNew), ToySaveData(4, 5, 30, kNew)},
        {"toy, one point left", ItemType::Toy, 6, ToySaveData(6, 2, 1, kNew), ToySaveData(6, 4, 1, kNew)},
        {"feather, worn out", ItemType::Feather, 5, ToySaveData(5, 0, 0, 0), ToySaveData(5, 2, 12, 0)},
        {"feather, seven left", ItemType::Feather, 8, ToySaveData(8, 1, 7, kNew), ToySaveData(8, 3, 7, kNew)},
        {"toy, none owned", ItemType::Toy, 6, std::nullopt, ToySaveData(6, 2, 25, 0)},
        {"feather, none owned", ItemType::Feather, 8, std::nullopt, ToySaveData(8, 2, 15, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh save for each case; otherwise records of earlier cases would break the list size
        // checked below.
        UserData::Init();
        const bool toy = c.type == ItemType::Toy;
        // Toys and feathers share the record type ToySaveData, so one expression can pick the
        // setter of the right store.
        if (c.owned) (toy ? UserData::SetThrowToyData : UserData::SetFeatherData)(*c.owned);
        // The amount is 2 in every case, so an owned count of 3 becomes 5, and a record kept with
        // count 0 becomes 2.
        LoginBonusFSM::Grant({c.type, c.id, 2});
        const auto list = toy ? UserData::GetThrowToyDataList() : UserData::GetFeatherDataList();
        ASSERT_EQ(list.size(), 1u);
        // The store marks every record it keeps as counted; the other flags are the record's own.
        constexpr int32_t kCounted = static_cast<int32_t>(ItemFlags::Counted);
        // Compares records as tuples with the Counted bit masked out, since the store sets that
        // bit itself and the expected records do not carry it.
        auto held = [](const ToySaveData& t) { return std::tuple(t.id, t.count, t.durable, t.flags & ~kCounted); };
        EXPECT_EQ(held(list[0]), held(c.expected));
        // The two stores hold the same type of record, so a gift put into the wrong one would
        // otherwise be easy to miss.
        EXPECT_TRUE((toy ? UserData::GetFeatherDataList() : UserData::GetThrowToyDataList()).empty());
    }
}

// The day rows and the level table's rows, each with every column different: the gift takes its
// kind, item and amount from their own columns, the letter the kind of text of its row.
TEST(LoginBonusRules, GiftsTakeKindItemAndAmountFromTheirOwnColumns) {
    UserData::Init();
    Json texts = Json::array({{{"id", "day4"}, {"type", 0}, {"design", 2}, {"font", 1}, {"message_en", "Day four."}},
                              {{"id", "f1"}, {"type", 3}, {"design", 3}, {"font", 0}, {"message_en", "A feather."}},
                              {{"id", "t1"}, {"type", 2}, {"design", 1}, {"font", 1}, {"message_en", "A toy."}}});
    // The values 11, 4, 3, 6 and 2 all differ, so a gift read from a neighbouring column cannot
    // match by chance.
    Json days = Json::array({{{"id", 11}, {"loginCount", 4}, {"message", "Day four."}, {"type", 3}, {"itemId", 6},
                              {"count", 2}, {"textId", "day4"}}});
    ASSERT_TRUE(Master::LoginBonus::BuildFromJson(Language::en, days, texts));
    LoginBonusTextParam::SwitchLanguage(Language::en);
    LoginBonusFSM::Letter letter;
    const auto day = LoginBonusFSM::DayGifts(4, letter);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].itemType, ItemType::Toy);
    EXPECT_EQ(day[0].itemId, 6);
    EXPECT_EQ(day[0].count, 2);
    EXPECT_EQ(letter.message, "Day four.");
    EXPECT_EQ(letter.design, LetterDesign::A);
    EXPECT_EQ(letter.font, LetterFontType::Father);
    EXPECT_TRUE(LoginBonusFSM::DayGifts(6, letter).empty()) << "the day is matched by loginCount, not by itemId";

    // One row at border 10 with ratio 1.0 makes the draw certain. The cat's level of 10 equals the
    // border and still belongs to the row.
    StoreTable("LoginBonusCatParam", Json::array({{{"borderLv", 10}, {"type", 4}, {"messageType", 3}, {"itemId", 7},
                                                   {"count", 5}, {"ratio", 1.0}}}));
    GameParam::LoginBonusCatParam()->Init();
    // Emptied so that the message and design checked below can come only from LevelGift and not
    // from the day's letter.
    letter = {};
    const Gift gift = LoginBonusFSM::LevelGift(10, letter);
    EXPECT_EQ(gift.itemType, ItemType::Feather);
    EXPECT_EQ(gift.itemId, 7);
    EXPECT_EQ(gift.count, 5);
    EXPECT_EQ(letter.message, "A feather.") << "a text of the row's message kind";
    EXPECT_EQ(letter.design, LetterDesign::B);
}

// Each kind of gift goes into its own slot or list under the gift's id with the gift's count (a
// kept item at most once), and into nothing else.
TEST(LoginBonusRules, EachKindOfGiftIsPaidIntoItsOwnSlotOrListUnderItsIdWithItsCount) {
    using userdatatest::Slots;
    BuildMaster<Master::ThrowToy>(Json::array({{{"id", 4}, {"durable", 30}}}));
    BuildMaster<Master::Feather>(Json::array({{{"id", 5}, {"durable", 12}}}));
    const struct {
        const char* name;
        Gift gift;
        // The full set of changes expected from the gift. Toys and feathers list two entries,
        // because a new record also receives its durability.
        Slots paid;
    } cases[] = {
        {"points", {ItemType::Point, 0, 40}, {{"points", 40}}},
        {"ticket 0", {ItemType::Ticket, 0, 2}, {{"ticket 0", 2}}},
        {"ticket 1", {ItemType::Ticket, 1, 3}, {{"ticket 1", 3}}},
        {"ticket 2", {ItemType::Ticket, 2, 4}, {{"ticket 2", 4}}},
        {"food", {ItemType::Food, 7, 5}, {{"food 7", 5}}},
        {"toy", {ItemType::Toy, 4, 2}, {{"toy 4", 2}, {"toy 4 durability", 30}}},
        {"feather", {ItemType::Feather, 5, 3}, {{"feather 5", 3}, {"feather 5 durability", 12}}},
        {"dress", {ItemType::Dress, 3, 1}, {{"dress 3", 1}}},
        {"skirt", {ItemType::Skirt, 6, 1}, {{"skirt 6", 1}}},
        {"head", {ItemType::Head, 8, 1}, {{"head 8", 1}}},
        {"neck", {ItemType::Neck, 9, 1}, {{"neck 9", 1}}},
        {"glass", {ItemType::Glass, 10, 1}, {{"glass 10", 1}}},
        {"body", {ItemType::Body, 11, 1}, {{"body 11", 1}}},
    };
    for (const auto& c : cases) {
        UserData::Init();
        // Taken after Init, so whatever a new save holds from the start does not count as paid.
        const Slots before = userdatatest::Held();
        LoginBonusFSM::Grant(c.gift);
        // The whole difference is compared, not just the expected slot, so a gift that also lands
        // somewhere else fails the case.
        EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), c.paid) << c.name;
    }
}

// The day's gifts are in the save as soon as the letter is displayed; the back key only saves and
// closes. Each row gets an icon in its own position, and the text, font and background come from
// the row that has a text.
TEST(LoginBonus, ADayWithTwoRowsShowsAndGrantsBothWithTheLettersOfTheLastRowAndSavesAtOnce) {
    LoginBonusRig rig;
    engine::LogCapture log;
    LoginBonus* bonus = rig.Open(2);
    ASSERT_NE(bonus->Machine(), nullptr);
    const LoginBonusControlParam& c = bonus->Machine()->controlParam();
    ASSERT_EQ(bonus->Machine()->StateInt(), static_cast<int>(LoginBonusFSMState::Disp));
    EXPECT_EQ(rig.Player().point, 50);
    EXPECT_EQ(rig.Player().tickets[1], 2);
    EXPECT_EQ(c.msgText->text(), "Tama brought two presents.");
    EXPECT_EQ(c.msgText->font, c.fatherFont);
    // The day's text has design 2, and only the background at that index may be active.
    for (size_t i = 0; i < c.bgList.size(); ++i) EXPECT_EQ(c.bgList[i]->activeSelf(), i == 2) << i;
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(c.positions[i]->transform()->childCount(), 1) << i;
        auto* icon = c.positions[i]->transform()->GetChild(0)->gameObject()->GetComponent<UILoginBonusIcon>();
        ASSERT_NE(icon, nullptr);
        // Points and tickets are shown as an amount in the price group; the item group stays
        // hidden for both.
        EXPECT_TRUE(icon->priceGroup->activeSelf());
        EXPECT_FALSE(icon->itemGroup->activeSelf());
    }
    EXPECT_EQ(c.positions[2]->transform()->childCount(), 0);
    EXPECT_TRUE(engine::UIScreen::HasText("50"));
    // The advert icon announces its gift before the video is watched: 3 tickets, with the sprite
    // of ticket kind 2.
    EXPECT_EQ(c.cmIcon->priceText->text(), "3");
    EXPECT_EQ(c.cmIcon->priceIcon->sprite, c.ticketSprites[2]);

    // The log must still be without the save here, which ties the auto save to the key press that
    // follows.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Start Auto Save"));
    rig.driver.Back();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Start Auto Save"));
    EXPECT_EQ(rig.finished, 0);  // the closing fade first
    // A second press during the closing fade must not finish the letter again; the count below
    // stays at 1.
    rig.driver.Back();
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(engine::GameObject::Find("LoginBonus"), nullptr);
    // The letter has to remove its back key listener when it closes, or the key would still reach
    // a destroyed window.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(LoginBonus, ADayWithoutRowsDrawsFromThePetsLevelGroupAndTheAdvertAddsItsGift) {
    LoginBonusRig rig;
    LoginBonus* bonus = rig.Open(5);
    const LoginBonusControlParam& c = bonus->Machine()->controlParam();
    ASSERT_EQ(bonus->Machine()->gifts().size(), 1u);
    // The border is the highest level of its group: 12 is above 10 and not above 20, so the row
    // that pays 20 applies.
    EXPECT_EQ(bonus->Machine()->gifts()[0].count, 20);  // level 12: the group of border 20
    EXPECT_EQ(rig.Player().point, 20);
    const int32_t used = rig.Player().loginBonusMessageFlags[1];
    const int prev = rig.Player().loginBonusMessagePrevIds[1];
    ASSERT_GE(prev, 0);
    // The first draw on a new save sets a single bit. If text 2 was drawn, used is 0b100 and the
    // letter reads "Three for Tama."
    EXPECT_EQ(used, 1 << prev);
    const char* letters[] = {"One for Tama.", "Two for Tama.", "Three for Tama."};
    EXPECT_EQ(c.msgText->text(), letters[prev]);
    EXPECT_NE(c.msgText->font, c.fatherFont);

    // No: the letter stays; yes and a full view: the advert's tickets, and the letter closes.
    std::string why;
    EXPECT_TRUE(rig.driver.Press("UILoginBonus(Clone)/Window/CMButton", &why)) << why;
    rig.driver.Seconds(0.5f);
    EXPECT_TRUE(engine::UIScreen::HasText("Watch a video?")) << engine::UIScreen::Render();
    rig.driver.Press("No");
    rig.driver.Seconds(0.5f);
    EXPECT_EQ(bonus->Machine()->StateInt(), static_cast<int>(LoginBonusFSMState::Disp));
    // Exactly one listener: the letter listens to the key again after the dialog, and has not been
    // added twice.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    rig.driver.Press("UILoginBonus(Clone)/Window/CMButton");
    rig.driver.Seconds(0.5f);
    // Taken after the letter's own 20 points were paid, so the difference contains the advert's
    // gift alone.
    const userdatatest::Slots before = userdatatest::Held();
    rig.driver.Press("Yes");
    rig.driver.Seconds(5.0f);
    EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), (userdatatest::Slots{{"ticket 2", 3}}));
    // Nobody pressed back here: the letter closes by itself once the advert is over.
    EXPECT_EQ(rig.finished, 1);
}

// An advert that is not watched to its end (skipped, failed, none ready, or no answer from the
// service in time) pays nothing of its gift; the letter closes all the same.
TEST(LoginBonus, AnAdvertNotWatchedToItsEndPaysNoGiftAndTheLetterCloses) {
    const struct {
        const char* how;
        std::function<void()> arrange;
    } cases[] = {
        {"skipped", [] { engine::AdvertService::SetResult(CAdService::m_RewardedVideoPlacementId, "skipped"); }},
        {"failed", [] { engine::AdvertService::SetResult(CAdService::m_RewardedVideoPlacementId, "failed"); }},
        {"none ready", [] { engine::AdvertService::SetReady(CAdService::m_VideoPlacementId, false); }},
        {"no answer", [] {
             // The two-second timeout is shorter than the five seconds waited below, so the
             // missing answer is given up in time for the letter to close.
             engine::Settings::Set("adverts.answer_timeout_seconds", 2.0);
             engine::AdvertService::SetResult(CAdService::m_RewardedVideoPlacementId, "none");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one test, so the advert results and settings of the previous case must
        // be cleared before the next rig is built.
        testsupport::ResetAll();
        LoginBonusRig rig;
        // Runs after the reset and the rig's own setup but before the advert is requested, so the
        // arranged outcome is the one the request meets.
        c.arrange();
        rig.Open(5);
        std::string why;
        ASSERT_TRUE(rig.driver.Press("UILoginBonus(Clone)/Window/CMButton", &why)) << why;
        rig.driver.Seconds(0.5f);
        const userdatatest::Slots before = userdatatest::Held();
        ASSERT_TRUE(rig.driver.Press("Yes", &why)) << why;
        rig.driver.Seconds(5.0f);
        EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), userdatatest::Slots{});
        EXPECT_EQ(rig.finished, 1);
    }
}
