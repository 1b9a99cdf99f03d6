/*
 * Keeps the recordings in one process-wide map and exchanges them with the files through the
 * staging table of SaveData. A loaded record is picked up from staging in the callback; a record
 * to be saved is put there first and erased when the write reports back. A second set remembers
 * removed slots until the next SaveAsync or Init empties it. Nothing here locks, so callbacks and
 * other calls must not overlap on different threads.
 */
#include "save/VoiceData.h"

#include <set>

#include "engine/Log.h"
#include "save/SaveData.h"
#include "save/CVoiceUtil.h"

namespace Morvane {
namespace {

std::map<EActions, VoiceSaveData>& Dictionary() {
    static std::map<EActions, VoiceSaveData> table;
    return table;
}

// Slots removed from the table whose files still hold a recording.
std::set<EActions>& Removed() {
    static std::set<EActions> removed;
    return removed;
}

void SaveSlot(EActions action, const VoiceSaveData& record, const VoiceData::BoolCallback& on_saved) {
    // Staging a copy lets the live slot change or disappear while the write is still pending.
    SaveData::StagingVoiceData()[action] = record.Clone();
    SaveData::SaveVoiceDataAsync(action, [action, on_saved](bool ok) {
        SaveData::StagingVoiceData().erase(action);
        if (on_saved) on_saved(ok);
    });
}

}  // namespace

void VoiceData::Init() {
    Dictionary().clear();
    Removed().clear();
}

void VoiceData::LoadAsync(BoolCallback on_loaded) {
    for (int i = 0; i < static_cast<int>(EActions::Size); ++i) {
        auto action = static_cast<EActions>(i);
        SaveData::LoadVoiceDataAsync(action, [action, on_loaded](bool ok) {
            auto& staging = SaveData::StagingVoiceData();
            // When the read fails or nothing was staged, the slot keeps what the table already
            // holds; on_loaded runs either way.
            if (auto it = staging.find(action); ok && it != staging.end()) {
                Dictionary()[action] = it->second;
                staging.erase(it);
            }
            if (on_loaded) on_loaded(ok);
        });
    }
}

void VoiceData::SaveAsync(BoolCallback on_saved) {
    for (int i = 0; i < static_cast<int>(EActions::Size); ++i) {
        auto action = static_cast<EActions>(i);
        if (const VoiceSaveData* held = Find(action)) {
            SaveSlot(action, *held, on_saved);
        } else if (Removed().count(action) > 0) {
            VoiceSaveData empty;
            empty.SetDefault();
            SaveSlot(action, empty, on_saved);
        }
    }
    // Emptied once the writes are queued, so a slot removed after this call is handled by the next
    // save.
    Removed().clear();
}

bool VoiceData::TryGetVoiceData(EActions action, VoiceSaveData& out) {
    const VoiceSaveData* found = Find(action);
    if (!found) return false;
    out = found->Clone();
    return true;
}

// The pointer leads into the map: it survives additions to other slots but dangles once this slot
// is removed or Init runs.
const VoiceSaveData* VoiceData::Find(EActions action) {
    auto it = Dictionary().find(action);
    return it == Dictionary().end() ? nullptr : &it->second;
}

bool VoiceData::AddVoiceData(EActions action, const VoiceSaveData& data) {
    FN_FAIL_COND_V(Dictionary().count(action) > 0, false,
                   "AddVoiceData: slot " + EActionsName(action) + " is already held");
    Dictionary().emplace(action, data.Clone());
    Removed().erase(action);
    return true;
}

bool VoiceData::ContainsKeyInVoiceData(EActions action) { return Dictionary().count(action) > 0; }

bool VoiceData::RemoveVoiceData(EActions action) {
    // Only a slot that was held gets marked, so removing an absent one causes no write.
    if (Dictionary().erase(action) == 0) return false;
    Removed().insert(action);
    return true;
}

bool VoiceData::ResetVoiceData(EActions action) {
    auto it = Dictionary().find(action);
    if (it == Dictionary().end()) return false;
    // The slot stays held, so AddVoiceData still refuses it; RemoveVoiceData is what frees it.
    it->second.SetDefault();
    return true;
}

const std::map<EActions, VoiceSaveData>& VoiceData::Table() { return Dictionary(); }

bool VoiceData::RemoveVoiceFromAnimalID(int animalId) { return CVoiceUtil::RemoveVoiceFromAnimalID(animalId); }

}  // namespace Morvane
