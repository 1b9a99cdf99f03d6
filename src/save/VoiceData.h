#pragma once
// VoiceData: the live table of recorded voice samples, one record per action slot (0 to 35),
// loaded from and saved to one voice file per slot through SaveData. The rule that matters: a
// slot removed from the table is written as the empty record at the next save, so its old
// recording does not come back at the next start.
#include <functional>
#include <map>

#include "content/EActions.h"
#include "save/VoiceSaveData.h"

namespace Morvane {

class VoiceData {
public:
    static constexpr int SAMPLE_RATE = Morvane::SAMPLE_RATE;
    using BoolCallback = std::function<void(bool)>;

    static void Init();
    // Queues the reads of the 36 voice files in slot order; on_loaded runs once per file.
    static void LoadAsync(BoolCallback on_loaded);
    // Queues the write of every held slot, and of every slot removed since, in slot order;
    // on_saved runs once per written file.
    static void SaveAsync(BoolCallback on_saved);

    static bool TryGetVoiceData(EActions action, VoiceSaveData& out);
    static const VoiceSaveData* Find(EActions action);
    // Adds the record; refused (false, logged) when the slot is already held.
    static bool AddVoiceData(EActions action, const VoiceSaveData& data);
    static bool ContainsKeyInVoiceData(EActions action);
    static bool RemoveVoiceData(EActions action);
    // Replaces a held slot's record with the empty default record; false when not held.
    static bool ResetVoiceData(EActions action);
    static const std::map<EActions, VoiceSaveData>& Table();

    // The name-call slot of a pet is freed when it leaves (see CVoiceUtil).
    static bool RemoveVoiceFromAnimalID(int animalId);

    static void Reset() { Init(); }
};

}  // namespace Morvane
