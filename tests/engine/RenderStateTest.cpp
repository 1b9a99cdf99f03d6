/*
 * Checks rendering data and maths that need no scene: materials and shader properties, textures,
 * compute dispatch records, quality levels, mesh validation, camera blending and body integration.
 * Most tests build a small object, change it and read it back, paying attention to rejected input
 * and to what must stay unchanged afterwards. Shaders, property ids and quality levels are looked
 * up through static functions, so they outlive the objects used here. The numeric tests compare
 * against closed formulas, not stored output.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/camera/CameraBlend.h"
#include "engine/physics/Integrator.h"
#include "engine/render/ComputeShader.h"
#include "engine/assets/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

using namespace engine;

TEST(Material, PropertiesByNameAndIdFollowTheShader) {
    auto shader = Shader::Create("Animal/DogBodyDither", {"_MainTex", "_Dither", "_Albedocolor"});
    EXPECT_EQ(Shader::Find("Animal/DogBodyDither"), shader);
    EXPECT_EQ(Shader::Find("Nope"), nullptr);
    // The material refers to its shader by name, so the Create call above is what lets HasProperty
    // know the declared properties.
    Material m("Shiba_Base", "Animal/DogBodyDither");
    EXPECT_TRUE(m.HasProperty("_Dither"));
    EXPECT_FALSE(m.HasProperty("_Outline"));
    int id = Shader::PropertyToID("_Dither");
    EXPECT_EQ(Shader::PropertyToID("_Dither"), id);
    EXPECT_EQ(Shader::IDToProperty(id), "_Dither");
    EXPECT_TRUE(m.HasProperty(id));
    // Ids and names address the same slot: a value written by id is read back by name here, and
    // the colour below goes the other way.
    m.SetFloat(id, 0.25f);
    EXPECT_EQ(m.GetFloat("_Dither"), 0.25f);
    m.SetColor("_Albedocolor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_Albedocolor")), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    auto tex = Texture::whiteTexture();
    m.SetTexture("_MainTex", tex);
    EXPECT_EQ(m.GetTextureObject("_MainTex"), tex);
    EXPECT_EQ(m.GetTexture("_MainTex"), "white");
    // A property set on the material counts as present, whatever the shader.
    m.SetFloat("_Outline", 1.0f);
    EXPECT_TRUE(m.HasProperty("_Outline"));
    // A copy is independent.
    auto copy = m.Clone();
    copy->SetFloat("_Dither", 1.0f);
    EXPECT_EQ(m.GetFloat("_Dither"), 0.25f);
    // Cloning separates the values but shares the texture object, so both materials point to the
    // same pixels.
    EXPECT_EQ(copy->GetTextureObject("_MainTex"), tex);
    copy->shaderName("Other");
    // Fails only if the copy reports the property without holding such a colour itself. A colour
    // stored on the material may therefore outlast the change of shader.
    EXPECT_FALSE(copy->HasProperty("_Albedocolor") && !copy->colors().count("_Albedocolor"));
}

TEST(Texture, PixelsReadBackAndClampAtTheEdges) {
    Texture t("t", 4, 2);
    // A new texture starts as opaque black, not transparent.
    EXPECT_EQ(t.GetPixel(0, 0), glm::vec4(0, 0, 0, 1));
    t.SetPixel(3, 1, {1, 0, 0, 1});
    t.SetPixel(9, 9, {0, 1, 0, 1});  // ignored
    EXPECT_EQ(t.GetPixel(3, 1), glm::vec4(1, 0, 0, 1));
    // Reads outside the 4 by 2 area clamp to the nearest edge pixel, here (3, 1). Its red value
    // also shows that the write at (9, 9) was dropped and not clamped onto that corner.
    EXPECT_EQ(t.GetPixel(10, 10), glm::vec4(1, 0, 0, 1));
    // Four by two needs eight pixels; a list of three is refused.
    EXPECT_FALSE(t.SetPixels(std::vector<glm::vec4>(3)));
    t.Fill(glm::vec4(0.5f));
    EXPECT_EQ(t.GetPixels(), std::vector<glm::vec4>(8, glm::vec4(0.5f)));
    RenderTexture rt(1080, 1920, 24);
    EXPECT_EQ(rt.width(), 1080);
    EXPECT_EQ(rt.depth(), 24);
    // Size and depth are known from construction, but the target counts as created only between
    // Create and Release.
    EXPECT_FALSE(rt.IsCreated());
    rt.Create();
    EXPECT_TRUE(rt.IsCreated());
    rt.Release();
    EXPECT_FALSE(rt.IsCreated());
}

TEST(ComputeShader, DispatchIsRecordedWithItsInputs) {
    ComputeShader cs("BlendTextureComputeShader", {"CSMain"});
    LogCapture log;
    EXPECT_EQ(cs.FindKernel("Other"), -1);
    int k = cs.FindKernel("CSMain");
    ASSERT_EQ(k, 0);
    auto a = std::make_shared<Texture>("a", 16, 8), b = std::make_shared<Texture>("b", 16, 8);
    cs.SetTexture(k, "tex0", a);
    cs.SetTexture(k, "tex", b);
    // The group counts come from the texture size: 16 / 8 = 2 across and 8 / 8 = 1 down.
    EXPECT_TRUE(cs.DispatchKernel(k, 16 / 8, 8 / 8, 1));
    // There is no kernel 3, so the dispatch fails and leaves no record; the count below stays at
    // one.
    EXPECT_FALSE(cs.DispatchKernel(3, 1, 1, 1));
    ASSERT_EQ(cs.dispatches().size(), 1u);
    const auto& d = cs.dispatches()[0];
    EXPECT_EQ(d.x, 2);
    EXPECT_EQ(d.y, 1);
    EXPECT_EQ(d.textures.at("tex0"), a);
    EXPECT_EQ(d.textures.at("tex"), b);
}

TEST(QualitySettings, LevelsFromSettings) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 7);
    // Names are compared letter for letter, so this spelling has to match the configured one.
    EXPECT_EQ(QualitySettings::names()[5], "CutsomVeryLow");
    EXPECT_TRUE(QualitySettings::SetQualityLevel(6));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    LogCapture log;
    // An index past the last level is refused and the current level, 6, is kept.
    EXPECT_FALSE(QualitySettings::SetQualityLevel(8));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 6);
    // Reset comes before the new settings are read, so the level 6 chosen above does not survive.
    // The names are split at semicolons, and level 1 is then the last valid index.
    QualitySettings::Reset();
    Settings::Set("quality.names", "A;B");
    Settings::Set("quality.level", 1);
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST(Mesh, ValidateIndicesAndWeights) {
    Mesh m;
    m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m.triangles = {0, 1, 2};
    EXPECT_TRUE(m.Validate());
    // Three vertices allow indices 0 to 2, so 3 is out of range. The next case fails because two
    // indices do not make a whole triangle.
    m.triangles = {0, 1, 3};
    EXPECT_FALSE(m.Validate());
    m.triangles = {0, 1};
    EXPECT_FALSE(m.Validate());
    m.triangles = {0, 1, 2};
    // Bone weights must match the vertices one for one: two weights for three vertices fail,
    // although the mesh passed before any were set.
    m.boneWeights.resize(2);
    EXPECT_FALSE(m.Validate());
}

TEST(CameraBlend, SmoothStepBetweenTwoStates) {
    CameraState a{{0, 0, 0}, glm::quat(1, 0, 0, 0), 40.0f};
    CameraState b{{10, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 60.0f};
    CameraBlendDefinition def{CameraBlendStyle::EaseInOut, 2.0f};
    EXPECT_EQ(CameraBlend::Weight(def, 0.0f), 0.0f);
    // The weight follows 3t² - 2t³ with t = elapsed / duration. For 0.5 of 2 seconds, t = 0.25 and
    // the weight is 0.1875 - 0.03125 = 0.15625. Elapsed time beyond the duration stays at 1.
    EXPECT_FLOAT_EQ(CameraBlend::Weight(def, 0.5f), 0.15625f);  // t = 0.25
    EXPECT_FLOAT_EQ(CameraBlend::Weight(def, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(CameraBlend::Weight(def, 1.5f), 0.84375f);
    EXPECT_EQ(CameraBlend::Weight(def, 3.0f), 1.0f);
    // A cut is complete at once, whatever its duration.
    EXPECT_EQ(CameraBlend::Weight({CameraBlendStyle::Cut, 2.0f}, 0.0f), 1.0f);
    // Blend takes a finished weight, not a time, and applies no easing of its own: 0.5 lands
    // halfway in position, field of view and angle.
    CameraState mid = CameraBlend::Blend(a, b, 0.5f);
    EXPECT_NEAR(mid.position.x, 5.0f, 1e-5f);
    EXPECT_NEAR(mid.fieldOfView, 50.0f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(mid.rotation)), 45.0f, 1e-3f);
    CameraState end = CameraBlend::Blend(a, b, 1.0f);
    EXPECT_EQ(end.position, b.position);
    EXPECT_EQ(end.fieldOfView, b.fieldOfView);
}

TEST(Integrator, ExactParabolaWithoutDragAndDecayWithIt) {
    BodyMotion m{{0, 10, 0}, {3, 4, 0}};
    const glm::vec3 g(0, -9.81f, 0);
    // Fifty steps of 0.02 make one second, so the height should be 10 + 4 - 4.905 = 9.095. Moving
    // by the already updated velocity would end about 0.098 lower, far outside the tolerance; each
    // step has to include the half g dt² term.
    for (int i = 0; i < 50; ++i) IntegrateMotion(m, g, 0.0f, 0.02f);
    EXPECT_NEAR(m.position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(m.position.y, 10.0f + 4.0f - 0.5f * 9.81f, 1e-3f);
    EXPECT_NEAR(m.velocity.y, 4.0f - 9.81f, 1e-4f);
    BodyMotion d{{0, 0, 0}, {10, 0, 0}};
    // Dividing by 1 + k dt gives 10 / 1001, about 0.01, which is small but still forward.
    // Multiplying by 1 - k dt would give -9990 instead.
    IntegrateMotion(d, glm::vec3(0), 1000.0f, 1.0f);  // huge drag never reverses motion
    EXPECT_GT(d.velocity.x, 0.0f);
    EXPECT_LT(d.velocity.x, 0.02f);
}
