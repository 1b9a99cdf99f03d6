#include <gtest/gtest.h>

#include <functional>

#include "core/EventNotifier.h"
#include "engine/Input.h"
#include "AnimatorView.h"
#include "ui/Dialog.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {

using FakeDialogView = uitest::AnimatorView;

// Owns one started dialog of type `D` and the view it was built on. The dialog is held by
// `shared_ptr` so that a test can bind a listener to its lifetime through a `weak_ptr`.
template <class D>
struct Rig {
    // Declared before `dialog`, whose initializer uses it: members are initialized in declaration
    // order and destroyed in reverse.
    FakeDialogView view;
    std::shared_ptr<D> dialog = std::make_shared<D>(view);
    Rig() { dialog->Start(); }

    // One frame: input, the back-key dispatcher, the animator, the dialog's waits.
    void Frame() {
        engine::Input::NewFrame();
        AndroidBackKey::CheckBackKey();
        view.Step();
        dialog->Update();
    }
    void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
    // Only queues the key; the dialog can react no earlier than the next `Frame()`, where the
    // dispatcher runs.
    void Back() { engine::Input::QueueKeyPress(engine::KeyCode::Escape); }
};

// Records the arguments of a close event, so that a test can check both that it came and what it
// carried. The listener writes through `this`, so the object has to stay where it is once `Once`
// has been called.
struct Closed {
    std::vector<std::any> args;
    void Once(Type t) {
        EventNotifier::AddOneListener(t, [this](const std::any& a) { args.push_back(a); });
    }
};

}  // namespace

TEST(PopupYesNo, ShowsAnswersByButtonAndClosesOnceAfterTheFade) {
    Rig<PopupYesNo> rig;
    EXPECT_EQ(rig.view.labels, "<Reward_Yes>/<Reward_No>");
    Closed closed;
    closed.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("Leave the room?"));
    // State, text and height are read with no frame run since the show event, so the dialog has to
    // handle the event inside `Notify` itself.
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);
    EXPECT_EQ(rig.view.text, "Leave the room?");
    EXPECT_EQ(rig.view.height, 330.0f);
    rig.Frames(15);
    ASSERT_EQ(rig.dialog->state(), Dialog::State::Disp);

    rig.dialog->onYesNoButton(true);
    rig.dialog->onYesNoButton(true);  // a double tap counts once
    // The sound log accumulates from the start of the rig, so a single `decide;` after two calls
    // shows that the second tap was dropped.
    EXPECT_EQ(rig.view.sounds, "openDialog;decide;");
    EXPECT_TRUE(closed.args.empty());  // not before the fade-out
    rig.Frames(15);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Hide);
    // An `ASSERT`, because the next line indexes the first argument and must not run on an empty
    // list.
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(closed.args[0]));
}

TEST(PopupYesNo, BackKeyOnlyWhileShownAndAnswersNo) {
    Rig<PopupYesNo> rig;
    Closed closed;
    closed.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("Line one\nLine two\nLine three"));
    // Height follows the number of lines: three lines give 400, where the single line of the test
    // above gives 330.
    EXPECT_EQ(rig.view.height, 400.0f);
    rig.Back();  // during the fade-in: nothing
    rig.Frames(2);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);
    // 2 + 13 makes the usual 15 frames. Reaching `Disp` on time shows that the early key press
    // neither delayed the fade-in nor was kept to close the dialog later.
    rig.Frames(13);
    ASSERT_EQ(rig.dialog->state(), Dialog::State::Disp);
    rig.Back();
    rig.Frame();
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeOut);
    rig.Frames(15);
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(closed.args[0]));
    EXPECT_EQ(rig.view.sounds, "openDialog;");  // the back key plays no answer sound
    // Once hidden, the dialog must have taken its handler off the back-key event. The count
    // belongs to the event and not to this dialog, so a handler left by anything else would fail
    // here too.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(PopupYesNo, HideRequestClosesWithTheLastAnswer) {
    Rig<PopupYesNo> rig;
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("First?"));
    rig.Frames(15);
    rig.dialog->onYesNoButton(true);
    rig.Frames(15);

    // Registered only after the first question has closed, so what it records belongs to the
    // second.
    Closed closed;
    closed.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("Second?"));
    rig.Frames(15);
    // The second question gets no answer of its own. Its close reports the `true` given to the
    // first, so showing a question does not reset the stored answer.
    EventNotifier::Notify(Type::UI_HideYesNoDialog);
    rig.Frames(15);
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(closed.args[0]));

    // 42 with no question shown releases nobody
    Closed none;
    none.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_HideYesNoDialog);
    // A close event comes only at the end of a fade-out, so the frames are needed before an empty
    // list means anything.
    rig.Frames(15);
    EXPECT_TRUE(none.args.empty());
}

