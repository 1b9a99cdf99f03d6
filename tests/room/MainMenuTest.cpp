// The room's main menu over the packed content: the "ui_main_menu" HUD and the real text table,
// worked through the event system as a player's taps would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "engine/PermissionService.h"
#include "engine/Preferences.h"
#include "engine/physics/LayerMask.h"
#include "core/sound/Audio.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIScreen.h"
#include "room/MenuController.h"
#include "room/RoomTypes.h"
#include "room/camera/ViewModeFSM.h"
#include "save/UserData.h"
#include "support/ShippedContent.h"
#include "ui/UICommon.h"
#include "ui/menu/MenuTypes.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using engine::AudioPlayLog;
using Ev = EventNotifier::Type;
using State = MenuController::MenuState;

namespace {

// A fixed step keeps fades and waits independent of the machine's speed: 15 frames are always half
// a second of game time.
constexpr float kFrame = 1.0f / 30.0f;

// Runs n fixed steps, so Frames(60) moves the game two seconds on. Zero runs nothing.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(kFrame);
}

// For loading work whose length in frames is unknown. A wait that fails is reported by an EXPECT,
// which does not stop the caller, so callers assert the awaited result again before they use it.
void WaitFor(const std::function<bool()>& done) {
    EXPECT_TRUE(testsupport::FramesUntil(done, 2000, [] { engine::Engine::Tick(); })) << "work that never ends";
}

// One notification as the listener received it. The idle state is stored with it because it has to
// be sampled during the delivery; by the time a test looks at the record the group has long moved
// on.
struct Seen {
    Ev type;
    std::any arg;
    bool parentGroupIdle;
};

// Each test starts from a menu built out of the packed template, at rest in the parent state with
// its opening fades finished. Tests act through the driver or by calling the menu's handlers, let
// frames pass, then compare the state, the recorded events, the sound log and the back-key
// handlers. The events and the sound log keep growing during a test, so a test that compares a
// single step drops what came before it.
class MainMenu : public ::testing::Test {
protected:
    std::shared_ptr<AudioSettingSO> audio;
    // Lifetime token of the listeners. They are bound to a weak_ptr of it, so it has to be a
    // member: a local of SetUp would expire before the first tap.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // In order of delivery. Opening a window from rest by a tap adds UI_HideCallAnimation, so
    // tests clear this before they compare a decision, which ExpectDecision matches exactly.
    std::vector<Seen> events;
    // Not owned: the component belongs to the instantiated template. It is null until SetUp finds
    // it, and the listeners are registered before that, hence the null check in GroupIdle.
    MenuController* menu = nullptr;
    engine::UIDriver driver;
    int roomExits = 0;

