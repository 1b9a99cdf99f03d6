/*
 * Checks the tools that change post-processing at run time. Values go from a parameter struct
 * through static OnChanged handlers into the profile of the scene's volume or the camera's layer,
 * and Init() reads them back the other way. The filter script adds and removes depth of field in
 * the same kind of profile, but only once a timed change has run. Several tests call a handler
 * before its target exists, so the point at which the volume or layer is created matters.
 */
#include <gtest/gtest.h>

#include "debug/EffectFilterScript.h"
#include "debug/PostProcessingControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/PostProcess.h"

using namespace Morvane;
using engine::PostProcessProfile;

namespace {

// Gives the scene a volume with an empty profile and returns that same profile, so a test sees
// what the tools add to it. Until this is called there is no profile to work on.
std::shared_ptr<PostProcessProfile> PlaceVolume() {
    auto* volume = engine::GameObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
    volume->profile = std::make_shared<PostProcessProfile>();
    return volume->profile;
}

}  // namespace

TEST(PostProcessingControl, OnFlagsAddMissingEffectsAndValuesApplyOnlyToHeldOnes) {
    using C = PostProcessingControl;
    // The handlers take the old and the new parameters; the tests fill in only dst and expect its
    // values to arrive.
    PostProcessingControlParam src, dst;
    dst.bloom = false;
    dst.bloomIntensity = 3.0f;
    C::OnChanged_bloom(src, dst);  // nowhere to apply it: nothing happens
    auto profile = PlaceVolume();
    // A value handler never adds an effect; only the flag's handler does. The 3.0 therefore has to
    // be sent again once bloom is there.
    C::OnChanged_bloomIntensity(src, dst);  // the profile lacks bloom: nothing
    EXPECT_FALSE(profile->HasSettings<engine::Bloom>());
    C::OnChanged_bloom(src, dst);  // added with its defaults, the flag not applied
    auto* bloom = profile->GetSetting<engine::Bloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_TRUE(bloom->active);
    C::OnChanged_bloom(src, dst);  // held now: the flag applies
    EXPECT_FALSE(bloom->active);
    C::OnChanged_bloomIntensity(src, dst);
    // Writing a value also switches its override on. The threshold had no handler called and stays
    // without one.
    EXPECT_TRUE(bloom->intensity.overrideState);
    EXPECT_FLOAT_EQ(bloom->intensity.value, 3.0f);
    EXPECT_FALSE(bloom->threshold.overrideState);

    dst.ambientOcculusion = true;
    C::OnChanged_ambientOcculusion(src, dst);
    auto* ao = profile->GetSetting<engine::AmbientOcclusion>();
    ASSERT_NE(ao, nullptr);
    // Adding ambient occlusion also sets its mode at once, with the override on, though dst never
    // asked for one.
    EXPECT_TRUE(ao->mode.overrideState);
    EXPECT_EQ(ao->mode.value, engine::AmbientOcclusionMode::MultiScaleVolumetricObscurance);
    dst.aoColor = {0.1f, 0.2f, 0.3f, 1.0f};
    C::OnChanged_aoColor(src, dst);
    EXPECT_EQ(ao->color.value, dst.aoColor);

    dst.aeExprosureMinimum = -2.0f;
    dst.autoExprosure = true;
    // The flag's handler goes first because it creates the effect that the minimum is then written
    // to.
    C::OnChanged_autoExprosure(src, dst);
    C::OnChanged_aeExprosureMinimum(src, dst);
    EXPECT_FLOAT_EQ(profile->GetSetting<engine::AutoExposure>()->minLuminance.value, -2.0f);
}

