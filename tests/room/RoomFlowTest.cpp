// The home room's state machine on the built content: a returning player's files (one cat in the
// first room) booted through the title into the room.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "debug/BootPlayer.h"
#include "debug/PreparedSave.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "room/RoomTutorial.h"
#include "save/UIAutoSave.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "support/TestEnvironment.h"
#include "ui/BackgroundWork.h"
#include "support/Frames.h"

using namespace Morvane;
using States = RoomFSM::States;
using Ev = EventNotifier::Type;

namespace {

class RoomFlowTest : public ::testing::Test {
protected:
    BootPlayer player;
    engine::UIDriver driver;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> popups;  // the texts of the pop-up dialogs raised, in order
    int closed = 0;                   // pop-up dialogs closed

    void SetUp() override {
        engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 13, 0, 0, 0, 1}));
        driver.frame = [this] { Frame(); };
    }

    // The prepared files, then the start-up to the end of the title.
    void BootInto(const PreparedSave& files) {
        RegisterGameTypes();
        AppSystem::Initialize();
        ASSERT_TRUE(files.Write());
        engine::Engine::Reset();
        engine::Animator::Reset();
        AssetBundleLoader::Reset();
        EventNotifier::AddListener(Ev::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       if (const auto* text = std::any_cast<std::string>(&a)) popups.push_back(*text);
                                   }));
        EventNotifier::AddListener(Ev::UI_OnOutDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                                        [this](const std::any&) { ++closed; }));
        BootPlayer::Boot();
        ASSERT_TRUE(player.PlayToTitleFinish());
        ASSERT_TRUE(FramesUntil([&] { return Fsm() && Fsm()->CurrentState() == States::Free; }));
    }

    void Frame() {
        player.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    template <class Done>
    bool FramesUntil(Done done, int max = 3000) {
        return testsupport::FramesUntil(done, max, [this] { Frame(); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static RoomController* Room() {
        auto* o = engine::GameObject::Find(RoomController::kName);
        return o ? o->GetComponent<RoomController>() : nullptr;
    }
    static RoomFSM* Fsm() { return Room() ? Room()->Fsm() : nullptr; }
    // Presses the pop-up dialog's button until the dialog has closed.
    bool ClosePopup() {
        const int before = closed;
        return FramesUntil([&] {
            driver.Press("PopupDialog/Window/_NextButton");
            return closed > before;
        }, 100);
    }
    static engine::GameObject* Cat() {
        return AnimalUtils::_inRoomAnimals.empty() ? nullptr : AnimalUtils::_inRoomAnimals[0].get();
    }
};

// Back from the title the room waits for the title's end before its menu; in Free the cat lives
// with its mind attached and the menu is open, and the save indicator lives on the common layer.
TEST_F(RoomFlowTest, FromTheTitleFreeHasTheCatsMindAndTheMenu) {
    bool menuBeforeTitleEnd = true;
    EventNotifier::AddListener(Ev::Scene_OnFinishedTitleLogo,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any&) {
                                   menuBeforeTitleEnd = Fsm() && Fsm()->mainMenu();
                               }));
    BootInto({});
    EXPECT_FALSE(menuBeforeTitleEnd);
    EXPECT_TRUE(Room()->Arg()._fromTitle);
    ASSERT_TRUE(Cat());
    EXPECT_TRUE(Cat()->GetComponent<AnimalThinkBase>());
    ASSERT_TRUE(Fsm()->mainMenu());
    EXPECT_EQ(Fsm()->mainMenu()->State(), MenuController::MenuState::Parent);
    EXPECT_FALSE(Fsm()->mainMenu()->IsTutorial());
    ASSERT_TRUE(Fsm()->mainMenu()->PetinfoManager());
    EXPECT_TRUE(Fsm()->mainMenu()->PetinfoManager()->InputEnabled());
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler()));
    EXPECT_TRUE(popups.empty());  // the same day: no login bonus, nothing pending
    auto* indicator = engine::Object::FindObjectOfType<UIAutoSave>(true);
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->gameObject()->root()->name(), "UICommon(Clone)");
    UserData::DoAutoSave();
    Frame();
    EXPECT_TRUE(indicator->IsOn());
}

// Care over time on the first frame of Free and at each further full minute; a new stay in Free
// starts counting again.
TEST_F(RoomFlowTest, CareOverTimeOnTheFirstFrameOfFreeAndThenEveryMinute) {
    BootInto({});
    engine::LogCapture log;
    auto calls = [&] { return log.Count("care over time"); };
    const float start = Fsm()->StateTime();
    while (Fsm()->StateTime() - start < 600.0f - 0.05f) Frame();  // ten minutes of Free, exactly
    const int minutesBefore = static_cast<int>(start) / 60;
    EXPECT_EQ(calls(), 10 - minutesBefore);
    // A notice closed: Free again, counted from its first frame.
    const int before = calls();
    Fsm()->DispInfoAtFree("ReleaseNotify_Toy");
    ASSERT_TRUE(ClosePopup());
    ASSERT_TRUE(FramesUntil([&] { return Fsm()->CurrentState() == States::Free; }));
    Frames(10);
    EXPECT_EQ(calls(), before + 1);
}

