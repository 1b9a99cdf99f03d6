/*
 * Fills the static table slots. LoadList pairs an asset name with a function that reads the data
 * into its slot and prepares it, LoadParams requests the whole list through one join and runs that
 * function on arrival, and Reset empties the slots.
 */
#include "pet/mind/AnimalThinkBase.h"

#include "content/AssetBundleLoader.h"
#include "engine/assets/DataAssets.h"
#include "pet/mind/FreeActionTables.h"

namespace Morvane {

namespace {

template <class Table>
AnimalThinkBase::LoadEntry Entry(std::string asset, std::shared_ptr<Table>& slot) {
    // The lambda needs its own copy, because asset is moved away in the same return expression.
    std::string name = asset;
    return AnimalThinkBase::LoadEntry{std::move(asset), [name, &slot](const Json& data) {
                                          // The slot is overwritten even when reading fails, so a
                                          // failed reload leaves no older table behind.
                                          slot = ReadTableAsset<Table>(data, name);
                                          if (slot) slot->Init();
                                          return slot != nullptr;
                                      }};
}

}  // namespace

const std::vector<AnimalThinkBase::LoadEntry>& AnimalThinkBase::LoadList() {
    static const std::vector<LoadEntry> list = {
        Entry("FreeActionStance_StandParam", _stanceStandParam),
        Entry("FreeActionStance_SitParam", _stanceSitParam),
        Entry("FreeActionStance_LieParam", _stanceLieParam),
        Entry("FreeActionStance_SleepParam", _stanceSleepParam),
        Entry("FreeActionStance_InteriorParam", _stanceInterorParam),
        Entry("FreeActionTable_StandParam", _tableStandParam),
        Entry("FreeActionTable_SitParam", _tableSitParam),
        Entry("FreeActionTable_LieParam", _tableLieParam),
        Entry("FreeActionTable_SleepParam", _tableSleepParam),
        Entry("FreeActionTable_AngerParam", _tableAngerParam),
    };
    return list;
}

void AnimalThinkBase::LoadParams(std::function<void()> onLoaded, bool async) {
    AssetBundleLoader::MultiLoader join(async);
    join.OnLoaded(std::move(onLoaded));
    for (const LoadEntry& entry : LoadList()) {
        // Capturing entry by reference holds for async loads too, since the list is static and
        // outlives this call.
        join.Load<engine::TableAsset>(FREEACTION_PACKAGE, entry.asset, [&entry](std::shared_ptr<engine::TableAsset> table) {
            if (!table) engine::Log::Error(std::string("pet-mind table ") + FREEACTION_PACKAGE + "/" + entry.asset + " is missing");
            entry.store(TableDataOrNull(table));  // a missing table is stored as none
        });
    }
    join.Start();
}

void AnimalThinkBase::Reset() {
    // The getters hand out shared_ptr copies, so whoever holds a table keeps it alive past this
    // reset.
    _stanceStandParam.reset();
    _stanceSitParam.reset();
    _stanceLieParam.reset();
    _stanceSleepParam.reset();
    _stanceInterorParam.reset();
    _tableStandParam.reset();
    _tableSitParam.reset();
    _tableLieParam.reset();
    _tableSleepParam.reset();
    _tableAngerParam.reset();
}

}  // namespace Morvane