TEST(PostProcessingControl, AntiAliasingGoesToTheFirstCameraLayerAndInitReadsEverythingBack) {
    using C = PostProcessingControl;
    PostProcessingControlParam src, dst;
    dst.antiAlias = engine::Antialiasing::TemporalAntialiasing;
    C::OnChanged_antiAlias(src, dst);  // no layer: nothing
    // The layer is looked up on each call, so the same handler that did nothing above works as
    // soon as a camera has one.
    auto* layer = engine::GameObject::Create("Camera")->AddComponent<engine::PostProcessLayer>();
    // Settings of three different modes are written, though only one mode is active; the layer
    // keeps them side by side.
    dst.taaSharpness = 0.6f;
    dst.fxaaKeepAlpha = true;
    dst.smaaQuality = engine::SubpixelMorphologicalQuality::Medium;
    C::OnChanged_antiAlias(src, dst);
    C::OnChanged_taaSharpness(src, dst);
    C::OnChanged_fxaaKeepAlpha(src, dst);
    C::OnChanged_smaaQuality(src, dst);
    EXPECT_EQ(layer->antialiasingMode, engine::Antialiasing::TemporalAntialiasing);
    EXPECT_FLOAT_EQ(layer->temporalAntialiasing.sharpness, 0.6f);
    EXPECT_TRUE(layer->fastApproximateAntialiasing.keepAlpha);

    auto profile = PlaceVolume();
    auto* dof = profile->AddSettings<engine::DepthOfField>();
    // Override() sets the value and turns its override on, as a profile edited by hand would have
    // it.
    dof->focusDistance.Override(2.5f);
    dof->kernelSize.Override(engine::KernelSize::Large);
    PostProcessingControlParam read;
    read.bloomIntensity = 9.0f;  // bloom is absent: left as it was
    read.Init();
    EXPECT_TRUE(read.depthOfField);
    EXPECT_FLOAT_EQ(read.dofFocusDistance, 2.5f);
    EXPECT_EQ(read.dofMaxBlurSize, engine::KernelSize::Large);
    // The focal length was not overridden above, so the default of 50 is expected.
    EXPECT_FLOAT_EQ(read.dofFocalLength, 50.0f);
    EXPECT_FALSE(read.bloom);
    // An absent effect leaves its values in the struct alone, so the 9 set before Init() survives.
    EXPECT_FLOAT_EQ(read.bloomIntensity, 9.0f);
    EXPECT_EQ(read.antiAlias, engine::Antialiasing::TemporalAntialiasing);
    EXPECT_EQ(read.smaaQuality, engine::SubpixelMorphologicalQuality::Medium);
    EXPECT_FLOAT_EQ(read.taaSharpness, 0.6f);
}

TEST(EffectFilterScript, TheDepthFilterFocusesAfterTheChangeAnimationAndGoesWhenSwitchedOff) {
    auto profile = PlaceVolume();
    auto* filter = engine::GameObject::Create("Filter")->AddComponent<EffectFilterScript>();
    filter->targetLegth = 1.5f;
    filter->changeFilter(EffectFilterScript::FilterType::depth);
    // The change is still running after 0.2 s and done by 0.4 s; the 0.35 s used further down is
    // also enough.
    engine::Engine::Tick(0.2f);
    EXPECT_EQ(filter->nowFilter, EffectFilterScript::FilterType::none);  // still changing
    EXPECT_FALSE(profile->HasSettings<engine::DepthOfField>());
    engine::Engine::Tick(0.2f);
    EXPECT_EQ(filter->nowFilter, EffectFilterScript::FilterType::depth);
    auto* dof = profile->GetSetting<engine::DepthOfField>();
    ASSERT_NE(dof, nullptr);
    EXPECT_FLOAT_EQ(dof->focusDistance.value, 1.5f);
    // The aperture falls as the focus moves away: 15 at a length of 1.5 and 7.5 at 3.0, a product
    // of 22.5 both times.
    EXPECT_FLOAT_EQ(dof->aperture.value, 15.0f);
    EXPECT_FLOAT_EQ(dof->focalLength.value, 75.0f);
    // Once the filter is on, a new length reaches the held settings at once, with no change
    // animation and no tick.
    filter->setTargetLength(3.0f);
    EXPECT_FLOAT_EQ(dof->focusDistance.value, 3.0f);
    EXPECT_FLOAT_EQ(dof->aperture.value, 7.5f);
    filter->changeFilter(EffectFilterScript::FilterType::none);
    engine::Engine::Tick(0.35f);
    EXPECT_FALSE(profile->HasSettings<engine::DepthOfField>());
    EXPECT_EQ(filter->nowFilter, EffectFilterScript::FilterType::none);
    // Destroying the component takes its depth settings along.
    filter->changeFilter(EffectFilterScript::FilterType::depth);
    engine::Engine::Tick(0.35f);
    EXPECT_TRUE(profile->HasSettings<engine::DepthOfField>());
    // DestroyImmediate works within the call, so no tick is needed. The profile outlives the
    // component, and settings left in it would keep blurring the picture.
    engine::Object::DestroyImmediate(filter->gameObject());
    EXPECT_FALSE(profile->HasSettings<engine::DepthOfField>());
}
