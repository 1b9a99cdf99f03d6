// The bone-chain solver: an arm of three unit bones along +x (joints at x = 0, 1, 2, its tip at
// x = 3) reaches targets within reach, stretches toward one beyond it, blends by weight, and
// leaves the pose where it found it once the weight is back at 0.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/animation/IKSolver.h"
#include "engine/ui/UITypes.h"

using namespace engine;

namespace {

// Builds the arm with one segment per bone and a single position objective on the tip. Tests move
// target(), change `reach` and call Solve() to see where the bones end up.
class Arm : public ::testing::Test {
protected:
    void SetUp() override {
        model = GameObject::Create("Model");
        Transform* parent = model->transform();
        for (const char* name : {"Arm0", "Arm1", "Arm2", "Tip"}) {
            GameObject* bone = GameObject::Create(name, parent->gameObject());
            // The first bone sits at the model's origin and each later one is 1 along its parent's
            // x axis, so the tip rests at (3, 0, 0).
            bone->transform()->localPosition(parent == model->transform() ? glm::vec3(0.0f) : glm::vec3(1.0f, 0.0f, 0.0f));
            bones.push_back(bone->transform());
            parent = bone->transform();
        }
        solver = model->AddComponent<IKSolver>();
        for (Transform* bone : bones) {
            IKSegment segment;
            segment.objectName = bone->gameObject()->name();
            // The tip gets no joint: turning it would not move its own position. tip() reads the
            // last bone, so this loop has to run after the bones are built.
            if (bone != tip()) segment.joint = std::make_shared<IKJoint>();
            solver->segments.push_back(std::move(segment));
        }
        reach = std::make_shared<IKObjective>(IKObjective::Kind::Position);
        solver->FindSegment("Tip")->objectives.push_back(reach);
        // Bind comes last because it looks up the named bones and gives a target to the objectives
        // already in the segments.
        solver->Bind();
    }

    Transform* tip() const { return bones.back(); }
    // Null until Bind has run.
    Transform* target() const { return reach->target.get(); }

    GameObject* model = nullptr;
    std::vector<Transform*> bones;
    IKSolver* solver = nullptr;
    // Shared with the solver's segment, so a weight or flag changed here takes effect at the next
    // Solve.
    std::shared_ptr<IKObjective> reach;
};

}  // namespace

TEST_F(Arm, BindFindsTheBonesByNameAndGivesTheObjectiveATargetOnItsBone) {
    for (size_t i = 0; i < bones.size(); ++i) EXPECT_EQ(solver->segments[i].bone.get(), bones[i]);
    ASSERT_NE(target(), nullptr);
    EXPECT_EQ(target()->gameObject()->name(), "Tip_IKTarget");
    // The target hangs under the model and not under the bone, so it stays put while the solver
    // moves the chain. It starts at the tip's position.
    EXPECT_EQ(target()->parent(), model->transform());
    EXPECT_LT(glm::distance(target()->position(), glm::vec3(3.0f, 0.0f, 0.0f)), 1e-5f);
    EXPECT_EQ(solver->FindSegment("NoSuchBone"), nullptr);
}

TEST_F(Arm, TheTipReachesATargetWithinReachWithBoneLengthsKept) {
    // The goals lie about 2.24, 1.58 and 1.73 from the shoulder, all inside the reach of 3.
    for (const glm::vec3 goal : {glm::vec3(1.0f, 2.0f, 0.0f), glm::vec3(0.0f, 0.5f, 1.5f), glm::vec3(-1.0f, -1.0f, 1.0f)}) {
        target()->position(goal);
        solver->Solve();
        EXPECT_LT(glm::distance(tip()->position(), goal), 1e-3f) << goal.x << "," << goal.y << "," << goal.z;
        // The solver may only turn bones, so neighbouring joints must stay 1 apart.
        for (size_t i = 1; i < bones.size(); ++i)
            EXPECT_NEAR(glm::distance(bones[i]->position(), bones[i - 1]->position()), 1.0f, 1e-4f);
    }
}

