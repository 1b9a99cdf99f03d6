#pragma once
// The meal mode: one object made from "eat_food_container"/"EatFoodContainer" by the room. The
// room registers every pet of the room (AddContainerAnimal), then starts the mode with its finish
// callback. Each hungry pet gets a bowl on a bowl place of the location and is walked to it
// behind a wipe; the player chooses a food per bowl in the meal menu (EatFoodHUD) and starts;
// every pet eats (EatFoodAnimal), each result is shown with its reward, one after the other, and
// the finish callback runs. A full pet gets no bowl: it is placed near the camera and called.
// The water refill mode (WaterRefillContainer) derives from every class here.
// The rules: menu pet i eats from bowl i (a pet joins the menu only once it has a bowl, and the
// offset of a bowl's dishes follows the breed of its own pet); one item of the stock is taken per
// bowl with food at the start, and a food with nothing left is not served; leaving the menu
// without starting cancels (nothing eaten, no item taken, no reward); the finish runs once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class AnimalMoveManager;
class EatFoodCamera;
class EatFoodHUD;
class EatFoodImpl;
class EatFoodContainerLocation;
class EatFoodContainerObject;

struct EatFoodAnimalData {
    EatFoodAnimalData(engine::GameObject* pet, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify)
        : _gameObject(pet), _animalData(std::move(accessor)), _finishNotify(std::move(finishNotify)) {}
    engine::Ref<engine::GameObject> _gameObject;
    AnimalDataAccessorPtr _animalData;
    std::function<void()> _finishNotify;
};

// Dish offsets per breed (scene values).
struct FoodContainerDistance_dog {
    glm::vec3 Shiba{0.0f}, Chihuahua{0.0f}, ToyPoodle{0.0f}, LabradorRetriever{0.0f}, FrenchBulldog{0.0f},
        GermanShepherd{0.0f};
    // The offset of a DogType number; zero outside the table.
    glm::vec3 At(int type) const;
};
struct FoodContainerDistance_cat {
    glm::vec3 Mike{0.0f}, ScottishFold{0.0f}, AmericanShorthair{0.0f}, Bengal{0.0f}, Abyssinian{0.0f},
        RussianBlue{0.0f}, BritishShorthair{0.0f}, ExoticShorthair{0.0f};
    glm::vec3 At(int type) const;
};

class EatFoodContainer : public engine::Behaviour {
public:
    static constexpr const char* kName = "EatFoodContainer";
    static constexpr const char* EMPTY_TEXT_ID = "EatFood_Empty";
    static constexpr int FULL_LEVEL = 3;  // a pet above this level is not fed
    static constexpr float ACTION_TIME_MIN = 7.0f, ACTION_TIME_MAX = 12.0f;

    bool IsGoShop = false;

    void AddContainerAnimal(engine::GameObject* pet, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify);
    void AddContainerAnimal(const std::vector<EatFoodAnimalData>& animals);
    virtual void StartContainer(std::function<void()> finishNotify);

    bool Initialized() const { return _initialized; }
    bool IsCancel() const { return _isCancel; }
    int FinishCount() const { return _finishEatFoodCount; }
    const std::vector<engine::Ref<EatFoodContainerObject>>& Containers() const { return _containerObjects; }
    const std::vector<engine::Ref<engine::GameObject>>& EatAnimals() const { return _eatAnimals; }
    EatFoodHUD* HUD() const { return _eatfoodHUD.get(); }
    EatFoodCamera* Camera() const { return _eatfoodCamera.get(); }
    EatFoodContainerLocation* Location() const { return _eatfoodLocation.get(); }

    static void RegisterType();

protected:
    void Start() override;

    virtual engine::Routine OnStartContainer();
    virtual engine::Routine OnAddContainerAnimal(EatFoodAnimalData data);
    virtual engine::Routine OnFullAnimalPut(engine::Ref<engine::GameObject> pet, int index);
    virtual void SetReadyContainers();
    virtual engine::Routine IsEmptyAnimals(std::function<void()> finishNotify);

    // The HUD's callbacks.
    void ChangeFood(int petIndex, int foodId);
    void ChangeFocus(int petIndex);
    // Runs the mode's finish callback (once).
    void Finish(const std::function<void()>& finishNotify);
    // Lists a registered pet; one that needs nothing (`satisfied`) is put aside and counted
    // finished. False when the pet takes no part (also without a pet object).
    bool Enlist(const EatFoodAnimalData& data, bool satisfied);
    // Counts a pet finished and runs its own callback.
    void PetFinished(const std::function<void()>& notify);
    bool AllFinished() const { return _finishEatFoodCount >= static_cast<int>(_eatAnimals.size()); }
    engine::Routine WaitWipe();
    // Forced idle, then the mode's pet move (InstallEatMove), each awaited; false when the pet went.
    engine::Routine TakeOver(const engine::Ref<engine::GameObject>& pet, const std::shared_ptr<bool>& ok);
    virtual void InstallEatMove(engine::GameObject& pet, std::function<void()> started);
    // Places a pet that does not eat near the camera's framing of the first bowl and calls it: at
    // (index - 1) x stepDegrees behind it, at the framing's distance or (waterDistance) 0.5 m for
    // index 1 and 2.5 m for the others. (Child routines take arguments by reference or as plain
    // values: an argument with a destructor in a co_await expression is not safe with every
    // compiler.)
    engine::Routine PutAside(const engine::Ref<engine::GameObject>& pet, int index, float stepDegrees, bool waterDistance);
    engine::Routine WaitDialog(const std::string& text);
    // The end both modes share: the pets' list and the bowls cleared, the HUD closed (waited for).
    engine::Routine ClearAndCloseHUD();

