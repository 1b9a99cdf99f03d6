/*
 * Drives the screen settings window through its own buttons and checks what it shows, applies and
 * writes to the system save file. The window reads the steps in effect when it opens, and its
 * choices reach Screen, QualitySettings and the system record when it closes. Resolution goes
 * through static calls on ResolutionSettings, so an instance is created before a step is applied.
 * The rig sets up types, content, texts and save data in that order and counts how often the
 * window reports its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/AssetBundleLoader.h"
#include "startup/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/UIScreen.h"
#include "progress/ResolutionSettings.h"
#include "progress/ScreenSettings.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "ui/UICommon.h"
#include "ui/UITexts.h"

using namespace Morvane;

namespace {

void UseScreenSettingsTexts() {
    uitest::UseTexts({{"HeaderName_ScreenSettings", "Screen settings"},
                      {"ScreenSettings_StaticText_Finish", "Done"},
                      {"Resolution_Low", "Res low"},
                      {"Resolution_Mid", "Res mid"},
                      {"Resolution_High", "Res high"},
                      {"Quality_Low", "Quality low"},
                      {"Quality_Mid", "Quality mid"},
                      {"Quality_High", "Quality high"},
                      {"TutorialSetting_OnlyOne", "Show once"},
                      {"TutorialSetting_EveriPlay", "Every session"},
                      {"TutorialSetting_Always", "Always"}});
}

ResolutionSettings* MakeResolutionSettings() {
    return engine::GameObject::Create("ResolutionSettings")->AddComponent<ResolutionSettings>();
}

// Waits for the save jobs and runs a frame before looking, so that a write still under way is not
// taken for none. Each call therefore also moves the game on by one frame.
bool SystemFileWritten() {
    SaveData::WaitForJobs();
    engine::Engine::Tick();
    return std::filesystem::exists(SaveData::GetSystemDataFilePath());
}

// The screen settings opened as the title and the room open them, on the built content.
struct ScreenSettingsRig {
    engine::UIDriver driver;
    // Belongs to the scene, not to the rig; Open destroys the object of the previous run before it
    // makes a new one.
    ScreenSettings* settings = nullptr;
    // Ends reported since the last Open, which sets it back to zero, so 1 is expected after each
    // closing.
    int finished = 0;

    ScreenSettingsRig() {
        RegisterGameTypes();
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        UseScreenSettingsTexts();
        MakeResolutionSettings();
        SaveData::Init();
    }
    bool Open() {
        // Removed at once rather than at the end of the frame, so the old run is gone before the
        // new component starts.
        if (settings) engine::Object::DestroyImmediate(settings->gameObject());
        finished = 0;
        settings = engine::GameObject::Create("ScreenSetting")->AddComponent<ScreenSettings>();
        // The callback points into this rig, so the rig must stay in place for as long as the
        // component can still finish.
        settings->OnFinished = [this] { ++finished; };
        driver.Seconds(1.0f);
        return engine::UIScreen::HasText("Screen settings");
    }
    // The label lookup ties the text to its row, and the screen search confirms that it is really
    // displayed. A missing row or label gives false instead of a crash.
    bool Shows(const char* row, const char* text) const {
        auto* value = engine::GameObject::Find(std::string(ScreenSettings::kWindowName) + "/Window/" + row + "/Value");
        auto* label = value ? value->GetComponent<engine::Text>() : nullptr;
        return label && label->text() == text && engine::UIScreen::HasText(text);
    }
    // Takes the path below the window, so "Quality/Right" presses the right arrow of the quality
    // row.
    void Press(const std::string& tail) { driver.Press(std::string(ScreenSettings::kWindowName) + "/Window/" + tail); }
    void Close() {
        Press("BackButton");
        driver.Seconds(1.0f);
    }
};

}  // namespace

TEST(ResolutionSettings, StepsScaleTheDeviceResolutionAndBadStepsAreRefused) {
    EXPECT_EQ(ResolutionSettings::getResolution(), 0);  // nothing applied, no instance
    engine::Screen::SetSize(1080, 1920);
    MakeResolutionSettings();
    EXPECT_EQ(ResolutionSettings::getResolution(), 0);
    // The last row returns to step 1 after the full size, and step 1 also follows step 0. That
    // tells the two bases apart: 1080 x 0.6 is 648, while scaling the 432 of step 0 again would
    // give 259.
    const struct { int step, width, height; float factor; } cases[] = {
        {0, 432, 768, 0.4f}, {1, 648, 1152, 0.6f}, {2, 1080, 1920, 1.0f}, {1, 648, 1152, 0.6f}};
    for (const auto& c : cases) {
        ResolutionSettings::setResolution(c.step);
        EXPECT_EQ(engine::Screen::width(), c.width) << c.step;
        EXPECT_EQ(engine::Screen::height(), c.height) << c.step;
        EXPECT_EQ(ResolutionSettings::getResolution(), c.step);
        EXPECT_FLOAT_EQ(ResolutionSettings::getResolutionValue(), c.factor);
    }
    // Always scaled from the device's own resolution, never from the last applied one.
    engine::LogCapture log;
    // The values lie on both sides of the valid range 0 to 2, with 3 the first one above it. Each
    // is refused with one log line, and step 1 from the last case stays in effect.
    for (int bad : {-1, 3, 7}) ResolutionSettings::setResolution(bad);
    EXPECT_EQ(log.Count("no resolution step"), 3);
    EXPECT_EQ(ResolutionSettings::getResolution(), 1);
    EXPECT_EQ(engine::Screen::width(), 648);
}

TEST(ResolutionSettings, ScaledSizesRoundToTheNearestPixel) {
    // With factor 0.6 the two sides fall on different sides of a half pixel, so cutting off (600)
    // and rounding up (1152) would each fail one check.
    engine::Screen::SetSize(1001, 1919);
    MakeResolutionSettings();
    ResolutionSettings::setResolution(1);
    EXPECT_EQ(engine::Screen::width(), 601);    // 600.6
    EXPECT_EQ(engine::Screen::height(), 1151);  // 1151.4
}

TEST(ResolutionSettings, TheSystemRecordAppliesItsResolutionAndQuality) {
    ResolutionSettings::RegisterType();
    MakeResolutionSettings();
    SystemSaveDataAccessor& system = SystemData::GetSystemSaveData();
    // The two values differ in kind: the resolution is stored as a step from 0 to 2, the quality
    // as the engine's own level.
    system.Data()._resolutionValue = 0;
    system.Data()._qualityValue = 6;
    system.SetScreenSettings();
    EXPECT_EQ(ResolutionSettings::getResolution(), 0);
    // No size is set in this test, so 432 rests on a starting width of 1080: 1080 x 0.4 = 432.
    EXPECT_EQ(engine::Screen::width(), 432);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 6);
}

TEST(ScreenSettings, ShowsTheStepsInEffectAndAppliesAndSavesTheChoiceOnClose) {
    ScreenSettingsRig rig;
    engine::QualitySettings::SetQualityLevel(6);  // "CutsomVeryLow" is level 5
    ResolutionSettings::setResolution(2);
    // Stored as a step as well: 1 is "Every session", and one step to the left gives 0, "Show
    // once".
    SystemData::GetSystemSaveData().Data()._tutorialSetting = 1;
    ASSERT_TRUE(rig.Open());
    EXPECT_TRUE(rig.Shows("Resolution", "Res high"));
    EXPECT_TRUE(rig.Shows("Quality", "Quality mid"));
    EXPECT_TRUE(rig.Shows("Tutorial", "Every session"));
    // The quality steps count from this level: 5 is low, 6 is mid and 7 is high. Level 6 is
    // therefore shown as "Quality mid".
    EXPECT_EQ(rig.settings->Machine()->standardQuality(), 5);

    rig.Press("Quality/Right");
    rig.Press("Quality/Right");  // beyond the last step: nothing
    rig.Press("Resolution/Left");
    rig.Press("Tutorial/Left");
    // The first press went from 1 to 0; this one meets the lower end and must not wrap round.
    rig.Press("Tutorial/Left");
    EXPECT_TRUE(rig.Shows("Quality", "Quality high"));
    EXPECT_TRUE(rig.Shows("Resolution", "Res mid"));
    EXPECT_TRUE(rig.Shows("Tutorial", "Show once"));
    // Nothing is applied before the window closes.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 6);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_FALSE(SystemFileWritten());

    rig.Close();
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(engine::GameObject::Find(ScreenSettings::kWindowName), nullptr);
    // This is the record in memory; whether it also reached the disk is checked separately below.
    const SystemSaveData& saved = SystemData::GetSystemSaveData().Data();
    // Base level 5 plus step 2; the record keeps the level and not the step.
    EXPECT_EQ(saved._qualityValue, 7);
    EXPECT_EQ(saved._resolutionValue, 1);
    EXPECT_EQ(saved._tutorialSetting, 0);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 7);
    EXPECT_EQ(engine::Screen::width(), 648);
    EXPECT_TRUE(SystemFileWritten());
}

TEST(ScreenSettings, WritesOnlyAfterAChangeEvenOneTakenBack) {
    ScreenSettingsRig rig;
    for (bool change : {false, true}) {
        ResolutionSettings::setResolution(2);
        // The round before may have left a file, and only with it gone does its existence prove a
        // write in this round.
        std::filesystem::remove(SaveData::GetSystemDataFilePath());
        ASSERT_TRUE(rig.Open());
        if (change) {
            // The choice ends at step 2, where it began, yet the file is expected. A press counts
            // as a change; the values at opening and closing are not compared.
            rig.Press("Resolution/Left");
            rig.Press("Resolution/Right");
        }
        rig.Close();
        EXPECT_EQ(rig.finished, 1) << change;
        EXPECT_EQ(SystemFileWritten(), change);
        EXPECT_EQ(ResolutionSettings::getResolution(), 2);
    }
}

TEST(ScreenSettings, TheBackKeyClosesOnceAndPressesWhileClosingDoNothing) {
    ScreenSettingsRig rig;
    ASSERT_TRUE(rig.Open());
    rig.driver.Back();
    rig.Press("Resolution/Left");  // the window is closing: no change, no second close
    rig.driver.Back();
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(SystemFileWritten());
    EXPECT_EQ(engine::GameObject::Find(ScreenSettings::kWindowName), nullptr);
}

TEST(ScreenSettings, AQualityLevelOutsideTheThreeStepsShowsTheNearestStep) {
    ScreenSettingsRig rig;
    // Level 1 lies below the base level 5 and is shown as the lowest step; level 5 is that step
    // itself. One press to the right then gives 5 + 1 = 6 in both cases, not 1 + 1.
    for (auto [level, shown] : {std::pair{1, "Quality low"}, std::pair{5, "Quality low"}}) {
        // Set anew in each round, because closing the window in the first round has applied level
        // 6.
        engine::QualitySettings::SetQualityLevel(level);
        ASSERT_TRUE(rig.Open());
        EXPECT_TRUE(rig.Shows("Quality", shown)) << level;
        rig.Press("Quality/Right");
        rig.Close();
        EXPECT_EQ(SystemData::GetSystemSaveData().Data()._qualityValue, 6) << level;
    }
}
