/*
 * Drives the download screen's controller on a screen assembled in code, and checks how sizes are
 * written as text. BuildScreen wires the controller's references while its root is inactive and
 * then activates it, so the controller wakes with its parts in place. The tests call the
 * controller directly and press the dialog's button by invoking its click event, with no frames
 * ticked in between.
 */
#include <gtest/gtest.h>

#include "DownloadFixture.h"
#include "download/AssetBundleDLUIController.h"
#include "download/DownloadText.h"
#include "engine/Log.h"
#include "engine/ui/UIBuilder.h"

using namespace downloadtest;

namespace {


// A screen built in code; withProgress false leaves the progress bar out of the template.
AssetBundleDLUIController* BuildScreen(bool withProgress) {
    auto* canvas = engine::UIBuilder::CreateCanvas("UIAssetBundleDL", 10);
    auto* root = canvas->gameObject();
    root->SetActive(false);  // wakes once its parts are set
    auto* ui = root->AddComponent<AssetBundleDLUIController>();
    // Without the bar the progress references stay unset, which is the state the first test needs.
    if (withProgress) {
        auto* bar = engine::UIBuilder::CreateRect("Progress", root, {0, 0}, {800, 200});
        ui->_progress_ui._root = engine::Ref<engine::RectTransform>(bar);
        ui->_progress_ui._progressSlider =
            engine::Ref<engine::Slider>(engine::UIBuilder::CreateSlider("Bar", bar->gameObject(), {0, 0}, {700, 40}));
        ui->_progress_ui._statusText =
            engine::Ref<engine::Text>(engine::UIBuilder::CreateText("Status", bar->gameObject(), "", {0, -50}, {700, 80}));
    }
    // The dialog sits under a parent of its own, apart from the progress bar. The tests read that
    // parent's active flag to tell whether the dialog layer is showing.
    auto* parent = engine::UIBuilder::CreateStretched("DialogParent", root);
    ui->_dialog_parent = engine::Ref<engine::RectTransform>(parent);
    auto* dialog = engine::UIBuilder::CreateRect("MessageDialog", parent->gameObject(), {0, 0}, {800, 600});
    ui->_messageDialog._root = engine::Ref<engine::RectTransform>(dialog);
    ui->_messageDialog._messageText =
        engine::Ref<engine::Text>(engine::UIBuilder::CreateText("Message", dialog->gameObject(), "", {0, 100}, {700, 200}));
    auto* button = engine::UIBuilder::CreateButton("Button", dialog->gameObject(), "", {0, -200}, {300, 100});
    ui->_messageDialog._button = engine::Ref<engine::Button>(button);
    // The label is looked up among the button's children, while the root is still inactive.
    ui->_messageDialog._buttonText = engine::Ref<engine::Text>(button->gameObject()->GetComponentInChildren<engine::Text>(true));
    root->SetActive(true);
    return ui;
}

}  // namespace

TEST(DownloadScreenTest, AScreenWithoutAProgressBarStillRunsItsDialogs) {
    auto* ui = BuildScreen(false);
    ui->OpenProgressUI();
    ui->UpdateProgressUI(0.5f, "half");  // nothing to show it on: no effect, no failure
    // The progress calls must not bring up the dialog layer, which is still hidden from waking.
    EXPECT_FALSE(ui->_dialog_parent->gameObject()->activeSelf());
    bool closed = false;
    ui->OpenMessageDialog("hello", "OK", [&] { closed = true; });
    EXPECT_TRUE(ui->IsMessageDialogOpen());
    ui->_messageDialog.Button()->onClick.Invoke();
    EXPECT_TRUE(closed);
}

TEST(DownloadScreenTest, ProgressStartsEmptyAndFollowsUpdates) {
    auto* ui = BuildScreen(true);
    EXPECT_FALSE(ui->_progress_ui.Root()->gameObject()->activeSelf());  // hidden on wake
    ui->OpenProgressUI();
    EXPECT_TRUE(ui->_progress_ui.Root()->gameObject()->activeSelf());
    // Opening alone puts the bar at zero, before any update has arrived.
    EXPECT_FLOAT_EQ(ui->_progress_ui.ProgressSlider()->value(), 0.0f);
    ui->UpdateProgressUI(0.25f, "Downloading\n1 MB / 4 MB");
    EXPECT_FLOAT_EQ(ui->_progress_ui.ProgressSlider()->value(), 0.25f);
    EXPECT_EQ(ui->_progress_ui.StatusText()->text(), "Downloading\n1 MB / 4 MB");
}

// The sizes the download question, the progress text and the transfer's size window show.
TEST(DownloadScreenTest, SizesReadToATenthOfAMegabyte) {
    // Values round to one decimal and a zero decimal is dropped, so 2.96 becomes 3.0 and shows as
    // 3. The tie 150.25 is exact in binary and must go up to 150.3, where rounding half to even
    // would give 150.2. Large sizes stay in megabytes: 1024 is not turned into another unit.
    const struct {
        float megabytes;
        const char* shown;
    } cases[] = {{0.16030788f, "0.2"}, {0.1f, "0.1"}, {0.0f, "0"}, {0.04f, "0"}, {0.05f, "0.1"},
                 {3.0f, "3"},          {2.96f, "3"},  {12.5f, "12.5"}, {150.25f, "150.3"}, {1024.0f, "1024"}};
    for (const auto& c : cases) EXPECT_EQ(DownloadText::Number(c.megabytes), c.shown) << c.megabytes;
}

TEST(DownloadScreenTest, ADialogClosesOnceClearsItsTextsAndRefusesASecondOpen) {
    auto* ui = BuildScreen(true);
    // Separate counters show which handler ran and how often.
    int first = 0, second = 0;
    ui->OpenMessageDialog("first", "OK", [&] { ++first; });
    // The capture starts after the first open, so the error it finds belongs to the second.
    engine::LogCapture log;
    ui->OpenMessageDialog("second", "OK", [&] { ++second; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "多重オープンは想定外"));
    // The refused call leaves the open dialog as it was: its text stays, and the press below runs
    // the first handler, not the second.
    EXPECT_EQ(ui->_messageDialog.MessageText()->text(), "first");
    EXPECT_TRUE(ui->_dialog_parent->gameObject()->activeSelf());
    ui->_messageDialog.Button()->onClick.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ui->IsMessageDialogOpen());
    EXPECT_FALSE(ui->_dialog_parent->gameObject()->activeSelf());
    EXPECT_EQ(ui->_messageDialog.MessageText()->text(), "");
    EXPECT_EQ(ui->_messageDialog.ButtonText()->text(), "");
    // A reopened dialog has only the new handler.
    ui->OpenMessageDialog("again", "OK", [&] { ++second; });
    // Had the first handler stayed attached to the button, this press would raise first to 2.
    ui->_messageDialog.Button()->onClick.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
