/*
 * Checks the byte layouts and loading rules of the records stored in save files: player, pets,
 * rooms, analytics counters, system settings and voice samples. The usual path is to fill a
 * record, write it with GetBytes, change the record or its bytes, and read the result into a
 * second record with SetBytes. Sizes and offsets are spelled out as numbers, so a layout change
 * has to be carried over here. FilledRecord and ReadBack serve the player record tests.
 */
#include <gtest/gtest.h>

#include "core/analytics/AnalyticsUserData.h"
#include "engine/Log.h"
#include "save/AnimalSaveData.h"
#include "save/SaveFileFormat.h"
#include "save/SystemSaveData.h"
#include "save/UserDataAccessor.h"
#include "save/VoiceSaveData.h"

using namespace Morvane;

namespace {

std::shared_ptr<AnimalDataAccessor> Pet(int id, const std::string& name) {
    AnimalSaveData d;
    d.id = id;
    d.animal = Animal::Cat;
    d.typeInAnimal = 3;
    d.name = name;
    d.moodVal = 0.25f;
    d.accesories = {1, -1, 2, -1, -1, 7};
    d.stencilData.ShapeIndex = 4;
    d.ARactionCount = 1;
    return std::make_shared<AnimalDataAccessor>(d);
}

// The ids here have to agree: activeRoomId 1 needs the second room, room 0 houses pet 1 and
// hotelAnimals names pet 2. Break a link and loading refuses the record or drops the id, so tests
// that expect the same bytes back fail.
UserSaveData FilledRecord() {
    UserSaveData r;
    r.point = 1234, r.catPowder = 5, r.tickets = {1, 2, 3}, r.activeRoomId = 1;
    r.getPlayerExpFromADLimitTime = 1LL << 40;
    r.achievementCounters[41] = 9;
    r.loginBonusMessagePrevIds[5] = 2;
    r.roomPatternDataList = {{3, 1}};
    r.animalColorDataList = {{Animal::Cat, 2, 1}};
    r.animalDatas = {Pet(1, "Mugi"), Pet(2, "\xE3\x81\xBF\xE3\x81\x91")};
    auto room0 = std::make_shared<RoomDataAccessor>(0, 0, 1);
    auto room1 = std::make_shared<RoomDataAccessor>(1, 1, -1);
    room1->smallInteriorParams = {{0, 1, 50}, {1, 2, 51}};
    room1->favoritePointParams = {{0, 3, 1700000000}};
    r.roomDatas = {room0, room1};
    r.hotelAnimals = {2};
    r.purcahseUserSaveData.billingTrainingDataList = {{4, 1, 0}};
    r.throwToyDataList = {{8, 3, 70, 1}};
    r.interiorDataList = {{20, 2, 4}};
    r.tutorialFlags = 33554432;
    r.recommendCount = 3;
    return r;
}

// Lets SetBytes use the whole buffer. Its third argument is the number of bytes it may read, so
// the truncation test calls SetBytes directly with smaller counts.
bool ReadBack(const Bytes& bytes, UserSaveData& out, int version = SAVE_DATA_VERSION) {
    return out.SetBytes(version, bytes, int(bytes.size()), 0);
}

}  // namespace

// The last two numbers take four bytes each: 601 + 4 + 4 = 609. Pets and rooms make a record
// longer.
TEST(UserSaveData, NewGameRecordIs609Bytes) {
    UserSaveData r;
    Bytes b = r.GetBytes();
    EXPECT_EQ(b.size(), 609u);
    static_assert(UserSaveData::NEW_GAME_SIZE == 609);
    // Ends with the tutorial flags and the recommend counter, both 0.
    EXPECT_EQ(ReadLE32(b.data() + 601), 0);
    EXPECT_EQ(ReadLE32(b.data() + 605), 0);
    // The six previous login-bonus ids start as -1.
    UserSaveData back;
    ASSERT_TRUE(ReadBack(b, back));
    EXPECT_EQ(back.loginBonusMessagePrevIds, std::vector<int32_t>(6, -1));
}

