#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugManager.h"
#include "core/fpsViewer.h"
#include "engine/DebugLogManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

using namespace Morvane;

namespace {

// A development build whose patterns are, in entry order: scene, filter, log, fps, UI, colour.
constexpr const char* kPatterns = "UUUU DDDD UDUD DUUD UUDD DDUU";

struct MenuFixture : ::testing::Test {
    void SetUp() override {
        engine::Settings::Set(DebugManager::kDevelopmentSetting, true);
        engine::Settings::Set(DebugManager::kPatternsSetting, kPatterns);
        engine::AudioListener::volume(0.0f);
    }
    DebugManager* MakeMenu() {
        menu = engine::GameObject::Create("DebugMenu")->AddComponent<DebugManager>();
        menu->addDebugEvent(debugAction([this] { fired.push_back("log"); }, debugType::openLog));
        menu->addDebugEvent(debugAction([this] { fired.push_back("fps"); }, debugType::openFPS));
        engine::Engine::Tick(0.1f);  // starts it: the first reading
        return menu;
    }
    // One step of the volume keys, then a frame that reads it.
    void Step(char direction) {
        volume += direction == 'U' ? 0.1f : -0.1f;
        engine::AudioListener::volume(volume);
        engine::Engine::Tick(0.1f);
    }
    void Steps(const std::string& directions) {
        for (char d : directions) Step(d);
    }
    // Frames of 0.1 s without a change.
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Tick(0.1f);
    }
    DebugManager* menu = nullptr;
    float volume = 0.5f;
    std::vector<std::string> fired;
};

}  // namespace

TEST(DebugManagerPatterns, SixGroupsOfFourStepsOrNone) {
    auto patterns = DebugManager::ParsePatterns("UUUU,DDDD UDUD DUUD UUDD DDUU");
    ASSERT_TRUE(patterns);
    ASSERT_EQ(patterns->size(), 6u);
    EXPECT_EQ((*patterns)[2].command, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ((*patterns)[2].type, debugType::openLog);
    EXPECT_EQ((*patterns)[5].type, debugType::toMaterialColorUI);
    for (const char* bad : {"", "UUUU DDDD UDUD DUUD UUDD", "UUUU DDDD UDUD DUUD UUDD DDUU UUUU",
                            "UUU DDDD UDUD DUUD UUDD DDUU", "UUUUU DDDD UDUD DUUD UUDD DDUU",
                            "uuuu DDDD UDUD DUUD UUDD DDUU", "UUUU;DDDD UDUD DUUD UUDD DDUU"})
        EXPECT_FALSE(DebugManager::ParsePatterns(bad)) << bad;
}

TEST_F(MenuFixture, WithoutTheSettingOrOutsideADevelopmentBuildNoSequenceFires) {
    for (int variant = 0; variant < 3; ++variant) {
        engine::Settings::Reset();
        if (variant == 1) engine::Settings::Set(DebugManager::kPatternsSetting, kPatterns);  // not development
        if (variant == 2) {
            engine::Settings::Set(DebugManager::kDevelopmentSetting, true);
            engine::Settings::Set(DebugManager::kPatternsSetting, "open sesame");
        }
        fired.clear();
        MakeMenu();
        EXPECT_TRUE(menu->debugCommandList().empty());
        EXPECT_FALSE(menu->DetectionRunning());
        Steps("UDUD");
        EXPECT_TRUE(fired.empty()) << variant;
        engine::Object::DestroyImmediate(menu->gameObject());
    }
}

TEST_F(MenuFixture, FourStepsEqualToAPatternFireItsEntry) {
    engine::AudioListener::volume(volume);  // the first reading already differs from 0
    MakeMenu();
    ASSERT_TRUE(menu->DetectionRunning());
    EXPECT_EQ(menu->modeChangeCounter, 1);
    EXPECT_EQ(menu->modeChangeCommand[0], true);
    Idle(12);  // more than a second without a change drops it
    EXPECT_EQ(menu->modeChangeCounter, 0);
    Steps("UDUD");
    EXPECT_EQ(fired, (std::vector<std::string>{"log"}));
    Steps("DUUD");
    Steps("UDUD");  // the same pattern again fires again
    EXPECT_EQ(fired, (std::vector<std::string>{"log", "fps", "log"}));
}

TEST_F(MenuFixture, SequencesAreBlocksOfFourNotASlidingWindow) {
    engine::AudioListener::volume(volume);
    MakeMenu();
    Idle(12);
    // D U D U D holds U D U D at steps 2-5, but the blocks are D U D U (nothing) and D...
    Steps("DUDUD");
    EXPECT_TRUE(fired.empty());
    Steps("UDU");  // ... D U D U again
    EXPECT_TRUE(fired.empty());
    Steps("UDUD");
    EXPECT_EQ(fired, (std::vector<std::string>{"log"}));
    // The slots are not cleared: a block is compared only once it has four new steps.
    EXPECT_EQ(menu->modeChangeCounter, 0);
}

TEST_F(MenuFixture, APauseOfMoreThanASecondDropsThePartlyEnteredSequence) {
    engine::AudioListener::volume(volume);
    MakeMenu();
    Idle(12);
    Steps("DD");
    Idle(11);
    Steps("UDUD");  // the third and fourth steps start a new sequence: U D U D
    EXPECT_EQ(fired, (std::vector<std::string>{"log"}));
    // A pause under a second keeps it.
    Steps("DU");
    Idle(8);
    Steps("UD");
    EXPECT_EQ(fired, (std::vector<std::string>{"log", "fps"}));
}

TEST_F(MenuFixture, AJumpOfSeveralStepsCountsOnceAndAChangeBackIsTheOppositeStep) {
    engine::AudioListener::volume(volume);
    MakeMenu();
    Idle(12);
    engine::AudioListener::volume(0.9f);
    engine::Engine::Tick(0.1f);
    engine::AudioListener::volume(0.5f);
    engine::Engine::Tick(0.1f);
    engine::AudioListener::volume(0.9f);
    engine::Engine::Tick(0.1f);
    engine::Engine::Tick(0.1f);  // no change: no step
    engine::AudioListener::volume(0.2f);
    engine::Engine::Tick(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"log"}));
}

