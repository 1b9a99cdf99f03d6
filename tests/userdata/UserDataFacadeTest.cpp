// The user-data facade: caps, item lists, pets, rooms and the hotel.
#include <any>

#include "core/EventNotifier.h"
#include "engine/Log.h"
#include "save/VoiceData.h"
#include "core/CreateAddMoney.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

// Returns the live save record by reference, so values a test writes here are what the next facade
// call reads.
UserSaveData& Player() { return UserData::GetUserData().Data(); }

// Clears the reserve without writing: no save thread runs here, and a save that cannot be
// written would stay reserved.
void ClearReserve() {
    // The order matters: DoAutoSave has to run between lock and unlock, because the lock is what
    // keeps it from writing while it drops the reserve.
    UserData::LockSave();
    UserData::DoAutoSave();
    UserData::UnlockSave();
    // A fatal assertion inside a helper leaves only the helper. The calling test carries on, with
    // this failure recorded.
    ASSERT_FALSE(UserData::IsReservedAutoSave());
}

}  // namespace

// Records every UI_DispAddPoint event in `displays`, in order of arrival, so a test can check what
// the player would be shown as well as what was stored.
struct Facade : UserDataTest {
    std::vector<CreateAddMoney::PointInfo> displays;
    // Lifetime token for the listener, which captures `this`. The fixture holds the strong
    // reference and the delegate gets a weak one, so that one expires with the fixture. Declared
    // after `displays`, it is destroyed before the vector the listener writes to.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    void SetUp() override {
        UserDataTest::SetUp();
        EventNotifier::AddListener(
            EventNotifier::Type::UI_DispAddPoint,
            EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                // any_cast needs the exact payload type: an event carrying anything but a
                // PointInfo throws here instead of being ignored.
                displays.push_back(std::any_cast<CreateAddMoney::PointInfo>(a));
            }));
    }
};

