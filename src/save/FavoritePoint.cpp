/*
 * Keeps time-limited favourite points, each a location type, an index and a limit in seconds, and
 * picks those still running. The active room's saved entries are filtered by type, range and time,
 * and the indices left select objects from the caller's list.
 */
#include "save/FavoritePoint.h"

#include <chrono>

#include "engine/Clock.h"
#include "save/UserData.h"

namespace Morvane {

int64_t FavoritePoint::Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// The first match wins; 0 means that no entry is saved for this point.
int64_t FavoritePoint::GetSaveLimit(LocationType type, int index, const std::vector<SaveData>& saved) {
    for (const SaveData& entry : saved)
        if (entry.type == static_cast<int32_t>(type) && entry.index == index) return entry.limit;
    return 0;
}

// Appends without looking for duplicates, and a limit equal to now is left out.
void FavoritePoint::AddFavoriteSaveParam(LocationType type, std::vector<SaveData>& save,
                                         const std::vector<FavoritePointParam>& params, int64_t now) {
    for (const FavoritePointParam& param : params)
        if (param.limit - now > 0) save.push_back({static_cast<int32_t>(type), param.index, param.limit});
}

std::vector<int> FavoritePoint::ActiveIndices(LocationType type, size_t count) {
    std::vector<int> indices;
    RoomDataAccessorPtr room = UserData::userInfo().GetActiveRoom();
    if (!room) return indices;
    const int64_t now = Now();
    for (const SaveData& entry : room->favoritePointParams) {
        if (entry.type != static_cast<int32_t>(type) || entry.index < 0) continue;
        // An entry still counts in the second its limit names. The range test lets callers index
        // their list directly.
        if (static_cast<size_t>(entry.index) >= count || entry.limit < now) continue;
        indices.push_back(entry.index);
    }
    return indices;
}

std::vector<engine::GameObject*> FavoritePoint::GetFavoriteInteriorList(const std::vector<engine::GameObject*>& interiors) {
    std::vector<engine::GameObject*> out;
    // Follows the order of the saved entries and skips null objects.
    for (int i : ActiveIndices(LocationType::Interior, interiors.size()))
        if (engine::GameObject* object = interiors[static_cast<size_t>(i)]) out.push_back(object);
    return out;
}

}  // namespace Morvane
