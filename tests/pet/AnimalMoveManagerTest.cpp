// The move scheduler: one move at a time, the orderly hand-over, forced changes, and the
// locomotion of the move base driving the cat controller's root motion.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Paths.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/body/motion/Interior_Base.h"
#include "pet/body/motion/ShibaDogDatas.h"
#include "pet/PetMotionFixture.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using namespace pettest;

namespace {

// Global because the manager creates the moves from their type, so a test has no constructor
// through which to hand in its own list. SetUp clears it, otherwise entries would carry over
// between tests.
std::vector<std::string> g_log;

// A move that logs how it is left; the base behaviour waits until the pet has stopped.
struct StoppingMove : AnimalMoveCommon {
    // Logs first, then passes `notify` on to the base, which decides when the move may go. Keeping
    // the callback here would leave the hand-over waiting.
    void LeaveMove(std::function<void()> notify) override {
        g_log.push_back("leave stopping");
        AnimalMoveCommon::LeaveMove(std::move(notify));
    }
    // The forced way out. Its separate text lets a test tell from the log which of the two exits
    // the manager took, and in what order.
    void ForceIdle() override {
        g_log.push_back("force stopping");
        AnimalMoveCommon::ForceIdle();
    }
    void Walk(float mps) { SetSpeedAtMps(mps); }
};

// Agrees to go at once, so tests can use it as a neutral move that does not delay the next change.
struct QuickMove : AnimalMoveCommon {
    bool IsSuddenLeave() override { return true; }
};

// A type of its own, so that a cast can tell it from a QuickMove. The reverse does not hold:
// Current<QuickMove> also accepts an OtherMove.
struct OtherMove : QuickMove {};

// Exposes the base's building blocks to the tests.
struct ProbeMove : AnimalMoveCommon {
    bool IsSuddenLeave() override { return true; }
    // Stores the handle in the base's own routine field, so the routine takes the place of one the
    // move would run itself. Running() reports on the routine started last.
    void Run(engine::Routine r) { _moveRoutine = StartRoutine(std::move(r)); }
    bool Running() const { return _moveRoutine.IsRunning(); }
    // Sets the measured speed directly, which lets the stop estimate be tested for a given speed
    // without walking up to it.
    void SetCurrentMps(float mps) { _currentMps = mps; }
    using AnimalMoveCommon::SetTargetDirectionDirect;
};

// Gives null both when no move runs and when the running move is of another type, so one check
// against null covers the two cases.
template <class M>
M* Current(HeadlessPet& pet) {
    return dynamic_cast<M*>(AnimalMoveCommon::CurrentMove(pet.object));
}

// Folds the upper half of the circle to negative angles, so a left turn reads as -90 rather than
// 270. Exactly 180 becomes -180.
float Yaw(const HeadlessPet& pet) {
    float y = pet.object->transform()->eulerAngles().y;
    return y >= 180.0f ? y - 360.0f : y;
}

}  // namespace

class MoveManager : public PetMotionTest {
protected:
    // The base fixture is set up first; the log is emptied afterwards, so anything logged during
    // that setup is dropped too.
    void SetUp() override {
        PetMotionTest::SetUp();
        g_log.clear();
    }
};

// Covers two timings: a request made before the manager's first frame is kept until then, while
// one made after it is carried out inside the call.
TEST_F(MoveManager, AChangeWhileNothingRunsStartsOnceTheManagerHasStartedAndThenInTheSameFrame) {
    HeadlessPet pet;
    bool started = false;
    pet.manager->ChangeAnimalMove<QuickMove>([&](QuickMove*) { started = true; });
    EXPECT_FALSE(started);  // the manager starts with the next frame
    Frames(1);
    EXPECT_TRUE(started);
    EXPECT_NE(pet.Driver(), nullptr);  // the manager adds the animation driver

    HeadlessPet second("Cat2");
    Frames(1);
    second.manager->ChangeAnimalMove<QuickMove>([&](QuickMove* m) { started = m != nullptr; });
    // No frame runs between the request and this check.
    EXPECT_NE(Current<QuickMove>(second), nullptr);
}

