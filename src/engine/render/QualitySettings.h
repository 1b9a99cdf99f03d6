#pragma once
// The rendering quality levels: names from the setting "quality.names" (';' separated) and the
// current level (default 7). Also the per-level values the game reads and sets (vertical sync,
// anti-aliasing, shadows, pixel lights). Nothing is drawn.
// The rule: setting a level outside the list is refused and logged.
#include <string>
#include <vector>

namespace engine {

enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowQuality { Disable, HardOnly, All };

class QualitySettings {
public:
    static std::vector<std::string> names();
    static int GetQualityLevel();
    static bool SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static float shadowDistance();
    static void shadowDistance(float value);
    static ShadowmaskMode shadowmaskMode();
    static void shadowmaskMode(ShadowmaskMode mode);
    static int vSyncCount();
    static void vSyncCount(int count);
    static int antiAliasing();
    static void antiAliasing(int samples);
    static int shadowCascades();
    static void shadowCascades(int cascades);
    static ShadowResolution shadowResolution();
    static void shadowResolution(ShadowResolution resolution);
    static ShadowQuality shadows();
    static void shadows(ShadowQuality quality);
    static int pixelLightCount();
    static void pixelLightCount(int count);
    static void Reset();
};

}  // namespace engine
