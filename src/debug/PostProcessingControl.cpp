/*
 * Moves post-processing settings between a parameter block and the running scene, in both
 * directions. Init reads the scene's first volume and layer into the block; each OnChanged handler
 * writes the one field it is named for back out. Effect settings live in the volume's profile and
 * go through ApplyFlag or ApplyValue, while antialiasing lives on the layer and goes through
 * ApplyLayer. The scene is searched again at each call, and a handler that finds no volume or
 * layer to write to does nothing.
 */
#include "debug/PostProcessingControl.h"

#include "engine/GameObject.h"
#include "engine/render/PostProcess.h"

namespace Morvane {
namespace {

using namespace engine;
using P = PostProcessingControlParam;

// Null when there is no volume or the volume has no profile, so callers test one pointer. With
// several volumes, only the one found first is read and written.
PostProcessProfile* FirstProfile() {
    auto* volume = Object::FindObjectOfType<PostProcessVolume>();
    return volume ? volume->profile.get() : nullptr;
}

// An effect's on flag: set when the profile holds the effect, else the effect is added.
template <typename E>
E* ApplyFlag(bool on) {
    PostProcessProfile* profile = FirstProfile();
    if (!profile) return nullptr;
    // Null is returned for a missing profile and for an effect already there; a pointer comes back
    // only for a newly added effect, so that a caller can finish setting it up, as
    // OnChanged_ambientOcculusion does.
    if (E* effect = profile->GetSetting<E>()) {
        effect->active = on;
        return nullptr;
    }
    return profile->AddSettings<E>();
}

template <typename E, typename T, typename V>
void ApplyValue(PostProcessParameter<T> E::*parameter, const V& value) {
    // The member pointer selects both the effect type and its parameter, and T(value) converts to
    // the parameter's own type. A missing effect is not added: with no Bloom in the profile a new
    // bloomIntensity is dropped, and adding Bloom later does not bring it back.
    if (PostProcessProfile* profile = FirstProfile())
        if (E* effect = profile->GetSetting<E>()) (effect->*parameter).Override(T(value));
}

template <typename F>
void ApplyLayer(F&& apply) {
    // The callable runs before this returns, so the callers' lambdas may capture their arguments
    // by reference.
    if (auto* layer = Object::FindObjectOfType<PostProcessLayer>()) apply(*layer);
}

}  // namespace

void PostProcessingControlParam::Init() {
    // Fields whose effect is missing from the profile keep the values they had.
    if (PostProcessProfile* profile = FirstProfile()) {
        if (auto* e = profile->GetSetting<Bloom>()) {
            bloom = e->active;
            bloomIntensity = e->intensity.value;
            bloomThreshold = e->threshold.value;
            bloomSoftKnee = e->softKnee.value;
            bloomDiffusion = e->diffusion.value;
            bloomAnamorphicRatio = e->anamorphicRatio.value;
        }
        if (auto* e = profile->GetSetting<ColorGrading>()) {
            colorGrading = e->active;
            cgTonemapperMode = e->tonemapper.value;
        }
        if (auto* e = profile->GetSetting<AutoExposure>()) {
            autoExprosure = e->active;
            aeExprosureFiltering = e->filtering.value;
            aeExprosureMinimum = e->minLuminance.value;
            aeExprosureMaximum = e->maxLuminance.value;
            // Names differ between the two sides: compensation is keyValue here, and the blur size
            // below is kernelSize. The handlers use the same pairs and must change together with
            // these lines.
            aeExprosureCompensation = e->keyValue.value;
            aeAdaptationType = e->eyeAdaptation.value;
            aeAdaptationSpeedUp = e->speedUp.value;
            aeAdaptationSpeedDown = e->speedDown.value;
        }
        if (auto* e = profile->GetSetting<DepthOfField>()) {
            depthOfField = e->active;
            dofFocusDistance = e->focusDistance.value;
            dofAperture = e->aperture.value;
            dofFocalLength = e->focalLength.value;
            dofMaxBlurSize = e->kernelSize.value;
        }
        if (auto* e = profile->GetSetting<AmbientOcclusion>()) {
            ambientOcculusion = e->active;
            aoIntensity = e->intensity.value;
            aoThicknessModifier = e->thicknessModifier.value;
            aoColor = e->color.value;
        }
    }
    // Outside the profile test, so antialiasing is read even in a scene without a volume.
    ApplyLayer([this](PostProcessLayer& layer) {
        antiAlias = layer.antialiasingMode;
        fxaaFastMode = layer.fastApproximateAntialiasing.fastMode;
        fxaaKeepAlpha = layer.fastApproximateAntialiasing.keepAlpha;
        smaaQuality = layer.subpixelMorphologicalAntialiasing.quality;
        taaJitterSpread = layer.temporalAntialiasing.jitterSpread;
        taaStationaryBlending = layer.temporalAntialiasing.stationaryBlending;
        taaMotionBlending = layer.temporalAntialiasing.motionBlending;
        taaSharpness = layer.temporalAntialiasing.sharpness;
    });
}

using C = PostProcessingControl;

// The handlers take the old and the new block but use only the new one. Turning off an effect that
// the profile holds clears its active flag and leaves it there with its values.
void C::OnChanged_bloom(const P&, const P& dst) { ApplyFlag<Bloom>(dst.bloom); }
void C::OnChanged_bloomIntensity(const P&, const P& dst) { ApplyValue(&Bloom::intensity, dst.bloomIntensity); }
void C::OnChanged_bloomThreshold(const P&, const P& dst) { ApplyValue(&Bloom::threshold, dst.bloomThreshold); }
void C::OnChanged_bloomSoftKnee(const P&, const P& dst) { ApplyValue(&Bloom::softKnee, dst.bloomSoftKnee); }
void C::OnChanged_bloomDiffusion(const P&, const P& dst) { ApplyValue(&Bloom::diffusion, dst.bloomDiffusion); }
void C::OnChanged_bloomAnamorphicRatio(const P&, const P& dst) { ApplyValue(&Bloom::anamorphicRatio, dst.bloomAnamorphicRatio); }
void C::OnChanged_colorGrading(const P&, const P& dst) { ApplyFlag<ColorGrading>(dst.colorGrading); }
// Besides the on flag, the tonemapper is the one colour grading setting handled.
void C::OnChanged_cgTonemapperMode(const P&, const P& dst) { ApplyValue(&ColorGrading::tonemapper, dst.cgTonemapperMode); }
void C::OnChanged_autoExprosure(const P&, const P& dst) { ApplyFlag<AutoExposure>(dst.autoExprosure); }
void C::OnChanged_aeExprosureFiltering(const P&, const P& dst) { ApplyValue(&AutoExposure::filtering, dst.aeExprosureFiltering); }
void C::OnChanged_aeExprosureMinimum(const P&, const P& dst) { ApplyValue(&AutoExposure::minLuminance, dst.aeExprosureMinimum); }
void C::OnChanged_aeExprosureMaximum(const P&, const P& dst) { ApplyValue(&AutoExposure::maxLuminance, dst.aeExprosureMaximum); }
void C::OnChanged_aeExprosureCompensation(const P&, const P& dst) { ApplyValue(&AutoExposure::keyValue, dst.aeExprosureCompensation); }
void C::OnChanged_aeAdaptationType(const P&, const P& dst) { ApplyValue(&AutoExposure::eyeAdaptation, dst.aeAdaptationType); }
void C::OnChanged_aeAdaptationSpeedUp(const P&, const P& dst) { ApplyValue(&AutoExposure::speedUp, dst.aeAdaptationSpeedUp); }
void C::OnChanged_aeAdaptationSpeedDown(const P&, const P& dst) { ApplyValue(&AutoExposure::speedDown, dst.aeAdaptationSpeedDown); }
void C::OnChanged_depthOfField(const P&, const P& dst) { ApplyFlag<DepthOfField>(dst.depthOfField); }
void C::OnChanged_dofFocusDistance(const P&, const P& dst) { ApplyValue(&DepthOfField::focusDistance, dst.dofFocusDistance); }
void C::OnChanged_dofAperture(const P&, const P& dst) { ApplyValue(&DepthOfField::aperture, dst.dofAperture); }
void C::OnChanged_dofFocalLength(const P&, const P& dst) { ApplyValue(&DepthOfField::focalLength, dst.dofFocalLength); }
void C::OnChanged_dofMaxBlurSize(const P&, const P& dst) { ApplyValue(&DepthOfField::kernelSize, dst.dofMaxBlurSize); }
void C::OnChanged_ambientOcculusion(const P&, const P& dst) {
    // A newly added effect gets its mode here; one already in the profile keeps its own mode, and
    // with no profile nothing is added and the test fails.
    if (auto* added = ApplyFlag<AmbientOcclusion>(dst.ambientOcculusion))
        added->mode.Override(AmbientOcclusionMode::MultiScaleVolumetricObscurance);
}
void C::OnChanged_aoIntensity(const P&, const P& dst) { ApplyValue(&AmbientOcclusion::intensity, dst.aoIntensity); }
void C::OnChanged_aoThicknessModifier(const P&, const P& dst) { ApplyValue(&AmbientOcclusion::thicknessModifier, dst.aoThicknessModifier); }
void C::OnChanged_aoColor(const P&, const P& dst) { ApplyValue(&AmbientOcclusion::color, dst.aoColor); }
// Chooses the mode only; the FXAA, SMAA and TAA values below are written whichever mode is active,
// so they can be set before switching.
void C::OnChanged_antiAlias(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.antialiasingMode = dst.antiAlias; });
}
void C::OnChanged_fxaaFastMode(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.fastApproximateAntialiasing.fastMode = dst.fxaaFastMode; });
}
void C::OnChanged_fxaaKeepAlpha(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.fastApproximateAntialiasing.keepAlpha = dst.fxaaKeepAlpha; });
}
void C::OnChanged_smaaQuality(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.subpixelMorphologicalAntialiasing.quality = dst.smaaQuality; });
}
// Like the other layer handlers, it assigns a plain field, with no Override step.
void C::OnChanged_taaJitterSpread(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.temporalAntialiasing.jitterSpread = dst.taaJitterSpread; });
}
void C::OnChanged_taaStationaryBlending(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.temporalAntialiasing.stationaryBlending = dst.taaStationaryBlending; });
}
void C::OnChanged_taaMotionBlending(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.temporalAntialiasing.motionBlending = dst.taaMotionBlending; });
}
void C::OnChanged_taaSharpness(const P&, const P& dst) {
    ApplyLayer([&](PostProcessLayer& l) { l.temporalAntialiasing.sharpness = dst.taaSharpness; });
}

}  // namespace Morvane
