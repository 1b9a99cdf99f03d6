/*
 * Gives fixed numbers to the kinds, breeds, traits, moods, touch points, foods and toys of the
 * pets, so inserting or renumbering a value changes what an already stored number means.
 */
#pragma once
// The pet enums shared by the whole game (all int32 in the save formats).
#include <cstdint>

namespace Morvane {

enum class Animal : int32_t { Dog = 0, Cat = 1, Count = 2 };
// Numbered without gaps from 0, so Count is both the number of breeds and the first invalid value:
// 0 to 7 are breeds, 8 is not.
enum class CatType : int32_t {
    Mike = 0, ScottishFold = 1, AmericanShorthair = 2, Bengal = 3, Abyssinian = 4, RussianBlue = 5,
    BritishShorthair = 6, ExoticShorthair = 7, Count = 8
};
enum class DogType : int32_t {
    Shiba = 0, Chihuahua = 1, ToyPoodle = 2, LabradorRetriever = 3, FrenchBulldog = 4, GermanShepherd = 5, Count = 6
};
enum class Sex : int32_t { Male = 0, Female = 1 };
enum class AnimalTail : int32_t { Long = 0, Short = 1 };
enum class AnimalCharacter : int32_t { Fine = 0, Mild = 1, Honest = 2 };
// Three details per AnimalCharacter, in that enum's order, so dividing by three gives the
// character: Mild1 is 4, and 4 / 3 = 1 is Mild.
enum class AnimalCharacterDetail : int32_t {
    Fine0 = 0, Fine1 = 1, Fine2 = 2, Mild0 = 3, Mild1 = 4, Mild2 = 5, Honest0 = 6, Honest1 = 7, Honest2 = 8
};
// Min and Max repeat VeryBad and VeryGood, so a switch cannot list both names of a pair.
enum class AnimalMood : int32_t { VeryBad = 0, Bad = 1, Normal = 2, Good = 3, VeryGood = 4, Min = 0, Max = 4 };
enum class AccesoryPosition : int32_t { Back = 0, Neck = 1, Glass = 2, Head = 3, Skirt = 4, Dress = 5 };
// Each value is one bit, so several fit in one number: Ote with Omawari is 1 + 4 = 5.
enum class AnimalPerformanceFlag : int32_t {
    None = 0, Ote = 1, Okawari = 2, Omawari = 4, Osuwari = 8, Fuse = 16, Wan = 32, Tintin = 64
};
enum class AnimalEventFlag : int32_t { None = 0, DispVeryFavoriteFood = 1 };
enum class FoodMaterialType : int32_t { Chicken = 0, Beef = 1, Fish = 2, Mix = 3 };
enum class FoodDryWet : int32_t { Dry = 0, Wet = 1 };
enum class AnimalTouchNode : int32_t {
    None = 0, LeftLeg = 1, LeftFoot = 2, RightLeg = 3, RightFoot = 4, Spine2 = 5, LeftArm = 6, LeftHand = 7,
    Neck = 8, Head = 9, Brow = 10, LeftCheek = 11, RightCheek = 12, RightArm = 13, RightHand = 14, belly = 15
};
enum class ThrowToyType : int32_t { Ball = 0, Bone = 1 };
enum class ToyFeature : int32_t { Simple = 0, Sound = 1, Scent = 2 };
enum class ToyThrowType : int32_t { Normal = 0, High = 1 };
enum class FeatherActionType : int32_t { Normal = 0, Rapid = 1, Slow = 2, Vertical = 3 };

}  // namespace Morvane