// The waiting place holds one request. A newer one pushes out the older, whose owner hears of it
// through the cancel callback and never sees its move start.
TEST_F(MoveManager, TwoChangesInOneFrameWhileAMoveRunsStartOnlyTheNewest) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<QuickMove>();
    Frames(2);
    int startedB = 0, cancelledB = 0, startedC = 0, cancelledC = 0;
    pet.manager->ChangeAnimalMove<StoppingMove>([&](StoppingMove*) { ++startedB; }, [&] { ++cancelledB; });
    pet.manager->ChangeAnimalMove<OtherMove>([&](OtherMove*) { ++startedC; }, [&] { ++cancelledC; });
    // The cancel comes from inside the second call, before any frame has run; the later check
    // makes sure it is not repeated.
    EXPECT_EQ(cancelledB, 1);
    Frames(3);
    EXPECT_EQ(startedB, 0);
    EXPECT_EQ(cancelledB, 1);
    EXPECT_EQ(startedC, 1);
    EXPECT_EQ(cancelledC, 0);
    EXPECT_NE(Current<OtherMove>(pet), nullptr);
    // Exactly one move component may remain: the old move is gone, and the cancelled one left
    // nothing on the object.
    EXPECT_EQ(pet.object->GetComponents<AnimalMoveCommon>().size(), 1u);
}

TEST_F(MoveManager, ASuddenMoveGoesInTheFrameOfTheChangeWhileTheBaseMoveFirstStops) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<QuickMove>();
    Frames(2);
    // The walk is ordered in the start callback, which receives the new move once it exists.
    pet.manager->ChangeAnimalMove<StoppingMove>([](StoppingMove* m) { m->Walk(1.0f); });
    Frames(1);
    ASSERT_NE(Current<StoppingMove>(pet), nullptr);
    Frames(60);
    // Without a real walk the move would have nothing to stop, and the delay tested below would
    // not occur.
    ASSERT_TRUE(Current<StoppingMove>(pet)->IsWalkMove());

    pet.manager->ChangeAnimalMove<QuickMove>();
    Frames(1);
    EXPECT_NE(Current<StoppingMove>(pet), nullptr) << "a walking base move stops before it goes";
    int frames = FramesUntil([&] { return Current<QuickMove>(pet) != nullptr; });
    // The lower bound shows that the pet took time to stop, the upper one that it did not hang:
    // 120 frames are two seconds.
    EXPECT_GT(frames, 5);
    EXPECT_LE(frames, 120);
    // One entry means one orderly leave, with no forced exit mixed in.
    EXPECT_EQ(g_log, std::vector<std::string>{"leave stopping"});
    EXPECT_FALSE(pet.animator->GetCurrentAnimatorStateInfo(0).IsName("WalkRun"));
}

// The force is remembered rather than lost when there is no move to force out. It is spent on the
// next hand-over, even if that one was requested in the ordinary way.
TEST_F(MoveManager, AForcedChangeWithNothingRunningForcesTheNextChangeToo) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMoveForce<StoppingMove>([](StoppingMove* m) { m->Walk(1.0f); });
    Frames(30);
    pet.manager->ChangeAnimalMove<QuickMove>();
    // One frame is too short for a walking pet to stop, so finding the new move here already
    // points to a forced exit. The log confirms it.
    Frames(1);
    EXPECT_NE(Current<QuickMove>(pet), nullptr) << "the walking move was not let to leave";
    EXPECT_EQ(g_log, std::vector<std::string>{"force stopping"});

    pet.manager->ChangeAnimalMove<StoppingMove>();  // the force was used up by that hand-over
    Frames(2);
    pet.manager->ChangeAnimalMove<QuickMove>();
    Frames(3);
    // The log is not cleared in between: the first entry comes from the forced hand-over, the
    // second shows that the next one was orderly again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"force stopping", "leave stopping"}));
}

