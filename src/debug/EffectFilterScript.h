#pragma once
// EffectFilterScript: the depth-of-field photo filter of development scenes. Changing the filter
// plays the change animation's "ToChange_in", switches the filter 0.3 s later (the depth filter
// focuses at targetLegth with aperture 22.5 / targetLegth and focal length 75 on the scene's
// first post-processing volume) and plays "ToChange_out". Switching off, resetting and destroying
// the component remove the depth-of-field settings it added.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/render/PostProcess.h"
#include "engine/render/PostProcessProfile.h"

namespace Morvane {

class EffectFilterScript : public engine::Behaviour {
public:
    enum class FilterType { none = 0, depth = 1 };
    static constexpr float kChangeDelay = 0.3f;

    engine::Ref<engine::Animator> changeAnim;
    FilterType nowFilter = FilterType::none;
    engine::Ref<engine::PostProcessVolume> nowPostProcess;
    std::shared_ptr<engine::PostProcessProfile> nowProfile;
    float targetLegth = 1.0f;

    void changeFilter(FilterType type);
    void resetFilter();
    void setTargetLength(float length);
    void offFilter();
    void updateProfile();

    static void Register();

protected:
    void OnDestroy() override;

private:
    engine::Routine ChangeAfterDelay(FilterType type);
    void Focus(engine::DepthOfField& settings, bool withFocalLength) const;
};

}  // namespace Morvane
