#pragma once
// EatFoodContainer and WaterRefillContainer (so far): the meal and water modes' components on
// the templates "eat_food_container"/"EatFoodContainer" and
// "water_refill_container"/"WaterRefillContainer". The room adds every pet, then starts the
// mode; feeding and refilling come with meals, and until then the mode is a panel that the
// player closes. A meal while the player owns no food asks "Food_Go_Shop" instead; yes sets
// IsGoShop. The rule: the start's finishNotify runs once, when the mode ends.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class EatFoodContainer : public FeaturePanel {
public:
    static constexpr const char* kName = "EatFoodContainer";
    static constexpr const char* NO_FOOD_TEXT_ID = "Meal_DoNotHaveItem";
    static constexpr const char* GO_SHOP_TEXT_ID = "Food_Go_Shop";

    struct ContainerAnimal {
        engine::Ref<engine::GameObject> animal;
        AnimalDataAccessorPtr accessor;
        std::function<void()> finishNotify;
    };

    void AddContainerAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor,
                            std::function<void()> finishNotify);
    virtual void StartContainer(std::function<void()> finishNotify);

    // The player chose the food shop from the no-food question.
    bool IsGoShop = false;
    const std::vector<ContainerAnimal>& Animals() const { return _animals; }

    static void RegisterType();

protected:
    void Finish();

    std::vector<ContainerAnimal> _animals;
    std::function<void()> _finishNotify;
};

class WaterRefillContainer : public EatFoodContainer {
public:
    static constexpr const char* kName = "WaterRefillContainer";
    void StartContainer(std::function<void()> finishNotify) override;
    static void RegisterType();
};

}  // namespace Morvane