TEST_F(Arm, ATargetOutOfReachStretchesTheChainStraightTowardIt) {
    target()->position({0.0f, 5.0f, 0.0f});
    solver->Solve();
    // The closest the tip can get: the arm's full length along the line to the target.
    EXPECT_LT(glm::distance(tip()->position(), glm::vec3(0.0f, 3.0f, 0.0f)), 0.02f);
    // With the tip near (0, 3, 0), every joint has to lie on the y axis. The tolerance is wider
    // than for targets within reach.
    for (Transform* bone : bones) EXPECT_NEAR(bone->position().x, 0.0f, 0.02f);
}

TEST_F(Arm, TheWeightBlendsBetweenThePoseAndTheTarget) {
    // The half-way point between the unsolved tip and the target is within reach too.
    const glm::vec3 rest(3.0f, 0.0f, 0.0f), goal(1.0f, 2.0f, 0.0f);
    target()->position(goal);
    reach->weight = 0.5;
    solver->Solve();
    // Weight 0.5 pulls the tip to the middle of (3, 0, 0) and (1, 2, 0), which is (2, 1, 0).
    EXPECT_LT(glm::distance(tip()->position(), glm::mix(rest, goal, 0.5f)), 1e-3f);
    reach->weight = 3.0;  // beyond 1 counts as 1
    solver->Solve();
    EXPECT_LT(glm::distance(tip()->position(), goal), 1e-3f);
}

TEST_F(Arm, WeightZeroOrADisabledObjectiveGivesThePoseBackAsItWas) {
    // A bend of 10 degrees makes the starting pose differ from identity, so a solver that merely
    // reset its bones would fail here.
    bones[1]->localRotation(Euler({0.0f, 0.0f, 10.0f}));
    const glm::quat bent = bones[1]->localRotation();
    const glm::vec3 unsolvedTip = tip()->position();
    target()->position({1.0f, 2.0f, 0.0f});
    solver->Solve();
    // Makes sure the solve really moved the arm; otherwise the checks that the pose comes back
    // would prove nothing.
    ASSERT_GT(glm::distance(tip()->position(), unsolvedTip), 0.5f);
    reach->weight = 0.0;
    solver->Solve();
    // Compared exactly: the rotation must come back as it was, not as a close recomputation.
    EXPECT_EQ(bones[1]->localRotation(), bent);
    EXPECT_EQ(bones[0]->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::distance(tip()->position(), unsolvedTip), 1e-5f);

    // Solves at full weight again, so that disabling the objective also has a moved arm to give
    // back.
    reach->weight = 1.0;
    solver->Solve();
    reach->enabled = false;
    solver->Solve();
    EXPECT_LT(glm::distance(tip()->position(), unsolvedTip), 1e-5f);
}