// A new day runs the login bonus before any notice; then two pending releases show one per entry
// into Free, in the table's order, and the menu reopens (writing the reserved save) after the last.
TEST_F(RoomFlowTest, ANewDayRunsTheLoginBonusBeforeTheNoticesOnePerEntry) {
    PreparedSave files;
    files.newDay = true;
    files.pendingReleases = Bits(ContentReleaseFlag::Feather) | Bits(ContentReleaseFlag::Toy);
    BootInto(files);
    ASSERT_TRUE(FramesUntil([&] { return engine::GameObject::Find("UILoginBonus(Clone)") != nullptr; }));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(Fsm()->CurrentState(), States::LoginBonus);
    EXPECT_EQ(UserData::GetUserData().Data().loginDateCount, 1);
    EXPECT_EQ(UserData::GetUserData().Data().activeDays, 1);
    EXPECT_FALSE(UserData::IsLockSave());
    ASSERT_TRUE(FramesUntil([&] {
        if (engine::GameObject::Find("UILoginBonus(Clone)")) driver.Press("UILoginBonus(Clone)/Window/NextButton");
        return !popups.empty() && Fsm()->CurrentState() == States::InfoAtFree;
    }));
    EXPECT_EQ(popups[0], TextData::GetText("ReleaseNotify_Toy"));
    EXPECT_EQ(Fsm()->CurrentState(), States::InfoAtFree);
    ASSERT_TRUE(ClosePopup());
    ASSERT_TRUE(FramesUntil([&] { return popups.size() == 2; }));
    EXPECT_EQ(popups[1], TextData::GetText("ReleaseNotify_Feather"));
    EXPECT_NE(Fsm()->mainMenu()->State(), MenuController::MenuState::Parent);
    engine::LogCapture log;
    ASSERT_TRUE(ClosePopup());
    ASSERT_TRUE(FramesUntil([&] { return Fsm()->CurrentState() == States::Free && Fsm()->mainMenu()->State() == MenuController::MenuState::Parent;
    }));
    Frames(20);
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(log.Count("Call DoReserveAutoSave"), 1);
    EXPECT_FALSE(UserData::GetUserData().IsReleaseContentNotifyYet(files.pendingReleases));
}

// The release table: a row whose further condition does not hold stays pending and the next row
// is shown; tricks come after the contents, per pet.
TEST_F(RoomFlowTest, ReleaseNoticesFollowTheTableAndSkipRowsNotReady) {
    BootInto({});
    UserSaveData& d = UserData::GetUserData().Data();
    auto cat = UserData::GetAnimalData(UserData::GetInRoomAnimalIds()[0]);
    struct Case {
        int32_t released;
        int32_t performance;
        int foodShopCatLv;
        const char* shown;  // text id; null: nothing shown
        int32_t stillPending;
    };
    const int32_t foodCat = Bits(ContentReleaseFlag::FoodShopCat), toyCat = Bits(ContentReleaseFlag::ToyShopCat);
    const Case cases[] = {
        {foodCat, 0, 1, nullptr, foodCat},
        {foodCat | toyCat, 0, 1, "ReleaseNotify_ToyShopCat", foodCat},
        {foodCat, 0, 2, "ReleaseNotify_FoodShopDog_NewItem", 0},
        {0, static_cast<int32_t>(AnimalPerformanceFlag::Osuwari), 1, "ReleaseNotify_Performance_Osuwari", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? c.shown : "none");
        d.contentReleaseFlag = c.released;
        d.contentReleaseNotifyFlag = 0;
        d.foodShopCatLv = c.foodShopCatLv;
        cat->Data().performanceFlag = c.performance;
        cat->Data().performanceNotifyFlag = 0;
        popups.clear();
        EXPECT_EQ(Fsm()->CheckContentsRelease(), c.shown != nullptr);
        if (c.shown) {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0], TextData::Fill(TextData::GetText(c.shown), {"Mike"}));
            // The player keeps a cat alone: the notice speaks of no dog.
            EXPECT_EQ(popups[0].find("dog"), std::string::npos) << popups[0];
            ASSERT_TRUE(ClosePopup());
            ASSERT_TRUE(FramesUntil([&] { return Fsm()->CurrentState() == States::Free; }));
        }
        EXPECT_EQ(d.contentReleaseFlag & ~d.contentReleaseNotifyFlag, c.stillPending);
    }
}