// Comparing bytes covers fields that are both written and read. One left out of both would go
// unnoticed, so a few values are checked directly as well.
TEST(UserSaveData, FilledRecordRoundTrips) {
    UserSaveData r = FilledRecord();
    Bytes b = r.GetBytes();
    UserSaveData back;
    ASSERT_TRUE(ReadBack(b, back));
    EXPECT_EQ(back.GetBytes(), b);
    EXPECT_EQ(back.animalDatas[1]->Data().name, "\xE3\x81\xBF\xE3\x81\x91");
    EXPECT_EQ(back.roomDatas[1]->smallInteriorParams.size(), 2u);
    EXPECT_EQ(back.roomDatas[1]->favoritePointParams[0].limit, 1700000000);
    EXPECT_EQ(back.tutorialFlags, 33554432);
}

// Rooms and pets are held by shared_ptr, so a plain copy would share them. Clone has to make new
// ones: 99 and 30 go into the copy while the original keeps -1 and 0.
TEST(UserSaveData, CloneSharesNoRoomOrPet) {
    UserSaveData r = FilledRecord();
    UserSaveData copy = r.Clone();
    copy.roomDatas[0]->interiorIds[0] = 99;
    copy.animalDatas[0]->Data().lv = 30;
    EXPECT_EQ(r.roomDatas[0]->interiorIds[0], -1);
    EXPECT_EQ(r.animalDatas[0]->Data().lv, 0);
}

// Small interiors are stored as three arrays, one per field. Lengths 3, 3 and 2 give two entries,
// and entry 1 takes the second value of each array: 1, 3, 8. The favourite points have one empty
// array among their three, so none are left. The block is written by hand, so these writes must
// follow the room's field order.
TEST(UserSaveData, ParallelRoomArraysAreCutToTheShortest) {
    RoomDataAccessor room(0, 0, -1);
    DataStream s;
    s.Write(0), s.Write(0), s.Write(-1);
    s.WriteArray(std::vector<int32_t>{-1, -1, -1, -1});
    s.Write(1);
    s.WriteArray(std::vector<int32_t>{0, 0, 0});
    s.WriteArray(std::vector<int32_t>{0, 1, 1});
    s.WriteArray(std::vector<int32_t>{2, 3, 4});
    s.WriteArray(std::vector<int32_t>{7, 8});
    s.WriteArray(std::vector<int32_t>{0});
    s.WriteArray(std::vector<int32_t>{});
    s.WriteArray(std::vector<int64_t>{5});
    s.ResetPosition();
    ASSERT_TRUE(room.ReadBytes(s));
    EXPECT_EQ(room.smallInteriorParams.size(), 2u);
    EXPECT_EQ(room.smallInteriorParams[1], (SmallInteriorParam{1, 3, 8}));
    EXPECT_TRUE(room.favoritePointParams.empty());
}