    // The order matters: the manifest and texts come first, the types are registered before the
    // template that uses them is instantiated, and the listeners are in place before the menu can
    // raise anything. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        WaitFor([] { return AssetBundleLoader::IsLoadedManifest(); });
        ASSERT_TRUE(AssetBundleLoader::IsLoadedManifest());
        ASSERT_TRUE(testsupport::UseShippedTexts());
        audio = testsupport::SystemSounds({"decide", "cancel", "next", "back", "nonSelectable", "selectInChild"});
        Audio::Init();
        UICommon::RegisterTypes();
        RegisterMenuTypes();
        RegisterRoomTypes();
        MenuController::RegisterType();
        UICommon::CreateEventSystem();
        UserData::LockSave();  // a reserved save is taken, nothing is written
        // The bit is ORed in, so the other tutorial flags keep their values.
        UserData::GetUserData().Data().tutorialFlags |= static_cast<int32_t>(TutorialType::Caretaker);
        // One listener for each type, capturing the type because the payload does not carry it. An
        // event outside this list leaves no trace in events, so an empty list speaks for these
        // types alone; a test interested in another type adds its own listener.
        for (Ev type : {Ev::UI_OnSelectCommCommandButton, Ev::UI_OnOutCommCommandWindow, Ev::UI_OnOutGoOutCommandWindow,
                        Ev::UI_OnOutShopCommandWindow, Ev::UI_OnOutPetSetCommandWindow, Ev::UI_OnOutHoseSetCommandWindow,
                        Ev::UI_OnPressedViewModeButton, Ev::UI_OnPressedSaveButton, Ev::UI_OnPressedCallButton,
                        Ev::UI_HideCallAnimation})
            EventNotifier::AddListener(type, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this, type](const std::any& a) {
                                           events.push_back({type, a, GroupIdle()});
                                       }));

        std::shared_ptr<engine::TemplateAsset> tree;
        // The callback writes to the local tree by reference, so SetUp has to wait for it before
        // it can go on.
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_main_menu", "UIMainMenu",
                                                                 [&](std::shared_ptr<engine::TemplateAsset> a) { tree = std::move(a); });
        WaitFor([&] { return tree != nullptr; });
        ASSERT_NE(tree, nullptr);
        engine::GameObject* root = engine::Instantiate(tree);
        ASSERT_NE(root, nullptr);
        menu = root->GetComponent<MenuController>();
        ASSERT_NE(menu, nullptr);
        // The room's side of the back key, reduced to a counter. The handler is kept in the menu
        // as well as added to the event, so the menu can take it off and put the same one back,
        // and tests can ask whether it is there.
        menu->roomExitHandler = AndroidBackKey::Handler([this] { ++roomExits; });
        AndroidBackKey::AndroidBackKeyEvent += menu->roomExitHandler;
        menu->InitPetInfo(1);
        menu->InitMenuWindow();
        // The driver advances with the same fixed step, so time spent in it adds up with the time
        // spent in Frames.
        driver.frame = [] { engine::Engine::Tick(kFrame); };
        Settle();
    }

    // Reads the animator's state on layer 0. A missing menu or animator counts as not idle, so a
    // false here does not prove by itself that a fade has begun.
    bool GroupIdle() const {
        auto* a = menu ? menu->_parentGroup->GetComponent<engine::Animator>() : nullptr;
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(MenuController::IDLE_STATE);
    }
    // Long enough for every fade to finish.
    static void Settle() { Frames(15); }
    // The sounds asked for since the last call.
    static std::vector<std::string> Played() {
        // Runs a frame before reading the log, so a call also moves the game on by a thirtieth of
        // a second.
        engine::Engine::Tick(kFrame);
        std::vector<std::string> out;
        // Stop entries are left out: tests compare what was started, in order, and a sound that
        // gets cut off would otherwise appear as a further clip.
        for (const auto& e : AudioPlayLog::Entries())
            if (e.kind != AudioPlayLog::Kind::Stop) out.push_back(e.clip);
        // Clearing makes the next call start afresh. Tests also call this and ignore the result,
        // just to drop the sounds of their preparation.
        AudioPlayLog::Clear();
        return out;
    }
    // A failure shows the driver's own message. The ASSERT leaves this helper but not the test, so
    // the lines after a failed press still run.
    void Press(const std::string& path) {
        std::string error;
        ASSERT_TRUE(driver.Press(path, &error)) << error;
    }
    // CommandPath("Shopping", 2, "ToyShop") gives "Window_Shopping/Positions/Position_2/ToyShop".
    // The slot is the place on screen, not the command's index: in the GoOut window command 2 sits
    // in slot 1, because hidden commands leave no gap.
    static std::string CommandPath(const std::string& window, int slot, const std::string& command) {
        return "Window_" + window + "/Positions/Position_" + std::to_string(slot) + "/" + command;
    }
    // The enum value is the index into the menu's windows. There is no range or null check, so it
    // must name a window that exists.
    MenuWindowParam& Window(MenuController::Window w) { return *menu->_windows[static_cast<size_t>(w)]; }
    std::string Description(MenuController::Window w) { return Window(w).menuDiscription->text(); }
    // Drops the payloads, since std::any has no equality; the order can then be compared as a
    // plain list and the payloads checked separately.
    std::vector<Ev> Types() const {
        std::vector<Ev> out;
        for (const auto& e : events) out.push_back(e.type);
        return out;
    }
    // The decision's two events: event 0 while the parent group still rests, the window's event
    // once it has left its idle state; both carry the same command.
    template <class E>
    void ExpectDecision(Ev windowEvent, E command) {
        // Asserted rather than expected, because the lines below index both entries. The match is
        // exact: one extra event, such as the one from opening a window, fails it.
        ASSERT_EQ(Types(), (std::vector<Ev>{Ev::UI_OnSelectCommCommandButton, windowEvent}));
        EXPECT_TRUE(events[0].parentGroupIdle);
        EXPECT_FALSE(events[1].parentGroupIdle);
        // any_cast needs the exact enum type that was sent and throws on another one, so E also
        // checks which window's command type the event carries.
        EXPECT_EQ(std::any_cast<E>(events[0].arg), command);
        EXPECT_EQ(std::any_cast<E>(events[1].arg), command);
    }
};

// ---- the tap sequences

TEST_F(MainMenu, TappingCommunicationThenStrokeTwiceDecidesStrokeWithTheEventsInOrder) {
    EXPECT_EQ(menu->State(), State::Parent);
    // Throws away what sounded during the preparation, so that "next" below can only come from the
    // tap.
    Played();
    Press("ParentGroup/Communication");
    EXPECT_EQ(menu->State(), State::Window);
    EXPECT_EQ(Types(), std::vector<Ev>{Ev::UI_HideCallAnimation});
    EXPECT_EQ(Played(), std::vector<std::string>{"next"});
    EXPECT_EQ(menu->ChildIndex(), 0);
    // The cursor is one object that moves between the buttons by being reparented, so its parent
    // tells which command it marks.
    EXPECT_EQ(menu->Cursor()->transform()->parent(), Window(MenuController::Window::Communication).Item(0)->transform());
    EXPECT_EQ(Description(MenuController::Window::Communication), TextData::GetText("MainMenu_Description00"));
    // The window owns the back key now.
    EXPECT_FALSE(AndroidBackKey::AndroidBackKeyEvent.Contains(menu->roomExitHandler));
    // With the room's handler gone, a count of one means that exactly one other handler took its
    // place.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    Settle();
    // Removes the UI_HideCallAnimation of the opening, which would break the exact match in
    // ExpectDecision.
    events.clear();
    // A tap on the cursor command decides it; the back key is nobody's during the fade.
    Press(CommandPath("Communication", 0, "Storoke"));
    EXPECT_EQ(menu->State(), State::TransitionFade);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
    Settle();
    ExpectDecision(Ev::UI_OnOutCommCommandWindow, MenuController::Communication::Storoke);
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});
}