// The notice of new clears comes on every visit of the room while the clears are unseen: the room
// does not clear the flag, only the achievements screen does. A record that carries the bit an
// older build set beside the flag (2) still shows it.
TEST_F(RoomFlowTest, TheAchievementNoticeComesOnEveryVisitUntilTheAchievementsAreOpened) {
    PreparedSave files;
    files.playerPoints = 400;
    BootInto(files);
    ASSERT_TRUE(FramesUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups, std::vector<std::string>{TextData::GetText("AchievementNotify")});
    EXPECT_TRUE(Fsm()->isCheckedAchievement());
    ASSERT_TRUE(ClosePopup());
    ASSERT_TRUE(FramesUntil([&] { return Fsm()->CurrentState() == States::Free; }));
    UserSaveData& d = UserData::GetUserData().Data();
    const int32_t notify = Bits(EventFlags::AchievementNotify);
    struct Case {
        const char* name;
        int32_t flags;
        bool shown;
    };
    const Case cases[] = {
        {"the next visit", d.eventFlags, true},
        {"an older record's bit beside the flag", notify | 2, true},
        {"no unseen clears", 0, false},
        {"the older bit alone", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d.eventFlags = c.flags;
        popups.clear();
        EXPECT_EQ(Fsm()->CheckAchievement(), c.shown);
        EXPECT_EQ(d.eventFlags, c.flags);  // nothing cleared or added here
        if (!c.shown) {
            EXPECT_TRUE(popups.empty());
            continue;
        }
        ASSERT_EQ(popups, std::vector<std::string>{TextData::GetText("AchievementNotify")});
        ASSERT_TRUE(ClosePopup());
        ASSERT_TRUE(FramesUntil([&] { return Fsm()->CurrentState() == States::Free; }));
    }
}

// The back key in Free asks to quit; "no" leaves the room in Free with the back key armed again.
TEST_F(RoomFlowTest, TheExitQuestionAnsweredNoKeepsFree) {
    BootInto({});
    bool quit = false;
    RoomFSM::quitApplication = [&] { quit = true; };
    driver.Back();
    ASSERT_TRUE(FramesUntil([&] { return engine::UIScreen::HasText(TextData::GetText("ExitApplication")); }, 100));
    EXPECT_FALSE(AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler()));
    // The question takes its answer once it has opened: the no is pressed until the way out is armed again.
    EXPECT_TRUE(FramesUntil([&] {
        driver.Press("PopupYesNo/Window/_Layout/No");
        return AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler());
    }, 100));
    EXPECT_FALSE(quit);
    EXPECT_EQ(Fsm()->CurrentState(), States::Free);
}

// Leaving the room parks the kept cat out of sight without its mind; coming back reuses it
// without loading it again. The first arrival from the first kennel starts the tutorial with
// the mind not attached, and a new game's locked saving stays locked through the tutorial's
// first Free (only a day check of Free after the tutorial frees it).
TEST_F(RoomFlowTest, KeptPetsAreParkedAndReusedAndTheFirstArrivalStartsTheTutorial) {
    BootInto({});
    engine::GameObject* cat = Cat();
    ASSERT_TRUE(cat);
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("KennelController") != nullptr; }));
    EXPECT_EQ(cat->transform()->position().y, -10000.0f);
    EXPECT_FALSE(cat->GetComponent<AnimalThinkBase>());

    UserData::LockSave();  // as a new game leaves it
    SceneManagement::LoadRoomScene(RoomController::SceneArg{false, true});
    ASSERT_TRUE(FramesUntil([] { return Fsm() && Fsm()->CurrentState() == States::Tutorial; }));
    EXPECT_EQ(Cat(), cat);
    EXPECT_FALSE(cat->GetComponent<AnimalThinkBase>());
    EXPECT_TRUE(Fsm()->tutorial());
    EXPECT_TRUE(Fsm()->tutorial2nd());
    EXPECT_TRUE(engine::GameObject::Find("Tutorial"));
    EXPECT_FALSE(AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler()));
    Fsm()->StartFree();  // as the room messages end
    ASSERT_TRUE(FramesUntil([] { return Fsm()->CurrentState() == States::Free; }));
    Frames(10);
    EXPECT_TRUE(Fsm()->tutorial());
    EXPECT_TRUE(engine::GameObject::Find("FirstTouch"));
    EXPECT_TRUE(Fsm()->mainMenu()->IsTutorial());
    EXPECT_TRUE(UserData::IsLockSave());
}

}  // namespace

namespace {

// A button that brings the player back to the room starts one scene switch however often it is
// pressed while the switch runs.
TEST_F(RoomFlowTest, ARoomReturnButtonPressedTwiceStartsOneSwitch) {
    BootInto({});
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("KennelController") != nullptr; }));
    Frames(10);
    int switches = 0;
    EventNotifier::AddListener(Ev::Scene_StartLoading, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                                       [&](const std::any&) { ++switches; }));
    engine::GameObject* object = engine::GameObject::Create("BackToRoom");
    engine::Ref<engine::Button> button(object->AddComponent<engine::Button>());
    auto* back = object->AddComponent<RoomReturn>();
    Frames(1);  // started: the button calls it
    button->onClick.Invoke();
    EXPECT_TRUE(back->isLock);
    button->onClick.Invoke();
    Frames(1);
    if (button) button->onClick.Invoke();  // a frame later, while the curtain comes down
    EXPECT_EQ(switches, 1);
    ASSERT_TRUE(FramesUntil([] { return Fsm() && Fsm()->CurrentState() == States::Free; }));
    RoomController* room = Room();
    Frames(60);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(Room(), room) << "the room was not loaded a second time";
    EXPECT_EQ(Fsm()->CurrentState(), States::Free);
}

}  // namespace
