#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/DebugLogManager.h"
#include "core/DebugManager.h"
#include "core/DevelopmentInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace Morvane;
using LogType = DebugLogManager::logType;

TEST(DebugLogManager, CallsWithoutAnOnScreenLogDoNothing) {
    DebugLogManager::addLog("tag", "lost", -1.0f, LogType::error);
    DebugLogManager::subLog("tag");
    DebugLogManager::startLoadSceneLog("room01A_noon");
    EXPECT_EQ(DebugLogManager::Instance(), nullptr);
    DebugLogManager log;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(DebugLogManager, ATagHoldsOneLineAndSubLogRemovesIt) {
    DebugLogManager log;
    DebugLogManager::addLog("a", "first", -1.0f, LogType::def);
    DebugLogManager::addLog("b", "other", -1.0f, LogType::warning);
    DebugLogManager::addLog("a", "second", -1.0f, LogType::error);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "other");
    EXPECT_EQ(log.Entries()[1].message, "second");
    EXPECT_EQ(log.Entries()[1].type, LogType::error);
    DebugLogManager::subLog("b");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].tag, "a");
}

TEST(DebugLogManager, TimedLinesExpireWithFrameTimeOthersStay) {
    DebugLogManager log;
    DebugLogManager::addLog("short", "gone after 1 s", 1.0f, LogType::def);
    DebugLogManager::addLog("zero", "stays", 0.0f, LogType::def);
    DebugLogManager::addLog("forever", "stays", -1.0f, LogType::def);
    log.Tick(0.6f);
    EXPECT_EQ(log.Entries().size(), 3u);
    log.Tick(0.6f);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].tag, "zero");
    log.Tick(1000.0f);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(DebugLogManager, SceneLoadLinesReplaceTheirOwnTag) {
    DebugLogManager log;
    DebugLogManager::startLoadSceneLog("kennel_noon");
    DebugLogManager::startLoadSceneLog("walkWay_night");
    DebugLogManager::endLoadSceneLog("walkWay_night");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].tag, "loadSceneStart");
    EXPECT_EQ(log.Entries()[0].message, "load   Scene : walkWay_night");
    EXPECT_EQ(log.Entries()[1].tag, "loadSceneEnd");
    EXPECT_EQ(log.Entries()[1].message, "loaded Scene : walkWay_night");
    log.Tick(3600.0f);
    EXPECT_EQ(log.Entries().size(), 2u);
}

TEST(DebugLogManager, DestroyedLogStopsReceiving) {
    std::optional<DebugLogManager> log(std::in_place);
    EXPECT_EQ(DebugLogManager::Instance(), &*log);
    log.reset();
    EXPECT_EQ(DebugLogManager::Instance(), nullptr);
    DebugLogManager::addLog("a", "nowhere", -1.0f, LogType::def);  // must not touch freed memory
}

TEST(DevelopmentInfo, LinesGroupByCategoryForOneFrame) {
    DevelopmentInfo::DispText("lost", "fps");
    DevelopmentInfo info;
    EXPECT_TRUE(info.Categories().empty());
    DevelopmentInfo::DispText("30.0", "fps");
    DevelopmentInfo::DispText("no category", "");
    DevelopmentInfo::DispText("hitch", "fps");
    ASSERT_EQ(info.Categories().size(), 2u);
    EXPECT_EQ(info.Categories()[0].first, "fps");
    EXPECT_EQ(info.Lines("fps"), (std::vector<std::string>{"30.0", "hitch"}));
    EXPECT_EQ(info.Lines(""), (std::vector<std::string>{"no category"}));
    info.BeginFrame();
    EXPECT_TRUE(info.Categories().empty());
    EXPECT_TRUE(info.Lines("fps").empty());
}

TEST(DebugLogManager, TheFrameLoopExpiresTimedLines) {
    DebugLogManager log;
    DebugLogManager::addLog("Push Notification", "Message : hi Interval : 5", 3.0f, LogType::def);
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.5f);
    EXPECT_EQ(log.Entries().size(), 1u);
    engine::Engine::Tick(0.5f);
    engine::Engine::Tick(0.5f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(DevelopmentInfo, EachFrameStartsWithoutLines) {
    DevelopmentInfo info;
    DevelopmentInfo::DispText("30.0", "fps");
    engine::Engine::Tick();
    EXPECT_TRUE(info.Categories().empty());
}

TEST(DebugServices, AnInstanceMadeAfterAnEngineResetIsDrivenByTheFrames) {
    // Whether the earlier instance outlives the reset, goes before the new one or after it.
    enum class Old { KeptAlive, GoneBeforeNew, GoneAfterNew };
    for (Old old : {Old::KeptAlive, Old::GoneBeforeNew, Old::GoneAfterNew}) {
        std::optional<DebugLogManager> oldLog(std::in_place);
        std::optional<DevelopmentInfo> oldInfo(std::in_place);
        engine::Engine::Reset();
        if (old == Old::GoneBeforeNew) oldLog.reset(), oldInfo.reset();
        DebugLogManager log;
        DevelopmentInfo info;
        if (old == Old::GoneAfterNew) oldLog.reset(), oldInfo.reset();
        DebugLogManager::addLog("timed", "soon gone", 1.0f, LogType::def);
        DevelopmentInfo::DispText("30.0", "fps");
        engine::Engine::Tick(0.5f);
        EXPECT_EQ(log.Entries().size(), 1u) << static_cast<int>(old);
        EXPECT_TRUE(info.Categories().empty()) << static_cast<int>(old);
        engine::Engine::Tick(0.5f);
        EXPECT_TRUE(log.Entries().empty()) << static_cast<int>(old);
    }
}

TEST(DebugManager, InstanceFindsTheMenuOfTheScenesUntilItIsDestroyed) {
    EXPECT_EQ(DebugManager::Instance(), nullptr);
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    EXPECT_EQ(DebugManager::Instance(), menu);
    engine::Object::DestroyImmediate(menu->gameObject());
    EXPECT_EQ(DebugManager::Instance(), nullptr);
    // Scene data places it by name.
    DebugManager::RegisterType();
    auto* placed = engine::GameObject::Create("placed");
    ASSERT_NE(engine::ComponentRegistry::Create("DebugManager", *placed), nullptr);
    EXPECT_EQ(DebugManager::Instance(), placed->GetComponent<DebugManager>());
}

TEST(DebugManager, AnEntryRunsEveryHandlerOfItsTypeInRegistrationOrder) {
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    std::vector<std::string> ran;
    menu->addDebugEvent(debugAction([&] { ran.push_back("log 1"); }, debugType::openLog));
    menu->addDebugEvent(debugAction([&] { ran.push_back("fps"); }, debugType::openFPS));
    menu->addDebugEvent(debugAction([&] {
        ran.push_back("log 2");
        // Registered while running: runs from the next choice on.
        menu->addDebugEvent(debugAction([&] { ran.push_back("log 3"); }, debugType::openLog));
    }, debugType::openLog));
    menu->Fire(debugType::openLog);
    EXPECT_EQ(ran, (std::vector<std::string>{"log 1", "log 2"}));
    ran.clear();
    menu->Fire(debugType::toDeleteUI);  // no handler: nothing happens
    menu->Fire(debugType::openFPS);
    EXPECT_EQ(ran, (std::vector<std::string>{"fps"}));
    EXPECT_EQ(menu->debugActions().size(), 4u);
}
