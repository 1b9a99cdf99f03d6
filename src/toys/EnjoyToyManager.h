#pragma once
// EnjoyToyManager: the controller of throw-toy play, on the root of the template
// "enjoy_toy_manager"/"EnjoyToyManager" beside the thrower (CatchToyPlayer) and the throw camera,
// with the HUD below. It owns the taking-part pets: installs the toy-chasing move on each, gives
// every pet a base position near the player, draws for every throw the pet that goes for the toy,
// passes the rewards on and gives the pets back to their own mind at the end.
// The rules: a hungry pet is listed but sits out (keeps its mind, no card, no chase); at the end
// only the pets whose mind was detached get it back; the room's callback runs once.
#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "save/AnimalDataAccessor.h"
#include "toys/CatchToyAnimal.h"
#include "toys/CatchToyMoveSettings.h"

namespace Morvane {

class CatchToyCamera;
class CatchToyHUD;
class CatchToyPlayer;

// One playing pet and its record.
struct CatchToyAnimalData {
    CatchToyAnimalData(engine::GameObject* obj_, AnimalDataAccessorPtr accessor_) : obj(obj_), accessor(std::move(accessor_)) {}
    engine::Ref<engine::GameObject> obj;
    AnimalDataAccessorPtr accessor;
};

class EnjoyToyManager : public engine::Behaviour {
public:
    static constexpr const char* kName = "EnjoyToyManager";
    static constexpr const char* ATTENTION_NAME = "AttentionTarget";
    using Settings = std::shared_ptr<const CatchToyMoveSettings>;
    using PetNotify = CatchToyAnimal::PetNotify;
    using ReturnFinishNotify = CatchToyAnimal::ReturnFinishNotify;

    // ---- tuning
    Settings CatchedMoveSettings, FollowMoveSettings, BackMoveSettings;
    glm::vec2 BackPositionRange{0.7f, 0.9f};

    void StartEnjoyToy(std::function<void()> finishNotify);
    void AddEnjoyToyAnimal(const CatchToyAnimalData& data);
    void AddEnjoyToyAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor);
    void AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& data);

    CatchToyAnimal* ThrowToy(CatchObjectToy* toy, float power, PetNotify returnNotify, ReturnFinishNotify finishNotify);
    CatchToyAnimal* LotteryDecideAnimal(CatchObjectToy* toy, CatchToyAnimal* lastAnimal, PetNotify returnNotify,
                                        ReturnFinishNotify finishNotify);
    void SetBasePositionToAnimals(glm::vec3 position, glm::quat rotation, CatchToyAnimal* inFront);
    void CreateBackPositions(glm::vec3 position, glm::quat rotation, bool inFront);
    glm::vec3 PopBackPositions(float scale, int fixIndex);
    void CreateAttentionTarget(glm::vec3 position);
    void SetAttentionTransformToAnimals(engine::Transform* attention);
    void GiveRewards(CatchObjectToy* toy, bool posi_nega, bool stroke, CatchToyAnimal* currentAnimal);
    void IncreaseGratificationPoint(CatchObjectToy* toy);
    void FinishSetlement();

    // ---- what the play holds
    const std::vector<engine::Ref<engine::GameObject>>& Animals() const { return _toyAnimals; }
    const std::vector<glm::vec3>& BackPositions() const { return _backPositions; }
    const std::vector<bool>& BackPositionsUsed() const { return _backPositionsUsed; }
    engine::GameObject* AttentionTarget() const { return _baseAttention.get(); }
    CatchToyPlayer* Player() const { return _catchToyPlayer.get(); }
    CatchToyHUD* HUD() const { return _toyHUD.get(); }
    bool IsInitialized() const { return _initialized; }
    // The toy move of a listed pet (none for a pet that sits out or has not joined yet).
    static CatchToyAnimal* ToyMove(engine::GameObject* animal);

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OnStartEnjoyToy();
    engine::Routine OnAddEnjoyToyAnimal(engine::Ref<engine::GameObject> animal, AnimalDataAccessorPtr accessor);
    engine::Routine NoTaker(engine::Ref<CatchObjectToy> toy, ReturnFinishNotify finishNotify);
    int CountToyMoves() const;

    std::vector<engine::Ref<engine::GameObject>> _toyAnimals;
    std::vector<AnimalDataAccessorPtr> _toyAccessor;
    std::vector<bool> _detached;  // per listed pet: its mind was detached by the join
    int _infoIDs = 0;
    engine::Ref<CatchToyHUD> _toyHUD;
    engine::Ref<CatchToyCamera> _catchToyCamera;
    engine::Ref<CatchToyPlayer> _catchToyPlayer;
    bool _initialized = false;
    engine::Ref<engine::GameObject> _baseAttention;
    std::function<void()> _finishNotify;
    glm::vec3 _backPositionRoot{0.0f};
    std::vector<glm::vec3> _backPositions;
    std::vector<bool> _backPositionsUsed;
};

}  // namespace Morvane
