#pragma once
// FavoritePoint: the catnip points of a room. A point is a large-interior slot or a small-interior
// locator, named by its index; it stays attractive to the pets until its limit (Unix seconds).
// The room record keeps the saved points; the queries here answer, for the player's active room,
// which pieces carry catnip now. The rule: a point whose limit is the current second still
// counts (limit >= now), but saving keeps only points with time left (limit - now > 0).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace Morvane {

// The editor's working record of one offered point; limit 0 = never used.
struct FavoritePointParam {
    int index = 0;
    int64_t limit = 0;
};

struct FavoritePoint {
    enum class LocationType : int32_t { Interior = 0, SmallInterior = 1 };

    struct SaveData {
        int32_t type = 0;  // a LocationType
        int32_t index = 0;
        int64_t limit = 0;  // expiry, seconds since 1970 UTC
        bool operator==(const SaveData&) const = default;
    };

    // The current time in Unix seconds (the device clock).
    static int64_t Now();

    // The limit of the first saved entry of that type and index; 0 when there is none.
    static int64_t GetSaveLimit(LocationType type, int index, const std::vector<SaveData>& saved);
    // Appends {type, index, limit} for every working entry with time left at `now`.
    static void AddFavoriteSaveParam(LocationType type, std::vector<SaveData>& save,
                                     const std::vector<FavoritePointParam>& params, int64_t now);

    // The objects of the large-interior array (by slot) that an active point of the active room names.
    static std::vector<engine::GameObject*> GetFavoriteInteriorList(const std::vector<engine::GameObject*>& interiors);

    // The locators of the parent's list that an active point of the active room names. A template
    // so that the save layer need not know the locator types.
    template <class Parent>
    static auto GetFavoriteSmallInteriorLocator(const Parent* parent) {
        using Locator = decltype(parent->Locators().front().get());
        std::vector<Locator> out;
        if (!parent) return out;
        const auto& locators = parent->Locators();
        for (int i : ActiveIndices(LocationType::SmallInterior, locators.size()))
            if (Locator locator = locators[static_cast<size_t>(i)].get()) out.push_back(locator);
        return out;
    }

    // The indices in [0, count) of the active room's points of that type whose limit >= now, in
    // saved order.
    static std::vector<int> ActiveIndices(LocationType type, size_t count);
};

}  // namespace Morvane
