#pragma once
// CatchToyMoveSettings: a parameter asset of speed patterns that the toy-chasing pet draws its
// walking speed from (and whether it barks once and may pounce), one weighted table per level.
// The rule: a missing or empty table draws a plain speed between 0.5 and 1 m/s, no bark, no pounce.
#include <vector>

#include <glm/vec2.hpp>

namespace Morvane {

class CatchToyMoveSettings {
public:
    struct MovePatternImpl {
        MovePatternImpl(glm::vec2 mpsRange, bool isShout, float pounce) : MpsRange(mpsRange), IsShout(isShout), Pounce(pounce) {}
        MovePatternImpl(const MovePatternImpl&) = default;
        glm::vec2 MpsRange;  // walking speed range in metres per second
        bool IsShout;        // bark once during the chase
        float Pounce;        // percent chance of pouncing
    };
    struct MovePatternThreshold {
        MovePatternThreshold(int patternId, float threshold) : PatternId(patternId), Threshold(threshold) {}
        MovePatternThreshold(const MovePatternThreshold&) = default;
        int PatternId;    // index into MovePatternTable
        float Threshold;  // weight
    };

    std::vector<MovePatternImpl> MovePatternTable;
    std::vector<MovePatternThreshold> MoveSettingsTable_Lv0, MoveSettingsTable_Lv1, MoveSettingsTable_Lv2,
        MoveSettingsTable_Lv3, MoveSettingsTable_Lv4;

    float GetMoveParameter(int level, bool& shout, bool& pounce) const;
    float GetMoveParameter(int level) const;

private:
    const std::vector<MovePatternThreshold>& Table(int level) const;
};

}  // namespace Morvane
