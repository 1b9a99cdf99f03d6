/*
 * Binds every kind to its row type and text type and gives it a class through which the rest of
 * the program reaches its table. All loading, lookup and language switching is inherited from
 * Master::Base as static functions, so no object of these classes is needed. A table must be built
 * by Init or Build before use; until then GetParam returns null and GetIds an empty list.
 */
#pragma once
// The seventeen master kinds, in the order the start-up chain loads them, each with its own
// static table (see Master::Base), and the table-asset classes of their rows and text rows.
#include "content/master/AccesoryParams.h"
#include "content/master/ItemParams.h"
#include "content/master/MasterBase.h"
#include "content/master/ProgressParams.h"
#include "content/master/RoomParams.h"

namespace Master {

// The class passes itself as the first argument, which makes its Base a type of its own, with its
// own static map and text list. Two kinds could even share row types without sharing data.
class Food : public Base<Food, FoodParam, FoodTextParam> {};
class Disc : public Base<Disc, DiscParam, DiscTextParam> {};
class Feather : public Base<Feather, FeatherParam, FeatherTextParam> {};
class ThrowToy : public Base<ThrowToy, ThrowToyParam, ThrowToyTextParam> {};
class Interior : public Base<Interior, InteriorParam, InteriorTextParam> {};
// The row type must offer what Base calls on it: GetId, GetTextId and SwitchFields, with
// AccesoryRow supplying all three for the accessory kinds.
class Dress : public Base<Dress, DressParam, DressTextParam> {};
class Skirt : public Base<Skirt, SkirtParam, SkirtTextParam> {};
class HeadAccesory : public Base<HeadAccesory, HeadAccesoryParam, HeadAccesoryTextParam> {};
class GlassAccesory : public Base<GlassAccesory, GlassAccesoryParam, GlassAccesoryTextParam> {};
class NeckAccesory : public Base<NeckAccesory, NeckAccesoryParam, NeckAccesoryTextParam> {};
class BodyAccesory : public Base<BodyAccesory, BodyAccesoryParam, BodyAccesoryTextParam> {};
class RoomPattern : public Base<RoomPattern, RoomPatternParam, RoomPatternTextParam> {};
class RoomTheme : public Base<RoomTheme, RoomThemeParam, RoomThemeTextParam> {};
class AnimalPersonality : public Base<AnimalPersonality, AnimalPersonalityParam, AnimalPersonalityTextParam> {};
class Achievement : public Base<Achievement, AchievementParam, AchievementTextParam> {};
// The asset names come from the string given to Init, not from the class: "disc_game_dogs" loads
// "DiscGameDogsParam" and "DiscGameDogsTextParam".
class DiscGameDogs : public Base<DiscGameDogs, DiscGameDogsParam, DiscGameDogsTextParam> {};
// The one kind here that declares a query beyond those of Base. For login counts 1, 3, 1, 7 in
// table order the result is 1, 3, 7.
class LoginBonus : public Base<LoginBonus, LoginBonusParam, LoginBonusTextParam> {
public:
    // The distinct login counts of the table, in table order, each at its first occurrence.
    static std::vector<int> GetLoginCounts();
};

// Every kind back to "not loaded".
void ResetAllKinds();

}  // namespace Master

// The table-asset classes of the master rows and text rows.
using FoodParamSO = Morvane::ParamSO<FoodParam>;
using DiscParamSO = Morvane::ParamSO<DiscParam>;
using FeatherParamSO = Morvane::ParamSO<FeatherParam>;
using ThrowToyParamSO = Morvane::ParamSO<ThrowToyParam>;
using InteriorParamSO = Morvane::ParamSO<InteriorParam>;
using DressParamSO = Morvane::ParamSO<DressParam>;
using SkirtParamSO = Morvane::ParamSO<SkirtParam>;
using HeadAccesoryParamSO = Morvane::ParamSO<HeadAccesoryParam>;
using GlassAccesoryParamSO = Morvane::ParamSO<GlassAccesoryParam>;
using NeckAccesoryParamSO = Morvane::ParamSO<NeckAccesoryParam>;
using BodyAccesoryParamSO = Morvane::ParamSO<BodyAccesoryParam>;
using RoomPatternParamSO = Morvane::ParamSO<RoomPatternParam>;
using RoomThemeParamSO = Morvane::ParamSO<RoomThemeParam>;
using AnimalPersonalityParamSO = Morvane::ParamSO<AnimalPersonalityParam>;
using AchievementParamSO = Morvane::ParamSO<AchievementParam>;
using DiscGameDogsParamSO = Morvane::ParamSO<DiscGameDogsParam>;
using LoginBonusParamSO = Morvane::ParamSO<LoginBonusParam>;
using FoodTextParamSO = Morvane::ParamSO<FoodTextParam>;
using DiscTextParamSO = Morvane::ParamSO<DiscTextParam>;
using FeatherTextParamSO = Morvane::ParamSO<FeatherTextParam>;
using ThrowToyTextParamSO = Morvane::ParamSO<ThrowToyTextParam>;
using InteriorTextParamSO = Morvane::ParamSO<InteriorTextParam>;
using DressTextParamSO = Morvane::ParamSO<DressTextParam>;
using SkirtTextParamSO = Morvane::ParamSO<SkirtTextParam>;
using HeadAccesoryTextParamSO = Morvane::ParamSO<HeadAccesoryTextParam>;
using GlassAccesoryTextParamSO = Morvane::ParamSO<GlassAccesoryTextParam>;
using NeckAccesoryTextParamSO = Morvane::ParamSO<NeckAccesoryTextParam>;
using BodyAccesoryTextParamSO = Morvane::ParamSO<BodyAccesoryTextParam>;
using RoomPatternTextParamSO = Morvane::ParamSO<RoomPatternTextParam>;
using RoomThemeTextParamSO = Morvane::ParamSO<RoomThemeTextParam>;
using AnimalPersonalityTextParamSO = Morvane::ParamSO<AnimalPersonalityTextParam>;
using AchievementTextParamSO = Morvane::ParamSO<AchievementTextParam>;
using DiscGameDogsTextParamSO = Morvane::ParamSO<DiscGameDogsTextParam>;
using LoginBonusTextParamSO = Morvane::ParamSO<LoginBonusTextParam>;
