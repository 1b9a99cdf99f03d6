#pragma once
// UserContents: the game-wide content release. When a pet passes the best level reached so far
// by its kind, the competition classes, the shops with their item ranges and the room themes
// with their patterns open step by step. The rule that matters: steps only rise, and a released
// item is added to its owned list as buyable and new without touching an item already buyable.
#include <cstdint>
#include <functional>
#include <span>

#include "content/param/CareTables.h"
#include "save/UserData.h"

namespace Morvane {

class UserContents {
public:
    // Runs every game-wide release for a pet of `animal` that has reached `level`; `best` is the
    // best level of both kinds.
    static void ReleaseContents(int level, int best, Animal animal);

    // One release step of a shop-like entry: true when `stepField` rose to a new step (and `flag`
    // is then set in the release flags and cleared from the notice flags).
    static bool IsReleaseLv(const LvContent& entry, int level, int best, Animal animal, int32_t& stepField,
                            ContentReleaseFlag flag);
    // The theme bits the houseTheme entry opens at this level (0 when none).
    static int32_t IsReleaseHouseTheme(const HouseThemeContent& entry, int level, int best, Animal animal);

    // Adds an item as buyable and new: an owned record without IsBuyable gets IsBuyable and
    // IsNew; a missing one is created with count 0 and both flags. Records already buyable are
    // left alone.
    struct AddBuyable {
        template <class T>
        static void Add(int id, std::span<const T> list, const std::function<void(const T&)>& store) {
            for (const T& held : list) {
                if (held.GetId() != id) continue;
                if (held.IsBuyable()) return;
                T copy = held;
                copy.FlagOn(ItemFlags::IsBuyable);
                copy.FlagOn(ItemFlags::IsNew);
                store(copy);
                return;
            }
            T created;
            created.SetNewBuyableData(id);
            store(created);
        }
    };
};

}  // namespace Morvane