    engine::Ref<EatFoodCamera> _eatfoodCamera;
    engine::Ref<EatFoodHUD> _eatfoodHUD;
    engine::Ref<EatFoodContainerLocation> _eatfoodLocation;
    bool _initialized = false;
    bool _shortLoading = false;
    std::function<void()> _finishNotify;
    std::vector<engine::Ref<EatFoodContainerObject>> _containerObjects;
    std::vector<engine::Ref<engine::GameObject>> _eatAnimals;
    int _focusTargetIndex = 0;
    bool _isCancel = false;
    int _finishEatFoodCount = 0;
    bool _finished = false;
};

class EatFoodContainerLocation : public engine::Behaviour {
public:
    float Radius = 0.3f;
    std::shared_ptr<engine::TemplateAsset> DryFoodContainer, WetFoodContainer, DryFoodLargeContainer, WetFoodLargeContainer;
    std::vector<glm::vec3> ApproachPos{glm::vec3(0.0f)};
    FoodContainerDistance_dog dogPos;
    FoodContainerDistance_cat catPos;

    const FoodContainerDistance_dog& DogPos() const { return dogPos; }
    const FoodContainerDistance_cat& CatPos() const { return catPos; }

    // The bowl place for a pet (its world scale, a large bowl, its record for the dish offset):
    // the first place without a bowl gets a new one; with none left, the first bowl with a free
    // approach point is shared; else none.
    virtual engine::GameObject* PutFoodContainer(float scale, bool large, const AnimalDataAccessor* owner);
    virtual EatFoodContainerObject* AddContainerObject(engine::GameObject* place);
    virtual EatFoodContainerObject* GetContainerObject(engine::GameObject* place);
    void RemoveAllFoodContainer();
    // The dish offset of a pet's breed (zero for another animal or a type outside the tables).
    glm::vec3 BreedOffset(const AnimalDataAccessor* pet) const;

    static void RegisterType();

protected:
    // The placing shared with the water bowl; `isNew` tells a new bowl from a shared one.
    engine::GameObject* PlaceBowl(float scale, bool large, const AnimalDataAccessor* owner, bool& isNew);
};

class EatFoodContainerObject : public engine::Behaviour {
public:
    std::vector<glm::vec3> ApproachPos{glm::vec3(0.0f)};
    // The per-breed offset of the dishes; applied once, at the first food set after it.
    glm::vec3 ContainerPosOffset() const { return _containerPosOffset; }
    void ContainerPosOffset(glm::vec3 offset) {
        _containerPosOffset = offset;
        _hasOffset = true;
    }

    bool IsHaveSpace() const { return _reservedIDs.size() < ApproachPos.size(); }
    int ReserveApproachPosition(glm::vec3 petPosition, glm::vec3& bowlPosition, glm::vec3& approachPoint);
    void ReleaseApproach(int index);
    void SetApproachParam(float tolerance, glm::vec3 petPosition);
    EatFoodImpl* CreateContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale);
    void CreateDryContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale);
    void CreateWetContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale);
    void SetDeactiveContainer();
    virtual void SetDryContainer(float remain);
    virtual void SetWetContainer(float remain);
    void SetFoodContainer(float remain);
    virtual void SetFoodItemId(int foodId);
    void SetReady(float actionTime) {
        _isReady = true;
        _actionTime = actionTime;
    }
    virtual bool IsSetFoodItem() const { return _remainContents >= 0.0f; }
    int GetFoodLevel() const;
    virtual float DecreaseContents(float amount, int approachIndex);

    int FoodID() const { return _foodID; }
    bool IsReady() const { return _isReady; }
    float GetActionTime() const { return _actionTime; }
    float GetRemainContents() const { return _remainContents; }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    void SetAppproachPos(std::vector<glm::vec3> points) { ApproachPos = std::move(points); }
    bool IsApproachMulti() const { return ApproachPos.size() > 1; }
    int ReservedCount() const { return static_cast<int>(_reservedIDs.size()); }
    EatFoodImpl* DryDish() const { return _dryFoodInstance.get(); }
    EatFoodImpl* WetDish() const { return _wetFoodInstance.get(); }
    virtual void InitTempPosition() {}
    virtual void UpdateTempPosition() {}

protected:
    void LateUpdate() override { OnLateUpdate(); }
    virtual void OnLateUpdate();
    void ApplyOffsetOnce();

    float _radius = 0.0f;
    float _scale = 1.0f;
    std::vector<int> _reservedIDs;
    engine::Ref<EatFoodImpl> _dryFoodInstance, _wetFoodInstance;
    bool _isReady = false;
    int _foodID = -1;
    float _remainContents = 1.0f;
    float _actionTime = 0.0f;
    float _approachRange = 0.0f;
    glm::quat _approachRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _containerPosOffset{0.0f};
    bool _hasOffset = false;
    bool _offsetApplied = false;
};

}  // namespace Morvane