// Disturbs a float parameter and several layers first, so that the return to the rest states
// cannot pass by accident.
TEST_F(MoveManager, ForcedIdleResetsEveryParameterAndPlaysTheFourLayerStates) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<QuickMove>();
    Frames(2);
    pet.animator->SetFloat("JumpHeight", 0.7f);
    pet.animator->SetTrigger("ToSitSide");
    pet.animator->SetTrigger("ToEyeClose");
    pet.animator->SetTrigger("AddShout");
    Frames(40);
    // Confirms that the body really left idle before it is forced back.
    ASSERT_TRUE(pet.In("SitSide_Idle"));
    pet.manager->ChangeAnimalMoveForce<AnimalMoveForceIdle>();
    Frames(2);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("JumpHeight"), 0.0f);
    EXPECT_TRUE(pet.In("Idle"));
    EXPECT_TRUE(pet.In("Add_DefaultFace", 1));
    EXPECT_TRUE(pet.In("Jaw FeelingGood", 2));
    EXPECT_TRUE(pet.In("EyeIdle", 3));
}

TEST_F(MoveManager, DestroyMoveLeavesThePetInForcedIdle) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<StoppingMove>([](StoppingMove* m) { m->Walk(1.0f); });
    Frames(30);
    // Removing the move does not leave the pet without one: a forced idle takes its place, and the
    // walking move goes by force without stopping first.
    pet.manager->DestroyMove();
    Frames(2);
    EXPECT_NE(Current<AnimalMoveForceIdle>(pet), nullptr);
    EXPECT_EQ(g_log, std::vector<std::string>{"force stopping"});
    EXPECT_FALSE(pet.manager->HasPendingChange());
}

// Neither call needs a frame. With no piece the callback still comes, carrying null, so a caller
// waiting for it is not left hanging.
TEST_F(MoveManager, SetInteriorHandsThePetToThePieceOrCallsBackWithNone) {
    HeadlessPet pet;
    auto* piece = engine::GameObject::Create("Bed")->AddComponent<Interior_Base>();
    std::vector<Interior_Base*> started;
    pet.manager->SetInterior(piece, [&](Interior_Base* p) { started.push_back(p); });
    pet.manager->SetInterior(nullptr, [&](Interior_Base* p) { started.push_back(p); });
    EXPECT_EQ(started, (std::vector<Interior_Base*>{piece, nullptr}));
}

TEST_F(MoveManager, WithoutTheJostleTemplateThePetsMoveAndItsAbsenceIsLoggedOnce) {
    // A content folder without the jostle package.
    std::filesystem::create_directories(testsupport::TestFolder() + "/no_content/AssetBundles/Android");
    // The path has to point to the empty folder before the loader is initialised below, and the
    // capture must exist by then to see what is logged.
    engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/no_content");
    engine::LogCapture log;
    AssetBundleLoader::Init();
    // Two pets, because with a single one a message per pet would look the same as a message
    // logged once.
    HeadlessPet a("CatA"), b("CatB");
    a.manager->ChangeAnimalMove<AnimalMoveTargetPosition>([](AnimalMoveTargetPosition* m) { m->SetTarget({0, 0, 1}); });
    Frames(120);
    EXPECT_EQ(log.Count("JostleManager"), 1);
    // The target is one metre ahead and two seconds have passed, so half the way shows that the
    // pet still walks without the package.
    EXPECT_GT(a.Position().z, 0.5f);
}

TEST_F(MoveManager, WithTheContentSetEveryPetCarriesTheJostleTemplate) {
    testsupport::UseBuiltStreamingAssets();
    engine::LogCapture log;
    AssetBundleLoader::Init();
    HeadlessPet a("CatA"), b("CatB");
    Frames(10);
    EXPECT_EQ(log.Count("JostleManager"), 0);
    // "(Clone)" is the suffix of an instantiated template, so each pet has its own copy as a
    // child.
    EXPECT_TRUE(a.object->transform()->Find("JostleManager(Clone)"));
    EXPECT_TRUE(b.object->transform()->Find("JostleManager(Clone)"));
}

