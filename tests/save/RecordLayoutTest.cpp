// Every save record, field by field: a record whose fields all hold distinct values is written,
// each field's bytes are checked at the offset the file format gives, and the record read back
// from those bytes holds every value.
#include <gtest/gtest.h>

#include "core/analytics/AnalyticsUserData.h"
#include "save/AnimalDataAccessor.h"
#include "save/SaveFileFormat.h"
#include "save/SystemSaveData.h"
#include "save/UserExtraData.h"
#include "save/UserSaveData.h"
#include "save/VoiceSaveData.h"
#include "save/LayoutTable.h"

using namespace Morvane;
using layout::Counted32;
using layout::Distinct;
using layout::I32;
using layout::I64;
using layout::Join;
using layout::Table;

namespace {

// The name field has a fixed width and is filled up with zeros: "Pet1000" gives 7 characters and
// 33 zero bytes in the 40 bytes between offsets 164 and 204. The name must fit in NAME_FIELD_SIZE,
// since the copy does not check its length.
Bytes NameField(const std::string& name) {
    Bytes b(AnimalSaveData::NAME_FIELD_SIZE, 0);
    std::copy(name.begin(), name.end(), b.begin());
    return b;
}

// The caller picks the id so that rooms and the hotel can refer to the pet; the other values come
// from `d`. Passing the same `d` for two pets keeps their values apart as well. From a start of
// 1000 the name is "Pet1000", the accessories are 1001 to 1006 and `animal` is 1007. Such numbers
// are far outside normal levels or moods, so a reader or writer that clamped them would fail its
// row.
Table<AnimalSaveData> PetTable(int32_t id, Distinct& d) {
    using R = AnimalSaveData;
    // Drawn ahead of the rows because the name row needs it twice, as the value and as its padded
    // image.
    std::string name = "Pet" + std::to_string(d.Int());
    std::array<int32_t, 6> acc{d.Int(), d.Int(), d.Int(), d.Int(), d.Int(), d.Int()};
    // The accessory ids have no count in front: six int32 values fill the 24 bytes from 204 to
    // 228. The image is built by hand because ImageOf handles only scalars.
    Bytes accImage;
    for (int32_t a : acc) accImage = Join({accImage, I32(a)});
    // Rows must stay in file order, as ExpectLayout finds each place by adding up the images
    // before it and compares that sum with the stated offset. A field put in the middle moves
    // every later offset and the total of 308, which is 304 plus the last int32.
    return {
        LAYOUT_FIELD(0, id, id),
        LAYOUT_FIELD(4, animal, d.Int()),
        LAYOUT_FIELD(8, typeInAnimal, d.Int()),
        LAYOUT_FIELD(12, color, d.Int()),
        LAYOUT_FIELD(16, sex, d.Int()),
        LAYOUT_FIELD(20, character, d.Int()),
        LAYOUT_FIELD(24, characterDetail, d.Int()),
        LAYOUT_FIELD(28, tailType, d.Int()),
        LAYOUT_FIELD(32, personal, d.Int()),
        LAYOUT_FIELD(36, mood, d.Int()),
        LAYOUT_FIELD(40, moodVal, d.Float()),
        LAYOUT_FIELD(44, full, d.Float()),
        LAYOUT_FIELD(48, clean, d.Float()),
        LAYOUT_FIELD(52, thrirsty, d.Float()),
        LAYOUT_FIELD(56, lv, d.Int()),
        LAYOUT_FIELD(60, exp, d.Int()),
        LAYOUT_FIELD(64, touchLv, d.Int()),
        LAYOUT_FIELD(68, discLv, d.Int()),
        LAYOUT_FIELD(72, walkLv, d.Int()),
        LAYOUT_FIELD(76, toyLv, d.Int()),
        LAYOUT_FIELD(80, featherLv, d.Int()),
        LAYOUT_FIELD(84, performanceFlag, d.Int()),
        LAYOUT_FIELD(88, performanceNotifyFlag, d.Int()),
        LAYOUT_FIELD(92, moodTimer, d.Int()),
        LAYOUT_FIELD(96, actionRejectCount, d.Int()),
        LAYOUT_FIELD(100, favoriteFoodCount, d.Int()),
        LAYOUT_FIELD(104, favoriteFoodMaterial, d.Int()),
        LAYOUT_FIELD(108, favoriteFoodDryWet, d.Int()),
        LAYOUT_FIELD(112, dryFoodCorrectMinutes, d.Int()),
        LAYOUT_FIELD(116, dryFoodCorrectValue, d.Float()),
        LAYOUT_FIELD(120, wetFoodCorrectMinutes, d.Int()),
        LAYOUT_FIELD(124, wetFoodCorrectValue, d.Float()),
        LAYOUT_FIELD(128, favoriteTouchNode, d.Int()),
        LAYOUT_FIELD(132, hateTouchNode, d.Int()),
        LAYOUT_FIELD(136, favoriteBrushingNode, d.Int()),
        LAYOUT_FIELD(140, hateBrushingNode, d.Int()),
        LAYOUT_FIELD(144, favoriteToyType, d.Int()),
        LAYOUT_FIELD(148, favoriteToyFeature, d.Int()),
        LAYOUT_FIELD(152, favoriteToyThrow, d.Int()),
        LAYOUT_FIELD(156, favoriteFeatherFeature, d.Int()),
        LAYOUT_FIELD(160, favoriteFeatherAction, d.Int()),
        LAYOUT_FIELD(164, name, name, NameField(name)),
        LAYOUT_FIELD(204, accesories, acc, accImage),
        LAYOUT_FIELD(228, voiceIndex, d.Int()),
        LAYOUT_FIELD(232, expLimit, d.Int()),
        LAYOUT_FIELD(236, eventFlag, d.Int()),
        LAYOUT_FIELD(240, stencilData.PartsIndex, d.Int()),
        LAYOUT_FIELD(244, stencilData.ShapeIndex, d.Int()),
        LAYOUT_FIELD(248, stencilData.ColorIndex, d.Int()),
        LAYOUT_FIELD(252, stencilData.BaseXCoord, d.Float()),
        LAYOUT_FIELD(256, stencilData.BaseYCoord, d.Float()),
        LAYOUT_FIELD(260, stencilData.BaseScale, d.Float()),
        LAYOUT_FIELD(264, stencilData.BaseRotator, d.Float()),
        LAYOUT_FIELD(268, stencilData.BaseAlpha, d.Float()),
        LAYOUT_FIELD(272, stencilData.FurXCoord, d.Float()),
        LAYOUT_FIELD(276, stencilData.FurYCoord, d.Float()),
        LAYOUT_FIELD(280, stencilData.FurScale, d.Float()),
        LAYOUT_FIELD(284, stencilData.FurRotator, d.Float()),
        LAYOUT_FIELD(288, stencilData.FurAlpha, d.Float()),
        LAYOUT_FIELD(292, stencilData.Color_R, d.Float()),
        LAYOUT_FIELD(296, stencilData.Color_G, d.Float()),
        LAYOUT_FIELD(300, stencilData.Color_B, d.Float()),
        LAYOUT_FIELD(304, ARactionCount, d.Int()),
    };
}

// Two entries of each parallel array group, so a type, index or id read into its neighbour shows.
Table<RoomDataAccessor> RoomTable(int32_t id, int32_t pet, Distinct& d) {
    using R = RoomDataAccessor;
    // These arrays have a fixed length in memory, but in the room record each is written with its
    // count: 4 + 16 bytes for the interiors and 4 + 12 for the patterns. The pet's accessory ids
    // differ in this.
    std::array<int32_t, 4> interiors{d.Int(), d.Int(), d.Int(), d.Int()};
    std::array<int32_t, 3> patterns{d.Int(), d.Int(), d.Int()};
    // The images below take type, index and id by member name, so they do not depend on the order
    // in which the braces fill the struct.
    std::vector<SmallInteriorParam> small{{d.Int(), d.Int(), d.Int()}, {d.Int(), d.Int(), d.Int()}};
    // Long() shifts its number up by 33 bits and adds 5, so both halves of a limit are nonzero:
    // 1000 gives 2000 in the upper 32 bits and 5 in the lower. A limit cut to four bytes would
    // therefore show.
    std::vector<FavoritePoint::SaveData> catnip{{d.Int(), d.Int(), d.Long()}, {d.Int(), d.Int(), d.Long()}};
    // Each group of structs is stored as parallel arrays, every array with its own count. The two
    // small interiors become types, indexes and ids, 3 x (4 + 8) = 36 bytes; the two catnip
    // entries take 12 + 12 + 20 = 44, as their limits are int64. With the other rows the record
    // comes to 132 bytes. Offsets are -1 because list lengths can shift what follows, but
    // ExpectLayout still checks each row at its running position.
    return {
        LAYOUT_FIELD(-1, id, id),
        LAYOUT_FIELD(-1, sortNumber, d.Int()),
        LAYOUT_FIELD(-1, inRoomAnimalID, pet),
        LAYOUT_FIELD(-1, interiorIds, interiors, Counted32({interiors.begin(), interiors.end()})),
        LAYOUT_FIELD(-1, roomDataId, d.Int()),
        LAYOUT_FIELD(-1, roomPatternIds, patterns, Counted32({patterns.begin(), patterns.end()})),
        LAYOUT_FIELD(-1, smallInteriorParams, small,
                     Join({Counted32({small[0].type, small[1].type}), Counted32({small[0].index, small[1].index}),
                           Counted32({small[0].id, small[1].id})})),
        LAYOUT_FIELD(-1, favoritePointParams, catnip,
                     Join({Counted32({catnip[0].type, catnip[1].type}), Counted32({catnip[0].index, catnip[1].index}),
                           I32(2), I64(catnip[0].limit), I64(catnip[1].limit)})),
    };
}

// Item lists of one or two records, each field distinct; the image is the stream's array form.
template <class T>
std::pair<std::vector<T>, Bytes> Items(Distinct& d, int n = 1) {
    std::vector<T> items(static_cast<size_t>(n));
    // The count leads the image even for a single record, as WriteArray puts it.
    Bytes image = I32(n);
    // The draws below are arguments of one constructor call, and C++ leaves their order open. The
    // image is therefore made from the finished item, never from the order of the draws, so record
    // and bytes agree on every compiler.
    for (auto& item : items) {
        if constexpr (std::is_same_v<T, ToySaveData>) {
            item = ToySaveData(d.Int(), d.Int(), d.Int(), d.Int());
            image = Join({image, I32(item.id), I32(item.count), I32(item.durable), I32(item.flags)});
        } else if constexpr (std::is_same_v<T, RoomSaveData>) {
            // Room items have no count, so their image is 8 bytes where the other item kinds take
            // 12 or 16.
            item = RoomSaveData(d.Int(), d.Int());
            image = Join({image, I32(item.id), I32(item.flags)});
        } else if constexpr (std::is_same_v<T, AnimalColorSaveData>) {
            // The drawn number is cast to Animal without naming a real one, so the value must pass
            // through unchecked. The constructor leaves the colour new, hence the flag byte 1 and
            // three padding zeros at the end of the image.
            item = AnimalColorSaveData(static_cast<Animal>(d.Int()), d.Int(), d.Int());
            image = Join({image, I32(static_cast<int32_t>(item._animal)), I32(item._type_in_animal),
                          I32(item._color_index), Bytes{1, 0, 0, 0}});
        } else {
            // Every other type lands here and must have a constructor of three ints and the
            // members id, count and flags. A record with another shape needs its own branch, or
            // its image would miss fields.
            item = T(d.Int(), d.Int(), d.Int());
            image = Join({image, I32(item.id), I32(item.count), I32(item.flags)});
        }
    }
    return {items, image};
}

// Takes the pair from Items apart: the list becomes the value to set and compare, the bytes become
// the expected image. The image must be handed over because the scalar rules of ImageOf do not
// cover lists.
template <class R, class Get, class T>
layout::Field<R> ListField(std::string name, Get get, std::pair<std::vector<T>, Bytes> items) {
    return layout::Make<R>(std::move(name), -1, get, items.first, items.second);
}

template <class R, class Get>
layout::Field<R> IntsField(std::string name, Get get, const std::vector<int32_t>& values) {
    // The image is the count followed by the entries, so three values take 16 bytes.
    return layout::Make<R>(std::move(name), -1, get, values, Counted32(values));
}

// Both macros need the record type in scope as `R`. The lambda is generic because the same getter
// serves the setter, which has a mutable record, and the check, which has a const one.
#define LAYOUT_LIST(path, items) ListField<R>(#path, [](auto& r) -> auto& { return r.path; }, items)
// `values` is a single macro argument: a braced list with a comma in it would be split in two, so
// longer lists are built first or returned by a call such as Ints(d, n).
#define LAYOUT_INTS(path, values) IntsField<R>(#path, [](auto& r) -> auto& { return r.path; }, values)

// Becomes one nested row of the player table. Six of the lists have the same type and the same
// 16-byte size, so swapping two of them would leave every offset right; only their distinct values
// reveal it.
Table<PurchaseUserSaveDataAccessor> SecondListsTable(Distinct& d) {
    using R = PurchaseUserSaveDataAccessor;
    // With these lengths the block is 160 bytes: 28 for the two foods, 8 x 16 for the
    // single-record lists and 4 for the room count.
    return {
        LAYOUT_LIST(billingFoodDataList, Items<FoodSaveData>(d, 2)),
        LAYOUT_LIST(billingDressDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingSkirtDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingHeadAcceDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingNeckAcceDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingBodyAcceDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingGlassAcceDataList, Items<AccesorySaveData>(d)),
        LAYOUT_LIST(billingTrainingDataList, Items<TrainingPurchaseSaveData>(d)),
        LAYOUT_LIST(billingStencilsShapeDataList, Items<StencilsPurchaseSaveData>(d)),
        LAYOUT_FIELD(-1, roomExpandCount, d.Int()),
    };
}

// Returns the next `n` numbers in rising order, so 3 values from 1500 are 1500, 1501 and 1502, and
// the following draw is 1503.
std::vector<int32_t> Ints(Distinct& d, int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(d.Int());
    return v;
}


// The player record with two rooms (the first holding pet 7, the second empty and active) and pet
// 9 in the hotel; every other field distinct.
struct PlayerRecord {
    // Rooms() and Pets() build their rows from these four tables, so the constructor has to fill
    // them before it builds `table`.
    Table<AnimalSaveData> pet7, pet9;
    Table<RoomDataAccessor> room0, room1;
    Table<UserSaveData> table;

