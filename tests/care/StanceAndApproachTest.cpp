// The touch mode's stance changes, idle actions and the approach walk on a packed cat.
#include <gtest/gtest.h>

#include <map>

#include "TouchFixture.h"
#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationHumor.h"

using namespace Morvane;
using touchtest::Frames;
using SP = StancePattern;

namespace {

// Runs a step routine of the driver to its end (at most `limit` frames); false when it did not end.

bool RunToEnd(TouchCommunication* mode, engine::Routine routine, int limit = 1200) {
    // The routine runs up to its first wait inside StartRoutine, so one that has nothing to do is
    // over before the loop and uses no frame. The limit keeps a routine that hangs from blocking
    // the whole test run.
    engine::RoutineHandle handle = mode->StartRoutine(std::move(routine));
    for (int i = 0; i < limit && handle.IsRunning(); ++i) Frames(1);
    return !handle.IsRunning();
}

// Fixture that drives the stance and idle action routines without starting the mode itself: the
// parts they need are handed over through SetStanceParts, with a record made here and not taken
// from the save data. The approach test uses just the cat.
class Stances : public touchtest::TouchCat {
protected:
    void SetUp() override {
        TouchCat::SetUp();
        cat = Cat();
        ASSERT_NE(cat, nullptr);
        engine::GameObject* object = engine::GameObject::Create("TouchCommunication");
        mode = object->AddComponent<TouchCommunication>();
        camera = object->AddComponent<TouchCommunicationCamera>();
        humor = engine::GameObject::Create("Humor")->AddComponent<TouchCommunicationHumor>();
        record = std::make_shared<AnimalDataAccessor>(1);
        record->Data().animal = Animal::Cat;
        Frames(1);
        mode->SetStanceParts(Attachment(cat), camera, humor, record);
    }
    // Compares the trigger reserved on the animator. Call it right after StartRoutine with no
    // frame between, while the routine's first trigger is still the reserved one.
    bool Triggered(const char* trigger) {
        return Attachment(cat)->AnimalAnimation()->ReservedTrigger() == trigger;
    }

    engine::GameObject* cat = nullptr;
    TouchCommunication* mode = nullptr;
    TouchCommunicationCamera* camera = nullptr;
    TouchCommunicationHumor* humor = nullptr;
    AnimalDataAccessorPtr record;
};

}  // namespace

TEST_F(Stances, EachChangeFramesTheCameraPlaysItsAnimationsAndSetsTheStanceAtTheEnd) {
    // The rows form a chain: each change starts from the stance the row before has left, and the
    // last one returns to standing, which the checks after the loop need as the current stance.
    // The orbit is off only on the hind legs; the neck is controlled only when sitting, on the
    // hind legs and standing.
    struct Case { SP to; bool orbit, neck; } cases[] = {
        {SP::STANCE_SIT, true, true}, {SP::STANCE_LIE, true, false}, {SP::STANCE_FACEUP, true, false},
        {SP::STANCE_SLEEP, true, false}, {SP::STANCE_HIND, false, true}, {SP::STANCE_STAND, true, true}};
    for (const auto& c : cases) {
        // No frame has run when the next three checks look: the routine's first step has already
        // set the camera going, while the stance is still the old one.
        engine::RoutineHandle change = mode->StartRoutine(mode->ChangeStance(c.to, false));
        EXPECT_EQ(camera->ChangeStance(), c.to);
        EXPECT_FALSE(camera->IsFinishedChangeCamera());
        EXPECT_NE(mode->CurrentStance(), c.to) << "set only once the animation has completed";
        for (int i = 0; i < 1200 && change.IsRunning(); ++i) Frames(1);
        ASSERT_FALSE(change.IsRunning()) << static_cast<int>(c.to);
        EXPECT_EQ(mode->CurrentStance(), c.to);
        EXPECT_TRUE(camera->IsFinishedChangeCamera());
        EXPECT_EQ(camera->IsFreeRotateCamera(), c.orbit) << static_cast<int>(c.to);
        EXPECT_EQ(Attachment(cat)->IsNeckControl(), c.neck) << static_cast<int>(c.to);
    }

    // STANCE_NUM is not a stance that the changes below ask for, so it serves as a mark: if it is
    // still there afterwards, the routine has not touched the camera.
    camera->StartChangeCameraSettings(SP::STANCE_NUM, true);
    EXPECT_TRUE(RunToEnd(mode, mode->ChangeStance(SP::STANCE_STAND, false)));
    EXPECT_EQ(camera->ChangeStance(), SP::STANCE_NUM) << "an unforced change to the current stance does nothing";
    EXPECT_TRUE(RunToEnd(mode, mode->ChangeStance(SP::STANCE_STAND, true)));
    EXPECT_EQ(camera->ChangeStance(), SP::STANCE_STAND) << "a forced one replays it";
}

