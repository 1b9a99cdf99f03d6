/*
 * Drives the on-screen log, the development overlay and the debug menu through their public calls
 * and reads the results back from the objects. Each of them is a component reached through a
 * static Instance(), so the tests create it on a game object, or through Disp for the overlay, and
 * then use static calls that find it. Time moves when a test calls Engine::Tick with a frame
 * length, so line lifetimes are counted in simulated seconds. Tests of timed lines run one frame
 * before adding them, to get the log started first.
 */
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
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "core/Revision.h"

using namespace Morvane;
using LogType = DebugLogManager::logType;

namespace {

DebugLogManager* MakeLog() { return engine::GameObject::Create("DebugLog")->AddComponent<DebugLogManager>(); }

// Copies the texts out in log order, top line first, so one comparison checks both which lines are
// left and how they are ordered.
std::vector<std::string> Messages(const DebugLogManager& log) {
    std::vector<std::string> out;
    for (const auto& line : log.log()) out.push_back(line.meaasge);
    return out;
}

}  // namespace

TEST(DebugLogManager, CallsWithoutAnOnScreenLogDoNothing) {
    // None of these calls is queued for later: the log created a few lines below starts without
    // them. Callers can therefore log at any time without checking whether a log exists.
    DebugLogManager::addLog("tag", "lost", -1.0f, LogType::error);
    DebugLogManager::subLog("tag");
    DebugLogManager::startLoadSceneLog("room01A_noon");
    DebugLogManager::endLoadSceneLog("room01A_noon");
    EXPECT_EQ(DebugLogManager::Instance(), nullptr);
    DebugLogManager* log = MakeLog();
    EXPECT_TRUE(log->log().empty());
    EXPECT_FALSE(log->isShow);
    // Destroyed immediately, with no frame in between, so that the next line can check that
    // Instance() is already null.
    engine::Object::DestroyImmediate(log->gameObject());
    EXPECT_EQ(DebugLogManager::Instance(), nullptr);
    DebugLogManager::addLog("a", "nowhere", -1.0f, LogType::def);  // must not touch the gone log
    // A new log starts empty and hidden.
    DebugLogManager* next = MakeLog();
    EXPECT_EQ(DebugLogManager::Instance(), next);
    EXPECT_TRUE(next->log().empty());
}

TEST(DebugLogManager, ATagHoldsOneLineAndAReplacedLineMovesToTheBottom) {
    DebugLogManager* log = MakeLog();
    DebugLogManager::addLog("a", "first", -1.0f, LogType::def);
    DebugLogManager::addLog("b", "other", -1.0f, LogType::warning);
    // Reusing tag "a" drops its old line and appends the new one: [first, other] becomes [other,
    // second]. The type belongs to the replacement as well, so the line changes from def to error.
    DebugLogManager::addLog("a", "second", -1.0f, LogType::error);
    EXPECT_EQ(Messages(*log), (std::vector<std::string>{"other", "second"}));
    EXPECT_EQ(log->log()[1].type, LogType::error);
    DebugLogManager::subLog("b");
    // Removing a tag that holds no line leaves the rest alone, so one of the two lines remains
    // after both calls.
    DebugLogManager::subLog("no such tag");
    ASSERT_EQ(log->log().size(), 1u);
    EXPECT_EQ(log->log()[0].tag, "a");
}

TEST(DebugLogManager, TimedLinesGoInTheFrameTheirTimeIsUsedUpOthersStay) {
    DebugLogManager* log = MakeLog();
    engine::Engine::Tick(0.5f);  // started
    DebugLogManager::addLog("Push Notification", "Message : hi Interval : 5", 3.0f, LogType::def);
    // A time of zero behaves like a negative one: the line has no expiry. Both such lines are
    // still there after the ten frames of 100 s at the end.
    DebugLogManager::addLog("zero", "stays", 0.0f, LogType::def);
    DebugLogManager::addLog("forever", "stays", -1.0f, LogType::def);
    // Five frames of 0.5 s make 2.5 s, short of the 3 s line's time; the sixth reaches it exactly.
    // Halves add up without rounding in binary floating point, so the boundary falls on that
    // frame.
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.5f);
    EXPECT_EQ(log->log().size(), 3u);  // 2.5 s
    engine::Engine::Tick(0.5f);        // 3 s reached
    EXPECT_EQ(Messages(*log), (std::vector<std::string>{"stays", "stays"}));
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(100.0f);
    EXPECT_EQ(log->log().size(), 2u);
}

