/*
 * Hosts the title's state machine in a component, so its life, ticks and routines hang on one game
 * object.
 */
#include "startup/title/TitleController.h"

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Morvane {

void TitleController::Register() { engine::ComponentRegistry::Register<TitleController>(kName); }

void TitleController::Start() {
    _fsm = std::make_unique<TitleFSM>();
    _fsm->Controller = this;
    engine::Ref<engine::GameObject> self(gameObject());
    // Holds a tested Ref, so a finish after the object has gone does nothing.
    _fsm->OnFinished = [self] {
        if (self) engine::Object::Destroy(self.get());
    };
    Audio::FirstSetup();
}

void TitleController::Update() {
    if (_fsm) _fsm->Update();
}

}  // namespace Morvane