TEST_F(Stances, FromFaceUpTheCatLiesBeforeItSleepsAndFromLyingItTurnsOverDirectly) {
    ASSERT_TRUE(RunToEnd(mode, mode->ChangeStance(SP::STANCE_LIE, false)));
    mode->StartRoutine(mode->ChangeStance(SP::STANCE_FACEUP, false));
    EXPECT_TRUE(Triggered("ToLieFacedUp")) << "no lie first" << Attachment(cat)->AnimalAnimation()->ReservedTrigger();
    ASSERT_TRUE(RunToEnd(mode, mode->ChangeStance(SP::STANCE_FACEUP, false)));
    // One call covers both parts: the first step asks for lying down, and the same routine then
    // goes on to sleep.
    engine::RoutineHandle sleep = mode->StartRoutine(mode->ChangeStance(SP::STANCE_SLEEP, false));
    EXPECT_TRUE(Triggered("ToDownC")) << "it lies first" << Attachment(cat)->AnimalAnimation()->ReservedTrigger();
    for (int i = 0; i < 1200 && sleep.IsRunning(); ++i) Frames(1);
    EXPECT_EQ(mode->CurrentStance(), SP::STANCE_SLEEP);

    mode->SetStanceParts(nullptr, camera, humor, record);
    // A limit of one frame is enough, since without an attachment the routine gives up at once
    // instead of waiting for an animation.
    EXPECT_TRUE(RunToEnd(mode, mode->ToSitStance(), 1));
    EXPECT_EQ(mode->CurrentStance(), SP::STANCE_SLEEP) << "no attachment: nothing changes";
}

TEST_F(Stances, IdleActionWeightsFollowFullnessAndCleanliness) {
    // Standing and sitting have three actions with a base weight of 33 each. A fullness of 0.65
    // adds 10 to the first and a cleanliness of 0.6 adds 10 to the second, while 0.5 and 0.9 add
    // nothing; both together give 43 + 43 + 33 = 119. The cat's hind stance has a single weight
    // and lying has none, even for a full and dirty cat.
    struct Case { SP stance; float full, clean; std::vector<float> weights; float total; } cases[] = {
        {SP::STANCE_STAND, 0.5f, 0.9f, {33, 33, 33}, 99},
        {SP::STANCE_STAND, 0.65f, 0.9f, {43, 33, 33}, 109},
        {SP::STANCE_SIT, 0.5f, 0.6f, {33, 43, 33}, 109},
        {SP::STANCE_SIT, 0.9f, 0.1f, {43, 43, 33}, 119},
        {SP::STANCE_HIND, 0.9f, 0.1f, {100}, 100},
        {SP::STANCE_LIE, 0.9f, 0.1f, {}, 0},
    };
    for (const auto& c : cases) {
        record->Data().full = c.full;
        record->Data().clean = c.clean;
        auto w = TouchCommunication::GetNoiseWeights(c.stance, record.get());
        EXPECT_EQ(w.weights, c.weights) << static_cast<int>(c.stance) << " " << c.full << "/" << c.clean;
        EXPECT_FLOAT_EQ(w.total, c.total);
    }
    // Without a record no bonus is added, which leaves 3 * 33 = 99.
    EXPECT_EQ(TouchCommunication::GetNoiseWeights(SP::STANCE_SIT, nullptr).total, 99.0f);
    record->Data().animal = Animal::Dog;
    // The hind stance depends on the animal: the dog has two equal actions where the cat has one.
    EXPECT_EQ(TouchCommunication::GetNoiseWeights(SP::STANCE_HIND, record.get()).weights, (std::vector<float>{50, 50}));

    // The fixed seed repeats the same draws on every run. Over 20000 draws a share of 0.361 has a
    // standard deviation of about 0.0034, so the tolerance of 0.015 leaves room for more than four
    // of them and still tells 0.361 from 0.277.
    engine::Random::InitState(11);
    std::map<int, double> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) seen[TouchCommunication::LotteryNoiseAnimation({43, 43, 33}, 119)] += 1.0 / kDraws;
    EXPECT_NEAR(seen[0], 43.0 / 119, 0.015) << "a well-fed dirty cat stretches";
    EXPECT_NEAR(seen[1], 43.0 / 119, 0.015);
    EXPECT_NEAR(seen[2], 33.0 / 119, 0.015);
    // With no weights there is nothing to pick, and -1 is no index, so the result has to be tested
    // before it is used as one.
    EXPECT_EQ(TouchCommunication::LotteryNoiseAnimation({}, 10), -1);
    EXPECT_EQ(TouchCommunication::LotteryNoiseAnimation({0, 0}, 0), 0) << "a draw of 0 is taken by the first weight";
}