TEST(DebugLogManager, LinesDoNotAgeWhileTheLogIsDisabled) {
    DebugLogManager* log = MakeLog();
    engine::Engine::Tick(0.1f);
    DebugLogManager::addLog("t", "one second", 1.0f, LogType::def);
    // Expiry is handled by a routine that stops with the component. The loop below lets 2.5 s
    // pass, more than the line's one second, and the line is still there; it goes in the first
    // frame after enabling.
    log->enabled(false);
    EXPECT_FALSE(log->RoutineRunning());
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.5f);
    EXPECT_EQ(log->log().size(), 1u);
    log->enabled(true);
    EXPECT_TRUE(log->RoutineRunning());
    engine::Engine::Tick(0.5f);
    EXPECT_TRUE(log->log().empty());
}

TEST(DebugLogManager, SceneLoadLinesReplaceTheirOwnTag) {
    DebugLogManager* log = MakeLog();
    DebugLogManager::startLoadSceneLog("kennel_noon");
    DebugLogManager::startLoadSceneLog("walkWay_night");
    // The end line has a tag of its own, so it does not replace the start line. Three calls leave
    // two lines: the second start took the place of the first.
    DebugLogManager::endLoadSceneLog("walkWay_night");
    ASSERT_EQ(log->log().size(), 2u);
    EXPECT_EQ(log->log()[0].tag, "loadSceneStart");
    EXPECT_EQ(log->log()[0].meaasge, "load   Scene : walkWay_night");
    EXPECT_EQ(log->log()[1].tag, "loadSceneEnd");
    EXPECT_EQ(log->log()[1].meaasge, "loaded Scene : walkWay_night");
    // An hour passes to show that the scene lines carry no expiry time.
    engine::Engine::Tick(3600.0f);
    EXPECT_EQ(log->log().size(), 2u);
}

TEST(DebugLogManager, EngineErrorsShowAsOneWhiteLineForThirtySeconds) {
    DebugLogManager* log = MakeLog();
    engine::Engine::Tick(0.1f);
    engine::Log::Warning("a warning");
    engine::Log::Info("a message");
    // Both errors arrive under the tag "error:0", so the second replaces the first and one line is
    // left. The warning and the message add no line at all.
    engine::Log::Error("first failure");
    engine::Log::Error("second failure");
    engine::Engine::Tick(1.0f);  // delivered on the main thread
    ASSERT_EQ(log->log().size(), 1u);
    EXPECT_EQ(log->log()[0].tag, "error:0");
    EXPECT_EQ(log->log()[0].meaasge, "second failure");
    EXPECT_EQ(log->log()[0].type, LogType::def);
    // The frame that delivered the error already counts towards its thirty seconds: 1 + 28 = 29
    // keeps the line, and the next frame reaches 30.
    for (int i = 0; i < 28; ++i) engine::Engine::Tick(1.0f);
    EXPECT_EQ(log->log().size(), 1u);
    engine::Engine::Tick(1.0f);
    EXPECT_TRUE(log->log().empty());
}

