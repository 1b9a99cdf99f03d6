// The led pet's rules that need no walk around them: the tension decision, the late heading, the
// bookkeeping of distance and points, the steering's heading correction, the camera orbit, the
// head's look decision and the lead controller without a rope.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "pet/PetMotionFixture.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalAnimation.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayCamera.h"
#include "walk/WalkwayRopeLead.h"

using Morvane::WalkwayAnimal;
using Morvane::WalkwayAnimalAnimation;
using Morvane::WalkwayAnimalController;
using Morvane::WalkwayCamera;
using Morvane::WalkwayRopeLead;
using Tension = Morvane::WalkwayAnimal::WalkTension;
using pettest::Frames;

namespace {

// Checks each rule by calling the pet, steering, camera, head and lead methods directly with
// chosen inputs, so draws, times and distances are plain arguments and no expectation rests on a
// random number or a walked route. The tension decision, the steering angle and the head decision
// are static functions and need no object; the others run on a component added to a new
// GameObject. Several tests carry state from one call to the next, so their calls must keep their
// order. The fixtures only name the groups of tests.
class LedPet : public pettest::PetMotionTest {};
class WalkSteering : public pettest::PetMotionTest {};
class WalkCamera : public pettest::PetMotionTest {};

}  // namespace

// The rows stand on both sides of each limit: a first draw of 2 still pulls and 3 does not, then a
// second draw of 2 still lags and 3 stays calm. A tired pet skips the pull but can still lag. Any
// phase other than NORMAL goes back to NORMAL whatever the draws, and so does a NORMAL that
// differs from the remembered tension, even with two draws of 0.
TEST(LedPetRules, TheTensionDecisionCalmsAnyPhaseAndDrawsAPullOrALagOnlyFromACalmOne) {
    struct Case {
        Tension current, remembered;
        bool tired;
        int draw, secondDraw;
        Tension expected;
    } cases[] = {
        {Tension::NORMAL, Tension::NORMAL, false, 2, 99, Tension::HIGH},
        {Tension::NORMAL, Tension::NORMAL, false, 0, 99, Tension::HIGH},
        {Tension::NORMAL, Tension::NORMAL, false, 3, 2, Tension::LOW},
        {Tension::NORMAL, Tension::NORMAL, false, 3, 3, Tension::NORMAL},
        {Tension::NORMAL, Tension::NORMAL, true, 2, 50, Tension::NORMAL},  // a tired pet never pulls
        {Tension::NORMAL, Tension::NORMAL, true, 2, 1, Tension::LOW},
        {Tension::HIGH, Tension::HIGH, false, 0, 0, Tension::NORMAL},
        {Tension::LOW, Tension::NORMAL, false, 0, 0, Tension::NORMAL},
        {Tension::NORMAL, Tension::HIGH, false, 0, 0, Tension::NORMAL},  // changed since the last decision
    };
    for (const auto& c : cases)
        EXPECT_EQ(WalkwayAnimal::NextTension(c.current, c.remembered, c.tired, c.draw, c.secondDraw), c.expected)
            << int(c.current) << " " << int(c.remembered) << " " << c.tired << " " << c.draw << " " << c.secondDraw;
}

// 0.15 s is nine frames here, so frame 20 expects 0.11, the steering given at frame 11. Frame 9
// lies exactly on the limit, where float rounding decides, and neither loop checks it.
TEST_F(LedPet, TheHeadingIsTheSteeringOfAFifthOfASecondEarlierAndOlderEntriesGo) {
    auto* animal = engine::GameObject::Create("Pet")->AddComponent<WalkwayAnimal>();
    std::vector<float> taken;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 30; ++frame) taken.push_back(animal->TakeDelayedDirection(frame * dt, 0.01f * frame));
    for (int frame = 0; frame < 9; ++frame) EXPECT_EQ(taken[frame], 0.0f) << "nothing is 0.15 s old yet, frame " << frame;
    // The tolerance of just over one 0.01 step accepts the neighbouring entry when rounding moves
    // the age limit by a frame.
    for (int frame = 10; frame < 30; ++frame)
        EXPECT_NEAR(taken[frame], 0.01f * (frame - 9), 0.0101f) << "the entry taken 0.15 s before, frame " << frame;
    // The used entry and the nine after it make ten; the eleventh allows for the same one-frame
    // rounding.
    EXPECT_LE(animal->DelayList().size(), 11u) << "entries older than the one used are removed";
}