// ---- locomotion ---------------------------------------------------------------------------------

TEST_F(MoveManager, APetOrderedToAPointWalksThereAndStopsWithinTheStopEstimate) {
    // Straight ahead, ahead to the right and ahead to the left, so the walk is tested with and
    // without a turn.
    const glm::vec3 targets[] = {{0, 0, 3}, {2, 0, 2}, {-1.5f, 0, 2.5f}};
    for (float scale : {1.0f, 0.7f}) {
        for (glm::vec3 target : targets) {
            HeadlessPet pet("Cat", scale);
            pet.manager->ChangeAnimalMove<AnimalMoveTargetPosition>([&](AnimalMoveTargetPosition* m) { m->SetTarget(target); });
            Frames(2);
            auto* move = Current<AnimalMoveTargetPosition>(pet);
            ASSERT_NE(move, nullptr);
            float estimateAtSpeed = 0.0f, fastest = 0.0f;
            // The condition also collects data at each poll. It asks for a speed above 1 first,
            // because a pet that has not set off yet is not walking either and would end the wait
            // at once.
            int frames = FramesUntil([&] {
                fastest = std::max(fastest, move->CurrentMps());
                // Overwritten as long as the pet is near its full 1.5 m/s, so what remains is the
                // estimate from the last fast frame, before it slowed down.
                if (move->CurrentMps() > 1.4f) estimateAtSpeed = move->EstimateStopRange(0.0f);
                return fastest > 1.0f && !move->IsWalkMove();
            });
            ASSERT_LT(frames, 1200) << "never stopped";
            EXPECT_NEAR(fastest, 1.5f, 0.01f);
            EXPECT_GT(estimateAtSpeed, ShibaDogDatas::GetStopMomentum(scale));
            // Height is left out on both sides; the distance is measured on the ground.
            float miss = glm::length(glm::vec3(target.x, 0, target.z) - glm::vec3(pet.Position().x, 0, pet.Position().z));
            EXPECT_LT(miss, estimateAtSpeed + 0.05f) << "target " << target.x << "," << target.z << " scale " << scale;
            engine::Object::DestroyImmediate(pet.object);
        }
    }
}

// A point beside or behind the pet, closer than the walk's turning circle: the walk ends there
// and does not circle it; a point ahead is reached without stopping on the way.
TEST_F(MoveManager, AWalkToAPointBesideThePetArrivesInsteadOfCirclingIt) {
    // Targets at the pet's side, close in front of it and behind it, with speeds that make the
    // turning circle matter.
    const struct { glm::vec3 target; float mps; } rows[] = {
        {{0.4f, 0, 0.9f}, 0.7f}, {{0.4f, 0, 0.9f}, 1.0f}, {{-0.3f, 0, 0.2f}, 0.7f},
        {{0.5f, 0, 0}, 1.5f},    {{0, 0, -0.6f}, 0.5f},   {{0.2f, 0, 0.5f}, 0.4f},
    };
    for (float scale : {1.0f, 0.7f}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "target " << row.target.x << "," << row.target.z << " at " << row.mps
                                            << " m/s, scale " << scale);
            HeadlessPet pet("Cat", scale);
            pet.manager->ChangeAnimalMove<ProbeMove>();
            Frames(2);
            auto* move = Current<ProbeMove>(pet);
            // Runs the base's walk routine directly, without a move that would add its own
            // stopping on top.
            move->Run(move->OnMoveTarget(row.target, row.mps, 0.0f, nullptr));
            ASSERT_LE(FramesUntil([&] { return !move->Running(); }, 60 * 10), 60 * 10);
            // Read without a frame in between. The routine ends while the pet still has its speed,
            // so position and estimate must belong to the same moment.
            const float stop = move->EstimateStopRange(0.0f);
            const glm::vec3 at = pet.Position();
            // Arrival means that the remaining distance is no longer than the way the pet needs to
            // stop.
            EXPECT_LE(glm::length(glm::vec2(row.target.x - at.x, row.target.z - at.z)), stop + 1e-4f);
            EXPECT_FLOAT_EQ(move->TargetMps(), row.mps) << "the walk leaves its speed set";
            engine::Object::DestroyImmediate(pet.object);
        }
    }
}