TEST(DebugLogManager, TheWindowDrawsItsLinesBelowTheSafeTopAndTheXHidesIt) {
    engine::Screen::SetSafeArea(engine::Rect{0, 0, 1080, 1820});  // a 100 px notch
    DebugLogManager* log = MakeLog();
    engine::Engine::Tick();
    for (int i = 0; i < 10; ++i) DebugLogManager::addLog("t" + std::to_string(i), "line " + std::to_string(i), -1.0f, LogType::def);
    // Reusing t3 and t4 keeps the count at ten but moves both to the bottom. The order becomes t0,
    // t1, t2, t5 to t9, t3, t4, which puts the warning at index 8 and the error at index 9.
    DebugLogManager::addLog("t3", "warned", -1.0f, LogType::warning);
    DebugLogManager::addLog("t4", "failed", -1.0f, LogType::error);
    EXPECT_FALSE(log->OnGUI().drawn);  // hidden; lines still arrive
    log->changeShow();
    // OnGUI returns a description of what it drew, so layout and colours can be compared without
    // reading pixels. The close button at 190, the title at 210 and the lines at 250 all lie below
    // the 100 px notch.
    const DebugLogManager::GUIPass pass = log->OnGUI();
    ASSERT_TRUE(pass.drawn);
    EXPECT_EQ(pass.backgroundColor, glm::vec4(0, 0, 0, 0.3f));
    EXPECT_FLOAT_EQ(pass.area.x, 10.0f);
    EXPECT_FLOAT_EQ(pass.area.y, 250.0f);
    EXPECT_FLOAT_EQ(pass.area.width, 1000.0f);
    EXPECT_FLOAT_EQ(pass.area.height, 415.0f);
    ASSERT_EQ(pass.labels.size(), 10u);
    EXPECT_EQ(pass.labels[8].text, "warned");
    EXPECT_EQ(pass.labels[8].style->textColor, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(pass.labels[9].style->textColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(pass.labels[0].style->textColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(pass.labels[0].style->fontSize, 30);
    EXPECT_FLOAT_EQ(pass.closeButton.y, 190.0f);
    EXPECT_FLOAT_EQ(pass.closeButton.width, 60.0f);
    EXPECT_FLOAT_EQ(pass.titleArea.x, 80.0f);
    EXPECT_FLOAT_EQ(pass.titleArea.y, 210.0f);
    EXPECT_EQ(pass.title, "  Log Window");
    log->PressClose();
    EXPECT_FALSE(log->OnGUI().drawn);
}

TEST(DebugLogManager, TheDebugMenuOpensTheLog) {
    DebugManager::RegisterType();
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    auto* placed = engine::GameObject::Create("placed");
    // Created by registered name, which yields a general component pointer; the cast gives null if
    // the name produced another type, and the assertion below stops the test then.
    auto* log = dynamic_cast<DebugLogManager*>(engine::ComponentRegistry::Create("DebugLogManager", *placed));
    ASSERT_NE(log, nullptr);
    engine::Engine::Tick();
    // The test adds no handler itself: the log has put its own openLog entry into the menu. That
    // entry and the close button work on the same isShow flag, so after a close the next choice
    // shows the log again.
    menu->Fire(debugType::openLog);
    EXPECT_TRUE(log->isShow);
    log->PressClose();
    EXPECT_FALSE(log->isShow);
    menu->Fire(debugType::openLog);
    EXPECT_TRUE(log->isShow);
}

TEST(DevelopmentInfo, DispTextDoesNothingUntilTheOverlayIsSwitchedOn) {
    DevelopmentInfo::DispText("lost", "fps");
    EXPECT_EQ(DevelopmentInfo::Instance(), nullptr);
    // An unset map and an empty one are different states: it is unset while the overlay is off,
    // and set but empty right after switching on.
    EXPECT_FALSE(DevelopmentInfo::categoryTextListMap());
    DevelopmentInfo::Disp(true, false);
    ASSERT_NE(DevelopmentInfo::Instance(), nullptr);
    ASSERT_TRUE(DevelopmentInfo::categoryTextListMap());
    EXPECT_TRUE(DevelopmentInfo::categoryTextListMap()->empty());
    EXPECT_NE(engine::GameObject::Find("DevelopmentInfo"), nullptr);
}

TEST(DevelopmentInfo, ThePanelShowsRateRevisionAndCategoriesInFirstUseOrder) {
    Revision rev;
    rev._rev = "1234";
    // The object lives on the stack, outside the engine, so its enable step is called by hand. It
    // has to run before BuildText for "Rev:1234" to appear.
    rev.OnEnable();
    DevelopmentInfo::Disp(true, false);
    DevelopmentInfo* info = DevelopmentInfo::Instance();
    DevelopmentInfo::DispText("Idle", "AssetBundleDL");
    DevelopmentInfo::DispText("Logo");
    DevelopmentInfo::DispText("twice", "Other");
    // Equal lines are not merged: "twice" is printed two times in its group.
    DevelopmentInfo::DispText("twice", "Other");
    DevelopmentInfo::DispText("after", "");
    // BuildText takes the frame time as an argument: 1/60 s gives 60.00 frames per second and 1000
    // / 60 = 16.67 ms. It also empties the lists, so a second call does not repeat these lines.
    EXPECT_EQ(info->BuildText(1.0f / 60.0f),
              "FPS:60.00 (16.67ms) Rev:1234\n\n>> AssetBundleDL\nIdle\n<<\nLogo\nafter\n>> Other\ntwice\ntwice\n<<\n");
    // The lists are emptied, the categories stay (and keep their place); an empty one shows nothing.
    const auto& map = *DevelopmentInfo::categoryTextListMap();
    ASSERT_EQ(map.size(), 3u);
    EXPECT_TRUE(map[0].second.empty());
    DevelopmentInfo::DispText("Cleanup", "AssetBundleDL");
    DevelopmentInfo::DispText("new", "New");
    DevelopmentInfo::DispText("Title Logo", DevelopmentInfo::Category::Common);
    // AssetBundleDL comes first because its place dates from the first round, while New and Common
    // follow in order of first use. Groups left without lines, such as Other, print no heading.
    EXPECT_EQ(info->BuildText(0.5f), "FPS:2.00 (500.00ms) Rev:1234\n\n>> AssetBundleDL\nCleanup\n<<\n>> New\nnew\n<<\n>> Common\nTitle Logo\n<<\n");
}

TEST(DevelopmentInfo, TheOverlayRefreshesEveryFrameOnItsOwnCanvas) {
    DevelopmentInfo::Disp(true, false);
    engine::Engine::Tick(1.0f / 30.0f);
    DevelopmentInfo* info = DevelopmentInfo::Instance();
    engine::Canvas* canvas = DevelopmentInfo::debugCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->gameObject()->name(), "DevelopmentCanvas");
    EXPECT_EQ(canvas->sortingOrder(), 1000);
    auto* scaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1280, 720));
    EXPECT_EQ(info->transform()->parent(), canvas->gameObject()->transform());
    auto* rect = info->gameObject()->GetComponent<engine::RectTransform>();
    // Minus half of the 1280 x 720 reference size. With the pivot in the lower left corner and the
    // full size below, the rectangle covers the whole reference screen when anchored at its
    // centre.
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-640, -360));
    EXPECT_EQ(rect->pivot(), glm::vec2(0, 0));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(1280, 720));
    EXPECT_NE(info->gameObject()->GetComponent<engine::Shadow>(), nullptr);
    ASSERT_NE(info->debugText(), nullptr);
    EXPECT_EQ(info->debugText()->font->name(), "Arial.ttf");
    DevelopmentInfo::DispText("Idle", "AssetBundleDL");
    engine::Engine::Tick(1.0f / 30.0f);
    EXPECT_NE(info->debugText()->text().find(">> AssetBundleDL\nIdle\n<<\n"), std::string::npos);
    // A line lasts for one refresh, since building the text empties the lists. Code that wants a
    // lasting entry has to send it again every frame.
    engine::Engine::Tick(1.0f / 30.0f);
    EXPECT_EQ(info->debugText()->text().find("Idle"), std::string::npos);
    // The memory line from the refresh after the detail flag is switched on.
    DevelopmentInfo::Disp(true, true);
    // Calling Disp while the overlay is on keeps the same object and changes its detail flag.
    EXPECT_EQ(DevelopmentInfo::Instance(), info);
    engine::Engine::Tick(1.0f / 30.0f);
    EXPECT_NE(info->debugText()->text().find("\n Reserved:"), std::string::npos);
    EXPECT_NE(info->debugText()->text().find("MB Allocated:"), std::string::npos);
}