TEST_F(MainMenu, AnotherCommandIsChosenFirstAndDecidedWithTheDecideButton) {
    Press("ParentGroup/Shopping");
    Settle();
    // The window opens with the cursor on another command, so this tap only moves it to 2 and
    // changes the description. On the command under the cursor the same tap would decide, as it
    // does in the stroke test.
    Press(CommandPath("Shopping", 2, "ToyShop"));
    EXPECT_EQ(menu->ChildIndex(), 2);
    EXPECT_EQ(Description(MenuController::Window::Shopping), TextData::GetText("MainMenu_Description22"));
    Played();
    events.clear();
    Press("Window_Shopping/Decide");
    Settle();
    ExpectDecision(Ev::UI_OnOutShopCommandWindow, MenuController::Shopping::ToyShop);
}

TEST_F(MainMenu, FirstTouchTutorialOpensCommunicationThenDecidesStroke) {
    // From here the menu follows the Tutorial_FirstTouch notifications: argument 0 opens the
    // Communication window, argument 1 decides the command under the cursor.
    menu->StartTutorial();
    // Taps do nothing in the tutorial.
    Press("ParentGroup/GoOut");
    EXPECT_EQ(menu->State(), State::Parent);
    EventNotifier::Notify(Ev::Tutorial_FirstTouch, 0);
    Frames(1);
    EXPECT_EQ(menu->State(), State::Window);
    EXPECT_EQ(menu->ParentIndex(), 0);
    EXPECT_EQ(menu->ChildIndex(), 0);
    Settle();
    // Unlike a tap on the Communication button, the tutorial's opening raises no
    // UI_HideCallAnimation, so nothing has to be cleared before the decision.
    EXPECT_EQ(events.size(), 0u);
    EventNotifier::Notify(Ev::Tutorial_FirstTouch, 1);
    EXPECT_EQ(EventNotifier::PersistentCount(Ev::Tutorial_FirstTouch), 0u);  // the second step stops listening
    Settle();
    ExpectDecision(Ev::UI_OnOutCommCommandWindow, MenuController::Communication::Storoke);
    menu->FinishTutorial();
    EXPECT_FALSE(menu->IsTutorial());
}

// ---- windows

TEST_F(MainMenu, WindowsOpenOnTheirFirstShownCommandWithHiddenCommandsClosedUp) {
    // The list holds command indexes and the position in the list is the slot. With {0, 2, 8, 9},
    // command 8 is expected in slot 2 and command 9 in slot 3.
    struct Case {
        MenuController::Window window;
        const char* name;
        std::vector<int> shownInSlotOrder;
    };
    const Case cases[] = {
        {MenuController::Window::Communication, "ParentGroup/Communication", {0, 1, 2, 3, 4, 5, 6}},
        {MenuController::Window::GoOut, "ParentGroup/GoOut", {0, 2, 8, 9}},
        {MenuController::Window::PetSetting, "ParentGroup/PetSetting", {0, 1, 2, 3, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWindowParam& w = Window(c.window);
        for (size_t slot = 0; slot < c.shownInSlotOrder.size(); ++slot)
            EXPECT_EQ(w.Item(c.shownInSlotOrder[slot])->transform()->parent(), w.positions[slot]->transform());
        // Goes through every command, so one that is shown but missing from the list fails as well
        // as one that is wrongly hidden.
        for (int i = 0; i < w.CommandCount(); ++i) {
            const bool shown = std::find(c.shownInSlotOrder.begin(), c.shownInSlotOrder.end(), i) != c.shownInSlotOrder.end();
            EXPECT_EQ(w.arrangement[static_cast<size_t>(i)], shown) << i;
            // A command may have no button object; its arrangement flag is still checked above.
            if (w.Item(i)) {
                EXPECT_EQ(w.Item(i)->gameObject()->activeSelf(), shown) << i;
            }
        }
        // Goes back to the parent state first, so that each window is opened from rest. Without
        // this the tap would switch from the window of the previous case.
        menu->InitMenuWindow();
        Settle();
        Press(c.name);
        EXPECT_EQ(menu->ChildIndex(), c.shownInSlotOrder.front());
        Settle();
    }
}

TEST_F(MainMenu, ReArrangementKeepsShownButtonsInOrderAndLeavesHiddenOnesWhereTheyWere) {
    engine::GameObject* host = engine::GameObject::Create("Window");
    auto* w = host->AddComponent<MenuWindowParam>();
    // Slots and buttons all start as children of the host, so a button that still has the host as
    // its parent was not touched.
    for (int i = 0; i < 3; ++i) {
        w->positions.emplace_back(engine::GameObject::Create("Slot", host)->AddComponent<engine::RectTransform>());
        w->item.emplace_back(engine::GameObject::Create("Button", host)->AddComponent<engine::Button>());
    }
    // The slot advances only for shown buttons: button 0 goes to slot 0, button 1 is passed over,
    // button 2 goes to slot 1, and slot 2 stays empty.
    w->arrangement = {true, false, true};
    w->ReArrangement();
    EXPECT_EQ(w->item[0]->transform()->parent(), w->positions[0]->transform());
    EXPECT_EQ(w->item[1]->transform()->parent(), host->transform());
    EXPECT_EQ(w->item[2]->transform()->parent(), w->positions[1]->transform());
}

TEST_F(MainMenu, TheOpenWindowsButtonClosesItAnotherSwitchesWithoutTheCloseSound) {
    PetInfoManager* cards = menu->PetinfoManager();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->transform()->IsChildOf(*menu->_petInfoParent->transform()));
    // Switched on explicitly, so that the false after the tap can only come from opening the
    // window.
    cards->SetInputEnable(true);
    Press("ParentGroup/Communication");
    EXPECT_FALSE(cards->InputEnabled());  // no card swipes while a window is open
    Settle();
    Played();
    Press("ParentGroup/GoOut");
    EXPECT_EQ(menu->State(), State::Window);
    EXPECT_EQ(menu->ParentIndex(), 1);
    EXPECT_EQ(menu->ChildIndex(), 0);
    EXPECT_EQ(Played(), std::vector<std::string>{"next"});
    Settle();
    // Sets the reservation that closing the window has to take. Saving is locked in SetUp, so the
    // flag is the visible result.
    UserData::ReserveAutoSave();
    // The same button again closes the window, while a different one, as above, switches to its
    // window. Only the closing plays "back"; the switch plays "next" alone.
    Press("ParentGroup/GoOut");
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_EQ(Played(), std::vector<std::string>{"back"});
    EXPECT_FALSE(UserData::IsReservedAutoSave());  // the reserved save was taken on the way back
    EXPECT_TRUE(cards->InputEnabled());
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(menu->roomExitHandler));
    // Three taps but one event: it comes from the first opening, and neither the switch nor the
    // closing raises it again.
    EXPECT_EQ(Types(), (std::vector<Ev>{Ev::UI_HideCallAnimation}));
}