TEST_F(MoveManager, TheGroundSpeedIsTheAskedSpeedAtEveryModelScale) {
    for (float scale : {1.0f, 0.6f}) {
        for (float mps : {0.3f, 0.8f, 1.0f, 2.5f}) {
            HeadlessPet pet("Cat", scale);
            pet.manager->ChangeAnimalMove<StoppingMove>([&](StoppingMove* m) { m->Walk(mps); });
            Frames(120);  // past the walk start, at speed
            // Sixty frames are one second, so the metres covered equal the speed in m/s. The
            // tolerance is two percent: at 2.5 m/s the pet may be off by 0.05 m. Measuring z alone
            // is enough because it walks straight ahead.
            float z0 = pet.Position().z;
            Frames(60);
            EXPECT_NEAR(pet.Position().z - z0, mps, mps * 0.02f) << mps << " m/s at scale " << scale;
            engine::Object::DestroyImmediate(pet.object);
        }
    }
}

TEST_F(MoveManager, ADirectionAtStandstillTurnsOnTheSpotAndWalkingEndsTheTurn) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<ProbeMove>();
    Frames(2);
    auto* move = Current<ProbeMove>(pet);
    // The target lies on the right, at 90 degrees, and the 5 matches the tolerance in the yaw
    // check below.
    move->Run(move->OnTurnTarget({3, 0, 0}, 5.0f, nullptr));
    bool turned = false;
    FramesUntil([&] { return !move->Running(); }, 600);
    EXPECT_FALSE(move->Running());
    EXPECT_NEAR(Yaw(pet), 90.0f, 5.0f);
    EXPECT_NEAR(glm::length(pet.Position()), 0.0f, 0.01f) << "a turn on the spot does not walk";

    // With no speed set, a direction alone must bring up the turn state.
    move->SetTargetDirectionDirect(-0.5f, 1.0f);
    int frames = FramesUntil([&] { return pet.In("Turn"); }, 120);
    ASSERT_LE(frames, 120);
    turned = true;
    move->SetSpeedAtMps(1.0f);
    Frames(1);
    // A single frame after the speed is set, the turn value must be gone, or it would go on
    // steering the pet as it walks off.
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("TurnDirection"), 0.0f);
    Frames(30);
    EXPECT_TRUE(turned && move->IsWalkMove());
    EXPECT_GT(pet.animator->GetFloat("Speed"), 0.1f);
}

TEST_F(MoveManager, ASharpTurnSlowsTheWalkTowardsThreeTenthsButNotDuringTheWalkStart) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<ProbeMove>();
    Frames(2);
    auto* move = Current<ProbeMove>(pet);
    move->SetSpeedAtMps(1.2f);
    move->SetTargetDirectionDirect(0.6f, 1.0f);
    float fastestInStart = 0.0f;
    for (int f = 0; f < 40; ++f) {
        Frames(1);
        // Samples the speed only during the walk start, which has to reach the full 1.2 although
        // the sharp direction is already set.
        if (move->IsWalkStart()) fastestInStart = std::max(fastestInStart, move->CurrentMps());
    }
    EXPECT_NEAR(fastestInStart, 1.2f, 0.01f);
    Frames(180);
    EXPECT_NEAR(move->CurrentMps(), 0.3f, 0.02f);
    // The asked speed is not overwritten by the slowdown: once the direction is straight, the pet
    // returns to 1.2 without a new order.
    move->SetTargetDirectionDirect(0.0f, 1.0f);
    Frames(120);
    EXPECT_NEAR(move->CurrentMps(), 1.2f, 0.01f);
}

