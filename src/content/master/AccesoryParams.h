/*
 * Holds wardrobe rows as plain data behind one common interface. AccesoryRow stores the shared
 * fields and answers the simple getters, while the concrete type adds its own fields, its asset
 * names and the Fields list that describes its stored layout. Code that knows only
 * IMasterAccesoryParam can therefore sort, price and display an item of any kind. The name and
 * description are not fixed: the language switch in Master::Base finds them through SwitchFields
 * and fills them from the text row whose id equals textId.
 */
#pragma once
// The six clothes and accessory row types (one per accessory slot) and the operations that turn
// a row into the names of its icon, group, model, material and masks. Every name is a pure
// function of the row; a `type` outside its enumeration never indexes the name arrays (the
// names then use an empty part).
#include <string>
#include <vector>

#include "content/master/MasterParam.h"

// The values are indexes into the word tables of the .cpp file and are what a row stores as its
// type, so members must not be renumbered or reordered without changing those tables and the data.
enum class DressType : int { Sleeveless = 0, Hood = 1, Unique = 2 };
enum class SkirtType : int { Skirt = 0 };
enum class HeadAccesoryAccesoryType : int { Crown = 0, Headband = 1, Cap = 2, Unique = 3 };
// Only Sunglasses is told apart in icon names; Glasses and Nose share a prefix there but have
// separate group names.
enum class GlassAccesoryType : int { Sunglasses = 0, Glasses = 1, Nose = 2 };
enum class NeckAccesoryType : int { Neck = 0, Bandana = 1, Collar = 2, Unique = 3 };
enum class BodyAccesoryType : int { Body = 0 };

namespace Master {

// What the dress-up and shop code call on any of the six row types.
class IMasterAccesoryParam {
public:
    // Virtual so that a row can be destroyed through a pointer to this interface.
    virtual ~IMasterAccesoryParam() = default;
    // The raw enumeration value, not checked for range; code that uses it as an index must do its
    // own check, as Entry does.
    virtual int GetTypeIndex() const = 0;
    virtual int GetSortPrio() const = 0;
    virtual int GetPrice() const = 0;
    virtual Morvane::PaymantType GetPayType() const = 0;
    virtual std::string GetIconName() const = 0;
    // The key under which variants of one item come together: type word, design and sub, without
    // the colour.
    virtual std::string GetGroupName() const = 0;
    virtual std::string GetGroupIconName() const = 0;
    // Dresses, skirts and skinned body items put animal_str into the name; head, glasses and neck
    // items ignore it, as do body items that are not skinned.
    virtual std::string GetPrefabName(const std::string& animal_str) const = 0;
    virtual std::string GetMaterialName() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;
    // Fixed by kind for five of the types: true for dresses and skirts, false for head, glasses
    // and neck items. Body items answer from their own skin field.
    virtual bool IsSkin() const = 0;
};

// The fields and contract operations the six kinds share; Self is the concrete row type.
template <class Self, class TypeEnum>
struct AccesoryRow : IMasterParam, IMasterAccesoryParam {
    // The key of the row in its master table; when an id repeats, the first row is kept and the
    // later one is dropped with a warning.
    int id = 0;
    // Overwritten by each language switch, as is description; both become blank when no text row
    // or no column for the language is found.
    std::string name;
    std::string description;
    // Value-initialised to 0, which is the first member in each of the six enumerations.
    TypeEnum type{};
    std::string design;
    std::string sub;
    int color = 0;
    int lv = 0;
    Morvane::PaymantType payType = Morvane::PaymantType::Point;
    int price = 0;
    int sortPrio = 0;
    // Matched against the ids of the text rows, and the first match wins. Rows with the same
    // textId get the same name and description.
    std::string textId;

    int GetId() const override { return id; }
    std::string GetTextId() const override { return textId; }
    std::vector<std::string> GetSwitchNames() const override { return SwitchNamesOf<Self>(); }
    int GetTypeIndex() const override { return static_cast<int>(type); }
    int GetSortPrio() const override { return sortPrio; }
    int GetPrice() const override { return price; }
    Morvane::PaymantType GetPayType() const override { return payType; }
    // Passes the row's own fields to the static three-argument overload that each Self must
    // supply. That overload also lets a group name be made without a row.
    std::string GetGroupName() const override { return Self::GetGroupName(type, design, sub); }
    std::string GetName() const override { return name; }
    std::string GetDescription() const override { return description; }