TEST_F(MainMenu, ClosedCommandsShowTheirLockAndClosedDescriptionAndCannotBeDecided) {
    // One flag for each command, true meaning closed; just command 4 is closed here, so its
    // neighbour 3 can serve as the open example.
    menu->CommunicationClosedFlags = std::vector<bool>(9, false);
    menu->CommunicationClosedFlags[4] = true;
    menu->GoOutClosedFlags = std::vector<bool>(10, true);
    menu->ShoppingClosedFlags = {true};  // shorter than the window: the rest are open
    // The flags are plain fields; this call carries them over to the lock marks, so it has to
    // follow the assignments.
    menu->SetupWindowButtonLock();
    auto& comm = Window(MenuController::Window::Communication);
    EXPECT_TRUE(comm.LockMark(4)->activeSelf());
    EXPECT_EQ(comm.lockText[4]->text(), TextData::GetText("MainMenu_Lock04"));
    EXPECT_FALSE(comm.LockMark(3)->activeSelf());
    // All ten flags are set, yet a lock appears only on the commands this window shows: 0, 2, 8
    // and 9.
    auto& goOut = Window(MenuController::Window::GoOut);
    for (int i = 0; i < goOut.CommandCount(); ++i)
        EXPECT_EQ(goOut.LockMark(i)->activeSelf(), i == 0 || i == 2 || i >= 8) << i;
    EXPECT_FALSE(Window(MenuController::Window::Shopping).LockMark(1)->activeSelf());
    // The arguments are window and command. Window 2 has the one-entry list, so command 0 is
    // closed and command 3, past the end of the list, counts as open. Window 4 was given no flags
    // in this test.
    EXPECT_TRUE(menu->IsClosedContent(2, 0));
    EXPECT_FALSE(menu->IsClosedContent(2, 3));
    EXPECT_FALSE(menu->IsClosedContent(4, 0));

    Press("ParentGroup/Communication");
    Settle();
    // The cursor may rest on a closed command, which is how the player gets to read why it is
    // closed; only the decision is refused.
    menu->SetChildIndex(4);
    EXPECT_EQ(Description(MenuController::Window::Communication), TextData::GetText("MainMenu_Description04Closed"));
    events.clear();
    Played();
    menu->OnDecideButton();
    Settle();
    EXPECT_EQ(menu->State(), State::Window);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Played(), std::vector<std::string>{"nonSelectable"});
    // Out of the window, or the cursor command again: not selectable either.
    for (int j : {-1, 9, 4}) {
        menu->SetChildIndex(j);
        EXPECT_EQ(Played(), std::vector<std::string>{"nonSelectable"}) << j;
    }
    // None of the refused choices moved the cursor.
    EXPECT_EQ(menu->ChildIndex(), 4);
}

