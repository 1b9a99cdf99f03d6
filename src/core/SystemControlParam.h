#pragma once
// A snapshot of the engine's quality settings, and one applying operation per setting.
// SystemControlParam::Init reads the current values; each SystemControlCallback::OnChanged_*
// takes the old and the new record and applies the new record's value of its one field.
// The camera settings (rendering path, MSAA, HDR) go to the main camera; without one they are
// left as they are.
#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"

namespace Morvane {

struct SystemControlParam {
    int vsync = 0;
    glm::ivec2 resolution{0, 0};  // width, height
    engine::RenderingPath renderingPath = engine::RenderingPath::UsePlayerSettings;
    bool allowMSAA = false;
    bool allowHDR = false;
    int antiAliasing = 0;
    int shadowCascade = 0;
    float shadowDistance = 0.0f;
    engine::ShadowmaskMode shadowmaskMode = engine::ShadowmaskMode::Shadowmask;
    engine::ShadowResolution shadowResolution = engine::ShadowResolution::Low;
    engine::ShadowQuality shadowQuality = engine::ShadowQuality::Disable;
    int pixelLightCount = 0;
    float timeScale = 1.0f;

    void Init();
};

class SystemControlCallback {
public:
    using Param = SystemControlParam;
    static void OnChanged_vsync(const Param& before, const Param& after);
    static void OnChanged_resolution(const Param& before, const Param& after);
    static void OnChanged_renderingPath(const Param& before, const Param& after);
    static void OnChanged_allowMSAA(const Param& before, const Param& after);
    static void OnChanged_allowHDR(const Param& before, const Param& after);
    static void OnChanged_shadowmaskMode(const Param& before, const Param& after);
    static void OnChanged_shadowCascade(const Param& before, const Param& after);
    static void OnChanged_shadowDistance(const Param& before, const Param& after);
    static void OnChanged_shadowResolution(const Param& before, const Param& after);
    static void OnChanged_shadowQuality(const Param& before, const Param& after);
    static void OnChanged_antiAliasing(const Param& before, const Param& after);
    static void OnChanged_pixelLightCount(const Param& before, const Param& after);
    static void OnChanged_timeScale(const Param& before, const Param& after);
};

}  // namespace Morvane
