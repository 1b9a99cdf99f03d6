// The room's main menu on its way into the game: a returning player boots through the title into
// the room, whose menu HUD takes taps on Communication and then on Stroke; the decision's events
// reach the room in order and the room opens the menu again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/EventNotifier.h"
#include "debug/BootPlayer.h"
#include "debug/PreparedSave.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/SystemInfo.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UIScreen.h"
#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "support/Frames.h"

using namespace Morvane;
using Ev = EventNotifier::Type;

namespace {

TEST(RoomMenuRoute, AReturningPlayerTapsCommunicationThenStrokeInTheRoom) {
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
    engine::Clock::SetLocalOffset(std::chrono::minutes(0));
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 12, 0, 0, 0, 1}));
    RegisterGameTypes();
    AppSystem::Initialize();
    ASSERT_TRUE(PreparedSave{}.Write());
    engine::Engine::Reset();
    engine::Animator::Reset();
    AssetBundleLoader::Reset();

    BootPlayer player;
    BootPlayer::Boot();
    ASSERT_TRUE(player.PlayToTitleFinish());
    auto frames = [&](const std::function<bool()>& done, int max = 3000) {
        return testsupport::FramesUntil(done, max, [&] { player.Frame(); });
    };
    RoomFSM* room = nullptr;
    ASSERT_TRUE(frames([&] {
        auto* o = engine::GameObject::Find(RoomController::kName);
        room = o ? o->GetComponent<RoomController>()->Fsm() : nullptr;
        return room && room->CurrentState() == RoomFSM::States::Free && room->mainMenu();
    }));
    ASSERT_NE(room->mainMenu(), nullptr);
    std::vector<Ev> seen;
    auto owner = std::make_shared<int>(0);
    for (Ev type : {Ev::UI_OnSelectCommCommandButton, Ev::UI_OnOutCommCommandWindow})
        EventNotifier::AddListener(type, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&seen, type](const std::any& a) {
                                       EXPECT_EQ(std::any_cast<MenuController::Communication>(a), MenuController::Communication::Storoke);
                                       seen.push_back(type);
                                   }));

    engine::UIDriver driver;
    driver.frame = [&] { player.Frame(); };
    std::string error;
    // The HUD fades in; the window opens on Stroke with its name and description.
    ASSERT_TRUE(frames([] { return engine::UIScreen::Find("ParentGroup/Communication") != nullptr; })) << engine::UIScreen::Render();
    ASSERT_TRUE(driver.Press("ParentGroup/Communication", &error)) << error;
    const std::string stroke = "Window_Communication/Positions/Position_0/Storoke";
    ASSERT_TRUE(frames([&] { return engine::UIScreen::Find(stroke) != nullptr; }));
    driver.Frames(5);
    EXPECT_TRUE(engine::UIScreen::HasText(TextData::GetText("MainMenu_WinName00"))) << engine::UIScreen::Render();
    EXPECT_TRUE(engine::UIScreen::HasText(TextData::GetText("MainMenu_Description00")));
    ASSERT_TRUE(driver.Press(stroke, &error)) << error;
    ASSERT_TRUE(frames([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<Ev>{Ev::UI_OnSelectCommCommandButton, Ev::UI_OnOutCommCommandWindow}));
    // Stroking starts the touch mode (its way back is covered by RoomCommands).
    ASSERT_TRUE(frames([&] { return room->CurrentState() == RoomFSM::States::TouchCommunication; }));
    BootPlayer::Shutdown();
}

}  // namespace
