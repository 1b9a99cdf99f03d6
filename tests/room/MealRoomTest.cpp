// The meal and water modes started from the room's main menu (the first theme's scene, one cat):
// a meal chosen in the meal menu feeds the cat and takes one item, leaving the menu takes nothing,
// without food the shop question leads to the food shop, water quenches the cat's thirst.
#include <gtest/gtest.h>

#include "care/meal/EatFoodContainer.h"
#include "care/meal/EatFoodHUD.h"
#include "care/meal/MealController.h"
#include "care/meal/WaterRefill.h"
#include "core/AndroidBackKey.h"
#include "RoomRig.h"
#include "shop/Shopping.h"

using namespace Morvane;
using namespace room_test;
using C = MenuController::Communication;

namespace {

constexpr int kDryFish = 1;

AnimalSaveData& Cat() { return UserData::GetAnimalData(UserData::GetInRoomAnimalIds().at(0))->Data(); }

int Stock(int id) {
    for (const auto& f : UserData::GetFoodDataList())
        if (f.id == id) return f.count;
    return 0;
}

MealController* OpenMenu() {
    auto* meal = engine::Object::FindObjectOfType<EatFoodContainer>();
    MealController* menu = meal && meal->HUD() ? meal->HUD()->Meal() : nullptr;
    return menu && menu->CurrentState() == MealController::State::Window ? menu : nullptr;
}

// Closes each message shortly after it shows.
void AnswerMessages(RoomRig& rig, size_t& answered) {
    if (rig.popups.size() > answered) {
        answered = rig.popups.size();
        EventNotifier::Notify(Ev::UI_OnOutDialog);
    }
}

}  // namespace

TEST(MealRoom, AMealChosenInTheMenuFeedsTheCatAndTakesOneItemLeavingTakesNothing) {
    RoomRig rig([] {
        UserData::SetFoodData(FoodSaveData(kDryFish, 2, 0));
        Cat().full = 0.5f;
        Cat().favoriteFoodDryWet = FoodDryWet::Wet;
        Cat().favoriteFoodMaterial = FoodMaterialType::Beef;
    });
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // Left without choosing: nothing eaten, nothing taken.
    rig.Decide(Win::Communication, static_cast<int>(C::Meal));
    ASSERT_TRUE(FramesUntil([] { return OpenMenu() != nullptr; }));
    RoomRig::Frames(10);
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(Stock(kDryFish), 2);
    EXPECT_FLOAT_EQ(Cat().full, 0.5f);
    EXPECT_TRUE(rig.popups.empty());
    EXPECT_TRUE(FramesUntil([] { return engine::Object::FindObjectOfType<EatFoodContainer>() == nullptr; }, 20));
    // Chosen: the cat eats its portion, the result is shown, one item is gone.
    rig.Decide(Win::Communication, static_cast<int>(C::Meal));
    ASSERT_TRUE(FramesUntil([] { return OpenMenu() != nullptr; }));
    MealController* menu = OpenMenu();
    EXPECT_EQ(menu->_menuWindow->CursorItem()->id, kDryFish);
    menu->OnDecide();
    size_t answered = 0;
    ASSERT_TRUE(FramesUntil([&] {
        AnswerMessages(rig, answered);
        return RoomRig::Fsm()->CurrentState() == States::Free && RoomRig::Menu()->State() == MenuController::MenuState::Parent;
    }, 1200));
    EXPECT_EQ(Stock(kDryFish), 1);
    EXPECT_FLOAT_EQ(Cat().full, 1.0f);
    EXPECT_EQ(rig.popups, std::vector<std::string>{TextData::Fill(TextData::GetText("Meal_DialogResult00"), {"Mike"})});
}

TEST(MealRoom, WithoutFoodTheShopQuestionsYesOpensTheFoodShop) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    rig.Decide(Win::Communication, static_cast<int>(C::Meal));
    ASSERT_TRUE(FramesUntil([&] { return !rig.questions.empty(); }));
    EXPECT_EQ(rig.questions, std::vector<std::string>{TextData::GetText("Food_Go_Shop")});
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Shopping; }));
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->_shoppingObj && RoomRig::Fsm()->_shoppingObj->GetComponent<FoodShopping>(); }));
}

TEST(MealRoom, WaterQuenchesTheCatsThirstAndTheRoomComesBack) {
    RoomRig rig([] { Cat().thrirsty = 0.5f; });
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    const int exp = Cat().exp;
    rig.Decide(Win::Communication, static_cast<int>(C::Water));
    ASSERT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Water; }));
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_FLOAT_EQ(Cat().thrirsty, 0.0f);
    EXPECT_GT(Cat().exp, exp);
    EXPECT_TRUE(rig.popups.empty());
    EXPECT_TRUE(FramesUntil([] { return engine::Object::FindObjectOfType<WaterRefillContainer>() == nullptr; }, 20));
}