    // Pairs a text column prefix with the member it fills. The language name is added after an
    // underscore, so "name" is looked up as "name_" plus that name. Adding a pair here makes
    // another field follow the language.
    static const SwitchFieldList<Self>& SwitchFields() {
        static const SwitchFieldList<Self> fields = {{"name", &Self::name}, {"description", &Self::description}};
        return fields;
    }
};

}  // namespace Master

// The only kind here with a model apart from its design, and the only one with a body mask.
struct DressParam : Master::AccesoryRow<DressParam, DressType> {
    std::string model;  // stored between `sub` and `color`

    // These tables are indexed by GetTypeIndex, so the three sizes must match the number of
    // DressType members.
    static const char* const TYPE_NAMES[3];
    static const char* const PREFAB_NAMES[3];
    static const char* const MASK_NAMES[3];

    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return true; }
    std::string GetFurMaskName(const std::string& animal_str) const;
    std::string GetBodyMaskName(const std::string& animal_str) const;
    using AccesoryRow::GetGroupName;
    // Declaring this overload hides the inherited one without arguments; the using line above
    // brings it back, so row.GetGroupName() still compiles on the concrete type. The other five
    // kinds do the same.
    static std::string GetGroupName(DressType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<DressParam>& Fields();
};

struct SkirtParam : Master::AccesoryRow<SkirtParam, SkirtType> {
    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return true; }
    using AccesoryRow::GetGroupName;
    static std::string GetGroupName(SkirtType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<SkirtParam>& Fields();
};

struct HeadAccesoryParam : Master::AccesoryRow<HeadAccesoryParam, HeadAccesoryAccesoryType> {
    bool hideEar = false;
    bool hideEarToyPoodle = false;
    bool hideEarLabrador = false;
    // The last part of the mask name, not the whole; GetFurMaskName adds the prefix and the
    // animal.
    std::string furMask;

    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return false; }
    // Empty when the item has no fur mask.
    std::string GetFurMaskName(const std::string& animal_str) const;
    using AccesoryRow::GetGroupName;
    static std::string GetGroupName(HeadAccesoryAccesoryType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<HeadAccesoryParam>& Fields();
};

struct GlassAccesoryParam : Master::AccesoryRow<GlassAccesoryParam, GlassAccesoryType> {
    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return false; }
    using AccesoryRow::GetGroupName;
    static std::string GetGroupName(GlassAccesoryType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<GlassAccesoryParam>& Fields();
};

struct NeckAccesoryParam : Master::AccesoryRow<NeckAccesoryParam, NeckAccesoryType> {
    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return false; }
    using AccesoryRow::GetGroupName;
    static std::string GetGroupName(NeckAccesoryType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<NeckAccesoryParam>& Fields();
};

struct BodyAccesoryParam : Master::AccesoryRow<BodyAccesoryParam, BodyAccesoryType> {
    // Drives both IsSkin and the choice between a prefab for each animal and a shared one, so the
    // two always agree.
    bool skin = false;

    std::string GetIconName() const override;
    std::string GetGroupIconName() const override;
    std::string GetPrefabName(const std::string& animal_str) const override;
    std::string GetMaterialName() const override;
    bool IsSkin() const override { return skin; }
    using AccesoryRow::GetGroupName;
    static std::string GetGroupName(BodyAccesoryType type, const std::string& design, const std::string& sub);
    static const Morvane::FieldList<BodyAccesoryParam>& Fields();
};

// The six text types add nothing to their base. Being distinct types, they give each kind its own
// ParamSO class and its own argument to Master::Base.
struct DressTextParam : Master::NameDescriptionTextParam {};
struct SkirtTextParam : Master::NameDescriptionTextParam {};
struct HeadAccesoryTextParam : Master::NameDescriptionTextParam {};
struct GlassAccesoryTextParam : Master::NameDescriptionTextParam {};
struct NeckAccesoryTextParam : Master::NameDescriptionTextParam {};
struct BodyAccesoryTextParam : Master::NameDescriptionTextParam {};
