// The meal and water modes over the packed content, without the room: the modes' templates with
// packed cats, their records in the user data, the food rows and the text table. Dialogs are
// answered by the test (it closes each message a frame after it is shown).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "care/meal/EatFoodAnimal.h"
#include "care/meal/EatFoodContainer.h"
#include "care/meal/EatFoodHUD.h"
#include "care/meal/MealController.h"
#include "care/meal/WaterRefill.h"
#include "content/master/Master.h"
#include "content/param/CareTables.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "pet/PetFixture.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "ui/UICommon.h"
#include "engine/Time.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "support/Frames.h"

using namespace Morvane;
using Ev = EventNotifier::Type;

namespace {

// A coarse step of 20 frames a second keeps long meals quick to simulate: the default budget of
// 1200 frames in Until is 60 s of game time, and 2400 frames are 120 s.
constexpr float kFrame = 0.05f;
constexpr int kDryFish = 1;  // cat, dry, fish, grade 1
constexpr int kWetFish = 2;  // cat, wet, fish, grade 1

// The defaults describe a pet in the middle: 0.5 lies at level 2 of the five levels set up below,
// and a taste for wet beef shares neither property with the dry fish.
struct PetSpec {
    const char* name;
    float full = 0.5f;
    float thirst = 0.5f;
    FoodDryWet favoriteDryWet = FoodDryWet::Wet;
    FoodMaterialType favoriteMaterial = FoodMaterialType::Beef;
};

class MealMode : public pettest::PackedPets {
protected:
    // Listeners are bound to this token through a weak pointer, so registering them does not
    // prolong the life of the fixture whose members they use.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> messages;
    bool answerMessages = true;
    int finished = 0;
    std::vector<engine::GameObject*> cats;
    // Runs parallel to `cats`: index i is the same pet in both, which StartMode relies on when it
    // registers the pairs.
    std::vector<AnimalDataAccessorPtr> records;

