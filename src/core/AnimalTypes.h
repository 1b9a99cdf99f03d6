#pragma once
// The small pet enums shared by every subsystem (personality, mood, food kind). They live with
// the content enumerations, below everything that uses them; this header is kept for the code
// that includes it.
#include "content/AnimalEnums.h"
