#pragma once
// AnimalThinkBase: a pet's autonomous mind. This is its static table part only: the ten weighted
// tables of the package "freeaction" that every mind draws its next stance and action from, held
// in static fields shared by all pets, and the load that fills them at start-up. The rule that
// matters: a table is prepared (Init) as it is stored, so a stored table is always ready to draw.
// Loading again replaces the tables. The per-pet mind (its thinks and moves) builds on this part.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/param/Fields.h"
#include "pet/mind/AnimalThinkStates.h"

namespace Morvane {

class FreeActionStance_StandParamSO;
class FreeActionStance_SitParamSO;
class FreeActionStance_LieParamSO;
class FreeActionStance_SleepParamSO;
class FreeActionStance_InteriorParamSO;
class FreeActionTable_StandParamSO;
class FreeActionTable_SitParamSO;
class FreeActionTable_LieParamSO;
class FreeActionTable_SleepParamSO;
class FreeActionTable_AngerParamSO;

class AnimalThinkBase {
public:
    // NUM: nothing drawn (a stance-table row may name it: the idle life then waits and draws again).
    enum class StanceType : int { Stand = 0, Sit = 1, Lie = 2, Sleep = 3, Interior = 4, NUM = 5 };

    static constexpr const char* FREEACTION_PACKAGE = "freeaction";

    struct LoadEntry {
        std::string asset;
        // Reads the asset's data, stores the table and prepares it; false (none stored) when it does not fit.
        std::function<bool(const Json&)> store;
    };
    // The ten tables in load order: the stance tables Stand, Sit, Lie, Sleep, Interior, then the
    // action tables Stand, Sit, Lie, Sleep, Anger.
    static const std::vector<LoadEntry>& LoadList();

    // Loads the ten tables through one join; onLoaded runs once when all are in: before the call
    // returns when blocking, on a later frame when async.
    static void LoadParams(std::function<void()> onLoaded, bool async);

    static std::shared_ptr<FreeActionStance_StandParamSO> StanceStandParam() { return _stanceStandParam; }
    static std::shared_ptr<FreeActionStance_SitParamSO> StanceSitParam() { return _stanceSitParam; }
    static std::shared_ptr<FreeActionStance_LieParamSO> StanceLieParam() { return _stanceLieParam; }
    static std::shared_ptr<FreeActionStance_SleepParamSO> StanceSleepParam() { return _stanceSleepParam; }
    static std::shared_ptr<FreeActionStance_InteriorParamSO> StanceInterorParam() { return _stanceInterorParam; }
    static std::shared_ptr<FreeActionTable_StandParamSO> TableStandParam() { return _tableStandParam; }
    static std::shared_ptr<FreeActionTable_SitParamSO> TableSitParam() { return _tableSitParam; }
    static std::shared_ptr<FreeActionTable_LieParamSO> TableLieParam() { return _tableLieParam; }
    static std::shared_ptr<FreeActionTable_SleepParamSO> TableSleepParam() { return _tableSleepParam; }
    static std::shared_ptr<FreeActionTable_AngerParamSO> TableAngerParam() { return _tableAngerParam; }

    // Back to "nothing loaded".
    static void Reset();

private:
    static inline std::shared_ptr<FreeActionStance_StandParamSO> _stanceStandParam;
    static inline std::shared_ptr<FreeActionStance_SitParamSO> _stanceSitParam;
    static inline std::shared_ptr<FreeActionStance_LieParamSO> _stanceLieParam;
    static inline std::shared_ptr<FreeActionStance_SleepParamSO> _stanceSleepParam;
    static inline std::shared_ptr<FreeActionStance_InteriorParamSO> _stanceInterorParam;
    static inline std::shared_ptr<FreeActionTable_StandParamSO> _tableStandParam;
    static inline std::shared_ptr<FreeActionTable_SitParamSO> _tableSitParam;
    static inline std::shared_ptr<FreeActionTable_LieParamSO> _tableLieParam;
    static inline std::shared_ptr<FreeActionTable_SleepParamSO> _tableSleepParam;
    static inline std::shared_ptr<FreeActionTable_AngerParamSO> _tableAngerParam;
};

template <>
inline std::span<const std::string_view> ThinkStateNames<AnimalThinkBase::StanceType>() {
    static constexpr std::array<std::string_view, 6> names = {"Stand", "Sit", "Lie", "Sleep", "Interior", "NUM"};
    return names;
}

}  // namespace Morvane
