#pragma once
// The water refill mode: the meal mode with one water bowl shared by every thirsty pet
// ("water_refill_container"/"WaterRefillContainer"). Nothing is chosen: drinking starts as soon
// as the HUD opens; each pet's thirst drops while it drinks, and as it finishes it gets its
// reward and walks away with its mind back. With nobody thirsty the player hears "Refill_Empty".
// The rules: the mode finishes once (also when the location offers no place); a pet that did not
// drink gets no reward; nothing is taken from the stock.
#include <memory>
#include <vector>

#include "care/meal/EatFoodAnimal.h"
#include "care/meal/EatFoodContainer.h"

namespace Morvane {

class WaterRefillContainer : public EatFoodContainer {
public:
    static constexpr const char* kName = "WaterRefillContainer";
    static constexpr const char* EMPTY_TEXT_ID = "Refill_Empty";
    static constexpr int THIRST_LEVEL = 3;  // a pet above this level does not drink

    static void RegisterType();

protected:
    engine::Routine OnStartContainer() override;
    engine::Routine OnAddContainerAnimal(EatFoodAnimalData data) override;
    engine::Routine OnFullAnimalPut(engine::Ref<engine::GameObject> pet, int index) override;
    void SetReadyContainers() override;
    engine::Routine IsEmptyAnimals(std::function<void()> finishNotify) override;
    void InstallEatMove(engine::GameObject& pet, std::function<void()> started) override;
};

class WaterRefillContainerLocation : public EatFoodContainerLocation {
public:
    std::shared_ptr<engine::TemplateAsset> RippleEffect;
    std::vector<float> ScaleMultiplier = std::vector<float>(8, 0.0f);
    int AnimalType = 0;

    engine::GameObject* PutFoodContainer(float scale, bool large, const AnimalDataAccessor* owner) override;
    EatFoodContainerObject* AddContainerObject(engine::GameObject* place) override;
    EatFoodContainerObject* GetContainerObject(engine::GameObject* place) override;
};

class WaterRefillContainerObject : public EatFoodContainerObject {
public:
    static constexpr float RIPPLE_SECONDS = 1.0f;

    bool IsSetFoodItem() const override { return true; }
    void SetDryContainer(float remain) override { SetWetContainer(remain); }
    void SetFoodItemId(int foodId) override;
    float DecreaseContents(float amount, int approachIndex) override;
    void SetRippleEffect(std::shared_ptr<engine::TemplateAsset> ripple) { _rippleEffect = std::move(ripple); }
    const std::vector<engine::Ref<engine::GameObject>>& Ripples() const { return _rippleObject; }

protected:
    void Awake() override;
    void Update() override;
    void OnLateUpdate() override {}

private:
    void CreateRipples();
    void PlayRipple(int index);

    std::shared_ptr<engine::TemplateAsset> _rippleEffect;
    std::vector<engine::Ref<engine::GameObject>> _rippleObject;
    std::vector<float> _rippleTime;
};

class WaterRefillAnimal : public EatFoodAnimal {
public:
    static constexpr float DRINK_START_DELAY = 0.2f;

    void GiveReward() override;
    void FinishEatFood() override;
    bool IsEatResult() const override { return false; }
    std::string GetResultText() const override { return {}; }
    // Lowers the thirst; true once it is gone (at once without a record).
    bool IncreaseAnimalStomach(float amount);

protected:
    engine::Routine WaitReadyFoodContainer() override;

private:
    engine::Routine WaterRefill(float actionTime);
};

}  // namespace Morvane
