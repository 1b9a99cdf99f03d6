/*
 * Switches a depth-of-field effect on and off in a post-processing profile, timed between two
 * animation triggers. A change runs as a routine, so nowFilter keeps the old value until the delay
 * is over. The profile found then is kept for later refocusing and removal.
 */
#include "debug/EffectFilterScript.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Morvane {

void EffectFilterScript::changeFilter(FilterType type) {
    if (changeAnim) changeAnim->SetTrigger("ToChange_in");
    StartRoutine(ChangeAfterDelay(type));
}

engine::Routine EffectFilterScript::ChangeAfterDelay(FilterType type) {
    engine::WaitSeconds delay(kChangeDelay);
    co_await delay;
    if (type == FilterType::none) {
        offFilter();
    } else {
        updateProfile();
        // Without a volume in the scene, an earlier profile is kept; with none at all, nothing is
        // focused.
        if (nowProfile) {
            auto* settings = nowProfile->GetSetting<engine::DepthOfField>();
            if (!settings) settings = nowProfile->AddSettings<engine::DepthOfField>();
            Focus(*settings, true);
        }
    }
    nowFilter = type;
    if (changeAnim) changeAnim->SetTrigger("ToChange_out");
}

void EffectFilterScript::Focus(engine::DepthOfField& settings, bool withFocalLength) const {
    settings.focusDistance.Override(targetLegth);
    // A distance of 1 gives aperture 22.5, a distance of 3 gives 7.5.
    settings.aperture.Override(22.5f / targetLegth);
    if (withFocalLength) settings.focalLength.Override(75.0f);
}

void EffectFilterScript::setTargetLength(float length) {
    // Stored even while the filter is off, so the next change to depth uses it.
    targetLegth = length;
    if (nowFilter != FilterType::depth || !nowProfile) return;
    if (auto* settings = nowProfile->GetSetting<engine::DepthOfField>()) Focus(*settings, false);
}

void EffectFilterScript::offFilter() {
    if (nowFilter == FilterType::depth && nowProfile) nowProfile->RemoveSettings<engine::DepthOfField>();
}

void EffectFilterScript::resetFilter() {
    // Must come before nowFilter is cleared, because offFilter tests it.
    offFilter();
    nowFilter = FilterType::none;
}

void EffectFilterScript::updateProfile() {
    nowPostProcess = engine::Ref<engine::PostProcessVolume>(engine::Object::FindObjectOfType<engine::PostProcessVolume>());
    if (nowPostProcess) nowProfile = nowPostProcess->profile;
}

void EffectFilterScript::OnDestroy() { offFilter(); }

void EffectFilterScript::Register() {
    using C = EffectFilterScript;
    engine::ComponentRegistry::Register<C>("EffectFilterScript")
        .Field("changeAnim", &C::changeAnim)
        .Field("targetLegth", &C::targetLegth);
}

}  // namespace Morvane
