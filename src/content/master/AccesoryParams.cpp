/*
 * Builds the asset names and the stored field lists of six wardrobe row types. The name methods
 * join a fixed prefix with type, design, sub and colour parts taken from the row; which parts are
 * used differs by kind, and that decides which rows share an asset. Type words of dresses go
 * through Entry, which checks the index, while group names go through MemberName. The Fields lists
 * start from LeadingFields and AddShopFields, with a kind's own fields pushed between or after
 * them, so the push order is the stored order.
 */
#include "content/master/AccesoryParams.h"

#include <array>

using Morvane::FieldList;
using Morvane::FieldOf;
using Morvane::MemberName;
using Morvane::PadInt;

namespace {

// N is deduced from the array passed in, so the bound follows the table and no count is kept by
// hand. For a three-entry table, indexes 0 to 2 are looked up, while -1 and 3 give an empty
// string.
template <size_t N>
std::string Entry(const char* const (&names)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}

// The fields every kind stores first, in order: id, name, description, type, design, sub.
template <class T>
FieldList<T> LeadingFields() {
    // T is spelled out because the type of &T::id names the base AccesoryRow, where the member is
    // declared, and not the concrete row type.
    return {FieldOf<T>("id", &T::id),     FieldOf<T>("name", &T::name), FieldOf<T>("description", &T::description),
            FieldOf<T>("type", &T::type), FieldOf<T>("design", &T::design), FieldOf<T>("sub", &T::sub)};
}

// The fields after the kind's own middle fields: lv, payType, price, sortPrio.
template <class T>
void AddShopFields(FieldList<T>& f) {
    // Appends in place, so the caller must already have pushed whatever comes before lv, and
    // pushes the later fields afterwards.
    f.push_back(FieldOf<T>("lv", &T::lv));
    f.push_back(FieldOf<T>("payType", &T::payType));
    f.push_back(FieldOf<T>("price", &T::price));
    f.push_back(FieldOf<T>("sortPrio", &T::sortPrio));
}

// id .. sub, color, lv, payType, price, sortPrio, textId: the layout of skirts, glasses and necks.
template <class T>
FieldList<T> PlainLayout() {
    // A kind with extra fields, such as the dress model or the ear flags of head items, cannot use
    // this and builds its list by hand from the same two helpers.
    FieldList<T> f = LeadingFields<T>();
    f.push_back(FieldOf<T>("color", &T::color));
    AddShopFields(f);
    f.push_back(FieldOf<T>("textId", &T::textId));
    return f;
}

}  // namespace

// ---- dresses
const char* const DressParam::TYPE_NAMES[3] = {"nosleeve", "parker", "unique"};
// Runs parallel to TYPE_NAMES and MASK_NAMES: the entry at i belongs to the DressType of value i.
// A new dress type needs an entry in all three, in the word list of GetGroupName and in the
// declared sizes.
const char* const DressParam::PREFAB_NAMES[3] = {"nosleeve", "parker", ""};
// Unique dresses take "human" here, so the word in their mask names differs from the "unique" in
// their icon names.
const char* const DressParam::MASK_NAMES[3] = {"nosleeve", "parker", "human"};

