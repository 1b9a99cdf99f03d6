// Hide-and-seek in the real first room with one cat, offered by the room as the player meets it:
// a whole round (the offer, the seek with the free camera, the approach camera, the found button,
// the reward at the level before the find, the orbit of the found cat, the exit question), and
// the ways out before the end (leaving during the seek, a storage shortage).
#include <gtest/gtest.h>

#include <chrono>

#include "content/GameTypes.h"
#include "content/param/GameParam.h"
#include "engine/Log.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/RoomRig.h"
#include "save/SystemData.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/hideandseek/HideAndSeek.h"
#include "room/hideandseek/HideAndSeekManager.h"
#include "room/hud/CaptureMenu.h"
#include "userdata/Holdings.h"

using namespace room_test;
using State = HideAndSeekFSMState;

namespace {

// The room of the rig with the hide-and-seek offer due and its tutorial seen.
void OfferDue() {
    UserDataAccessor& user = UserData::GetUserData();
    // A time a full day back makes the offer due by itself: Accept only waits for the room to ask.
    user.HideAndSeekTime(engine::Clock::LocalNow() - std::chrono::hours(24));
    user.Data().tutorialFlags |= static_cast<int32_t>(TutorialType::HideAndSeek);
    SystemData::GetSystemSaveData().Data()._tutorialSetting = 0;  // a seen tutorial does not replay
}

// One room with its offer due, and the steps the tests share. The helpers look the game up afresh
// at each call, because its controller appears with the game and is gone after it; a pointer kept
// across frames could outlive it.
struct Round {
    RoomRig rig{OfferDue};

    // Null while no game exists, which is also how BackInTheRoom tells that the game has been
    // removed.
    static HideAndSeek* Game() {
        engine::GameObject* host = engine::GameObject::Find("HideAndSeekController");
        return host ? host->GetComponent<HideAndSeek>() : nullptr;
    }
    static HideAndSeekFSM* Machine() { return Game() ? Game()->fsm() : nullptr; }
    // False and not a crash when there is no game, so it can be polled before the game starts.
    static bool In(State state) { return Machine() && Machine()->CurrentState() == state; }
    static engine::GameObject* Cat() { return RoomRig::Fsm()->animals().front().get(); }
    // Searches below the pet camera, inactive objects included. During the seek the camera has no
    // parent, so a test takes it from the machine's GameCamera then; finding it here again shows
    // that it was put back.
    static engine::Camera* MainCamera() { return RoomRig::Fsm()->animalCamera()->GetComponentInChildren<engine::Camera>(true); }
    static std::string Popup() {
        CaptureMenu* hud = RoomRig::Menu()->GetCaptureMenu();
        return hud && hud->_hideAndSeekHUD.popupText ? hud->_hideAndSeekHUD.popupText->text() : std::string();
    }
    // Yes to the room's offer; true once the game seeks.
    bool Accept() {
        if (!FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::ConfirmHideAndSeek; })) return false;
        // The state may be entered before the question is up, so the answer waits until the rig
        // has recorded one.
        FramesUntil([this] { return !rig.questions.empty(); });
        // Sends the dialog's result as an event, without pressing a button.
        EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
        return FramesUntil([] { return In(State::Seek); });
    }
    // Asks the manager and not the cat, since inside an interior the thing to find is the hiding
    // model.
    static glm::vec3 Target() { return Machine()->Manager()->GetRetargetTransform()->position(); }
    // Asks to leave and answers yes at once. It needs a running game, as Game() is used without a
    // check.
    void Leave() {
        Game()->OnExitHideAndSeek();
        EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    }
    bool BackInTheRoom() {
        // Both conditions matter: the room must be in Free and the controller must be gone.
        return FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Free && !Game(); });
    }
    void ExpectTheCatLivingInTheRoom() {
        engine::GameObject* cat = Cat();
        EXPECT_NEAR(glm::length(cat->transform()->position()), 0.0f, 1e-4f);
        EXPECT_NE(cat->GetComponent<AnimalThinkBase>(), nullptr) << "its mind runs again";
        EXPECT_TRUE(cat->GetComponent<AnimalController>()->skinMesh()->enabled());
        // Inactive objects are searched too, so a manager that was only switched off would also
        // fail.
        EXPECT_EQ(engine::Object::FindObjectOfType<HideAndSeekManager>(true), nullptr);
        EXPECT_EQ(MainCamera()->GetComponent<FreeCamera>(), nullptr);
        EXPECT_EQ(MainCamera()->GetComponent<HideAndSeekApproachCamera>(), nullptr);
    }
};

