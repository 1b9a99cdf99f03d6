/*
 * Tells the component registry under which names scene and template data may create the pet's
 * components, and which fields that data may set. RegisterPetBodyTypes is the entry: it registers
 * the motion and animation types, giving the driver's step settings a reader and a writer each,
 * then calls RegisterViewTypes for the rendering, collider and effect types. That helper also
 * installs two PetCareEffects hooks, through which a care result reaches the effects over the pet.
 */
#include "pet/body/PetBodyTypes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalJostleCollider.h"
#include "pet/body/PetEffects.h"
#include "save/AnimalDataAccessor.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/animation/AnimationStateEventNotify.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/ChaseAnimal.h"
#include "pet/camera/CameraCollider.h"

namespace Morvane {
namespace {

// The pet view, the jostle colliders, the effects and the camera's contact volume, with the engine's renderer and collider
// kinds their templates use; and the care rules' effects over the pet.
void RegisterViewTypes() {
    using engine::ComponentRegistry;
    engine::RegisterRenderTypes();
    engine::Collider::RegisterTypes();
    AnimalController::RegisterTypes();
    ComponentRegistry::Register<AnimalJostleColliderManager>("AnimalJostleColliderManager");
    // The quoted names are the keys that data uses, so renaming a class or member in code must
    // leave them as they are.
    ComponentRegistry::Register<AnimalJostleCollider>("AnimalJostleCollider").Field("JointName", &AnimalJostleCollider::JointName);
    ComponentRegistry::Register<AnimalEffectAttachment>("AnimalEffectAttachment")
        .Field("_offset", &AnimalEffectAttachment::_offset)
        .Field("_target", &AnimalEffectAttachment::_target);
    ComponentRegistry::Register<LevelUpEffect>("LevelUpEffect");
    ComponentRegistry::Register<CameraCollider>("CameraCollider");
    ComponentRegistry::Register<CameraColliderTarget>("CameraColliderTarget")
        .Field("_animalController", &CameraColliderTarget::_animalController);

    PetCareEffects::playExpEffect = [](int animalId, int gain) { AnimalEffect::PlayExpEffect(animalId, gain); };
    // The instance is looked up at each call and not at registration, when no level-up object need
    // exist yet; without one the call does nothing.
    PetCareEffects::startLevelUpEffect = [] {
        if (LevelUpEffect::Instance()) LevelUpEffect::Instance()->StartEffect();
    };
}

}  // namespace

namespace {

// A step setting from scene data: the members given replace the defaults, the others stay.
void ReadStep(AnimationCommonStepSetting& s, const nlohmann::json& j) {
    // value() returns its second argument when the key is absent, so {"Step": 2} leaves StepMax as
    // it was. It throws when j is not an object or the entry has a type that does not convert.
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
                // The neck setting extends the plain one: ReadStep takes the shared pair and the
                // lines below the three members it adds.
                ReadStep(s, j);
                s.WeightStep = j.value("WeightStep", s.WeightStep);
                s.WeightMax = j.value("WeightMax", s.WeightMax);
                s.Reverse = j.value("Reverse", s.Reverse);
            },
            [](const Driver& d) {
                const AnimationCommonStepSettingNeck& s = d.NeckStepSetting;
                // The keys must match those of the reader above, or a value written here would not
                // be found when it is read back.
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
    RegisterViewTypes();
}

}  // namespace Morvane
