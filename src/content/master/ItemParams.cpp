/*
 * Builds icon, asset and prefab names for food, toy and disc rows and lists their stored fields.
 * Enumeration values become words through MemberName, whose arrays must follow the order of the
 * enumeration, as the value is the index. Most names are joined in mixed case and then lowered as
 * a whole, so the words can stay as the members are spelled.
 */
#include "content/master/ItemParams.h"

#include <array>

using Morvane::Field;
using Morvane::FieldList;
using Morvane::MemberName;
using Morvane::PadInt;
using Morvane::ToLower;

namespace {
std::string DryWetName(FoodDryWet v) { return MemberName(std::array<const char*, 2>{"Dry", "Wet"}, static_cast<int>(v)); }
// Value 4 prints as "Count", because that word is in the array too; it is not treated as out of
// range.
std::string MaterialName(FoodMaterialType v) {
    return MemberName(std::array<const char*, 5>{"Chicken", "Beef", "Fish", "Mix", "Count"}, static_cast<int>(v));
}
std::string ThrowToyTypeName(ThrowToyType v) { return MemberName(std::array<const char*, 2>{"Ball", "Bone"}, static_cast<int>(v)); }
}  // namespace

namespace Morvane {
std::string AnimalName(Animal animal) {
    return MemberName(std::array<const char*, 3>{"Dog", "Cat", "Count"}, static_cast<int>(animal));
}
// Used by both thrown and feather toys, so a changed word renames the icons and prefabs of both.
std::string ToyFeatureName(ToyFeature feature) {
    return MemberName(std::array<const char*, 3>{"Simple", "Sound", "Scent"}, static_cast<int>(feature));
}
}  // namespace Morvane

// ---- food
namespace {
// The part that icon and asset names have in common, still in mixed case; the callers lower it. A
// default row gives "Dry_Chicken_Cat_" and then the padded grade.
std::string FoodStem(const FoodParam& f) {
    return DryWetName(f.dryWet) + "_" + MaterialName(f.materialType) + "_" + Morvane::AnimalName(f.targetAnimal) + "_" +
           PadInt(f.categoryId, 2);
}
}  // namespace
// Lowering comes last so that it covers the words inside the stem: a default row starts
// "ui_btn_dry_chicken_cat_".
std::string FoodParam::GetIconSpriteName() const { return ToLower("ui_btn_" + FoodStem(*this)); }
std::string FoodParam::GetAssetName() const { return ToLower("st_" + FoodStem(*this)); }
const FieldList<FoodParam>& FoodParam::Fields() {
    using P = FoodParam;
    // Made on the first call and shared by later ones. There is no "lv" entry, since lv() reads
    // categoryId.
    static const FieldList<P> fields = {
        Field("id", &P::id),         Field("name", &P::name),
        Field("description", &P::description), Field("payType", &P::payType),
        Field("price", &P::price),   Field("sortPrio", &P::sortPrio),
        Field("targetAnimal", &P::targetAnimal), Field("dryWet", &P::dryWet),
        Field("materialType", &P::materialType), Field("categoryId", &P::categoryId),
        Field("textId", &P::textId)};
    return fields;
}

// ---- thrown toys
std::string ThrowToyParam::GetIconSpriteName() const {
    // No separator stands between feature and type: lv 2 with Sound and Bone gives
    // "toy_thr_lv2_soundbone".
    return ToLower("toy_thr_lv" + std::to_string(lv) + "_" + Morvane::ToyFeatureName(feature) + ThrowToyTypeName(type));
}
const FieldList<ThrowToyParam>& ThrowToyParam::Fields() {
    using P = ThrowToyParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),       Field("name", &P::name),       Field("description", &P::description),
        Field("payType", &P::payType), Field("price", &P::price), Field("sortPrio", &P::sortPrio),
        Field("lv", &P::lv),       Field("type", &P::type),       Field("feature", &P::feature),
        Field("durable", &P::durable), Field("duck", &P::duck),   Field("textId", &P::textId)};
    return fields;
}

// ---- feather toys
std::string FeatherParam::GetIconSpriteName() const {
    // Only the feature word needs lowering, as the rest is lower case already: lv 3 with Scent
    // gives "toy_ria_lv3_scent".
    return "toy_ria_lv" + std::to_string(lv) + "_" + ToLower(Morvane::ToyFeatureName(feature));
}
const FieldList<FeatherParam>& FeatherParam::Fields() {
    using P = FeatherParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),       Field("name", &P::name),       Field("description", &P::description),
        Field("payType", &P::payType), Field("price", &P::price), Field("sortPrio", &P::sortPrio),
        Field("lv", &P::lv),       Field("feature", &P::feature), Field("durable", &P::durable),
        Field("textId", &P::textId)};
    return fields;
}

// ---- discs
std::string DiscParam::GetIconSpriteName() const { return "toy_disc_lv" + std::to_string(lv) + "_" + PadInt(colorIndex, 3); }
// Derived from the icon name, so a change there also renames the model.
std::string DiscParam::GetPrefabName() const { return ToLower(GetIconSpriteName()); }
const FieldList<DiscParam>& DiscParam::Fields() {
    using P = DiscParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),
        Field("name", &P::name),
        Field("description", &P::description),
        Field("payType", &P::payType),
        Field("price", &P::price),
        Field("sortPrio", &P::sortPrio),
        Field("lv", &P::lv),
        Field("colorIndex", &P::colorIndex),
        Field("discType", &P::discType),
        Field("distance", &P::distance),
        Field("verticalSlide", &P::verticalSlide),
        Field("horizontalSlide", &P::horizontalSlide),
        Field("durable", &P::durable),
        Field("textId", &P::textId)};
    return fields;
}
