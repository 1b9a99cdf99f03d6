#pragma once
// CVoiceUtil: the voice-slot rules over the voice table. Slots 10 to 35 are the name-call slots
// of the pets; a pet holds the slot whose record names it, and a new pet gets the first slot from
// 10 that no pet holds (36, no slot, when all are held).
#include "content/EActions.h"

namespace Morvane {

class CVoiceUtil {
public:
    static constexpr EActions BaseAction() { return EActions::Sit_Idle; }
    static EActions GetActionsFromAnimalID(int animalId);
    // Resets the pet's name-call slot to the empty record; false when that slot holds nothing.
    static bool RemoveVoiceFromAnimalID(int animalId);
};

}  // namespace Morvane
