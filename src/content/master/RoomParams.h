#pragma once
// Interior (furniture), room theme and room pattern rows, and the names of interior assets and of
// a theme's room scene ("room" + two-digit design + grade letter). A grade outside A-C never
// indexes GRADE_STRINGS; the scene name then ends without a letter.
#include <string>

#include "content/master/ItemParams.h"

enum class InteriorType : int { Exercise = 0, Rest = 1, Toys = 2, Small = 3 };
enum class RoomPatternType : int { Carpet = 0, Floor = 1, Wallpaper = 2 };

struct InteriorParam : Master::NamedItemRow<InteriorParam> {
    int id = 0;
    std::string name;
    std::string description;
    InteriorType type = InteriorType::Exercise;
    std::string design;
    int index = 0;  // 0: the design has no variant number
    int lv = 0;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    std::string textId;  // stored before targetAnimal
    Morvane::Animal targetAnimal = Morvane::Animal::Cat;

    std::string GetIconName() const { return GetName(design, index, ""); }
    std::string GetPrefabName() const { return GetName(design, index, "st_"); }
    static std::string GetName(const std::string& design, int index, const std::string& pre);
    static const Morvane::FieldList<InteriorParam>& Fields();
};

struct RoomThemeParam : Master::NamedItemRow<RoomThemeParam> {
    int id = 0;
    std::string name;
    std::string description;
    int roomId = 0;
    int grade = 0;  // 0..2 = A..C
    Morvane::PaymantType payment = Morvane::PaymantType::Point;
    int price = 0;
    std::string textId;

    static const char* const GRADE_STRINGS[3];

    std::string GetSceneName() const;
    std::string GetIconName() const { return {}; }
    std::string GetGroupIconName() const { return {}; }
    int GetSortPrio() const { return 0; }
    std::string GetDescription() const { return description; }
    static const Morvane::FieldList<RoomThemeParam>& Fields();
};

struct RoomPatternParam : Master::NamedItemRow<RoomPatternParam> {
    int id = 0;
    std::string name;
    std::string description;
    int roomId = 0;
    RoomPatternType type = RoomPatternType::Carpet;
    int color = 0;
    Morvane::PaymantType payment = Morvane::PaymantType::Point;
    int price = 0;
    bool isDefault = false;
    std::string textId;

    std::string GetIconName() const { return {}; }
    std::string GetGroupIconName() const { return {}; }
    int GetSortPrio() const { return 0; }
    std::string GetDescription() const { return description; }
    static const Morvane::FieldList<RoomPatternParam>& Fields();
};

struct InteriorTextParam : Master::NameDescriptionTextParam {};
struct RoomThemeTextParam : Master::NameDescriptionTextParam {};
struct RoomPatternTextParam : Master::NameDescriptionTextParam {};
