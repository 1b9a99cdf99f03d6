/*
 * Finds, fills and clears voice slots by reading the owner id in each record of the shared voice
 * table. Clearing builds on the same search that picks a slot for a new pet.
 */
#include "save/CVoiceUtil.h"

#include "engine/Clock.h"
#include "save/AndroidTime.h"
#include "save/VoiceData.h"

namespace Morvane {

EActions CVoiceUtil::GetActionsFromAnimalID(int animalId) {
    int candidate = static_cast<int>(BaseAction());
    // The search goes on past a free slot because the pet's own may lie further up. With 10 and 11
    // held by others and 12 free, the candidate moves from 10 to 12 and stays there.
    for (int slot = candidate; slot < static_cast<int>(EActions::Size); ++slot) {
        const VoiceSaveData* record = VoiceData::Find(static_cast<EActions>(slot));
        if (!record || record->animalID < 0) continue;
        if (record->animalID == animalId) return static_cast<EActions>(slot);
        if (candidate == slot) candidate = slot + 1;  // the first slot from 10 not held
    }
    return static_cast<EActions>(candidate);
}

bool CVoiceUtil::RemoveVoiceFromAnimalID(int animalId) {
    // A pet without a slot gets a free one or 36 here, so another pet's voice is not touched.
    EActions slot = GetActionsFromAnimalID(animalId);
    return VoiceData::ResetVoiceData(slot);
}

bool CVoiceUtil::InputVoice(EActions action, const std::vector<float>& sample, int id) {
    const int slot = static_cast<int>(action);
    if (slot < 0 || slot >= static_cast<int>(EActions::Size)) return false;
    VoiceData::RemoveVoiceData(action);
    VoiceSaveData record;
    record.SetData(Brellin::Android::Time::ToTicks(engine::Clock::UtcNow()), sample, id);
    return VoiceData::AddVoiceData(action, record);
}

bool CVoiceUtil::IsValid(EActions action) {
    const VoiceSaveData* record = VoiceData::Find(action);
    return record && record->animalID >= 0;
}

}  // namespace Morvane
