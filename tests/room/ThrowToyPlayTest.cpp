// Throw-toy play in the real room (the first theme's scene), started from the main menu's throw
// command and played through the throw menu's buttons: a cat strikes a thrown ball away and earns
// the toy points with the strike, a dog brings it back and is stroked, a worn toy breaks with its
// dialog, and leaving gives every pet its mind back and saves once.
#include <gtest/gtest.h>

#include "PlayRoom.h"

#include <any>
#include <string>
#include <vector>

#include "content/text/TextData.h"
#include "core/CreateAddMoney.h"
#include "core/EventNotifier.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIScreen.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "toys/CatchObjectToy.h"
#include "toys/CatchToyAnimal.h"
#include "toys/CatchToyHUD.h"
#include "toys/CatchToyPlayer.h"
#include "toys/EnjoyToyManager.h"
#include "toys/ThrowController.h"

using namespace Morvane;
using States = RoomFSM::States;
using Ev = EventNotifier::Type;
using Next = CatchToyPlayer::NextActionType;

namespace {

using roomtest::Frame;
using roomtest::FramesUntil;

// The room with one pet and the given throw toys.
struct ThrowRoom : roomtest::PlayRoom {
    ThrowRoom(Animal animal, const std::vector<ToySaveData>& toys)
        : PlayRoom(animal, [&] {
              for (const ToySaveData& toy : toys) UserData::SetThrowToyData(toy);
          }) {}
    static EnjoyToyManager* Play() { return engine::Object::FindObjectOfType<EnjoyToyManager>(); }
    static CatchToyPlayer* Thrower() { return Play() ? Play()->Player() : nullptr; }
    static ThrowController* Menu() { return Play() && Play()->HUD() ? Play()->HUD()->GetThrowController() : nullptr; }

    // The throw command decided through the room's main menu, the toy tutorial of the first play
    // paged through, until the thrower is ready to throw.
    bool StartThrowPlay() {
        Decide(MenuController::Communication::Throw);
        if (!FramesUntil([] { return engine::GameObject::Find(kTutorial); }, 300)) return false;
        driver.Seconds(1.0f);
        EXPECT_TRUE(PressWhenShown("Window/NextButton"));
        return FramesUntil([] { return ReadyToThrow(); }, 300);
    }
    static constexpr const char* kTutorial = "UITutorial(Clone)";
    // The ball back at the hold point, and the thrower waiting for the next throw.
    static bool ReadyToThrow() {
        CatchToyPlayer* thrower = Thrower();
        return thrower && Menu() && thrower->NextAction == Next::None && thrower->CurrentToy() &&
               thrower->CurrentToy()->IsCatchedMine(thrower->HoldPoint()) && thrower->CurrentToy()->IsThrow();
    }
    // From the top buttons the throw button first; then the throw button held for `frames`
    // frames (0.1 s each).
    void Throw(int frames) {
        if (Menu()->CurrentState() == MenuCommonBase::State::Parent) {
            ASSERT_TRUE(PressWhenShown("TopGroup/ThrowButton"));
        }
        ASSERT_TRUE(FramesUntil([] { return Usable("ThrowGroup/ThrowRangeButton"); }, 50));
        ASSERT_TRUE(driver.Drag("ThrowGroup/ThrowRangeButton", {0, 0}, frames));
    }
    AnimalSaveData& Record() { return pet->Data(); }  // expLimit: the experience gained today
};

CatchToyAnimal* PetMove() { return engine::Object::FindObjectOfType<CatchToyAnimal>(); }

}  // namespace

TEST(ThrowToyPlay, ACatPouncesOnBallsThrownWithDifferentHoldsAndEarnsTheToyPointsWithTheStrike) {
    ThrowRoom room(Animal::Cat, {ToySaveData(1, 1, 10, 0)});
    ASSERT_TRUE(room.StartThrowPlay()) << "the thrower never got ready";
    ASSERT_NE(PetMove(), nullptr) << "the cat joined with the toy move";
    // Held for no frame, about 1 s and over 2 s: the power grows from 2 to the full 6.
    const struct {
        int frames;
        float power;
    } holds[] = {{1, 2.0f}, {11, 4.0f}, {30, 6.0f}};
    for (const auto& hold : holds) {
        SCOPED_TRACE(hold.frames);
        const int expBefore = room.Record().expLimit;
        room.Throw(hold.frames);
        EXPECT_NEAR(ThrowRoom::Thrower()->CurrentThrowRange(), hold.power, 0.21f);
        CatchToyAnimal* cat = PetMove();
        ASSERT_TRUE(FramesUntil([&] { return cat->IsPunched(); }, 600)) << "the cat never struck the ball";
        Frame();
        EXPECT_GT(room.Record().expLimit, expBefore) << "the strike brings the toy points";
        // After the collect time the player picks the ball up himself.
        ASSERT_TRUE(room.PressWhenShown("PickGroup/ForciblyPick", 200));
        ASSERT_TRUE(FramesUntil([] { return ThrowRoom::ReadyToThrow(); }, 300));
    }
    EXPECT_EQ(UserData::GetThrowToyDataList()[0].durable, 7) << "three throws wore the ball down by three";
}

