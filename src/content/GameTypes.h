#pragma once
// The game-wide enumerations that the data tables store as integers: payment and reward kinds,
// achievement counters, tutorial flags, stencil shapes and the like (the pet enumerations and the
// actions come from the save records, which store them too). Their numbers are part of the table
// format, so every value is written out and the counts are pinned.
#include <cstdint>

#include "content/AnimalEnums.h"
#include "content/EActions.h"

namespace Morvane {

enum class PaymantType : int { Point = 0, Ticket = 1, NonBuyable = 2 };
enum class ItemType : int {
    Point = 0, Ticket = 1, Food = 2, Toy = 3, Feather = 4, Dress = 5, Skirt = 6, Head = 7, Neck = 8,
    Glass = 9, Body = 10
};
enum class AnimalMealResult : int { All = 0, Part = 1, None = 2 };

enum class PointActionType : int {
    Touch = 0, Toy = 1, ToyAll = 2, Feather = 3, Disc = 4, Praise = 5, DiscGame = 6, Walk = 7, Food = 8,
    Water = 9, CallName = 10, HideAndSeek = 11, None = 12
};

enum class TouchType : int { Touch = 0, Brushing = 1 };

enum class AchievementType : int {
    KeepAnimal = 0, Touch = 1, Meal = 2, Water = 3, Toy = 4, Feather = 5, FeatherPunch = 6,
    Brushing = 7, Walk = 8, Disc = 9, DiscDistance = 10, DiscGameBeginner = 11, DiscGameAmateur = 12,
    DiscGameSemiPro = 13, DiscGamePro = 14, DiscGameMaster = 15, Performance = 16, DressChange = 17,
    GetDress = 18, BuyToy = 19, GetToy = 20, SetInterior = 21, GetInterior = 22, Point = 23,
    KeepCat = 24, InRoomAnimals = 25, ThemeJapanese = 26, ThemeChild = 27, ThemeNordic = 28,
    AnimalLvMax = 29, PetLevel = 30, ThemeChange = 31, WallpaperChange = 32, SetCharmPoint = 33,
    Traning = 34, Action = 35, ExploreWalk = 36, ExploreResting = 37, ExploreGetCatPowder = 38,
    UseCatPowder = 39, HideAndSeekClear = 40, Finish = 41, Count = 42
};
static_assert(static_cast<int>(AchievementType::Count) == 42, "43 members, Count last");
static_assert(static_cast<int>(EActions::Size) == 36);
enum class AchievementPage : int { Contact = 0, Care = 1, Play = 2, Collection = 3, Count = 4 };

// One bit per tutorial; a player's seen tutorials are a set of these.
enum class TutorialType : int32_t {
    None = 0, Touch = 1, Brushing = 2, Shop = 4, Toy = 8, Feather = 16, Walk = 32, Disc = 64,
    DiscGame = 128, Training = 256, Training2 = 512, CharmPoint = 1024, ARPet = 2048, ARPet2 = 4096,
    Achievement = 8192, Caretaker = 16384, FoodShop = 32768, ClothShop = 65536, RoomTheme = 131072,
    InteriorShop = 262144, CatPowder = 524288, CallName = 1048576, CallNameStartCall = 2097152,
    CallNameRecording = 4194304, CallNameRecordingStart = 8388608, Explore = 16777216,
    HideAndSeek = 33554432
};

// The key of the message-tutorial step lists (the message tutorial's own `Type`).
enum class TutorialMessageType : int {
    Kennel = 0, KennelInput = 1, Room1st = 2, Room2nd = 3, FirstTouch = 4, TouchFirstReward = 5,
    TouchFirstClear = 6, RoomFinish = 7, FirstShop = 8, FirstBrushing = 9, FirstFood = 10, FirstWater = 11
};

enum class RoomThemeFlag : int { Western = 1, Nordic = 2, Child = 4, Japanese = 8 };
enum class KennelReleaseFlag : int { Kennel = 1, Bye = 2 };

// The charm-point stencil shapes.
enum class EStencilsShape : int {
    None = -1, Heart = 0, Spade = 1, Clover = 2, Diamond = 3, Sun = 4, Moon = 5, Star = 6, Cloud = 7,
    Flame = 8, Drop = 9, Thunder = 10, Crystal = 11, Note1 = 12, Note2 = 13, Sharp = 14,
    TrebleClef = 15, Sakura = 16, Rose = 17, Tulips = 18, Plum = 19, Leaf = 20, Icho = 21, Momiji = 22,
    WhiteClover = 23, Strawberry = 24, Orange = 25, Peach = 26, Banana = 27, Melon = 28, Grapes = 29,
    Suika = 30, Cherry = 31, Size = 32, Fur_cut = 33, Fur_default = 34
};
static_assert(static_cast<int>(EStencilsShape::Fur_default) == 34);

}  // namespace Morvane
