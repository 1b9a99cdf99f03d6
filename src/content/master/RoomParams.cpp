/*
 * Builds the asset and scene names of interiors and room themes, and lists the columns of
 * interior, theme and pattern rows. Names are put together from stored fields with PadInt, so they
 * have to match the asset names exactly. The column lists follow declaration order and are built
 * once, on first use.
 */
#include "content/master/RoomParams.h"

using Morvane::Field;
using Morvane::FieldList;
using Morvane::PadInt;

std::string InteriorParam::GetName(const std::string& design, int index, const std::string& pre) {
    // Index 0 adds no number, so design "sofa" with prefix "st_" gives "st_in_sofa" and not
    // "st_in_sofa00". Index 3 gives "st_in_sofa03".
    if (index == 0) return pre + "in_" + design;
    return pre + "in_" + design + PadInt(index, 2);
}

const FieldList<InteriorParam>& InteriorParam::Fields() {
    using P = InteriorParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),         Field("name", &P::name),       Field("description", &P::description),
        Field("type", &P::type),     Field("design", &P::design),   Field("index", &P::index),
        Field("lv", &P::lv),         Field("payType", &P::payType), Field("price", &P::price),
        Field("sortPrio", &P::sortPrio), Field("textId", &P::textId), Field("targetAnimal", &P::targetAnimal)};
    return fields;
}

const char* const RoomThemeParam::GRADE_STRINGS[3] = {"A", "B", "C"};

std::string RoomThemeParam::GetSceneName() const {
    // The range check comes before the array access, so grade 3 or -1 yields an empty letter. Room
    // 3 with grade 1 gives "room03B", with grade 3 "room03".
    std::string letter = grade >= 0 && grade < 3 ? GRADE_STRINGS[grade] : "";
    return "room" + PadInt(roomId, 2) + letter;
}

const FieldList<RoomThemeParam>& RoomThemeParam::Fields() {
    using P = RoomThemeParam;
    static const FieldList<P> fields = {Field("id", &P::id),         Field("name", &P::name),
                                        Field("description", &P::description), Field("roomId", &P::roomId),
                                        Field("grade", &P::grade),   Field("payment", &P::payment),
                                        Field("price", &P::price),   Field("textId", &P::textId)};
    return fields;
}

const FieldList<RoomPatternParam>& RoomPatternParam::Fields() {
    using P = RoomPatternParam;
    static const FieldList<P> fields = {
        Field("id", &P::id),       Field("name", &P::name),       Field("description", &P::description),
        Field("roomId", &P::roomId), Field("type", &P::type),     Field("color", &P::color),
        Field("payment", &P::payment), Field("price", &P::price), Field("isDefault", &P::isDefault),
        Field("textId", &P::textId)};
    return fields;
}
