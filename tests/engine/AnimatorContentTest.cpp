// The controllers shipped as content: the UI fade and button controllers and the cat controller.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "support/TestEnvironment.h"

using namespace engine;

namespace {

// A missing or malformed asset is recorded as a failure but does not stop the test, so a null
// pointer can be returned; a caller that dereferences it needs its own ASSERT.
std::shared_ptr<const AnimatorController> LoadContent(const std::string& relative) {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/" + relative);
    EXPECT_TRUE(in.good()) << relative;
    std::stringstream text;
    text << in.rdbuf();
    auto c = AnimatorController::Parse(text.str(), relative);
    EXPECT_NE(c, nullptr) << relative;
    return c;
}

bool In(const AnimatorStateMachine& m, const char* state, int layer = 0) {
    return m.GetCurrentAnimatorStateInfo(layer).IsName(state);
}

// Runs whole steps until the summed time reaches the target, overshooting by about one step at
// most. With the default step, 0.05 s takes three or four updates depending on float rounding, so
// the expectations after it need a margin.
void Advance(AnimatorStateMachine& m, float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0.0f; t < seconds; t += dt) m.Update(dt, nullptr);
}

// Ground speed in m/s at scale 1 of the walk table, row i = animator "Speed" 0.1 + i / 100.
const float kWalkTable[91] = {
    0,     0.367, 0.373, 0.379, 0.385, 0.392, 0.399, 0.406, 0.414, 0.421, 0.429, 0.437, 0.446,
    0.455, 0.464, 0.474, 0.484, 0.494, 0.505, 0.513, 0.521, 0.529, 0.538, 0.546, 0.556, 0.565,
    0.575, 0.584, 0.596, 0.603, 0.614, 0.627, 0.636, 0.648, 0.659, 0.67,  0.68,  0.689, 0.701,
    0.703, 0.71,  0.715, 0.725, 0.731, 0.737, 0.745, 0.756, 0.764, 0.773, 0.78,  0.79,  0.8,
    0.812, 0.815, 0.827, 0.833, 0.845, 0.857, 0.868, 0.872, 0.892, 0.964, 1.033, 1.096, 1.151,
    1.201, 1.215, 1.23,  1.246, 1.261, 1.277, 1.294, 1.312, 1.33,  1.347, 1.367, 1.385, 1.404,
    1.425, 1.447, 1.468, 1.491, 1.514, 1.536, 1.561, 1.587, 1.613, 1.639, 1.667, 1.701, 1.73};

}  // namespace

TEST(UiFadeController, FadesInToIdleAndOutToOutIdle) {
    AnimatorStateMachine m(LoadContent("ui_animator/ui_fade.controller.json"));
    Advance(m, 0.1f);
    EXPECT_TRUE(In(m, "Init"));
    m.SetTrigger("FadeIn");
    m.Update(0.016f, nullptr);
    EXPECT_TRUE(In(m, "FadeIn"));
    // Half a second has to cover the rest of the fade and its exit, since no further trigger is
    // set.
    Advance(m, 0.5f);
    EXPECT_TRUE(In(m, "ui_menu_group_idle"));
    m.SetTrigger("FadeOut");
    Advance(m, 0.1f);
    EXPECT_TRUE(In(m, "FadeOut"));
    Advance(m, 0.5f);
    EXPECT_TRUE(In(m, "ui_menu_group_outidle"));
    m.SetTrigger("Init");
    Advance(m, 0.05f);
    EXPECT_TRUE(In(m, "Init"));
    m.SetTrigger("Finish");
    Advance(m, 0.05f);
    EXPECT_TRUE(In(m, "ui_menu_group_outidle"));
}

TEST(UiWindowController, BoolInSlidesInAndOut) {
    AnimatorStateMachine m(LoadContent("ui_animator/ui_window.controller.json"));
    Advance(m, 0.5f);
    EXPECT_TRUE(In(m, "Common_Window_E"));
    m.SetBool("In", true);
    Advance(m, 0.5f);
    EXPECT_TRUE(In(m, "Common_Window_S"));
    m.SetBool("In", false);
    Advance(m, 0.1f);
    EXPECT_TRUE(In(m, "Common_Window_Out"));
    Advance(m, 0.4f);
    EXPECT_TRUE(In(m, "Common_Window_E"));
}

TEST(UiButtonController, EachTriggerReachesItsState) {
    AnimatorStateMachine m(LoadContent("ui_animator/ui_button.controller.json"));
    m.Update(0.016f, nullptr);
    EXPECT_TRUE(In(m, "Normal"));
    // Normal is last because the machine starts there: after Disabled, its trigger has to cause a
    // real change of state.
    for (const char* state : {"Highlighted", "Pressed", "Disabled", "Normal"}) {
        m.SetTrigger(state);
        m.Update(0.016f, nullptr);
        EXPECT_TRUE(In(m, state)) << state;
    }
}