TEST(HideAndSeekRound, TheCatIsSoughtApproachedFoundPaidAtTheOldLevelAndLeftLivingInTheRoom) {
    Round round;
    // The find raises the hide-and-seek level from 0 to 1: the reward must be the level-0 row's.
    UserData::GetUserData().Data().hideAndSeekExp = 99;
    // The two rows differ in param0, the level, and their amounts lie far apart: 7 and 3 against
    // 500 and 300. Pay from the wrong row can't be mistaken for the right one.
    Json points = Json::array({{{"type", 11}, {"param0", 0}, {"param1", 0}, {"expBase", 7}, {"expAdd", 0}, {"pointBase", 3},
                                {"pointLvCorrection", 0}, {"ticketCount", 0}, {"ticketBase", 0}, {"ticketLvCorrection", 0}},
                               {{"type", 11}, {"param0", 1}, {"param1", 0}, {"expBase", 500}, {"expAdd", 0}, {"pointBase", 300},
                                {"pointLvCorrection", 0}, {"ticketCount", 0}, {"ticketBase", 0}, {"ticketLvCorrection", 0}}});
    // Replaces only the point table; the other parameters stay as loaded.
    for (const auto& entry : GameParam::LoadList())
        if (entry.asset == "PointTableParam") {
            ASSERT_TRUE(entry.store(points));
        }
    ASSERT_TRUE(round.Accept());
    EXPECT_EQ(round.rig.questions.front(), "Mike wants to play hide-and-seek. Play?");
    EXPECT_EQ(Round::Popup(), "Where is Mike hiding?");
    engine::Camera* camera = Round::Machine()->GameCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<FreeCamera>(), nullptr);
    // Detached from the pet camera, which is switched off, so that the free camera alone moves the
    // view.
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    EXPECT_FALSE(RoomRig::Fsm()->animalCamera()->enabled());

    // The seek: the camera held on the cat.
    const glm::vec3 cat = Round::Target();
    // The aim is set again on each frame, because the free camera is still attached and a glance
    // away would restart the count.
    ASSERT_TRUE(FramesUntil([&] {
        camera->transform()->LookAt(cat);
        return Round::In(State::Approach);
    }, 40));
    EXPECT_EQ(camera->GetComponent<FreeCamera>(), nullptr);
    EXPECT_EQ(Round::Popup(), "You're getting close!");

    // The approach: dragging up moves the camera towards the cat until it is close enough.
    HideAndSeekApproachCamera* approach = Round::Machine()->ApproachCamera();
    ASSERT_NE(approach, nullptr);
    const float from = glm::length(camera->transform()->position() - cat);
    // The start must lie beyond the accepted distance, or the approach would end without any
    // dragging.
    ASSERT_GT(from, 2.0f);
    ASSERT_TRUE(FramesUntil([&] {
        // The component is looked up before each use: it goes away with the approach, and the
        // pointer taken above would then be stale.
        if (Round::Machine()->ApproachCamera()) approach->Exec(glm::vec2(0.0f, 0.02f), 0.1f);
        return Round::In(State::Found);
    }, 400));
    const float close = glm::length(camera->transform()->position() - cat);
    // The same bounds, 1 and 2, that the manager's distance test accepts.
    EXPECT_GE(close, 1.0f);
    EXPECT_LE(close, 2.0f);
    EXPECT_EQ(Round::Popup(), "You found Mike!");

    // Found: only the button goes on.
    RoomRig::Frames(10);
    EXPECT_TRUE(Round::In(State::Found));
    AnimalDataAccessorPtr pet = UserData::GetAnimalData(RoomRig::Fsm()->animalIds().front());
    pet->Data().personal = -1;  // no personality row: the points are the row's own
    // The values before the press are taken after the personality is changed, so the differences
    // below come from the find alone.
    const int petExp = pet->Data().exp;
    const userdatatest::Slots held = userdatatest::Held();
    const userdatatest::Counters counted = userdatatest::AchievementCounters();
    // Has to exist before the press, since it can only hold lines logged during its life.
    engine::LogCapture log;
    CaptureMenu* hud = RoomRig::Menu()->GetCaptureMenu();
    ASSERT_TRUE(hud->_hideAndSeekHUD.foundButton->gameObject()->activeInHierarchy());
    hud->_hideAndSeekHUD.foundButton->onClick.Invoke();
    ASSERT_TRUE(FramesUntil([] { return Round::In(State::Clear); }));
    // From 99 to 100: the find adds one, which is just enough for level 1. Had the level been read
    // after this step, the reward would have come from the level-1 row.
    EXPECT_EQ(UserData::GetUserData().Data().hideAndSeekExp, 100);
    EXPECT_EQ(UserData::GetHideAndSeekLevel(), 1);
    const int gained = pet->Data().exp - petExp;
    // A range and not the exact 7 of the row; the 500 of the level-1 row would fall far outside
    // it.
    EXPECT_GT(gained, 0);
    EXPECT_LT(gained, 100) << "paid with the level-0 row";
    userdatatest::Slots paid = userdatatest::Changed(held, userdatatest::Held());
    // The pet's experience was checked above as a range, so it is taken out before the exact
    // comparison.
    paid.erase("exp " + std::to_string(pet->Id()));
    EXPECT_EQ(paid, (userdatatest::Slots{{"points", 3}})) << "the level-0 row's points, and nothing else";
    // The clear counts once, while the point achievement grows by the number of points paid, here
    // 3.
    EXPECT_EQ(userdatatest::Changed(counted, userdatatest::AchievementCounters()),
              (userdatatest::Counters{{userdatatest::CounterOf(AchievementType::HideAndSeekClear), 1},
                                      {userdatatest::CounterOf(AchievementType::Point), 3}}));
    EXPECT_TRUE(log.Contains("Add Achivement:HideAndSeekClear"));
    EXPECT_TRUE(RoomRig::Fsm()->animalCamera()->enabled()) << "the pet camera orbits the found cat";
    // The camera hangs under the pet camera again and follows its orbit.
    EXPECT_EQ(camera->transform()->parent(), RoomRig::Fsm()->animalCamera()->transform());

    // The exit question: no keeps the game, yes ends it.
    Round::Game()->OnExitHideAndSeek();
    // The last question, as the room's offer is still first in the list.
    EXPECT_EQ(round.rig.questions.back(), "Stop hide-and-seek?");
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, false);
    // A few frames, so that a game wrongly ended by the no would have time to leave Clear.
    RoomRig::Frames(5);
    EXPECT_TRUE(Round::In(State::Clear));
    const int saves = round.rig.saves;
    round.Leave();
    ASSERT_TRUE(round.BackInTheRoom());
    round.ExpectTheCatLivingInTheRoom();
    EXPECT_TRUE(round.rig.InFreeWithTheMenuOpen());
    EXPECT_GE(round.rig.saves, saves);
}

