#pragma once
// The small pet enums shared by every subsystem (personality, mood, food kind). `Animal` itself
// lives with the save records.
#include <cstdint>

#include "save/ItemSaveData.h"

namespace Morvane {

enum class AnimalCharacter : int32_t { Fine = 0, Mild = 1, Honest = 2 };
enum class AnimalMood : int32_t { VeryBad = 0, Bad = 1, Normal = 2, Good = 3, VeryGood = 4 };
enum class FoodDryWet : int32_t { Dry = 0, Wet = 1 };

}  // namespace Morvane
