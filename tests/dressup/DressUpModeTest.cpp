// The dress-up mode and its clothes menu on packed cats: the menu's lists and marks, try-ons and
// decides written into the records, taking off, the remove preview, the states' back keys and the
// mode's end.
#include <gtest/gtest.h>

#include "content/AnimalEnums.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "dressup/ClothesController.h"
#include "dressup/DressChanger.h"
#include "dressup/DressUpFixture.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "engine/Engine.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "support/Frames.h"

using namespace Morvane;
using Pos = AccesoryPosition;
using Part = ClothesController::Part;
using State = ClothesController::State;

namespace {

class DressUpMode : public dressuptest::DressUp {
protected:
    void SetUp() override {
        DressUp::SetUp();
        Master::Achievement::Init(Language::en, "achievement", nullptr, false);
        UserData::Init();
        DressChanger::IsRemoveSelect(false);
    }
    void TearDown() override {
        if (conf) engine::Object::Destroy(conf);
        engine::Engine::Tick();
    }
    static void Own(void (*set)(const AccesorySaveData&), std::initializer_list<std::pair<int, int>> items) {
        for (auto [id, count] : items) set(AccesorySaveData(id, count, 0));
    }
    void AddPet(std::array<int32_t, 6> worn = {-1, -1, -1, -1, -1, -1}) {
        // A record of its own: the dress-up edits only what it is handed.
        auto record = std::make_shared<AnimalDataAccessor>(static_cast<int>(records.size()) + 1);
        record->Data().SetDefault();
        record->Data().SetPersonalData("Cat" + std::to_string(records.size()), Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{},
                                       AnimalCharacterDetail{}, AnimalTail::Long, 0, 0);
        record->Data().accesories = worn;
        records.push_back(record);
        pets.push_back(LoadPet(Animal::Cat, 0));
    }
    // The mode as the room starts it; true once its menu is up and the pet posed.
    bool Start(int start_index = 0) {
        conf = engine::GameObject::Create("AnimalConf");
        changer = conf->AddComponent<DressChanger>();
        for (size_t i = 0; i < records.size(); ++i) {
            changer->_accesoryIdsList.push_back(&records[i]->Data().accesories);
            changer->_animalDataList.push_back(records[i]);
            changer->_animals.push_back(pets[i]);
        }
        changer->_startIndex = start_index;
        changer->OnLoadedResources = [this] { ++loadedResources; };
        changer->OnFinished = [this] { ++finished; };
        return FramesUntil([this] {
            return Menu() && Menu()->tabWindow() && changer->fsm()->StateInt() == static_cast<int>(DressChangeFSM::States::Select);
        });
    }
    ClothesController* Menu() const { return changer ? changer->fsm()->controller() : nullptr; }
    AnimalController* View(int pet) const { return pets[pet]->GetComponent<AnimalController>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick();
    }
    // Frames until what the last press started (try-ons, worn items) is on the pet.
    static void LoadsLand() {
        testsupport::FramesUntilIdle([] { engine::Engine::Tick(); });
    }
    // Presses of the player, as the menu's buttons run them.
    void Part_(Part part) {
        Menu()->SetMoveMainMenu(static_cast<int>(part));
        Menu()->ResetSelect();
        LoadsLand();
    }
    void Decide() {
        Menu()->OnDecide();
        LoadsLand();
    }
    void MoveColour(int index) {
        Menu()->subWindow()->ExecMove(index, false);
        LoadsLand();
    }
    std::vector<int> Shown(MenuWindowBase* window) const {
        std::vector<int> ids;
        for (const auto& p : window->_iconParamList) ids.push_back(p->id);
        return ids;
    }
    int DressChanges() const {
        return UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(AchievementType::DressChange)];
    }

    std::vector<AnimalDataAccessorPtr> records;
    std::vector<engine::GameObject*> pets;
    engine::GameObject* conf = nullptr;
    DressChanger* changer = nullptr;
    int loadedResources = 0, finished = 0;
};

}  // namespace