TEST_F(MainMenu, NoticeAndTrophyMarks) {
    auto& goOut = Window(MenuController::Window::GoOut);
    engine::Transform* kennel = goOut.Item(2)->transform();
    engine::Transform* goOutButton = menu->_parentButtons[1]->transform();
    // A command index of -1 puts the mark on the window's own button in the parent group; 2 puts
    // it on that command inside the window.
    menu->SwitchActiveNotifierIcon(true, 1, -1);
    menu->SwitchActiveNotifierIcon(true, 1, 2);
    // The mark is found by position: the last child of a parent button, but the first child of a
    // command button. Reordering the children in the template would break these lookups.
    EXPECT_TRUE(goOutButton->GetChild(goOutButton->childCount() - 1)->gameObject()->activeSelf());
    EXPECT_TRUE(kennel->GetChild(0)->gameObject()->activeSelf());
    menu->SwitchActiveAchievementNotifierIcon(true);
    EXPECT_TRUE(menu->_saveButton->transform()->GetChild(0)->gameObject()->activeSelf());
    // The second argument is the competition class, not the command index. Classes start at
    // command 3 of the window, so class 4 marks command 7 and leaves command 6, which is class 3,
    // unmarked.
    menu->SwitchActiveTrophyIcon(true, 4);
    EXPECT_TRUE(goOut.Item(7)->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_FALSE(goOut.Item(6)->transform()->GetChild(1)->gameObject()->activeSelf());
}

// ---- the back key and the fade-out

TEST_F(MainMenu, BackKeyClosesTheWindowThenAsksTheRoom) {
    Press("ParentGroup/HouseSetting");
    Settle();
    // The first back belongs to the window and must not reach the room. Closing puts the room's
    // handler back, so the second one is counted.
    driver.Back();
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_EQ(roomExits, 0);
    driver.Back();
    EXPECT_EQ(roomExits, 1);
}

TEST_F(MainMenu, HideAtRestRaisesStrokeOfTheCommunicationWindowAtTheEndOfItsFade) {
    // No window was opened by a tap, so events holds nothing yet and the exact match needs no
    // clearing.
    menu->Hide();
    EXPECT_EQ(menu->State(), State::TransitionFade);
    Settle();
    ExpectDecision(Ev::UI_OnOutCommCommandWindow, MenuController::Communication::Storoke);
    // A fresh start goes back to window 0, command 0.
    menu->InitMenuWindow();
    Settle();
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_EQ(menu->ParentIndex(), 0);
}

// ---- side buttons

TEST_F(MainMenu, SaveButtonRaisesTheCursorCommandThenItsOwnEventInsteadOfTheWindows) {
    Press("SideGroup/Save");
    EXPECT_EQ(menu->State(), State::TransitionFade);
    Settle();
    // The cursor rests on window 0, command 0 after a fresh start, which is why the first event
    // carries Storoke although no command was chosen.
    ASSERT_EQ(Types(), (std::vector<Ev>{Ev::UI_OnSelectCommCommandButton, Ev::UI_OnPressedSaveButton}));
    EXPECT_EQ(std::any_cast<MenuController::Communication>(events[0].arg), MenuController::Communication::Storoke);
    EXPECT_FALSE(events[1].parentGroupIdle);
}

TEST_F(MainMenu, TheCallButtonWaitsFiveSecondsBeforeItCanBePressedAgain) {
    // The call's whistle beside the button shows from the first call on.
    EXPECT_EQ(engine::UIScreen::Find("SideGroup/Whistle"), nullptr);
    Press("SideGroup/Call");
    EXPECT_NE(engine::UIScreen::Find("SideGroup/Whistle"), nullptr);
    // A press during the wait is accepted by the driver but has no effect on the menu: one event
    // is recorded, not two.
    Press("SideGroup/Call");
    EXPECT_EQ(Types(), std::vector<Ev>{Ev::UI_OnPressedCallButton});
    EXPECT_FALSE(menu->_actionButton->interactable());
    // 4.5 seconds fall short of the five-second wait; another 0.6 makes 5.1 and passes it.
    driver.Seconds(4.5f);
    EXPECT_FALSE(menu->_actionButton->interactable());
    driver.Seconds(0.6f);
    EXPECT_TRUE(menu->_actionButton->interactable());
    Press("SideGroup/Call");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(MainMenu, SideButtonsOnlyWorkInTheParentState) {
    Press("ParentGroup/Communication");
    Settle();
    events.clear();
    // Called directly instead of tapped, so what is tested is the state check inside the handlers
    // and not whether the buttons can be reached.
    menu->OnCallButton();
    menu->OnSaveButton();
    menu->OnViewModeButton();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(menu->State(), State::Window);
}

// ---- the camera mode

TEST_F(MainMenu, ViewModeButtonEntersTheCameraHudWhoseBackEndsTheMode) {
    for (const auto& t : menu->_camRotateGuide) EXPECT_EQ(t->text(), TextData::GetText("CameraGuide_Rotate"));
    for (const auto& t : menu->_camScaleGuide) EXPECT_EQ(t->text(), TextData::GetText("CameraGuide_Scale"));
    Press("SideGroup/ViewMode");
    EXPECT_EQ(menu->State(), State::Camera);
    EXPECT_EQ(Types(), std::vector<Ev>{Ev::UI_OnPressedViewModeButton});
    // What the room does: the view mode on the menu, the camera input area on.
    menu->cameraInput->SetActive(true);
    std::vector<int> finished;
    auto* view = engine::GameObject::Create("ViewControl")->AddComponent<ViewMode>();
    // The empty list stands for the fixed cameras, and the last argument is called with an index
    // when the mode ends.
    view->Init({}, 0, nullptr, nullptr, {}, menu, nullptr, [&](int i) { finished.push_back(i); });
    Settle();
    ViewModeFSM& fsm = *view->fsm();
    EXPECT_EQ(fsm.CurrentState(), ViewModeState::Animal);
    EXPECT_EQ(menu->_cameraTitle->text(), TextData::GetText("Camera_Animal"));
    EXPECT_TRUE(engine::UIScreen::HasText(TextData::GetText("Camera_Animal")));

    // From Animal the next mode would be the fixed cameras; with none available the change goes
    // straight on to Free.
    Press("Changer/Next");
    Settle();
    EXPECT_EQ(fsm.CurrentState(), ViewModeState::Free);  // no fixed cameras in this room
    Press("FreeMode/Track");
    EXPECT_EQ(fsm.FreeCameraControlMode, FreeCamera::CtrlMode::TrackMove);
    // One guide panel is shown for each control mode: 0 goes off and 1 comes on for the track
    // mode. The hide-and-seek test sees panel 2 for the vertical mode.
    EXPECT_FALSE(menu->_freeCamNavigation[0]->activeSelf());
    EXPECT_TRUE(menu->_freeCamNavigation[1]->activeSelf());

    // Hidden, the HUD takes no back, next or previous.
    Press("CameraHUD/Hide");
    EXPECT_FALSE(menu->isDisplay);
    Settle();
    // Raised on the button itself, past any hit test, so the refusal has to come from the handler
    // while isDisplay is false.
    menu->_nextCamChangeButton->onClick.Invoke();
    menu->OnCameraBackButton();
    driver.Back();
    Settle();
    EXPECT_EQ(fsm.CurrentState(), ViewModeState::Free);
    EXPECT_EQ(menu->State(), State::Camera);
    Press("CameraHUD/Hide");
    EXPECT_TRUE(menu->isDisplay);
    Settle();

    UserData::ReserveAutoSave();
    driver.Back();
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    Settle();
    // Checked after the settling frames. The single entry shows that the end was reported once,
    // even though back had been tried while the HUD was hidden.
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_FALSE(menu->cameraInput->activeSelf());
    // The hook has to be cleared with the mode, otherwise a later exit would call into a view that
    // has already ended.
    EXPECT_EQ(menu->onExitCamera, nullptr);
}

TEST_F(MainMenu, TheBackKeyDoesNothingInHideAndSeek) {
    menu->ChangeMenuState(State::HideAndSeek);
    driver.Back();
    driver.Back();
    EXPECT_EQ(menu->State(), State::HideAndSeek);
    EXPECT_EQ(roomExits, 0);
    // In this state neither the menu nor the room listens, so a back press finds no handler at all
    // and cannot open the exit question.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

// ---- the capture controls and the hide-and-seek HUD beside the menu

TEST_F(MainMenu, TheCameraViewModeBringsLiveCaptureControlsAndTakesThemDownWhenItEnds) {
    CaptureMenu* capture = menu->GetCaptureMenu();
    ASSERT_NE(capture, nullptr);
    const CaptureMenu::MenuParts& parts = capture->_menu;
    // These compare pointers: the capture controls must work on the menu's own widgets, not on
    // copies, because both sides change them.
    EXPECT_EQ(parts.cameraBackButton, menu->_cameraBackButton);
    EXPECT_EQ(parts.friendsModeGroup, menu->_cameraFrendsModeGroup);
    EXPECT_EQ(parts.fixedModeGroup, menu->_cameraFixedModeGroup);
    EXPECT_EQ(parts.freeModeGroup, menu->_cameraFreeModeGroup);
    EXPECT_EQ(parts.rotateToggle, menu->_freeCamRotateToggle);
    EXPECT_EQ(parts.trackToggle, menu->_freeCamTrackToggle);
    EXPECT_EQ(parts.verticalToggle, menu->_freeCamVerticalToggle);

    engine::PermissionService::SetPolicy(PermissionUtility::getPermissionType_Android(PermissionType::PhotoLibrary),
                                         "granted");
    engine::Preferences::SetInt(PermissionUtility::m_PermissionSaveKeys, static_cast<int>(PermissionType::PhotoLibrary));
    engine::GameObject::Create("PermissionUtility")->AddComponent<PermissionUtility>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    engine::Camera* main = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::AudioListener>();

    Press("SideGroup/ViewMode");
    EXPECT_EQ(menu->State(), State::Camera);
    // What the room does: the view mode, then the capture controls; the mode's end takes them down.
    const int recordingLayer = engine::LayerMask::NameToLayer(CaptureMenu::RECORDING_LAYER);
    // A negative index means that the layer is unknown, and shifting by it would be undefined, so
    // the test stops before the mask is built.
    ASSERT_GE(recordingLayer, 0);
    // The bit is set beforehand so that its removal can be observed. It has to survive
    // ViewMode::Init and be cleared by SetupRecording.
    main->cullingMask |= 1 << recordingLayer;
    std::vector<int> finished;
    auto* view = engine::GameObject::Create("ViewControl")->AddComponent<ViewMode>();
    // Plays the room's part: when the view mode reports its end, the capture controls are taken
    // down in the same call.
    view->Init({}, 0, main, nullptr, {}, menu, nullptr, [&](int i) {
        finished.push_back(i);
        capture->DestroyRecording();
    });
    EXPECT_NE(main->cullingMask & (1 << recordingLayer), 0) << "the view mode leaves the capture controls to the room";
    capture->SetupRecording();
    EXPECT_EQ(main->cullingMask & (1 << recordingLayer), 0) << "the capture camera alone draws the frame overlay";
    // The recording camera and the logo are not there yet when SetupRecording returns, so frames
    // have to pass first.
    WaitFor([&] { return capture->RecordingCamera() != nullptr && capture->RecordingLogo() != nullptr; });
    ASSERT_NE(capture->RecordingCamera(), nullptr);
    EXPECT_EQ(capture->RecordingCamera()->transform()->parent(), main->transform());
    Settle();
    // The camera state's back-key handler is the one a video takes away and gives back.
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(parts.cameraBackKey));

    // Hiding and showing the HUD during a video leaves the way back held until the video ends.
    capture->ChangeRecordingMode(CaptureMenu::RecordingMode::recording);
    // In recording mode the same button starts the video and, on the second click, ends it.
    capture->_recording.recordingButton->onClick.Invoke();
    ASSERT_TRUE(capture->_recording.isRecording);
    // Two presses hide the HUD and show it again. Showing it normally gives the back key back to
    // the camera state, which must not happen while the video runs.
    Press("CameraHUD/Hide");
    Press("CameraHUD/Hide");
    ASSERT_TRUE(menu->isDisplay);
    EXPECT_FALSE(AndroidBackKey::AndroidBackKeyEvent.Contains(parts.cameraBackKey));
    driver.Back();
    Settle();
    EXPECT_EQ(menu->State(), State::Camera);
    EXPECT_TRUE(finished.empty());
    capture->_recording.recordingButton->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(capture->_recording.isRecording);
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(parts.cameraBackKey));
    // Ending the video opens the save question. It is cancelled here so that the photo step below
    // starts without a popup.
    ASSERT_TRUE(capture->_popup.isPopup);
    capture->_popup.cancelButton->onClick.Invoke();
    capture->ChangeRecordingMode(CaptureMenu::RecordingMode::photo);

    // The photo button takes a tap on the screen and the save question opens for the picture.
    Press("PhotoSet/Photo");
    Frames(1);
    EXPECT_TRUE(capture->_popup.isPopup);
    capture->_popup.cancelButton->onClick.Invoke();
    EXPECT_FALSE(capture->_popup.isPopup);

    driver.Back();
    Settle();
    EXPECT_EQ(finished, std::vector<int>{0});
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_EQ(capture->RecordingCamera(), nullptr);
    EXPECT_EQ(capture->RecordingLogo(), nullptr);
    // The recording camera was attached to the main camera, so no child left means that it is
    // really gone and not merely forgotten by the capture menu.
    EXPECT_EQ(main->transform()->childCount(), 0);
    capture->_photo.photoButton->onClick.Invoke();  // unbound now
    Frames(1);
    EXPECT_FALSE(capture->_popup.isPopup);
    // Empties the temporary directory so that files from the captures do not reach later tests.
    std::filesystem::remove_all(engine::Paths::TemporaryCachePath());
}

TEST_F(MainMenu, HideAndSeekTakesTheMenuIntoItsStateWithItsHudAndBackToParent) {
    CaptureMenu* capture = menu->GetCaptureMenu();
    ASSERT_NE(capture, nullptr);
    CaptureMenu::HideAndSeekHUD& hud = capture->_hideAndSeekHUD;
    EXPECT_FALSE(hud.hudGroup->activeInHierarchy());
    std::vector<std::string> calls;
    // The two callbacks note their names in calls, which makes the order of the presses below
    // comparable. The call itself moves the menu into the HideAndSeek state.
    capture->SetupHideAndSeekMenu({FreeCamera::CtrlMode::VerticalMove, nullptr, [&] { calls.push_back("exit"); },
                                   [&] { calls.push_back("found"); }});
    EXPECT_EQ(menu->State(), State::HideAndSeek);
    Settle();
    EXPECT_TRUE(hud.hudGroup->activeInHierarchy());
    EXPECT_TRUE(menu->_freeCamNavigation[2]->activeSelf());  // the menu's panels follow the game's mode
    EXPECT_FALSE(menu->_freeCamNavigation[0]->activeSelf());
    // The game borrows the camera HUD, so the parts it has no use for are switched off here and
    // have to come back in DestroyHideAndSeekMenu.
    EXPECT_FALSE(hud.cameraChanger->activeSelf());
    EXPECT_FALSE(hud.recordingGroup->activeSelf());

    capture->SetupHideAndSeekFoundMenu();
    Settle();
    Press("HideAndSeek/Found");
    Press("HideGroup/Back");
    EXPECT_EQ(calls, (std::vector<std::string>{"found", "exit"}));

    capture->DestroyHideAndSeekMenu();
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_FALSE(hud.hudGroup->activeInHierarchy());
    EXPECT_TRUE(hud.cameraChanger->activeSelf());
    // The camera back button is the camera mode's own again.
    EXPECT_EQ(menu->_cameraBackButton->onClick.GetListenerCount(), 1);
}

}  // namespace

