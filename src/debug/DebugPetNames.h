#pragma once
// The enumeration names the pet developer tools show: breeds (CatType / DogType names) and tails.
#include <string>

#include "content/AnimalEnums.h"

namespace Morvane::DebugPetNames {

// "" for a breed outside the species' enumeration.
std::string BreedName(Animal animal, int typeInAnimal);
std::string TailName(AnimalTail tail);

}  // namespace Morvane::DebugPetNames