TEST_F(MenuFixture, ADisabledMenuStopsWatchingAndStartsAgainWhenEnabled) {
    MakeMenu();
    menu->enabled(false);
    EXPECT_FALSE(menu->DetectionRunning());
    Steps("UDUD");
    EXPECT_TRUE(fired.empty());
    menu->enabled(true);
    EXPECT_TRUE(menu->DetectionRunning());
    // The new routine compares with the last reading before the pause: one step, then dropped.
    engine::Engine::Tick(0.1f);
    EXPECT_EQ(menu->modeChangeCounter, 1);
    Idle(12);
    Steps("UDUD");
    EXPECT_EQ(fired, (std::vector<std::string>{"log"}));
}

TEST_F(MenuFixture, TheMenusOwnEntriesLoadTheDebugSceneAndHideEveryCanvas) {
    int built = 0;
    engine::SceneManager::RegisterScene(DebugManager::kDebugSceneName, [&](engine::Scene) {
        ++built;
        return true;
    });
    auto* ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::Canvas>();
    auto* kept = engine::GameObject::Create("CommonUI");
    kept->AddComponent<engine::Canvas>();
    engine::Object::DontDestroyOnLoad(kept);
    MakeMenu();
    std::vector<debugType> types;
    for (const debugAction& a : menu->debugActions()) types.push_back(a.type());
    EXPECT_EQ(types, (std::vector<debugType>{debugType::openLog, debugType::openFPS, debugType::toDebugScene,
                                             debugType::toFilterDebug, debugType::toDeleteUI,
                                             debugType::toMaterialColorUI}));
    Steps("UUDD");
    EXPECT_FALSE(ui->activeSelf());
    EXPECT_FALSE(kept->activeSelf());  // the persistent common UI too
    menu->subDebugEvent(debugType::openLog);
    Steps("UDUD");
    EXPECT_TRUE(fired.empty());
    Steps("UUUU");
    engine::Engine::Tick(0.1f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), DebugManager::kDebugSceneName);
}

TEST_F(MenuFixture, TheLogAndTheFrameRateMeterRegisterTheirEntriesWithTheMenu) {
    DebugManager::RegisterType();
    auto* tools = engine::GameObject::Create("DebugMenu");
    auto* own = tools->AddComponent<DebugManager>();
    auto* log = dynamic_cast<DebugLogManager*>(engine::ComponentRegistry::Create("DebugLogManager", *tools));
    auto* meter = tools->AddComponent<fpsViewer>();
    engine::Engine::Tick(0.1f);
    Idle(12);
    menu = own;
    Steps("UDUD");
    EXPECT_TRUE(log->isShow);
    Steps("DUUD");
    EXPECT_TRUE(meter->isShow);
    Steps("UDUDDUUD");  // entered twice: off again
    EXPECT_FALSE(log->isShow);
    EXPECT_FALSE(meter->isShow);
}

TEST(DevelopmentBuildOnly, TheDeveloperObjectIsOffOutsideADevelopmentBuild) {
    for (bool development : {false, true}) {
        engine::Settings::Reset();
        engine::Settings::Set(DebugManager::kDevelopmentSetting, development);
        auto* tools = engine::GameObject::Create("DebugMenu");
        tools->SetActive(false);
        tools->AddComponent<DevelopmentBuildOnly>();
        tools->AddComponent<DebugManager>();
        auto* meter = tools->AddComponent<fpsViewer>();
        tools->SetActive(true);
        engine::Engine::Tick(0.1f);
        EXPECT_EQ(tools->activeSelf(), development);
        EXPECT_EQ(DebugManager::Instance() != nullptr, development);
        EXPECT_EQ(fpsViewer::Instance() == meter, development);  // pet motion reads no meter then
        engine::Object::DestroyImmediate(tools);
    }
}