// Rows are a type and a pattern id. Type 0 gets 11, type 1 gets 10 and then 12, type 2 has no row
// and stays 0, and type 5 has no slot. The constructor asks the source, so it must be set before
// the room is built.
TEST(UserSaveData, DefaultPatternsTakeTheLaterRowOfAType) {
    RoomDataAccessor::SetDefaultPatternSource([](int theme) {
        EXPECT_EQ(theme, DEFAULT_ROOM_ID);
        return std::vector<RoomDataAccessor::DefaultPattern>{{1, 10}, {0, 11}, {1, 12}, {5, 13}};
    });
    RoomDataAccessor room(0, 0, -1);
    EXPECT_EQ(room.roomPatternIds, (std::array<int32_t, 3>{11, 12, 0}));
    EXPECT_EQ(room.interiorIds, (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

TEST(UserSaveData, DamagedRecordsAreRefusedAndLeaveTheRecord) {
    struct Case {
        const char* name;
        std::function<void(UserSaveData&)> damage;
    };
    // Each case breaks one rule of a good record. Two rooms allow active room 0 or 1, so 2 and -1
    // fail; a fourth ticket count is one too many, and so is a fourth room.
    std::vector<Case> cases = {
        {"four rooms", [](UserSaveData& r) {
             for (int i = 2; i < 4; ++i) r.roomDatas.push_back(std::make_shared<RoomDataAccessor>(i, i, -1));
         }},
        {"active room outside the list", [](UserSaveData& r) { r.activeRoomId = 2; }},
        {"negative active room", [](UserSaveData& r) { r.activeRoomId = -1; }},
        {"two pets with one id", [](UserSaveData& r) { r.animalDatas[1]->Data().id = 1; }},
        {"wrong ticket count", [](UserSaveData& r) { r.tickets.push_back(0); }},
        {"short achievement table", [](UserSaveData& r) { r.achievementCounters.pop_back(); }},
    };
    for (const auto& c : cases) {
        UserSaveData bad = FilledRecord().Clone();
        c.damage(bad);
        UserSaveData target;
        // The damaged bytes carry 1234 points, so a target that loses its 77 was written to before
        // all checks had passed.
        target.point = 77;
        EXPECT_FALSE(ReadBack(bad.GetBytes(), target)) << c.name;
        EXPECT_EQ(target.point, 77) << c.name;
    }
}

// A link to a missing pet is repaired, whereas two pets with one id refuse the whole record. Pets
// 1 and 2 exist here, so the room's 7 becomes -1 and the hotel loses 9 and 11.
TEST(UserSaveData, PetIdsWithoutARecordReadAsAbsentAndAreNotWrittenBack) {
    UserSaveData edited = FilledRecord().Clone();
    edited.roomDatas[0]->inRoomAnimalID = 7;
    edited.hotelAnimals = {9, 2, 11};
    UserSaveData back;
    ASSERT_TRUE(ReadBack(edited.GetBytes(), back));
    EXPECT_EQ(back.roomDatas[0]->inRoomAnimalID, -1);
    EXPECT_EQ(back.hotelAnimals, std::vector<int32_t>{2});
    EXPECT_EQ(back.GetBytes(), [] {
        UserSaveData clean = FilledRecord().Clone();
        clean.roomDatas[0]->inRoomAnimalID = -1;
        return clean.GetBytes();
    }());
}

// A room numbered otherwise than its place in the list is no reason to refuse the file: each
// room keeps what it holds and takes its place as its key, which the next save writes.
TEST(UserSaveData, RoomsNumberedOtherwiseLoadKeyedByTheirPlace) {
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
    };
    const std::vector<Case> cases = {
        {"an id beyond the list", {0, 5}},
        {"two rooms with one id", {0, 0}},
        {"ids swapped", {1, 0}},
        {"a negative id", {-3, 1}},
    };
    const UserSaveData expected = FilledRecord();
    for (const auto& c : cases) {
        UserSaveData edited = FilledRecord().Clone();
        // Nothing but the ids is changed, so the filled record's own bytes are what the next save
        // must produce.
        for (size_t i = 0; i < c.ids.size(); ++i) edited.roomDatas[i]->id = c.ids[i];
        UserSaveData back;
        engine::LogCapture log;
        ASSERT_TRUE(ReadBack(edited.GetBytes(), back)) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "takes that id")) << c.name;
        ASSERT_EQ(back.roomDatas.size(), 2u) << c.name;
        EXPECT_EQ(back.roomDatas[0]->id, 0) << c.name;
        EXPECT_EQ(back.roomDatas[1]->id, 1) << c.name;
        // Contents stay with the place, not with the stored id: with the ids swapped, the first
        // room still houses pet 1 and the second still has its two small interiors.
        EXPECT_EQ(back.roomDatas[0]->inRoomAnimalID, 1) << c.name;
        EXPECT_EQ(back.roomDatas[1]->smallInteriorParams.size(), 2u) << c.name;
        EXPECT_EQ(back.activeRoomId, 1) << c.name;
        EXPECT_EQ(back.point, 1234) << c.name;
        EXPECT_EQ(back.GetBytes(), expected.GetBytes()) << c.name;
    }
}

TEST(UserSaveData, ThreeRoomsAreRead) {
    UserSaveData r = FilledRecord();
    r.roomDatas.push_back(std::make_shared<RoomDataAccessor>(2, 2, -1));
    r.activeRoomId = 2;
    UserSaveData back;
    ASSERT_TRUE(ReadBack(r.GetBytes(), back));
    EXPECT_EQ(back.roomDatas.size(), 3u);
    EXPECT_EQ(back.activeRoomId, 2);
}

TEST(UserSaveData, RefusesEveryTruncationAndAPetNameWithoutAZeroByte) {
    Bytes b = FilledRecord().GetBytes();
    for (size_t n = 0; n < b.size(); ++n) {
        UserSaveData target;
        EXPECT_FALSE(target.SetBytes(SAVE_DATA_VERSION, b, int(n), 0)) << n;
    }
    // The first pet's name field lies 164 bytes into its block; fill it without a zero byte.
    UserSaveData r = FilledRecord();
    Bytes bytes = r.GetBytes();
    Bytes petBlock = r.animalDatas[0]->GetBytes();
    auto at = std::search(bytes.begin(), bytes.end(), petBlock.begin(), petBlock.end());
    ASSERT_NE(at, bytes.end());
    // Fills bytes 164 to 203, the whole field. Without a zero byte the name has no end, and the
    // record is refused.
    std::fill(at + 164, at + 204, 'a');
    UserSaveData target;
    EXPECT_FALSE(ReadBack(bytes, target));
}