TEST(ThrowToyPlay, ADogBringsTheBallBackAndThreeStrokeSwingsAddThePraisePoints) {
    ThrowRoom room(Animal::Dog, {ToySaveData(1, 1, 10, 0)});
    std::vector<int> gains;  // the money of each reward, in order
    room.Listen(Ev::UI_DispAddPoint, [&](const std::any& a) {
        if (const auto* info = std::any_cast<CreateAddMoney::PointInfo>(&a)) gains.push_back(info->_point);
    });
    ASSERT_TRUE(room.StartThrowPlay());
    // Taken without stroking: the toy points alone.
    room.Throw(10);
    ASSERT_TRUE(room.PressWhenShown("ReceiveGroup/TakeButton", 900)) << "the dog never brought the ball back";
    ASSERT_TRUE(FramesUntil([] { return ThrowRoom::ReadyToThrow(); }, 300));
    ASSERT_EQ(gains.size(), 1u);
    const int toyPoints = gains[0];
    // Stroked: three full swings of the hand (a stroke sound at the start and at every turn),
    // then the toy points and the praise points.
    gains.clear();
    room.Throw(10);
    const size_t soundsBefore = engine::AudioPlayLog::Played("game_touchStroke").size();
    ASSERT_TRUE(room.PressWhenShown("ReceiveGroup/StrokeButton", 900));
    ASSERT_TRUE(FramesUntil([] { return ThrowRoom::ReadyToThrow(); }, 300)) << "the stroking never ended";
    EXPECT_EQ(engine::AudioPlayLog::Played("game_touchStroke").size() - soundsBefore, 6u);
    ASSERT_EQ(gains.size(), 2u) << "the praise comes on top of the toy points";
    EXPECT_EQ(gains[0], toyPoints);
    EXPECT_GT(gains[1], 0);
}

TEST(ThrowToyPlay, AToyOfDurabilityTwoBreaksOnTheSecondThrowWithItsDialog) {
    ThrowRoom room(Animal::Cat, {ToySaveData(1, 1, 2, 0)});
    ASSERT_TRUE(room.StartThrowPlay());
    for (int throwNo = 1; throwNo <= 2; ++throwNo) {
        SCOPED_TRACE(throwNo);
        room.Throw(5);
        ASSERT_TRUE(room.PressWhenShown("PickGroup/ForciblyPick", 300));
        if (throwNo == 1) {
            ASSERT_TRUE(FramesUntil([] { return ThrowRoom::ReadyToThrow(); }, 300));
            EXPECT_TRUE(room.popups.empty());
        }
    }
    ASSERT_TRUE(FramesUntil([&] { return !room.popups.empty(); }, 100));
    EXPECT_EQ(room.popups.back(), TextData::GetText("ThrowToys_DialogBreak"));
    const ToySaveData& record = UserData::GetThrowToyDataList()[0];
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.durable, 0);
}

TEST(ThrowToyPlay, LeavingGivesThePetItsMindBackAndSavesOnce) {
    ThrowRoom room(Animal::Cat, {ToySaveData(1, 1, 10, 0)});
    ASSERT_TRUE(room.StartThrowPlay());
    const int savesBefore = room.saves;
    room.driver.Back();
    ASSERT_TRUE(FramesUntil([] { return ThrowRoom::Fsm()->CurrentState() == States::Free && !ThrowRoom::Play(); }, 100));
    EXPECT_EQ(room.saves, savesBefore + 1);
    EXPECT_NE(engine::Object::FindObjectOfType<AnimalThinkBase>(), nullptr) << "the cat thinks for itself again";
}

TEST(ThrowToyPlay, APlayerWithoutAnyToyWaitsAtTheTopButtonsAndCanLeave) {
    ThrowRoom room(Animal::Cat, {ToySaveData(1, 0, 0, 0)});
    MenuController* menu = ThrowRoom::Fsm()->mainMenu();
    menu->OnParentButton(static_cast<int>(MenuController::Window::Communication));
    menu->SetChildIndex(static_cast<int>(MenuController::Communication::Throw));
    menu->OnDecideButton();
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find(ThrowRoom::kTutorial); }, 300));
    room.driver.Seconds(1.0f);
    ASSERT_TRUE(room.PressWhenShown("Window/NextButton"));
    ASSERT_TRUE(FramesUntil([] { return ThrowRoom::Thrower() && ThrowRoom::Thrower()->NextAction == Next::None; }, 300));
    EXPECT_EQ(ThrowRoom::Thrower()->CurrentToy(), nullptr);
    EXPECT_EQ(ThrowRoom::Menu()->CurrentState(), MenuCommonBase::State::Parent) << "not sent into the empty list";
    room.driver.Back();
    EXPECT_TRUE(FramesUntil([] { return ThrowRoom::Fsm()->CurrentState() == States::Free && !ThrowRoom::Play(); }, 100));
}