// The name has no sub, so dresses that differ only in sub share an icon. A Hood dress with design
// "02" gives "cos_clothparker_02_" followed by the padded colour.
std::string DressParam::GetIconName() const {
    return "cos_cloth" + Entry(TYPE_NAMES, GetTypeIndex()) + "_" + design + "_" + PadInt(color, 3);
}
// The icon name without its colour, so one group icon covers all colours of a type and design.
std::string DressParam::GetGroupIconName() const { return "cos_cloth" + Entry(TYPE_NAMES, GetTypeIndex()) + "_" + design; }
std::string DressParam::GetPrefabName(const std::string& animal_str) const {
    // Uses model where the icon uses design, so several designs can share one prefab. Hood with
    // model "01" for "dog" gives "cos_dog_clothparker01".
    return "cos_" + animal_str + "_cloth" + Entry(PREFAB_NAMES, GetTypeIndex()) + model;
}
std::string DressParam::GetMaterialName() const {
    // Only Unique drops the "cloth_" part; a type outside the enumeration takes the longer stem. A
    // Unique dress with design "05" and sub "b" begins "mt_cos_05b_".
    std::string stem = type == DressType::Unique ? "mt_cos_" : "mt_cos_cloth_";
    return stem + design + sub + "_" + PadInt(color, 3);
}
std::string DressParam::GetFurMaskName(const std::string& animal_str) const {
    // Depends on animal and type alone, so all designs and colours of a type share the mask. A
    // Unique dress for "cat" gives "cos_cat_mask_clothhuman".
    return "cos_" + animal_str + "_mask_cloth" + Entry(MASK_NAMES, GetTypeIndex());
}
std::string DressParam::GetBodyMaskName(const std::string& animal_str) const {
    // Reads the same table as the fur mask, so a change to MASK_NAMES renames both masks.
    return "cos_" + animal_str + "_bodymask_cloth" + Entry(MASK_NAMES, GetTypeIndex());
}
std::string DressParam::GetGroupName(DressType type, const std::string& design, const std::string& sub) {
    // Separate from TYPE_NAMES: a Hood dress is "parker" in its icon and "Hood" in its group. The
    // order must follow DressType, since the value is the index. Hood with "02" and "a" gives
    // "Hood02a"; colour is left out, so colour variants fall into one group.
    static const std::array<const char*, 3> names = {"Sleeveless", "Hood", "Unique"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<DressParam>& DressParam::Fields() {
    // The lambda runs once, on the first call; later calls return the same list, which lives until
    // the program ends.
    static const FieldList<DressParam> fields = [] {
        FieldList<DressParam> f = LeadingFields<DressParam>();
        f.push_back(FieldOf<DressParam>("model", &DressParam::model));
        f.push_back(FieldOf<DressParam>("color", &DressParam::color));
        AddShopFields(f);
        f.push_back(FieldOf<DressParam>("textId", &DressParam::textId));
        return f;
    }();
    return fields;
}

// ---- skirts
std::string SkirtParam::GetIconName() const { return "cos_skirt_" + design + "_" + PadInt(color, 3); }
std::string SkirtParam::GetGroupIconName() const { return "cos_skirt_" + design; }
// Neither design nor sub is used, so all skirts for one animal share a prefab and are told apart
// by their material.
std::string SkirtParam::GetPrefabName(const std::string& animal_str) const { return "cos_" + animal_str + "_skirt"; }
std::string SkirtParam::GetMaterialName() const { return "mt_cos_skirt_" + design + sub + "_" + PadInt(color, 3); }
std::string SkirtParam::GetGroupName(SkirtType type, const std::string& design, const std::string& sub) {
    static const std::array<const char*, 1> names = {"Skirt"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<SkirtParam>& SkirtParam::Fields() {
    static const FieldList<SkirtParam> fields = PlainLayout<SkirtParam>();
    return fields;
}

// ---- head accessories
std::string HeadAccesoryParam::GetIconName() const { return "acc_head_" + design + sub + "_" + PadInt(color, 3); }
// Unlike dresses and skirts, sub is kept, so two subs of one design have separate group icons.
std::string HeadAccesoryParam::GetGroupIconName() const { return "acc_head_" + design + sub; }
// The animal is ignored: one prefab per design serves all of them.
std::string HeadAccesoryParam::GetPrefabName(const std::string&) const { return "acc_head_" + design; }
std::string HeadAccesoryParam::GetMaterialName() const { return "mt_acc_head_" + design + sub + "_" + PadInt(color, 3); }
std::string HeadAccesoryParam::GetFurMaskName(const std::string& animal_str) const {
    // Without this exit a row with no mask would give "acc_dog_accmask_", a prefix with nothing
    // after it. With furMask "cap" the result is "acc_dog_accmask_cap".
    if (furMask.empty()) return {};
    return "acc_" + animal_str + "_accmask_" + furMask;
}
std::string HeadAccesoryParam::GetGroupName(HeadAccesoryAccesoryType type, const std::string& design,
                                            const std::string& sub) {
    static const std::array<const char*, 4> names = {"Crown", "Headband", "Cap", "Unique"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<HeadAccesoryParam>& HeadAccesoryParam::Fields() {
    using H = HeadAccesoryParam;
    static const FieldList<H> fields = [] {
        FieldList<H> f = LeadingFields<H>();
        f.push_back(FieldOf<H>("color", &H::color));
        // The ear flags sit before the shop fields and furMask after them; moving either changes
        // the stored order.
        f.push_back(FieldOf<H>("hideEar", &H::hideEar));
        f.push_back(FieldOf<H>("hideEarToyPoodle", &H::hideEarToyPoodle));
        f.push_back(FieldOf<H>("hideEarLabrador", &H::hideEarLabrador));
        AddShopFields(f);
        f.push_back(FieldOf<H>("furMask", &H::furMask));
        f.push_back(FieldOf<H>("textId", &H::textId));
        return f;
    }();
    return fields;
}

// ---- glasses
namespace {
// Nose items, and a type outside the enumeration, count as "glasses"; only Sunglasses gets its own
// icon prefix.
std::string GlassKind(GlassAccesoryType type) { return type == GlassAccesoryType::Sunglasses ? "sunglasses" : "glasses"; }
}  // namespace
std::string GlassAccesoryParam::GetIconName() const {
    return "acc_" + GlassKind(type) + "_" + design + sub + "_" + PadInt(color, 3);
}
std::string GlassAccesoryParam::GetGroupIconName() const { return "acc_" + GlassKind(type) + "_" + design + sub; }
// GlassKind is not used for prefab or material. Sunglasses with design "03" and sub "b" have the
// group icon "acc_sunglasses_03b" but the prefab "acc_glasses_03".
std::string GlassAccesoryParam::GetPrefabName(const std::string&) const { return "acc_glasses_" + design; }
std::string GlassAccesoryParam::GetMaterialName() const {
    return "mt_acc_glasses_" + design + sub + "_" + PadInt(color, 3);
}
std::string GlassAccesoryParam::GetGroupName(GlassAccesoryType type, const std::string& design, const std::string& sub) {
    static const std::array<const char*, 3> names = {"Sunglasses", "Glasses", "Nose"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<GlassAccesoryParam>& GlassAccesoryParam::Fields() {
    static const FieldList<GlassAccesoryParam> fields = PlainLayout<GlassAccesoryParam>();
    return fields;
}

// ---- neck accessories
std::string NeckAccesoryParam::GetIconName() const { return "acc_neck_" + design + sub + "_" + PadInt(color, 3); }
std::string NeckAccesoryParam::GetGroupIconName() const { return "acc_neck_" + design + sub; }
std::string NeckAccesoryParam::GetPrefabName(const std::string&) const { return "acc_neck_" + design; }
std::string NeckAccesoryParam::GetMaterialName() const { return "mt_acc_neck_" + design + sub + "_" + PadInt(color, 3); }
std::string NeckAccesoryParam::GetGroupName(NeckAccesoryType type, const std::string& design, const std::string& sub) {
    static const std::array<const char*, 4> names = {"Neck", "Bandana", "Collar", "Unique"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<NeckAccesoryParam>& NeckAccesoryParam::Fields() {
    static const FieldList<NeckAccesoryParam> fields = PlainLayout<NeckAccesoryParam>();
    return fields;
}

// ---- body accessories
std::string BodyAccesoryParam::GetIconName() const { return "acc_body_" + design + "_" + PadInt(color, 3); }
std::string BodyAccesoryParam::GetGroupIconName() const { return "acc_body_" + design; }
std::string BodyAccesoryParam::GetPrefabName(const std::string& animal_str) const {
    // A skinned item needs a prefab for each animal, any other shares one: design "01" for "dog"
    // gives "cos_dog_accessories_01" or "acc_body_01".
    return skin ? "cos_" + animal_str + "_accessories_" + design : "acc_body_" + design;
}
// Carries sub, which the icon names of this kind leave out, so subs of one design share an icon
// but not a material.
std::string BodyAccesoryParam::GetMaterialName() const { return "mt_acc_body_" + design + sub + "_" + PadInt(color, 3); }
std::string BodyAccesoryParam::GetGroupName(BodyAccesoryType type, const std::string& design, const std::string& sub) {
    static const std::array<const char*, 1> names = {"Body"};
    return MemberName(names, static_cast<int>(type)) + design + sub;
}
const FieldList<BodyAccesoryParam>& BodyAccesoryParam::Fields() {
    using B = BodyAccesoryParam;
    static const FieldList<B> fields = [] {
        FieldList<B> f = LeadingFields<B>();
        f.push_back(FieldOf<B>("color", &B::color));
        AddShopFields(f);
        f.push_back(FieldOf<B>("skin", &B::skin));
        f.push_back(FieldOf<B>("textId", &B::textId));
        return f;
    }();
    return fields;
}