namespace {

// ---- the competition reward preview (its commands are hidden in this edition; the room can
// still put the cursor on one)

TEST_F(MainMenu, RewardPreviewShowsTheClassValuesAndItsYesDecidesTheClass) {
    int asked = -1;
    // The menu asks during the decision and the values are pushed back within that same call, so
    // the preview can show them at once.
    menu->OnDispReward = [&](int c) {
        asked = c;
        menu->GameRewardPoint(300);
        menu->GameRewardTicketCount(2);
    };
    // The ticket types are shifted against the classes, so class 1 gets type 0. Using the class
    // directly as the sprite index would then show the wrong ticket.
    for (int c = 0; c < MenuController::CLASS_COUNT; ++c) menu->ChangeRewardTicket(c, static_cast<TicketType>((c + 2) % 3));
    Press("ParentGroup/GoOut");
    Settle();
    // The command is hidden in the window and cannot be tapped, so the cursor is placed by index.
    // Command 4 gives class 1, as the classes start at command 3.
    menu->SetChildIndex(4);  // FrisbeeConvention01: class 1
    Played();
    menu->OnDecideButton();
    EXPECT_EQ(menu->State(), State::Reward);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(menu->_rewardHeader->text(),
              TextData::GetText("HeaderName_FrisbeeConvention_1") + TextData::GetText("Convention_Reward00"));
    EXPECT_EQ(menu->_rewardMoney->text(), "300");
    EXPECT_EQ(menu->_rewardTicketCount->text(), "2");
    EXPECT_EQ(menu->_rewardTicket->sprite, menu->_ticketSprites[0]);  // (1 + 2) mod 3 = House
    EXPECT_EQ(Played(), (std::vector<std::string>{"next", "back"}));
    // The one event comes from opening the window: showing the preview is not yet a decision and
    // raises nothing.
    EXPECT_TRUE(events.size() == 1 && events[0].type == Ev::UI_HideCallAnimation);
    // The back key is the preview's: it goes back to the window on the same command.
    Settle();
    driver.Back();
    EXPECT_EQ(menu->State(), State::Window);
    EXPECT_EQ(menu->ChildIndex(), 4);
    EXPECT_EQ(Played(), std::vector<std::string>{"cancel"});
    Settle();
    // Opens the preview a second time, since the back key closed it; the Yes button is pressed
    // from there.
    menu->OnDecideButton();
    Settle();
    events.clear();
    Press("Reward/Yes");
    EXPECT_EQ(menu->State(), State::TransitionFade);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
    Settle();
    // The parent group left with the preview already, so the two events come together.
    ASSERT_EQ(Types(), (std::vector<Ev>{Ev::UI_OnSelectCommCommandButton, Ev::UI_OnOutGoOutCommandWindow}));
    for (const Seen& e : events)
        EXPECT_EQ(std::any_cast<MenuController::GoOut>(e.arg), MenuController::GoOut::FrisbeeConvention01);
}

}  // namespace

