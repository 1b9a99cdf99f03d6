#pragma once
// AnimalUtils (so far): the in-room pets the pet loaders have created, and the albedo tint of the
// first of them. The tint is the material colour "_Albedocolor" on every renderer below the
// pet's object, a grey level taken from the pet's record. The rule: with no pet loaded both
// tint calls do nothing.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Morvane {

class AnimalUtils {
public:
    static constexpr const char* ALBEDO_PROPERTY = "_Albedocolor";

    struct InRoomAnimal {
        engine::Ref<engine::GameObject> object;
        float albedoGrey = 1.0f;  // from the dog albedo table for a dog, 1.0 otherwise
    };

    // The pet loaders add each in-room pet here as they create it (room order).
    static void AddInRoomAnimal(InRoomAnimal animal);
    static void ClearInRoomAnimals();
    static const std::vector<InRoomAnimal>& InRoomAnimals();

    static void setupAlbedocolor();
    static void resetAlbedocolor();

    // typeInAnimal + animal x 6: the index of a breed in the 14-slot colour registry.
    static int GetAnimalTypeIndex(int animal, int typeInAnimal) { return typeInAnimal + animal * 6; }

    static void Reset() { ClearInRoomAnimals(); }
};

}  // namespace Morvane