TEST(DevelopmentInfo, SwitchingOffForgetsLinesAndALostCanvasIsRebuilt) {
    DevelopmentInfo::Disp(true, true);
    engine::Engine::Tick();
    DevelopmentInfo::DispText("pending", "x");
    DevelopmentInfo::Disp(false, false);
    EXPECT_EQ(DevelopmentInfo::Instance(), nullptr);
    EXPECT_FALSE(DevelopmentInfo::categoryTextListMap());
    engine::Engine::Tick();
    EXPECT_NE(engine::GameObject::Find("DevelopmentCanvas"), nullptr);  // the canvas stays
    DevelopmentInfo::Disp(true, true);
    EXPECT_TRUE(DevelopmentInfo::categoryTextListMap()->empty());
    engine::Engine::Tick();
    DevelopmentInfo* first = DevelopmentInfo::Instance();
    // The reference turns false once its object is destroyed. Comparing raw pointers would prove
    // less, as a new overlay could be given the old address.
    engine::Ref<DevelopmentInfo> firstRef(first);
    // Detached first, because destroying the canvas would take its children along and the overlay
    // could not outlive it.
    first->transform()->SetParent(nullptr, false);  // the canvas goes, the overlay stays
    engine::Object::DestroyImmediate(DevelopmentInfo::debugCanvas()->gameObject());
    engine::Engine::Tick();
    engine::Engine::Tick();
    DevelopmentInfo* again = DevelopmentInfo::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(firstRef);
    // The replacement overlay takes over the detail flag, although Disp was not called again.
    EXPECT_TRUE(again->detail());
    EXPECT_NE(DevelopmentInfo::debugCanvas(), nullptr);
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
    // No frame runs in this test, so the menu has not started and its own entries are not added.
    // That is why toDeleteUI has no handler below.
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    std::vector<std::string> ran;
    menu->addDebugEvent(debugAction([&] { ran.push_back("log 1"); }, debugType::openLog));
    menu->addDebugEvent(debugAction([&] { ran.push_back("fps"); }, debugType::openFPS));
    // Both lambdas capture by reference; ran and menu are locals of the test and outlive every
    // Fire call.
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
    // The three entries added at the top plus "log 3", which was added once because openLog was
    // fired once.
    EXPECT_EQ(menu->debugActions().size(), 4u);
}