    // Parameters come first and the manifest must be loaded before the text package is asked for.
    // The level borders are changed before any mode starts, since they decide who counts as hungry
    // or thirsty.
    void SetUp() override {
        PackedPets::SetUp();
        GameParam::LoadParams(nullptr, false);
        ASSERT_TRUE(FramesUntil([] { return AssetBundleLoader::IsLoadedManifest(); }));
        Master::Food::Init(Language::en, "food", nullptr, false);
        auto texts = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam");
        ASSERT_NE(texts, nullptr);
        auto table = ReadTableAsset<TextParamSO>(texts->data(), "TextParam");
        ASSERT_NE(table, nullptr);
        TextData::Init(Language::en, *table);
        // Five care levels, so that a full pet (level 4) and a pet that is not thirsty exist.
        GameParam::AnimalControlParam()->fullLvBorder = {0.2f, 0.4f, 0.6f, 0.8f};
        // With these borders a thirst of 0.3 is level 1, which still drinks, and 0.0 is level 0,
        // which is left out of the watering.
        GameParam::AnimalControlParam()->thirstyLvBorder = {0.2f, 0.4f, 0.6f, 0.8f};
        // A fixed seed makes the cats' random choices repeat from run to run.
        engine::Random::InitState(20261228);
        UICommon::CreateEventSystem();
        UserData::Init();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        // The meal's focus moves the camera that carries this tag, so it has to exist before a
        // mode starts.
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->position({0.0f, 1.2f, 3.0f});
        // The pointer form of any_cast gives null instead of throwing. A payload that is no string
        // is recorded as an empty text, so the number of messages stays right.
        EventNotifier::AddListener(Ev::UI_DispPopUpDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       const std::string* text = std::any_cast<std::string>(&a);
                                       messages.push_back(text ? *text : "");
                                       if (answerMessages) closeNext = true;
                                   }));
    }

    // Set by the dialog listener and acted on in Frames. Closing from inside the listener would
    // announce the end of a dialog while the code that shows it is still running.
    bool closeNext = false;
    // Use this rather than ticking the engine directly: a mode waiting for its dialog to close
    // would otherwise stand still.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Tick(kFrame);
            if (closeNext) {
                // Cleared before the notification, because its listeners may show the next dialog
                // at once. That sets the flag again, and clearing afterwards would lose it.
                closeNext = false;
                EventNotifier::Notify(Ev::UI_OnOutDialog);
            }
        }
    }
    // Steps through this fixture's Frames, so messages are answered during the wait. The result is
    // false when the budget runs out before the condition holds.
    template <class Done>
    bool Until(Done done, int max = 1200) {
        return testsupport::FramesUntil(done, max, [this] { Frames(1); });
    }

    // The first pet is added with index -1; for every further one a room is created first, and the
    // pet takes the index of that last room. It returns nothing, as the ASSERT macros require, so
    // a failure ends only this helper.
    void AddPets(const std::vector<PetSpec>& specs) {
        for (size_t i = 0; i < specs.size(); ++i) {
            if (i > 0) UserData::AddRoomData(-1);
            auto pet = UserData::AddAnimalData(i == 0 ? -1 : static_cast<int>(UserData::GetRoomDatas().size()) - 1);
            ASSERT_NE(pet, nullptr);
            // The defaults go in before the values from the spec, which they would otherwise
            // overwrite.
            pet->Data().SetDefault();
            pet->Data().SetPersonalData(specs[i].name, Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                        AnimalTail::Long, 0, 0);
            pet->Data().full = specs[i].full;
            pet->Data().thrirsty = specs[i].thirst;
            pet->Data().favoriteFoodDryWet = specs[i].favoriteDryWet;
            pet->Data().favoriteFoodMaterial = specs[i].favoriteMaterial;
            records.push_back(pet);
            engine::GameObject* cat = LoadPet(Animal::Cat, 0);
            ASSERT_NE(cat, nullptr);
            // The cats stand one unit apart along x: the first at -1, the second at 0, the third
            // at 1.
            cat->transform()->position({-1.0f + 1.0f * static_cast<float>(i), 0.0f, -1.0f});
            // This attaches the mind that HasMind looks for. The tests check at the end that a
            // mode leaves its pets with one.
            AnimalThinkBase::AttachThink(cat, pet, false);
            cats.push_back(cat);
        }
    }

    // A template with the packages it depends on.
    std::shared_ptr<engine::TemplateAsset> LoadTemplate(const char* package, const char* name) {
        std::shared_ptr<engine::TemplateAsset> tree;
        // Kept apart from `tree`, so that a load that delivers null ends the wait instead of using
        // up its budget.
        bool done = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](auto asset) {
            tree = asset;
            done = true;
        });
        FramesUntil([&] { return done; });
        return tree;
    }

    // Every pet is registered before the container starts, because the start decides from the
    // registered pets who takes part. The order of registration also becomes the order of the
    // bowls. The result is null when the template cannot be loaded.
    template <class Mode>
    Mode* StartMode(const char* package, const char* name) {
        auto tree = LoadTemplate(package, name);
        if (!tree) return nullptr;
        engine::GameObject* instance = engine::Instantiate(tree);
        auto* mode = instance->GetComponent<Mode>();
        for (size_t i = 0; i < cats.size(); ++i) mode->AddContainerAnimal(cats[i], records[i], nullptr);
        // Counts instead of setting a flag, so a mode that reports its end twice is caught.
        mode->StartContainer([this] { ++finished; });
        return mode;
    }

    // A food that was used up and one that was never held both give 0.
    static int Stock(int id) {
        for (const auto& f : UserData::GetFoodDataList())
            if (f.id == id) return f.count;
        return 0;
    }
    // The expected message is filled from the same text table that the mode reads, so the tests
    // check which text is chosen and do not depend on its wording.
    static std::string Result(const char* key, const char* name) { return TextData::Fill(TextData::GetText(key), {name}); }
    static bool HasMind(engine::GameObject* cat) { return cat->GetComponent<AnimalThinkBase>() != nullptr; }
};

