// Feather play in the real room (the first theme's scene), started from the main menu's feather
// command and played through the feather menu: the cat walks up, the player plays and steers the
// rod by dragging, the cat is tempted by every kind of movement and strikes, every strike
// sequence is rewarded and counted, the feather wears on its hits and breaks on the last one, and
// leaving gives the cat its mind back and saves once. The room's frames are 0.1 s long.
#include <gtest/gtest.h>

#include "PlayRoom.h"

#include <any>
#include <set>
#include <string>
#include <vector>

#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/UIScreen.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "toys/CatToyFeather.h"
#include "toys/CatToyFeatherAnimal.h"
#include "toys/CatToyFeatherHUD.h"
#include "toys/CatToyFeatherObject.h"
#include "toys/ToyFeatherController.h"

using namespace Morvane;
using States = RoomFSM::States;
using Ev = EventNotifier::Type;

namespace {

using roomtest::Frame;
using roomtest::FramesUntil;

// The room with one cat and the given feathers; no movement adds the favourite's 10.
struct FeatherRoom : roomtest::PlayRoom {
    std::vector<std::string> logged;
    int sink = -1;

    explicit FeatherRoom(const std::vector<ToySaveData>& feathers)
        : PlayRoom(Animal::Cat, [&] {
              for (const ToySaveData& feather : feathers) UserData::SetFeatherData(feather);
          }) {
        pet->Data().favoriteFeatherAction = FeatherActionType::Vertical;
        sink = engine::Log::AddSink([this](const engine::LogLine& line) { logged.push_back(line.text); });
    }
    ~FeatherRoom() { engine::Log::RemoveSink(sink); }
    static CatToyFeather* Play() { return engine::Object::FindObjectOfType<CatToyFeather>(); }
    static CatToyFeatherAnimal* Cat() { return Play() ? Play()->FeatherAnimal() : nullptr; }
    static CatToyFeatherObject* Rod() { return Play() ? Play()->CurrentFeather() : nullptr; }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : logged) n += line.find(text) != std::string::npos;
        return n;
    }
    // The feather command decided through the room's main menu, the feather tutorial of the first
    // play paged through, until the cat sits in front of the rod and the top buttons are there.
    bool StartFeatherPlay() {
        Decide(MenuController::Communication::CatTease);
        if (!FramesUntil([] { return engine::GameObject::Find("UITutorial(Clone)"); }, 300)) return false;
        driver.Seconds(1.0f);
        EXPECT_TRUE(PressWhenShown("Window/NextButton"));
        return FramesUntil([] { return Cat() && Cat()->IsFeatherPlay() && Rod(); }, 600) &&
               PressWhenShown("TopGroup/PlayButton");
    }
    AnimalSaveData& Record() { return pet->Data(); }
    static int Count(AchievementType type) {
        return UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(type)];
    }
    // Steers the rod `dx` pixels to the side over `frames` frames and back, `legs` times.
    void Steer(float dx, int frames, int legs = 2) {
        ASSERT_TRUE(FramesUntil([] { return Usable("PlayGroup/BackButton"); }, 50)) << "not playing";
        ASSERT_TRUE(driver.Drag("PlayGroup/PlayRange", {dx, 0}, frames, nullptr, legs));
    }
};

}  // namespace