TEST(Popup, ManualCloseMessageIgnoresButtonAndBackKey) {
    Rig<Popup> rig;
    Closed closed;
    closed.Once(Type::UI_OnOutDialog);
    EventNotifier::Notify(Type::UI_DispManualCloseDialog, std::string("Saving..."));
    rig.Frames(15);
    rig.dialog->onButton();
    rig.Back();
    // Long enough for a close wrongly started by the button or the key to run to its end, so the
    // dialog would no longer be in `Disp`.
    rig.Frames(15);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Disp);
    EventNotifier::Notify(Type::UI_CloseManualCloseDialog);
    rig.Frames(15);
    EXPECT_EQ(closed.args.size(), 1u);
    EXPECT_EQ(rig.view.sounds, "openDialog;closeDialog;");
}

TEST(Popup, ButtonClosesAPlainMessage) {
    Rig<Popup> rig;
    Closed closed;
    closed.Once(Type::UI_OnOutDialog);
    EventNotifier::Notify(Type::UI_DispPopUpDialog, std::string("Hello"));
    rig.Frames(15);
    rig.dialog->onButton();
    rig.Frames(15);
    EXPECT_EQ(closed.args.size(), 1u);
    // Unlike the yes/no question, a plain message closes with an empty argument.
    EXPECT_FALSE(closed.args[0].has_value());
}

TEST(PopupInformation, TextUpdatesWhileShownAndClosesOnce) {
    Rig<PopupInformation> rig;
    int closes = 0;
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, [&](const std::any&) { ++closes; });
    EventNotifier::Notify(Type::UI_DispInformation, std::string("Found a path"));
    EXPECT_TRUE(rig.view.buttonVisible);
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_DispInformation, std::string("Found a pond"));
    EXPECT_EQ(rig.view.text, "Found a pond");
    EventNotifier::Notify(Type::UI_DispInformationWithoutButton, std::string("Hold on"));
    EXPECT_FALSE(rig.view.buttonVisible);
    // Three show events but one opening sound: the later two changed the text and the button of
    // the open dialog without opening it again.
    EXPECT_EQ(rig.view.sounds, "openWarning;");
    EventNotifier::Notify(Type::UI_HideInformation);
    rig.Frames(15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rig.view.sounds, "openWarning;closeDialog;");
}

TEST(PopupInformation, ClosedByItsButtonAHideLaterRaisesNothingAndTheNextShowWorks) {
    Rig<PopupInformation> rig;
    EventNotifier::Notify(Type::UI_DispInformation, std::string("A"));
    rig.Frames(15);
    int closes = 0;
    EventNotifier::AddListener(Type::UI_OnOutDialog,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<PopupInformation>(rig.dialog),
                                                                 [&](const std::any&) { ++closes; }));
    rig.dialog->onButton();
    rig.Frames(15);
    EXPECT_EQ(closes, 1);
    // The dialog is already hidden here. The frames that follow give a stray fade-out time to
    // finish and raise a second event.
    EventNotifier::Notify(Type::UI_HideInformation);
    rig.Frames(15);
    EXPECT_EQ(closes, 1);  // once per close
    EventNotifier::Notify(Type::UI_DispInformation, std::string("B"));
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);  // shown again, not just retitled
}

