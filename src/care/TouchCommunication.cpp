#include "care/TouchCommunication.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void TouchCommunication::StartCommunication(engine::GameObject* targetAnimal, engine::GameObject* collisionAnimal,
                                            AnimalDataAccessorPtr accessor, std::function<void()> finish,
                                            bool inFirst) {
    (void)collisionAnimal;
    (void)accessor;
    _inFirst = inFirst;
    if (targetAnimal == nullptr) {
        if (finish) finish();
        return;
    }
    Open(kName, kName, std::move(finish));
}

void TouchCommunication::RegisterType() { engine::ComponentRegistry::Register<TouchCommunication>(kName); }

}  // namespace Morvane
