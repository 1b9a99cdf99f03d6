// The room's main-menu commands, each decided in the real room (the first theme's scene, one cat)
// through the real menu: the sub-mode it starts, and back to Free with the menu reopened when its
// screen closes; the checks that refuse a command show their texts; the outings leave the room.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "RoomBoot.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SystemInfo.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/UIScreen.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "startup/InitController.h"
#include "ui/BackgroundWork.h"
#include "ui/UICommon.h"

using namespace Morvane;
using States = RoomFSM::States;
using Ev = EventNotifier::Type;
using Win = MenuController::Window;

namespace {

using roomtest::Frame;
using roomtest::FramesUntil;

// The room of a returning player with one cat, every content released, entered without the title.
struct RoomRig {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> popups, questions;
    int saves = 0;
    AssetBundleDownloadUIResult download = AssetBundleDownloadUIResult::Unnecessary;
    std::vector<AssetBundleDownloadTiming> checked;

    RoomRig() {
        roomtest::BootStaticData();
        auto cat = UserData::AddAnimalData(-1);
        cat->Data().SetDefault();
        cat->Data().SetPersonalData("Mike", Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                    AnimalTail::Long, 0, 0);
        UserDataAccessor& user = UserData::GetUserData();
        user.HideAndSeekTime(engine::Clock::LocalNow());
        user.AddReleaseContent(~0);
        user.AddReleaseContentNotify(~0);
        user.AddEventFlag(Bits(EventFlags::TutorialFirstBrushing) | Bits(EventFlags::TutorialFirstFood) |
                          Bits(EventFlags::TutorialFirstWater));  // the care tutorials were seen
        user.Data().tutorialFlags |= static_cast<int32_t>(TutorialType::Touch) | static_cast<int32_t>(TutorialType::Brushing);
        SystemData::GetSystemSaveData().Data()._tutorialSetting = 0;  // seen tutorials do not come back
        UserData::IsNewDate();  // today is seen: no login bonus
        UserData::PlayTutorial(TutorialType::Toy);  // the toy play's tutorial was seen
        Listen(Ev::UI_DispPopUpDialog, [this](const std::any& a) { popups.push_back(Text(a)); });
        Listen(Ev::UI_DispYesNoDialog, [this](const std::any& a) { questions.push_back(Text(a)); });
        Listen(Ev::GAME_StartAutoSave, [this](const std::any&) { ++saves; });
        RoomFSM::checkDownload = [this](AssetBundleDownloadTiming timing, std::function<void()> go) {
            checked.push_back(timing);
            if (download == AssetBundleDownloadUIResult::StorageError)
                EventNotifier::Notify(Ev::UI_DispPopUpDialog, TextData::GetText("StorageOverDialog"));
            else go();
            return download;
        };
        SceneManagement::Init();
        SceneManagement::LoadRoomScene(RoomSceneArg{});
        FramesUntil([this] { return Fsm() && Fsm()->CurrentState() == States::Free && Menu(); }, 1500);
        Frames(20);  // the menu's fade-in settles
    }
    static std::string Text(const std::any& a) {
        if (const std::string* s = std::any_cast<std::string>(&a)) return *s;
        return {};
    }
    void Listen(Ev ev, EventNotifier::Action action) {
        EventNotifier::AddListener(ev, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), std::move(action)));
    }
    static RoomFSM* Fsm() {
        auto* object = engine::GameObject::Find("RoomController");
        auto* room = object ? object->GetComponent<RoomController>() : nullptr;
        return room ? room->Fsm() : nullptr;
    }
    static MenuController* Menu() { return Fsm() ? Fsm()->mainMenu() : nullptr; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool InFreeWithTheMenuOpen() {
        return FramesUntil([] {
            return Fsm()->CurrentState() == States::Free && Fsm()->RequestedState() == States::Free &&
                   Menu()->State() == MenuController::MenuState::Parent;
        });
    }
    // Decides a command as the player does: its window's button, the command, decide.
    void Decide(Win window, int command) {
        Menu()->OnParentButton(static_cast<int>(window));
        Menu()->SetChildIndex(command);
        Menu()->OnDecideButton();
    }
    // A command the menu hides: its event as the menu would raise it.
    static void Raise(Win window, int command) {
        EventNotifier::Notify(static_cast<Ev>(MenuController::WindowEvent(static_cast<int>(window))),
                              MenuController::BoxCommand(static_cast<int>(window), command));
    }
};

