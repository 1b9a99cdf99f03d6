#pragma once
// The small pet enums shared by every subsystem (personality, mood, food kind). They live with
// the save records, which store them; this header is kept for the code that includes it.
#include "save/AnimalEnums.h"
#include "save/ItemSaveData.h"