// Each Add method returns the gain left after clipping at the cap, not the amount asked for. The
// display event is different: it carries the requested amount.
TEST_F(Facade, MoneyTicketsPowderAndPlayerExpStopAtTheirCaps) {
    BuildMaster<Master::Achievement>(Json::array({{{"id", 0}, {"type", 23}, {"count", 100000000}}}));
    auto& user = UserData::GetUserData();
    // The start is 9999950, so adding 100 would give 10000049. The sum is clipped to 9999999 and
    // the real gain is 49, which the achievement counter and the analytics record must also use.
    Player().point = POINT_MAX_CNT - 49;
    EXPECT_EQ(user.AddPoint(100), 49);
    EXPECT_EQ(Player().point, 9999999);
    EXPECT_EQ(Player().achievementCounters[23], 49);  // the real gain
    EXPECT_EQ(UserData::AnalyticsUserData().Data().point_get, 49u);
    ASSERT_EQ(displays.size(), 1u);
    EXPECT_EQ(displays[0], CreateAddMoney::PointInfo(100, false, -1));  // the amount asked for

    struct Case {
        int index, start, add, want;
    };
    // Traced: 990 + 20 is clipped to 999, 5 + 3 gives 8, and a full 999 stays 999. The last row
    // gains nothing, yet its event is still expected with the requested 1.
    for (Case c : {Case{0, 990, 20, 999}, Case{2, 5, 3, 8}, Case{1, 999, 1, 999}}) {
        Player().tickets[static_cast<size_t>(c.index)] = c.start;
        user.AddTicket(c.index, c.add);
        EXPECT_EQ(Player().tickets[static_cast<size_t>(c.index)], c.want);
        EXPECT_EQ(displays.back(), CreateAddMoney::PointInfo(c.add, true, c.index));
    }
    // The rows above have already filled the list, so the refused ticket kind is checked against
    // the count at this point.
    size_t shown = displays.size();
    EXPECT_EQ(user.AddTicket(3, 5), 0);  // no such ticket kind: nothing, no event
    EXPECT_EQ(displays.size(), shown);

    Player().catPowder = 995;
    EXPECT_EQ(user.AddCatPowder(10), 4);
    EXPECT_EQ(Player().catPowder, 999);

    // 4650 is the cap. The earlier gains can have left a save reserved, so the reserve is cleared
    // first; only then does the check below show that a gain of zero reserves nothing.
    Player().playerTargetExp = 4650;
    ClearReserve();
    EXPECT_EQ(user.AddPlayerPoint(10), 0);
    EXPECT_EQ(Player().playerTargetExp, 4650);
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    // Ten below the cap: 50 is asked for, 10 is gained, and a gain above zero does reserve a save.
    Player().playerTargetExp = 4640;
    EXPECT_EQ(user.AddPlayerPoint(50), 10);
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

// A gain that reaches a cap exactly is kept whole.
TEST_F(Facade, CapsReachedExactlyKeepTheWholeGain) {
    auto& user = UserData::GetUserData();
    struct Case {
        const char* name;
        // A reference into the live save record, so assigning through it changes the player's own
        // value. The rows are usable only while that record stays where it is.
        int32_t& field;
        int32_t start;
        // Kept as a callable so that the add runs after the loop has written the start value and
        // cleared the reserve, not while the table is being built.
        std::function<int()> add;
        int32_t cap, gain;
    };
    // In each row start plus gain equals the cap, for example 990 + 9 = 999 tickets. A cap check
    // that is off by one would cut the gain or overshoot.
    const Case cases[] = {
        {"money", Player().point, POINT_MAX_CNT - 100, [&] { return user.AddPoint(100); }, POINT_MAX_CNT, 100},
        {"tickets", Player().tickets[1], 990, [&] { return user.AddTicket(1, 9); }, TICKET_MAX_CNT, 9},
        {"catnip powder", Player().catPowder, 998, [&] { return user.AddCatPowder(1); }, CAT_POWDER_MAX_CNT, 1},
        {"player exp", Player().playerTargetExp, 4649, [&] { return user.AddPlayerPoint(1); }, PLAYER_POINT_MAX_CNT,
         1},
    };
    for (const Case& c : cases) {
        c.field = c.start;
        // Cleared for every row, otherwise the reserve left by the previous row would satisfy the
        // check at the end of this one.
        ClearReserve();
        EXPECT_EQ(c.add(), c.gain) << c.name;
        EXPECT_EQ(c.field, c.cap) << c.name;
        EXPECT_TRUE(UserData::IsReservedAutoSave()) << c.name;
    }
}

// AddCount clips at a cap that depends on the kind of item. Food goes 98 + 5 to 99, a toy 50 + 60
// to 99, and a dress stays at 1.
TEST_F(Facade, ItemCountCapsByKind) {
    BuildMaster<Master::Interior>(Json::array({{{"id", 1}, {"type", 0}}, {{"id", 2}, {"type", 3}}}));
    UserData::Init();  // connects the interior table
    FoodSaveData food(1, 98, 0);
    food.AddCount(5);
    ToySaveData toy(1, 50, 3, 0);
    toy.AddCount(60);
    AccesorySaveData dress(1, 1, 0);
    dress.AddCount(1);
    // The interior cap comes from the master row with the same id: id 1 has type 0 and stops at 4
    // (3 + 3 would be 6), while id 2 has type 3 and stops at 1.
    InteriorSaveData large(1, 3, 0), small(2, 0, 0);
    large.AddCount(3);
    small.AddCount(3);
    EXPECT_EQ(food.count, 99);
    EXPECT_EQ(toy.count, 99);
    EXPECT_EQ(dress.count, 1);
    EXPECT_EQ(large.count, 4);
    EXPECT_EQ(small.count, 1);
}

// Counters 18 and 20 match the `type` of the two achievement rows. Storing a dress or throw toy
// raises its counter once per item id, and the stored record then carries the Counted mark.
TEST_F(Facade, FirstCountedStoreCountsTheAchievementOnce) {
    BuildMaster<Master::Achievement>(Json::array({{{"id", 1}, {"type", 18}, {"count", 50}},
                                                  {{"id", 2}, {"type", 20}, {"count", 50}}}));
    UserData::SetDressData(AccesorySaveData(5, 1, 0));
    UserData::SetDressData(UserData::GetDressDataList()[0]);  // stored again: replaced, not counted
    EXPECT_EQ(Player().achievementCounters[18], 1);
    ASSERT_EQ(UserData::GetDressDataList().size(), 1u);
    EXPECT_TRUE(UserData::GetDressDataList()[0].IsCounted());

    // A count of 0 stores the record but leaves it unmarked, so its achievement is still open for
    // the first store with a real count.
    UserData::SetThrowToyData(ToySaveData(9, 0, 5, 0));  // a reward not yet owned
    EXPECT_FALSE(UserData::GetThrowToyDataList()[0].IsCounted());
    EXPECT_EQ(Player().achievementCounters[20], 0);
    UserData::SetThrowToyData(ToySaveData(9, 1, 5, 0));
    // Storing the marked record again adds neither a count nor a second entry: the list is keyed
    // by id, so id 9 keeps one record.
    UserData::SetThrowToyData(UserData::GetThrowToyDataList()[0]);
    EXPECT_EQ(Player().achievementCounters[20], 1);
    EXPECT_EQ(UserData::GetThrowToyDataList().size(), 1u);

    // A new record that already carries the Counted mark is still its first counted store.
    UserData::SetDressData(AccesorySaveData(6, 1, static_cast<int>(ItemFlags::Counted)));
    EXPECT_EQ(Player().achievementCounters[18], 2);
    // Same id and same mark as the store before, but now id 6 is already in the list, so the
    // counter stays at 2. What decides is the record already stored, not the mark on the incoming
    // one.
    UserData::SetDressData(AccesorySaveData(6, 2, static_cast<int>(ItemFlags::Counted)));
    EXPECT_EQ(Player().achievementCounters[18], 2);

    // Id 3 goes to both the ordinary and the billing food list. They are separate lists, and the
    // ordinary record keeps its flags at 0 because food is never marked as counted.
    UserData::SetFoodData(FoodSaveData(3, 2, 0));  // food counts no achievement
    UserData::SetBillingFoodData(FoodSaveData(3, 1, 0));
    EXPECT_EQ(UserData::GetFoodDataList()[0].flags, 0);
    EXPECT_EQ(UserData::GetBillingFoodDataList().size(), 1u);
}

// The theme has to be stored first. A reserve stays set once made, so the opposite order could not
// show that storing a theme makes none.
TEST_F(Facade, WhichStoresReserveAnAutoSave) {
    UserData::SetRoomThemeData(RoomSaveData(1, 0));
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    UserData::SetRoomPatternData(RoomSaveData(1, 0));
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

TEST_F(Facade, FirstPetOfANewGame) {
    // Only the rows with lv 0 are handed out with the first pet: throw toy 1, disc 4 and feather
    // 7. Ids 2 and 6 have higher levels and must not appear.
    BuildMaster<Master::ThrowToy>(Json::array({{{"id", 1}, {"lv", 0}, {"durable", 5}}, {{"id", 2}, {"lv", 1}}}));
    BuildMaster<Master::Disc>(Json::array({{{"id", 4}, {"lv", 0}, {"durable", 8}}}));
    BuildMaster<Master::Feather>(Json::array({{{"id", 6}, {"lv", 2}}, {{"id", 7}, {"lv", 0}, {"durable", -1}}}));
    // With no room yet, key -1 creates room 0, puts the new pet 0 into it and makes that room
    // active.
    auto pet = UserData::AddAnimalData(-1);
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->Id(), 0);
    ASSERT_EQ(UserData::GetRoomDatas().size(), 1u);
    EXPECT_EQ(UserData::GetRoomData(0)->inRoomAnimalID, 0);
    EXPECT_EQ(Player().activeRoomId, 0);
    EXPECT_EQ(UserData::GetInRoomAnimalIds(), std::vector<int>{0});
    ASSERT_EQ(UserData::GetThrowToyDataList().size(), 1u);
    EXPECT_EQ(UserData::GetThrowToyDataList()[0], ToySaveData(1, 1, 5, 4));  // counted on storing
    EXPECT_EQ(UserData::GetDiscDataList()[0], ToySaveData(4, 1, 8, 4));
    // The durability is copied from the master row as it stands, including the negative -1.
    EXPECT_EQ(UserData::GetFeatherDataList()[0], ToySaveData(7, 1, -1, 4));

    engine::LogCapture log;
    // Key -1 works only while there are no rooms. The refused call must leave both the room list
    // and the pet list as they were.
    EXPECT_FALSE(UserData::AddAnimalData(-1));  // rooms exist already
    EXPECT_EQ(UserData::GetRoomDatas().size(), 1u);
    EXPECT_EQ(Player().animalDatas.size(), 1u);
}

TEST_F(Facade, PetsInRoomsAndRefusals) {
    // After this and the two calls below, rooms 0, 1 and 2 exist and only room 0 is occupied. Key
    // 7 therefore names no room, and key 0 names one in use.
    FirstPet();
    UserData::AddRoomData(-1);
    UserData::AddRoomData(-1);
    engine::LogCapture log;
    EXPECT_FALSE(UserData::AddAnimalData(7));
    EXPECT_TRUE(log.Contains("AddAnimalData ERROR : set invalid room key:7"));
    EXPECT_FALSE(UserData::AddAnimalData(0));
    EXPECT_TRUE(log.Contains("AddAnimalData ERROR : set using room key:0"));
    auto second = UserData::AddAnimalData(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(Player().activeRoomId, 2);
    // Pet 0 still lives in room 0 but is not listed: the result follows the active room, which
    // adding the second pet moved to 2.
    EXPECT_EQ(UserData::GetInRoomAnimalIds(), std::vector<int>{1});

    EXPECT_EQ(UserData::GetRoomData(2)->InRoomAnimalData(), second);
    EXPECT_EQ(UserData::GetRoomData(1)->InRoomAnimalData(), nullptr);
    // Pets are listed by their room's sortNumber, lowest first, so pet 1 in room 2 now comes
    // before pet 0.
    UserData::GetRoomData(2)->sortNumber = -1;  // shown first
    auto pets = UserData::GetAnimalDatas();
    ASSERT_EQ(pets.size(), 2u);
    EXPECT_EQ(pets[0]->Id(), 1);
    EXPECT_EQ(pets[1]->Id(), 0);

    // Two expansions on top of the first room give 3 active rooms. Two of them hold pets, which
    // leaves 1 empty.
    Player().roomExpandCount = 2;
    EXPECT_EQ(UserData::GetActiveRoomCount(), 3);
    EXPECT_EQ(UserData::GetEmptyRoomCount(), 1);
}

// The player file holds at most three rooms: a fourth is refused rather than written into a file
// that reading would reject as damaged.
TEST_F(Facade, NoMoreRoomsThanTheFileHolds) {
    FirstPet();
    UserData::AddRoomData(-1);
    UserData::AddRoomData(-1);
    ASSERT_EQ(Player().roomDatas.size(), 3u);
    engine::LogCapture log;
    // The refusal can be seen only in the unchanged room count and the log, as no result is
    // checked here.
    UserData::AddRoomData(-1);
    EXPECT_EQ(Player().roomDatas.size(), 3u);
    EXPECT_TRUE(log.Contains("AddRoomData ERROR"));
}

TEST_F(Facade, EmptyRoomCountCountsRoomsNotYetCreated) {
    // Only room 0 has a record. With two expansions the player has 3 rooms, one is occupied, and
    // the 2 without a record count as empty.
    FirstPet();
    Player().roomExpandCount = 2;
    EXPECT_EQ(UserData::GetEmptyRoomCount(), 2);
}

TEST_F(Facade, ANewPetTakesAnIdAboveEveryPetStillKept) {
    FirstPet();
    UserData::AddRoomData(-1);
    UserData::AddRoomData(-1);
    auto b = UserData::AddAnimalData(1);
    auto c = UserData::AddAnimalData(2);
    ASSERT_TRUE(b && c);
    EXPECT_EQ(c->Id(), 2);
    // Pets listed out of id order (the hotel moves them): the next id is still above all of them.
    std::swap(Player().animalDatas[0], Player().animalDatas[2]);
    // The list is now pet 2, then pet 0. The next id must be the largest plus one, 3: counting the
    // pets would give 2, which is taken, and looking at the last entry would give 1.
    ASSERT_TRUE(UserData::loseRoomAnimal(1));  // gives away pet 1
    EXPECT_EQ(UserData::GetNextAnimalDataId(), 3);
    // Only pet 0 is left, so the largest id plus one is 1.
    ASSERT_TRUE(UserData::loseRoomAnimal(2));  // and the one with the largest id: its id is free again
    EXPECT_EQ(UserData::GetNextAnimalDataId(), 1);
    EXPECT_EQ(UserData::AddAnimalData(1)->Id(), 1);
}

TEST_F(Facade, HotelHoldsAtMostSixPets) {
    FirstPet();
    for (int i = 0; i < HOTEL_MAX; ++i) {
        // Empties the room by hand so that key 0 is accepted again. In the first round this
        // detaches pet 0, which stays in the pet list but is in neither a room nor the hotel.
        UserData::GetRoomData(0)->inRoomAnimalID = -1;
        auto pet = UserData::AddAnimalData(0);
        ASSERT_TRUE(pet);
        // On success the return value is the number of pets now in the hotel, so it climbs from 1
        // to HOTEL_MAX.
        EXPECT_EQ(UserData::ToHotelAnimalData(0), i + 1);
    }
    // The last move left room 0 empty, so this seventh pet fits in without clearing the room by
    // hand.
    auto last = UserData::AddAnimalData(0);
    ASSERT_TRUE(last);
    engine::LogCapture log;
    EXPECT_EQ(UserData::ToHotelAnimalData(0), -1);
    EXPECT_EQ(UserData::GetRoomData(0)->inRoomAnimalID, last->Id());  // nothing moved
    EXPECT_EQ(Player().hotelAnimals.size(), 6u);
    EXPECT_EQ(UserData::ToHotelAnimalData(5), -1);  // no such room
}

TEST_F(Facade, AnEmptyRoomSendsNobodyToTheHotel) {
    FirstPet();
    UserData::AddRoomData(-1);
    engine::LogCapture log;
    // Room 1 exists but holds no pet. The move must be refused before the hotel list changes, or
    // the "no pet" id -1 would be stored as a guest.
    EXPECT_EQ(UserData::ToHotelAnimalData(1), -1);
    EXPECT_TRUE(Player().hotelAnimals.empty());
    // The record still reads back; a hotel entry naming no pet would read as absent.
    auto readHotel = [] {
        UserSaveData copy;
        Bytes bytes = Player().GetBytes();
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(copy.SetBytes(0x21030200, bytes, static_cast<int>(bytes.size()), 0));
        return copy.hotelAnimals;
    };
    EXPECT_TRUE(readHotel().empty());
    // Puts the bad entry in by hand. The bytes are still accepted when read back, but the hotel
    // list comes out empty.
    Player().hotelAnimals.push_back(-1);
    EXPECT_TRUE(readHotel().empty());
}

TEST_F(Facade, HotelMovesSwapOrRemove) {
    FirstPet();                  // pet 0 in room 0
    UserData::AddRoomData(-1);   // room 1, empty
    EXPECT_EQ(UserData::ToHotelAnimalData(0), 1);
    auto pet1 = UserData::AddAnimalData(0);  // pet 1 in room 0
    // The arguments are room key and hotel index; the result is the number of pets left in the
    // hotel, or -1 when refused. Pet 1 leaves room 0 for slot 0 as pet 0 comes back, so the count
    // stays 1.
    EXPECT_EQ(UserData::ToRoomHotelAnimalData(0, 0), 1);  // occupied: swap
    EXPECT_EQ(UserData::GetRoomData(0)->inRoomAnimalID, 0);
    EXPECT_EQ(Player().hotelAnimals, std::vector<int32_t>{1});
    EXPECT_EQ(UserData::ToRoomHotelAnimalData(1, 0), 0);  // empty room: the hotel slot goes
    EXPECT_EQ(UserData::GetRoomData(1)->inRoomAnimalID, 1);
    EXPECT_TRUE(Player().hotelAnimals.empty());

    EXPECT_EQ(UserData::ToRoomHotelAnimalData(0, 0), -1);  // bad index
    // Sends pet 1 back so that hotel index 0 is valid again. The next refusal can then come only
    // from the room key.
    UserData::ToHotelAnimalData(1);
    engine::LogCapture log;
    EXPECT_EQ(UserData::ToRoomHotelAnimalData(4, 0), -1);  // no such room: refused
    EXPECT_EQ(Player().hotelAnimals.size(), 1u);
    ASSERT_EQ(UserData::GetHotelAnimalDatas().size(), 1u);
    EXPECT_EQ(UserData::GetHotelAnimalDatas()[0], pet1);
}

TEST_F(Facade, GivingAPetAwayFreesItsVoiceSlot) {
    FirstPet();
    UserData::AddRoomData(-1);
    auto other = UserData::AddAnimalData(1);
    VoiceSaveData voice;
    // The last argument is the id of the pet the voice belongs to: pet 0 for Sit_Idle, pet 1 for
    // Sit_Beg.
    voice.SetData(1, std::vector<float>(100, 0.5f), 0);
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Sit_Idle, voice));
    voice.SetData(1, std::vector<float>(100, 0.5f), 1);
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Sit_Beg, voice));

    // loseRoomAnimal takes a room key, not a pet id, and returns false for a room that does not
    // exist or holds no pet.
    EXPECT_FALSE(UserData::loseRoomAnimal(5));
    EXPECT_TRUE(UserData::loseRoomAnimal(0));
    EXPECT_FALSE(UserData::loseRoomAnimal(0));  // now empty
    EXPECT_FALSE(UserData::GetAnimalData(0));
    // The slot is emptied, not removed: Find still returns a record, now with animalID -1 and no
    // samples. The other pet's voice is untouched.
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Idle)->animalID, -1);
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Idle)->sampleSize, 0);
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Beg)->animalID, 1);

    EXPECT_EQ(UserData::ToHotelAnimalData(1), 1);
    // Here the argument is a hotel index. With one guest only 0 is valid, and giving that pet away
    // frees its voice slot just as leaving from a room does.
    EXPECT_FALSE(UserData::loseHotelAnimal(1));
    EXPECT_TRUE(UserData::loseHotelAnimal(0));
    EXPECT_TRUE(Player().hotelAnimals.empty());
    EXPECT_FALSE(UserData::GetAnimalData(other->Id()));
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Beg)->animalID, -1);
}

