/*
 * Lists the stored fields of the play tables and answers the few lookups that take more than
 * reading a row. Each Fields function builds its list in a function-local static on the first call
 * and returns that same list afterwards, pairing a stored key with the member that holds its
 * value. The rows have to be filled from the asset's JSON first; the language switch, the level
 * lookup and the weighted draw then work on what was read.
 */
#include "content/param/PlayTables.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace Morvane {

const FieldList<TutorialParam>& TutorialParam::Fields() {
    // Built in a lambda because AddLangFields has to append to the list before it becomes const.
    // It ends up with fourteen entries: the three plain fields and the eleven description columns.
    static const FieldList<TutorialParam> fields = [] {
        FieldList<TutorialParam> f = {Field("type", &TutorialParam::type), Field("image", &TutorialParam::image),
                                      Field("description", &TutorialParam::description)};
        AddLangFields(f, "description", &TutorialParam::descriptions);
        return f;
    }();
    return fields;
}

// Overwrites the description of each row with the column of the chosen language. The columns stay
// untouched, so this can run again for another language; a value outside the enumeration leaves
// the descriptions empty.
void TutorialParamSO::SwitchLanguage(Language lang) {
    for (TutorialParam& row : _param) row.description = row.descriptions.Get(lang);
}

const FieldList<TutorialMessageParam>& TutorialMessageParam::Fields() {
    using P = TutorialMessageParam;
    static const FieldList<P> fields = {Field("textId", &P::textId),       Field("hideText", &P::hideText),
                                        Field("dispArrow", &P::dispArrow), Field("anchorMin", &P::anchorMin),
                                        Field("anchorMax", &P::anchorMax), Field("pos", &P::pos),
                                        Field("rot", &P::rot)};
    return fields;
}
const FieldList<TutorialMessageSOParam>& TutorialMessageSOParam::Fields() {
    static const FieldList<TutorialMessageSOParam> fields = {Field("type", &TutorialMessageSOParam::type),
                                                             Field("paramList", &TutorialMessageSOParam::paramList)};
    return fields;
}
// This asset is a single record with the entries under `_list`, so it is read through DataAsset's
// ReadFields and not as the top-level array that ParamSO demands.
const FieldList<TutorialMessageSO>& TutorialMessageSO::Fields() {
    static const FieldList<TutorialMessageSO> fields = {Field("_list", &TutorialMessageSO::_list)};
    return fields;
}

const FieldList<PlayerPointParam>& PlayerPointParam::Fields() {
    using P = PlayerPointParam;
    static const FieldList<P> fields = {Field("lv", &P::lv), Field("exp", &P::exp), Field("bone", &P::bone),
                                        Field("room", &P::room)};
    return fields;
}

std::vector<int> DiscGameParam::MenuDiscIds() const {
    std::vector<int> ids;
    for (int id : discIds) {
        // Cuts the list at the blank instead of skipping it: {3, 5, -1, 7} gives 3 and 5. Id 0 is
        // kept, and a leading blank gives an empty menu.
        if (id < 0) break;
        ids.push_back(id);
    }
    return ids;
}
const FieldList<DiscGameParam>& DiscGameParam::Fields() {
    using P = DiscGameParam;
    static const FieldList<P> fields = {Field("lv", &P::lv),           Field("discIds", &P::discIds),
                                        Field("weakMin", &P::weakMin), Field("weakMax", &P::weakMax),
                                        Field("strongMin", &P::strongMin), Field("strongMax", &P::strongMax)};
    return fields;
}

int HideAndSeekParamSO::GetLevel(int experience) const {
    int level = 0;
    // Runs through the whole list, so the last border reached wins. With borders {0, 100, 300},
    // experience 150 gives 1 and 300 gives 2, as an equalled border counts. An empty list gives 0.
    for (size_t i = 0; i < exp.size(); ++i)
        if (exp[i] <= experience) level = static_cast<int>(i);
    return level;
}
const FieldList<HideAndSeekParamSO>& HideAndSeekParamSO::Fields() {
    static const FieldList<HideAndSeekParamSO> fields = {Field("intervalSeconds", &HideAndSeekParamSO::intervalSeconds),
                                                         Field("exp", &HideAndSeekParamSO::exp)};
    return fields;
}

