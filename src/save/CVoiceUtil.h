#pragma once
// CVoiceUtil: the voice-slot rules over the voice table. Slots 10 to 35 are the name-call slots
// of the pets; a pet holds the slot whose record names it, and a new pet gets the first slot from
// 10 that no pet holds (36, no slot, when all are held). A slot is valid (holds a registered
// voice) when its record names a pet (id 0 and up); voice tricks register under id 0.
#include <vector>

#include "content/EActions.h"

namespace Morvane {

class CVoiceUtil {
public:
    static constexpr EActions BaseAction() { return EActions::Sit_Idle; }
    static EActions GetActionsFromAnimalID(int animalId);
    // Resets the pet's name-call slot to the empty record; false when that slot holds nothing.
    static bool RemoveVoiceFromAnimalID(int animalId);
    // Replaces the slot's record with the sample (cut to 5 s) stamped now, owned by `id`; in
    // memory only (VoiceData::SaveAsync writes it). False for a value that is no slot (0..35).
    static bool InputVoice(EActions action, const std::vector<float>& sample, int id);
    static bool IsValid(EActions action);
};

}  // namespace Morvane
