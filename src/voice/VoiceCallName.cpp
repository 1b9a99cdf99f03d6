#include "voice/VoiceCallName.h"

#include "engine/ComponentRegistry.h"
#include "pet/mind/AnimalThinkBase.h"

namespace Morvane {

void VoiceCallName::StartVoiceCallName(engine::GameObject* targetAnimal, AnimalDataAccessorPtr accessor,
                                       std::function<void()> loadedNotify, std::function<void()> finishNotify) {
    engine::Ref<engine::GameObject> pet = targetAnimal;
    if (targetAnimal != nullptr) AnimalThinkBase::DetachThink(targetAnimal);
    if (loadedNotify) loadedNotify();
    // The pet lives on its own again once the training ends.
    Open(kName, kName, [pet, accessor, finish = std::move(finishNotify)] {
        if (pet && accessor) AnimalThinkBase::AttachThink(pet.get(), accessor);
        if (finish) finish();
    });
}

void VoiceCallName::RegisterType() { engine::ComponentRegistry::Register<VoiceCallName>(kName); }

}  // namespace Morvane