// The HUD and its menu appear some frames after the start, so each link may still be null while a
// test polls this.
bool MenuOpen(EatFoodContainer* meal) {
    MealController* menu = meal && meal->HUD() ? meal->HUD()->Meal() : nullptr;
    return menu && menu->CurrentState() == MealController::State::Window;
}

// Puts the cursor on the food with `id` and decides it (the meal starts).
void DecideFood(MealController& menu, int id) {
    // The window's own list holds only what suits the current pet, so the cursor takes a position
    // in this list and not a food id. If the id is not shown, the cursor stays where it was and
    // the decision falls on that food.
    auto& shown = menu._menuWindow->_iconParamList;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        if (shown[static_cast<size_t>(i)]->id == id) menu._menuWindow->ExecMove(i, false);
    menu.OnDecide();
}

}  // namespace

// Covers a whole meal: Tama empties the bowl with the favourite food, Kuro eats part of a plain
// one, and Shiro, at level 4, gets no bowl but is still moved into place.
TEST_F(MealMode, TwoHungryCatsEatByFullnessAndTasteAndTheFullOneIsCalled) {
    AddPets({{"Tama", 0.1f, 0.5f, FoodDryWet::Dry, FoodMaterialType::Fish},   // level 0, loves the dry fish
             {"Kuro", 0.7f, 0.5f, FoodDryWet::Dry, FoodMaterialType::Beef},   // level 3, plain taste
             {"Shiro", 1.0f, 0.5f}});                                       // full
    UserData::SetFoodData(FoodSaveData(kDryFish, 2, 0));
    UserData::SetFoodData(FoodSaveData(kWetFish, 1, 0));
    // Taken before the mode starts, because experience is compared as a gain and not as a total.
    const int expTama = records[0]->Data().exp, expKuro = records[1]->Data().exp;
    auto* meal = StartMode<EatFoodContainer>("eat_food_container", "EatFoodContainer");
    ASSERT_NE(meal, nullptr);
    ASSERT_TRUE(Until([&] { return MenuOpen(meal); }));
    MealController& menu = *meal->HUD()->Meal();
    EXPECT_EQ(menu.PetMax(), 2);  // the full cat is not listed
    ASSERT_EQ(meal->Containers().size(), 2u);
    EXPECT_EQ(cats[2]->GetComponent<EatFoodAnimal>(), nullptr);
    // The full cat (registered third) was put 45 degrees round, at the framing's distance behind
    // the camera's view of the first bowl.
    glm::vec3 framed;
    glm::quat rotation;
    // The call fills in the camera's place and rotation for the first bowl and returns its
    // distance. The expected spot turns that view by 45 degrees about the vertical axis and steps
    // back by the distance; y is then set to 0 because the cat stands on the floor.
    const float d = meal->Camera()->GetCameraFixedPosition(*meal->Containers()[0]->transform(), framed, rotation);
    glm::vec3 expected = framed + (rotation * glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f))) *
                                      glm::vec3(0.0f, 0.0f, -d);
    expected.y = 0.0f;
    EXPECT_LT(glm::length(cats[2]->transform()->position() - expected), 0.05f);
    // Kuro's bowl gets the wet fish, then Tama's choice of the dry fish starts the meal.
    menu.IdMemory()[1] = kWetFish;
    // The choice was written into the menu's memory. The HUD needs a frame or so to notice the
    // change and pass it to the bowl.
    Frames(2);
    EXPECT_EQ(meal->Containers()[1]->FoodID(), kWetFish);
    DecideFood(menu, kDryFish);
    ASSERT_TRUE(Until([&] { return finished > 0; }, 2400));
    // A few frames more, so that a second report of the end would be counted before the check for
    // exactly one.
    Frames(5);
    EXPECT_EQ(finished, 1);
    // Each served bowl costs one item: the dry fish goes from 2 to 1 and the wet fish from 1 to 0.
    EXPECT_EQ(Stock(kDryFish), 1);
    EXPECT_EQ(Stock(kWetFish), 0);
    ASSERT_EQ(messages.size(), 2u);
    // The messages follow the order of the bowls, and their text depends on how the meal went:
    // Tama's emptied bowl of favourite food gets another one than Kuro's.
    EXPECT_EQ(messages[0], Result("Meal_DialogResult02", "Tama"));
    EXPECT_EQ(messages[1], Result("Meal_DialogResult00", "Kuro"));
    EXPECT_FLOAT_EQ(records[0]->Data().full, 1.0f);
    EXPECT_FLOAT_EQ(records[1]->Data().full, 1.0f);
    EXPECT_FLOAT_EQ(records[2]->Data().full, 1.0f);
    // The whole bowl is worth more than half of it; only the emptied bowl counts as a meal.
    EXPECT_GT(records[0]->Data().exp - expTama, records[1]->Data().exp - expKuro);
    EXPECT_GT(records[1]->Data().exp, expKuro);
    EXPECT_EQ(UserData::AnalyticsUserData().Data().meal, 1u);
    for (engine::GameObject* cat : cats) EXPECT_TRUE(HasMind(cat));
}

