/*
 * Pairs a plain record, which knows its own byte layout, with an accessor that is the counting
 * side of it. A gameplay call goes through an Add method to one counter and its flag, and both are
 * saved together, so a change not yet reported is still marked after a restart. Reporting works
 * the other way: it reads the marked counters, clears the flags and leaves the totals alone.
 */
#pragma once
// AnalyticsUserData: the lifetime analytics counters kept as block 3 of the user file (136
// bytes: an int64 flag set, then 32 four-byte counters). Flags mark which counters changed since
// the last report. AnalyticsUserDataAccessor is how gameplay code counts: each Add adds to one
// counter and sets its flag bit, even for 0; counters wrap at 2^32. Main thread only.
#include <cstdint>

#include "core/SaveDataInterfaces.h"

namespace Morvane {

// Picks one of three counters in the ticket methods.
enum class TicketType : int32_t { House = 0, Dress = 1, Pet = 2 };

// Each value but None is a single bit, and the bits are saved inside Flags, so renumbering one
// would make existing saves mark a different counter. The value 8 belongs to no counter: the
// sequence goes from 4 to 16.
enum class AnalyticsUserDataFlag : int64_t {
    None = 0,
    Touch = 1,
    Meal = 2,
    Water = 4,
    ThrowToy = 16,
    Feather = 32,
    FeatherPunch = 64,
    Brushing = 128,
    Walk = 256,
    WalkDistance = 512,
    DiscCatch = 1024,
    DiscDistance = 2048,
    DiscGameBeginner = 4096,
    DiscGameAmatuer = 8192,
    DiscGameSemiprofessional = 16384,
    DiscGameProfessional = 32768,
    DiscGameMaster = 65536,
    DiscGameBeginnerChampion = 131072,
    DiscGameAmatuerChampion = 262144,
    DiscGameSemiprofessionalChampion = 524288,
    DiscGameProfessionalChampion = 1048576,
    DiscGameMasterChampion = 2097152,
    TricksTraning = 4194304,
    PointGet = 8388608,
    TicketHouseGet = 16777216,
    TicketDressGet = 33554432,
    TicketPetGet = 67108864,
    PointConsume = 134217728,
    TicketHouseConsume = 268435456,
    TicketDressConsume = 536870912,
    TicketPetConsume = 1073741824,
    // From here the bits are 2^31 and 2^32, beyond a signed 32-bit integer, so the enum and Flags
    // both need 64 bits.
    CatPowderGet = 2147483648LL,
    CatPowderConsume = 4294967296LL,
};

struct AnalyticsUserData {
    // 8 flag bytes + 32 counters * 4 bytes = 136.
    static constexpr int SIZE = 136;

    // Zero means nothing to report. A bare record starts that way, while the accessor starts with
    // NEW_GAME_FLAGS.
    int64_t Flags = 0;
    uint32_t touch = 0, meal = 0, water = 0, throw_toy = 0, feather = 0, feather_punch = 0, brushing = 0,
             walk = 0;
    // A float takes four bytes like the integer counters, so the block keeps its even four-byte
    // steps.
    float walk_distance = 0;
    uint32_t disc_catch = 0;
    float disc_distance = 0;
    uint32_t disc_game_beginner = 0, disc_game_amatuer = 0, disc_game_semiprofessional = 0,
             disc_game_professional = 0, disc_game_master = 0;
    uint32_t disc_game_beginner_champion = 0, disc_game_amatuer_champion = 0,
             disc_game_semiprofessional_champion = 0, disc_game_professional_champion = 0,
             disc_game_master_champion = 0;
    uint32_t tricks_traning = 0, point_get = 0, ticket_house_get = 0, ticket_dress_get = 0, ticket_pet_get = 0;
    uint32_t point_consume = 0, ticket_house_consume = 0, ticket_dress_consume = 0, ticket_pet_consume = 0;
    uint32_t cat_powder_get = 0, cat_powder_consume = 0;

    // The argument is ignored: there is one layout, whatever number is passed.
    Bytes GetBytes(int = 0) const;
    int GetSize() const { return SIZE; }
    // Reads the first 136 bytes of the block; a shorter block is damaged.
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);
    // Compares Flags as well as the counters, so two records with equal totals differ once one of
    // them has been reported.
    bool operator==(const AnalyticsUserData&) const = default;
};

class AnalyticsUserDataAccessor : public SaveDataAccessor<AnalyticsUserData> {
public:
    // A new game: every counter 0, every flag but the two cat-powder ones set.
    static constexpr int64_t NEW_GAME_FLAGS = 2147483647;
    // 2147483647 is 2^31 - 1, bits 0 to 30, so the first report of a new game carries 30 counters
    // even while they are zero. The cat-powder counters join only after their first Add.
    AnalyticsUserDataAccessor() { _data.Flags = NEW_GAME_FLAGS; }

