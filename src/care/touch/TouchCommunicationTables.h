#pragma once
// The parameter assets the touch mode consults: the request settings (start value of the
// communication point, losses, continuation rows with humor scale, vibration and reward level),
// the stance tables (which stance, or idle action, follows the current one; the scale table holds
// per-entry multipliers) and the approach table (walking speed and hind stance by level and mood).
// The rule: every lookup outside its table gives the neutral value named beside it, never a fault.
#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "care/touch/TouchCommunicationTypes.h"

namespace Morvane {

class TouchCommunicationRequestSettings {
public:
    struct ContinuationCommunication {
        float Scale = 100.0f;  // percent
        TouchCommunicationVibrationPattern VibPattern = TouchCommunicationVibrationPattern::IDLE;
        int RewardLevel = 1;  // 1-based
    };

    std::array<float, 5> RequestTable_Lv0{}, RequestTable_Lv1{}, RequestTable_Lv2{}, RequestTable_Lv3{},
        RequestTable_Lv4{};
    float TimeCourseDecrease = 0.0f;
    float StrokeDecrease = 0.0f;
    float BadDecrease = 0.0f;
    std::vector<ContinuationCommunication> ContinuationSettings;
    float VibrationOccur = 10.0f;

    float GetRequestInitialize(int level, int mood) const;      // 0 for a mood outside 0..4
    int GetContinueSettingsCount() const;                       // 1 without rows
    float GetCommunicationScale(int count) const;               // 1 out of range
    int GetRewardLevel(int count) const;                        // 0 out of range
    TouchCommunicationVibrationPattern GetOccurVibPatter(float amount, int count) const;  // IDLE out of range

private:
    const ContinuationCommunication* Row(int count) const;
};

class TouchCommunicationStanceTable {
public:
    static constexpr int kStances = static_cast<int>(StancePattern::STANCE_NUM);

    struct StanceRateTable {
        float _noise = 0.0f;
        std::array<float, kStances> _stanceRate{};
        float _remain = 100.0f;
    };

    TouchCommunicationStanceTable() { _stanceTable.resize(kStances); }
    virtual ~TouchCommunicationStanceTable() = default;

    // A next stance, STANCE_NUM for an idle action, or -1 for no change.
    int LotteryNextStance(int stance, const TouchCommunicationStanceTable& characterTable, bool faceup) const;
    float GetStanceNoiseRate(int stance) const;
    float GetStanceStanceRate(int current, int next) const;
    float GetStanceRemainRate(int stance) const;

    void ChangeNoiseRate(int index, float value);
    void ChangeStanceRate(int index, int stance, float value);
    virtual void CalculationRemain(int index);

    std::vector<StanceRateTable> _stanceTable;

protected:
    bool ValidRow(int index) const { return index >= 0 && index < static_cast<int>(_stanceTable.size()); }
};

class TouchCommunicationStanceScaleTable : public TouchCommunicationStanceTable {
public:
    TouchCommunicationStanceScaleTable();
    void CalculationRemain(int index) override;
};

class TouchCommunicationApproachTable {
public:
    struct ApproachPatternImpl {
        glm::vec2 MpsRange{0.0f};
        bool IsHind = false;
    };

    std::vector<ApproachPatternImpl> ApproachPatternTable;
    std::array<int, 5> ApproachTable_Lv0{}, ApproachTable_Lv1{}, ApproachTable_Lv2{}, ApproachTable_Lv3{},
        ApproachTable_Lv4{};

    // The walking speed in m/s drawn for the pet; an empty pattern table gives 0 and no hind.
    float GetApproachParameter(int level, int mood, bool& hind) const;
};

// The tables as the touch template writes them: the members by name, a member left out keeps its
// default. A stance table row is {"Noise": n, "Stance": [7 rates]}, rows in stance order; the
// remainder of each row is computed.
void from_json(const nlohmann::json& j, TouchCommunicationRequestSettings& settings);
void from_json(const nlohmann::json& j, TouchCommunicationStanceTable& table);
void from_json(const nlohmann::json& j, TouchCommunicationApproachTable& table);

}  // namespace Morvane
