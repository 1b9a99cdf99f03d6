#pragma once
// Post-processing tuning for development scenes: a record of every setting of the scene's first
// post-processing volume and camera layer (PostProcessingControlParam, filled by Init), and one
// apply operation per field (PostProcessingControl::OnChanged_<field>) that puts the new
// record's value of that field into the scene. An on flag of an effect the profile lacks adds the
// effect with its defaults; a value of an effect the profile lacks changes nothing; without a
// volume (or, for anti-aliasing, a layer) an operation does nothing.
#include <glm/glm.hpp>

#include "engine/render/PostProcessProfile.h"

namespace Morvane {

struct PostProcessingControlParam {
    bool bloom = false;
    float bloomIntensity = 0, bloomThreshold = 0, bloomSoftKnee = 0, bloomDiffusion = 0, bloomAnamorphicRatio = 0;
    bool colorGrading = false;
    engine::Tonemapper cgTonemapperMode = engine::Tonemapper::None;
    bool autoExprosure = false;
    glm::vec2 aeExprosureFiltering{0.0f};
    float aeExprosureMinimum = 0, aeExprosureMaximum = 0, aeExprosureCompensation = 0;
    engine::EyeAdaptation aeAdaptationType = engine::EyeAdaptation::Progressive;
    float aeAdaptationSpeedUp = 0, aeAdaptationSpeedDown = 0;
    bool depthOfField = false;
    float dofFocusDistance = 0, dofAperture = 0, dofFocalLength = 0;
    engine::KernelSize dofMaxBlurSize = engine::KernelSize::Small;
    bool ambientOcculusion = false;
    float aoIntensity = 0, aoThicknessModifier = 0;
    glm::vec4 aoColor{0.0f};
    engine::Antialiasing antiAlias = engine::Antialiasing::None;
    bool fxaaFastMode = false, fxaaKeepAlpha = false;
    engine::SubpixelMorphologicalQuality smaaQuality = engine::SubpixelMorphologicalQuality::Low;
    float taaJitterSpread = 0, taaStationaryBlending = 0, taaMotionBlending = 0, taaSharpness = 0;

    // Reads the scene's first volume (the effects its profile holds) and first layer.
    void Init();
};

class PostProcessingControl {
public:
    using P = PostProcessingControlParam;
    static void OnChanged_bloom(const P& src, const P& dst);
    static void OnChanged_bloomIntensity(const P& src, const P& dst);
    static void OnChanged_bloomThreshold(const P& src, const P& dst);
    static void OnChanged_bloomSoftKnee(const P& src, const P& dst);
    static void OnChanged_bloomDiffusion(const P& src, const P& dst);
    static void OnChanged_bloomAnamorphicRatio(const P& src, const P& dst);
    static void OnChanged_colorGrading(const P& src, const P& dst);
    static void OnChanged_cgTonemapperMode(const P& src, const P& dst);
    static void OnChanged_autoExprosure(const P& src, const P& dst);
    static void OnChanged_aeExprosureFiltering(const P& src, const P& dst);
    static void OnChanged_aeExprosureMinimum(const P& src, const P& dst);
    static void OnChanged_aeExprosureMaximum(const P& src, const P& dst);
    static void OnChanged_aeExprosureCompensation(const P& src, const P& dst);
    static void OnChanged_aeAdaptationType(const P& src, const P& dst);
    static void OnChanged_aeAdaptationSpeedUp(const P& src, const P& dst);
    static void OnChanged_aeAdaptationSpeedDown(const P& src, const P& dst);
    static void OnChanged_depthOfField(const P& src, const P& dst);
    static void OnChanged_dofFocusDistance(const P& src, const P& dst);
    static void OnChanged_dofAperture(const P& src, const P& dst);
    static void OnChanged_dofFocalLength(const P& src, const P& dst);
    static void OnChanged_dofMaxBlurSize(const P& src, const P& dst);
    static void OnChanged_ambientOcculusion(const P& src, const P& dst);
    static void OnChanged_aoIntensity(const P& src, const P& dst);
    static void OnChanged_aoThicknessModifier(const P& src, const P& dst);
    static void OnChanged_aoColor(const P& src, const P& dst);
    static void OnChanged_antiAlias(const P& src, const P& dst);
    static void OnChanged_fxaaFastMode(const P& src, const P& dst);
    static void OnChanged_fxaaKeepAlpha(const P& src, const P& dst);
    static void OnChanged_smaaQuality(const P& src, const P& dst);
    static void OnChanged_taaJitterSpread(const P& src, const P& dst);
    static void OnChanged_taaStationaryBlending(const P& src, const P& dst);
    static void OnChanged_taaMotionBlending(const P& src, const P& dst);
    static void OnChanged_taaSharpness(const P& src, const P& dst);
};

}  // namespace Morvane