TEST_F(LedPet, BookkeepingCountsForwardDistanceOnlyAndStopsThePurposeDistanceAtThePurpose) {
    auto* animal = engine::GameObject::Create("Pet")->AddComponent<WalkwayAnimal>();
    animal->_walkwayPurpose = {5, 0, 0};
    animal->BookkeepingStep(3.0f, 0.1f);
    // The backward step must neither lower the total nor be owed by later steps: 3, then 4 and 4,
    // give 11.
    animal->BookkeepingStep(-2.0f, 0.1f);
    EXPECT_FLOAT_EQ(animal->TotalWalkRange(), 3.0f) << "moving back along the route counts nothing";
    animal->BookkeepingStep(4.0f, 0.1f);
    animal->BookkeepingStep(4.0f, 0.1f);
    EXPECT_FLOAT_EQ(animal->TotalWalkRange(), 11.0f);
    EXPECT_FLOAT_EQ(animal->WalkPurposeWalk(), 5.0f) << "the purpose distance stops at the purpose";
    // All four steps count their 0.1 s, the backward one too, so time and distance are kept apart.
    EXPECT_FLOAT_EQ(animal->TotalTime(), 0.4f);
    EXPECT_TRUE(animal->IsAchievedPurpose()) << "5 m walked and no counts asked";
}

TEST_F(LedPet, GratificationPointsNeverFallBelowZero) {
    auto* animal = engine::GameObject::Create("Pet")->AddComponent<WalkwayAnimal>();
    animal->IncreaseGratificationPoint(4);
    // 4 - 9 would be -5 but is held at 0. The next gain of 2 then gives 2, which shows that no
    // hidden debt is kept.
    animal->IncreaseGratificationPoint(-9);
    EXPECT_EQ(animal->GratificationPoint(), 0);
    animal->IncreaseGratificationPoint(2);
    EXPECT_EQ(animal->GratificationPoint(), 2);
}

TEST_F(WalkSteering, InsideTheRoadOnlyTheAttractionBendsTheHeadingAndBeyondTheEdgeItIsPushedBack) {
    auto* controller = engine::GameObject::Create("Manager")->AddComponent<WalkwayAnimalController>();
    // RoadWidth 1.5: the edge band starts at 1.35 m; r = 40 degrees.
    struct Case {
        // Attraction and expected heading are in degrees and side is in metres from the middle of
        // the road, positive to the right for all three.
        float attract, side, expected;
    } cases[] = {
        {0.0f, 0.0f, 0.0f},      // no attraction: the camera group's heading exactly
        {10.0f, 1.0f, 16.0f},    // inside: r x 10 / 25
        {-40.0f, -1.0f, -40.0f}, // inside: clamped to 25, the full r
        {0.0f, 1.85f, -20.0f},   // 0.5 m beyond the right edge: 40 x 0.5 back to the left
        {10.0f, 1.85f, -20.0f},  // an attraction to the right does not stop the push-back
        {-10.0f, 1.85f, -16.0f}, // an attraction to the left replaces it
        {-60.0f, 1.85f, -40.0f},
        {0.0f, -1.6f, 10.0f},    // 0.25 m beyond the left edge
        {12.5f, -1.6f, 20.0f},   // an attraction to the right replaces it
        {-5.0f, -1.6f, 10.0f},
        {0.0f, 1.35f, 0.0f},     // at the band's start: a push-back of 0
    };
    // The camera heading passed is 0, so the result is the correction alone. Past the band's start
    // an attraction toward the middle takes the place of the push-back even when it is weaker: at
    // 1.85 m, -10 gives -16 where the push-back alone gives -20.
    for (const auto& c : cases)
        EXPECT_NEAR(controller->CorrectHeading(0.0f, c.attract, c.side, 40.0f), c.expected, 1e-4f)
            << "attract " << c.attract << " side " << c.side;
}

