/*
 * Ties the lifetime of the kennel's state machine to the scene: Prepare creates it, Update drives
 * it, and OnDestroy ends it.
 */
#include "kennel/KennelController.h"

#include "engine/ComponentRegistry.h"
#include "kennel/KennelFSM.h"

namespace Morvane {

void KennelController::Register() { engine::ComponentRegistry::Register<KennelController>(kName); }

KennelController::KennelController() = default;
KennelController::~KennelController() = default;

void KennelController::Prepare(std::function<void()> done) {
    _fsm = std::make_unique<KennelFSM>(this);
    // Set before Init, so the callback is in place whenever the machine raises it.
    _fsm->onSceneReady = std::move(done);
    _fsm->Init(Arg());
}

void KennelController::Update() {
    if (_fsm) _fsm->Update();
}

void KennelController::OnDestroy() {
    if (_fsm) _fsm->Terminate();
    _fsm.reset();
}

}  // namespace Morvane
