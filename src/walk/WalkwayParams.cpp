/*
 * Maps the walk tables' column names to struct members and draws rows from the tables by weight.
 * The purpose lottery gives each row the same weight, while the treasure lottery first narrows the
 * rows by group and walk level. Both then use WalkwayDraw::Draw, which sums the weights, draws r
 * and lets Pick find the row. File must run before a treasure draw can find anything.
 */
#include "walk/WalkwayParams.h"

#include <iterator>

#include "engine/Random.h"

namespace Morvane {

const FieldList<WalkwayPurposeParam>& WalkwayPurposeParam::Fields() {
    using P = WalkwayPurposeParam;
    static const FieldList<P> fields = {Field("range", &P::range), Field("search", &P::search),
                                        Field("marking", &P::marking)};
    return fields;
}

const FieldList<WalkwayPointParam>& WalkwayPointParam::Fields() {
    using P = WalkwayPointParam;
    static const FieldList<P> fields = {
        Field("group", &P::group),         Field("spawnRange", &P::spawnRange),   Field("side", &P::side),
        Field("type", &P::type),           Field("weight", &P::weight),           Field("irruptRange", &P::irruptRange),
        Field("irruptAngle", &P::irruptAngle), Field("lottery", &P::lottery), Field("treasureGroup", &P::treasureGroup)};
    return fields;
}

const FieldList<WalkwayTreasureParam>& WalkwayTreasureParam::Fields() {
    using P = WalkwayTreasureParam;
    static const FieldList<P> fields = {Field("groupID", &P::groupID), Field("itemID", &P::itemID),
                                        Field("num", &P::num),         Field("weight", &P::weight),
                                        Field("minLevel", &P::minLevel), Field("maxLevel", &P::maxLevel)};
    return fields;
}

// Both bounds are inclusive: with minLevel 3 and maxLevel 5, levels 3, 4 and 5 pass.
bool WalkwayTreasureParam::IsEligible(int walkLv) const {
    if (minLevel > 0 && walkLv < minLevel) return false;
    if (maxLevel > 0 && walkLv > maxLevel) return false;
    return true;
}

const WalkwayPurposeParam* WalkwayPurposeParamSO::Lottery() const {
    const int row = WalkwayDraw::Draw(std::vector<float>(_param.size(), 1.0f));
    // Points into _param, so the row is valid only while the table lives.
    return row < 0 ? nullptr : &_param[static_cast<size_t>(row)];
}

void WalkwayTreasureTable::File(const std::vector<WalkwayTreasureParam>& rows) {
    // Clearing first makes a repeated call replace the rows instead of adding to them.
    _groups.clear();
    for (const auto& row : rows) _groups[row.groupID].push_back(row);
}

int WalkwayTreasureTable::Lottery(int groupID, std::optional<int> walkLv, int& itemNum) const {
    itemNum = 0;
    if (_groups.empty()) return -1;
    auto group = _groups.find(groupID);
    if (group == _groups.end()) group = std::next(_groups.begin(), engine::Random::Range(0, static_cast<int>(_groups.size())));
    std::vector<const WalkwayTreasureParam*> eligible;
    // The level filter runs after the group is chosen, so a group without eligible rows yields -1
    // and not a find from another group.
    for (const auto& row : group->second)
        if (!walkLv || row.IsEligible(*walkLv)) eligible.push_back(&row);
    std::vector<float> weights;
    // Weights keep the order of eligible, so the picked index fits both.
    for (const auto* row : eligible) weights.push_back(static_cast<float>(row->weight));
    const int picked = WalkwayDraw::Draw(weights);
    if (picked < 0) return -1;
    itemNum = eligible[static_cast<size_t>(picked)]->num;
    return eligible[static_cast<size_t>(picked)]->itemID;
}

// With weights 2, 3 and 5 and r = 4, r falls to 2 and then to -1, so row 1 wins. An r of exactly 2
// still gives row 0.
int WalkwayDraw::Pick(const std::vector<float>& weights, float r) {
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0.0f) return static_cast<int>(i);
    }
    return -1;
}

// Callers must handle -1, which an empty list gives.
int WalkwayDraw::Draw(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    return Pick(weights, engine::Random::Range(0.0f, sum));
}

}  // namespace Morvane