TEST(PopupTreasure, CatPowderTextIconAndCount) {
    Rig<PopupTreasure> rig;
    EXPECT_EQ(rig.view.text, "<Dialog_GetTreasure>");
    // The arguments are the icon and the count: 4 selects icon 4 and the cat powder text, and 3 is
    // shown as the count.
    EventNotifier::Notify(Type::UI_DispGetTreasure, PopupTreasure::TreasureInfo(4, 3));
    EXPECT_EQ(rig.view.text, "<Dialog_GetCatPowder>");
    EXPECT_EQ(rig.view.icon, 4);
    EXPECT_EQ(rig.view.itemNum, "3");
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_HideGetTreasure);
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_DispGetTreasure, PopupTreasure::TreasureInfo(9, 1));
    EXPECT_EQ(rig.view.icon, 4);  // beyond the icons: keeps the previous one
    EXPECT_EQ(rig.view.text, "<Dialog_GetTreasure>");
    EventNotifier::Notify(Type::UI_HideGetTreasure);
    rig.Frames(15);
    // A payload of another type must not throw: the general text is shown, and the count reads 1,
    // the number passed with the previous show.
    EventNotifier::Notify(Type::UI_DispGetTreasure, std::string("not a treasure"));
    EXPECT_EQ(rig.view.text, "<Dialog_GetTreasure>");
    EXPECT_EQ(rig.view.itemNum, "1");
}

TEST(Dialog, ShowDuringFadeOutOvertakesTheClose) {
    Rig<PopupStart> rig;
    EXPECT_EQ(rig.view.text, "<Walk_StartDialog>");
    int closes = 0;
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, [&](const std::any&) { ++closes; });
    EventNotifier::Notify(Type::UI_DispStartDialog);
    rig.Frames(15);
    rig.dialog->onButton();
    rig.Frames(2);
    EventNotifier::Notify(Type::UI_DispStartDialog);  // overtakes the fade-out
    // Twice the length allowed for a fade, so a close still pending from the interrupted fade-out
    // would have finished and been counted.
    rig.Frames(30);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Disp);
    EXPECT_EQ(closes, 0);
}

TEST(PopupLoading, ShowsAndHidesWithSounds) {
    Rig<PopupLoading> rig;
    int closes = 0;
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, [&](const std::any&) { ++closes; });
    // Must leave no trace: the sound log checked at the end starts with `openDialog;`, and only
    // one close is counted.
    EventNotifier::Notify(Type::UI_HideLoadingDialog);  // nothing shown
    EventNotifier::Notify(Type::UI_DispLoadingDialog, std::string("Please wait"));
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_HideLoadingDialog);
    rig.Frames(15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rig.view.sounds, "openDialog;closeDialog;");
}

namespace {

// What one close of a dialog leaves behind: its sounds, the frame on which it was hidden and the
// close events raised.
struct CloseTrace {
    std::string sounds;
    // Counted from the first frame after the close was asked for; stays -1 if the dialog is not
    // hidden within 40 frames.
    int hiddenAtFrame = -1;
    int closes = 0;
    bool operator==(const CloseTrace&) const = default;
};

// Shows the dialog, closes it, and when `again` asks for the close once more a few frames into
// the fade-out; then runs until the dialog is hidden.
template <class D>
CloseTrace CloseOnceOrTwice(Type show, Type closed, const std::function<void(Rig<D>&)>& close, bool again) {
    Rig<D> rig;
    CloseTrace trace;
    auto closes = std::make_shared<int>(0);  // the listener lives as long as the count
    // The lambda takes a raw pointer on purpose. Capturing the `shared_ptr` would let the listener
    // keep its own count alive, so it would never lapse and would still be registered for the next
    // case.
    EventNotifier::AddListener(closed, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(closes),
                                                                         [count = closes.get()](const std::any&) {
                                                                             ++*count;
                                                                         }));
    EventNotifier::Notify(show, std::string("Text"));
    rig.Frames(15);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Disp);
    close(rig);
    for (int frame = 1; frame <= 40 && trace.hiddenAtFrame < 0; ++frame) {
        rig.Frame();
        // The second ask comes after frame 4 has run and adds no frame of its own, so frame
        // numbers with and without it compare directly.
        if (again && frame == 4) close(rig);
        if (rig.dialog->state() == Dialog::State::Hide) trace.hiddenAtFrame = frame;
    }
    trace.sounds = rig.view.sounds;
    trace.closes = *closes;
    return trace;
}

