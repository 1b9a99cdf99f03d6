#pragma once
// EatFoodAnimal: the pet's move in the meal mode. Set on its bowl, it starts one metre beyond the
// bowl on its approach side, walks up to it, waits (idle, sit or stamp stays) until the food is
// served, eats a share of the portion by its fullness and taste, idles out the shared action
// time and reports. At the end of the mode it gives the meal reward, supplies the result text and
// gets its mind back. EatFoodAnimalLeave walks a pet a little away from a bowl and gives it its
// mind back (the water pet uses it).
// The rules: the finish callback runs once; a pet that did not eat gets neither result nor reward.
#include <functional>
#include <string>

#include "care/meal/MealController.h"
#include "engine/Routine.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class EatFoodContainerObject;

class EatFoodAnimal : public AnimalMoveCommon {
public:
    static constexpr float APPROACH_MPS = 0.4f;
    static constexpr float NEAR_FACTOR = 0.18f;
    static constexpr float FACING_DEGREES = 5.0f;
    static constexpr float EXCITE_SPEED = 1.2f;
    static constexpr const char* EXCITE_STATE = "EatExcite";

    void AnimationAttachment() override;
    virtual void SetContainerAnimal(EatFoodContainerObject* bowl, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify);
    virtual void GiveReward();
    virtual void FinishEatFood();
    virtual bool IsEatResult() const;
    virtual std::string GetResultText() const;
    engine::GameObject* GetResultFocus() const;
    void CancelEatFood();

    EatFoodContainerObject* Bowl() const { return _foodContainer.get(); }
    FoodFavorite Favorite() const { return _favorite; }
    bool HasEaten() const { return _hasEaten; }
    bool IsTired() const { return _isTired; }
    int ReservedApproach() const { return _reserveContainerID; }

    // The share of the portion a pet eats and whether it is excited, by fullness level and taste
    // (no record: all of it, calm).
    struct Share {
        float share = 1.0f;
        bool excited = false;
        bool fast = false;  // the excited eating plays EXCITE_SPEED times as fast
    };
    static Share ShareFor(int fullLv, FoodFavorite favorite);

protected:
    virtual engine::Routine OnSetContainerAnimal();
    virtual engine::Routine WaitReadyFoodContainer();
    engine::Routine ApproachContainer();
    engine::Routine TiredControl();
    engine::Routine EatFood(float actionTime);
    engine::Routine IdleStay();
    engine::Routine SitStay();
    engine::Routine StampStay();
    // Runs one animation action and waits for its state. (Child routines here take only plain
    // values: an argument with a destructor in a co_await expression is not safe with every
    // compiler.)
    using PlayCall = void (*)(AnimalAnimationCommon&, AnimalAnimationCommon::Action);
    engine::Routine Play(PlayCall call);
    // Waits `seconds` or until the bowl is ready.
    engine::Routine WaitOrReady(float seconds);
    void RunBehaviour(engine::Routine routine);
    void NotifyFinish();
    void ReleaseApproach();
    float NearRadius() const;
    void LookAtCamera(bool on);
    bool IsDog() const;

    engine::Ref<EatFoodContainerObject> _foodContainer;
    AnimalDataAccessorPtr _animalDataAccessor;
    std::function<void()> _finishNotify;
    engine::RoutineHandle _actionCoroutine;
    engine::RoutineHandle _setRoutine;
    int _reserveContainerID = -1;
    bool _isTired = false;
    FoodFavorite _favorite = FoodFavorite::Normal;
    bool _hasEaten = false;
};

class EatFoodAnimalLeave : public AnimalMoveCommon {
public:
    void StartLeave(AnimalDataAccessorPtr accessor);
    glm::vec3 Target() const { return _target; }

private:
    engine::Routine Leave();

    AnimalDataAccessorPtr _animalDataAccessor;
    glm::vec3 _target{0.0f};
    engine::RoutineHandle _leave;
};

}  // namespace Morvane
