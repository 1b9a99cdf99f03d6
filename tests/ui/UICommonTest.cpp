/*
 * Runs the shared dialogs, the loading curtain, the wipe, the save-failed notice and the text
 * console against a live engine, checking what a player would see and press. Dialogs are driven
 * through EventNotifier: a test sends a request, lets frames pass for the fades, presses through a
 * UIDriver and counts the events that come back. The console tests feed script lines to RunText,
 * RunFiles or Play and compare exit codes and messages. Much depends on time, since templates
 * arrive some frames after they are asked for and presses during a fade are ignored, so the tests
 * tick the engine between a step and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>

#include <glm/trigonometric.hpp>

#include "content/AssetBundleLoader.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/MainThread.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "UITexts.h"
#include "ui/UICommon.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "ui/LongTapButton.h"
#include "ui/Loading.h"
#include "ui/SwipeScrollView.h"
#include "ui/SwitchingButton.h"
#include "ui/SaveFailedNotice.h"
#include "ui/UIConsole.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <thread>

#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {

// Lines the console refuses, each with a part of the message it gives.
struct RefusedLine {
    // Given without its newline, which ExpectRefused adds before running it.
    const char* line;
    // Looked for anywhere in the output, so a fragment such as "found 0" is enough.
    const char* error;
};

// Runs each line as a script of its own, so one refusal does not keep the next line from being
// tried, and expects the exit code 1. A fresh stream for each line keeps an earlier message from
// satisfying a later check.
void ExpectRefused(UIConsole& console, std::initializer_list<RefusedLine> lines) {
    for (const RefusedLine& c : lines) {
        std::ostringstream failed;
        EXPECT_EQ(console.RunText(std::string(c.line) + "\n", failed), 1) << c.line;
        EXPECT_NE(failed.str().find(c.error), std::string::npos) << c.line << ": " << failed.str();
    }
}

// Sets up the dialogs over a plain screen and collects their yes/no answers. The listener captures
// this but is bound to owner, a member, so its weak pointer expires together with the rig it
// writes to.
struct CommonRig {
    engine::UIDriver driver;
    std::vector<std::any> answers;
    // Counts presses that reach the screen under the dialogs; it has to stay 0 while a dialog is
    // meant to take them.
    int roomClicks = 0;
    std::shared_ptr<int> owner = std::make_shared<int>(0);  // keeps the test's listeners alive

    CommonRig() {
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        // A screen below the dialogs, with a button where the dialog's "Yes" will be.
        engine::Canvas* room = engine::UIBuilder::CreateCanvas("Room", 0);
        engine::UIBuilder::CreateButton("Menu", room->gameObject(), "Menu", {-200, -200}, {300, 110})
            ->onClick.AddListener([this] { ++roomClicks; });
        // The tests find the dialog's buttons by these words, as in Press("Yes").
        uitest::UseTexts({{"Reward_Yes", "Yes"}, {"Reward_No", "No"}, {"OK", "OK"}});
        engine::GameObject* common = nullptr;
        bool created = false;
        // The root is handed over through a callback that may come some frames later, so created
        // is polled while the engine ticks. A separate flag ends the wait even when the callback
        // brings a null root, which the check below then reports.
        UICommon::Create([&](engine::GameObject* root) {
            common = root;
            created = true;
        });
        for (int i = 0; i < 30 && !created; ++i) engine::Engine::Tick();
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_NE(common, nullptr);
        engine::Engine::Tick();  // the dialogs start
        EventNotifier::AddListener(Type::UI_OnOutYesNoDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) { answers.push_back(a); }));
    }
    // Only raises the request; the question appears over the following frames, and the answer is
    // added to answers by the listener bound in the constructor.
    void Ask(const std::string& question) { EventNotifier::Notify(Type::UI_DispYesNoDialog, question); }
};

}  // namespace

TEST(UICommon, YesNoDialogFadesInTakesARealPressAndAnswersOnceAfterTheFadeOut) {
    CommonRig rig;
    EXPECT_FALSE(engine::UIScreen::HasText("Leave the room?"));
    rig.Ask("Leave the room?");
    rig.driver.Frames(2);
    EXPECT_TRUE(engine::UIScreen::HasText("Leave the room?"));  // fading in
    // Press reports only that a button was found and pressed, so it succeeds although the dialog
    // ignores the press. The frames after it would bring out a wrongly accepted answer.
    ASSERT_TRUE(rig.driver.Press("Yes"));                        // too early: not shown fully yet
    rig.driver.Frames(20);
    EXPECT_TRUE(rig.answers.empty());
    std::string screen = engine::UIScreen::Render();
    // The path shows which canvas the button belongs to; the press below uses it in full.
    EXPECT_NE(screen.find("button [Yes]  UICommon/PopupYesNo/Window/_Layout/Yes"), std::string::npos) << screen;

    // The press is accepted now, but the answer is held back until the dialog has faded out, so a
    // listener can open the next screen without the old dialog in view.
    ASSERT_TRUE(rig.driver.Press("UICommon/PopupYesNo/Window/_Layout/Yes"));
    EXPECT_TRUE(rig.answers.empty());  // not before the fade-out
    rig.driver.Frames(20);
    ASSERT_EQ(rig.answers.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(rig.answers[0]));
    EXPECT_FALSE(engine::UIScreen::HasText("Leave the room?"));
    EXPECT_EQ(rig.roomClicks, 0);  // the dialog took the press, not the screen below

    // A faded-out dialog must stop taking pointers as well as being invisible, or the button under
    // it would be dead.
    ASSERT_TRUE(rig.driver.Press("Room/Menu"));  // hidden dialogs let pointers through
    EXPECT_EQ(rig.roomClicks, 1);
}

TEST(UICommon, BackKeyAnswersNoOnlyWhileTheDialogIsShown) {
    CommonRig rig;
    // Back is tried in four states: before any dialog, during the fade-in, while fully shown and
    // after the dialog has gone. Only the third may answer, and the answer is false, the same as
    // pressing "No".
    rig.driver.Back();  // nothing shown: nothing happens
    rig.driver.Frames(20);
    EXPECT_TRUE(rig.answers.empty());
    rig.Ask("Sell the sofa?");
    rig.driver.Back();  // during the fade-in
    rig.driver.Frames(20);
    EXPECT_TRUE(rig.answers.empty());
    rig.driver.Back();
    rig.driver.Frames(20);
    ASSERT_EQ(rig.answers.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(rig.answers[0]));
    rig.driver.Back();
    rig.driver.Frames(20);
    EXPECT_EQ(rig.answers.size(), 1u);
}

TEST(UICommon, PopupClosesWithItsButtonAndRaisesTheDialogClosedEventOnce) {
    CommonRig rig;
    int closed = 0;
    EventNotifier::AddListener(Type::UI_OnOutDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(rig.owner), [&](const std::any&) { ++closed; }));
    EventNotifier::Notify(Type::UI_DispPopUpDialog, std::string("Saved."));
    rig.driver.Frames(20);
    std::string error;
    ASSERT_TRUE(rig.driver.Press("PopupDialog/Window/_NextButton", &error)) << error;
    // No frames are run between the two presses, so this one meets a dialog that is already on its
    // way out. It must neither close it again nor raise a second event, hence closed is 1 and not
    // 2.
    ASSERT_TRUE(rig.driver.Press("PopupDialog/Window/_NextButton", &error)) << error;  // closing already
    rig.driver.Frames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::UIScreen::HasText("Saved."));
}

TEST(UICommon, ADialogOpenedOverAWindowSortedAboveTheDialogsComesInFrontOfItAndTakesItsPress) {
    CommonRig rig;
    engine::Canvas* window = engine::UIBuilder::CreateCanvas("Window", 1000);
    // The image is far larger than the screen, so it takes any press that is not caught by
    // something sorted above it.
    engine::UIBuilder::CreateImage("Cover", window->gameObject(), {0, 0}, {4000, 4000});
    int closed = 0;
    EventNotifier::AddListener(Type::UI_OnOutDialog, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(rig.owner), [&](const std::any&) { ++closed; }));
    // Looks the dialog up anew each time and reads the order of the canvas that really sorts it,
    // which may be the dialog's own or one above it in the tree.
    auto sortedAt = [] { return engine::UIScreen::Find("UICommon/PopupDialog")->GetComponent<engine::Canvas>()->SortingCanvas()->sortingOrder(); };
    // Presses again on every frame, because presses during the fade-in are ignored and the frame
    // in which the dialog becomes ready is not fixed. The wait gives up at its limit and returns
    // false if the dialog never gets a press.
    auto pressUntilClosed = [&] {
        return testsupport::FramesUntil([&] {
            rig.driver.Press("PopupDialog/Window/_NextButton");
            return closed > 0;
        }, 2000, [] { engine::Engine::Tick(); });
    };

    EventNotifier::Notify(Type::UI_DispPopUpDialog, std::string("The cache was cleared."));
    // The window sits at 1000, so the dialog needs a higher order to be drawn over it and to be
    // hit first.
    EXPECT_GT(sortedAt(), 1000);
    EXPECT_TRUE(pressUntilClosed()) << "the window over the dialogs' canvas takes the dialog's press";

    // With nothing shown above the dialogs' canvas, a dialog keeps its order.
    window->gameObject()->SetActive(false);
    // Has to go back to 0 before the second round, because pressUntilClosed stops as soon as
    // closed is above 0 and would otherwise succeed at once.
    closed = 0;
    EventNotifier::Notify(Type::UI_DispPopUpDialog, std::string("Saved."));
    // The raised order of the first round must not stick: with the window inactive, the dialog
    // sorts with the UICommon canvas again.
    EXPECT_EQ(sortedAt(), engine::UIScreen::Find("UICommon")->GetComponent<engine::Canvas>()->sortingOrder());
    EXPECT_TRUE(pressUntilClosed());
    EXPECT_EQ(rig.roomClicks, 0);
}

// The notice of a save that failed shows over every screen with why, lets presses through to
// the screen under it, and goes by itself after its time.
TEST(SaveFailedNotice, ShowsWhyOverTheScreenAndGoesByItself) {
    // {0} is where the cause goes, so "disk full" gives "Not saved (disk full)." on the screen.
    testsupport::LoadEnglishTexts({{SaveFailedNotice::kTextKey, "Not saved ({0})."}});
    UICommon::CreateEventSystem();
    engine::Canvas* room = engine::UIBuilder::CreateCanvas("Room", 0);
    int pressed = 0;
    // The button fills the whole screen, so wherever the notice lies it is over the button, and
    // the press has to pass through it.
    engine::UIBuilder::CreateButton("Menu", room->gameObject(), "Menu", {0, 0}, {1080, 1920})->onClick.AddListener([&] { ++pressed; });
    SaveFailedNotice::Show("disk full");
    engine::UIDriver driver;
    driver.Frames(1);
    EXPECT_TRUE(engine::UIScreen::HasText("Not saved (disk full)."));
    std::string error;
    ASSERT_TRUE(driver.Press("Menu", &error)) << error;
    EXPECT_EQ(pressed, 1);
    float shown = 0.0f;
    // Waits for the text to go and adds up the real time of the frames. The cap of 100000 frames
    // makes a notice that never leaves fail the check below instead of looping for ever.
    for (int frame = 0; frame < 100000 && engine::UIScreen::HasText("Not saved"); ++frame) {
        driver.Frames(1);
        shown += engine::Time::unscaledDeltaTime();
    }
    EXPECT_FALSE(engine::UIScreen::HasText("Not saved"));
    // The count starts only after the frames used for the first check and the press, so up to half
    // a second may be missing from it.
    EXPECT_GE(shown, SaveFailedNotice::kShownSeconds - 0.5f);
}

// The notice words its request for the cause: a full device asks for room (and the terminal is
// told so in a line), any other cause for the save folder.
TEST(SaveFailedNotice, AFullDeviceIsToldAsSuch) {
    // The two texts differ only in their request, so the notice found on the screen tells which of
    // the keys was chosen. "No space left on device" and "Disk quota exceeded" both count as a
    // full device, while "Not a directory" does not.
    testsupport::LoadEnglishTexts({{SaveFailedNotice::kTextKey, "Not saved ({0}). Free the folder."},
                                   {SaveFailedNotice::kFullTextKey, "Not saved ({0}). Make room."}});
    struct Case {
        std::string why, notice, terminal;
    } cases[] = {
        {"cannot write /s/0.save.tmp: No space left on device", "Not saved (cannot write /s/0.save.tmp: No space left on device). Make room.",
         "fennigo: the disk is full, so the game cannot be saved (cannot write /s/0.save.tmp: No space left on device): free some space on it\n"},
        {"cannot write /s/0.save.tmp: Disk quota exceeded", "Not saved (cannot write /s/0.save.tmp: Disk quota exceeded). Make room.",
         "fennigo: the disk is full, so the game cannot be saved (cannot write /s/0.save.tmp: Disk quota exceeded): free some space on it\n"},
        {"cannot create /s/SaveData: Not a directory", "Not saved (cannot create /s/SaveData: Not a directory). Free the folder.", ""},
    };
    UICommon::CreateEventSystem();
    for (const auto& c : cases) {
        // The capture has to surround Show, since the line for the terminal is written during that
        // call; reading the captured text also ends the capture.
        testing::internal::CaptureStderr();
        SaveFailedNotice::Show(c.why);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.terminal) << c.why;
        engine::UIDriver driver;
        driver.Frames(1);
        EXPECT_TRUE(engine::UIScreen::HasText(c.notice)) << c.why;
        // Takes this notice away and runs a frame before the next case, so that its text cannot be
        // mistaken for the next one's.
        engine::Object::Destroy(engine::GameObject::Find(SaveFailedNotice::kObjectName));
        driver.Frames(1);
    }
}

TEST(UIConsole, PlayTakesActionsAndControlNumbersFromItsInput) {
    std::ostringstream out;
    UIConsole console(out);
    std::istringstream in("dialog yesno \"Open the window?\"\n\n# a comment\nbogus\n1\nquit\npress Yes\n");
    // The unknown command is reported and play goes on, so the result is still 0. The lone 1
    // presses the first numbered control of the screen shown.
    EXPECT_EQ(console.Play(in), 0);
    std::string shown = out.str();
    EXPECT_NE(shown.find("text   Open the window?"), std::string::npos);
    EXPECT_NE(shown.find("! unknown command 'bogus'"), std::string::npos);
    EXPECT_NE(shown.find("answer: yes"), std::string::npos);  // control 1 is "Yes"
    // Equal first and last positions mean that the text occurs exactly once.
    EXPECT_EQ(shown.find("answer: yes"), shown.rfind("answer: yes"));  // nothing ran after quit
}

namespace {

// A text that changes by itself once the player's next line is being waited for.
struct Dinner {
    // Set by the player's reading code and read by the game's Update. The reader blocks while the
    // frames run on, so the two work at the same time and the fields have to be atomic.
    std::atomic<bool> waiting{false};
    // Frames run since the text changed; -1 means that it has not changed yet, which lets the
    // change happen exactly once.
    std::atomic<int> framesSince{-1};
};

// The game's side of Dinner: does nothing until the reader waits, then changes the text. Both
// pointers are borrowed and must be set before the first frame, because Update uses dinner
// unchecked.
class DinnerBell : public engine::Behaviour {
public:
    Dinner* dinner = nullptr;
    engine::Text* text = nullptr;

protected:
    void Update() override {
        if (!dinner->waiting) return;
        // The first Update after waiting is set changes the text and takes the count from -1 to 0;
        // twenty more frames bring it to the 20 that SlowPlayer waits for.
        if (dinner->framesSince < 0) text->text("Dinner is served.");
        ++dinner->framesSince;
    }
};

// Gives its first line at once; the next one only after the game has run 20 frames past the
// change (or, should the game stand still meanwhile, a minute later).
class SlowPlayer : public std::streambuf {
public:
    explicit SlowPlayer(Dinner& dinner) : _dinner(dinner) {}

protected:
    // Called by the stream when its buffer is used up. Step 0 gives the popup line, step 1 waits
    // and then gives quit, and any later step reports the end of the input.
    int_type underflow() override {
        if (_step == 0) _text = "dialog popup Hello.\n";
        if (_step == 1) {
            // Set only when the second line is asked for, so the text cannot change before the
            // first line has been handed out.
            _dinner.waiting = true;
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
            while (_dinner.framesSince < 20 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            _text = "quit\n";
        }
        // The step is compared before it is raised: 0 and 1 go on to hand out text, 2 and above
        // end here.
        if (_step++ > 1) return traits_type::eof();
        // The buffer points straight into _text, which is why the text is a member. Replacing it
        // above is fine because underflow runs only once the old characters have been read.
        setg(_text.data(), _text.data(), _text.data() + _text.size());
        // underflow returns the first character without consuming it, and converts it so that no
        // character can look like the end of the input.
        return traits_type::to_int_type(_text[0]);
    }

private:
    Dinner& _dinner;
    std::string _text;
    int _step = 0;
};

}  // namespace

// While the player has not typed the next line the game runs on, and a screen that changed is
// drawn again without being asked for.
TEST(UIConsole, PlayDrawsTheScreenAgainWhenItChangesWhileThePlayerThinks) {
    std::ostringstream out;
    UIConsole console(out);
    // Declared before player, which holds a reference to it, so it is destroyed after player.
    Dinner dinner;
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Kitchen", 0);
    auto* bell = canvas->gameObject()->AddComponent<DinnerBell>();
    bell->dinner = &dinner;
    bell->text = engine::UIBuilder::CreateText("Bowl", canvas->gameObject(), "The bowl is empty.", {0, 500}, {600, 60});
    SlowPlayer player(dinner);
    std::istream in(&player);
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    const size_t served = shown.find("text   Dinner is served.");
    ASSERT_NE(served, std::string::npos) << shown;
    // The order shows that the changed text was drawn after the popup's screen. If "Hello." were
    // missing, find would give npos, the largest value, and this check would fail too.
    EXPECT_GT(served, shown.find("text   Hello."));
}

// An empty line gives the prompt again; a comment says nothing.
TEST(UIConsole, PlayAnswersAnEmptyLineWithThePrompt) {
    std::ostringstream out;
    UIConsole console(out);
    std::istringstream in("\n# nothing\n\nquit\n");
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    // One prompt comes at the start and one after each of the two empty lines, which makes three.
    // The comment between them adds none, and quit ends the row with a newline.
    EXPECT_NE(shown.find("----\n> > > \n"), std::string::npos) << shown;
}

TEST(UIConsole, RunReportsTheFirstFailingLine) {
    std::ostringstream out, err;
    UIConsole console(out);
    // The popup asks no question, so by the fourth line there is no answer to compare: the message
    // says "none", not "no".
    EXPECT_EQ(console.RunText("dialog popup Saved.\nwait 0.5s\nexpect Saved.\nexpect-answer yes\n", err), 1);
    EXPECT_EQ(err.str(), "fennigo run: line 4: expected the answer yes, got none\n");
    // A file that cannot be read gives 2, which tells it apart from the 1 of a failing line.
    EXPECT_EQ(console.RunFiles({"/nonexistent/script.txt"}, err), 2);
}

TEST(UIConsole, RunPlaysSeveralFilesAsOneAndNamesTheFileOfAFailingLine) {
    // One set of files to play together, with the exit code and message they should give. Code 1
    // stands for a line that fails or cannot be read as a command, 2 for a file that cannot be
    // opened.
    struct Case {
        std::vector<std::string> files;  // in the test folder
        int code;
        std::string error;  // its start; FOLDER stands for the test folder
        bool answered;      // the question was raised and answered "no"
    };
    const Case cases[] = {
        {{"raise.txt", "answer.txt"}, 1, "fennigo run: FOLDER/answer.txt: line 4: expected the answer yes, got no\n", true},
        {{"raise.txt", "broken.txt"}, 1, "fennigo run: FOLDER/broken.txt: line 1: ", false},  // nothing runs
        {{"raise.txt", "missing.txt"}, 2, "fennigo run: cannot read FOLDER/missing.txt\n", false},
        // Includes play in place, relative to the including file; a failure names the included file.
        {{"both.txt"}, 1, "fennigo run: FOLDER/answer.txt: line 4: expected the answer yes, got no\n", true},
        {{"sub/ask.txt"}, 1, "fennigo run: FOLDER/sub/../answer.txt: line 4: ", true},
        {{"sub/broken.txt"}, 1, "fennigo run: FOLDER/sub/../broken.txt: line 1: ", false},
        {{"sub/gap.txt"}, 2, "fennigo run: cannot read FOLDER/sub/missing.txt\n", false},
        {{"sub/loop.txt"}, 1, "fennigo run: FOLDER/sub/loop.txt: line 1: includes nested too deep\n", false},
    };
    for (const auto& c : cases) {
        // Each case starts from a clean state, so a dialog or an answer left by the one before
        // cannot decide the result. The files are written anew afterwards.
        testsupport::ResetAll();
        const std::string folder = testsupport::TestFolder();
        std::ofstream(folder + "/raise.txt") << "dialog yesno \"Open the window?\"\n";
        std::ofstream(folder + "/answer.txt") << "# the question of raise.txt\nexpect \"Open the window?\"\npress No\nexpect-answer yes\n";
        std::ofstream(folder + "/broken.txt") << "press \"unterminated\n";
        std::filesystem::create_directories(folder + "/sub");
        std::ofstream(folder + "/both.txt") << "include raise.txt\ninclude answer.txt\n";
        std::ofstream(folder + "/sub/ask.txt") << "include ../raise.txt\n# then its answer\ninclude ../answer.txt\n";
        std::ofstream(folder + "/sub/broken.txt") << "include ../raise.txt\ninclude ../broken.txt\n";
        std::ofstream(folder + "/sub/gap.txt") << "include ../raise.txt\ninclude missing.txt\n";
        // The file includes itself, so reading it would never end without a limit on the depth.
        std::ofstream(folder + "/sub/loop.txt") << "include loop.txt\n";
        std::vector<std::string> paths;
        for (const auto& f : c.files) paths.push_back(folder + "/" + f);
        std::string error = c.error;
        // Replaces the first FOLDER, 6 letters long. Each expected error has to hold the word,
        // because replace throws when find gives npos.
        error.replace(error.find("FOLDER"), 6, folder);
        std::ostringstream out, err;
        UIConsole console(out);
        EXPECT_EQ(console.RunFiles(paths, err), c.code) << c.files.back();
        // Only the start is compared, as some expected errors stop before the wording of the
        // parser's message.
        EXPECT_EQ(err.str().substr(0, error.size()), error);
        // The console prints answers as they come, so its output tells whether the question was
        // really raised and answered.
        EXPECT_EQ(out.str().find("answer: no") != std::string::npos, c.answered) << c.files.back();
    }
}

TEST(UICommon, CurtainFromTheLoadingTemplateCoversBeforeItReports) {
    AssetBundleLoader::Init();
    UICommon::CreateEventSystem();
    engine::GameObject* loading = nullptr;
    UICommon::CreateLoading([&](engine::GameObject* root) { loading = root; });
    // The curtain comes through a callback like the dialogs do; the limit of 30 frames ends the
    // wait if it never arrives.
    for (int i = 0; i < 30 && !loading; ++i) engine::Engine::Tick();
    ASSERT_NE(loading, nullptr);
    engine::Engine::Tick();
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> events;
    // Adds a listener that appends name to events, so the order is recorded as well as the count.
    // name is kept as a pointer, which is fine for the string literals passed here.
    auto log = [&](Type t, const char* name) {
        EventNotifier::AddListener(t, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                        [&events, name](const std::any&) { events.push_back(name); }));
    };
    log(Type::UI_OnFadeInLoading, "covered");
    log(Type::UI_OnFadeOutLoading, "uncovered");
    engine::UIDriver driver;

    EventNotifier::Notify(Type::Scene_StartLoading);
    driver.Frames(1);
    // One frame into the fade the screen is not yet covered. An event now would let the old scene
    // be seen while it is being swapped.
    EXPECT_TRUE(events.empty());
    driver.Seconds(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"covered"});
    EXPECT_TRUE(engine::UIScreen::HasText("Loading..."));
    // The curtain stays until it is told that loading has finished; it does not open by itself as
    // the wipe does.
    EventNotifier::Notify(Type::Scene_OnFinishedLoading);
    driver.Seconds(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "uncovered"}));
    EXPECT_FALSE(engine::UIScreen::HasText("Loading..."));
    EXPECT_FALSE(ShortLoading::Instance());  // the kept curtain brings no wipe with it
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_StartWipe), 0u);
}

// The wipe is made in the current scene, listening at once; it covers before the caller goes on,
// opens again by itself and goes with its scene.
TEST(UICommon, WipeFromItsTemplateCoversOpensAndGoesWithItsScene) {
    AssetBundleLoader::Init();
    UICommon::CreateEventSystem();
    // The scene must be the active one before the wipe is made, because the wipe belongs to the
    // scene that is current at that time. The tick lets the load take place.
    engine::SceneManager::LoadScene("empty");
    engine::Engine::Tick();
    engine::GameObject* root = nullptr;
    UICommon::CreateShortLoading([&](engine::GameObject* made) {
        root = made;
        // Checked inside the callback, so a wipe that starts listening only a frame later would
        // fail here.
        EXPECT_TRUE(ShortLoading::Instance());  // already listening when handed over
    });
    for (int i = 0; i < 30 && !root; ++i) engine::Engine::Tick();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->scene(), engine::SceneManager::GetActiveScene());
    auto* wipe = root->transform()->Find("ShortLoading")->gameObject();
    auto* group = wipe->GetComponent<engine::CanvasGroup>();
    engine::UIDriver driver;

    // No alpha can be -1, so this value would show that the callback never ran.
    float coveredAlpha = -1;
    int wiped = 0;
    // Reads the alpha at the very moment of the callback. Reading it afterwards would show the
    // wipe already opening and prove nothing about the cover.
    ShortLoading::StartWipe([&] { ++wiped; coveredAlpha = group->alpha; });
    driver.Frames(1);
    EXPECT_EQ(wiped, 0);
    driver.Seconds(0.5f);
    EXPECT_EQ(wiped, 1);
    EXPECT_FLOAT_EQ(coveredAlpha, 1.0f);
    driver.Seconds(1.0f);
    EXPECT_TRUE(wipe->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("wipe_open"));  // opened again by itself
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    // root, wipe and group point into the scene that goes here, so from now on the wipe is looked
    // up by name or through Instance.
    engine::SceneManager::LoadScene("empty");  // the scene goes, and the wipe with it
    engine::Engine::Tick();
    EXPECT_FALSE(engine::GameObject::Find("UIShortLoading(Clone)"));
    EXPECT_FALSE(ShortLoading::Instance());
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_StartWipe), 0u);
    bool called = false;
    // The callback must run before StartWipe returns, as no frame follows. A caller that waits for
    // the wipe would otherwise be stuck in a scene without one.
    ShortLoading::StartWipe([&] { called = true; });  // no wipe: the caller goes on at once
    EXPECT_TRUE(called);
}

TEST(UICommon, KitComponentsBuildFromTemplateData) {
    // Makes the type names used in the template, such as LongTapButton, known before the tree is
    // built from it.
    UICommon::RegisterTypes();
    engine::TemplateAsset tree("menu", nlohmann::json::parse(R"({
      "name": "Menu",
      "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                     {"type": "Canvas", "fields": {"sortingOrder": 7}}],
      "children": [
        {"name": "Feed", "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}}, {"type": "Image"},
            {"type": "LongTapButton", "fields": {"interactable": false}},
            {"type": "SwitchingButton", "fields": {"firstOn": true, "onText": "ON", "offText": "OFF"}}],
         "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"text": "?"}}]}]},
        {"name": "Cards", "components": [{"type": "RectTransform"}, {"type": "ScrollRect"},
            {"type": "SwipeScrollView", "fields": {"_mode": "VERTICAL", "SwipeSpeed": 8, "_scrollRect": {"$ref": "Cards"}}}]}
      ]})"));
    // Building the tree already fills the fields, so the sorting order and interactable can be
    // checked before any frame. The label needs the tick below, because SwitchingButton replaces
    // the "?" only when it starts.
    engine::GameObject* menu = engine::ObjectTree::Instantiate(tree);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetComponent<engine::Canvas>()->sortingOrder(), 7);
    auto* feed = menu->transform()->Find("Feed")->gameObject();
    EXPECT_FALSE(feed->GetComponent<LongTapButton>()->interactable());
    engine::Engine::Tick();
    EXPECT_EQ(feed->GetComponentInChildren<engine::Text>()->text(), "ON");
    auto* cards = menu->transform()->Find("Cards")->gameObject()->GetComponent<SwipeScrollView>();
    // The template gives the mode by name, so this checks that the text is turned into the enum
    // value.
    EXPECT_EQ(cards->_mode, SwipeScrollView::ScrollMode::VERTICAL);
    EXPECT_FLOAT_EQ(cards->SwipeSpeed, 8.0f);
    // {"$ref": "Cards"} names an object, and the field receives the ScrollRect found on it.
    EXPECT_EQ(cards->GetScrollRect(), menu->transform()->Find("Cards")->gameObject()->GetComponent<engine::ScrollRect>());
}

// A game keeps loading behind screens that have already come (the title loads the room while its
// timed pages show): after an action the console stops on the first screen that stays, and a
// control that is still on its way is waited for, as an expectation is.
TEST(UIConsole, WorkBehindAScreenThatCameDoesNotRunTheScriptPastTimedPages) {
    UICommon::CreateEventSystem();
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Pages", 0);
    engine::Text* page = engine::UIBuilder::CreateText("Page", canvas->gameObject(), "Start", {0, 300}, {600, 100});
    // shownAt stays -1 until Go is pressed, which keeps the pages from starting. done counts the
    // presses of the late button.
    int shownAt = -1, frame = 0, done = 0;
    engine::UIBuilder::CreateButton("Go", canvas->gameObject(), "Go", {0, -300}, {300, 110})->onClick.AddListener([&] {
        shownAt = frame;
    });
    engine::GameObject* later = nullptr;
    std::ostringstream out, err;
    // The console runs this function for each of its frames in place of its own, so the test
    // decides what the screen shows at each frame.
    UIConsole console(out, [&] {
        engine::Engine::Tick();
        ++frame;
        if (shownAt < 0) return;
        const int age = frame - shownAt;  // pages of 100 frames, well beyond the quiet spell
        page->text(age < 100 ? "First page" : age < 200 ? "Second page" : "Last page");
        // frame goes up by one on each call, so age is 200 exactly once and one button is made.
        if (age == 200) {
            later = engine::UIBuilder::CreateButton("Done", canvas->gameObject(), "Done", {0, 0}, {300, 110})->gameObject();
            later->GetComponent<engine::Button>()->onClick.AddListener([&] { ++done; });
        }
        // Work keeps arriving until age 400. A console that waited for it to stop would come back
        // after both timed pages, and expect "First page" would fail.
        if (age < 400) engine::MainThread::Post([] {});  // a load still handing back work
    });
    // Done does not exist until the last page, 200 frames after the press of Go, so "press Done"
    // passes only if the console waits for the control.
    const char* script =
        "press Go\n"
        "expect \"First page\"\n"
        "expect \"Second page\"\n"
        "press Done\n"
        "expect \"Last page\"\n";
    ASSERT_EQ(console.RunText(script, err), 0) << err.str();
    EXPECT_EQ(done, 1);
}

TEST(UIConsole, DeveloperLinesOpenScenesSetTheVolumeAndPressKeys) {
    testsupport::ResetAll();
    // The scene has no content; it only gives open-scene a name that it can load.
    engine::SceneManager::RegisterScene("ConsoleTestScene", [](engine::Scene) { return true; });
    std::ostringstream out, err;
    UIConsole console(out);
    EXPECT_EQ(console.RunText("open-scene ConsoleTestScene\nexpect-scene ConsoleTestScene\nvolume 0.25\n", err), 0) << err.str();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.25f);
    // Down and up are sent by separate RunText calls, so the key has to stay held after the first
    // script has ended.
    EXPECT_EQ(console.RunText("key W down\n", err), 0) << err.str();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::W));  // held through the frames that followed
    EXPECT_EQ(console.RunText("key W up\n", err), 0) << err.str();
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::W));

    // The volumes show one number out of range and one word that is no number; the keys show a
    // missing action and an unknown one.
    ExpectRefused(console, {
        {"open-scene NoSuchScene", "open-scene: no scene named NoSuchScene"},
        {"volume 1.5", "volume takes the master volume, 0 to 1"},
        {"volume loud", "volume takes the master volume, 0 to 1"},
        {"key Pause", "key takes a key name (A, UpArrow, Space ...) and press, down or up"},
        {"key A twice", "key takes a key name (A, UpArrow, Space ...) and press, down or up"},
    });
}

TEST(UIConsole, DeveloperChecksReadWhereAnObjectStandsAndWhatAnImageShows) {
    testsupport::ResetAll();
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    pet->transform()->position({1.5f, 0.0f, -2.0f});
    // A second object of the same name, reached as Pet#2; the plain name finds the first.
    engine::GameObject::Create("Pet")->transform()->position({3.0f, 0.0f, 0.0f});
    // The first pet looks along +z: the lamp lies 8 degrees to its side and above it, the door
    // square to its side.
    engine::GameObject::Create("Lamp")->transform()->position({1.5f + 5.0f * std::tan(glm::radians(8.0f)), 2.0f, 3.0f});
    engine::GameObject::Create("Door")->transform()->position({3.5f, 0.0f, -2.0f});
    // Straight over the pet, with the same x and z, so no direction is left once the height is
    // ignored.
    engine::GameObject::Create("Above")->transform()->position({1.5f, 4.0f, -2.0f});
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Back", 0);
    engine::Image* image = engine::UIBuilder::CreateImage("Picture", canvas->gameObject(), {0, 0}, {100, 100});
    image->sprite = std::make_shared<engine::Sprite>("back_1", 16, 16, "tex");
    engine::UIBuilder::CreateText("Label", canvas->gameObject(), "words", {0, 200}, {100, 50});
    std::ostringstream out, err;
    UIConsole console(out);
    // 3.005 against 3 is accepted here and 3.02 is refused below, so small differences in position
    // are let through. Facing has a margin too: the lamp's 8 degrees pass, and its height of 2
    // does not count.
    EXPECT_EQ(console.RunText("expect-position Pet 1.5 0 -2\nexpect-position Pet#2 3.005 0 0\n"
                              "expect-image Back/Picture back_1\nexpect-facing Pet Lamp\n",
                              err),
              0)
        << err.str();

    // The door lies 2 along x and 0 along z, which is 90 degrees off. From Pet#2 at (3, 0, 0) the
    // lamp is about 0.8 to the side and 3 ahead, and atan(0.8 / 3) is about 15 degrees, already
    // too far.
    ExpectRefused(console, {
        {"expect-position Pet 1.5 0 -1.9", "Pet stands at 1.5 0 -2"},
        {"expect-position Pet#2 3.02 0 0", "Pet#2 stands at 3 0 0"},
        {"expect-position Nobody 0 0 0", "expect-position: nothing visible is called 'Nobody'"},
        {"expect-position Pet one 0 0", "expect-position takes an object's path and X Y Z"},
        {"expect-image Back/Picture back_2", "Back/Picture shows back_1"},
        {"expect-image Back/Label back_1", "expect-image: Back/Label is no image"},
        {"expect-facing Pet Door", "Pet looks 90 degrees away from Door"},
        {"expect-facing Pet#2 Lamp", "Pet#2 looks 15 degrees away from Lamp"},
        {"expect-facing Pet Above", "Pet and Above give no direction seen from above"},
        {"expect-facing Pet Nobody", "expect-facing: nothing visible is called 'Nobody'"},
    });
    // An image without a sprite is still an image, so its message differs from the one for the
    // text object.
    image->sprite = nullptr;
    std::ostringstream none;
    EXPECT_EQ(console.RunText("expect-image Back/Picture back_1\n", none), 1);
    EXPECT_NE(none.str().find("Back/Picture shows no sprite"), std::string::npos) << none.str();
}

TEST(UIConsole, SoundChecksCountThePlaysOfOneClip) {
    testsupport::ResetAll();
    // The log of plays is shared by all sources, so it is cleared before this test counts.
    engine::AudioPlayLog::Reset();
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
    const auto call = engine::AudioClip::Create("se_call", 800, 1, 8000);
    // One play through PlayOneShot and one through Play with the clip set: both count, which makes
    // two for se_call.
    source->PlayOneShot(call);
    source->clip = call;
    source->Play();
    source->PlayOneShot(engine::AudioClip::Create("se_other", 800, 1, 8000));
    std::ostringstream out, err;
    UIConsole console(out);
    // A plain number must match exactly, while N+ sets a minimum. A count of 0 passes for a sound
    // that never played.
    EXPECT_EQ(console.RunText("expect-sound 2 se_call\nexpect-sound 1+ se_call\nexpect-sound 1 se_other\n"
                              "expect-sound 0 se_none\n",
                              err),
              0)
        << err.str();

    // "se_ca" finds 0 although two sounds start with it, so the name has to match in full.
    ExpectRefused(console, {
        {"expect-sound 1 se_call", "expected 1 plays of the sound 'se_call', found 2"},
        {"expect-sound 3+ se_call", "expected 3+ plays of the sound 'se_call', found 2"},
        {"expect-sound 1 se_ca", "found 0"},
        {"expect-sound some se_call", "expect-sound takes a count (N or N+) and a sound's name"},
    });
}

// Names match with their exact case, so "uparrow" is unknown. An unknown name gives None, the same
// as the name "None" itself, so a caller cannot tell the two apart by the result.
TEST(Input, KeysAreFoundByTheirNames) {
    EXPECT_EQ(engine::Input::KeyFromName("UpArrow"), engine::KeyCode::UpArrow);
    EXPECT_EQ(engine::Input::KeyFromName("Z"), engine::KeyCode::Z);
    EXPECT_EQ(engine::Input::KeyFromName("Escape"), engine::KeyCode::Escape);
    EXPECT_EQ(engine::Input::KeyFromName("None"), engine::KeyCode::None);
    EXPECT_EQ(engine::Input::KeyFromName("uparrow"), engine::KeyCode::None);
}