TEST(UserSaveData, OlderVersionPetsGetALongTail) {
    UserSaveData r = FilledRecord();
    // Short is the value in the current image, so reading Long from the older one shows that it
    // came from the version rule.
    r.animalDatas[0]->Data().tailType = AnimalTail::Short;
    Bytes current = r.GetBytes();
    // Build the older image: each 308-byte pet block loses its 4 tail bytes at offset 28.
    Bytes old;
    size_t petsAt = 0;
    for (const auto& pet : r.animalDatas) {
        Bytes block = pet->GetBytes();
        auto at = std::search(current.begin(), current.end(), block.begin(), block.end());
        ASSERT_NE(at, current.end());
        if (!petsAt) petsAt = size_t(at - current.begin());
    }
    old.assign(current.begin(), current.begin() + long(petsAt));
    for (const auto& pet : r.animalDatas) {
        Bytes block = pet->GetBytes();
        block.erase(block.begin() + 28, block.begin() + 32);
        old.insert(old.end(), block.begin(), block.end());
    }
    // The pet blocks lie side by side, so the rest begins 2 * 308 = 616 bytes after petsAt. The
    // older image ends up 8 bytes shorter.
    old.insert(old.end(), current.begin() + long(petsAt + 308 * r.animalDatas.size()), current.end());
    UserSaveData back;
    ASSERT_TRUE(ReadBack(old, back, SAVE_DATA_VERSION_0X21020200));
    EXPECT_EQ(back.animalDatas[0]->Data().tailType, AnimalTail::Long);
    EXPECT_EQ(back.animalDatas[0]->Data().name, "Mugi");
    EXPECT_EQ(back.point, 1234);
    // The same bytes are not a file of the current version.
    EXPECT_FALSE(ReadBack(old, back));
}

// The capped Add calls return what was really gained: 49 below the cap, adding 100 gives 49, and
// at the cap it gives 0. Ticket type 3 has no slot, so it gains 0 and changes no count.
TEST(UserDataAccessor, CapsAndReportsTheRealGain) {
    UserDataAccessor user;
    user.Data().point = POINT_MAX_CNT - 49;
    EXPECT_EQ(user.AddPoint(100), 49);
    EXPECT_EQ(user.Data().point, POINT_MAX_CNT);
    EXPECT_EQ(user.AddTicket(3, 5), 0);
    EXPECT_EQ(user.AddTicket(1, 1000), 999);
    EXPECT_EQ(user.Data().tickets, (std::vector<int32_t>{0, 999, 0}));
    EXPECT_EQ(user.AddCatPowder(1500), 999);
    user.Data().playerTargetExp = PLAYER_POINT_MAX_CNT;
    EXPECT_EQ(user.AddPlayerPoint(10), 0);
    user.SetBirthDay({2001, 4});
    // Both numbers share one integer, the first above the low 16 bits: 2001 * 65536 + 4 =
    // 131137540.
    EXPECT_EQ(user.Data().birtyData, 2001 * 65536 + 4);
    EXPECT_EQ(user.GetBirthDay(), std::make_pair(2001, 4));
    EXPECT_EQ(user.GetActiveRoom(), nullptr);
    user.AddReleaseContent(2);
    EXPECT_TRUE(user.IsReleaseContentNotifyYet(2));
    user.AddReleaseContentNotify(2);
    EXPECT_FALSE(user.IsReleaseContentNotifyYet(2));
    EXPECT_TRUE(user.IsReleasedContent(3));
}

// The 40-byte name field keeps a zero at its end, so 50 characters come back as 39. The
// accessories follow it at 164 + 40 = 204.
TEST(AnimalSaveData, BlockIs308BytesAndNamesAreCutAt39Characters) {
    AnimalSaveData d;
    d.name = std::string(50, 'x');
    Bytes b = d.GetBytes();
    ASSERT_EQ(b.size(), 308u);
    AnimalSaveData back;
    ASSERT_TRUE(back.SetBytes(SAVE_DATA_VERSION, b, 308, 0));
    EXPECT_EQ(back.name, std::string(39, 'x'));
    EXPECT_EQ(back.accesories, d.accesories);
    EXPECT_EQ(ReadLE32(b.data() + 204), -1);
    EXPECT_FALSE(back.SetBytes(SAVE_DATA_VERSION, b, 307, 0));
    // Multi-byte names never lose half a character.
    std::string kana;
    for (int i = 0; i < 20; ++i) kana += "\xE3\x81\x82";
    EXPECT_EQ(AnimalSaveData::FitName(kana).size(), 39u);
}

