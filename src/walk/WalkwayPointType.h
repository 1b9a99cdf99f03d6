#pragma once
// The kinds of the walk's event points (WalkwayPointManager::POINTTYPE). Point tables name a
// kind by its member name, letter case significant.
#include <array>
#include <string_view>

namespace Morvane {

enum class WalkwayPointType : int {
    NONE = 0,
    GARNDEN = 1,
    BUSH = 2,
    TREASURE = 3,
    PILE = 4,
    STATUE = 5,
    DIRTYBUSH = 6,
    SILVERVINE = 7,
    RESTING = 8,
    NUM = 9,
};

inline constexpr std::array<std::string_view, 10> kWalkwayPointTypeNames = {
    "NONE", "GARNDEN", "BUSH", "TREASURE", "PILE", "STATUE", "DIRTYBUSH", "SILVERVINE", "RESTING", "NUM"};

// The index of `name` among the member names in value order; the name count when none matches.
inline int WalkwayPointTypeIndex(std::string_view name) {
    for (size_t i = 0; i < kWalkwayPointTypeNames.size(); ++i)
        if (kWalkwayPointTypeNames[i] == name) return static_cast<int>(i);
    return static_cast<int>(kWalkwayPointTypeNames.size());
}

}  // namespace Morvane