TEST(CatController, HasTheLayersAndLocomotionStatesThePetCodeNames) {
    auto c = LoadContent("cat/animator/cat.controller.json");
    ASSERT_NE(c, nullptr);
    const char* layers[] = {"Base Layer", "Face", "JawAndToungue Layer Add", "Eye Layer Add", "Neck Layer Mask"};
    // Positions matter as well as names, since layers are later addressed by number, as in
    // GetLayerWeight(4) for the neck.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c->FindLayer(layers[i]), i) << layers[i];
    for (const char* s : {"Idle", "WalkRunStart", "WalkRun", "Turn"}) EXPECT_GE(c->Layers()[0].FindState(s), 0) << s;
    for (const char* p : {"Speed", "Direction", "TurnDirection", "JumpHeight", "SizeOfBody", "NeckHorizontal"})
        EXPECT_GE(c->FindParameter(p), 0) << p;
    AnimatorStateMachine m(c);
    EXPECT_FLOAT_EQ(m.GetLayerWeight(4), 0.0f);  // the neck layer's weight is driven by code
    EXPECT_TRUE(In(m, "Add_DefaultFace", 1));
    EXPECT_TRUE(In(m, "Jaw FeelingGood", 2));
    EXPECT_TRUE(In(m, "EyeIdle", 3));
}

TEST(CatController, ActionTriggersReachTheirAwaitedStates) {
    const std::pair<const char*, const char*> cases[] = {
        {"ToStanding", "Standing"}, {"ToSit", "Blend_Sit"}, {"ToSleep", "Blend_Sleep"}, {"Shake", "Shake"},
        {"ToEat", "Eat"},           {"JumpHigh", "JumpHigh"}, {"ToIdle", "Idle"},
    };
    for (const auto& [trigger, state] : cases) {
        AnimatorStateMachine m(LoadContent("cat/animator/cat.controller.json"));
        // Each case must start somewhere other than its target, or the check would pass without a
        // transition. ToIdle therefore starts in Standing and the others in Idle.
        m.Play(std::string_view(state) == "Idle" ? "Standing" : "Idle");
        Advance(m, 0.1f);
        m.SetTrigger(trigger);
        Advance(m, 0.35f);
        EXPECT_TRUE(In(m, state)) << trigger;
        // Reaching the state is not enough: a trigger left set could start the action a second
        // time.
        EXPECT_FALSE(m.GetTrigger(trigger)) << trigger;
    }
    AnimatorStateMachine m(LoadContent("cat/animator/cat.controller.json"));
    m.SetTrigger("ToSleep");  // also closes the eyes on its own layer
    Advance(m, 1.0f);
    EXPECT_TRUE(In(m, "Blend_Sleep"));
    EXPECT_TRUE(In(m, "EyeClose", 3));
}

TEST(CatController, WalkRunCoversTheWalkTableSpeedTimesPlaySpeed) {
    auto c = LoadContent("cat/animator/cat.controller.json");
    // Row 0 is left out because its table speed is 0, which would make the one percent tolerance
    // zero. Row 1 sets Speed to 0.11 and expects 0.367 m/s, so at play speed 1.3 the cat should
    // cover 0.477 m.
    for (int row = 1; row <= 90; ++row) {
        for (float playSpeed : {0.8f, 1.0f, 1.3f}) {
            AnimatorStateMachine m(c);
            m.SetFloat("Speed", 0.1f + row / 100.0f);
            m.Play("WalkRun");
            m.speed(playSpeed);
            // A zero-length update settles the state that Play selected before measuring starts;
            // its movement is not added.
            m.Update(0.0f, nullptr);
            float covered = 0.0f;
            // Sixty steps of 1/60 s add up to one second, so the summed z in metres can be
            // compared directly with a speed in m/s.
            for (int f = 0; f < 60; ++f) covered += m.Update(1.0f / 60.0f, nullptr).translation.z;
            ASSERT_TRUE(In(m, "WalkRun"));
            float wanted = kWalkTable[row] * playSpeed;
            EXPECT_NEAR(covered, wanted, wanted * 0.01f) << "row " << row << " x" << playSpeed;
        }
    }
}

TEST(CatController, TurnTurnsTurnDirectionTimesHalfACircle) {
    // The total angle must not depend on the play speed: -0.25 gives -45 degrees at speed 1 and at
    // speed 2.
    for (float direction : {-1.0f, -0.25f, 0.5f, 1.0f}) {
        for (float playSpeed : {1.0f, 2.0f}) {
            AnimatorStateMachine m(LoadContent("cat/animator/cat.controller.json"));
            m.speed(playSpeed);
            m.Update(0.0f, nullptr);
            m.SetFloat("TurnDirection", direction);
            m.SetTrigger("Turn");
            float yaw = 0.0f;
            // Yaw is summed over 1.5 s, long enough for the turn to end and the machine to be back
            // in Idle, so a partial turn cannot be mistaken for the total.
            for (int f = 0; f < 90; ++f) yaw += m.Update(1.0f / 60.0f, nullptr).yawDegrees;
            EXPECT_TRUE(In(m, "Idle"));
            EXPECT_NEAR(yaw, direction * 180.0f, 0.5f) << direction << " x" << playSpeed;
        }
    }
}

TEST(CatController, DirectionSteersAWalkAtUpTo120DegreesASecond) {
    AnimatorStateMachine m(LoadContent("cat/animator/cat.controller.json"));
    m.SetFloat("Speed", 0.5f);
    m.SetFloat("Direction", -0.5f);
    m.Play("WalkRun");
    m.Update(0.0f, nullptr);
    float yaw = 0.0f;
    // Direction -0.5 of 120 degrees a second is -60, and thirty steps cover half a second, which
    // gives -30 degrees.
    for (int f = 0; f < 30; ++f) yaw += m.Update(1.0f / 60.0f, nullptr).yawDegrees;
    EXPECT_NEAR(yaw, -30.0f, 0.01f);
}
