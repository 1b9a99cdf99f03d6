/*
 * Opens the text window the way a menu does and operates it through a UI driver that passes time,
 * sends the back key and presses buttons by their label. The rig creates the window, waits for it
 * and records its sounds and finish calls. Each test then calls Init with its own texts and flags
 * and checks layout, closing and sound. Closing takes time, so the results are read after a
 * further second.
 */
#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "engine/Engine.h"
#include "engine/ui/UIScreen.h"
#include "ui/NotationController.h"
#include "UITexts.h"
#include "ui/UICommon.h"

using namespace Morvane;

namespace {

struct NotationRig {
    engine::UIDriver driver;
    NotationController* window = nullptr;
    // Turns false once the window object is destroyed. The raw window pointer does not, so after
    // closing the tests ask this one.
    engine::Ref<engine::GameObject> object;
    std::vector<std::string> sounds;
    int finished = 0;

    NotationRig() {
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        // Supplies the label that Init falls back on when it gets no close text.
        uitest::UseTexts({{"Option_StaticText_Finish", "Close"}});
        engine::GameObject* root = nullptr;
        UICommon::CreateNotation([&](engine::GameObject* r) { root = r; });
        // The window may arrive some frames after the request, so up to 30 frames are run. If it
        // does not come, window stays null and each test stops at its first ASSERT.
        for (int i = 0; i < 30 && !root; ++i) engine::Engine::Tick();
        if (!root) return;
        object = engine::Ref<engine::GameObject>(root);
        window = root->GetComponent<NotationController>();
        window->playSE = [this](std::string_view s) { sounds.emplace_back(s); };
        window->OnFinished = [this] { ++finished; };
    }
};

// 200 lines, enough to overflow the view so that scrolling and content height matter.
std::string LongText() {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "Article " + std::to_string(i) + ". The cat keeps the house.\n";
    return s;
}

}  // namespace

TEST(NotationController, OpensWithTheDefaultCloseLabelAndSizesTheContentToTheText) {
    NotationRig rig;
    ASSERT_NE(rig.window, nullptr);
    rig.window->Init("Terms", LongText(), std::nullopt, true, false);
    EXPECT_EQ(rig.window->_notationFinish->text(), "Close");
    rig.driver.Seconds(0.5f);
    auto* content = rig.window->_scrollView->content.get();
    float textHeight = rig.window->_notationText->preferredHeight();
    EXPECT_GT(textHeight, 1000.0f);  // taller than the view
    EXPECT_FLOAT_EQ(content->WorldRect().height, textHeight);
    // A normalized position of 1 is the top, so a long text opens at its beginning.
    EXPECT_NEAR(rig.window->_scrollView->verticalNormalizedPosition(), 1.0f, 1e-4);
    EXPECT_TRUE(engine::UIScreen::HasText("Article 0."));
    rig.window->Init("Terms", "short", std::string(), true, false);  // an empty close text stays empty
    EXPECT_EQ(rig.window->_notationFinish->text(), "");
}

TEST(NotationController, BackKeyClosesAWindowOfARoomMenuOnceWithTheCancelSound) {
    NotationRig rig;
    ASSERT_NE(rig.window, nullptr);
    rig.window->Init("Credits", "Thanks", std::nullopt, true, false);
    rig.driver.Seconds(0.5f);
    rig.driver.Back();
    // The button can still be pressed at this point, but one sound and one finish call remain the
    // total.
    ASSERT_TRUE(rig.driver.Press("Close"));  // a press while it slides out changes nothing
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.sounds, std::vector<std::string>{"cancel"});
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(rig.object);
}

TEST(NotationController, TitleWindowIgnoresTheBackKeyAndClosesByItsButtonWithDecide) {
    NotationRig rig;
    ASSERT_NE(rig.window, nullptr);
    // The last flag is what differs from the room menu case above: with it set, the back key has
    // no effect and the button plays "decide".
    rig.window->Init("Terms of service", "Be kind to cats.", std::string("Agree"), true, true);
    rig.driver.Seconds(0.5f);
    rig.driver.Back();
    rig.driver.Seconds(0.5f);
    EXPECT_EQ(rig.finished, 0);
    ASSERT_TRUE(rig.driver.Press("Agree"));
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.sounds, std::vector<std::string>{"decide"});
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(rig.object);
}