    PlayerRecord() {
        // One counter runs through pets, rooms, items and plain fields, so a value found in the
        // wrong place cannot match by chance. The hand-picked ids (0, 1, 7, 9 and -1) lie below
        // the start of 1000 and never meet a drawn one.
        Distinct d(1000);
        pet7 = PetTable(7, d);
        pet9 = PetTable(9, d);
        // The ids agree across the tables: room 0 holds pet 7, the hotel list holds 9, and -1
        // marks the room without a pet.
        room0 = RoomTable(0, 7, d);
        room1 = RoomTable(1, -1, d);
        using R = UserSaveData;
        // The clear and new flags have the same length, so only the values can tell one array from
        // the other. The lengths come from the save constants, and the images follow if those
        // change.
        auto counters = Ints(d, SAVE_ACHIEVEMENT_TYPE_CNT), clear = Ints(d, SAVE_ACHIEVEMENT_FLAG_CNT),
             seen = Ints(d, SAVE_ACHIEVEMENT_FLAG_CNT);
        // A braced list is evaluated from left to right, so the draws follow the file order of the
        // rows. Rooms() and Pets() copy the four tables at this point; later changes to them would
        // not reach the rows.
        table = {
            LAYOUT_FIELD(-1, birtyData, d.Int()),
            LAYOUT_FIELD(-1, activeDays, d.Int()),
            LAYOUT_FIELD(-1, isRequest, true),
            LAYOUT_FIELD(-1, foodShopDogLv, d.Int()),
            LAYOUT_FIELD(-1, foodShopCatLv, d.Int()),
            LAYOUT_FIELD(-1, toyShopDogLv, d.Int()),
            LAYOUT_FIELD(-1, toyShopCatLv, d.Int()),
            LAYOUT_FIELD(-1, dressShopLv, d.Int()),
            LAYOUT_FIELD(-1, accessoryShopLv, d.Int()),
            LAYOUT_FIELD(-1, interiorsShopLv, d.Int()),
            LAYOUT_FIELD(-1, contentReleaseLvDog, d.Int()),
            LAYOUT_FIELD(-1, contentReleaseLvCat, d.Int()),
            LAYOUT_FIELD(-1, contentReleaseFlag, d.Int()),
            LAYOUT_FIELD(-1, contentReleaseNotifyFlag, d.Int()),
            LAYOUT_FIELD(-1, eventFlags, d.Int()),
            LAYOUT_FIELD(-1, getPlayerExpFromADLimitTime, d.Long()),
            LAYOUT_FIELD(-1, playerExp, d.Int()),
            LAYOUT_FIELD(-1, playerTargetExp, d.Int()),
            LAYOUT_FIELD(-1, gachaBone, d.Int()),
            LAYOUT_FIELD(-1, roomExpandCount, d.Int()),
            LAYOUT_INTS(achievementCounters, counters),
            LAYOUT_INTS(achievementClearFlags, clear),
            LAYOUT_INTS(achievementDispNewFlags, seen),
            LAYOUT_FIELD(-1, discGameLv, d.Int()),
            LAYOUT_FIELD(-1, kennelReleaseFlag, d.Int()),
            LAYOUT_FIELD(-1, roomThemeFlag, d.Int()),
            LAYOUT_FIELD(-1, point, d.Int()),
            LAYOUT_INTS(tickets, Ints(d, SAVE_TICKET_TYPE_CNT)),
            LAYOUT_FIELD(-1, catPowder, d.Int()),
            LAYOUT_FIELD(-1, hideAndSeekTime, d.Long()),
            LAYOUT_FIELD(-1, hideAndSeekExp, d.Int()),
            LAYOUT_INTS(loginBonusMessageFlags, Ints(d, SAVE_LOGINBONUS_MESSAGE_TYPE_CNT)),
            LAYOUT_INTS(loginBonusMessagePrevIds, Ints(d, SAVE_LOGINBONUS_MESSAGE_TYPE_CNT)),
            LAYOUT_FIELD(-1, loginDateCount, d.Int()),
            LAYOUT_LIST(roomPatternDataList, Items<RoomSaveData>(d, 2)),
            LAYOUT_LIST(roomThemeDataList, Items<RoomSaveData>(d)),
            LAYOUT_LIST(animalColorDataList, Items<AnimalColorSaveData>(d, 2)),
            LAYOUT_FIELD(-1, activeRoomId, 1),
            Rooms(),
            LAYOUT_INTS(hotelAnimals, std::vector<int32_t>{9}),
            layout::Nest<R>("purcahseUserSaveData", [](auto& r) -> auto& { return r.purcahseUserSaveData; },
                            SecondListsTable(d)),
            Pets(),
            LAYOUT_LIST(foodDataList, Items<FoodSaveData>(d, 2)),
            LAYOUT_LIST(throwToyDataList, Items<ToySaveData>(d, 2)),
            LAYOUT_LIST(discDataList, Items<ToySaveData>(d)),
            LAYOUT_LIST(featherDataList, Items<ToySaveData>(d)),
            LAYOUT_LIST(dressDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(skirtDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(headAcceDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(neckAcceDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(bodyAcceDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(glassAcceDataList, Items<AccesorySaveData>(d)),
            LAYOUT_LIST(interiorDataList, Items<InteriorSaveData>(d, 2)),
            LAYOUT_FIELD(-1, tutorialFlags, d.Int()),
            LAYOUT_FIELD(-1, recommendCount, d.Int()),
        };
    }

    // The image is the int32 count 2 followed by the two room images without separators. The
    // record keeps shared pointers, so `make` wraps a copy of each room and `data` dereferences it
    // again: the check compares the contents of the rooms and not their pointers, which differ
    // after reading.
    layout::Field<UserSaveData> Rooms() const {
        return layout::NestList<UserSaveData>(
            "roomDatas", [](auto& r) -> auto& { return r.roomDatas; }, std::vector{room0, room1},
            [](const RoomDataAccessor& room) { return std::make_shared<RoomDataAccessor>(room); },
            [](const auto& room) -> const RoomDataAccessor& { return *room; });
    }

    // The pets follow one another as 308-byte blocks with no length in front.
    layout::Field<UserSaveData> Pets() const {
        // Only the list as a whole has a count, so this row is 4 + 2 x 308 = 620 bytes. The list
        // elements are accessors around the pet record; Data() reaches the fields that the pet
        // table describes.
        return layout::NestList<UserSaveData>(
            "animalDatas", [](auto& r) -> auto& { return r.animalDatas; }, std::vector{pet7, pet9},
            [](const AnimalSaveData& pet) { return std::make_shared<AnimalDataAccessor>(pet); },
            [](const auto& pet) -> const AnimalSaveData& { return pet->Data(); });
    }
};

Table<SystemSaveData> SystemTable() {
    using R = SystemSaveData;
    // Eight ints from 300 to 307 and the float 308.25 fill the 36 bytes. A volume of 300 comes
    // back only if the record stores its settings without limiting them.
    Distinct d(300);
    return {
        LAYOUT_FIELD(0, _seVolume, d.Int()),
        LAYOUT_FIELD(4, _bgmVolume, d.Int()),
        LAYOUT_FIELD(8, _voiceVolume, d.Int()),
        LAYOUT_FIELD(12, _resolutionValue, d.Int()),
        LAYOUT_FIELD(16, _qualityValue, d.Int()),
        LAYOUT_FIELD(20, _termsOfServiceVersion, d.Int()),
        LAYOUT_FIELD(24, _privacyPolicyVersion, d.Int()),
        LAYOUT_FIELD(28, _tutorialSetting, d.Int()),
        LAYOUT_FIELD(32, _voiceNoiseAdjust, d.Float()),
    };
}

Table<AnalyticsUserData> AnalyticsTable() {
    using R = AnalyticsUserData;
    // Flags takes the first draw as an int64, which puts `touch` at offset 8 with 501. The 32
    // fields after Flags are 4 bytes each, so 8 + 128 = 136. The floats end in .25, as in 509.25
    // for walk_distance: exact in binary, so == works, yet changed by any detour through an int.
    Distinct d(500);
    return {
        LAYOUT_FIELD(0, Flags, d.Long()),
        LAYOUT_FIELD(8, touch, d.Int()),
        LAYOUT_FIELD(12, meal, d.Int()),
        LAYOUT_FIELD(16, water, d.Int()),
        LAYOUT_FIELD(20, throw_toy, d.Int()),
        LAYOUT_FIELD(24, feather, d.Int()),
        LAYOUT_FIELD(28, feather_punch, d.Int()),
        LAYOUT_FIELD(32, brushing, d.Int()),
        LAYOUT_FIELD(36, walk, d.Int()),
        LAYOUT_FIELD(40, walk_distance, d.Float()),
        LAYOUT_FIELD(44, disc_catch, d.Int()),
        LAYOUT_FIELD(48, disc_distance, d.Float()),
        LAYOUT_FIELD(52, disc_game_beginner, d.Int()),
        LAYOUT_FIELD(56, disc_game_amatuer, d.Int()),
        LAYOUT_FIELD(60, disc_game_semiprofessional, d.Int()),
        LAYOUT_FIELD(64, disc_game_professional, d.Int()),
        LAYOUT_FIELD(68, disc_game_master, d.Int()),
        LAYOUT_FIELD(72, disc_game_beginner_champion, d.Int()),
        LAYOUT_FIELD(76, disc_game_amatuer_champion, d.Int()),
        LAYOUT_FIELD(80, disc_game_semiprofessional_champion, d.Int()),
        LAYOUT_FIELD(84, disc_game_professional_champion, d.Int()),
        LAYOUT_FIELD(88, disc_game_master_champion, d.Int()),
        LAYOUT_FIELD(92, tricks_traning, d.Int()),
        LAYOUT_FIELD(96, point_get, d.Int()),
        LAYOUT_FIELD(100, ticket_house_get, d.Int()),
        LAYOUT_FIELD(104, ticket_dress_get, d.Int()),
        LAYOUT_FIELD(108, ticket_pet_get, d.Int()),
        LAYOUT_FIELD(112, point_consume, d.Int()),
        LAYOUT_FIELD(116, ticket_house_consume, d.Int()),
        LAYOUT_FIELD(120, ticket_dress_consume, d.Int()),
        LAYOUT_FIELD(124, ticket_pet_consume, d.Int()),
        LAYOUT_FIELD(128, cat_powder_get, d.Int()),
        LAYOUT_FIELD(132, cat_powder_consume, d.Int()),
    };
}

// Gives eight rising bytes, so 0x10 yields 0x10 to 0x17, and a block that is reversed or moved by
// one byte no longer matches.
Bytes Eight(uint8_t first) {
    Bytes b(8);
    for (size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(first + i);
    return b;
}

Table<UserExtraData> TimeBlockTable() {
    using R = UserExtraData;
    // The three byte ranges do not overlap, so a swap of two blocks shows at once. Value and image
    // are the same bytes because the blocks are stored as they are, with no count and no change of
    // byte order.
    return {
        LAYOUT_FIELD(0, handoverContext, Eight(0x10), Eight(0x10)),
        LAYOUT_FIELD(8, timeSnapShot, Eight(0x20), Eight(0x20)),
        LAYOUT_FIELD(16, initSnapShot, Eight(0x30), Eight(0x30)),
    };
}

Table<VoiceSaveData> VoiceTable() {
    using R = VoiceSaveData;
    // The sample array is written at full length, which is 220500 floats: 882000 bytes between
    // offsets 8 and 882008.
    std::vector<float> samples(VoiceSaveData::SAMPLE_MAX);
    Bytes image;
    image.reserve(samples.size() * 4);
    // Each sample is its index plus a half. The largest, 220499.5, is still exact in a float, so
    // all samples differ and a shifted array cannot pass. The bytes are appended in place because
    // Join would copy the growing image for every sample.
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(i) + 0.5f;
        auto one = layout::F32(samples[i]);
        image.insert(image.end(), one.begin(), one.end());
    }
    // The tick has eight different bytes, from EF first in the file to 01 last, so any mistake in
    // byte order or width shows.
    return {
        LAYOUT_FIELD(0, timeStampTick, int64_t{0x0123456789ABCDEF}),
        LAYOUT_FIELD(8, voiceSample, samples, image),
        LAYOUT_FIELD(882008, sampleSize, VoiceSaveData::SAMPLE_MAX),
        LAYOUT_FIELD(882012, animalID, 6),
    };
}

Table<VoiceDataHeader> VoiceHeaderTable() {
    using R = VoiceDataHeader;
    // Four different bytes, stored as 4, 3, 2, 1, so a big-endian write would fail.
    return {LAYOUT_FIELD(0, voiceAmount, 0x01020304)};
}

// Writes a fixed-size record built from its table, reads the bytes into a fresh record and
// checks both against the table.
template <class R>
void ExpectBlockLayout(const Table<R>& table, size_t size) {
    // The record type needs a default constructor, since the table supplies every value that is
    // checked.
    R record;
    layout::Apply(table, record);
    Bytes written = record.GetBytes();
    // A wrong size ends the check here, before the bytes are read back. ASSERT leaves only this
    // function, so the blocks that follow in the test still run.
    ASSERT_EQ(written.size(), size);
    // Reading into a second record proves that the values come from the bytes and are not left
    // over from the one that was written.
    R back;
    ASSERT_TRUE(back.SetBytes(SAVE_DATA_VERSION, written, static_cast<int>(written.size()), 0));
    layout::ExpectLayout(table, written, back);
}

}  // namespace

TEST(RecordLayout, FixedBlocksHoldEachFieldAtItsOffset) {
    {
        // The checks run in a shared helper, so the trace tells which block a failure belongs to.
        // The braces end it before the next block sets its own.
        SCOPED_TRACE("pet");
        Distinct d(1000);
        ExpectBlockLayout(PetTable(7, d), 308);
    }
    {
        SCOPED_TRACE("system");
        ExpectBlockLayout(SystemTable(), 36);
    }
    {
        SCOPED_TRACE("analytics");
        ExpectBlockLayout(AnalyticsTable(), 136);
    }
    {
        SCOPED_TRACE("time block");
        ExpectBlockLayout(TimeBlockTable(), 24);
    }
    {
        SCOPED_TRACE("voice header");
        ExpectBlockLayout(VoiceHeaderTable(), 4);
    }
    {
        SCOPED_TRACE("voice sample");
        // 8 bytes of tick, 882000 of samples and two int32 fields make 882016.
        ExpectBlockLayout(VoiceTable(), 882016);
    }
}

TEST(RecordLayout, RoomRecordHoldsEachFieldInOrder) {
    Distinct d(2000);
    auto table = RoomTable(2, 5, d);
    RoomDataAccessor room;
    layout::Apply(table, room);
    // A room has no fixed size and goes through a stream, so it cannot use ExpectBlockLayout.
    DataStream s;
    room.WriteBytes(s);
    // The bytes are copied out for the comparison first; the same stream is then rewound and
    // serves as the input of the read.
    Bytes written = s.ToArray();
    s.ResetPosition();
    RoomDataAccessor back;
    ASSERT_TRUE(back.ReadBytes(s));
    layout::ExpectLayout(table, written, back);
}

TEST(RecordLayout, PlayerRecordHoldsEachFieldInOrder) {
    PlayerRecord p;
    UserSaveData record;
    // Overwrites whatever a new record starts with. The room and pet rows clear their lists before
    // they add elements, so no default entry can stay behind and upset the counts.
    layout::Apply(p.table, record);
    // The length depends on the lists, so no total is stated; ExpectLayout ends by checking that
    // no bytes follow the last row.
    Bytes written = record.GetBytes();
    UserSaveData back;
    ASSERT_TRUE(back.SetBytes(SAVE_DATA_VERSION, written, static_cast<int>(written.size()), 0));
    // Each row is looked up right after the expected image of the row before it, so one missing or
    // extra field makes the later rows fail too. The first row reported is the one to look at.
    layout::ExpectLayout(p.table, written, back);
}
