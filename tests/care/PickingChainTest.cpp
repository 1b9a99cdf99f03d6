// Picking a body part through the pet model's bone-chain solver: a small model (Spine, Neck, Head
// stacked 0.1 m apart, the solver turning Spine and Neck and pulling Head toward its target by an
// authored weight of 0.8) and the picking component of the touch mode, without the mode.
#include <gtest/gtest.h>

#include <functional>

#include "care/touch/TouchCommunicationPicking.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/IKSolver.h"

using namespace Morvane;
using Chain = TouchCommunicationPicking::IKSegment;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Builds the model with its solver off and the chains not yet bound. Each test then begins after
// one frame, with the picking started and the head's place at rest known.
class PickingChain : public ::testing::Test {
protected:
    void SetUp() override {
        pet = MakePet("Pet");
        solver = pet->GetComponentInChildren<engine::IKSolver>();
        objective = solver->FindSegment("Head")->objectives.front();
        engine::GameObject* mode = engine::GameObject::Create("Picking");
        picking = mode->AddComponent<TouchCommunicationPicking>();
        // Slot 0 is the working chain, slot 1 names a bone the solver has no segment for, and the
        // empty ones must be tolerated. Slot 2 is filled by the test with two candidates.
        picking->IKSegments = {Chain{{"Spine", "Neck", "Head"}}, Chain{{"NoSuchBone"}}, Chain{}, Chain{}};
        picking->SetCommunicationTarget(pet);  // before the component started: set up when it starts
        Frame();
        head = pet->transform()->FindDeep("Head");
        // Measured with the solver already running, which is valid because an inert chain does not
        // change the pose.
        rest = head->position();
    }

    static engine::GameObject* MakePet(const std::string& name) {
        engine::GameObject* model = engine::GameObject::Create(name);
        engine::Transform* parent = model->transform();
        for (const char* bone : {"Spine", "Neck", "Head"}) {
            engine::GameObject* b = engine::GameObject::Create(bone, parent->gameObject());
            // The first bone sits 0.5 above the model and the next two 0.1 above their parent, so
            // the heights are 0.5, 0.6 and 0.7.
            b->transform()->localPosition({0.0f, parent == model->transform() ? 0.5f : 0.1f, 0.0f});
            parent = b->transform();
        }
        engine::GameObject* rig = engine::GameObject::Create("Rig", model);
        auto* ik = rig->AddComponent<engine::IKSolver>();
        // Left off so that a test can see the picking component switch it on.
        ik->enabled(false);
        for (const char* bone : {"Spine", "Neck", "Head"}) {
            engine::IKSegment segment;
            segment.bone = model->transform()->FindDeep(bone);
            segment.objectName = bone;
            // Head gets no joint: it is what the chain pulls on, while Spine and Neck do the
            // turning.
            if (std::string(bone) != "Head") segment.joint = std::make_shared<engine::IKJoint>();
            ik->segments.push_back(std::move(segment));
        }
        auto reach = std::make_shared<engine::IKObjective>(engine::IKObjective::Kind::Position);
        reach->weight = 0.8;
        ik->segments.back().objectives.push_back(reach);
        // Bound after the segments and the objective are in place; a later change to them needs
        // another Bind, as the test with two chains shows.
        ik->Bind();
        return model;
    }

    static void Frame() { engine::Engine::Tick(kFrame); }
    // Frames until `done`; the budget only guards against a hang.
    static bool FramesUntil(const std::function<bool()>& done, int budget = 600) {
        // The condition is asked before every tick and once more at the end, so one that becomes
        // true in the last frame still counts. 600 frames are 10 s.
        for (int i = 0; i < budget && !done(); ++i) Frame();
        return done();
    }
    bool ChainOn() const { return solver->FindSegment("Spine")->joint->enabled && objective->enabled; }
    // Asks for both joints and the objective, because one part left on would still bend the pet.
    bool ChainOff() const {
        return !solver->FindSegment("Spine")->joint->enabled && !solver->FindSegment("Neck")->joint->enabled && !objective->enabled;
    }
    // A hand (or touch point) at `position`.
    engine::Transform* Hand(const glm::vec3& position) {
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        hand->transform()->position(position);
        return hand->transform();
    }

