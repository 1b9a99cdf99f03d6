/*
 * Describes shop items as plain rows with defaults and derives their asset names from a few
 * fields. NamedItemRow supplies the id, text id and language switching by reaching into the
 * concrete type, which holds all the data itself. Fields gives the stored layout used in loading,
 * and the switched name and description are later filled from the text rows.
 */
#pragma once
// Food, thrown-toy, feather-toy and disc rows and the names of their icons and models. Enum
// values appear in names as their member names; a value outside the enumeration as its number.
#include <string>
#include <vector>

#include "content/master/MasterParam.h"

using Morvane::FoodDryWet;
using Morvane::FoodMaterialType;
using Morvane::ThrowToyType;
using Morvane::ToyFeature;
// Stored with the row as discType; the disc's icon and prefab names do not use it.
enum class DiscType : int { Short = 0, Middle = 1, Long = 2, Games = 3 };

namespace Master {
// Rows whose switched fields are `name` and `description`; Self is the concrete row type.
template <class Self>
struct NamedItemRow : IMasterParam {
    // The cast to Self is valid only because Self derives from NamedItemRow<Self>. Each row type
    // must declare id, textId, name and description under exactly these names, or the template
    // will not compile.
    int GetId() const override { return static_cast<const Self&>(*this).id; }
    std::string GetTextId() const override { return static_cast<const Self&>(*this).textId; }
    std::vector<std::string> GetSwitchNames() const override { return SwitchNamesOf<Self>(); }
    // Lists the members that Master::Base overwrites on a language switch; the string is the start
    // of the text column's name, completed by "_" and the language name.
    static const SwitchFieldList<Self>& SwitchFields() {
        static const SwitchFieldList<Self> fields = {{"name", &Self::name}, {"description", &Self::description}};
        return fields;
    }
};
}  // namespace Master

namespace Morvane {
std::string AnimalName(Animal animal);  // "Dog", "Cat"
std::string ToyFeatureName(ToyFeature feature);
}  // namespace Morvane

// Unlike the accessory rows, an item row declares its common fields itself, so a field added to
// one kind does not reach the others.
struct FoodParam : Master::NamedItemRow<FoodParam> {
    int id = 0;
    std::string name;
    std::string description;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    Morvane::Animal targetAnimal = Morvane::Animal::Cat;
    FoodDryWet dryWet = FoodDryWet::Dry;
    FoodMaterialType materialType = FoodMaterialType::Chicken;
    int categoryId = 1;  // the grade, from 1
    std::string textId;

    // The grade doubles as the level, so food answers to lv like the toys without storing a second
    // number.
    int lv() const { return categoryId; }
    std::string GetIconSpriteName() const;
    std::string GetAssetName() const;
    static const Morvane::FieldList<FoodParam>& Fields();
};

struct ThrowToyParam : Master::NamedItemRow<ThrowToyParam> {
    int id = 0;
    std::string name;
    std::string description;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    int lv = 0;  // 0 = starter toy
    ThrowToyType type = ThrowToyType::Ball;
    ToyFeature feature = ToyFeature::Simple;
    int durable = 0;
    bool duck = false;
    std::string textId;

    std::string GetIconSpriteName() const;
    // The prefab shares the icon's name, so lv, feature and type select both, and durable and duck
    // affect neither.
    std::string GetPrefabName() const { return GetIconSpriteName(); }
    static const Morvane::FieldList<ThrowToyParam>& Fields();
};

struct FeatherParam : Master::NamedItemRow<FeatherParam> {
    int id = 0;
    std::string name;
    std::string description;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    int lv = 0;
    ToyFeature feature = ToyFeature::Simple;
    int durable = 0;
    std::string textId;

    std::string GetIconSpriteName() const;
    // Same rule as for thrown toys: one name serves icon and prefab.
    std::string GetPrefabName() const { return GetIconSpriteName(); }
    static const Morvane::FieldList<FeatherParam>& Fields();
};

struct DiscParam : Master::NamedItemRow<DiscParam> {
    int id = 0;
    std::string name;
    std::string description;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    int lv = 0;  // 80 and above: not a collectable disc
    // Together with lv it makes up the icon name, so two discs with equal lv and colorIndex share
    // icon and prefab.
    int colorIndex = 0;
    DiscType discType = DiscType::Short;
    float distance = 1.0f;
    float verticalSlide = 0.0f;
    float horizontalSlide = 0.0f;
    int durable = 0;
    std::string textId;

    std::string GetIconSpriteName() const;
    std::string GetPrefabName() const;
    static const Morvane::FieldList<DiscParam>& Fields();
};

// Empty on purpose: the separate types keep the text tables of the four kinds apart at compile
// time.
struct FoodTextParam : Master::NameDescriptionTextParam {};
struct ThrowToyTextParam : Master::NameDescriptionTextParam {};
struct FeatherTextParam : Master::NameDescriptionTextParam {};
struct DiscTextParam : Master::NameDescriptionTextParam {};
