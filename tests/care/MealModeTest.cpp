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

using namespace Morvane;
using Ev = EventNotifier::Type;

namespace {

constexpr float kFrame = 0.05f;
constexpr int kDryFish = 1;  // cat, dry, fish, grade 1
constexpr int kWetFish = 2;  // cat, wet, fish, grade 1

struct PetSpec {
    const char* name;
    float full = 0.5f;
    float thirst = 0.5f;
    FoodDryWet favoriteDryWet = FoodDryWet::Wet;
    FoodMaterialType favoriteMaterial = FoodMaterialType::Beef;
};

class MealMode : public pettest::PackedPets {
protected:
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> messages;
    bool answerMessages = true;
    int finished = 0;
    std::vector<engine::GameObject*> cats;
    std::vector<AnimalDataAccessorPtr> records;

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
        GameParam::AnimalControlParam()->thirstyLvBorder = {0.2f, 0.4f, 0.6f, 0.8f};
        engine::Random::InitState(20261228);
        UICommon::CreateEventSystem();
        UserData::Init();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->position({0.0f, 1.2f, 3.0f});
        EventNotifier::AddListener(Ev::UI_DispPopUpDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       const std::string* text = std::any_cast<std::string>(&a);
                                       messages.push_back(text ? *text : "");
                                       if (answerMessages) closeNext = true;
                                   }));
    }

    bool closeNext = false;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Tick(kFrame);
            if (closeNext) {
                closeNext = false;
                EventNotifier::Notify(Ev::UI_OnOutDialog);
            }
        }
    }
    template <class Done>
    bool Until(Done done, int max = 1200) {
        for (int i = 0; i < max && !done(); ++i) Frames(1);
        return done();
    }

    void AddPets(const std::vector<PetSpec>& specs) {
        for (size_t i = 0; i < specs.size(); ++i) {
            if (i > 0) UserData::AddRoomData(-1);
            auto pet = UserData::AddAnimalData(i == 0 ? -1 : static_cast<int>(UserData::GetRoomDatas().size()) - 1);
            ASSERT_NE(pet, nullptr);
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
            cat->transform()->position({-1.0f + 1.0f * static_cast<float>(i), 0.0f, -1.0f});
            AnimalThinkBase::AttachThink(cat, pet, false);
            cats.push_back(cat);
        }
    }

    template <class Mode>
    Mode* StartMode(const char* package, const char* name) {
        std::shared_ptr<engine::TemplateAsset> tree;
        bool done = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](auto asset) {
            tree = asset;
            done = true;
        });
        if (!FramesUntil([&] { return done; }) || !tree) return nullptr;
        engine::GameObject* instance = engine::Instantiate(tree);
        auto* mode = instance->GetComponent<Mode>();
        for (size_t i = 0; i < cats.size(); ++i) mode->AddContainerAnimal(cats[i], records[i], nullptr);
        mode->StartContainer([this] { ++finished; });
        return mode;
    }

    static int Stock(int id) {
        for (const auto& f : UserData::GetFoodDataList())
            if (f.id == id) return f.count;
        return 0;
    }
    static std::string Result(const char* key, const char* name) { return TextData::Fill(TextData::GetText(key), {name}); }
    static bool HasMind(engine::GameObject* cat) { return cat->GetComponent<AnimalThinkBase>() != nullptr; }
};

bool MenuOpen(EatFoodContainer* meal) {
    MealController* menu = meal && meal->HUD() ? meal->HUD()->Meal() : nullptr;
    return menu && menu->CurrentState() == MealController::State::Window;
}

// Puts the cursor on the food with `id` and decides it (the meal starts).
void DecideFood(MealController& menu, int id) {
    auto& shown = menu._menuWindow->_iconParamList;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        if (shown[static_cast<size_t>(i)]->id == id) menu._menuWindow->ExecMove(i, false);
    menu.OnDecide();
}

}  // namespace

TEST_F(MealMode, TwoHungryCatsEatByFullnessAndTasteAndTheFullOneIsCalled) {
    AddPets({{"Tama", 0.1f, 0.5f, FoodDryWet::Dry, FoodMaterialType::Fish},   // level 0, loves the dry fish
             {"Kuro", 0.7f, 0.5f, FoodDryWet::Dry, FoodMaterialType::Beef},   // level 3, plain taste
             {"Shiro", 1.0f, 0.5f}});                                       // full
    UserData::SetFoodData(FoodSaveData(kDryFish, 2, 0));
    UserData::SetFoodData(FoodSaveData(kWetFish, 1, 0));
    const int expTama = records[0]->Data().exp, expKuro = records[1]->Data().exp;
    auto* meal = StartMode<EatFoodContainer>("eat_food_container", "EatFoodContainer");
    ASSERT_NE(meal, nullptr);
    ASSERT_TRUE(Until([&] { return MenuOpen(meal); }));
    MealController& menu = *meal->HUD()->Meal();
    EXPECT_EQ(menu.PetMax(), 2);  // the full cat is not listed
    ASSERT_EQ(meal->Containers().size(), 2u);
    EXPECT_EQ(cats[2]->GetComponent<EatFoodAnimal>(), nullptr);
    // Kuro's bowl gets the wet fish, then Tama's choice of the dry fish starts the meal.
    menu.IdMemory()[1] = kWetFish;
    Frames(2);
    EXPECT_EQ(meal->Containers()[1]->FoodID(), kWetFish);
    DecideFood(menu, kDryFish);
    ASSERT_TRUE(Until([&] { return finished > 0; }, 2400));
    Frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stock(kDryFish), 1);
    EXPECT_EQ(Stock(kWetFish), 0);
    ASSERT_EQ(messages.size(), 2u);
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
    menu.IdMemory()[1] = kDryFish;
    Frames(2);
    DecideFood(menu, kDryFish);
    ASSERT_TRUE(Until([&] { return finished > 0; }, 2400));
    EXPECT_EQ(Stock(kDryFish), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Result("Meal_DialogResult00", "Tama"));
    EXPECT_FLOAT_EQ(records[1]->Data().full, 0.1f);
    EXPECT_EQ(records[1]->Data().exp, expKuro);
}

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
    AddPets({{"Tama", 1.0f, 0.0f}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        messages.clear();
        finished = 0;
        EatFoodContainer* mode = c.water ? static_cast<EatFoodContainer*>(StartMode<WaterRefillContainer>(c.package, c.name))
                                         : StartMode<EatFoodContainer>(c.package, c.name);
        ASSERT_NE(mode, nullptr);
        ASSERT_TRUE(Until([&] { return finished > 0; }));
        Frames(5);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(messages, std::vector<std::string>{TextData::GetText(c.textId)});
        EXPECT_TRUE(mode->Containers().empty());
        engine::Object::Destroy(mode->gameObject());
        Frames(1);
    }
}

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
    Until([&] { return HasMind(cats[0]) && HasMind(cats[1]); }, 200);
    for (engine::GameObject* cat : cats) EXPECT_TRUE(HasMind(cat));
}