enum class Close { BackKey, PressClose };

struct ModeCase {
    const char* name;
    std::function<void(RoomRig&)> decide;
    States mode;
    const char* screen;  // the object the feature shows
    Close close = Close::BackKey;
};

template <class E>
std::function<void(RoomRig&)> Decide(Win w, E command) {
    return [w, command](RoomRig& r) { r.Decide(w, static_cast<int>(command)); };
}
template <class E>
std::function<void(RoomRig&)> Raise(Win w, E command) {
    return [w, command](RoomRig&) { RoomRig::Raise(w, static_cast<int>(command)); };
}

using C = MenuController::Communication;
using G = MenuController::GoOut;
using S = MenuController::Shopping;
using H = MenuController::HouseSetting;
using P = MenuController::PetSetting;

const ModeCase kModes[] = {
    // The touch mode's overlay, shown once the pet has walked up; the back key ends the mode.
    {"stroke", Decide(Win::Communication, C::Storoke), States::TouchCommunication, "UITouchPet(Clone)"},
    {"brush", Decide(Win::Communication, C::Brushing), States::TouchCommunication, "UITouchPet(Clone)"},
    {"throw", Decide(Win::Communication, C::Throw), States::ThrowToy, "UIThrowMenu(Clone)"},
    {"feather", Decide(Win::Communication, C::CatTease), States::Feather, "CatToyFeather"},
    {"training", Decide(Win::Communication, C::Training), States::Traning, "VoiceCallName"},
    {"hotel (hidden)", Raise(Win::Communication, C::Hotel), States::Hotel, "HotelUI"},
    {"foster (hidden)", Raise(Win::Communication, C::FosterParent), States::FosterParent, "FosterParentUI"},
    {"go-out hotel", Decide(Win::GoOut, G::Hotel), States::Hotel, "HotelUI"},
    {"go-out foster", Decide(Win::GoOut, G::FosterParent), States::FosterParent, "FosterParentUI"},
    {"food shop", Decide(Win::Shopping, S::FoodShop), States::Shopping, "FoodShopping"},
    {"clothes shop", Decide(Win::Shopping, S::ClothesShop), States::Shopping, "DressShopping"},
    {"toy shop", Decide(Win::Shopping, S::ToyShop), States::Shopping, "ToyShopping"},
    {"interior shop", Decide(Win::Shopping, S::InteriorShop), States::Shopping, "InteriorShopping"},
    {"dress-up", Decide(Win::HouseSetting, H::DressUp), States::Animal, "UIClothes(Clone)"},
    {"charm point", Decide(Win::HouseSetting, H::CharmPoint), States::Animal, "Stencils(Clone)", Close::BackKey},
    {"interiors", Decide(Win::HouseSetting, H::InteriorLayout), States::House, "InteriorChanger"},
    {"small interiors", Decide(Win::HouseSetting, H::SmallInteriorLayout), States::House, "SmallInteriorChanger"},
    {"theme", Decide(Win::HouseSetting, H::Renovation), States::House, "RoomThemeChanger"},
    {"patterns", Decide(Win::HouseSetting, H::ChangeWallPaper), States::House, "RoomChanger"},
    {"catnip", Decide(Win::HouseSetting, H::Matatabi), States::House, "FavoritePoint"},
    {"options", Decide(Win::PetSetting, P::Option), States::House, "UIOption(Clone)"},
    {"screen", Decide(Win::PetSetting, P::Screen), States::House, "UIScreenSettings(Clone)"},
    {"credits", Decide(Win::PetSetting, P::Credit), States::House, "UINotation(Clone)"},
    {"licences", Decide(Win::PetSetting, P::License), States::House, "UINotation(Clone)"},
    {"cache clear", Decide(Win::PetSetting, P::CashClear), States::House, "UIOptionExtra(Clone)"},
    {"transfer", Decide(Win::PetSetting, P::Migration), States::House, "SaveDataMigration", Close::PressClose},
    {"achievements", [](RoomRig&) { RoomRig::Menu()->OnSaveButton(); }, States::House, "Achievement"},
};

}  // namespace

