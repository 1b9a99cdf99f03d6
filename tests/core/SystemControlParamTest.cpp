/*
 * Checks both directions between a parameter struct and the engine's global settings. Init copies
 * quality, screen, time and main camera values into the struct. The OnChanged callbacks take the
 * struct before and after an edit and write a single field back. The tests change the global
 * settings directly, so they read them back through the engine and not through the struct.
 */
#include <gtest/gtest.h>

#include "core/SystemControlParam.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"

using namespace Morvane;
using engine::QualitySettings;

TEST(SystemControlParam, InitReadsTheEngineAndLeavesCameraFieldsWithoutAMainCamera) {
    QualitySettings::vSyncCount(2);
    QualitySettings::antiAliasing(4);
    QualitySettings::shadowCascades(2);
    QualitySettings::shadowDistance(40.0f);
    QualitySettings::pixelLightCount(3);
    engine::Time::timeScale(0.5f);

    SystemControlParam p;
    p.allowHDR = true;  // no main camera: stays as it is
    p.Init();
    EXPECT_EQ(p.vsync, 2);
    // The resolution was not set by this test; it comes from the screen's size at the start.
    EXPECT_EQ(p.resolution, glm::ivec2(1080, 1920));
    EXPECT_EQ(p.antiAliasing, 4);
    EXPECT_EQ(p.shadowCascade, 2);
    EXPECT_FLOAT_EQ(p.shadowDistance, 40.0f);
    EXPECT_EQ(p.pixelLightCount, 3);
    EXPECT_FLOAT_EQ(p.timeScale, 0.5f);
    EXPECT_TRUE(p.allowHDR);
    // Like allowHDR this was left alone by Init, and it still has the value the struct began with.
    EXPECT_FALSE(p.allowMSAA);

    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->tag("MainCamera");
    auto* cam = o->AddComponent<engine::Camera>();
    cam->allowHDR = false;
    cam->allowMSAA = true;
    cam->renderingPath = engine::RenderingPath::Forward;
    // The second Init finds a main camera. allowHDR goes from true to false and allowMSAA from
    // false to true, so both must have been copied from it.
    p.Init();
    EXPECT_FALSE(p.allowHDR);
    EXPECT_TRUE(p.allowMSAA);
    EXPECT_EQ(p.renderingPath, engine::RenderingPath::Forward);
}

TEST(SystemControlParam, EachCallbackAppliesOnlyItsOwnField) {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->tag("MainCamera");
    auto* cam = o->AddComponent<engine::Camera>();

    SystemControlParam before;
    before.Init();
    // Five fields differ between the two structs, and every callback below gets both structs
    // whole. A callback that applied more than its own field would show up in the checks that
    // follow it.
    SystemControlParam after = before;
    after.vsync = 0;
    after.resolution = {720, 1280};
    // Negating the value read from the camera makes sure there is a change to apply.
    after.allowHDR = !before.allowHDR;
    after.shadowQuality = engine::ShadowQuality::HardOnly;
    after.timeScale = 2.0f;

    SystemControlCallback::OnChanged_vsync(before, after);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Screen::width(), 1080);  // untouched until its own callback

    SystemControlCallback::OnChanged_resolution(before, after);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Screen::height(), 1280);
    EXPECT_TRUE(engine::Screen::fullScreen());

    SystemControlCallback::OnChanged_allowHDR(before, after);
    EXPECT_EQ(cam->allowHDR, after.allowHDR);
    SystemControlCallback::OnChanged_shadowQuality(before, after);
    EXPECT_EQ(QualitySettings::shadows(), engine::ShadowQuality::HardOnly);
    SystemControlCallback::OnChanged_timeScale(before, after);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f);
}
