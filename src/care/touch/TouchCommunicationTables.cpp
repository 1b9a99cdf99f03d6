/*
 * Answers the touch mode's parameter lookups and fills its tables from JSON. Level tables are
 * picked by level and indexed by mood; the other lookups go by continuation count or stance. The
 * next stance is drawn by combining a base table of percentages with a character table of
 * multipliers. Reading does not check approach indices against the pattern list, because the
 * lookup clamps them.
 */
#include "care/touch/TouchCommunicationTables.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/JsonGlm.h"
#include "engine/Random.h"

namespace Morvane {

namespace {
// Generic because request rows hold floats and approach rows hold ints. A level outside 0..4 would
// fall to lv0, so each caller decides beforehand how to treat it.
template <class Row>
const Row& LevelRow(int level, const Row& lv0, const Row& lv1, const Row& lv2, const Row& lv3, const Row& lv4) {
    switch (level) {
        case 1: return lv1;
        case 2: return lv2;
        case 3: return lv3;
        case 4: return lv4;
        default: return lv0;
    }
}
}  // namespace

// ---- request settings

float TouchCommunicationRequestSettings::GetRequestInitialize(int level, int mood) const {
    // The level is clamped but the mood is not: level 7 reads the Lv4 row, while mood 5 gives 0.
    const auto& row = LevelRow(std::clamp(level, 0, 4), RequestTable_Lv0, RequestTable_Lv1, RequestTable_Lv2,
                               RequestTable_Lv3, RequestTable_Lv4);
    if (mood < 0 || mood >= static_cast<int>(row.size())) return 0.0f;
    return row[mood];
}

int TouchCommunicationRequestSettings::GetContinueSettingsCount() const {
    return ContinuationSettings.empty() ? 1 : static_cast<int>(ContinuationSettings.size());
}

// Holds the range check shared by the three continuation lookups. The pointer goes into the
// vector, so it must not be kept across a change of ContinuationSettings.
const TouchCommunicationRequestSettings::ContinuationCommunication* TouchCommunicationRequestSettings::Row(
    int count) const {
    if (count < 0 || count >= static_cast<int>(ContinuationSettings.size())) return nullptr;
    return &ContinuationSettings[count];
}

float TouchCommunicationRequestSettings::GetCommunicationScale(int count) const {
    const auto* row = Row(count);
    // Turns percent into a factor: 150 gives 1.5.
    return row ? row->Scale / 100.0f : 1.0f;
}

int TouchCommunicationRequestSettings::GetRewardLevel(int count) const {
    const auto* row = Row(count);
    // Turns the 1-based level of the data into a 0-based one: 3 gives 2.
    return row ? row->RewardLevel - 1 : 0;
}

TouchCommunicationVibrationPattern TouchCommunicationRequestSettings::GetOccurVibPatter(float amount, int count) const {
    const auto* row = Row(count);
    // An amount equal to the threshold already vibrates: with the default 10, 9.9 is IDLE and 10
    // gives the row's pattern.
    if (row == nullptr || amount < VibrationOccur) return TouchCommunicationVibrationPattern::IDLE;
    return row->VibPattern;
}

// ---- stance tables

int TouchCommunicationStanceTable::LotteryNextStance(int stance, const TouchCommunicationStanceTable& characterTable,
                                                     bool faceup) const {
    if (!ValidRow(stance)) return -1;
    const StanceRateTable& row = _stanceTable[stance];
    // Draws a point from 0 to 100 and subtracts each share in turn until it is used up. A share is
    // this table's rate times the character's multiplier. With noise 10, stance 0 at 30 and stance
    // 1 at 20 times 2, a draw of 55 goes to 45, 15, then -25 and picks stance 1.
    float r = engine::Random::Range(0.0f, 100.0f);
    r -= row._noise * characterTable.GetStanceNoiseRate(stance);
    if (r <= 0.0f) return static_cast<int>(StancePattern::STANCE_NUM);
    for (int next = 0; next < kStances; ++next) {
        // The skipped share is not spread over the other stances. As face-up is the last one, its
        // share adds to the chance of no change.
        if (next == static_cast<int>(StancePattern::STANCE_FACEUP) && !faceup) continue;
        r -= row._stanceRate[next] * characterTable.GetStanceStanceRate(stance, next);
        if (r <= 0.0f) return next;
    }
    // Shares that add up to less than 100 leave a gap, and a draw in that gap means no change.
    return -1;
}

float TouchCommunicationStanceTable::GetStanceNoiseRate(int stance) const {
    return ValidRow(stance) ? _stanceTable[stance]._noise : 0.0f;
}

float TouchCommunicationStanceTable::GetStanceStanceRate(int current, int next) const {
    if (!ValidRow(current) || next < 0 || next >= kStances) return 0.0f;
    return _stanceTable[current]._stanceRate[next];
}

float TouchCommunicationStanceTable::GetStanceRemainRate(int stance) const {
    return ValidRow(stance) ? _stanceTable[stance]._remain : 0.0f;
}

void TouchCommunicationStanceTable::ChangeNoiseRate(int index, float value) {
    if (!ValidRow(index)) return;
    _stanceTable[index]._noise = std::clamp(value, 0.0f, 100.0f);
    // The call is virtual, so a scale table keeps its remainder at 0 here as well.
    CalculationRemain(index);
}

void TouchCommunicationStanceTable::ChangeStanceRate(int index, int stance, float value) {
    if (!ValidRow(index) || stance < 0 || stance >= kStances) return;
    _stanceTable[index]._stanceRate[stance] = value;
}

// The remainder is what the row leaves of 100: noise 10 and stances totalling 70 give 20. It goes
// negative when the row exceeds 100. The stance draw does not read it.
void TouchCommunicationStanceTable::CalculationRemain(int index) {
    if (!ValidRow(index)) return;
    StanceRateTable& row = _stanceTable[index];
    row._remain = 100.0f - (row._noise + std::accumulate(row._stanceRate.begin(), row._stanceRate.end(), 0.0f));
}

// The base constructor creates rows with a remainder of 100. Multipliers are not shares of 100, so
// it is set to 0 here and the override keeps it there.
TouchCommunicationStanceScaleTable::TouchCommunicationStanceScaleTable() {
    for (auto& row : _stanceTable) row._remain = 0.0f;
}

void TouchCommunicationStanceScaleTable::CalculationRemain(int index) {
    if (ValidRow(index)) _stanceTable[index]._remain = 0.0f;
}

// ---- approach table

float TouchCommunicationApproachTable::GetApproachParameter(int level, int mood, bool& hind) const {
    hind = false;
    // An empty pattern table has no valid index: the pet stays where it is.
    if (ApproachPatternTable.empty()) return 0.0f;
    // A level or mood outside the table uses pattern 0; unlike the request lookup, the level is
    // not clamped to the nearest row.
    int index = 0;
    if (level >= 0 && level <= 4) {
        const auto& row = LevelRow(level, ApproachTable_Lv0, ApproachTable_Lv1, ApproachTable_Lv2, ApproachTable_Lv3,
                                   ApproachTable_Lv4);
        if (mood >= 0 && mood < static_cast<int>(row.size())) index = row[mood];
    }
    // Table entries come from data and may point past the pattern list: with 4 patterns, an entry
    // of 9 uses pattern 3.
    index = std::clamp(index, 0, static_cast<int>(ApproachPatternTable.size()) - 1);
    const ApproachPatternImpl& pattern = ApproachPatternTable[index];
    hind = pattern.IsHind;
    // The speed is drawn anew on each call, so two calls with the same level and mood can differ.
    return engine::Random::Range(pattern.MpsRange.x, pattern.MpsRange.y);
}

// ---- the tables as data

namespace {
// A missing key leaves the value as it was, which is how defaults survive. A key of the wrong type
// throws from the JSON library.
template <class V>
void Read(const nlohmann::json& j, const char* key, V& value) {
    if (auto it = j.find(key); it != j.end()) it->get_to(value);
}
}  // namespace

void from_json(const nlohmann::json& j, TouchCommunicationRequestSettings& settings) {
    Read(j, "RequestTable_Lv0", settings.RequestTable_Lv0);
    Read(j, "RequestTable_Lv1", settings.RequestTable_Lv1);
    Read(j, "RequestTable_Lv2", settings.RequestTable_Lv2);
    Read(j, "RequestTable_Lv3", settings.RequestTable_Lv3);
    Read(j, "RequestTable_Lv4", settings.RequestTable_Lv4);
    Read(j, "TimeCourseDecrease", settings.TimeCourseDecrease);
    Read(j, "StrokeDecrease", settings.StrokeDecrease);
    Read(j, "BadDecrease", settings.BadDecrease);
    Read(j, "VibrationOccur", settings.VibrationOccur);
    // Rows are replaced, not appended, so reading into used settings does not pile them up.
    settings.ContinuationSettings.clear();
    for (const auto& row : j.value("ContinuationSettings", nlohmann::json::array())) {
        TouchCommunicationRequestSettings::ContinuationCommunication c;
        Read(row, "Scale", c.Scale);
        // The pattern is read as an int so that it can be clamped to the enum's range before the
        // cast: 7 becomes STRONG.
        int pattern = static_cast<int>(c.VibPattern);
        Read(row, "VibPattern", pattern);
        c.VibPattern = static_cast<TouchCommunicationVibrationPattern>(std::clamp(pattern, 0, 3));
        Read(row, "RewardLevel", c.RewardLevel);
        settings.ContinuationSettings.push_back(c);
    }
}

void from_json(const nlohmann::json& j, TouchCommunicationStanceTable& table) {
    const auto rows = j.value("StanceTable", nlohmann::json::array());
    // Rows past the seventh are ignored, and stances without a row keep their present values.
    // Indexing relies on the constructor having sized the table.
    for (int index = 0; index < static_cast<int>(rows.size()) && index < TouchCommunicationStanceTable::kStances; ++index) {
        auto& row = table._stanceTable[index];
        Read(rows[index], "Noise", row._noise);
        Read(rows[index], "Stance", row._stanceRate);
        // Must follow both reads, since the remainder is computed from them; being virtual, it
        // also suits a scale table.
        table.CalculationRemain(index);
    }
}

void from_json(const nlohmann::json& j, TouchCommunicationApproachTable& table) {
    table.ApproachPatternTable.clear();
    for (const auto& row : j.value("ApproachPatternTable", nlohmann::json::array())) {
        TouchCommunicationApproachTable::ApproachPatternImpl pattern;
        Read(row, "MpsRange", pattern.MpsRange);
        Read(row, "IsHind", pattern.IsHind);
        table.ApproachPatternTable.push_back(pattern);
    }
    Read(j, "ApproachTable_Lv0", table.ApproachTable_Lv0);
    Read(j, "ApproachTable_Lv1", table.ApproachTable_Lv1);
    Read(j, "ApproachTable_Lv2", table.ApproachTable_Lv2);
    Read(j, "ApproachTable_Lv3", table.ApproachTable_Lv3);
    Read(j, "ApproachTable_Lv4", table.ApproachTable_Lv4);
}

}  // namespace Morvane