// One group icon per design, made by its first owned record; records with count 0 give no icon.
TEST_F(DressUpMode, TheMenuListsOwnedDesignsPerPartAndTab) {
    Own(&UserData::SetDressData, {{2, 1}, {1, 2}, {3, 1}, {8, 0}});
    Own(&UserData::SetNeckAcceData, {{1, 1}, {3, 1}, {5, 1}});
    Own(&UserData::SetHeadAcceData, {{1, 1}, {4, 1}});
    AddPet();
    ASSERT_TRUE(Start());
    EXPECT_EQ(loadedResources, 1);
    ClothesController* menu = Menu();
    EXPECT_EQ(menu->mainMenuIndex(), static_cast<int>(Part::Dress));
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{2, 3}));  // border (first owned: id 2) and hoodie
    EXPECT_EQ(menu->GetCurrentParamList().size(), 3u);                 // the flower dress has count 0

    Part_(Part::Neck);
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{1, 3, 5}));
    menu->tabWindow()->MoveTab(1, true);  // Neck
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{5}));
    menu->tabWindow()->MoveTab(1, true);  // Bandana
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{3}));
    menu->tabWindow()->MoveTab(1, true);  // Unique: the collar has no tab of its own
    EXPECT_TRUE(Shown(menu->tabWindow()).empty());

    Part_(Part::Head);
    menu->tabWindow()->MoveTab(1, true);  // tab 1 shows caps
    EXPECT_EQ(Shown(menu->tabWindow()), (std::vector<int>{4}));
}

// Deciding B while the pet wears A: A comes off first (its id -1, into the try-on set), B is
// written and counted once and put on; the try-ons end when the menu is back on its groups.
TEST_F(DressUpMode, DecidingAnotherItemOfTheSlotReplacesTheWornOne) {
    Own(&UserData::SetDressData, {{1, 1}, {2, 1}});
    AddPet({-1, -1, -1, -1, -1, 1});
    ASSERT_TRUE(Start());
    // The room had dressed the pet; here the mode's own loader puts the worn dress on first.
    DressChanger::Loader room(nullptr, false);
    room.LoadClothData(View(0), *records[0], nullptr);
    LoadsLand();
    ASSERT_TRUE(View(0)->Accesory(Pos::Dress, false));
    ClothesController* menu = Menu();
    Decide();  // the border group
    ASSERT_EQ(menu->state(), State::SubWindow);
    EXPECT_TRUE(DressChanger::IsRemoveSelect());  // the worn item's list opens on the remove button
    MoveColour(1);                                 // onto colour 2: shown as a try-on
    EXPECT_FALSE(DressChanger::IsRemoveSelect());
    ASSERT_TRUE(View(0)->Accesory(Pos::Dress, true));
    const int before = DressChanges();
    Decide();
    EXPECT_EQ(menu->state(), State::Window);
    EXPECT_EQ(records[0]->Data().accesories[static_cast<int>(Pos::Dress)], 2);
    EXPECT_EQ(DressChanges(), before + 1);
    EXPECT_EQ(menu->SelectedId(0, static_cast<int>(Part::Dress)), 2);
    ASSERT_TRUE(View(0)->Accesory(Pos::Dress, false));
    EXPECT_EQ(View(0)->Accesory(Pos::Dress, false)->GetComponentInChildren<engine::Renderer>(true)->sharedMaterial()->name(),
              "mt_cos_cloth_border_002");
    EXPECT_FALSE(View(0)->Accesory(Pos::Dress, true));  // the old dress went with the try-ons
}

