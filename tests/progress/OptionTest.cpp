/*
 * Drives the options window, the extra window that clears the cache, and the version text through
 * the UI, and checks their effect on the system save data. OptionHarness sets up the texts, the
 * event system and the save, plays the owner that destroys the window's object, and turns row
 * names into button paths. Volume presses change the data in memory at once, while the file is
 * written only when the window closes, so the tests look at both. The extra window is instantiated
 * directly from its asset, with its cache deletion replaced by a counter.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/AssetBundleLoader.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/UIScreen.h"
#include "progress/Option.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "ui/UITexts.h"

using namespace Morvane;

namespace {

// Waits for pending save jobs and ticks once before looking, so a false result means no write was
// under way. It only checks that the file exists; a test that opens the window twice has to remove
// the old file first.
bool SystemFileWritten() {
    SaveData::WaitForJobs();
    engine::Engine::Tick();
    return std::filesystem::exists(SaveData::GetSystemDataFilePath());
}

// The options as the room's settings menu opens them: an Option on its "House" object, which
// the room destroys when the options have finished. Until the room builds its menu this harness
// stands in for it.
struct OptionHarness {
    engine::UIDriver driver;
    // Points to a component of the "House" object, so it is no longer valid after the options have
    // finished.
    Option* option = nullptr;
    int finished = 0;

    OptionHarness() {
        RegisterGameTypes();
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        uitest::UseTexts({{"HeaderName_Option", "Options"},
                          {"Option_StaticText_BGM", "Music"},
                          {"Option_StaticText_SE", "Sound effects"},
                          {"Option_StaticText_Voice", "Voices"},
                          {"Option_StaticText_Finish", "Close"},
                          {"CashClear_Title", "Clear cache"},
                          {"CashClear_Description1", "Downloaded data is deleted."},
                          {"CashClear_Description2", "The app then closes."},
                          {"CashClear_Done", "The cache was cleared."},
                          {"Window_Decide", "OK"},
                          {"Title_ApplicationVersion", "Ver. {0}"}});
        SaveData::Init();
    }
    // Returns whether the title is on screen after one second, so a test can stop at once if the
    // window did not open.
    bool Open() {
        finished = 0;
        engine::GameObject* house = engine::GameObject::Create("House");
        option = house->AddComponent<Option>();
        // Destroys the house through a Ref that is checked first. The harness is captured as well
        // and must outlive the window.
        option->OnFinished = [this, ref = engine::Ref<engine::GameObject>(house)] {
            ++finished;
            if (ref) engine::Object::Destroy(ref.get());
        };
        driver.Seconds(1.0f);
        return engine::UIScreen::HasText("Options");
    }
    // A missing row or text gives "(none)" instead of a null access, so the test fails with a
    // readable comparison.
    std::string Value(const char* row) const {
        auto* value = engine::GameObject::Find(std::string(Option::kWindowName) + "/Window/" + row + "/Value");
        auto* text = value ? value->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // The result of the press is dropped on purpose of use during the closing fade, so callers
    // judge by the values that follow.
    void Press(const std::string& tail) { driver.Press(std::string(Option::kWindowName) + "/Window/" + tail); }
    void Close() {
        Press("BackButton");
        driver.Seconds(1.0f);
    }
};

}  // namespace

TEST(Option, VolumesStepBetweenOffAndTenAndReachTheMixerLevelsAtOnce) {
    OptionHarness harness;
    // A reference to the live data, so later reads through it see each button press without
    // fetching it again.
    SystemSaveData& system = SystemData::GetSystemSaveData().Data();
    // Set before opening, because the window shows the values it finds then. 1 and 10 are each one
    // step from or at a limit; 5 has room both ways.
    system._bgmVolume = 1;
    system._seVolume = 10;
    system._voiceVolume = 5;
    ASSERT_TRUE(harness.Open());
    EXPECT_EQ(harness.Value("BGM"), "1");
    EXPECT_EQ(harness.Value("SE"), "10");
    EXPECT_EQ(harness.Value("Voice"), "5");
    EXPECT_TRUE(engine::UIScreen::HasText("Sound effects"));

    harness.Press("BGM/Left");
    EXPECT_EQ(harness.Value("BGM"), "OFF");
    EXPECT_EQ(system._bgmVolume, 0);
    // Volume 0 has no logarithm and is given the fixed level of -144 dB.
    EXPECT_FLOAT_EQ(SystemSaveDataAccessor::Linear2Decibel(system._bgmVolume, 0.6f), -144.0f);
    harness.Press("BGM/Left");  // below off: nothing
    EXPECT_EQ(system._bgmVolume, 0);
    harness.Press("BGM/Right");
    EXPECT_EQ(harness.Value("BGM"), "1");
    // Volume 1 of 10 is 0.1, times the factor 0.6 gives 0.06, and 20 * log10(0.06) is about
    // -24.437 dB.
    EXPECT_NEAR(SystemSaveDataAccessor::Linear2Decibel(system._bgmVolume, 0.6f), -24.437f, 0.001f);
    harness.Press("SE/Right");  // above ten: nothing
    EXPECT_EQ(system._seVolume, 10);
    harness.Press("Voice/Right");
    EXPECT_EQ(system._voiceVolume, 6);
    EXPECT_FALSE(SystemFileWritten());  // written only when the window closes
    harness.Close();
    EXPECT_EQ(harness.finished, 1);
    EXPECT_EQ(engine::GameObject::Find("House"), nullptr);
    EXPECT_TRUE(SystemFileWritten());
}

TEST(Option, AVolumeChangeSurvivesARestart) {
    OptionHarness harness;
    ASSERT_TRUE(harness.Open());
    harness.Press("Voice/Left");
    harness.Press("SE/Left");
    harness.Press("SE/Left");
    harness.Close();
    ASSERT_TRUE(SystemFileWritten());
    // Drops the values in memory, so what is read below must come from the file.
    SystemData::Reset();  // the next start
    bool loaded = false;
    SystemData::LoadAsync([&](bool ok) { loaded = ok; });
    // The load runs as a job; after it has ended, one tick delivers its callback and sets the
    // flag.
    SaveData::WaitForJobs();
    engine::Engine::Tick();
    ASSERT_TRUE(loaded);
    // One step down from 10 for the voices and two for the sound effects. The music was not
    // touched and keeps its 10.
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._voiceVolume, 9);
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._seVolume, 8);
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._bgmVolume, 10);
}

TEST(Option, OnlyAChangeWritesTheFileEvenOneTakenBackAndTheBackKeyClosesOnce) {
    OptionHarness harness;
    for (bool change : {false, true}) {
        // A file left by an earlier round or test would make the check for "nothing written"
        // meaningless.
        std::filesystem::remove(SaveData::GetSystemDataFilePath());
        ASSERT_TRUE(harness.Open());
        if (change) {
            // One step down and one up leave the volume at 10, yet the round expects a write: the
            // presses count as a change, not the difference in value.
            harness.Press("BGM/Left");
            harness.Press("BGM/Right");
        }
        harness.driver.Back();
        harness.driver.Back();  // during the closing fade: nothing
        // Also during the fade: the volume has to stay at 10, as checked below.
        harness.Press("SE/Left");
        harness.driver.Seconds(1.0f);
        EXPECT_EQ(harness.finished, 1) << change;
        EXPECT_EQ(SystemFileWritten(), change);
        EXPECT_EQ(SystemData::GetSystemSaveData().Data()._seVolume, 10);
    }
}

TEST(UIOptionExtra, BackReturnsToTheRoomOnceAndDecideClearsTheCacheAndQuitsAfterTheMessage) {
    OptionHarness harness;
    std::shared_ptr<engine::TemplateAsset> tree;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_option_extra", "UIOptionExtra", [&](auto t) { tree = t; });
    // The asset arrives through a callback on a later tick; the limit of 30 keeps a failed load
    // from looping forever.
    for (int i = 0; i < 30 && !tree; ++i) engine::Engine::Tick();
    ASSERT_NE(tree, nullptr);
    int backs = 0, deletes = 0;
    std::vector<std::string> popups;
    // Stands in for the real deletion, counts the calls and reports completion at once, so no file
    // is touched.
    UIOptionExtra::DeleteAllCache = [&](std::function<void()> done) {
        ++deletes;
        done();
    };
    // The listener is bound to a weak pointer, so this owner must stay alive until the end of the
    // test or the messages would no longer be recorded.
    auto popupOwner = std::make_shared<int>(0);
    EventNotifier::AddListener(EventNotifier::Type::UI_DispPopUpDialog,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(popupOwner), [&](const std::any& text) {
                                   popups.push_back(std::any_cast<std::string>(text));
                               }));
    auto open = [&] {
        auto* window = engine::ObjectTree::Instantiate(*tree)->GetComponent<UIOptionExtra>();
        window->OnBackRoom = [&] { ++backs; };
        harness.driver.Seconds(1.0f);
        return window;
    };
    open();
    EXPECT_TRUE(engine::UIScreen::HasText("Clear cache"));
    harness.driver.Back();
    // The back key has already started the exit, so the button must not call OnBackRoom a second
    // time.
    harness.driver.Press("UIOptionExtra(Clone)/Window/BackButton");  // already leaving
    harness.driver.Seconds(1.0f);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(engine::GameObject::Find("UIOptionExtra(Clone)"), nullptr);

    open();
    harness.driver.Press("UIOptionExtra(Clone)/Window/DecideButton");
    // After the decision the window ignores the back key, its back button and a second decision.
    // Hence one deletion, and backs still at 1 from the first window.
    harness.driver.Back();
    harness.driver.Press("UIOptionExtra(Clone)/Window/BackButton");
    harness.driver.Press("UIOptionExtra(Clone)/Window/DecideButton");
    harness.driver.Seconds(1.0f);
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(popups, std::vector<std::string>{"The cache was cleared."});
    // Deleting the cache does not quit by itself; the app waits until the player has closed the
    // message.
    EXPECT_FALSE(engine::Engine::QuitRequested());
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutDialog);  // the message is closed
    EXPECT_TRUE(engine::Engine::QuitRequested());
    // The hook is static and its lambda refers to locals of this test, so it must be cleared
    // before they go out of scope.
    UIOptionExtra::DeleteAllCache = nullptr;
}

TEST(AppVersionSetter, ShowsTheAppVersionInItsText) {
    // Supplies the "Ver. {0}" text that the version number is put into.
    OptionHarness harness;
    engine::Settings::Set("app.version", "2.3.4");
    engine::GameObject* object = engine::GameObject::Create("Version");
    auto* text = object->AddComponent<engine::Text>();
    auto* setter = object->AddComponent<AppVersionSetter>();
    // The setter is given its text before the tick, after which the version is expected to be
    // filled in.
    setter->text = engine::Ref<engine::Text>(text);
    engine::Engine::Tick();
    EXPECT_EQ(text->text(), "Ver. 2.3.4");
}
