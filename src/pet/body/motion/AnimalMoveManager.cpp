/*
 * Runs each move of a pet as one ChangeRoutine, which adds the move, waits until a successor is
 * pending, sees the old move out and then starts the successor. ChangeMove either starts such a
 * routine at once or parks it in _nextMove, where its arrival wakes the running one. Start also
 * supplies the animation driver and loads the jostle object, and it must finish before the first
 * move is added.
 */
#include "pet/body/motion/AnimalMoveManager.h"

#include <memory>

#include "content/AssetBundleLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/body/motion/Interior_Base.h"

namespace Morvane {

AnimalMoveManager* AnimalMoveManager::GetMoveManager(engine::GameObject* pet) {
    if (!pet) return nullptr;
    if (auto* manager = pet->GetComponent<AnimalMoveManager>()) return manager;
    return pet->AddComponent<AnimalMoveManager>();
}

void AnimalMoveManager::Start() {
    if (!GetComponent<AnimalAnimationCommon>()) gameObject()->AddComponent<AnimalAnimationCommon>();
    LoadJostleManager();
    // The scene callback holds a checked reference, so it does nothing if this manager has gone by
    // the time it fires.
    engine::Ref<AnimalMoveManager> self(this);
    _sceneChangedHandler = engine::SceneManager::AddActiveSceneChanged([self](engine::Scene previous, engine::Scene) {
        if (self && previous.name().empty()) self->ChangeAnimalMoveForce<AnimalMoveForceIdle>();
    });
    _initialized = true;
}

void AnimalMoveManager::OnEnable() {
    if (_currentMove.IsParked()) StartRoutine(_currentMove);
}

void AnimalMoveManager::OnDestroy() {
    if (_sceneChangedHandler) engine::SceneManager::RemoveActiveSceneChanged(_sceneChangedHandler);
    _sceneChangedHandler = 0;
}

void AnimalMoveManager::LoadJostleManager() {
    engine::Ref<engine::GameObject> pet(gameObject());
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        kJostlePackage, kJostleTemplate, [pet](std::shared_ptr<engine::TemplateAsset> tree) {
            if (!tree) {
                if (!_jostleMissingLogged)
                    engine::Log::Warning(std::string("AnimalMoveManager: no ") + kJostleTemplate + " in package " +
                                         kJostlePackage + "; pets move without jostling");
                _jostleMissingLogged = true;
                return;
            }
            // Loading is asynchronous, and the pet may have been destroyed before the template
            // arrives.
            if (!pet) return;
            engine::GameObject* jostle = engine::Instantiate(tree, pet.get());
            if (!jostle) return;
            jostle->transform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            jostle->transform()->localScale(glm::vec3(1.0f));
        });
}

void AnimalMoveManager::ChangeMove(const std::string& moveName, AddMove add, std::function<void()> cancelNotify) {
    engine::Log::Info(gameObject()->name() + " ChangeMove : " + moveName);
    // A parked routine counts as running: the object is merely disabled and its move will carry
    // on, so a new change has to queue behind it.
    if (!_currentMove.IsRunning() && !_currentMove.IsParked()) {
        _currentMove = StartRoutine(ChangeRoutine(std::move(add)));
        return;
    }
    if (_nextMove.valid() && _cancelNotify) {
        // The callback is moved to a local before the call, so a nested ChangeMove that assigns
        // _cancelNotify cannot overwrite the function being run.
        auto cancel = std::move(_cancelNotify);
        cancel();
    }
    _nextMove = ChangeRoutine(std::move(add));
    _cancelNotify = std::move(cancelNotify);
}

void AnimalMoveManager::TakeOverPending() {
    _forceChange = false;
    _cancelNotify = nullptr;
    // The pending routine is taken out of _nextMove before it starts. The new routine waits for
    // _nextMove to become valid, so if it found itself still there it would end its own move at
    // once.
    engine::Routine next = std::move(_nextMove);
    _currentMove = StartRoutine(std::move(next));
}

engine::Routine AnimalMoveManager::ChangeRoutine(AddMove add) {
    while (!_initialized) co_await engine::NextFrame();
    engine::Ref<AnimalMoveCommon> move(add(*gameObject()));
    while (!_nextMove.valid()) co_await engine::NextFrame();

    if (_forceChange) {
        if (move) {
            move->ForceIdle();
            move->DestroyMove();
        }
        TakeOverPending();
        co_return;
    }
    // The callback may come after this routine has gone (the pet destroyed), so it raises a shared flag.
    auto left = std::make_shared<bool>(false);
    // An ordinary change waits for the move's own callback; the wait also ends if the move
    // disappears, so a lost move cannot block the queue.
    if (move) move->LeaveMove([left] { *left = true; });
    while (!*left && move) co_await engine::NextFrame();
    if (move) move->DestroyMove();
    // A change made while the old move was leaving has replaced the earlier pending one, so the
    // newest request is what starts here.
    TakeOverPending();
}

void AnimalMoveManager::DestroyMove() {
    if (_currentMove.IsRunning() || _currentMove.IsParked()) {
        // The pending change is cleared before the running routine is stopped, and the handle is
        // reset, so the forced idle requested at the end finds nothing running and starts
        // directly.
        _nextMove = engine::Routine();
        _cancelNotify = nullptr;
        StopRoutine(_currentMove);
        _currentMove.reset();
    }
    if (AnimalMoveCommon* move = AnimalMoveCommon::CurrentMove(gameObject())) {
        move->ForceIdle();
        move->DestroyMove();
    }
    ChangeAnimalMoveForce<AnimalMoveForceIdle>();
}

void AnimalMoveManager::SetInterior(Interior_Base* interior, std::function<void(Interior_Base*)> startNotify) {
    if (interior) {
        interior->StartAnimalMove(this, std::move(startNotify));
    } else if (startNotify) {
        startNotify(nullptr);
    }
}

}  // namespace Morvane