TEST_F(Facade, HideAndSeekLevel) {
    StoreTable("HideAndSeekParam", Json{{"exp", {0, 10, 30}}});
    struct Case {
        int exp, level;
    };
    // The level is the index of the highest threshold reached. Exactly 10 already gives level 1,
    // and 500 stays at 2 because the table has no further entry.
    for (Case c : {Case{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {500, 2}}) {
        // The Add call accumulates, so each case starts again from zero.
        Player().hideAndSeekExp = 0;
        UserData::AddHideAndSeekExp(c.exp);
        EXPECT_EQ(UserData::GetHideAndSeekLevel(), c.level) << c.exp;
    }
}

// A pattern row counts when its roomId is the theme's, here 3, and it is a default. Its `type` is
// the position in roomPatternIds. Row 13 is no default and row 14 belongs to room 2, so position 0
// stays 0.
TEST_F(Facade, NewRoomsTakeTheirThemesDefaultPatterns) {
    BuildMaster<Master::RoomTheme>(Json::array({{{"id", 1}, {"roomId", 3}}}));
    BuildMaster<Master::RoomPattern>(Json::array({{{"id", 10}, {"roomId", 3}, {"type", 1}, {"isDefault", true}},
                                                  {{"id", 11}, {"roomId", 3}, {"type", 1}, {"isDefault", true}},
                                                  {{"id", 12}, {"roomId", 3}, {"type", 2}, {"isDefault", true}},
                                                  {{"id", 13}, {"roomId", 3}, {"type", 0}, {"isDefault", false}},
                                                  {{"id", 14}, {"roomId", 2}, {"type", 0}, {"isDefault", true}}}));
    UserData::Init();  // connects the pattern tables
    UserData::AddRoomData(-1);
    // Carpet has no default of room 3; the later floor default wins.
    EXPECT_EQ(UserData::GetRoomData(0)->roomPatternIds, (std::array<int32_t, 3>{0, 11, 12}));
}