TEST_F(MealMode, TheLastItemIsServedOnceAndABowlWithoutStockFeedsNobody) {
    AddPets({{"Tama", 0.1f}, {"Kuro", 0.1f}});
    UserData::SetFoodData(FoodSaveData(kDryFish, 1, 0));
    const int expKuro = records[1]->Data().exp;
    auto* meal = StartMode<EatFoodContainer>("eat_food_container", "EatFoodContainer");
    ASSERT_TRUE(Until([&] { return MenuOpen(meal); }));
    MealController& menu = *meal->HUD()->Meal();
    // Written straight into the memory, which goes round the window's own count of what is left.
    // Both bowls thus ask for the single item, and the serving itself has to settle who gets it.
    menu.IdMemory()[1] = kDryFish;
    Frames(2);
    DecideFood(menu, kDryFish);
    ASSERT_TRUE(Until([&] { return finished > 0; }, 2400));
    EXPECT_EQ(Stock(kDryFish), 0);
    // The first bowl takes the item. Kuro's stays empty, so there is no second message, and
    // fullness and experience keep their old values.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Result("Meal_DialogResult00", "Tama"));
    EXPECT_FLOAT_EQ(records[1]->Data().full, 0.1f);
    EXPECT_EQ(records[1]->Data().exp, expKuro);
}

// By the time of the back key the cat has already walked to its bowl, but nothing has been served:
// stock, fullness and messages must be as before, and the cat must have its mind again.
TEST_F(MealMode, LeavingTheMenuCancelsTheMeal) {
    AddPets({{"Tama", 0.1f}});
    UserData::SetFoodData(FoodSaveData(kDryFish, 2, 0));
    auto* meal = StartMode<EatFoodContainer>("eat_food_container", "EatFoodContainer");
    ASSERT_TRUE(Until([&] { return MenuOpen(meal); }));
    Frames(10);  // the cat is at its bowl's side
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    ASSERT_TRUE(Until([&] { return finished > 0; }));
    Frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(meal->IsGoShop);
    EXPECT_EQ(Stock(kDryFish), 2);
    EXPECT_FLOAT_EQ(records[0]->Data().full, 0.1f);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(HasMind(cats[0]));
}

