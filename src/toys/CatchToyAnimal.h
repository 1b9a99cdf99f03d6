#pragma once
// CatchToyAnimal: the pet's move during throw-toy play. It walks the pet to a base position near
// the player and keeps it there idling and looking at a look target; on a throw the pet either
// follows the toy or, when the play chose it, chases it: a dog picks the toy up (or catches it in
// a pounce) and carries it back to its base, a cat pounces and strikes it away. A chase that ends
// without the toy asks the play for a new draw. It also gives the rewards of a throw.
// The rules: at most one action routine runs (a new action stops the old one); a pet leaves at
// once unless it is panting or stamping; the disc-catching pet derives from this class, so the
// order of the virtual operations is fixed.
#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"
#include "toys/CatchObjectToy.h"
#include "toys/CatchToyMoveSettings.h"

struct ThrowToyParam;

namespace Morvane {

class CatchToyAnimal : public AnimalMoveCommon {
public:
    using PetNotify = std::function<void(engine::GameObject*)>;
    using ReturnFinishNotify = std::function<void(engine::GameObject*, bool relottery)>;
    using CatchedNotify = std::function<void(engine::GameObject*, CatchObjectToy*)>;
    using Settings = std::shared_ptr<const CatchToyMoveSettings>;

    std::string CatchPositionName = "Nose";
    std::string StrokePositionName = "Brow";

    // ---- overrides of the move base
    bool IsSuddenLeave() override { return !_isTired && !_isIdleAction; }
    engine::Routine OnStopAndLeave() override;

    // ---- virtual operations (this order is shared with the disc pet)
    virtual void OnUpdate() {}
    virtual void SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid, glm::vec3 basePosition);
    virtual void SetMoveSettings(Settings catched, Settings follow, Settings back);
    virtual void FinishCatchToy(bool game);
    virtual void GiveReward(const ThrowToyParam& toyParam, bool posi_nega, bool stroke, bool current);
    virtual void SetBasePosition(glm::vec3 basePosition) { _basePosition = basePosition; }
    virtual float GetBackBasePositionMps();
    virtual float GetBasePositionCheckRange() { return _catchPositionRange; }
    virtual bool IsIdleStampAction() { return true; }
    virtual engine::Routine MoveBasePositionCoroutine();
    virtual engine::Routine OnStopIdleAction();
    virtual engine::Routine FollowCurrentObjectCoroutine();
    virtual engine::Routine CatchCurrentObjectCoroutine();
    virtual bool IsReLottery() { return true; }
    virtual void StartFollowToy(CatchObjectToy* toy, PetNotify returnStartNotify);
    virtual void DecideCatchToy(CatchObjectToy* toy, PetNotify returnStartNotify, ReturnFinishNotify returnFinishNotify);
    virtual void DecideCatchToy(ReturnFinishNotify returnFinishNotify);
    virtual void RegisterCatchedEvent(CatchedNotify catchedNotify) { _catchedNotify = std::move(catchedNotify); }
    virtual void RegisterFollowToyAnimal(PetNotify eventNotify) { _followToyNotify = std::move(eventNotify); }
    virtual int GetAnimalType();

    // ---- non-virtual
    int InfoID() const { return _infoID; }
    bool IsPunched() const { return _isPunched; }
    bool IsReadyCatch() const { return _isReadyCatch; }
    CatchObjectToy* FollowToy() const { return _followToy.get(); }
    int GratificationPoint() const { return _gratificationPoint; }
    void SetCatchToyAnimal(AnimalDataAccessorPtr accessor, int infoid);
    void SetBaseAttentionTransform(engine::Transform* t) { _baseAttentionTransform = t; }
    void SetAttentionTransform(engine::Transform* t);
    glm::vec3 GetCatchPosition() const;
    engine::Transform* GetStrokeTransform() const { return _strokeTransform.get(); }
    void NeckToAttentionPoint();
    float GetJawValue();
    bool GetJumpTrigger(float range) const;
    void DoCatchedObject();
    void DoReleaseObject();
    void IncreaseGratificationPoint(CatchObjectToy* toy);
    // Whether the toy it follows is in its mouth.
    bool HoldsToy() const;

    engine::Routine IdlePositionCoroutine();
    engine::Routine DoPickup();
    engine::Routine PounceCoroutine();
    engine::Routine OnJawControl();
    engine::Routine OnSetCatchToyAnimal();

    // The likes (0 to 4) a throw of `toyParam` counts for the pet with `record`.
    static int CountLikes(const AnimalSaveData& record, const ThrowToyParam& toyParam, bool posi_nega);

protected:
    void Update() override { OnUpdate(); }

    void StartAction(engine::Routine routine);
    engine::Routine WaitForDriver();
    engine::Routine LookWhileWaiting(float seconds);
    void Steer(glm::vec3 target, glm::vec3 from);
    glm::vec3 AttentionPosition() const;
    bool IsDog() const;    // a dog's record, or none
    bool IsCat() const;    // a cat's record
    int ToyLevel() const;  // the record's toy level, 0 without a record
    float WorldScale() const;

    Settings _catchedSettings, _followSettings, _backSettings;
    engine::Ref<CatchObjectToy> _followToy;
    PetNotify _returnStartNotify;
    ReturnFinishNotify _returnFinishNotify;
    CatchedNotify _catchedNotify;
    PetNotify _followToyNotify;
    AnimalDataAccessorPtr _animalDataAccessor;
    glm::vec3 _basePosition{0.0f};
    engine::Ref<engine::Transform> _baseAttentionTransform, _attentionTransform;
    engine::Ref<engine::Transform> _catchTransform, _strokeTransform;
    float _catchPositionRange = 0.0f;
    engine::RoutineHandle _actionCoroutine, _jawCoroutine;
    unsigned _actionStarts = 0;  // StartAction calls so far
    int _infoID = 0;
    bool _isTired = false;
    bool _isIdleAction = false;
    bool _returnToy = false;
    bool _isPunched = false;
    bool _isReadyCatch = false;
    int _gratificationPoint = 0;
};

}  // namespace Morvane