// Deciding the item the pet wears takes it off: -1 is written, nothing counted, and the item is gone
// once the menu is back on its groups.
TEST_F(DressUpMode, DecidingTheWornItemTakesItOff) {
    Own(&UserData::SetHeadAcceData, {{1, 1}});
    AddPet();
    ASSERT_TRUE(Start());
    ClothesController* menu = Menu();
    Part_(Part::Head);
    Decide();  // the crown's group
    Decide();  // the crown: on
    EXPECT_EQ(records[0]->Data().accesories[static_cast<int>(Pos::Head)], 1);
    ASSERT_TRUE(View(0)->Accesory(Pos::Head, false));
    const int counted = DressChanges();
    Decide();  // the group again: opens on the remove button
    ASSERT_EQ(menu->state(), State::SubWindow);
    EXPECT_TRUE(DressChanger::IsRemoveSelect());
    EXPECT_FALSE(View(0)->Accesory(Pos::Head, false)->activeSelf());  // the remove preview hides it
    menu->subWindow()->DoDecideRemoveButton([menu] { menu->OnDecide(); }, nullptr);
    LoadsLand();
    EXPECT_EQ(menu->state(), State::Window);
    EXPECT_EQ(records[0]->Data().accesories[static_cast<int>(Pos::Head)], -1);
    EXPECT_EQ(DressChanges(), counted);
    EXPECT_FALSE(View(0)->Accesory(Pos::Head, false));
    EXPECT_FALSE(View(0)->Accesory(Pos::Head, true));
    EXPECT_FALSE(DressChanger::IsRemoveSelect());
}

// One owned copy chosen by pet 0 shows on pet 1's list with count 0 and the used mark and cannot
// be decided there; on pet 0's list it carries the check mark.
TEST_F(DressUpMode, AnItemChosenByAnotherPetIsUsedAndCannotBeChosen) {
    Own(&UserData::SetSkirtData, {{1, 1}});
    AddPet({-1, -1, -1, -1, 1, -1});
    AddPet();
    ASSERT_TRUE(Start(1));
    ClothesController* menu = Menu();
    Part_(Part::Skirt);
    Decide();  // the frill group on pet 1's menu
    const auto& item = menu->GetCurrentParamList().at(0);
    EXPECT_EQ(item->count, 0);
    EXPECT_TRUE(item->used);
    EXPECT_FALSE(item->selected);
    Decide();  // refused
    EXPECT_EQ(menu->state(), State::SubWindow);
    EXPECT_EQ(records[1]->Data().accesories[static_cast<int>(Pos::Skirt)], -1);

    menu->OnSubBackButton();
    menu->SetPetTarget(0);
    EXPECT_TRUE(item->selected);
    EXPECT_FALSE(item->used);
}

// Preview, colour list, groups: the back key leaves one state at a time, one handler registered at
// each step, and the last one ends the menu and the mode.
TEST_F(DressUpMode, TheBackKeyStepsOutStateByStateAndEndsTheMode) {
    Own(&UserData::SetBodyAcceData, {{1, 1}});
    AddPet();
    ASSERT_TRUE(Start());
    ClothesController* menu = Menu();
    auto handlers = [] { return AndroidBackKey::AndroidBackKeyEvent.Count(); };
    const int base = handlers() - 1;
    Part_(Part::Body);
    menu->OnPreviewButton();  // nothing outside the colour list
    EXPECT_EQ(menu->state(), State::Window);
    Decide();
    ASSERT_EQ(menu->state(), State::SubWindow);
    // The part buttons answer only on the groups.
    menu->_mainMenuButtons[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(menu->mainMenuIndex(), static_cast<int>(Part::Body));
    menu->OnPreviewButton();
    ASSERT_EQ(menu->state(), State::Preview);
    EXPECT_EQ(handlers(), base + 1);
    ASSERT_TRUE(changer->fsm()->rotationCamera());
    for (State next : {State::SubWindow, State::Window, State::Finish}) {
        AndroidBackKey::AndroidBackKeyEvent.Invoke();
        Frames(2);
        EXPECT_EQ(menu->state(), next);
        EXPECT_EQ(handlers(), base + (next == State::Finish ? 0 : 1));
    }
    ASSERT_TRUE(FramesUntil([this] { return finished > 0; }));
    Frames(5);
    EXPECT_EQ(finished, 1);
}