TEST_F(MealMode, NobodyToFeedOrToWaterIsSaidAndTheModeEnds) {
    struct Case {
        const char* package;
        const char* name;
        bool water;
        const char* textId;
    } cases[] = {{"eat_food_container", "EatFoodContainer", false, "EatFood_Empty"},
                 {"water_refill_container", "WaterRefillContainer", true, "Refill_Empty"}};
    // One pet serves both cases: a fullness of 1.0 is level 4, so it needs no food, and a thirst
    // of 0.0 is level 0, so it needs no water.
    AddPets({{"Tama", 1.0f, 0.0f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        // The counters belong to the fixture and would carry the first mode's message and end into
        // the second case.
        messages.clear();
        finished = 0;
        // The mode's type is a template argument and cannot come from the table, so the flag
        // selects it. The cast gives both branches the base type they share.
        EatFoodContainer* mode = c.water ? static_cast<EatFoodContainer*>(StartMode<WaterRefillContainer>(c.package, c.name))
                                         : StartMode<EatFoodContainer>(c.package, c.name);
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(Until([&] { return finished > 0; }));
        Frames(5);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages, std::vector<std::string>{TextData::GetText(c.textId)});
        EXPECT_TRUE(mode->Containers().empty());
        // The first mode is destroyed and given a frame to go before the next one starts with the
        // same cat.
        engine::Object::Destroy(mode->gameObject());
        Frames(1);
    }
}

// In contrast to the meal, the two thirsty cats use one container between them, and the water
// statistic counts both of them.
TEST_F(MealMode, ThirstyCatsShareTheWaterBowlAndEachIsRewardedAsItFinishes) {
    AddPets({{"Tama", 0.5f, 1.0f}, {"Kuro", 0.5f, 0.3f}, {"Shiro", 0.5f, 0.0f}});
    const int expTama = records[0]->Data().exp, expKuro = records[1]->Data().exp, expShiro = records[2]->Data().exp;
    auto* water = StartMode<WaterRefillContainer>("water_refill_container", "WaterRefillContainer");
    ASSERT_NE(water, nullptr);
    ASSERT_TRUE(Until([&] { return water->Containers().size() == 1; }));
    ASSERT_TRUE(Until([&] { return finished > 0; }, 2400));
    Frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(records[0]->Data().thrirsty, 0.0f);
    EXPECT_FLOAT_EQ(records[1]->Data().thrirsty, 0.0f);
    EXPECT_GT(records[0]->Data().exp, expTama);
    EXPECT_GT(records[1]->Data().exp, expKuro);
    EXPECT_EQ(records[2]->Data().exp, expShiro);
    EXPECT_EQ(UserData::AnalyticsUserData().Data().water, 2u);
    // The mode may report its end before the cats have their minds back, so up to 200 frames (10
    // s) are allowed. The result is ignored on purpose, as the loop below makes the check and
    // fails if one is still missing.
    Until([&] { return HasMind(cats[0]) && HasMind(cats[1]); }, 200);
    for (engine::GameObject* cat : cats) EXPECT_TRUE(HasMind(cat));
}

namespace {

constexpr int kDryChicken = 3;  // cat, dry, chicken
// A food that is held but not meant for a cat: the menu's full list contains it and the window's
// list must not.
constexpr int kDogDryChicken = 101;

}  // namespace

// Drives the menu without a container or HUD around it, so the test does by hand what they would
// do: it states the number of pets and fills in their status.
TEST_F(MealMode, TheMenuListsHeldFoodsOfThePetsKindMarksFavouritesOnceShownAndChoosingAgainReleases) {
    AddPets({{"Tama", 0.1f, 0.5f, FoodDryWet::Dry, FoodMaterialType::Fish}});
    UserData::SetFoodData(FoodSaveData(kDryFish, 1, 0));
    UserData::SetFoodData(FoodSaveData(kWetFish, 0, 0));
    UserData::SetFoodData(FoodSaveData(kDogDryChicken, 2, 0));
    // Bought foods are kept in a second list. The menu puts them after the ordinary ones, which is
    // why the dry chicken comes last below.
    UserData::SetBillingFoodData(FoodSaveData(kDryChicken, 1, 0));
    auto tree = LoadTemplate("eat_food_container", "UIMeal");
    ASSERT_NE(tree, nullptr);
    engine::GameObject* canvas = engine::UIBuilder::CreateCanvas("Meal", 50)->gameObject();
    auto* menu = engine::ObjectTree::Instantiate(*tree, canvas)->GetComponent<MealController>();
    menu->PetMax(1);
    menu->PetStatusFillIn(0, records[0]);
    Frames(2);
    ASSERT_EQ(menu->CurrentState(), MealController::State::Window);
    // Both lists, nothing of what is used up; the window shows the cat's foods only.
    std::vector<int> listed, shown;
    for (const auto& p : menu->_iconParamList) listed.push_back(p->id);
    for (const auto& p : menu->_menuWindow->_iconParamList) shown.push_back(p->id);
    EXPECT_EQ(listed, (std::vector<int>{kDryFish, kDogDryChicken, kDryChicken}));
    EXPECT_EQ(shown, (std::vector<int>{kDryFish, kDryChicken}));
    // One pet: its button and the start button; the start button is no pet.
    ASSERT_EQ(menu->_mainMenuButtons.size(), 2u);
    EXPECT_EQ(menu->GetPetIndex(), 0);
    menu->SetMainMenu(1);
    EXPECT_EQ(menu->GetPetIndex(), -1);
    // Back to the pet's button, because the choices that follow are made for the pet selected
    // here.
    menu->SetMainMenu(0);
    // The very favourite taste is marked only once the pet has shown it.
    auto favorite = [&] { return menu->_iconParamList[0]->favorite; };
    // The dry fish matches both of Tama's tastes, yet it counts as normal as long as the pet's
    // flag is not set.
    EXPECT_EQ(favorite(), FoodFavorite::Normal);
    // Or-ing the bit in leaves the other event flags of the record alone.
    records[0]->Data().eventFlag |= static_cast<int32_t>(AnimalEventFlag::DispVeryFavoriteFood);
    // The marks are worked out when a pet's information is shown, so the new flag needs this call
    // to reach the icons.
    menu->SwitchPetInfo(0);
    EXPECT_EQ(favorite(), FoodFavorite::VeryFavorite);
    // Chosen in the window: one used, "x0"; deciding it again gives it back and starts nothing.
    ASSERT_TRUE(menu->_menuWindow->ExecDecide());
    // The choice takes the item out of the displayed count at once, 1 - 1 = 0, although the meal
    // has not started.
    EXPECT_EQ(menu->_iconParamList[0]->count, 0);
    menu->_menuWindow->UpdateAllIconParam();  // as a tap on the icon does
    Frames(1);
    EXPECT_TRUE(engine::UIScreen::HasText("x0"));
    menu->OnDecide();
    EXPECT_EQ(menu->_iconParamList[0]->count, 1);
    // -1 stands for no choice. With the count back at 1 and the window still open, the second
    // decision has only undone the first.
    EXPECT_EQ(menu->IdMemory(), std::vector<int>{-1});
    EXPECT_EQ(menu->CurrentState(), MealController::State::Window);
}

TEST_F(MealMode, WithNothingHeldTheShopQuestionsNoLeavesAMenuTheBackKeyCloses) {
    AddPets({{"Tama", 0.1f}});
    std::vector<std::string> questions;
    // The answer is not given automatically here, unlike for plain messages, so the test can look
    // at the time while the question is open.
    EventNotifier::AddListener(Ev::UI_DispYesNoDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any& a) {
                                   questions.push_back(*std::any_cast<std::string>(&a));
                               }));
    auto* meal = StartMode<EatFoodContainer>("eat_food_container", "EatFoodContainer");
    ASSERT_TRUE(Until([&] { return MenuOpen(meal); }));
    EXPECT_EQ(questions, std::vector<std::string>{TextData::GetText("Food_Go_Shop")});
    AndroidBackKey::AndroidBackKeyEvent.Invoke();  // no handler until the question is answered
    // Half a second in which the ignored back key could still have ended the mode.
    Frames(10);
    EXPECT_EQ(finished, 0);
    // The payload false is the answer no. It ends the question but leaves the menu open, and from
    // then on the back key works.
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, false);
    Frames(2);
    EXPECT_EQ(finished, 0);
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    ASSERT_TRUE(Until([&] { return finished > 0; }));
    EXPECT_FALSE(meal->IsGoShop);
}

