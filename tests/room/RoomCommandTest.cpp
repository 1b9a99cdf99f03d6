// The room's main-menu commands, each decided in the real room (the first theme's scene, one cat)
// through the real menu: the sub-mode it starts, and back to Free with the menu reopened when its
// screen closes; the checks that refuse a command show their texts; the outings leave the room.
#include <gtest/gtest.h>

#include "room/RoomRig.h"
#include "support/PackageFixture.h"

using namespace room_test;

namespace {

// What has to be dismissed before a screen closes. Each value needs its own branch in the test
// below; without one the screen would stay open and the return to Free would fail.
enum class Close { BackKey, PressReturn, NoThenBackKey, MessageThenBackKey, TapThenBackKey, TutorialThenTopBack };

// One row of the command table. The screen string is used both to find the object and as the start
// of button paths, so "Matatabi(Clone)" leads to "Matatabi(Clone)/BackButton"; it must therefore
// name the object that holds the button.
struct ModeCase {
    const char* name;
    std::function<void(RoomRig&)> decide;
    States mode;
    const char* screen;  // the object the feature shows
    Close close = Close::BackKey;
};

// Wraps a menu choice for the tables, taking the command of any window as its enum. The window and
// the command are not checked against each other: a GoOut window with a Communication command
// would compile and pick whatever has that number. Both are captured by value, since the function
// runs long after the table is built.
template <class E>
std::function<void(RoomRig&)> Decide(Win w, E command) {
    return [w, command](RoomRig& r) { r.Decide(w, static_cast<int>(command)); };
}
// The same wrapper for a command raised directly instead of decided in the menu, used for the rows
// marked hidden and for the disc rows. It needs nothing from the rig, so the parameter is unnamed.
template <class E>
std::function<void(RoomRig&)> Raise(Win w, E command) {
    return [w, command](RoomRig&) { RoomRig::Raise(w, static_cast<int>(command)); };
}

using C = MenuController::Communication;
using G = MenuController::GoOut;
using S = MenuController::Shopping;
using H = MenuController::HouseSetting;
using P = MenuController::PetSetting;

// The rows run in order in one room and what they leave behind carries over. The food shop has to
// stay ahead of the other shops, because it alone expects the first-visit message; moving another
// shop before it means moving TapThenBackKey too.
const ModeCase kModes[] = {
    // The touch mode's overlay, shown once the pet has walked up; the back key ends the mode.
    {"stroke", Decide(Win::Communication, C::Storoke), States::TouchCommunication, "UITouchPet(Clone)"},
    {"brush", Decide(Win::Communication, C::Brushing), States::TouchCommunication, "UITouchPet(Clone)"},
    {"throw", Decide(Win::Communication, C::Throw), States::ThrowToy, "UIThrowMenu(Clone)"},
    {"feather", Decide(Win::Communication, C::CatTease), States::Feather, "UIFeatherMenu(Clone)", Close::BackKey},
    {"training", Decide(Win::Communication, C::Training), States::Traning, "VoiceCallName(Clone)",
     Close::TutorialThenTopBack},
    // The hotel and foster windows open with a message; the back key then closes the top page.
    {"hotel (hidden)", Raise(Win::Communication, C::Hotel), States::Hotel, "UIHotel(Clone)", Close::MessageThenBackKey},
    {"foster (hidden)", Raise(Win::Communication, C::FosterParent), States::FosterParent, "UIFosterParent(Clone)",
     Close::MessageThenBackKey},
    {"go-out hotel", Decide(Win::GoOut, G::Hotel), States::Hotel, "UIHotel(Clone)", Close::MessageThenBackKey},
    {"go-out foster", Decide(Win::GoOut, G::FosterParent), States::FosterParent, "UIFosterParent(Clone)",
     Close::MessageThenBackKey},
    // The first shop visited shows the first-visit shop message first.
    {"food shop", Decide(Win::Shopping, S::FoodShop), States::Shopping, "UIShopFood(Clone)", Close::TapThenBackKey},
    {"clothes shop", Decide(Win::Shopping, S::ClothesShop), States::Shopping, "UIShopClothes(Clone)"},
    {"toy shop", Decide(Win::Shopping, S::ToyShop), States::Shopping, "UIShopToy(Clone)"},
    {"interior shop", Decide(Win::Shopping, S::InteriorShop), States::Shopping, "UIShopInterior(Clone)"},
    {"dress-up", Decide(Win::HouseSetting, H::DressUp), States::Animal, "UIClothes(Clone)"},
    {"charm point", Decide(Win::HouseSetting, H::CharmPoint), States::Animal, "Stencils(Clone)", Close::BackKey},
    {"interiors", Decide(Win::HouseSetting, H::InteriorLayout), States::House, "UISetInterior(Clone)", Close::NoThenBackKey},
    {"small interiors", Decide(Win::HouseSetting, H::SmallInteriorLayout), States::House, "UI_Komono_Interior(Clone)",
     Close::NoThenBackKey},
    {"theme", Decide(Win::HouseSetting, H::Renovation), States::House, "UIRenovation(Clone)"},
    {"patterns", Decide(Win::HouseSetting, H::ChangeWallPaper), States::House, "UIChangeWallpaper(Clone)"},
    {"catnip", Decide(Win::HouseSetting, H::Matatabi), States::House, "Matatabi(Clone)", Close::PressReturn},
    {"options", Decide(Win::PetSetting, P::Option), States::House, "UIOption(Clone)"},
    {"screen", Decide(Win::PetSetting, P::Screen), States::House, "UIScreenSettings(Clone)"},
    {"credits", Decide(Win::PetSetting, P::Credit), States::House, "UINotation(Clone)"},
    {"licences", Decide(Win::PetSetting, P::License), States::House, "UINotation(Clone)"},
    {"cache clear", Decide(Win::PetSetting, P::CashClear), States::House, "UIOptionExtra(Clone)"},
    {"transfer", Decide(Win::PetSetting, P::Migration), States::House, "SaveDataMigration", Close::BackKey},
    {"achievements", [](RoomRig&) { RoomRig::Menu()->OnSaveButton(); }, States::House, "UIAchievement(Clone)/Window",
     Close::PressReturn},
};

}  // namespace

