#pragma once
// The ten weighted tables of the pet mind. A stance table gives, for the stance a pet is in, the
// weights of the stance it goes to next; an action table gives the weights of a stance's concrete
// actions with how often to repeat them. Rows name an enumeration member; Init turns the weights
// into percent shares (a row whose name is not exactly a member gets weight 0 and never wins),
// and Lottery walks the shares with a draw in [0, 100]. When no row wins, a stance table gives
// NUM and an action table its enumeration's last member with count 0 and parameter 0.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/param/ParamSO.h"
#include "engine/Random.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/AnimalThinkStates.h"

namespace Morvane {

struct FreeActionStanceParam {
    std::string stance;  // a StanceType member name
    float weight = 0.0f;
    float lottery = 0.0f;  // percent share, set by Init
    const std::string& Name() const { return stance; }
    static const FieldList<FreeActionStanceParam>& Fields();
};

struct FreeActionTableParam {
    std::string type;  // a member name of the table's think-state enumeration
    float weight = 0.0f;
    float lottery = 0.0f;  // percent share, set by Init
    int continueMin = 0;
    int continueMax = 0;  // inclusive
    float param0 = 0.0f;  // handed to the move with the count (a time in seconds)
    const std::string& Name() const { return type; }
    static const FieldList<FreeActionTableParam>& Fields();
};

namespace FreeActionDraw {

// The member index of `name` (exact, case-sensitive match); -1 when it names no member.
int MemberIndex(std::span<const std::string_view> names, const std::string& name);

// Rows naming no member get weight 0; every row's share = weight x 100 / sum of the weights.
template <class Row>
void PrepareShares(std::vector<Row>& rows, std::span<const std::string_view> names) {
    float sum = 0.0f;
    for (Row& row : rows) {
        if (MemberIndex(names, row.Name()) < 0) row.weight = 0.0f;
        sum += row.weight;
    }
    for (Row& row : rows) row.lottery = row.weight * 100.0f / sum;  // a sum of 0 leaves no row able to win
}

// The first row with a member name after whose share r has dropped to 0 or below; null for none.
template <class Row>
const Row* PickRow(const std::vector<Row>& rows, std::span<const std::string_view> names, float r) {
    for (const Row& row : rows) {
        r -= row.lottery;
        if (r <= 0.0f && MemberIndex(names, row.Name()) >= 0) return &row;
    }
    return nullptr;
}

// A uniform count in [min, max]; min when max is below min.
int DrawCount(int min, int max);

}  // namespace FreeActionDraw

template <class Row>
class FreeActionStanceBase : public ParamSO<Row> {
public:
    using StanceType = AnimalThinkBase::StanceType;

    void Init() { FreeActionDraw::PrepareShares(this->_param, Names()); }
    virtual StanceType Lottery() const { return LotteryAt(engine::Random::Range(0.0f, 100.0f)); }
    // The draw for a given r in [0, 100].
    StanceType LotteryAt(float r) const {
        const Row* row = FreeActionDraw::PickRow(this->_param, Names(), r);
        if (!row) return StanceType::NUM;
        return static_cast<StanceType>(FreeActionDraw::MemberIndex(Names(), row->Name()));
    }

private:
    static std::span<const std::string_view> Names() { return ThinkStateNames<StanceType>(); }
};

template <class Row, class State>
class FreeActionTableBase : public ParamSO<Row> {
public:
    void Init() { FreeActionDraw::PrepareShares(this->_param, Names()); }
    virtual State Lottery(int& continueCnt, float& param0) const {
        return LotteryAt(engine::Random::Range(0.0f, 100.0f), continueCnt, param0);
    }
    // The draw for a given r in [0, 100]; the count is still drawn from engine::Random.
    State LotteryAt(float r, int& continueCnt, float& param0) const {
        const Row* row = FreeActionDraw::PickRow(this->_param, Names(), r);
        if (!row) {
            continueCnt = 0;
            param0 = 0.0f;
            return Fallback();
        }
        continueCnt = FreeActionDraw::DrawCount(row->continueMin, row->continueMax);
        param0 = row->param0;
        return static_cast<State>(FreeActionDraw::MemberIndex(Names(), row->Name()));
    }
    // What the table gives when no row wins: the enumeration's last member.
    static State Fallback() { return static_cast<State>(Names().size() - 1); }

private:
    static std::span<const std::string_view> Names() { return ThinkStateNames<State>(); }
};

// The row types of the ten tables add no fields of their own.
struct FreeActionStance_StandParam : FreeActionStanceParam {};
struct FreeActionStance_SitParam : FreeActionStanceParam {};
struct FreeActionStance_LieParam : FreeActionStanceParam {};
struct FreeActionStance_SleepParam : FreeActionStanceParam {};
struct FreeActionStance_InteriorParam : FreeActionStanceParam {};
struct FreeActionTable_StandParam : FreeActionTableParam {};
struct FreeActionTable_SitParam : FreeActionTableParam {};
struct FreeActionTable_LieParam : FreeActionTableParam {};
struct FreeActionTable_SleepParam : FreeActionTableParam {};
struct FreeActionTable_AngerParam : FreeActionTableParam {};

class FreeActionStance_StandParamSO : public FreeActionStanceBase<FreeActionStance_StandParam> {};
class FreeActionStance_SitParamSO : public FreeActionStanceBase<FreeActionStance_SitParam> {};
class FreeActionStance_LieParamSO : public FreeActionStanceBase<FreeActionStance_LieParam> {};
class FreeActionStance_SleepParamSO : public FreeActionStanceBase<FreeActionStance_SleepParam> {};
class FreeActionStance_InteriorParamSO : public FreeActionStanceBase<FreeActionStance_InteriorParam> {};
class FreeActionTable_StandParamSO : public FreeActionTableBase<FreeActionTable_StandParam, AnimalThinkStand::ThinkState> {};
class FreeActionTable_SitParamSO : public FreeActionTableBase<FreeActionTable_SitParam, AnimalThinkSit::ThinkState> {};
class FreeActionTable_LieParamSO : public FreeActionTableBase<FreeActionTable_LieParam, AnimalThinkLie::ThinkState> {};
class FreeActionTable_SleepParamSO : public FreeActionTableBase<FreeActionTable_SleepParam, AnimalThinkSleep::ThinkState> {};
class FreeActionTable_AngerParamSO : public FreeActionTableBase<FreeActionTable_AngerParam, AnimalThinkStand::ThinkState> {};

}  // namespace Morvane