TEST(RoomCommands, EveryCommandRunsItsSubModeAndComesBackToFreeWithTheMenuReopened) {
    RoomRig rig;
    ASSERT_NE(RoomRig::Menu(), nullptr);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    engine::UIDriver driver;
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        const int savesBefore = rig.saves;
        c.decide(rig);
        ASSERT_TRUE(FramesUntil([&] { return RoomRig::Fsm()->CurrentState() == c.mode; })) << "never entered";
        ASSERT_TRUE(FramesUntil([&] { return engine::GameObject::Find(c.screen) != nullptr; })) << "no screen";
        RoomRig::Frames(15);  // the screen's own fade-in
        if (c.close == Close::BackKey) driver.Back();
        else ASSERT_TRUE(driver.Press(TextData::GetText("Option_StaticText_Finish")));
        ASSERT_TRUE(rig.InFreeWithTheMenuOpen()) << "not back in Free with the menu open";
        EXPECT_TRUE(FramesUntil([&] { return engine::GameObject::Find(c.screen) == nullptr; }, 60));
        EXPECT_FALSE(RoomRig::Fsm()->_shoppingObj || RoomRig::Fsm()->_houseObj || RoomRig::Fsm()->_confObj);
        // Throw and feather play save as they end; the menu's reopening writes what the others reserved.
        if (c.mode == States::ThrowToy || c.mode == States::Feather) EXPECT_GT(rig.saves, savesBefore);
    }
    EXPECT_TRUE(rig.popups.empty()) << rig.popups.front();
}

namespace {

// A pet state that refuses some commands, and the command with the text it shows.
struct RefusalCase {
    const char* name;
    std::function<void(AnimalSaveData&)> setPet;
    std::function<void(RoomRig&)> decide;
    const char* textId;
};

const RefusalCase kRefusals[] = {
    {"throw, hungry", [](AnimalSaveData& d) { d.full = 0; }, Decide(Win::Communication, C::Throw), "Hunger_ALL"},
    {"throw, thirsty", [](AnimalSaveData& d) { d.thrirsty = 1; }, Decide(Win::Communication, C::Throw), "IsThirsty_Throw"},
    // The selected pet's hunger comes before every pet's mood.
    {"throw, hungry and upset",
     [](AnimalSaveData& d) {
         d.full = 0;
         d.mood = AnimalMood::VeryBad;
     },
     Decide(Win::Communication, C::Throw), "Hunger_ALL"},
    {"throw, upset", [](AnimalSaveData& d) { d.mood = AnimalMood::VeryBad; }, Decide(Win::Communication, C::Throw),
     "Gekiokopunpunmaru"},
    {"meal, upset", [](AnimalSaveData& d) { d.mood = AnimalMood::VeryBad; }, Decide(Win::Communication, C::Meal),
     "Gekiokopunpunmaru"},
    {"water, upset", [](AnimalSaveData& d) { d.mood = AnimalMood::VeryBad; }, Decide(Win::Communication, C::Water),
     "Gekiokopunpunmaru"},
    {"feather, hungry", [](AnimalSaveData& d) { d.full = 0; }, Decide(Win::Communication, C::CatTease), "Feather_Hunger"},
    {"feather, thirsty", [](AnimalSaveData& d) { d.thrirsty = 1; }, Decide(Win::Communication, C::CatTease),
     "Feather_Thirsty"},
    {"walk, hungry", [](AnimalSaveData& d) { d.full = 0; }, Decide(Win::GoOut, G::Walk), "IsHunger"},
    {"walk, thirsty", [](AnimalSaveData& d) { d.thrirsty = 1; }, Decide(Win::GoOut, G::Walk), "IsThirsty"},
    {"disc play, only a cat", [](AnimalSaveData&) {}, Raise(Win::GoOut, G::Frisbee), "NoExistDog_InRoom"},
    {"competition, only a cat", [](AnimalSaveData&) {}, Raise(Win::GoOut, G::FrisbeeConvention02), "NoExistDog_InRoom"},
};

AnimalSaveData& Cat() { return UserData::GetAnimalData(UserData::GetInRoomAnimalIds().at(0))->Data(); }

}  // namespace