// Takes one room through the whole table. For each row it decides the command, waits for the state
// and then the screen, closes the screen in the row's own way, and checks that the room is back in
// Free with nothing left over before the next row starts.
TEST(RoomCommands, EveryCommandRunsItsSubModeAndComesBackToFreeWithTheMenuReopened) {
    RoomRig rig;
    ASSERT_NE(RoomRig::Menu(), nullptr);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    ASSERT_TRUE(testsupport::PutServerPackagesOnTheDevice());  // the toy and interior shops are downloaded
    engine::UIDriver driver;
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        // Read before the command is decided, so that a save made anywhere during the play counts.
        const int savesBefore = rig.saves;
        c.decide(rig);
        // The state alone does not identify the feature, as many rows share House; the wait for
        // the named screen does. Two waits also tell a refused command from a screen that failed
        // to appear.
        ASSERT_TRUE(FramesUntil([&] { return RoomRig::Fsm()->CurrentState() == c.mode; })) << "never entered";
        ASSERT_TRUE(FramesUntil([&] { return engine::GameObject::Find(c.screen) != nullptr; })) << "no screen";
        RoomRig::Frames(15);  // the screen's own fade-in
        if (c.close == Close::BackKey) driver.Back();
        else if (c.close == Close::PressReturn) {
            RoomRig::PageThroughTutorial(driver);
            ASSERT_TRUE(driver.Press(std::string(c.screen) + "/BackButton"));
        }
        else if (c.close == Close::MessageThenBackKey) {
            ASSERT_FALSE(rig.popups.empty());
            // Takes away the one message this row expects. A second message would stay in the list
            // and fail the check after the loop.
            rig.popups.pop_back();
            ASSERT_TRUE(driver.Press("PopupDialog/Window/_NextButton"));
            RoomRig::Frames(10);
            driver.Back();
        }
        else if (c.close == Close::TapThenBackKey) {
            // The tap is repeated inside the wait, since a single one may come too early or not be
            // enough. Its result is ignored and only the disappearance of the message ends the
            // wait.
            ASSERT_TRUE(FramesUntil([&] {
                driver.Press("UITutorialMessage(Clone)/TapArea");
                return engine::GameObject::Find("SimpleTutorial") == nullptr;
            })) << "the message stays";
            RoomRig::Frames(15);
            driver.Back();
        }
        else if (c.close == Close::TutorialThenTopBack) {  // name calling: its how-to-play page, then its top menu's back
            ASSERT_TRUE(driver.Press("UITutorial(Clone)/Window/NextButton"));
            RoomRig::Frames(15);
            ASSERT_TRUE(driver.Press(std::string(c.screen) + "/TopMenu/Back"));
        }
        else if (c.close == Close::NoThenBackKey) {  // the shop question of a player without the items first
            ASSERT_TRUE(driver.Press("PopupYesNo/Window/_Layout/No"));
            RoomRig::Frames(10);  // the answer comes once the question has closed
            driver.Back();
        }
        // Stops the test here on failure, because the next row decides its command from the open
        // menu.
        ASSERT_TRUE(rig.InFreeWithTheMenuOpen()) << "not back in Free with the menu open";
        // The screen's object may outlive the return to Free for a moment, so its removal gets a
        // short wait of its own.
        EXPECT_TRUE(FramesUntil([&] { return engine::GameObject::Find(c.screen) == nullptr; }, 60));
        // Finding no screen by name does not show that the state machine let go of its own
        // pointers, so these are checked separately.
        EXPECT_FALSE(RoomRig::Fsm()->_shoppingObj || RoomRig::Fsm()->_houseObj || RoomRig::Fsm()->_confObj);
        // Throw and feather play save as they end; the menu's reopening writes what the others reserved.
        if (c.mode == States::ThrowToy || c.mode == States::Feather) {
            // Only an increase is required, so the number of saves a play makes is left open.
            EXPECT_GT(rig.saves, savesBefore);
        }
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(rig.popups.empty()) << rig.popups.front();
}