TEST(FeatherPlay, DragsTemptTheCatThroughEveryClassAndEachStrikeSequenceIsRewardedAndCounted) {
    FeatherRoom room({ToySaveData(1, 1, -1, 0)});  // a feather that never breaks
    const int featherBefore = FeatherRoom::Count(AchievementType::Feather);
    ASSERT_TRUE(room.StartFeatherPlay()) << "the cat never sat down in front of the rod";
    EXPECT_EQ(FeatherRoom::Count(AchievementType::Feather), featherBefore + 1) << "counted once per play";
    // Held still 1 s, then steered fully to one side and back: quickly (0.3 s a leg), normally
    // (2 s a leg) and slowly (4.5 s a leg, just over 0.002 a frame).
    room.driver.Seconds(1.5f);
    room.Steer(450, 3);
    room.Steer(450, 20);
    room.Steer(450, 45);
    for (int c = 0; c < 4; ++c)
        EXPECT_GT(room.Logged("tempted by class " + std::to_string(c)), 0) << "class " << c << " never tempted the cat";
    // Tempted on to its strikes: every sequence gives the points and counts a punch.
    const int punchesBefore = FeatherRoom::Count(AchievementType::FeatherPunch);
    const int expBefore = room.Record().expLimit;
    for (int i = 0; i < 6 && room.Logged("strike sequence") < 2; ++i) room.Steer(450, 3, 6);
    ASSERT_TRUE(FramesUntil([&] { return room.Logged("strike sequence") >= 2; }, 600)) << "the cat never struck twice";
    Frame();
    EXPECT_EQ(room.Logged("strike sequence hit"), room.Logged("strike sequence")) << "strikes at 10 frames a second hit";
    EXPECT_GE(FeatherRoom::Count(AchievementType::FeatherPunch) - punchesBefore, 2);
    EXPECT_GT(room.Record().expLimit, expBefore) << "the strikes bring the feather points";
    EXPECT_EQ(UserData::GetFeatherDataList()[0].durable, -1) << "a feather of durability -1 never wears";
}

TEST(FeatherPlay, AFeatherOfDurabilityTwoBreaksOnItsSecondHitAndLeavingGivesTheCatItsMindBack) {
    FeatherRoom room({ToySaveData(1, 1, 2, 0)});
    ASSERT_TRUE(room.StartFeatherPlay());
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(hit);
        for (int i = 0; i < 8 && room.Logged("strike sequence hit") < hit; ++i) room.Steer(450, 3, 6);
        ASSERT_TRUE(FramesUntil([&] { return room.Logged("strike sequence hit") >= hit; }, 600));
        Frame();
        if (hit == 1) {
            EXPECT_EQ(UserData::GetFeatherDataList()[0].durable, 1) << "worn by its first hit";
            EXPECT_TRUE(room.popups.empty());
        }
    }
    ASSERT_TRUE(FramesUntil([&] { return !room.popups.empty(); }, 100)) << "no break dialog";
    EXPECT_EQ(room.popups.back(), TextData::GetText("ThrowToys_DialogBreak"));
    EXPECT_EQ(UserData::GetFeatherDataList()[0].count, 0) << "none left";
    EXPECT_EQ(UserData::GetFeatherDataList()[0].durable, 0);
    ASSERT_TRUE(room.PressWhenShown("PopupDialog/Window/_NextButton", 100));
    // The list opens over no feather; closing it leaves the play at the top buttons.
    ASSERT_TRUE(FramesUntil([] { return FeatherRoom::Play()->HUD()->GetFeatherController()->CurrentState() ==
                                        MenuCommonBase::State::Window; }, 100));
    Frame();
    Frame();
    room.driver.Back();
    EXPECT_TRUE(FramesUntil([] { return FeatherRoom::Play()->HUD()->GetFeatherController()->CurrentState() ==
                                        MenuCommonBase::State::Parent; }, 30)) << "the back key closes the list";
    const int savesBefore = room.saves;
    ASSERT_TRUE(room.PressWhenShown("TopGroup/BackButton", 100)) << "the top buttons never came back";
    ASSERT_TRUE(FramesUntil([] { return FeatherRoom::Fsm()->CurrentState() == States::Free && !FeatherRoom::Play(); }, 100));
    EXPECT_GT(room.saves, savesBefore) << "the play saves as it ends";
    EXPECT_NE(engine::Object::FindObjectOfType<AnimalThinkBase>(), nullptr) << "the cat thinks for itself again";
    EXPECT_TRUE(FramesUntil([] { return !engine::Object::FindObjectOfType<CatToyFeatherAnimal>(); }, 100))
        << "the cat's own mind moves it on";
}