// Hides the dialog type behind a function that takes only `again`, so that cases for different
// dialogs fit in one array. The lambda captures by value because it is called after this function
// has returned.
template <class D>
std::function<CloseTrace(bool)> Closing(Type show, Type closed, std::function<void(Rig<D>&)> close) {
    return [=](bool again) { return CloseOnceOrTwice<D>(show, closed, close, again); };
}

}  // namespace

// A close asked for again while the dialog fades out plays no second sound, does not restart the
// fade and raises one close event.
TEST(Dialog, ACloseAskedTwiceClosesOnce) {
    struct Case {
        const char* name;
        std::function<CloseTrace(bool)> run;
    };
    const Case cases[] = {
        {"message by its button", Closing<Popup>(Type::UI_DispPopUpDialog, Type::UI_OnOutDialog,
                                                 [](Rig<Popup>& r) { r.dialog->onButton(); })},
        {"manual-close message", Closing<Popup>(Type::UI_DispManualCloseDialog, Type::UI_OnOutDialog,
                                                [](Rig<Popup>&) { EventNotifier::Notify(Type::UI_CloseManualCloseDialog); })},
        {"question by its button", Closing<PopupYesNo>(Type::UI_DispYesNoDialog, Type::UI_OnOutYesNoDialog,
                                                       [](Rig<PopupYesNo>& r) { r.dialog->onYesNoButton(false); })},
        {"question by request", Closing<PopupYesNo>(Type::UI_DispYesNoDialog, Type::UI_OnOutYesNoDialog,
                                                    [](Rig<PopupYesNo>&) { EventNotifier::Notify(Type::UI_HideYesNoDialog); })},
        {"information", Closing<PopupInformation>(Type::UI_DispInformation, Type::UI_OnOutDialog,
                                                  [](Rig<PopupInformation>&) { EventNotifier::Notify(Type::UI_HideInformation); })},
        {"treasure", Closing<PopupTreasure>(Type::UI_DispGetTreasure, Type::UI_OnOutDialog,
                                            [](Rig<PopupTreasure>&) { EventNotifier::Notify(Type::UI_HideGetTreasure); })},
        {"start dialog", Closing<PopupStart>(Type::UI_DispStartDialog, Type::UI_OnOutDialog,
                                             [](Rig<PopupStart>& r) { r.dialog->onButton(); })},
        {"loading", Closing<PopupLoading>(Type::UI_DispLoadingDialog, Type::UI_OnOutDialog,
                                          [](Rig<PopupLoading>&) { EventNotifier::Notify(Type::UI_HideLoadingDialog); })},
    };
    for (const Case& c : cases) {
        CloseTrace once = c.run(false);
        // Makes sure the second ask falls inside the fade-out; hidden at frame 4 or earlier, it
        // would reach a closed dialog and test something else. A dialog that never hides, at -1,
        // stops the test here too.
        ASSERT_GT(once.hiddenAtFrame, 4) << c.name << ": the fade-out is shorter than the second ask";
        EXPECT_EQ(once.closes, 1) << c.name;
        CloseTrace twice = c.run(true);
        EXPECT_EQ(twice.sounds, once.sounds) << c.name;
        // A restarted fade would show up here: if a fade took 10 frames, starting it over after
        // frame 4 would hide the dialog at about frame 14 instead of 10.
        EXPECT_EQ(twice.hiddenAtFrame, once.hiddenAtFrame) << c.name;
        EXPECT_EQ(twice.closes, once.closes) << c.name;
    }
}