const FieldList<HideAndSeekInteriorParam>& HideAndSeekInteriorParam::Fields() {
    using P = HideAndSeekInteriorParam;
    static const FieldList<P> fields = {Field("interiorId", &P::interiorId), Field("poseId", &P::poseId),
                                        Field("colorIndex", &P::colorIndex), Field("prefabName", &P::prefabName)};
    return fields;
}

const FieldList<HideAndSeekAnimalPoseParam>& HideAndSeekAnimalPoseParam::Fields() {
    static const FieldList<HideAndSeekAnimalPoseParam> fields = {Field("type", &HideAndSeekAnimalPoseParam::type),
                                                                 Field("level", &HideAndSeekAnimalPoseParam::level)};
    return fields;
}

const FieldList<StencilsParameterParam>& StencilsParameterParam::Fields() {
    using P = StencilsParameterParam;
    static const FieldList<P> fields = {
        Field("AnimalCategory", &P::AnimalCategory), Field("AnimalName", &P::AnimalName),
        Field("Parts", &P::Parts),       Field("Shader", &P::Shader),
        Field("Shape", &P::Shape),       Field("Alpha", &P::Alpha),
        Field("Scale", &P::Scale),       Field("Rotator", &P::Rotator),
        Field("TransformX", &P::TransformX), Field("TransformY", &P::TransformY)};
    return fields;
}

const FieldList<StencilsShapeDataParam>& StencilsShapeDataParam::Fields() {
    using P = StencilsShapeDataParam;
    static const FieldList<P> fields = {Field("Id", &P::Id), Field("Shape", &P::Shape), Field("ItemId", &P::ItemId)};
    return fields;
}

const FieldList<DefaultItemsParam>& DefaultItemsParam::Fields() {
    using P = DefaultItemsParam;
    static const FieldList<P> fields = {Field("UniqueId", &P::UniqueId), Field("Category", &P::Category),
                                        Field("ItemId", &P::ItemId)};
    return fields;
}

const FieldList<TrainingActionParam>& TrainingActionParam::Fields() {
    using P = TrainingActionParam;
    static const FieldList<P> fields = {Field("Id", &P::Id), Field("Training", &P::Training),
                                        Field("ItemId", &P::ItemId)};
    return fields;
}

const FieldList<DogAlbedoColorParam>& DogAlbedoColorParam::Fields() {
    using P = DogAlbedoColorParam;
    static const FieldList<P> fields = {Field("type", &P::type), Field("id_under", &P::id_under),
                                        Field("id_upper", &P::id_upper), Field("color", &P::color)};
    return fields;
}

const FieldList<LoginBonusCMParam>& LoginBonusCMParam::Fields() {
    using P = LoginBonusCMParam;
    static const FieldList<P> fields = {Field("id", &P::id), Field("type", &P::type), Field("itemId", &P::itemId),
                                        Field("count", &P::count), Field("weight", &P::weight)};
    return fields;
}

// Needs at least one row, because the fallback is front(). With weights 10, 0, 30, r = 9 gives the
// first row, while r = 10 passes the first two, whose running total stays at 10, and gives the
// third. The reference points into the table, so it must not outlive a change of the rows.
const LoginBonusCMParam& LoginBonusCMParamSO::PickByWeight(int r) const {
    int total = 0;
    for (const auto& row : _param) {
        total += row.weight;
        if (total > r) return row;  // each row owns `weight` of the draws: [total - weight, total)
    }
    // Reached when r is not below the sum of the weights, for instance r = 0 with all weights
    // zero.
    return _param.front();
}

LoginBonusCMParam LoginBonusCMParamSO::GetParamToWeight() const {
    FN_FAIL_COND_V(_param.empty(), LoginBonusCMParam{}, "LoginBonusCMParam has no rows to draw from");
    // Summed over the same rows that PickByWeight walks, so that the bound of the draw matches its
    // final running total.
    int sum = 0;
    for (const auto& row : _param) sum += row.weight;
    return PickByWeight(engine::Random::Range(0, sum));
}

}  // namespace Morvane
