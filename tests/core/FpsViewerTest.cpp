#include <gtest/gtest.h>

#include "core/fpsViewer.h"
#include "core/DebugManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"

using namespace Morvane;
using engine::Engine;

namespace {

fpsViewer* NewMeter() { return engine::GameObject::Create("fps")->AddComponent<fpsViewer>(); }

// Runs frames at a steady rate for the given real time.
void RunAt(float framesPerSecond, float seconds) {
    int frames = static_cast<int>(std::lround(framesPerSecond * seconds));
    for (int i = 0; i < frames; ++i) Engine::Tick(1.0f / framesPerSecond);
}

}  // namespace

TEST(fpsViewer, FirstWindowRunsFromTheAppStart) {
    const float dt = 1.0f / 60.0f;
    Engine::AdvanceRealtime(2.0 - dt);  // the first frame brings real time to 2 s
    fpsViewer* meter = NewMeter();
    EXPECT_EQ(meter->fps, 0.0f);
    Engine::Tick(dt);
    EXPECT_NEAR(meter->getFPS(), 0.5f, 1e-4f);  // one frame over 2 s
    RunAt(60.0f, 0.5f);
    EXPECT_NEAR(meter->fps, 60.0f, 1.0f);
    EXPECT_NEAR(meter->prewfps, 0.5f, 1e-4f);
    EXPECT_FALSE(meter->isHitch);  // a rise is no hitch
}

TEST(fpsViewer, RateOverHalfSecondWindowsIgnoresTimeScale) {
    fpsViewer* meter = NewMeter();
    RunAt(120.0f, 1.0f);
    engine::Time::timeScale(0.25f);
    RunAt(120.0f, 1.0f);
    EXPECT_NEAR(meter->fps, 120.0f, 2.5f);
    // Real time passing between frames (a stall) lowers the rate of that window.
    Engine::AdvanceRealtime(0.5);
    RunAt(120.0f, 0.5f);
    EXPECT_LT(meter->fps, 70.0f);
}

TEST(fpsViewer, HitchWarningLastsThreeSecondsOfWindows) {
    fpsViewer* meter = NewMeter();
    RunAt(60.0f, 1.0f);
    ASSERT_NEAR(meter->fps, 60.0f, 1.0f);
    RunAt(40.0f, 0.5f);  // a drop of 20 > 15
    ASSERT_TRUE(meter->isHitch);
    EXPECT_FLOAT_EQ(meter->hitchTimer, fpsViewer::HITCH_TIME);
    float shown = 0.0f;
    while (meter->isHitch && shown < 10.0f) {
        RunAt(40.0f, 0.5f);
        shown += 0.5f;
    }
    EXPECT_FALSE(meter->isHitch);
    // The timer runs down window by window and the flag clears at the first window after.
    EXPECT_GE(shown, fpsViewer::HITCH_TIME);
    EXPECT_LE(shown, fpsViewer::HITCH_TIME + 1.0f);
    EXPECT_LE(meter->hitchTimer, 0.0f);
    // A drop of exactly 15 or less is no hitch.
    RunAt(60.0f, 1.0f);
    RunAt(48.0f, 0.5f);
    EXPECT_FALSE(meter->isHitch);
}

TEST(fpsViewer, OverlayTextAndLayout) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{59.94f, "59.9"}, {60.0f, "60.0"}, {0.5f, ".5"}, {0.0f, ".0"}, {119.96f, "120.0"}, {9.05f, "9.1"}};
    for (const Case& c : cases) EXPECT_EQ(fpsViewer::FormatRate(c.value), c.text) << c.value;

    engine::Screen::SetSafeArea({0, 0, 1080, 1820});  // 100 px inset at the top
    fpsViewer* meter = NewMeter();
    Engine::Tick();
    EXPECT_EQ(meter->fpsStyle.fontSize, 30);
    EXPECT_EQ(meter->hitchStyle.textColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(meter->BackGroundColor, glm::vec4(0, 0, 0, 0.3f));
    EXPECT_TRUE(meter->OnGUI().label.empty());  // hidden at start
    meter->changeShow();
    meter->fps = 59.94f;
    meter->prewfps = 60.0f;
    meter->isHitch = true;
    auto overlay = meter->OnGUI();
    EXPECT_EQ(overlay.label, "59.9fps  avg 60.0fps");
    EXPECT_TRUE(overlay.hitchLine);
    EXPECT_FLOAT_EQ(overlay.closeButton.y, 110.0f);
    EXPECT_FLOAT_EQ(overlay.area.x, 80.0f);
    EXPECT_FLOAT_EQ(overlay.area.width, 300.0f);
    meter->PressClose();
    EXPECT_FALSE(meter->isShow);
}

TEST(fpsViewer, InstanceIsTheMeterOfTheLoadedScenes) {
    EXPECT_EQ(fpsViewer::Instance(), nullptr);
    fpsViewer* meter = NewMeter();
    EXPECT_EQ(fpsViewer::Instance(), meter);
    engine::Object::DestroyImmediate(meter->gameObject());
    EXPECT_EQ(fpsViewer::Instance(), nullptr);
    fpsViewer* again = NewMeter();
    EXPECT_EQ(fpsViewer::Instance(), again);
}

TEST(fpsViewer, TheDebugMenusFpsEntryTogglesTheOverlay) {
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    fpsViewer* meter = NewMeter();
    Engine::Tick();
    // The menu's own entries, then the meter's one.
    ASSERT_EQ(menu->debugActions().size(), 5u);
    EXPECT_EQ(menu->debugActions()[4].type(), debugType::openFPS);
    menu->Fire(debugType::openLog);
    EXPECT_FALSE(meter->isShow);
    menu->Fire(debugType::openFPS);
    EXPECT_TRUE(meter->isShow);
    EXPECT_FALSE(meter->OnGUI().label.empty());
    menu->Fire(debugType::openFPS);
    EXPECT_FALSE(meter->isShow);
    // The entry outlives the meter harmlessly.
    engine::Object::DestroyImmediate(meter->gameObject());
    menu->Fire(debugType::openFPS);
}

TEST(fpsViewer, WithoutADebugMenuItRegistersNothing) {
    fpsViewer* meter = NewMeter();
    Engine::Tick();
    // A menu placed later has no entry of the meter's.
    auto* menu = engine::GameObject::Create("debug")->AddComponent<DebugManager>();
    Engine::Tick();
    for (const debugAction& entry : menu->debugActions()) EXPECT_NE(entry.type(), debugType::openFPS);
    menu->Fire(debugType::openFPS);
    EXPECT_FALSE(meter->isShow);
}