// Uses the HUD alone: the test plays the container by adding the pet, opening the menu and
// listening for changed choices as pairs of pet index and food id.
TEST_F(MealMode, TheHUDPassesAChangedChoiceOnceAndItsCloseGivesUpAfterASecond) {
    AddPets({{"Tama", 0.1f}});
    UserData::SetFoodData(FoodSaveData(kDryFish, 1, 0));
    engine::GameObject* host = engine::UIBuilder::CreateCanvas("HUD", 50)->gameObject();
    auto* hud = host->AddComponent<EatFoodHUD>();
    hud->UIPrefab = LoadTemplate("eat_food_container", "UIMeal");
    hud->AddAnimal(records[0]);
    std::vector<std::pair<int, int>> changes;
    hud->OpenUI([&](int pet, int food) { changes.emplace_back(pet, food); }, nullptr, nullptr);
    ASSERT_TRUE(Until([&] { return hud->Meal() && hud->Meal()->CurrentState() == MealController::State::Window; }));
    hud->Meal()->IdMemory()[0] = kDryFish;
    // The changed id stays in the memory for ten frames, and a single entry below shows that the
    // HUD reports the change and not the value it finds each frame.
    Frames(10);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, kDryFish}}));
    // A menu that never reports its closing (its button group's animator is stopped in its shown
    // state) is given up after a second.
    ASSERT_TRUE(hud->Meal()->_mainMenuButtonsParent->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle"));
    hud->Meal()->_mainMenuButtonsParent->enabled(false);
    bool closed = false;
    const float start = engine::Time::time();
    hud->CloseUI([&] { closed = true; });
    // The budget of 100 frames is 5 s, well beyond the HUD's own limit, so a HUD that waits
    // forever fails here instead of hanging.
    ASSERT_TRUE(Until([&] { return closed; }, 100));
    // The wait is checked once a frame, so the end can come late by a frame at either side; hence
    // the tolerance of 0.1 s.
    EXPECT_NEAR(engine::Time::time() - start, EatFoodHUD::CLOSE_WAIT, 2 * kFrame);
}