TEST(RoomCommands, ARefusedCommandShowsItsTextOverFreeAndTheMenuReopensWhenItCloses) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    const AnimalSaveData healthy = Cat();
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        Cat() = healthy;
        c.setPet(Cat());
        rig.popups.clear();
        c.decide(rig);
        ASSERT_TRUE(FramesUntil([&] { return !rig.popups.empty(); }));
        EXPECT_EQ(rig.popups, std::vector<std::string>{TextData::Fill(TextData::GetText(c.textId), {"Mike"})});
        EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::InfoAtFree; }));
        // A window event while the message holds the room (the menu's hide ends in one) starts nothing.
        RoomRig::Raise(Win::Communication, static_cast<int>(C::Storoke));
        EXPECT_EQ(RoomRig::Fsm()->nextState(), States::Free);
        EventNotifier::Notify(Ev::UI_OnOutDialog);
        ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
        EXPECT_EQ(RoomRig::Fsm()->nextState(), States::Free);  // no sub-mode is pending
    }
    Cat() = healthy;
    // A cat in the room and selected: the feather play starts.
    rig.Decide(Win::Communication, static_cast<int>(C::CatTease));
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Feather; }));
}

TEST(RoomCommands, AWalkAsksFirstAndNoKeepsTheRoomAStorageShortageComesBackAndYesLeaves) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    int switches = 0;
    rig.Listen(Ev::Scene_StartLoading, [&](const std::any&) { ++switches; });
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    ASSERT_TRUE(FramesUntil([&] { return !rig.questions.empty(); }));
    EXPECT_EQ(rig.questions.back(), TextData::Fill(TextData::GetText("GoOutConfirm_Walk"), {"Mike"}));
    EXPECT_EQ(RoomRig::Fsm()->CurrentState(), States::Free);  // the question waits in Free
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, false);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler()));
    EXPECT_TRUE(rig.checked.empty());

    rig.download = AssetBundleDownloadUIResult::StorageError;
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 2; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    ASSERT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::InfoStorageOver; }));
    EXPECT_EQ(rig.popups, std::vector<std::string>{TextData::GetText("StorageOverDialog")});
    EventNotifier::Notify(Ev::UI_OnOutDialog);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(switches, 0);

    rig.download = AssetBundleDownloadUIResult::Unnecessary;
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 3; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(UserData::PlayingAction(), PointActionType::Walk);
    EXPECT_EQ(rig.checked, (std::vector<AssetBundleDownloadTiming>{AssetBundleDownloadTiming::Walkway,
                                                                    AssetBundleDownloadTiming::Walkway}));
}

TEST(RoomCommands, TheKennelOutingGoesOnWhileSavingIsLockedAndAStorageShortageOnlyReopensTheMenu) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    int switches = 0;
    rig.Listen(Ev::Scene_StartLoading, [&](const std::any&) { ++switches; });
    UserData::GetUserData().AddEventFlag(Bits(EventFlags::MenuInfoKennel));
    rig.download = AssetBundleDownloadUIResult::StorageError;
    rig.Decide(Win::GoOut, static_cast<int>(G::Kennel));
    ASSERT_TRUE(FramesUntil([&] { return !rig.questions.empty(); }));
    EXPECT_EQ(rig.questions.back(), TextData::GetText("GoOutConfirm_Kennel"));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());  // no dialog to close: the menu is open again at once
    EXPECT_FALSE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::MenuInfoKennel)));

    // A new game before its first day change: nothing is saved, and nothing is waited for.
    UserData::LockSave();
    rig.download = AssetBundleDownloadUIResult::Unnecessary;
    const int saves = rig.saves;
    rig.Decide(Win::GoOut, static_cast<int>(G::Kennel));
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 2; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(rig.saves, saves);
    EXPECT_EQ(rig.checked.back(), AssetBundleDownloadTiming::Kennel);
}
