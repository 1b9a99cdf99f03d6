// The head's neck drift and the body twist on a packed cat: the numbers the reaction points send
// and what the touch attachment makes of them.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "TouchFixture.h"
#include "care/touch/TouchCommunicationReaction.h"

using namespace Morvane;
using touchtest::Frames;
using touchtest::kFrame;

namespace {

// Fixture for the two reaction points and the attachment they report to. The points are built by
// hand on a packed cat, so a test can pass a direction or a hand straight in and read back either
// the point's own value or what reached the animator.
class Reactions : public touchtest::TouchCat {
protected:
    void SetUp() override {
        TouchCat::SetUp();
        cat = Cat();
        ASSERT_NE(cat, nullptr);
        attachment = Attachment(cat);
        ASSERT_NE(attachment, nullptr);
    }
    // Builds one reaction point for the named bone. The body point gets its capsule before the
    // component itself, because its cube is computed from the capsule's radius and height. The
    // bone name is set before the frame passes; the pet and the attachment are handed over after
    // it.
    template <class R>
    R* Point(const char* bone) {
        engine::GameObject* object = engine::GameObject::Create(std::string(bone) + "Reaction");
        if (std::is_same_v<R, TouchCommunicationReactionBody>) object->AddComponent<engine::CapsuleCollider>();
        R* point = object->template AddComponent<R>();
        point->JointBoneName = bone;
        Frames(1);
        point->SetCommunicationTarget(cat);
        point->SetTouchCommunicationAnime(attachment);
        return point;
    }
    float LR() const { return attachment->MyAnimator()->GetFloat("TouchBodyLR"); }

    engine::GameObject* cat = nullptr;
    TouchCommunicationAttachment* attachment = nullptr;
};

}  // namespace

TEST_F(Reactions, AStrokedHeadDriftsSlowlyWithAFirstStepAndEdgeStates) {
    auto* head = Point<TouchCommunicationReactionHead>("Head");
    ASSERT_EQ(head->transform()->parent()->gameObject()->name(), "Head");
    head->ReactionStrokeAction(true);
    const glm::vec3 leftLow(-0.3f, -0.3f, 0.9f);  // the head's frame is the world's on this cat
    // The frames add up over the rows: 1, then 60, then 300. At 60 frames a second the last row
    // would reach 0.135 + 5 * 0.135 = 0.81 and 0.014 + 5 * 0.07 = 0.364, so it shows the caps of
    // 0.5 and 0.3.
    struct Step { int frames; float x, y; } steps[] = {
        {1, 0.135f + kFrame * 0.135f, 0.014f + kFrame * 0.07f},  // the first step, then the drift
        {59, 0.135f + 60 * kFrame * 0.135f, 0.014f + 60 * kFrame * 0.07f},
        {240, 0.5f, 0.3f},  // capped
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            Frames(1);
            head->DoNeck(leftLow);
        }
        EXPECT_NEAR(head->LastNeckDir().x, s.x, 1e-4f) << "the sent x is its negation";
        EXPECT_NEAR(head->LastNeckDir().y, s.y, 1e-4f);
    }
    Frames(1);
    head->DoNeck({-0.8f, 0.0f, 0.6f});  // far out: still a drift step, the axis turns to its edge state
    EXPECT_EQ(head->HorDir(), TouchCommunicationReactionHead::EStrokeDirection::EDGE);
    EXPECT_NEAR(head->LastNeckDir().y, 0.3f, 1e-4f) << "y = 0 keeps the remembered value";
    // -0.8 + 1 = 0.2. The shift needs the edge state that the call before has set; that call
    // itself still drifted.
    head->DoNeck({-0.8f, 0.0f, 0.6f});
    EXPECT_NEAR(head->LastNeckDir().x, 0.2f, 1e-4f) << "at the edge the value is shifted by one toward the middle";
    head->DoNeck({-0.1f, 0.0f, 0.99f});
    EXPECT_EQ(head->HorDir(), TouchCommunicationReactionHead::EStrokeDirection::FRONT);

    head->ReactionStrokeAction(false);
    EXPECT_EQ(head->LastNeckDir(), glm::vec3(0.0f)) << "a stroke that ends forgets the direction";
    // The end of the stroke cleared the remembered y, so 0.1, too small to count, gives 0 here and
    // not the 0.3 of the stroke above.
    head->DoNeck({-0.3f, 0.1f, 0.95f});
    EXPECT_NEAR(head->LastNeckDir().x, -0.3f, 1e-5f) << "not stroking: the raw value (sent halved, negated)";
    EXPECT_FLOAT_EQ(head->LastNeckDir().y, 0.0f) << "below 0.15 the remembered value";

    head->ReactionStrokeAction(true);  // a new stroke halves what it remembers
    EXPECT_NEAR(head->LastNeckDir().x, -0.15f, 1e-5f);
}

