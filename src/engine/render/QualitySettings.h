#pragma once
// The rendering quality levels: names from the setting "quality.names" (';' separated) and the
// current level (default 7). Also the shadow values the game overrides. Nothing is drawn.
// The rule: setting a level outside the list is refused and logged.
#include <string>
#include <vector>

namespace engine {

enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };

class QualitySettings {
public:
    static std::vector<std::string> names();
    static int GetQualityLevel();
    static bool SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static float shadowDistance();
    static void shadowDistance(float value);
    static ShadowmaskMode shadowmaskMode();
    static void shadowmaskMode(ShadowmaskMode mode);
    static void Reset();
};

}  // namespace engine