namespace {

// The HUD groups show again on every entry: nothing left over from a fade of an earlier visit
// pulls them back out.
TEST_F(MainMenu, TheCameraHudAndTheParentGroupsShowAgainOnEveryEntry) {
    // The component is dereferenced without a check, so the groups passed in must have a
    // CanvasGroup.
    auto alpha = [](engine::GameObject* o) { return o->GetComponent<engine::CanvasGroup>()->alpha; };
    // The second round is the one that counts: it starts with whatever the fades of the first
    // round left behind.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        menu->OnViewModeButton();
        Settle();
        // Compared exactly: a fade has to end on its final value, not merely near it.
        EXPECT_EQ(alpha(menu->_cameraGrp.get()), 1.0f);
        EXPECT_EQ(alpha(menu->_parentGroup.get()), 0.0f);
        menu->OnCameraBackButton();
        Settle();
        EXPECT_EQ(alpha(menu->_cameraGrp.get()), 0.0f);
        EXPECT_EQ(alpha(menu->_parentGroup.get()), 1.0f);
        // Hiding leaves the parent group at 0 and InitMenuWindow has to bring it back, a different
        // path from the return out of the camera mode.
        menu->Hide();
        Settle();
        EXPECT_EQ(alpha(menu->_parentGroup.get()), 0.0f);
        menu->InitMenuWindow();
        Settle();
        EXPECT_EQ(alpha(menu->_parentGroup.get()), 1.0f);
        EXPECT_EQ(alpha(menu->_sideGroup.get()), 1.0f);
    }
}

}  // namespace

