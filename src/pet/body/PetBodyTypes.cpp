#include "pet/body/PetBodyTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/animation/AnimationStateEventNotify.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/ChaseAnimal.h"

namespace Morvane {

namespace {

// A step setting from scene data: the members given replace the defaults, the others stay.
void ReadStep(AnimationCommonStepSetting& s, const nlohmann::json& j) {
    s.Step = j.value("Step", s.Step);
    s.StepMax = j.value("StepMax", s.StepMax);
}

nlohmann::json WriteStep(const AnimationCommonStepSetting& s) { return {{"Step", s.Step}, {"StepMax", s.StepMax}}; }

}  // namespace

void RegisterPetBodyTypes() {
    using engine::ComponentRegistry;
    AnimationStateEventNotify::RegisterType();
    ComponentRegistry::Register<AnimalMoveManager>("AnimalMoveManager");
    using Driver = AnimalAnimationCommon;
    ComponentRegistry::Register<Driver>("AnimalAnimationCommon")
        .Field(
            "NeckStepSetting",
            [](Driver& d, const nlohmann::json& j) {
                AnimationCommonStepSettingNeck& s = d.NeckStepSetting;
                ReadStep(s, j);
                s.WeightStep = j.value("WeightStep", s.WeightStep);
                s.WeightMax = j.value("WeightMax", s.WeightMax);
                s.Reverse = j.value("Reverse", s.Reverse);
            },
            [](const Driver& d) {
                const AnimationCommonStepSettingNeck& s = d.NeckStepSetting;
                nlohmann::json j = WriteStep(s);
                j["WeightStep"] = s.WeightStep;
                j["WeightMax"] = s.WeightMax;
                j["Reverse"] = s.Reverse;
                return j;
            })
        .Field(
            "FeelingStepSetting", [](Driver& d, const nlohmann::json& j) { ReadStep(d.FeelingStepSetting, j); },
            [](const Driver& d) { return WriteStep(d.FeelingStepSetting); })
        .Field(
            "LegupStepSetting", [](Driver& d, const nlohmann::json& j) { ReadStep(d.LegupStepSetting, j); },
            [](const Driver& d) { return WriteStep(d.LegupStepSetting); });
    ComponentRegistry::Register<ChaseAnimal>("ChaseAnimal");
    ComponentRegistry::Register<ExchangeMotion>("ExchangeMotion")
        .Field("BaseObject", &ExchangeMotion::BaseObject)
        .Field("BaseFolderName", &ExchangeMotion::BaseFolderName);
}

}  // namespace Morvane