    engine::GameObject* pet = nullptr;
    engine::IKSolver* solver = nullptr;
    std::shared_ptr<engine::IKObjective> objective;
    TouchCommunicationPicking* picking = nullptr;
    engine::Transform* head = nullptr;
    glm::vec3 rest{0.0f};
};

}  // namespace

// Being inert takes three things: joints off, objective off and the solver's weight at 0. The
// authored 0.8 moves into the chain's _targetWeight, from where a picking later raises it again.
TEST_F(PickingChain, StartingSetsTheChainsUpInertOnTheSolver) {
    EXPECT_TRUE(solver->enabled()) << "the solver is switched on";
    EXPECT_TRUE(ChainOff());
    EXPECT_DOUBLE_EQ(objective->weight, 0.0);
    const Chain& chain = picking->IKSegments[0];
    EXPECT_EQ(chain._pickingObject.get(), head);
    EXPECT_EQ(chain._targetObject.get(), objective->target.get());
    EXPECT_DOUBLE_EQ(chain._targetWeight, 0.8);
    EXPECT_EQ(chain._targetObjective, objective);
    EXPECT_EQ(picking->IKSegments[1]._pickingObject.get(), nullptr) << "a name without a segment binds nothing";
    EXPECT_LT(glm::distance(head->position(), rest), 1e-6f) << "an inert chain leaves the pose alone";
}

TEST_F(PickingChain, TheNearestChainWithinReachOfTheTouchIsTheCandidate) {
    // A second chain on Neck's own objective.
    auto neckReach = std::make_shared<engine::IKObjective>(engine::IKObjective::Kind::Position);
    neckReach->weight = 1.0;
    solver->FindSegment("Neck")->objectives.push_back(neckReach);
    // The solver and the picking component both have to take in the new objective: first the
    // solver binds it, then setting the target again lets chain 2 find it.
    solver->Bind();
    picking->IKSegments[2] = Chain{{"Neck"}};
    picking->SetCommunicationTarget(pet);
    const glm::vec3 neck = pet->transform()->FindDeep("Neck")->position();

    struct Case {
        glm::vec3 touch;
        int chain;
    };
    // The reach is exclusive, as a touch exactly at the range finds nothing. Of several chains the
    // nearer one wins: 0.01 below Neck is 0.11 from Head, so chain 2 is taken. At the midpoint
    // both are 0.05 away and the lower index stays.
    const float range = picking->PickingRange;
    for (const Case& c : {Case{rest + glm::vec3(0.0f, 0.0f, 0.03f), 0}, Case{neck + glm::vec3(0.0f, -0.01f, 0.0f), 2},
                          Case{(rest + neck) * 0.5f, 0},  // equal distances: the first chain
                          Case{rest + glm::vec3(0.0f, 0.0f, range), -1}, Case{rest + glm::vec3(0.0f, 1.0f, 0.0f), -1}}) {
        picking->IsIK(Hand(c.touch));
        EXPECT_EQ(picking->PickingIK(), c.chain) << c.touch.x << "," << c.touch.y << "," << c.touch.z;
        EXPECT_EQ(picking->IsPickingTarget(), c.chain != -1);
        // `left` starts with the opposite of what is expected, so the check fails if the call does
        // not write it.
        bool left = true, right = false;
        picking->GetPickingCheekHand(left, right);
        EXPECT_EQ(right, c.chain != -1) << "the right hand takes a chain";
        EXPECT_FALSE(left);
    }
    // Without a hand the earlier candidate must be dropped and not kept from the last touch.
    picking->IsIK(nullptr);
    EXPECT_EQ(picking->PickingIK(), -1);
    picking->CheckPickingTarget(nullptr, Hand(rest), false);
    EXPECT_EQ(picking->PickingIK(), 0) << "the check tests the chains with the right hand";
}

