/*
 * Checks the byte stream and the item records stored through it. The stream cases either write
 * values, compare the bytes, rewind and read them back, or load hand-made bytes with Assign and
 * watch how Failed and the returned values behave. The item cases mostly work on records in
 * memory: count caps, flag bits and the reset to a new buyable item. The small interior query is
 * shared by the InteriorSaveData records, so the case that installs one also resets it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/DataStream.h"
#include "save/ItemSaveData.h"

using namespace Morvane;

namespace {

// Built with the stream's own int32 writer, so images made here rely on the little-endian case
// below, which compares with literal bytes.
Bytes Le32(std::initializer_list<int32_t> values) {
    DataStream s;
    for (int32_t v : values) s.Write(v);
    return s.ToArray();
}

}  // namespace

TEST(DataStream, EncodesLittleEndianPrimitives) {
    DataStream s;
    s.Write(int32_t{0x01020304});
    s.Write(int64_t{-2});
    s.Write(true);
    s.Write(false);
    s.WriteEnum(Animal::Cat);
    // Four bytes for the int32, low byte first; eight for -2 in two's complement (FE, then seven
    // FF); one for each bool; four for Animal::Cat, whose value is 1.
    Bytes expected = {4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 1, 0, 0, 0};
    EXPECT_EQ(s.ToArray(), expected);

    s.ResetPosition();
    EXPECT_EQ(s.ReadInt32(), 0x01020304);
    EXPECT_EQ(s.ReadInt64(), -2);
    EXPECT_TRUE(s.ReadBoolean());
    EXPECT_FALSE(s.ReadBoolean());
    EXPECT_EQ(s.ReadEnum<Animal>(), Animal::Cat);
    EXPECT_FALSE(s.Failed());
}

TEST(DataStream, AnyNonZeroByteReadsAsTrue) {
    DataStream s;
    // 0x80 has its lowest bit clear, so a reader that tested only bit 0 or compared with 1 would
    // return false.
    s.Assign(Bytes{0x80});
    EXPECT_TRUE(s.ReadBoolean());
}

TEST(DataStream, ArraySizesFollowTheElementImages) {
    struct Case {
        const char* name;
        size_t bytes;
        Bytes data;
    };
    auto bytesOf = [](auto&& fill) {
        DataStream s;
        fill(s);
        return s.ToArray();
    };
    // Each size is the 4-byte count plus the elements: toys take 16 bytes each, room items 8,
    // foods 12, coat colours 16 and longs 8.
    std::vector<Case> cases = {
        {"empty list", 4, bytesOf([](DataStream& s) { s.WriteArray(std::vector<FoodSaveData>{}); })},
        {"two toys", 4 + 32, bytesOf([](DataStream& s) { s.WriteArray(std::vector<ToySaveData>(2)); })},
        {"two room items", 4 + 16, bytesOf([](DataStream& s) { s.WriteArray(std::vector<RoomSaveData>(2)); })},
        {"three foods", 4 + 36, bytesOf([](DataStream& s) { s.WriteArray(std::vector<FoodSaveData>(3)); })},
        {"one coat colour", 4 + 16,
         bytesOf([](DataStream& s) { s.WriteArray(std::vector<AnimalColorSaveData>(1)); })},
        {"three longs", 4 + 24, bytesOf([](DataStream& s) { s.WriteArray(std::vector<int64_t>(3)); })},
    };
    for (const auto& c : cases) EXPECT_EQ(c.data.size(), c.bytes) << c.name;
    EXPECT_EQ(cases[0].data, Le32({0}));
}

TEST(DataStream, RecordArraysRoundTrip) {
    std::vector<ToySaveData> toys = {{5, 2, 80, 1}, {9, 99, 0, 6}};
    std::vector<AnimalColorSaveData> colours = {{Animal::Cat, 3, 2}, {Animal::Dog, 1, 0}};
    // A colour starts out new, so clearing the flag on one of the two sends both flag values
    // through the round trip.
    colours[1].SetNewDisable();
    std::vector<int32_t> ints = {7, -1, 3};

    DataStream s;
    s.WriteArray(toys);
    s.WriteArray(colours);
    s.WriteArray(ints);
    s.ResetPosition();
    EXPECT_EQ(s.ReadArray<ToySaveData>(), toys);
    EXPECT_EQ(s.ReadArray<AnimalColorSaveData>(), colours);
    EXPECT_EQ(s.ReadArray<int32_t>(), ints);
    // Nothing left over shows that each array read took exactly the bytes its write produced.
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_FALSE(s.Failed());
}

TEST(DataStream, CoatColourImageHasZeroPaddingAndReadsAnyNonZeroFlagAsNew) {
    DataStream s;
    AnimalColorSaveData(Animal::Cat, 4, 5).WriteImage(s);
    EXPECT_EQ(s.ToArray(), (Bytes{1, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0}));

    // The flag byte is 7 and the padding is not zero: the reader has to accept the first and skip
    // the other three bytes.
    s.Assign(Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 7, 0xAA, 0xBB, 0xCC});
    auto c = AnimalColorSaveData::ReadImage(s);
    EXPECT_TRUE(c.IsNew());
    EXPECT_EQ(c._color_index, 3);
    EXPECT_FALSE(s.Failed());
}

TEST(DataStream, DamagedCountsFailWithoutAllocating) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The huge count would ask for about 24 GiB at 12 bytes per food, so the count must be checked
    // against the remaining bytes before the list is sized.
    std::vector<Case> cases = {
        {"negative count", Le32({-1})},
        {"huge count", Le32({std::numeric_limits<int32_t>::max()})},
        {"count one past the data", Le32({2, 1, 2, 3, 4, 5, 6})},  // two foods need 24 bytes; one is cut off below
        {"count cut short", Bytes{1, 0}},
    };
    // Leaves 23 bytes after the count, one short of two whole foods.
    cases[2].bytes.pop_back();
    for (const auto& c : cases) {
        DataStream s;
        s.Assign(c.bytes);
        auto items = s.ReadArray<FoodSaveData>();
        EXPECT_TRUE(s.Failed()) << c.name;
        EXPECT_TRUE(items.empty()) << c.name;
        // The failure is sticky: later reads give zero.
        EXPECT_EQ(s.ReadInt32(), 0) << c.name;
    }
}

TEST(DataStream, ReadsPastTheEndFailAndGiveZero) {
    DataStream s;
    s.Assign(Bytes{1, 2, 3});
    // Three of the four bytes are there, yet the result is zero and not a value made from the
    // partial bytes.
    EXPECT_EQ(s.ReadInt32(), 0);
    EXPECT_TRUE(s.Failed());

    // A fresh stream for each case, because a failure sticks and would hide whether the next read
    // failed by itself.
    DataStream t;
    t.Assign(Bytes{1, 2, 3});
    EXPECT_TRUE(t.ReadBytes(-1).empty());
    EXPECT_TRUE(t.Failed());

    DataStream u;
    // The count of 3 is right but only two entries follow. The result still has three elements, so
    // a caller can index it after a failure.
    u.Assign(Le32({3, 1, 2}));
    EXPECT_EQ(u.ReadFixedArray<int32_t>(3).size(), 3u);
    EXPECT_TRUE(u.Failed());
}

TEST(DataStream, FixedArraysRejectOtherCounts) {
    DataStream s;
    s.WriteArray(std::vector<int32_t>{1, 2});
    s.ResetPosition();
    auto v = s.ReadFixedArray<int32_t>(3);
    EXPECT_TRUE(s.Failed());
    // The result has the requested length, all zeros; the two stored values are not passed on.
    EXPECT_EQ(v, (std::vector<int32_t>{0, 0, 0}));
}

TEST(ItemSaveData, AddCountCapsByRecordKind) {
    struct Case {
        const char* name;
        // A reference lets one table drive different record types through their base; the records
        // above must outlive it.
        CountedItemData& item;
        int add;
        int expected;
    };
    FoodSaveData food(1, 97, 0);
    FoodSaveData foodNearCap(1, 98, 0);
    ToySaveData toy(1, 50, 10, 0);
    AccesorySaveData accessory(1, 1, 0);
    TrainingPurchaseSaveData trick(1, 0, 0);
    StencilsPurchaseSaveData stencil(1, 1, 0);
    InteriorSaveData bigInterior(20, 3, 0);
    InteriorSaveData smallInterior(30, 1, 0);
    FoodSaveData lowered(1, 2, 0);
    // Makes id 30 small and id 20 not, which gives the two interiors below different caps.
    InteriorSaveData::SetSmallInteriorQuery([](int id) { return id == 30; });
    std::vector<Case> cases = {
        {"food 97 + 5", food, 5, 99},
        {"food 98 + 1 reaches the cap exactly", foodNearCap, 1, 99},
        {"toy 50 + 60", toy, 60, 99},
        {"accessory 1 + 1", accessory, 1, 1},
        {"trick 0 + 3", trick, 3, 1},
        {"stencil 1 + 1", stencil, 1, 1},
        {"interior 3 + 1", bigInterior, 1, 4},
        {"small interior 1 + 1", smallInterior, 1, 1},
        {"negative add lowers below zero", lowered, -5, -3},
    };
    for (auto& c : cases) {
        c.item.AddCount(c.add);
        EXPECT_EQ(c.item.GetCount(), c.expected) << c.name;
    }
    // 4 + 5 stays at 4, the cap of an interior that is not small.
    bigInterior.AddCount(5);
    EXPECT_EQ(bigInterior.GetCount(), 4);
    // The query outlives the records here, so leaving it set would change interior caps in later
    // tests.
    InteriorSaveData::ResetSmallInteriorQuery();
}

TEST(ItemSaveData, FlagsAndNewBuyable) {
    FoodSaveData food(3, 5, static_cast<int32_t>(ItemFlags::Counted));
    food.SetNewBuyableData(7);
    EXPECT_EQ(food.id, 7);
    // The old count of 5 is dropped, while the Counted bit stays set beside IsNew (1) and
    // IsBuyable (2), giving 7.
    EXPECT_EQ(food.count, 0);
    EXPECT_EQ(food.flags, 7);
    EXPECT_TRUE(food.IsNew() && food.IsBuyable() && food.IsCounted());
    food.FlagOff(ItemFlags::IsNew);
    EXPECT_EQ(food.flags, 6);
    food.FlagOn(ItemFlags::IsNew);
    EXPECT_EQ(food.flags, 7);

    // A mask of several bits is on only if all of them are set: 1 lacks bit 2 of the mask 3.
    EXPECT_TRUE(ItemSaveDataUtil::FlagIsOn(3, static_cast<ItemFlags>(3)));
    EXPECT_FALSE(ItemSaveDataUtil::FlagIsOn(1, static_cast<ItemFlags>(3)));
    int32_t f = 0;
    ItemSaveDataUtil::FlagOn(f, ItemFlags::IsBuyable);
    EXPECT_EQ(f, 2);
    ItemSaveDataUtil::FlagOff(f, ItemFlags::IsBuyable);
    EXPECT_EQ(f, 0);
}

TEST(ItemSaveData, RoomItemsHaveNoCount) {
    RoomSaveData room(4, 0);
    room.SetCount(5);
    EXPECT_EQ(room.GetCount(), 0);
    EXPECT_EQ(room, RoomSaveData(4, 0));
    room.SetNewBuyableData(9);
    EXPECT_EQ(room.id, 9);
    // IsNew and IsBuyable only, 1 + 2; no Counted bit is added to a room item.
    EXPECT_EQ(room.flags, 3);
}
