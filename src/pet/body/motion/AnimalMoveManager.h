#pragma once
// AnimalMoveManager: the one scheduler of a pet's moves. It holds at most one current move and
// at most one pending change, and hands the pet over in order: the old move is asked to leave
// (it may first bring the pet to a halt), is destroyed, and only then the new move is added.
// While a move runs, several changes in one frame start only the newest (each dropped change hears
// its cancel callback); with nothing running a change starts in the same frame.
// The rule: a forced change stops the old move at once instead of letting it leave, and a forced
// change made while nothing runs keeps the force for the next change.
#include <functional>
#include <string>

#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace Morvane {

class Interior_Base;

class AnimalMoveManager : public engine::Behaviour {
public:
    static constexpr const char* kJostlePackage = "jostle_manager";
    static constexpr const char* kJostleTemplate = "JostleManager";

    // The pet's manager, added when it has none; null for no object.
    static AnimalMoveManager* GetMoveManager(engine::GameObject* pet);

    template <class MoveClass>
    void ChangeAnimalMove(std::function<void(MoveClass*)> startNotify = nullptr, std::function<void()> cancelNotify = nullptr) {
        static_assert(std::is_base_of_v<AnimalMoveCommon, MoveClass>, "a move derives from AnimalMoveCommon");
        ChangeMove(ShortTypeName<MoveClass>(), [startNotify](engine::GameObject& pet) {
            MoveClass* move = pet.AddComponent<MoveClass>();
            move->AnimationAttachment();
            if (startNotify) startNotify(move);
            return static_cast<AnimalMoveCommon*>(move);
        }, std::move(cancelNotify));
    }

    template <class MoveClass>
    void ChangeAnimalMoveForce(std::function<void(MoveClass*)> startNotify = nullptr,
                               std::function<void()> cancelNotify = nullptr) {
        _forceChange = true;
        ChangeAnimalMove<MoveClass>(std::move(startNotify), std::move(cancelNotify));
    }

    // Drops everything and leaves the pet in forced idle.
    void DestroyMove();
    // Hands the pet to a piece of furniture, which swaps in its own move; with none the start
    // callback hears none at once.
    void SetInterior(Interior_Base* interior, std::function<void(Interior_Base*)> startNotify);

    bool Initialized() const { return _initialized; }
    bool HasPendingChange() const { return _nextMove.valid(); }

    // The jostle template's absence is logged once per run (tests reset it).
    static void Reset() { _jostleMissingLogged = false; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    using AddMove = std::function<AnimalMoveCommon*(engine::GameObject&)>;

    void ChangeMove(const std::string& moveName, AddMove add, std::function<void()> cancelNotify);
    engine::Routine ChangeRoutine(AddMove add);
    void TakeOverPending();
    void LoadJostleManager();

    engine::RoutineHandle _currentMove;
    engine::Routine _nextMove;
    std::function<void()> _cancelNotify;
    bool _forceChange = false;
    bool _initialized = false;
    int _sceneChangedHandler = 0;
    static inline bool _jostleMissingLogged = false;
};

}  // namespace Morvane
