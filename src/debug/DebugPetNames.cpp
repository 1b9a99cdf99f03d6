/*
 * Turns a breed number or a tail value into the fixed name the pet tools show, by plain lookups
 * that keep no state.
 */
#include "debug/DebugPetNames.h"

#include <array>

namespace Morvane::DebugPetNames {

std::string BreedName(Animal animal, int typeInAnimal) {
    static constexpr std::array<const char*, 6> dogs = {"Shiba", "Chihuahua", "ToyPoodle", "LabradorRetriever", "FrenchBulldog",
                                                        "GermanShepherd"};
    static constexpr std::array<const char*, 8> cats = {"Mike", "ScottishFold", "AmericanShorthair", "Bengal",
                                                        "Abyssinian", "RussianBlue", "BritishShorthair", "ExoticShorthair"};
    // Tested before the cast, which would turn -1 into a huge index.
    if (typeInAnimal < 0) return "";
    const auto i = static_cast<size_t>(typeInAnimal);
    // Any animal but Dog reads the cat table: 5 gives GermanShepherd for a dog and RussianBlue for
    // a cat.
    if (animal == Animal::Dog) return i < dogs.size() ? dogs[i] : "";
    return i < cats.size() ? cats[i] : "";
}

std::string TailName(AnimalTail tail) { return tail == AnimalTail::Short ? "Short" : "Long"; }

}  // namespace Morvane::DebugPetNames