TEST_F(PickingChain, AHeldChainRisesToItsWeightFollowsTheFingerAndEasesBackWhenLetGo) {
    picking->IsIK(Hand(rest));
    ASSERT_EQ(picking->PickingIK(), 0);
    // The finger takes the head forward and a little down, within the chain's reach.
    picking->StartPicking(nullptr, [](const glm::vec3& start, const glm::vec3& range) {
        return start + range * 0.5f + glm::vec3(0.0f, -0.05f, 0.0f);
    });
    ASSERT_TRUE(picking->IsPickingNow());
    EXPECT_TRUE(ChainOn());
    // The callback gets the target's starting point and a vector of length IK_RANGE that points
    // along z for this model. The result is half of that forward and 0.05 down, and it is applied
    // at the start, before a frame has passed.
    const glm::vec3 held = rest + glm::vec3(0.0f, -0.05f, TouchCommunicationPicking::IK_RANGE * 0.5f);
    EXPECT_LT(glm::distance(objective->target->position(), held), 1e-6f) << "the right notify serves without a left one";

    picking->IsIK(nullptr);
    EXPECT_EQ(picking->PickingIK(), 0) << "candidates stay while a picking runs";
    double last = picking->PickingIKWeight();
    bool rising = true;
    ASSERT_TRUE(FramesUntil([&] {
        // Collected inside the wait, so that a drop in any of its frames is noticed and not only a
        // wrong final value.
        rising = rising && picking->PickingIKWeight() >= last;
        last = picking->PickingIKWeight();
        return picking->PickingIKWeight() >= 0.8;
    }));
    EXPECT_TRUE(rising);
    // One frame past the authored weight, in which a rise without a limit would go beyond 0.8.
    Frame();
    EXPECT_DOUBLE_EQ(picking->PickingIKWeight(), 0.8) << "never beyond the authored weight";
    EXPECT_DOUBLE_EQ(objective->weight, 0.8);
    // At a weight of 0.8 the head covers 80 percent of the way from its rest to the held point, so
    // it does not reach the finger's target itself.
    EXPECT_LT(glm::distance(head->position(), glm::mix(rest, held, 0.8f)), 1e-3f) << "the solver pulls the head";

    picking->EndPicking();
    ASSERT_TRUE(FramesUntil([&] { return ChainOff(); }));
    EXPECT_DOUBLE_EQ(picking->PickingIKWeight(), 0.0);
    EXPECT_DOUBLE_EQ(objective->weight, 0.0);
    // The target has to return as well as the weight; otherwise the next picking would start from
    // where the last one let go.
    EXPECT_LT(glm::distance(objective->target->position(), rest), 1e-5f) << "the target eased back to where it started";
    Frame();
    EXPECT_LT(glm::distance(head->position(), rest), 1e-5f);
}

TEST_F(PickingChain, LettingGoDuringTheRiseFadesFromTheWeightReached) {
    picking->IsIK(Hand(rest));
    picking->StartPicking([](const glm::vec3& start, const glm::vec3&) { return start; }, nullptr);
    // Two frames are enough for a weight above 0 but far below 0.8, so the fade begins in the
    // middle of the rise.
    Frame();
    Frame();
    const double reached = picking->PickingIKWeight();
    ASSERT_GT(reached, 0.0);
    ASSERT_LT(reached, 0.8);
    picking->EndPicking();
    Frame();
    // One frame of fading takes off 2 / 60, about 0.033, from the weight that was reached. A fade
    // that began at 0.8 would make the head jump.
    EXPECT_NEAR(picking->PickingIKWeight(), reached - 2.0 * kFrame, 1e-6);
    ASSERT_TRUE(FramesUntil([&] { return ChainOff(); }));
    EXPECT_DOUBLE_EQ(picking->PickingIKWeight(), 0.0);
}