// A name the loader takes (any bytes before the field's zero byte) is written back as it was read,
// also when its bytes are no UTF-8: a sequence cut short, a lone lead or continuation byte, bytes
// no UTF-8 text holds, a cut sequence at the very end of the field.
TEST(AnimalSaveData, NamesOfAnyBytesAreWrittenBackAsRead) {
    const std::string names[] = {"\xE3\x05",
                                 "\xE3",
                                 "Mugi\xE3\x81",
                                 "\xF0\x9F\x98",
                                 "\x80\x81\x82\x83\x84",
                                 "\xFF\xFE",
                                 "\xC3(",
                                 std::string(36, 'x') + "\xF0\x9F\x98",
                                 std::string(39, '\x80')};
    constexpr size_t kNameOffset = 164;  // the 40-byte field, just before the accessories
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        Bytes block = AnimalSaveData().GetBytes();
        ASSERT_EQ(block.size(), 308u);
        std::fill(block.begin() + kNameOffset, block.begin() + kNameOffset + 40, 0);
        std::copy(name.begin(), name.end(), block.begin() + kNameOffset);
        AnimalSaveData read;
        ASSERT_TRUE(read.SetBytes(SAVE_DATA_VERSION, block, 308, 0));
        EXPECT_EQ(read.name, name);
        EXPECT_EQ(read.GetBytes(), block);
    }
}

// A name longer than the field's 39 bytes is cut before the character that would not fit whole:
// a four-byte character that starts at any of the last three bytes goes entirely; one that ends at
// the 39th byte stays.
TEST(AnimalSaveData, ALongNameIsCutBeforeAFourByteCharacterThatWouldNotFitWhole) {
    const std::string cat = "\xF0\x9F\x90\xB1";  // four bytes
    // After 35 bytes the character ends at byte 39 and stays. After 36 it would need a 40th byte,
    // so it goes and 36 are kept.
    const struct {
        size_t before;  // ASCII bytes before the four-byte character
        size_t kept;
    } cases[] = {{35, 39}, {36, 36}, {37, 37}, {38, 38}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string name = std::string(c.before, 'x') + cat + "yyyy";
        const std::string fitted = AnimalSaveData::FitName(name);
        EXPECT_EQ(fitted, name.substr(0, c.kept));
    }
    // A name of exactly 39 bytes is not too long: it stays whole.
    const std::string longest = std::string(35, 'x') + cat;
    EXPECT_EQ(AnimalSaveData::FitName(longest), longest);
}

// The first eight bytes are Flags, lowest byte first: FF FF FF 7F is 2147483647, the low 31 bits
// set. The counters behind it start at 0.
TEST(AnalyticsUserData, NewGameBlockAndCounters) {
    AnalyticsUserDataAccessor a;
    Bytes b = a.GetBytes();
    ASSERT_EQ(b.size(), 136u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}));
    EXPECT_TRUE(std::all_of(b.begin() + 8, b.end(), [](uint8_t v) { return v == 0; }));

    // Cleared before a step so that the next check sees just the bits of the calls in between. A
    // cat powder gain sets 2^31, above the bits set in a new game.
    a.Data().Flags = 0;
    a.AddCatPowderGet(5);
    EXPECT_EQ(a.Data().Flags, 2147483648LL);
    EXPECT_EQ(a.Data().cat_powder_get, 5u);
    a.Data().Flags = 0;
    a.AddTouch(1);
    EXPECT_EQ(a.Data().Flags, 1);
    a.Data().Flags = 0;
    a.AddTicketGet(static_cast<TicketType>(3), 4);
    EXPECT_EQ(a.Data().Flags, 0);
    a.AddTicketConsume(TicketType::Pet, 2);
    a.AddWalkDistance(1.5f);
    a.AddCatPowderConsume(0);
    // Flags add up over calls: bits 30, 9 and 32 after the three above, the last of which passes
    // 0.
    EXPECT_EQ(a.Data().Flags, 1073741824LL | 512 | 4294967296LL);

    Bytes filled = a.GetBytes();
    AnalyticsUserDataAccessor back;
    Bytes longer = filled;
    longer.push_back(9);
    ASSERT_TRUE(back.SetBytes(SAVE_DATA_VERSION, longer, int(longer.size()), 0));
    EXPECT_EQ(back.Data(), a.Data());
    EXPECT_EQ(ReadLE32(filled.data() + 124), 2);  // ticket_pet_consume
    EXPECT_FALSE(back.SetBytes(SAVE_DATA_VERSION, filled, 135, 0));

    a.Data().touch = 0xFFFFFFFFu;
    a.AddTouch(2);
    EXPECT_EQ(a.Data().touch, 1u);
}

