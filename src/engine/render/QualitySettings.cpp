/*
 * Stores the current quality level and the rendering values in one program-wide State. The level
 * names are split from the settings string on each call, and both level functions take their count
 * as the valid range. Choosing a level changes the level alone: shadow distance, anti-aliasing and
 * the other values stay as they are until set one by one.
 */
#include "engine/render/QualitySettings.h"

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {

struct State {
    int level = -1;  // -1: the default from the settings, read on first use
    float shadowDistance = 150.0f;
    ShadowmaskMode shadowmask = ShadowmaskMode::DistanceShadowmask;
    int vSyncCount = 1;
    int antiAliasing = 0;
    int shadowCascades = 1;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowQuality shadows = ShadowQuality::All;
    int pixelLightCount = 4;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

std::vector<std::string> QualitySettings::names() {
    std::string list = Settings::GetString(
        "quality.names", "Very Low;Low;Medium;High;Very High;CutsomVeryLow;CutsomMiddle;CutsomHigh");
    std::vector<std::string> out;
    size_t start = 0;
    // Splits "Low;High" by taking 3 characters from 0, then the rest from 4, where no separator is
    // found and the loop ends. The <= lets a trailing separator yield a final empty name, and an
    // empty list one empty name, so the result has at least one entry and count - 1 below cannot
    // go negative.
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        out.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

int QualitySettings::GetQualityLevel() {
    if (S().level < 0) {
        int count = static_cast<int>(names().size());
        int level = Settings::GetInt("quality.level", 7);
        // A configured level outside the list becomes the last one: with 8 names, both 9 and -2
        // give 7. The result is cached, so a later change of the setting is not seen until Reset.
        S().level = level >= 0 && level < count ? level : count - 1;
    }
    return S().level;
}

bool QualitySettings::SetQualityLevel(int level, bool) {
    // The check comes before the assignment, so a refused level leaves the current one in place.
    FN_FAIL_COND_V(level < 0 || level >= static_cast<int>(names().size()), false,
                   "QualitySettings: no quality level " + std::to_string(level));
    S().level = level;
    return true;
}

float QualitySettings::shadowDistance() { return S().shadowDistance; }
void QualitySettings::shadowDistance(float value) { S().shadowDistance = value; }
ShadowmaskMode QualitySettings::shadowmaskMode() { return S().shadowmask; }
void QualitySettings::shadowmaskMode(ShadowmaskMode mode) { S().shadowmask = mode; }
int QualitySettings::vSyncCount() { return S().vSyncCount; }
void QualitySettings::vSyncCount(int count) { S().vSyncCount = count; }
int QualitySettings::antiAliasing() { return S().antiAliasing; }
void QualitySettings::antiAliasing(int samples) { S().antiAliasing = samples; }
int QualitySettings::shadowCascades() { return S().shadowCascades; }
void QualitySettings::shadowCascades(int cascades) { S().shadowCascades = cascades; }
ShadowResolution QualitySettings::shadowResolution() { return S().shadowResolution; }
void QualitySettings::shadowResolution(ShadowResolution resolution) { S().shadowResolution = resolution; }
ShadowQuality QualitySettings::shadows() { return S().shadows; }
void QualitySettings::shadows(ShadowQuality quality) { S().shadows = quality; }
int QualitySettings::pixelLightCount() { return S().pixelLightCount; }
void QualitySettings::pixelLightCount(int count) { S().pixelLightCount = count; }
// The level returns to -1, so the next GetQualityLevel reads the setting again.
void QualitySettings::Reset() { S() = State(); }

}  // namespace engine