// The signed angle between the pet's forward and the wanted heading is divided by 180, so 36
// degrees give 0.2. 120 degrees would give 0.667 and is held at 0.399.
TEST_F(WalkSteering, TheSteeringAngleIsSignedToThePetsSideAndClamped) {
    glm::vec3 north(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(WalkwayAnimalController::ConductFromHeading(north, 36.0f), 0.2f, 1e-4f);
    EXPECT_NEAR(WalkwayAnimalController::ConductFromHeading(north, -36.0f), -0.2f, 1e-4f) << "left is negative";
    EXPECT_NEAR(WalkwayAnimalController::ConductFromHeading(north, 120.0f), 0.399f, 1e-6f);
    // The difference must be wrapped before it is scaled: 250 degrees is 110 to the left, so the
    // limit is reached on the negative side.
    EXPECT_NEAR(WalkwayAnimalController::ConductFromHeading(north, 250.0f), -0.399f, 1e-6f) << "110 degrees to the left";
    EXPECT_NEAR(WalkwayAnimalController::ConductFromHeading(glm::vec3(1.0f, 0.3f, 0.0f), 90.0f), 0.0f, 1e-4f)
        << "the heading is compared in the ground plane";
}

TEST_F(WalkCamera, TheOrbitTurnsWithOneButtonOrTheLeadDragAndWrapsKeepingItsSign) {
    auto* camera = engine::GameObject::Create("Manager")->AddComponent<WalkwayCamera>();
    const float dt = 0.5f;
    EXPECT_FLOAT_EQ(camera->StepOrbit(0.0f, true, false, false, 0.0f, dt), -90.0f);
    // The large drag of 5 would show at once in the result if it were added to the button's turn.
    EXPECT_FLOAT_EQ(camera->StepOrbit(0.0f, false, true, true, 5.0f, dt), 90.0f) << "a button hides the drag";
    // The drag stays hidden here as well, although the two buttons leave no turn of their own.
    EXPECT_FLOAT_EQ(camera->StepOrbit(10.0f, true, true, true, 5.0f, dt), 10.0f) << "both buttons cancel out";
    EXPECT_FLOAT_EQ(camera->StepOrbit(0.0f, false, false, true, 0.5f, dt), 30.0f) << "drag x FreeCameraSpeed";
    EXPECT_FLOAT_EQ(camera->StepOrbit(0.0f, false, false, false, 0.5f, dt), 0.0f) << "a drag without holding the lead";
    // 350 + 90 = 440 wraps to 80. The mirrored case below wraps -440 to -80 and not to 280, so the
    // angle keeps the direction it was turned in.
    EXPECT_FLOAT_EQ(camera->StepOrbit(350.0f, false, true, false, 0.0f, dt), 80.0f);
    EXPECT_FLOAT_EQ(camera->StepOrbit(-350.0f, true, false, false, 0.0f, dt), -80.0f);
}

// The same vector goes through all the calls, since each swing picks its side from the sign the
// last one left in x.
TEST(WalkAnimation, ALookDecisionEndsTheLookOneTimeInFourAndSwingsTheHeadAcross) {
    glm::vec3 d(0.0f);
    // A first draw of 75 ends the look and leaves the vector untouched, while 74 below still moves
    // the head.
    EXPECT_FALSE(WalkwayAnimalAnimation::AroundDecision(75, 0, 1.0f, d));
    EXPECT_TRUE(d == glm::vec3(0.0f));
    ASSERT_TRUE(WalkwayAnimalAnimation::AroundDecision(74, 49, 0.7f, d));
    EXPECT_FLOAT_EQ(d.x, 0.7f) << "from the middle the first swing goes to the positive side";
    // The new x is the amount itself, limited to 1 and given the opposite sign. It is not added to
    // the old value, as 0.7 - 1.4 would give -0.7.
    ASSERT_TRUE(WalkwayAnimalAnimation::AroundDecision(0, 10, 1.4f, d));
    EXPECT_FLOAT_EQ(d.x, -1.0f) << "from the positive side to the negative one, at most 1";
    ASSERT_TRUE(WalkwayAnimalAnimation::AroundDecision(0, 10, 1.2f, d));
    EXPECT_FLOAT_EQ(d.x, 1.0f) << "from the negative side back to the positive one";
    ASSERT_TRUE(WalkwayAnimalAnimation::AroundDecision(10, 50, 0.5f, d));
    EXPECT_FLOAT_EQ(d.y, 0.5f) << "50 and above move the head up or down";
    EXPECT_FLOAT_EQ(d.x, 1.0f);
}

TEST(WalkLead, TheLeadKeepsTensionDashAndPauseStateAndReachesZeroWithoutARope) {
    auto* lead = engine::GameObject::Create("Manager")->AddComponent<WalkwayRopeLead>();
    // The lead reports itself initialized once a frame has run on the new component.
    Frames(1);
    ASSERT_TRUE(lead->Initialized());
    EXPECT_FLOAT_EQ(lead->CurrentTension(), 0.65f);
    lead->ChangeLeadTension(true);
    EXPECT_TRUE(lead->IsLongTension());
    EXPECT_FLOAT_EQ(lead->TensionLerp(), 0.0f);
    // The divide is the way from the current tension to the wanted one, and the lerp starts again
    // at 0 to cover it.
    EXPECT_FLOAT_EQ(lead->CurrentDivide(), 0.35f);
    lead->ControlRopeLead(0.0f, 0.3f, 0.1f);
    EXPECT_FLOAT_EQ(lead->TensionLerp(), 0.0f) << "without a rope the change does not advance";
    EXPECT_FLOAT_EQ(lead->GetCarryPosition().x, 0.0f);
    lead->ChangeLeadTension(true);
    EXPECT_FLOAT_EQ(lead->CurrentDivide(), 0.35f) << "the same tension again changes nothing";
    // The current tension never left 0.65 because the lerp did not advance, so no way back remains
    // and the divide is 0.
    lead->ChangeLeadTension(false);
    EXPECT_FALSE(lead->IsLongTension());
    EXPECT_FLOAT_EQ(lead->CurrentDivide(), 0.0f) << "back to RopeLeadTension from the current 0.65";
    lead->SetDashLead(true);
    EXPECT_TRUE(lead->IsDash());
    // A second call with the same value must not work as a toggle.
    lead->SetDashLead(true);
    EXPECT_TRUE(lead->IsDash());
    lead->PauseConduct();
    EXPECT_TRUE(lead->IsPauseConduct());
    lead->ResumeConduct();
    EXPECT_FALSE(lead->IsPauseConduct());
    EXPECT_FLOAT_EQ(lead->GetRopeTensionRange(), 0.0f) << "no walk creates a rope";
}
