/*
 * Drives small UI components on bare game objects. Each test creates objects, sets component
 * fields directly, advances the engine with Tick and reads the result back from a material, a
 * label or the object itself. Setup has to come before the tick, because components do their start
 * work there. Labels are instead set by direct calls, which take effect without a tick.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Shader.h"
#include "ui/SmallComponents.h"

using namespace Morvane;

TEST(OutlineSetting, WritesBothPropertiesWhenItStartsAndNothingWithoutAMaterial) {
    auto* bare = engine::GameObject::Create("bare")->AddComponent<OutlineSetting>();
    auto* set = engine::GameObject::Create("outlined")->AddComponent<OutlineSetting>();
    set->_mat = std::make_shared<engine::Material>("outline", "Toon");
    set->_color = {1, 0, 0, 1};
    set->_strength = 0.02f;
    engine::Engine::Tick();
    EXPECT_EQ(bare->_mat, nullptr);
    EXPECT_EQ(set->_mat->GetColor("_OutlineColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(set->_mat->GetFloat("_Outline"), 0.02f);
    EXPECT_EQ(set->OutlineId, engine::Shader::PropertyToID("_Outline"));
}

TEST(ParticleSelfDestruct, RemovesItsObjectOnceTheFirstChildHasPlayedOnce) {
    // The state lasts 0.5 s, so the two loops fall on either side of its end: 20 ticks reach 0.33
    // s, 40 reach 0.67 s.
    auto controller = engine::AnimatorController::Parse(
        R"({"layers":[{"name":"Base Layer","defaultState":"Burst","states":[{"name":"Burst","length":0.5}]}]})", "burst");
    ASSERT_TRUE(controller);
    auto* effect = engine::GameObject::Create("ef_decide");
    engine::GameObject::Create("particle", effect)->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
    effect->AddComponent<ParticleSelfDestruct>();
    // The Ref turns false once the object is destroyed, so it can be tested where the raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> ref(effect);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(1.0f / 60.0f);  // 0.33 s
    EXPECT_TRUE(ref);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(ref);
}

TEST(OffBehaviour, SwitchesItsObjectOffAndHoldersSetTheirLabels) {
    auto* o = engine::GameObject::Create("hint");
    o->AddComponent<OffBehaviour>();
    auto* guide = o->AddComponent<UIOperationGuide>();
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    guide->Descript = engine::Ref<engine::Text>(label);
    guide->SetDescription("Swipe to throw");
    EXPECT_EQ(label->text(), "Swipe to throw");
    auto* balloon = engine::GameObject::Create("balloon")->AddComponent<Baloon>();
    // Called while _text is still unset, so this line covers the empty reference.
    balloon->Text("no label: nothing happens");
    balloon->_text = engine::Ref<engine::Text>(label);
    balloon->Text("Meow");
    EXPECT_EQ(label->text(), "Meow");
    engine::Engine::Tick();
    EXPECT_FALSE(o->activeSelf());
}
