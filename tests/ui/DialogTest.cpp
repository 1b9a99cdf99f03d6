#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "engine/Input.h"
#include "AnimatorView.h"
#include "ui/Dialog.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {

using FakeDialogView = uitest::AnimatorView;

template <class D>
struct Rig {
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
    void Back() { engine::Input::QueueKeyPress(engine::KeyCode::Escape); }
};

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
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);
    EXPECT_EQ(rig.view.text, "Leave the room?");
    EXPECT_EQ(rig.view.height, 330.0f);
    rig.Frames(15);
    ASSERT_EQ(rig.dialog->state(), Dialog::State::Disp);

    rig.dialog->onYesNoButton(true);
    rig.dialog->onYesNoButton(true);  // a double tap counts once
    EXPECT_EQ(rig.view.sounds, "openDialog;decide;");
    EXPECT_TRUE(closed.args.empty());  // not before the fade-out
    rig.Frames(15);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Hide);
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(closed.args[0]));
}

TEST(PopupYesNo, BackKeyOnlyWhileShownAndAnswersNo) {
    Rig<PopupYesNo> rig;
    Closed closed;
    closed.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("Line one\nLine two\nLine three"));
    EXPECT_EQ(rig.view.height, 400.0f);
    rig.Back();  // during the fade-in: nothing
    rig.Frames(2);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);
    rig.Frames(13);
    ASSERT_EQ(rig.dialog->state(), Dialog::State::Disp);
    rig.Back();
    rig.Frame();
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeOut);
    rig.Frames(15);
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(closed.args[0]));
    EXPECT_EQ(rig.view.sounds, "openDialog;");  // the back key plays no answer sound
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(PopupYesNo, HideRequestClosesWithTheLastAnswer) {
    Rig<PopupYesNo> rig;
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("First?"));
    rig.Frames(15);
    rig.dialog->onYesNoButton(true);
    rig.Frames(15);

    Closed closed;
    closed.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_DispYesNoDialog, std::string("Second?"));
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_HideYesNoDialog);
    rig.Frames(15);
    ASSERT_EQ(closed.args.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(closed.args[0]));

    // 42 with no question shown releases nobody
    Closed none;
    none.Once(Type::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Type::UI_HideYesNoDialog);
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
    EventNotifier::Notify(Type::UI_HideInformation);
    rig.Frames(15);
    EXPECT_EQ(closes, 1);  // once per close
    EventNotifier::Notify(Type::UI_DispInformation, std::string("B"));
    EXPECT_EQ(rig.dialog->state(), Dialog::State::FadeIn);  // shown again, not just retitled
}

TEST(PopupTreasure, CatPowderTextIconAndCount) {
    Rig<PopupTreasure> rig;
    EXPECT_EQ(rig.view.text, "<Dialog_GetTreasure>");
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
    rig.Frames(30);
    EXPECT_EQ(rig.dialog->state(), Dialog::State::Disp);
    EXPECT_EQ(closes, 0);
}

TEST(PopupLoading, ShowsAndHidesWithSounds) {
    Rig<PopupLoading> rig;
    int closes = 0;
    EventNotifier::AddOneListener(Type::UI_OnOutDialog, [&](const std::any&) { ++closes; });
    EventNotifier::Notify(Type::UI_HideLoadingDialog);  // nothing shown
    EventNotifier::Notify(Type::UI_DispLoadingDialog, std::string("Please wait"));
    rig.Frames(15);
    EventNotifier::Notify(Type::UI_HideLoadingDialog);
    rig.Frames(15);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rig.view.sounds, "openDialog;closeDialog;");
}