TEST(HideAndSeekRound, LeavingDuringTheSeekRemovesTheFreeCameraAndBringsTheCatBack) {
    Round round;
    ASSERT_TRUE(round.Accept());
    RoomRig::Frames(5);
    // Leaves while the free camera is attached and the cat is still hidden, so the exit has to
    // undo both without passing through the later phases.
    round.Leave();
    ASSERT_TRUE(round.BackInTheRoom());
    round.ExpectTheCatLivingInTheRoom();
    EXPECT_TRUE(RoomRig::Fsm()->animalCamera()->enabled());
    EXPECT_EQ(UserData::GetUserData().Data().hideAndSeekExp, 0) << "nothing found, nothing paid";
}

TEST(HideAndSeekRound, AStorageShortageShowsItsMessageAndTheGameEndsOnceItIsClosed) {
    Round round;
    // Set before the yes, because the download is checked once the offer has been accepted.
    round.rig.download = AssetBundleDownloadUIResult::StorageError;
    // Accept can't be used here: it waits for the seek, which this game does not reach.
    ASSERT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::ConfirmHideAndSeek; }));
    FramesUntil([&] { return !round.rig.questions.empty(); });
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    ASSERT_TRUE(FramesUntil([] { return Round::In(State::Start); }));
    // The game has to stay in Start while the message is open, and ten frames give it the chance
    // to move on wrongly.
    RoomRig::Frames(10);
    EXPECT_TRUE(Round::In(State::Start));
    ASSERT_FALSE(round.rig.popups.empty());
    EXPECT_EQ(round.rig.popups.back(), TextData::GetText("StorageOverDialog"));
    // Stands for closing the message; only then does the game end and the room return to Free.
    EventNotifier::Notify(Ev::UI_OnOutDialog);
    ASSERT_TRUE(round.BackInTheRoom());
    // The last check was made for hide-and-seek itself and not for another download of the room.
    EXPECT_EQ(round.rig.checked.back(), AssetBundleDownloadTiming::HideAndSeek);
    EXPECT_TRUE(RoomRig::Fsm()->animalCamera()->enabled());
    EXPECT_TRUE(Round::Cat()->GetComponent<AnimalController>()->skinMesh()->enabled());
}

}  // namespace