TEST_F(MoveManager, TargetsAndEstimates) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<ProbeMove>();
    Frames(2);
    auto* move = Current<ProbeMove>(pet);
    move->SetTargetDirection(270.0f, false);
    // Consistent with degrees divided by 180 and limited to 1: 270 / 180 = 1.5 becomes 1. In the
    // next case 90 / 180 = 0.5, and the flag turns the sign.
    EXPECT_FLOAT_EQ(move->TargetDirection(), 1.0f);
    move->SetTargetDirection(90.0f, true);
    EXPECT_FLOAT_EQ(move->TargetDirection(), -0.5f);

    float range, angle;
    glm::vec3 cross;
    // The target is 5 m up, which must not count: the range is 2, not the roughly 5.4 of the full
    // distance. The angle has no sign, so left and right must be read from cross.y.
    move->ToTargetParameter({-2, 5, 0}, range, angle, cross);
    EXPECT_FLOAT_EQ(range, 2.0f);
    EXPECT_NEAR(angle, 90.0f, 1e-3f);
    EXPECT_LT(cross.y, 0.0f) << "a target on the left gives a negative direction";

    move->SetMinimumSpeed(false);
    EXPECT_FLOAT_EQ(move->TargetSpeed(), 0.11f);
    EXPECT_FLOAT_EQ(move->TargetMps(), 0.367f);

    // A standing pet's estimate is the simulated sum only; a walking one adds the slide.
    move->SetCurrentMps(0.05f);
    float standing = move->EstimateStopRange(0.0f);
    // At 0.05 m/s one thirtieth of a second covers about 0.002 m, so the estimate has to stay
    // close to zero.
    EXPECT_NEAR(standing, 0.05f / 30.0f + 0.0f, 0.01f);
    EXPECT_LT(standing, ShibaDogDatas::GetStopMomentum(1.0f));
    move->SetCurrentMps(1.0f);
    float walking = move->EstimateStopRange(0.0f);
    EXPECT_GT(walking, ShibaDogDatas::GetStopMomentum(1.0f));
    EXPECT_FLOAT_EQ(move->EstimateStopRange(0.0f), walking);  // cached for the same speed
}

// The result is the amount to add, not the new value, which is why equal inputs give 0. A
// difference of 1 yields 0.5 * 15 / 60 = 0.125. For 0.03 the same factor would give just 0.00375,
// so the rest is taken whole and the value arrives instead of creeping, in either direction.
TEST_F(MoveManager, SmoothValueTakesTheLastSmallPieceWhole) {
    EXPECT_FLOAT_EQ(AnimalMoveCommon::SmoothValue(0.0f, 1.0f, 0.5f, 15.0f, 1.0f / 60.0f), 0.125f);
    EXPECT_FLOAT_EQ(AnimalMoveCommon::SmoothValue(0.0f, 0.03f, 0.5f, 15.0f, 1.0f / 60.0f), 0.03f);
    EXPECT_FLOAT_EQ(AnimalMoveCommon::SmoothValue(0.0f, -0.03f, 0.5f, 15.0f, 1.0f / 60.0f), -0.03f);
    EXPECT_FLOAT_EQ(AnimalMoveCommon::SmoothValue(2.0f, 2.0f, 0.5f, 15.0f, 1.0f / 60.0f), 0.0f);
}

TEST_F(MoveManager, AroundATargetWithACallbackReturningItsPointEndsAtTheFirstArrival) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<ProbeMove>();
    Frames(2);
    auto* move = Current<ProbeMove>(pet);
    int calls = 0;
    // Returning the point unchanged tells the routine to end; a different point would be a further
    // goal. Hence the single call expected below.
    move->Run(move->OnAroundTarget({1, 0, 2}, {0, 0, 2}, 0.8f, 10.0f, 0.1f, [&](glm::vec3 p) {
        ++calls;
        return p;
    }));
    FramesUntil([&] { return !move->Running(); }, 900);
    EXPECT_FALSE(move->Running());
    EXPECT_EQ(calls, 1);
    // Position relative to the centre of the circle, so the angle below is measured around that
    // centre.
    glm::vec3 p = pet.Position() - glm::vec3(0, 0, 2);
    // The target lies in the +x direction from the centre, so 0 degrees means exactly on its side.
    float theta = glm::degrees(std::acos(glm::dot(glm::normalize(glm::vec3(p.x, 0, p.z)), glm::vec3(1, 0, 0))));
    EXPECT_LT(theta, 45.0f) << "ended on the target's side of the centre";
}

