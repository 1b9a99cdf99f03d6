#pragma once
// The pet effect templates shared by every pet: the small and large heart and the level-up
// effect. The package loader sets them once at start-up from the package "on_memory" (null until
// that load has delivered). The plays over a pet belong to the pet body (pet/body/PetEffects.cpp):
// one small heart per unit of exp mod 10 and one large per ten, and the level-up effect that
// follows the pet.
#include <memory>

#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class AnimalEffect {
public:
    static inline std::shared_ptr<engine::TemplateAsset> ExpS;
    static inline std::shared_ptr<engine::TemplateAsset> ExpL;
    static inline std::shared_ptr<engine::TemplateAsset> LvUp;

    // The pet object of that pet id among the scene's in-room pets; null when it is not there.
    static engine::GameObject* GetAnimalObject(int id);
    static void PlayExpEffect(int id, int exp);
    static void PlayExpEffect(engine::GameObject* animal, int exp);
    static void PlayLvupEffect(int id);
    static void PlayLvupEffect(engine::GameObject* animal);

    static void Reset() {
        ExpS.reset();
        ExpL.reset();
        LvUp.reset();
    }
};

}  // namespace Morvane