TEST_F(Stances, AnIdleActionMutesTheAttachmentAndASecondRequestIsIgnored) {
    record->Data().full = 0.9f;
    engine::RoutineHandle noise = mode->StartRoutine(mode->OnNoiseAnimation());
    EXPECT_TRUE(mode->IsNoiseAnimation());
    EXPECT_TRUE(Attachment(cat)->IsNoiseAnimation());
    // The second routine ends within its first step, so its handle has already stopped although no
    // frame has passed.
    engine::RoutineHandle second = mode->StartRoutine(mode->OnNoiseAnimation());
    EXPECT_FALSE(second.IsRunning()) << "ignored while one plays";
    for (int i = 0; i < 1200 && noise.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(noise.IsRunning());
    EXPECT_FALSE(mode->IsNoiseAnimation());
    EXPECT_FALSE(Attachment(cat)->IsNoiseAnimation());
}

TEST_F(Stances, TheApproachWalksToTheStopEstimatePlusTheNearRangeThenFacesTheCamera) {
    MainCamera({2.0f, 1.0f, 3.0f});
    struct Case { bool pounce; float mps, nearRange; } cases[] = {{false, 1.0f, 0.4f}, {true, 1.5f, 0.4f}, {false, 0.0f, 0.4f}};
    for (const auto& c : cases) {
        // The walk before has moved and turned the cat, so each case puts it back to the same
        // place and heading.
        cat->transform()->position({0, 0, 0});
        cat->transform()->rotation(glm::quat(1, 0, 0, 0));
        auto* manager = AnimalMoveManager::GetMoveManager(cat);
        manager->ChangeAnimalMoveForce<TouchCommunicationApproach>();
        TouchCommunicationApproach* approach = nullptr;
        // The new move does not have to be current as soon as it is requested, so the loop asks
        // again after each frame, for 60 frames at most.
        for (int i = 0; i < 60 && !approach; ++i) {
            Frames(1);
            approach = dynamic_cast<TouchCommunicationApproach*>(AnimalMoveCommon::CurrentMove(cat));
        }
        ASSERT_NE(approach, nullptr);
        const glm::vec3 target(0.0f, 0.0f, 3.0f);
        bool finished = false;
        approach->StartApproach(target, c.pounce, c.mps, c.nearRange, [&] { finished = true; });
        for (int i = 0; i < 1800 && !finished; ++i) Frames(1);
        ASSERT_TRUE(finished) << c.pounce << "/" << c.mps;
        const glm::vec3 at = cat->transform()->position();
        // Height is left out: the range is the distance on the floor.
        const float range = glm::length(glm::vec2(target.x - at.x, target.z - at.z));
        // With no speed the finish is still called, so whoever waits for it is not left hanging.
        // The cat is then still 3 m from the target, and the range checks below would not hold.
        if (c.mps <= 0.0f) {
            EXPECT_LT(glm::length(at), 0.01f) << "no speed: no walk";
            continue;
        }
        EXPECT_LT(range, 1.0f) << "pounce " << c.pounce;
        EXPECT_GT(range, c.pounce ? 0.1f : 0.2f) << "it stops short of the target " << c.pounce;
        glm::vec3 forward = cat->transform()->forward();
        // A cat that stops at z = 2.5 has the camera 2 m to its side and 0.5 m ahead, about 76
        // degrees off its walking direction. The walk alone cannot meet the limit of 15 degrees,
        // so this proves the turn at the end.
        glm::vec3 toCamera = glm::normalize(glm::vec3(2.0f - at.x, 0.0f, 3.0f - at.z));
        EXPECT_GT(glm::dot(glm::normalize(glm::vec3(forward.x, 0, forward.z)), toCamera), std::cos(glm::radians(15.0f)))
            << "it turns to the camera";
    }
}