namespace {

// With the camera granted, the AR button fades the menu out like a decision and then leaves for
// the AR scene, with the room's exit question off the back key.
TEST_F(MainMenu, ARButtonWithTheCameraGrantedLeavesForTheARSceneAfterTheFade) {
    engine::PermissionService::SetPolicy("android.permission.CAMERA", "granted");
    engine::Preferences::SetInt(PermissionUtility::m_PermissionSaveKeys, 2);  // asked on an earlier run
    engine::GameObject::Create("PermissionUtility")->AddComponent<PermissionUtility>();
    bool leaving = false;
    // Scene_StartLoading is not among the fixture's types, so it gets its own listener. It writes
    // to the same list, which makes its order against the decision event visible.
    EventNotifier::AddListener(Ev::Scene_StartLoading, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any&) {
                                   leaving = true;
                                   events.push_back({Ev::Scene_StartLoading, {}, GroupIdle()});
                               }));
    Played();
    Press("SideGroup/AR");
    EXPECT_EQ(Played(), std::vector<std::string>{"decide"});
    // Waits two seconds at most and stops on the frame in which the loading is announced, so the
    // checks below see the menu at the moment of leaving.
    for (int i = 0; i < 60 && !leaving; ++i) Frames(1);
    ASSERT_TRUE(leaving);
    EXPECT_EQ(menu->State(), State::TransitionFade);
    ASSERT_EQ(Types(), (std::vector<Ev>{Ev::UI_OnSelectCommCommandButton, Ev::Scene_StartLoading}));
    EXPECT_TRUE(events[0].parentGroupIdle);
    EXPECT_FALSE(events[1].parentGroupIdle);
    EXPECT_FALSE(AndroidBackKey::AndroidBackKeyEvent.Contains(menu->roomExitHandler));
}

}  // namespace

namespace {

TEST_F(MainMenu, ARButtonWithTheCameraRefusedForGoodStaysInTheParentState) {
    engine::PermissionService::SetPolicy("android.permission.CAMERA", "blocked");
    engine::Preferences::SetInt(PermissionUtility::m_PermissionSaveKeys, 2);
    engine::GameObject::Create("PermissionUtility")->AddComponent<PermissionUtility>();
    Press("SideGroup/AR");
    // The same two seconds that the granted case allows for leaving, so a departure would have had
    // time to start.
    Frames(60);
    EXPECT_EQ(menu->State(), State::Parent);
    EXPECT_TRUE(events.empty());
    // The room's exit question must still be on the back key, because the menu never left its
    // resting state.
    EXPECT_TRUE(AndroidBackKey::AndroidBackKeyEvent.Contains(menu->roomExitHandler));
}

}  // namespace