TEST_F(Reactions, TheBodyTwistsByTheTouchInItsCube) {
    auto* body = Point<TouchCommunicationReactionBody>("Spine2");
    EXPECT_NEAR(body->VirtualCube().x, 0.5f * 0.85f, 1e-5f) << "radius 0.5 along y, height 2";
    EXPECT_NEAR(body->VirtualCube().y, 1.0f * 0.5f, 1e-5f);
    engine::Transform* hand = engine::GameObject::Create("Hand")->transform();
    // 0.2125 / 0.425 = 0.5 across the cube, and 2.0 / 0.5 = 4 along it, far enough out to show the
    // limit.
    hand->position(body->GetReactionBasePosition() + glm::vec3(0.2125f, 2.0f, 0.0f));
    body->Reaction(hand, nullptr);
    EXPECT_NEAR(attachment->TwistValue().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(attachment->TwistValue().y, 1.0f) << "limited to -1..1";
    body->ReactionStrokeAction(true);
    EXPECT_TRUE(attachment->_strokeBody);
}

TEST_F(Reactions, TheBodyLeansByTheTravelSinceTheStrokeBeganAndEasesBack) {
    // Three requests without a frame between them: (1 + 0 - 1) / 3 = 0 and 0.3 / 3 = 0.1.
    attachment->DoTwist({1, 0, 0});
    attachment->DoTwist({0, 0.3f, 0});
    attachment->DoTwist({-1, 0, 0});
    EXPECT_FLOAT_EQ(attachment->TwistValue().x, 0.0f) << "a frame's requests are averaged";
    EXPECT_FLOAT_EQ(attachment->TwistValue().y, 0.1f);
    // Ten frames without a request are longer than the 0.1 s pause that keeps a stroke going, so
    // the next request starts a new stroke with 0.4 as its origin.
    Frames(10);

    const float start = LR();
    for (int i = 0; i <= 10; ++i) {  // a stroke from 0.4 to 0.9, then held
        attachment->DoTwist({0.4f + 0.05f * i, 0, 0});
        Frames(1);
    }
    // The extra second lets the animator's value catch up with its goal, 0.9 - 0.4 = 0.5; the
    // twist value alone would be 0.9.
    for (int i = 0; i < 60; ++i) {
        attachment->DoTwist({0.9f, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(LR(), 0.5f, 1e-4f) << "from " << start;
    Frames(6);  // a pause of up to 0.1 s holds the body still
    EXPECT_NEAR(LR(), 0.5f, 1e-4f);
    Frames(60);
    EXPECT_FLOAT_EQ(LR(), 0.0f);

    attachment->SetPlayNoiseAnimation(true);
    // Switching on a second time must not add a second zero request, which the count below would
    // show.
    attachment->SetPlayNoiseAnimation(true);
    attachment->DoTwist({1, 0, 0});
    EXPECT_EQ(attachment->ControlTwist(), 1) << "only the switch's zero request: an idle action mutes the rest";
    EXPECT_EQ(attachment->TwistValue(), glm::vec3(0.0f));
    attachment->SetPlayNoiseAnimation(false);
}

TEST_F(Reactions, TheShoutTurnsTowardTheCameraUnlessAnIdleActionPlays) {
    // The turn is the camera's angle divided by 45 degrees and limited to 1 either way: 30 / 45 =
    // 0.6667, while 60 / 45 would be 1.33.
    struct Case { float degrees, turn; } cases[] = {{30, 0.6667f}, {-30, -0.6667f}, {60, 1.0f}, {0, 0.0f}};
    engine::GameObject* camera = MainCamera({0, 1, 3});
    for (const auto& c : cases) {
        const float a = glm::radians(c.degrees);
        camera->transform()->position(cat->transform()->position() + glm::vec3(3 * std::sin(a), 1, 3 * std::cos(a)));
        bool finished = false;
        attachment->OnShout([&] { finished = true; });
        EXPECT_TRUE(attachment->IsShouting());
        EXPECT_NEAR(attachment->MyAnimator()->GetFloat("TurnDirection"), c.turn, 1e-3f) << c.degrees;
        for (int i = 0; i < 600 && !finished; ++i) Frames(1);
        EXPECT_TRUE(finished) << c.degrees;
        // Back to idle, so that the next case does not start out of this one's shout.
        attachment->MyAnimator()->Play("Idle", 0);
        Frames(2);
    }
    attachment->SetPlayNoiseAnimation(true);
    bool finished = false;
    attachment->OnShout([&] { finished = true; });
    // Two seconds pass to show that the shout is dropped and not merely put off.
    Frames(120);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(attachment->IsShouting());
}