TEST(SystemSaveData, DefaultsSizeAndDecibels) {
    SystemSaveDataAccessor s;
    EXPECT_EQ(s.GetBytes().size(), 36u);
    const auto& d = s.Data();
    EXPECT_EQ(std::vector<int>({d._seVolume, d._bgmVolume, d._voiceVolume, d._resolutionValue, d._qualityValue,
                                d._termsOfServiceVersion, d._privacyPolicyVersion, d._tutorialSetting}),
              std::vector<int>({10, 10, 10, 2, 7, 0, 0, 1}));
    EXPECT_EQ(d._voiceNoiseAdjust, -1.0f);
    // 20 * log10(volume / 10 * factor): step 10 at 0.6 gives -4.437, step 5 at 1.0 gives -6.021.
    // For 0 and below the logarithm has no finite value, so -144 stands in.
    EXPECT_NEAR(SystemSaveDataAccessor::Linear2Decibel(10, 0.6f), -4.437f, 1e-3);
    EXPECT_NEAR(SystemSaveDataAccessor::Linear2Decibel(5, 1.0f), -6.021f, 1e-3);
    EXPECT_EQ(SystemSaveDataAccessor::Linear2Decibel(0, 0.3f), -144.0f);
    EXPECT_EQ(SystemSaveDataAccessor::Linear2Decibel(-3, 1.0f), -144.0f);  // a damaged file: silence, not NaN
}

TEST(VoiceSaveData, SamplesAreCappedZeroFilledAndClonedDeeply) {
    VoiceSaveData v;
    engine::LogCapture log;
    v.SetData(5, std::vector<float>(300000, 0.5f), 3);
    EXPECT_EQ(v.sampleSize, 220500);
    EXPECT_TRUE(log.Contains("300000 > 220500"));
    v.SetData(7, std::vector<float>(VoiceSaveData::SAMPLE_MAX, 0.5f), 3);  // exactly full
    EXPECT_EQ(v.sampleSize, VoiceSaveData::SAMPLE_MAX);
    EXPECT_EQ(log.Count("220500 > 220500"), 0);
    // A shorter clip after a longer one. Without zero filling, index 1000 would still hold 0.5.
    v.SetData(6, std::vector<float>(1000, 0.25f), 4);
    EXPECT_EQ(v.sampleSize, 1000);
    EXPECT_EQ(v.voiceSample[999], 0.25f);
    EXPECT_EQ(v.voiceSample[1000], 0.0f);
    EXPECT_EQ(v.GetSample().size(), 1000u);

    VoiceSaveData copy = v.Clone();
    copy.voiceSample[0] = 9.0f;
    EXPECT_EQ(v.voiceSample[0], 0.25f);

    Bytes b = v.GetBytes();
    // The whole buffer is written whatever sampleSize says: 220500 * 4 = 882000 bytes of samples
    // and 16 of other fields.
    ASSERT_EQ(b.size(), 882016u);
    VoiceSaveData back;
    ASSERT_TRUE(back.SetBytes(SAVE_DATA_VERSION, b, int(b.size()), 0));
    EXPECT_EQ(back.GetSample(), v.GetSample());
    EXPECT_EQ(back.animalID, 4);
    // sampleSize lies at 882008. Values outside 0 to 220500 are refused, as GetSample takes that
    // many samples from the buffer.
    for (int32_t bad : {-1, 220501, INT32_MAX}) {
        Bytes d = b;
        WriteLE32(d.data() + 882008, bad);
        EXPECT_FALSE(back.SetBytes(SAVE_DATA_VERSION, d, int(d.size()), 0)) << bad;
    }
}
