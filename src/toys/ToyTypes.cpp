/*
 * Tells the component registry how to fill the toy-play components from template JSON: a Field
 * pairs a JSON key with a member, or with a lambda that converts the value. Most types register
 * themselves through their own static RegisterType; the thrown toys, the camera and its effects
 * are registered here. RegisterToyTypes runs them all.
 */
#include "toys/ToyTypes.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "toys/CatToyFeather.h"
#include "toys/CatToyFeatherAnimal.h"
#include "toys/CatToyFeatherCamera.h"
#include "toys/CatToyFeatherHUD.h"
#include "toys/CatToyFeatherObject.h"
#include "toys/CatchObjectToy.h"
#include "toys/CatchToyDisc.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyHUD.h"
#include "toys/CatchToyPlayer.h"
#include "toys/EnjoyToyManager.h"
#include "toys/ThrowController.h"
#include "toys/ToyFeatherController.h"
#include "toys/ToyMenuCommon.h"

namespace Morvane {

namespace {

// A missing key gives the zero vector. A present one needs at least three numbers, because at()
// throws past the end of a shorter array; further elements are ignored.
glm::vec3 Vec3(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return glm::vec3(0.0f);
    const auto& v = j.at(key);
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

// The grip table: one record per holder (the dog breeds 0..5, then the player's hand).
template <class Toy>
engine::ComponentTypeBuilder<Toy> RegisterToy(const char* name) {
    // A pointer written as &CatchObjectToy::DragCollection has the base class in its type. Storing
    // it as Toy::* converts it, so the builder of the derived type gets a member of that type.
    glm::vec2 Toy::*drag = &CatchObjectToy::DragCollection;
    bool Toy::*isCustomGravity = &CatchObjectToy::IsCustomGravity;
    glm::vec3 Toy::*customGravity = &CatchObjectToy::CustomGravity;
    // Returns the builder, so a toy with more fields can chain them, as the flying disk does with
    // ThrowRoll.
    return engine::ComponentRegistry::Register<Toy>(name)
        .Field("CatchStatus_Dogs",
               [](Toy& toy, const nlohmann::json& j) {
                   // The rows replace whatever the list held instead of being added to it. Their
                   // order in the JSON is the holder's index, so rows must not be sorted or
                   // skipped.
                   toy.CatchStatus_Dogs.clear();
                   for (const auto& row : j)
                       toy.CatchStatus_Dogs.push_back({row.value("jawValue", 0.0f), Vec3(row, "catchedPosition"),
                                                       Vec3(row, "catchedRotation")});
               })
        .Field("DragCollection", drag)
        .Field("IsCustomGravity", isCustomGravity)
        .Field("CustomGravity", customGravity)
        .Field("SoundType", [](Toy& toy, const nlohmann::json& j) { toy.SoundType = static_cast<CatchObjectToy::SOUNDTOY>(j.get<int>()); });
}

void RegisterCamera() {
    using C = CatchToyCamera;
    // The strings are the keys looked up in the JSON: a member can be renamed freely, its key only
    // together with the templates.
    engine::ComponentRegistry::Register<C>("CatchToyCamera")
        .Field("CameraColliders", &C::CameraColliders)
        .Field("CameraRollSpeed", &C::CameraRollSpeed)
        .Field("CameraRollLimit", &C::CameraRollLimit)
        .Field("FocusAnimalOffset", &C::FocusAnimalOffset)
        .Field("FocusAnimalHeight", &C::FocusAnimalHeight)
        .Field("FocusCameraRollSpeed", &C::FocusCameraRollSpeed)
        .Field("FocusAnimalRange", &C::FocusAnimalRange)
        .Field("ReceiveAnimalOffset", &C::ReceiveAnimalOffset)
        .Field("ReceiveAnimalHeight", &C::ReceiveAnimalHeight);
    // Registered by name only; no field is read from the template.
    engine::ComponentRegistry::Register<CatchToyEffects>("CatchToyEffects");
}

}  // namespace

void RegisterToyTypes() {
    EnjoyToyManager::RegisterType();
    CatchToyPlayer::RegisterType();
    CatchToyHUD::RegisterType();
    ToyMenuCommon::RegisterType();
    ToyMenuIcon::RegisterType();
    ThrowController::RegisterType();
    RegisterCamera();
    RegisterToy<CatchObjectToy_Sphere>("CatchObjectToy_Sphere");
    RegisterToy<CatchObjectToy_Capsule>("CatchObjectToy_Capsule");
    RegisterToy<CatchObjectToy_FlyingDisk>("CatchObjectToy_FlyingDisk").Field("ThrowRoll", &CatchObjectToy_FlyingDisk::ThrowRoll);
    CatchToyAnimal_FlyingDisk::RegisterType();
    CatToyFeather::RegisterType();
    CatToyFeatherObject::RegisterType();
    CatToyFeatherCamera::RegisterType();
    CatToyFeatherHUD::RegisterType();
    CatToyFeatherEffects::RegisterType();
    ToyFeatherController::RegisterType();
}

}  // namespace Morvane