namespace {

// A pet state that refuses some commands, and the command with the text it shows.
struct RefusalCase {
    const char* name;
    // Edits the live record after it has been reset, so a row states just what differs from a
    // healthy pet.
    std::function<void(AnimalSaveData&)> setPet;
    std::function<void(RoomRig&)> decide;
    // Key of the expected text, looked up and filled with the pet's name when the row runs.
    const char* textId;
};

// The same need is worded by command, so the keys differ: an empty stomach gives "Hunger_ALL" for
// throw, "Feather_Hunger" for feather and "IsHunger" for a walk. Hunger is set with full at 0 and
// thirst with thrirsty at 1.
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

// Returns a reference into the live save data, so assigning to the result overwrites the pet's
// record. The lookup is repeated on each call, and at(0) throws if no pet is in the room.
AnimalSaveData& Cat() { return UserData::GetAnimalData(UserData::GetInRoomAnimalIds().at(0))->Data(); }

}  // namespace

TEST(RoomCommands, ARefusedCommandShowsItsTextOverFreeAndTheMenuReopensWhenItCloses) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // A copy, not a reference, taken before a row has touched the pet. It holds the whole record,
    // including the name the texts are filled with.
    const AnimalSaveData healthy = Cat();
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        // Undoes the row before. Otherwise the empty stomach of the first row would still be there
        // in the second, and the hunger text would hide the thirst text.
        Cat() = healthy;
        c.setPet(Cat());
        rig.popups.clear();
        c.decide(rig);
        ASSERT_TRUE(FramesUntil([&] { return !rig.popups.empty(); }));
        // Comparing the whole list also catches a second message shown for the same refusal.
        EXPECT_EQ(rig.popups, std::vector<std::string>{TextData::Fill(TextData::GetText(c.textId), {"Mike"})});
        // The text can be recorded before the state machine has switched, hence a wait and not a
        // plain check.
        EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::InfoAtFree; }));
        // A window event while the message holds the room (the menu's hide ends in one) starts nothing.
        RoomRig::Raise(Win::Communication, static_cast<int>(C::Storoke));
        // A next state of Free means that nothing is queued: the stroke command just raised must
        // not start once the message closes.
        EXPECT_EQ(RoomRig::Fsm()->nextState(), States::Free);
        EventNotifier::Notify(Ev::UI_OnOutDialog);
        ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
        EXPECT_EQ(RoomRig::Fsm()->nextState(), States::Free);  // no sub-mode is pending
    }
    // Feather play is refused to a hungry or thirsty cat, so the record is reset here whatever the
    // last row did to it.
    Cat() = healthy;
    // A cat in the room and selected: the feather play starts.
    rig.Decide(Win::Communication, static_cast<int>(C::CatTease));
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Feather; }));
}