TEST_F(Arm, OnlyEnabledJointsTurn) {
    // Two ways to keep a bone from turning: a joint that is disabled and a segment with no joint
    // at all.
    solver->FindSegment("Arm0")->joint->enabled = false;
    solver->FindSegment("Arm1")->joint.reset();
    target()->position({2.0f, 1.0f, 0.0f});  // within reach of the last joint alone
    solver->Solve();
    EXPECT_EQ(bones[0]->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(bones[1]->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_LT(glm::distance(tip()->position(), glm::vec3(2.0f, 1.0f, 0.0f)), 1e-3f);
}

// What turned the bones after the solve (the animation of the next frame) is the pose the next
// solve starts from; the solver never takes it back.
TEST_F(Arm, ARotationWrittenByOthersIsThePoseTheSolverKeeps) {
    target()->position({1.0f, 2.0f, 0.0f});
    solver->Solve();
    const glm::quat animated = Euler({0.0f, 30.0f, 0.0f});
    // Overwrites the solved rotation, so the pose to give back for this bone is now the 30 degree
    // yaw and no longer identity.
    bones[0]->localRotation(animated);
    reach->weight = 0.0;
    solver->Solve();
    EXPECT_EQ(bones[0]->localRotation(), animated);
}

TEST_F(Arm, TheFrameLoopSolvesAfterTheUpdatesAndDisablingGivesThePoseBack) {
    target()->position({1.0f, 2.0f, 0.0f});
    // No call to Solve here: the tick alone has to run the solver.
    Engine::Tick();
    EXPECT_LT(glm::distance(tip()->position(), target()->position()), 1e-3f);
    // Disabling gives the pose back at once, without another tick.
    solver->enabled(false);
    EXPECT_LT(glm::distance(tip()->position(), glm::vec3(3.0f, 0.0f, 0.0f)), 1e-5f);
}

TEST_F(Arm, AnOrientationObjectiveTurnsItsBoneTowardTheTargetsRotation) {
    auto face = std::make_shared<IKObjective>(IKObjective::Kind::Orientation);
    EXPECT_FALSE(face->IsPositionObjective());
    EXPECT_TRUE(reach->IsPositionObjective());
    // Switched off so that only the orientation objective acts on the arm.
    reach->enabled = false;
    GameObject* facing = GameObject::Create("Facing");
    facing->transform()->rotation(Euler({0.0f, 90.0f, 0.0f}));
    // A target set by hand is used as it is; there is no second Bind.
    face->target = facing->transform();
    solver->FindSegment("Arm2")->objectives.push_back(face);
    solver->Solve();
    EXPECT_LT(glm::length(bones[2]->rotation() * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)), 1e-4f);
    face->weight = 0.5;
    solver->Solve();
    // Half of the 90 degree turn is 45 degrees, which points +z along (1, 0, 1). It is measured
    // from the unsolved pose: starting from the bone already turned by 90 degrees, it would stay
    // there.
    EXPECT_LT(glm::length(bones[2]->rotation() * glm::vec3(0, 0, 1) - glm::normalize(glm::vec3(1, 0, 1))), 1e-4f);
}

TEST(IKSolverData, SegmentsFromDataBindWhenTheSolverWakes) {
    // Comes before the by-name AddComponent, which gives null for a name that is not registered.
    RegisterUITypes();
    GameObject* model = GameObject::Create("Model");
    // While the model is inactive the solver cannot wake, which leaves time to fill in the
    // segments that it binds on waking.
    model->SetActive(false);
    GameObject* spine = GameObject::Create("Spine", model);
    GameObject* head = GameObject::Create("Head", spine);
    head->transform()->localPosition({0.0f, 1.0f, 0.0f});
    auto* solver = static_cast<IKSolver*>(model->AddComponent("IKSolver"));
    ASSERT_NE(solver, nullptr);
    ASSERT_TRUE(ComponentRegistry::SetFields(
        *solver, {{"segments",
                   {{{"bone", "Spine"}, {"joint", true}},
                    {{"bone", "Head"}, {"objectives", {{{"kind", "position"}, {"weight", 0.25}, {"enabled", false}}}}}}},
                  {"iterations", 8}}));
    // Activation wakes the solver, which finds the bones by the names in the data.
    model->SetActive(true);
    ASSERT_EQ(solver->segments.size(), 2u);
    EXPECT_EQ(solver->segments[0].bone.get(), spine->transform());
    EXPECT_TRUE(solver->segments[0].joint && solver->segments[0].joint->enabled);
    EXPECT_EQ(solver->segments[1].joint, nullptr);
    ASSERT_EQ(solver->segments[1].objectives.size(), 1u);
    const auto& objective = *solver->segments[1].objectives[0];
    EXPECT_TRUE(objective.IsPositionObjective());
    EXPECT_DOUBLE_EQ(objective.weight, 0.25);
    EXPECT_FALSE(objective.enabled);
    // The data names no target, so binding made one at the head's position, even though this
    // objective is disabled.
    ASSERT_NE(objective.target, nullptr);
    EXPECT_LT(glm::distance(objective.target->position(), head->transform()->position()), 1e-5f);
    EXPECT_EQ(solver->iterations, 8);
}
