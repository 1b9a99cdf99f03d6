/*
 * Runs the meal and water modes as panels that report back through one stored callback.
 * StartContainer stores the callback and opens the panel, and closing it or answering yes leads to
 * Finish. The caller reads IsGoShop afterwards, so each meal start clears it first.
 */
#include "care/EatFoodContainer.h"

#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

bool OwnsFood() {
    for (const auto& food : UserData::GetFoodDataList())
        if (food.count > 0) return true;
    return false;
}

}  // namespace

void EatFoodContainer::AddContainerAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor,
                                          std::function<void()> finishNotify) {
    _animals.push_back({animal, std::move(accessor), std::move(finishNotify)});
}

void EatFoodContainer::StartContainer(std::function<void()> finishNotify) {
    _finishNotify = std::move(finishNotify);
    IsGoShop = false;
    if (OwnsFood()) {
        Open(kName, kName, [this] { Finish(); });
        return;
    }
    const std::string question = TextData::GetText(NO_FOOD_TEXT_ID) + "\n" + TextData::GetText(GO_SHOP_TEXT_ID);
    Open(kName, question, [this] { Finish(); }, {{"Reward_Yes", [this] {
                                                      IsGoShop = true;
                                                      Finish();
                                                  }}});
}

void EatFoodContainer::Finish() {
    // Moved to a local and cleared before the call, so a second Finish does nothing and the
    // callback may itself start the container again without its new callback being wiped.
    auto finish = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (finish) finish();
}

void EatFoodContainer::RegisterType() { engine::ComponentRegistry::Register<EatFoodContainer>(kName); }

void WaterRefillContainer::StartContainer(std::function<void()> finishNotify) {
    _finishNotify = std::move(finishNotify);
    Open(kName, kName, [this] { Finish(); });
}

void WaterRefillContainer::RegisterType() { engine::ComponentRegistry::Register<WaterRefillContainer>(kName); }

}  // namespace Morvane