// Decides the same walk three times in one room: answered No, answered Yes with too little
// storage, and answered Yes with nothing to download. The lists of questions and download checks
// are not cleared between attempts, so their sizes tell which attempt is being looked at.
TEST(RoomCommands, AWalkAsksFirstAndNoKeepsTheRoomAStorageShortageComesBackAndYesLeaves) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // Counts the starts of scene loading, which is how the test knows whether the room was left.
    int switches = 0;
    rig.Listen(Ev::Scene_StartLoading, [&](const std::any&) { ++switches; });
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    ASSERT_TRUE(FramesUntil([&] { return !rig.questions.empty(); }));
    EXPECT_EQ(rig.questions.back(), TextData::Fill(TextData::GetText("GoOutConfirm_Walk"), {"Mike"}));
    EXPECT_EQ(RoomRig::Fsm()->CurrentState(), States::Free);  // the question waits in Free
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, false);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // After No the back key must have the exit handler registered, as in an ordinary free room.
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(RoomFSM::ExitApplicationHandler()));
    // The download check belongs after Yes; a question answered No must not have run it.
    EXPECT_TRUE(rig.checked.empty());

    // Set before the command is decided, so the check that follows Yes reports the shortage.
    rig.download = AssetBundleDownloadUIResult::StorageError;
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    // The first question is still in the list, so the second one makes the size 2.
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 2; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    ASSERT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::InfoStorageOver; }));
    EXPECT_EQ(rig.popups, std::vector<std::string>{TextData::GetText("StorageOverDialog")});
    EventNotifier::Notify(Ev::UI_OnOutDialog);
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // Covers both attempts so far: neither No nor the shortage may start a scene change.
    EXPECT_EQ(switches, 0);

    rig.download = AssetBundleDownloadUIResult::Unnecessary;
    rig.Decide(Win::GoOut, static_cast<int>(G::Walk));
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 3; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    // No frame is run between the answer and this check, so the change of scene has to start
    // within the notification itself.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(UserData::PlayingAction(), PointActionType::Walk);
    // Two entries for three attempts: the shortage and the successful walk each ran a check, the
    // No did not.
    EXPECT_EQ(rig.checked, (std::vector<AssetBundleDownloadTiming>{AssetBundleDownloadTiming::Walkway,
                                                                    AssetBundleDownloadTiming::Walkway}));
}

// Unlike the walk, a shortage here shows no message of its own, so there is no dialog to close
// before the menu is back.
TEST(RoomCommands, TheKennelOutingGoesOnWhileSavingIsLockedAndAStorageShortageOnlyReopensTheMenu) {
    RoomRig rig;
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    int switches = 0;
    rig.Listen(Ev::Scene_StartLoading, [&](const std::any&) { ++switches; });
    // Set by hand so that its clearing can be seen. It must be gone even though the first outing
    // fails for lack of storage.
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
    // Taken after saving is locked; the count must be unchanged once the outing starts.
    const int saves = rig.saves;
    rig.Decide(Win::GoOut, static_cast<int>(G::Kennel));
    ASSERT_TRUE(FramesUntil([&] { return rig.questions.size() == 2; }));
    EventNotifier::Notify(Ev::UI_OnOutYesNoDialog, true);
    // Checked straight after the answer: waiting for a save that the lock prevents would keep the
    // player in the room, and the count would still be 0.
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(rig.saves, saves);
    EXPECT_EQ(rig.checked.back(), AssetBundleDownloadTiming::Kennel);
}