TEST_F(PickingChain, CheeksWinOverAChainAndASecondStartDoesNothing) {
    // Cheek bones on the same model: Head doubles as both cheeks.
    picking->LeftCheekName = picking->RightCheekName = "Head";
    // The cheek bones are looked up by name when the target is set, so the new names need it set
    // again.
    picking->SetCommunicationTarget(pet);
    picking->CheckPickingTarget(nullptr, Hand(rest), true);
    ASSERT_EQ(picking->PickCheek(), 3);
    // Cheeks and chain are now candidates at the same time, so the start below really has to
    // choose between them.
    ASSERT_EQ(picking->PickingIK(), 0);
    picking->StartPicking([](const glm::vec3& base, const glm::vec3&) { return base; }, nullptr);
    ASSERT_TRUE(picking->IsPickingNow());
    // A picking is already running. This second start must neither replace it nor fall through to
    // the chain that is still a candidate.
    picking->StartPicking([](const glm::vec3& base, const glm::vec3&) { return base; }, nullptr);
    Frame();
    EXPECT_TRUE(ChainOff()) << "the cheeks were taken, the chain stays off";
    EXPECT_DOUBLE_EQ(picking->PickingIKWeight(), 0.0);
    picking->EndPicking();
    Frame();
}

TEST_F(PickingChain, ANewSessionOnTheSamePetKeepsTheAuthoredWeightAndAnotherPetDropsTheChains) {
    picking->SetCommunicationTarget(nullptr);
    picking->IsIK(Hand(rest));
    EXPECT_EQ(picking->PickingIK(), -1) << "no pet, no chain";
    // Binding again reads a solver whose weight the picking has set to 0. Taking that as the
    // authored weight would leave a chain that can no longer rise, so the first value is kept.
    picking->SetCommunicationTarget(pet);
    EXPECT_DOUBLE_EQ(picking->IKSegments[0]._targetWeight, 0.8) << "the solver holds 0 now; the authored weight is kept";
    picking->IsIK(Hand(rest));
    // Both callbacks may be null: the chain then rises without a finger to follow.
    picking->StartPicking(nullptr, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return picking->PickingIKWeight() >= 0.8; }));
    picking->EndPicking();
    ASSERT_TRUE(FramesUntil([&] { return ChainOff(); }));

    engine::GameObject* plain = engine::GameObject::Create("PlainPet");
    // A bone with a fitting name but no solver: the name alone must not make a chain.
    engine::GameObject::Create("Head", plain);
    picking->SetCommunicationTarget(plain);
    EXPECT_EQ(picking->Solver(), nullptr);
    // The touch lies where the first pet's head rests, so a binding left over from that pet would
    // be found here.
    picking->IsIK(Hand(rest));
    EXPECT_EQ(picking->PickingIK(), -1) << "the first pet's bones are no candidates on a pet without a solver";
}

// A new chain picking while the one let go before still eases back switches that one off first.
TEST_F(PickingChain, PickingAgainWhileTheChainEasesBackRestartsItCleanly) {
    picking->IsIK(Hand(rest));
    picking->StartPicking(nullptr, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return picking->PickingIKWeight() >= 0.8; }));
    picking->EndPicking();
    // One frame into the fade the weight is still about 0.77, so the old routine is running when
    // the next picking begins.
    Frame();
    ASSERT_GT(picking->PickingIKWeight(), 0.0);
    // Candidates can be searched again as soon as the hand has let go; the fade does not block
    // them.
    picking->IsIK(Hand(rest));
    ASSERT_EQ(picking->PickingIK(), 0);
    picking->StartPicking(nullptr, nullptr);
    EXPECT_TRUE(ChainOn());
    EXPECT_NEAR(picking->PickingIKWeight(), 2.0 * kFrame, 1e-6) << "the weight rises again from 0";
    // These frames give a leftover fade the chance to run and switch the chain off under the new
    // picking.
    Frame();
    Frame();
    EXPECT_TRUE(picking->IsPickingNow());
    EXPECT_TRUE(ChainOn()) << "the earlier routine is gone and cannot switch the chain off";
    picking->EndPicking();
    ASSERT_TRUE(FramesUntil([&] { return ChainOff(); }));
}
