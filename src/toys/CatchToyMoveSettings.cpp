/*
 * Draws a random chase speed for a level by first picking a speed pattern through that level's
 * weights and then rolling inside the pattern's range.
 */
#include "toys/CatchToyMoveSettings.h"

#include <algorithm>

#include "engine/Random.h"

namespace Morvane {

const std::vector<CatchToyMoveSettings::MovePatternThreshold>& CatchToyMoveSettings::Table(int level) const {
    // Levels outside the tables use the nearest one: -1 reads level 0 and 9 reads level 4.
    switch (std::clamp(level, 0, 4)) {
        case 0: return MoveSettingsTable_Lv0;
        case 1: return MoveSettingsTable_Lv1;
        case 2: return MoveSettingsTable_Lv2;
        case 3: return MoveSettingsTable_Lv3;
        default: return MoveSettingsTable_Lv4;
    }
}

float CatchToyMoveSettings::GetMoveParameter(int level, bool& shout, bool& pounce) const {
    shout = false;
    pounce = false;
    const auto& table = Table(level);
    if (MovePatternTable.empty() || table.empty()) return engine::Random::Range(0.5f, 1.0f);
    float sum = 0.0f;
    for (const auto& row : table) sum += row.Threshold;
    float r = engine::Random::Range(0.0f, sum);
    // Weights need not add up to 100. With weights 30 and 70, a draw of 45 leaves 15 after the
    // first row and -55 after the second, so the second wins. The last row is preset in case
    // rounding leaves r just above zero.
    int patternId = table.back().PatternId;
    for (const auto& row : table) {
        r -= row.Threshold;
        if (r <= 0.0f) {
            patternId = row.PatternId;
            break;
        }
    }
    if (patternId < 0 || patternId >= int(MovePatternTable.size())) return engine::Random::Range(0.5f, 1.0f);
    const auto& pattern = MovePatternTable[patternId];
    shout = pattern.IsShout;
    pounce = engine::Random::Range(0.0f, 100.0f) < pattern.Pounce;
    return engine::Random::Range(pattern.MpsRange.x, pattern.MpsRange.y);
}

float CatchToyMoveSettings::GetMoveParameter(int level) const {
    bool shout, pounce;
    return GetMoveParameter(level, shout, pounce);
}

}  // namespace Morvane