TEST_F(MoveManager, RandomGoalsStayInsideTheAreaLimit) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<AnimalMoveRandom>(
        [](AnimalMoveRandom* m) { m->SetMoveParameter({5, 0, 0}, {3, 3}, {0.5f, 1.5f}); });
    Frames(2);
    auto* move = Current<AnimalMoveRandom>(pet);
    ASSERT_NE(move, nullptr);
    // Starts above any permitted x, so the first goal replaces it. The final check on it excludes
    // a generator that returns nothing but the limit itself.
    float smallest = 10.0f;
    for (int i = 0; i < 300; ++i) {
        glm::vec3 g = move->NextGoal();
        EXPECT_LE(g.x, 3.0f);
        EXPECT_LE(std::fabs(g.z), 3.0f);
        smallest = std::min(smallest, g.x);
    }
    EXPECT_LT(smallest, 3.0f);  // draws below the limit stay where they fell
}

TEST_F(MoveManager, IdleAfterAWalkStopsAndKeepsItsLastDirection) {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<ProbeMove>();
    Frames(2);
    auto* walker = Current<ProbeMove>(pet);
    walker->SetSpeedAtMps(1.0f);
    walker->SetTargetDirectionDirect(0.2f, 1.0f);
    Frames(90);
    pet.manager->ChangeAnimalMove<AnimalMoveIdle>();
    Frames(2);
    auto* idle = Current<AnimalMoveIdle>(pet);
    ASSERT_NE(idle, nullptr);
    // The target speed drops to zero as soon as the idle move runs, while the pet itself may still
    // be slowing down; the wait below covers that part.
    EXPECT_FLOAT_EQ(idle->TargetMps(), 0.0f);
    FramesUntil([&] { return !idle->IsWalkMove(); }, 300);
    EXPECT_FALSE(idle->IsWalkMove());
    EXPECT_TRUE(pet.In("Idle"));
}

TEST_F(MoveManager, ASceneSwitchForceIdlesAKeptPetButAnAddedSceneDoesNot) {
    // The scene builders create nothing and just report success, so the pet is the one object that
    // matters here.
    engine::SceneManager::RegisterScene("Room", [](engine::Scene) { return true; });
    engine::SceneManager::RegisterScene("RoomCommon", [](engine::Scene) { return true; });
    engine::SceneManager::RegisterScene("Kennel", [](engine::Scene) { return true; });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Kennel"));
    HeadlessPet pet;
    // Without this the pet would be destroyed together with its scene when "Room" replaces it, and
    // there would be nothing left to check.
    engine::Object::DontDestroyOnLoad(pet.object);
    Frames(2);
    pet.manager->ChangeAnimalMove<StoppingMove>([](StoppingMove* m) { m->Walk(1.0f); });
    Frames(30);
    ASSERT_TRUE(engine::SceneManager::LoadScene("RoomCommon", engine::LoadSceneMode::Additive));
    // The added scene is even made the active one, and the walk must still go on: a change of
    // active scene alone is no reason to force the pet idle.
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("RoomCommon")));
    Frames(2);
    EXPECT_NE(Current<StoppingMove>(pet), nullptr);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Room"));  // the previous scene is unloaded: no name
    Frames(2);
    EXPECT_NE(Current<AnimalMoveForceIdle>(pet), nullptr);
    // One entry for both switches, so the additive load did not touch the move and the replacing
    // load forced it out once.
    EXPECT_EQ(g_log, std::vector<std::string>{"force stopping"});
}
