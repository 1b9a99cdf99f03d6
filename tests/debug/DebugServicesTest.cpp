#include <gtest/gtest.h>

#include <optional>

#include "debug/DebugLogManager.h"
#include "debug/DevelopmentInfo.h"
#include "engine/Engine.h"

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
