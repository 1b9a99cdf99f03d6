// The AR screen's trick of the day: the draw list from the owned and the default tricks, the
// count taken from the pet's record and written back, and the miss message once it is spent.
#include <gtest/gtest.h>

#include "ar/ARRecordingController.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

// Replaces the rows of the parameter list with this asset name; a name that matches nothing stores
// nothing. A failed assertion ends only this helper, and the calling test goes on.
void Store(const char* asset, const Json& rows) {
    for (const auto& entry : GameParam::LoadList())
        if (entry.asset == asset) ASSERT_TRUE(entry.store(rows)) << asset;
}

// Gives each test the same trick tables, a pet with one trick left and a record of the pop-ups
// shown.
class Tricks : public ::testing::Test {
protected:
    std::vector<std::string> popups;
    // The listener is bound to this object by a weak pointer, which ties it to the life of the
    // fixture whose popups it fills.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    ARRecordingController* controller = nullptr;

    void SetUp() override {
        testsupport::LoadEnglishTexts({{"ARPet_RandomAction_Miss", "Your cat isn't in the mood right now."}});
        EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       // The cast throws when the event carries something other
                                       // than a std::string.
                                       popups.push_back(std::any_cast<std::string>(a));
                                   }));
        // Trick 1 is named by two rows, trick 2 by one; trick 3's row is no trick (-1); trick 4
        // is neither owned nor a default.
        Store("TrainingActionParam", Json::array({{{"Id", 1}, {"Training", 1}, {"ItemId", 10}},
                                                  {{"Id", 2}, {"Training", 2}, {"ItemId", 11}},
                                                  {{"Id", 3}, {"Training", 1}, {"ItemId", 12}},
                                                  {{"Id", 4}, {"Training", 3}, {"ItemId", -1}},
                                                  {{"Id", 5}, {"Training", 4}, {"ItemId", 13}}}));
        // Item 13 would lead to trick 4, but under category 13 it does not count as a default
        // trick; item 10 under category 12 does.
        Store("DefaultItemsParam", Json::array({{{"UniqueId", 1}, {"Category", 12}, {"ItemId", 10}},
                                                {{"UniqueId", 2}, {"Category", 13}, {"ItemId", 13}}}));
        AnimalDataAccessorPtr pet = UserData::AddAnimalData(-1);
        ASSERT_TRUE(pet);
        pet->Data().ARactionCount = 1;  // a level-1 pet's tricks of the day
        controller = engine::GameObject::Create("AR")->AddComponent<ARRecordingController>();
    }
};

TEST_F(Tricks, APlayerWithoutTricksDrawsFromTheDefaultsAndTwoRowsCountTwice) {
    controller->setActionList();
    // The default item 10 leads to trick 1, and both rows naming that trick enter the list, which
    // doubles its chance.
    EXPECT_EQ(controller->ActionList, (std::vector<EActions>{EActions(1), EActions(1)}));
    UserData::SetBillingTrainingData(TrainingPurchaseSaveData(11, 1, 0));
    controller->setActionList();
    // Owning item 11 adds trick 2 in the order of the rows, and the second call rebuilds the list
    // instead of extending it.
    EXPECT_EQ(controller->ActionList, (std::vector<EActions>{EActions(1), EActions(2), EActions(1)}));
}

TEST_F(Tricks, TheDaysTrickIsSpentWrittenToThePetAndThenRefused) {
    AnimalDataAccessorPtr pet = ARRecordingController::PetRecord();
    ASSERT_TRUE(pet);
    controller->setActionList();
    // setActionList also loads the day's count from the pet's record.
    EXPECT_EQ(controller->actionCount, 1);
    controller->toActionButton();
    EXPECT_EQ(controller->actionCount, 0);
    EXPECT_EQ(pet->Data().ARactionCount, 0);
    EXPECT_TRUE(popups.empty());
    // With the count at 0 the press only shows the message; the count must not fall to -1.
    controller->toActionButton();
    EXPECT_EQ(controller->actionCount, 0);
    EXPECT_EQ(popups, std::vector<std::string>{"Your cat isn't in the mood right now."});
}

TEST_F(Tricks, WithNothingToDrawTheCountIsKept) {
    // Without defaults, and with no trick bought, no row can enter the list.
    Store("DefaultItemsParam", Json::array());
    controller->setActionList();
    ASSERT_TRUE(controller->ActionList.empty());
    controller->toActionButton();
    // The message appears as for a spent count, but neither the controller nor the record loses
    // the trick.
    EXPECT_EQ(controller->actionCount, 1);
    EXPECT_EQ(ARRecordingController::PetRecord()->Data().ARactionCount, 1);
    EXPECT_EQ(popups, std::vector<std::string>{"Your cat isn't in the mood right now."});
}

}  // namespace
