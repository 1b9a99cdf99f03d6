#pragma once
// Hide points: where the pet hides during hide-and-seek, and the procedure that hides it there
// and brings it back. A pet hide point (HidePoint_Animal) puts the live pet at a hiding spot of
// the room in a pose; an interior hide point (HidePoint_Interior) hides the live pet and puts a
// hiding model (a variant of one of the room's small interiors with a pet model inside, dressed
// as the pet) in that interior's place. The game seeks TargetAnimal: the live pet, or the pet
// model inside the hiding model.
//
// The rules: whatever the kind, the restore leaves the pet at the world origin with no rotation
// and its mind running again, the hidden small interior visible again, and (IsNeedDestroy) the
// hide point's own object destroyed. An interior hide point that got no hiding model (no row for
// the interior, or a model that did not load) has no TargetAnimal.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "content/param/PlayTables.h"  // HideAnimalPoseType
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

enum class HidePointType { None = 0, Animal = 1, Interior = 2 };

// One small interior the pet may hide in (the room builds the list).
struct HideAndSeekInteriorData {
    int id = -1;                                  // master id of the small interior standing there
    engine::Ref<engine::GameObject> locator;      // the locator holding it; inactive while the pet hides there
    engine::Ref<engine::GameObject> pointOwner;   // where to look for a HideAndSeekInteriorLocator
    bool isFavorite = false;                      // a catnip point of the room names it
    bool IsValid() const { return id > 0; }
};

// A hiding spot of a room's hiding-spot set; its transform is the spot.
class HideAndSeekAnimalLocator : public engine::Behaviour {
public:
    int _level = 0;  // the lowest hide-and-seek level at which the spot may be used
    bool _isValidA = false, _isValidB = false, _isValidC = false;

    int Level() const { return _level; }
    bool IsValidGrade(int grade) const;
};

// Where a hiding model stands on its interior (marker).
class HideAndSeekInteriorLocator : public engine::Behaviour {};
// Marker for the hiding-spot templates.
class HideAndSeekLocationController : public engine::Behaviour {};

// A completion action and whether it has been called. Step routines wait on it a frame at a
// time (`while (!latch) co_await engine::NextFrame();`), so no callable is ever a temporary of a
// co_await expression (GCC 12 destroys those twice).
class CallbackLatch {
public:
    std::function<void()> Done() const {
        return [flag = _flag] { *flag = true; };
    }
    explicit operator bool() const { return *_flag; }

private:
    std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

class HidePointBase : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    int Level() const { return _level; }
    engine::GameObject* TargetAnimal() const { return _targetAnimal.get(); }
    bool IsNeedDestroy() const { return _isNeedDestroy; }
    void IsNeedDestroy(bool value) { _isNeedDestroy = value; }

    virtual void HideAnimal(engine::GameObject* animal, AnimalDataAccessorPtr record,
                            const HideAndSeekInteriorData& interiorData, Action finishNotify);
    virtual void FinishHideAndSeek(Action finishNotify);
    virtual HidePointType GetType() const { return HidePointType::None; }


protected:
    virtual engine::Routine OnHideAction(engine::GameObject* animal, AnimalDataAccessorPtr record,
                                         HideAndSeekInteriorData interiorData, Action finishNotify);
    virtual engine::Routine OnFinishAction(Action finishNotify);

    // Forces the move on the pet; the latch is set once the move manager has created it (or
    // dropped the change). Without a manager it is set at once.
    template <class Move>
    static CallbackLatch ForceMove(engine::GameObject* pet, std::function<void(Move*)> created = nullptr) {
        CallbackLatch latch;
        AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet);
        if (!manager) {
            latch.Done()();
            return latch;
        }
        manager->ChangeAnimalMoveForce<Move>([done = latch.Done(), created](Move* move) {
            if (created) created(move);
            done();
        }, latch.Done());
        return latch;
    }
    // The pet at the world origin with no rotation, in forced idle (set when it is).
    static CallbackLatch PlaceAtOrigin(engine::GameObject* pet);
    void DestroyIfNeeded();

    int _level = 0;
    engine::Ref<engine::GameObject> _targetAnimal;
    bool _isNeedDestroy = false;
};

// The pet's move while it hides at a spot: stands there and holds a pose.
class HideAndSeekAnimal : public AnimalMoveCommon {
public:
    using Action = std::function<void()>;

    void Init(AnimalDataAccessorPtr record) { _animalDataAccessor = std::move(record); }
    void StartHide(glm::vec3 position, Action finishNotify);
    void FinishHideAndSeek(Action finishNotify) {
        if (finishNotify) finishNotify();
    }
    // Sit without a row at or below the hide-and-seek level, else one such row's pose.
    static HideAnimalPoseType LotteryPose();

protected:
    virtual engine::Routine OnHide(glm::vec3 position, Action finishNotify);

    AnimalDataAccessorPtr _animalDataAccessor;
};

// The hiding model standing in for a small interior, with the pet model inside.
class HideAndSeekInterior : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    void Init(const HideAndSeekInteriorData& interiorData, AnimalDataAccessorPtr record);
    void StartHide(Action finishNotify);
    // Removes the hiding model and reports at once.
    void FinishHideAndSeek(Action finishNotify);
    engine::GameObject* AnimalObject() const { return _animalObject.get(); }
    engine::GameObject* InteriorObject() const { return _interiorObject.get(); }

protected:
    virtual engine::Routine OnHide(Action finishNotify);

    HideAndSeekInteriorData _interiorData;
    AnimalDataAccessorPtr _animalDataAccessor;
    std::shared_ptr<engine::TemplateAsset> _interiorPrefab;
    engine::Ref<engine::GameObject> _interiorObject;
    engine::Ref<engine::GameObject> _animalObject;
};

class HidePoint_Animal : public HidePointBase {
public:
    HidePointType GetType() const override { return HidePointType::Animal; }
    HideAndSeekAnimal* HideAnimalMove() const { return _hideAnimal.get(); }

protected:
    engine::Routine OnHideAction(engine::GameObject* animal, AnimalDataAccessorPtr record,
                                 HideAndSeekInteriorData interiorData, Action finishNotify) override;
    engine::Routine OnFinishAction(Action finishNotify) override;

    engine::Ref<HideAndSeekAnimal> _hideAnimal;
    AnimalDataAccessorPtr _animalDataAccessor;
};

class HidePoint_Interior : public HidePointBase {
public:
    HidePointType GetType() const override { return HidePointType::Interior; }
    HideAndSeekInterior* Interior() const { return _interior.get(); }

protected:
    engine::Routine OnHideAction(engine::GameObject* animal, AnimalDataAccessorPtr record,
                                 HideAndSeekInteriorData interiorData, Action finishNotify) override;
    engine::Routine OnFinishAction(Action finishNotify) override;

    engine::Ref<engine::GameObject> _animal;
    AnimalDataAccessorPtr _animalDataAccessor;
    HideAndSeekInteriorData _interiorData;
    engine::Ref<HideAndSeekInterior> _interior;
};

// Registers the locator and marker types for the hiding-spot templates.
void RegisterHidePointTypes();

}  // namespace Morvane