    void AddTouch(int count) { Add(_data.touch, AnalyticsUserDataFlag::Touch, count); }
    void AddMeal(int count) { Add(_data.meal, AnalyticsUserDataFlag::Meal, count); }
    void AddWater(int count) { Add(_data.water, AnalyticsUserDataFlag::Water, count); }
    void AddThrowToy(int count) { Add(_data.throw_toy, AnalyticsUserDataFlag::ThrowToy, count); }
    void AddFeather(int count) { Add(_data.feather, AnalyticsUserDataFlag::Feather, count); }
    void AddFeatherPunch(int count) { Add(_data.feather_punch, AnalyticsUserDataFlag::FeatherPunch, count); }
    void AddBrushing(int count) { Add(_data.brushing, AnalyticsUserDataFlag::Brushing, count); }
    void AddWalk(int count) { Add(_data.walk, AnalyticsUserDataFlag::Walk, count); }
    // The distances are floats and cannot go through Add, which takes a uint32_t reference; they
    // set their flag themselves.
    void AddWalkDistance(float value);
    void AddDiscCatch(int count) { Add(_data.disc_catch, AnalyticsUserDataFlag::DiscCatch, count); }
    void AddDiscDistance(float value);
    void AddDiscGameBeginner(int c) { Add(_data.disc_game_beginner, AnalyticsUserDataFlag::DiscGameBeginner, c); }
    void AddDiscGameAmatuer(int c) { Add(_data.disc_game_amatuer, AnalyticsUserDataFlag::DiscGameAmatuer, c); }
    void AddDiscGameSemiprofessional(int c) {
        Add(_data.disc_game_semiprofessional, AnalyticsUserDataFlag::DiscGameSemiprofessional, c);
    }
    void AddDiscGameProfessional(int c) {
        Add(_data.disc_game_professional, AnalyticsUserDataFlag::DiscGameProfessional, c);
    }
    void AddDiscGameMaster(int c) { Add(_data.disc_game_master, AnalyticsUserDataFlag::DiscGameMaster, c); }
    void AddDiscGameBeginnerChampion(int c) {
        Add(_data.disc_game_beginner_champion, AnalyticsUserDataFlag::DiscGameBeginnerChampion, c);
    }
    void AddDiscGameAmatuerChampion(int c) {
        Add(_data.disc_game_amatuer_champion, AnalyticsUserDataFlag::DiscGameAmatuerChampion, c);
    }
    void AddDiscGameSemiprofessionalChampion(int c) {
        Add(_data.disc_game_semiprofessional_champion, AnalyticsUserDataFlag::DiscGameSemiprofessionalChampion, c);
    }
    void AddDiscGameProfessionalChampion(int c) {
        Add(_data.disc_game_professional_champion, AnalyticsUserDataFlag::DiscGameProfessionalChampion, c);
    }
    void AddDiscGameMasterChampion(int c) {
        Add(_data.disc_game_master_champion, AnalyticsUserDataFlag::DiscGameMasterChampion, c);
    }
    void AddTricksTraning(int count) { Add(_data.tricks_traning, AnalyticsUserDataFlag::TricksTraning, count); }
    void AddPointGet(uint32_t count) { Add(_data.point_get, AnalyticsUserDataFlag::PointGet, count); }
    void AddTicketGet(TicketType type, uint32_t value);
    void AddPointConsume(uint32_t count) { Add(_data.point_consume, AnalyticsUserDataFlag::PointConsume, count); }
    void AddTicketConsume(TicketType type, uint32_t value);
    void AddCatPowderGet(uint32_t count) { Add(_data.cat_powder_get, AnalyticsUserDataFlag::CatPowderGet, count); }
    void AddCatPowderConsume(uint32_t count) {
        Add(_data.cat_powder_consume, AnalyticsUserDataFlag::CatPowderConsume, count);
    }

private:
    // Every integer counter is changed through here, which keeps the value and its flag together.
    // The counter must be a field of _data and the flag the one belonging to it, as nothing checks
    // the pair.
    void Add(uint32_t& counter, AnalyticsUserDataFlag flag, uint32_t amount);
    // Lets the int callers pass their count without a cast. A negative count wraps and so
    // subtracts: 5 plus -1 becomes 5 + 4294967295, which is 4 modulo 2^32.
    void Add(uint32_t& counter, AnalyticsUserDataFlag flag, int amount) {
        Add(counter, flag, static_cast<uint32_t>(amount));
    }
    // Only ever adds bits, so counting cannot unmark another counter that still waits for its
    // report.
    void SetFlag(AnalyticsUserDataFlag flag) { _data.Flags |= static_cast<int64_t>(flag); }
};

}  // namespace Morvane