TEST(MealCamera, TheFocusBlendsOntoTheBowlsFramingInHalfASecondAndFollowsIt) {
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->tag("MainCamera");
    main->AddComponent<engine::Camera>();
    main->transform()->position({0.0f, 2.0f, 4.0f});
    engine::GameObject* bowl = engine::GameObject::Create("Bowl");
    bowl->transform()->position({1.0f, 0.0f, 0.0f});
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<EatFoodCamera>();
    glm::vec3 framed;
    glm::quat rotation;
    EXPECT_FLOAT_EQ(camera->GetCameraFixedPosition(*bowl->transform(), framed, rotation), 0.5f);
    camera->StartFocusCamera(bowl);
    // Five ticks of 0.05 s are 0.25 s, half of the blend, so the camera must be midway between its
    // old place and the framing.
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.05f);
    const glm::vec3 half = main->transform()->position();
    EXPECT_NEAR(glm::length(half - glm::mix(glm::vec3(0.0f, 2.0f, 4.0f), framed, 0.5f)), 0.0f, 1e-4f);
    // Six more ticks make 0.55 s, one beyond the end of the blend, so rounding in the summed time
    // cannot leave it short.
    for (int i = 0; i < 6; ++i) engine::Engine::Tick(0.05f);
    EXPECT_NEAR(glm::length(main->transform()->position() - framed), 0.0f, 1e-4f);
    // Once the blend is over the camera follows the bowl directly: a single tick after this move
    // it must already have the new framing, without another blend.
    bowl->transform()->position({2.0f, 0.0f, 0.0f});
    engine::Engine::Tick(0.05f);
    camera->GetCameraFixedPosition(*bowl->transform(), framed, rotation);
    EXPECT_NEAR(glm::length(main->transform()->position() - framed), 0.0f, 1e-4f);
    EXPECT_TRUE(camera->IsFocusing());
}
