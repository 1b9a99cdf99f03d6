// The dispatchers' checks and failure paths, and how stance moves and small actions leave:
// marked or not, in an action pose or at rest.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "pet/PetMindFixture.h"
#include "pet/mind/AnimalThinkDispatch.h"
#include "pet/mind/actions/AnimalLieSleepActions.h"
#include "pet/mind/actions/AnimalSitStandActions.h"
#include "pet/mind/walk/AnimalRoomWalks.h"

using namespace Morvane;
using namespace pettest;

namespace {

class StanceMoves : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        // A fixed seed makes the drawn speeds, holds and wriggles the same on each run, so the
        // frame limits below meet the same sequence.
        engine::Random::InitState(4242);
    }
};

// Starts M with (count, pause) on a fresh pet and returns it once created.
template <class M>
M* Start(MindPet& pet, int count, float pause) {
    // Goes through the stand dispatcher's template form whatever stance M belongs to, so sits and
    // lies are started here too, without a think state.
    Frames(2);
    M* made = nullptr;
    // The callback writes a local by reference, so the creation has to happen within the single
    // frame that follows. That holds for a fresh pet, which has no move to leave first. made stays
    // null if the created move is not an M.
    AnimalThinkStand::ChangeStandThinkAnimal<M>(pet.object, count, pause,
                                                [&](AnimalThinkStanceBase* m) { made = dynamic_cast<M*>(m); });
    Frames(1);
    return made;
}

// Replaces the current move with a plain stand, marked first when `marked`; returns the calls
// heard until the stand was created.
std::vector<std::string> Replace(MindPet& pet, bool marked) {
    // Null when the pet has no move. The mark is then skipped and the stand is simply installed.
    auto* current = dynamic_cast<AnimalThinkStanceBase*>(AnimalMoveCommon::CurrentMove(pet.object));
    if (marked && current) current->SetSameStance();
    // Noted before the dispatch, because a move that can leave at once may make its calls inside
    // the dispatch itself.
    const size_t from = pet.driver->calls.size();
    bool created = false;
    AnimalThinkStand::ChangeStandThinkAnimal<AnimalThinkStance_Stand>(pet.object, 5, 1.0f,
                                                                       [&](AnimalThinkStanceBase*) { created = true; });
    // The wait ends as soon as the stand exists, so the returned list holds what the old move did
    // in order to leave. An empty list means it left without any pose change.
    FramesUntil([&] { return created; }, 600);
    return pet.driver->NamesFrom(from);  // the stand's own entry comes after its creation
}

using Calls = std::vector<std::string>;

// Takes the pet view's voice calls in its place.
struct VoiceReceiver : engine::Behaviour {
    // Each voice with the engine time at which it was called, so a test can check both the order
    // and the gap between two repetitions.
    std::vector<std::pair<std::string, float>> voices;
    void VoiceFromState(const std::string& s) { voices.push_back({s, engine::Time::time()}); }
};

}  // namespace

TEST_F(StanceMoves, CatOnlyStatesAreRefusedForADogAndAPetWithoutARecord) {
    using Sit = AnimalThinkSit::ThinkState;
    using Lie = AnimalThinkLie::ThinkState;
    // Count is no real species and stands for the pet without a record. It must be treated like
    // the dog, so the refusal depends on being a cat and not on being a dog.
    for (Animal species : {Animal::Dog, Animal::Count, Animal::Cat}) {
        const bool cat = species == Animal::Cat;
        // The loop bounds cover the sit enumeration, 0 to 10, as those below cover the lie and
        // stand ones. A new state at the end of an enumeration is not checked until its bound is
        // raised.
        for (int s = 0; s <= 10; ++s) {
            auto state = static_cast<Sit>(s);
            bool catOnly = state == Sit::Sit_Lickbody || state == Sit::Sitside_Scratch || state == Sit::Sitside_Grooming;
            // The expectation reads: a cat may do everything, others everything that is not
            // cat-only. For a dog and Sit_Lickbody both sides of the or are false, so IsChange
            // must refuse.
            EXPECT_EQ(AnimalThinkSit::IsChange(state, species), cat || !catOnly) << s;
        }
        for (int s = 0; s <= 4; ++s) {
            auto state = static_cast<Lie>(s);
            bool catOnly = state == Lie::Lieside_Lickbody || state == Lie::Lieside_Lickhand;
            EXPECT_EQ(AnimalThinkLie::IsChange(state, species), cat || !catOnly) << s;
        }
        for (int s = 0; s <= 22; ++s) EXPECT_TRUE(AnimalThinkStand::IsChange(static_cast<AnimalThinkStand::ThinkState>(s), species));
        EXPECT_TRUE(AnimalThinkSleep::IsChange(AnimalThinkSleep::ThinkState::Sleep_Facedup, species));
    }
}

TEST_F(StanceMoves, NoPetHearsNoMoveOnceAndAStateOutsideTheEnumerationInstallsNothing) {
    int calls = 0;
    // Starts as a non-null value that is never dereferenced. The later comparison with null can
    // then succeed only if a callback really passed null.
    AnimalThinkStanceBase* heard = reinterpret_cast<AnimalThinkStanceBase*>(1);
    auto notify = [&](AnimalThinkStanceBase* m) {
        ++calls;
        heard = m;
    };
    AnimalThinkStand::ChangeStandThinkAnimal(nullptr, AnimalThinkStand::ThinkState::Stand_Idle, 1, 1.0f, notify);
    AnimalThinkSit::ChangeSitThinkAnimal(nullptr, AnimalThinkSit::ThinkState::Sit_Idle, 1, 1.0f, notify);
    AnimalThinkLie::ChangeLieThinkAnimal(nullptr, AnimalThinkLie::ThinkState::Lie_Idle, 1, 1.0f, notify);
    AnimalThinkSleep::ChangeSleepThinkAnimal(nullptr, AnimalThinkSleep::ThinkState::Sleep_Side, 1, 1.0f, notify);
    // One call from each of the four dispatchers. As no frame has run, the report for a missing
    // pet must come inside the dispatch call.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(heard, nullptr);
    // A missing pet together with a missing callback must be harmless too. There is nothing to
    // compare, so getting past this line is the check.
    AnimalThinkStand::ChangeStandThinkAnimal(nullptr, AnimalThinkStand::ThinkState::Stand_Idle, 1, 1.0f, nullptr);

    MindPet pet;
    Frames(2);
    calls = 0;
    // The stand states run from 0 to 22, so 23 is the first value beyond them. Unlike the missing
    // pet, this case must not call back at all.
    AnimalThinkStand::ChangeStandThinkAnimal(pet.object, static_cast<AnimalThinkStand::ThinkState>(23), 1, 1.0f, notify);
    // A few frames are run because a creation may be deferred. Without them a move that arrives
    // late would go unnoticed by the checks that follow.
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(pet.manager->HasPendingChange());
    EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), nullptr);
}

TEST_F(StanceMoves, WalkStatesDrawTheirSpeedFromTheirBandAndSearchKeepsItsSniffInterval) {
    using S = AnimalThinkStand::ThinkState;
    struct Case {
        S state;
        float lo, hi;
        bool meander, smell;
    };
    const Case cases[] = {{S::MoveMeander_Quick, 1.3f, 1.5f, true, false},
                          {S::MoveSearch_Slow, 0.3f, 0.5f, true, true},
                          {S::MoveStraight_Standard, 0.7f, 0.9f, false, false}};
    for (const Case& c : cases) {
        // The speed is drawn at random for each move, so several pets are tried per state to give
        // a draw outside the band more than one chance to show.
        for (int i = 0; i < 5; ++i) {
            MindPet pet;
            Frames(2);
            AnimalThinkStanceBase* move = nullptr;
            AnimalThinkStand::ChangeStandThinkAnimal(pet.object, c.state, 10, 3.0f, [&](AnimalThinkStanceBase* m) { move = m; });
            Frames(1);
            ASSERT_NE(move, nullptr);
            if (c.meander) {
                auto* walk = dynamic_cast<AnimalMoveTargetPosition_Meander*>(move);
                ASSERT_NE(walk, nullptr);
                EXPECT_GE(walk->MoveSpeed(), c.lo);
                EXPECT_LE(walk->MoveSpeed(), c.hi);
                // With count 10 and param0 3.0 a meander walk lasts 30 seconds. The straight walk
                // below gets the same arguments but keeps 10, because it does not multiply by
                // param0.
                EXPECT_EQ(walk->ContinueCnt(), 30);  // seconds: count x param0
                // Only the search form keeps param0, as its sniff interval of 3 seconds. The plain
                // meander has used it up in the duration and must hold 0, which means no sniffing.
                EXPECT_EQ(walk->Param0(), c.smell ? 3.0f : 0.0f);
            } else {
                auto* walk = dynamic_cast<AnimalMoveTargetPosition_Straight*>(move);
                ASSERT_NE(walk, nullptr);
                EXPECT_GE(walk->MoveSpeed(), c.lo);
                EXPECT_LE(walk->MoveSpeed(), c.hi);
                EXPECT_EQ(walk->ContinueCnt(), 10);
            }
        }
    }
    // outside its group a walk installer keeps 0.5 m/s
    EXPECT_EQ(AnimalThinkStand::WalkSpeed(S::Stand_Idle, S::MoveMeander_Slow, S::MoveMeander_Standard, S::MoveMeander_Quick), 0.5f);
}

TEST_F(StanceMoves, AMarkedStanceLeavesAtOnceAndAnUnmarkedOneInItsEntryStandsUpFirst) {
    {
        MindPet pet;
        auto* sit = Start<AnimalThinkStance_Sit>(pet, 20, 1.0f);
        ASSERT_NE(sit, nullptr);
        // Two seconds let the pet finish sitting down, so the mark is tested on a settled pose and
        // not during the entry.
        Frames(120);
        sit->SetSameStance();
        bool left = false;
        // No frame runs between this call and the check, so the callback must come from inside
        // LeaveMove. A leave that waited even one frame would fail.
        sit->LeaveMove([&] { left = true; });
        EXPECT_TRUE(left) << "in the same call";
    }
    {
        MindPet pet;
        int finishes = 0;
        auto* sit = Start<AnimalThinkStance_Sit>(pet, 20, 1.0f);
        sit->RegisterThinkFinish([&] { ++finishes; });
        Frames(3);  // still sitting down
        // The pose is still being entered after three frames and there is no mark, so the leave
        // must consist of the standing idle alone, with no further sit call.
        EXPECT_EQ(Replace(pet, false), (Calls{"OnIdle"}));
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(StanceMoves, HeldActionsFinishTheirPoseBeforeLeavingEvenWhenMarked) {
    struct Case {
        const char* name;
        std::function<AnimalThinkStanceBase*(MindPet&)> start;
        bool marked;
        // Together with marked this spans the possible leaves. The pose decides whether something
        // must be undone first, the mark whether the pet then also stands up: lick body in its
        // hold gives OnSit, and without the mark OnIdle follows.
        bool inPose;  // asked to leave while the action pose is on
        Calls expected;
    };
    auto lickbody = [](MindPet& p) -> AnimalThinkStanceBase* { return Start<AnimalSit_Lickbody>(p, 5, 2.0f); };
    auto stamp = [](MindPet& p) -> AnimalThinkStanceBase* { return Start<AnimalStand_Stamp>(p, 5, 2.0f); };
    auto lie = [](MindPet& p) -> AnimalThinkStanceBase* { return Start<AnimalLieSide_FacedUp>(p, 5, 2.0f); };
    const Case cases[] = {
        {"lick body, marked, in its hold: back to the sit, no standing", lickbody, true, true, {"OnSit"}},
        {"lick body, not marked, in its hold: sit, then stand", lickbody, false, true, {"OnSit", "OnIdle"}},
        {"lick body, marked, at rest: at once", lickbody, true, false, {}},
        {"stamp, marked, in its hold: the stand's leave", stamp, true, true, {"OnIdle"}},
        {"stamp, marked, in its pause: at once", stamp, true, false, {}},
        {"lie on the back, marked: back onto the side, no standing", lie, true, true, {"OnLieSide"}},
        {"lie at rest, not marked: the idle", lie, false, false, {"OnIdle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MindPet pet;
        AnimalThinkStanceBase* move = c.start(pet);
        ASSERT_NE(move, nullptr);
        // Asks the move through its concrete class. The last branch dereferences its cast without
        // a check, so a case with a move outside these three families needs a branch of its own
        // before it.
        auto inPose = [&] {
            if (auto* m = dynamic_cast<AnimalSit_Lickbody*>(move)) return m->IsAction();
            if (auto* m = dynamic_cast<AnimalStand_Stamp*>(move)) return m->IsAction();
            return dynamic_cast<AnimalLieSideAction*>(move)->IsAction();
        };
        // FramesUntil returns the frames it used, so this also fails if the action pose does not
        // come within 20 seconds.
        ASSERT_LE(FramesUntil(inPose), 1200);
        if (!c.inPose) {
            FramesUntil([&] { return !inPose(); });
            // Twenty frames after the pose ends the move is well inside its rest, since the pause
            // given above is 2 seconds, or 120 frames.
            Frames(20);
        } else {
            Frames(20);
            // Makes sure the hold is still on after the extra frames. Otherwise a short action
            // could slip into its rest and the case would test the wrong leave.
            ASSERT_TRUE(inPose());
        }
        int finishes = 0;
        move->RegisterThinkFinish([&] { ++finishes; });
        // The whole list is compared, so an extra pose, a missing one or a different order fails.
        EXPECT_EQ(Replace(pet, c.marked), c.expected);
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(StanceMoves, TheNudgeHoldsTheHeadDownBetweenNudgesAndWhileLeavingButNotDuringThem) {
    MindPet pet;
    auto* touch = Start<AnimalStand_Touch>(pet, 3, 1.0f);
    ASSERT_NE(touch, nullptr);
    FramesUntil([&] { return touch->IsAction(); });
    // neckGround grows by one for each frame in which the head is held down. Here it must stand
    // still over five frames of the nudge.
    int during = pet.driver->neckGround;
    Frames(5);
    // Confirms that the five frames all fell inside the nudge; without this a short nudge would
    // mix in frames from the pause.
    ASSERT_TRUE(touch->IsAction());
    EXPECT_EQ(pet.driver->neckGround, during);
    FramesUntil([&] { return !touch->IsAction(); });
    int before = pet.driver->neckGround;
    Frames(10);
    // Ten frames of the pause must add exactly ten, so the hold has to be renewed on each frame
    // and not just set once at the start.
    EXPECT_EQ(pet.driver->neckGround, before + 10);
}

TEST_F(StanceMoves, TheFaceUpSleepWrigglesWithinPlusMinusOneAndComesToRestAtZeroBeforeTheEyesClose) {
    MindPet pet;
    Frames(2);
    AnimalThinkSleep::ChangeSleepThinkAnimal<AnimalSleep_Facedup>(pet.object, 1, 1.0f, nullptr);
    const int lr = engine::Animator::StringToHash("TouchBodyLR"), fb = engine::Animator::StringToHash("TouchBodyFB");
    float lo = 0.0f, hi = 0.0f;
    bool bounced = false;
    int frames = FramesUntil(
        [&] {
            // Follows the left-right and front-back parameters together. lo and hi record the
            // extremes of both, and bounced shows that at least one came near an edge, so a pet
            // lying still could not pass.
            for (int id : {lr, fb}) {
                float v = pet.animator->GetFloat(id);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                bounced = bounced || std::fabs(v) > 0.9f;
            }
            return pet.driver->Count("OnEyeClose") > 0;
        },
        40 * 60);
    // The frames are counted from the dispatch, so they include the poses taken before the wriggle
    // as well as its 20 to 30 seconds.
    EXPECT_GE(frames, 20 * 60);
    EXPECT_LE(frames, 32 * 60);
    EXPECT_TRUE(bounced);
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    // Compared exactly and in the very frame the eyes close. A value that has merely come close to
    // zero is not enough; the move has to arrive at it.
    EXPECT_EQ(pet.animator->GetFloat(lr), 0.0f);
    EXPECT_EQ(pet.animator->GetFloat(fb), 0.0f);
    EXPECT_EQ(pet.animator->GetFloat(engine::Animator::StringToHash("TouchBodyUD")), 0.0f);
}

TEST_F(StanceMoves, SmallActionsCallTheirAnimationWithTheirOwnArguments) {
    MindPet pet;
    auto* shout = Start<AnimalSit_Shout>(pet, 1, 0.5f);
    ASSERT_NE(shout, nullptr);
    FramesUntil([&] { return pet.driver->Count("OnShout10") > 0; });
    EXPECT_EQ(pet.driver->Count("OnShout10"), 1);

    // A second pet lives beside the first in this test, so it is given a name of its own.
    MindPet other("Cat2");
    auto* none = Start<AnimalAnger_Shout>(other, 0, 0.5f);
    bool ended = false;
    none->RegisterThinkFinish([&] { ended = true; });
    // With a count of 0 the move must still come to an end and report; otherwise a think that
    // draws zero repetitions would wait for it without end.
    FramesUntil([&] { return ended; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(other.driver->Count("OnShout0"), 0) << "no repetitions, no shout";
}

TEST_F(StanceMoves, VoiceMembersCallOutThroughThePetsViewOncePerRepetitionWithoutAnAnimation) {
    engine::ComponentRegistry::Register<VoiceReceiver>("AnimalController");
    // Ties the voice event of the view component to the receiver's method. The name given here has
    // to match the one the component was registered under, or the calls would not find it.
    engine::AnimationEventRegistry::Register<VoiceReceiver>("AnimalController", "VoiceFromState",
                                                            &VoiceReceiver::VoiceFromState);
    for (const char* voice : {"DownB", "TiltHead"}) {
        SCOPED_TRACE(voice);
        MindPet pet;
        // Added before the move starts, so the view is already on the pet whenever the move looks
        // for it.
        auto* view = pet.object->AddComponent<VoiceReceiver>();
        // The two branches return pointers to different classes. The cast gives the conditional a
        // common type, to which the other branch then converts.
        AnimalThinkStanceBase* move = std::string(voice) == "DownB"
                                          ? static_cast<AnimalThinkStanceBase*>(Start<AnimalStand_VoiceDown>(pet, 2, 1.0f))
                                          : Start<AnimalStand_VoiceTilt>(pet, 2, 1.0f);
        bool ended = false;
        move->RegisterThinkFinish([&] { ended = true; });
        FramesUntil([&] { return ended; });
        ASSERT_TRUE(ended);
        ASSERT_EQ(view->voices.size(), 2u);
        EXPECT_EQ(view->voices[0].first, voice);
        EXPECT_EQ(view->voices[1].first, voice);
        // The gap is the 1 second pause plus one frame, about 1.017 seconds, with a tolerance of
        // one and a half frames for the rounding of pauses to whole frames.
        EXPECT_NEAR(view->voices[1].second - view->voices[0].second, 1.0f + 1.0f / 60.0f, 1.5f / 60.0f);
        EXPECT_EQ(pet.driver->NamesFrom(0), (Calls{"OnIdle"})) << "only the stand's entry";
    }
    // without a view the member stays silent but still counts down and pauses
    MindPet mute("Mute");
    auto* silent = Start<AnimalStand_VoiceDown>(mute, 2, 1.0f);
    bool ended = false;
    silent->RegisterThinkFinish([&] { ended = true; });
    // Two repetitions with a pause of 60 frames each make about 120, so a limit just below that
    // proves the pauses were kept although nobody heard a voice.
    EXPECT_GT(FramesUntil([&] { return ended; }), 115);
    EXPECT_TRUE(ended);
}

TEST_F(StanceMoves, StancesOutsideTheDispatchersEnterWithTheirOwnPosesAndHoldTheirTime) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject*, ThinkFinishNotify)> install;
        Calls entry;  // the calls before the end report
        float minEnd, maxEnd;
    };
    const Case cases[] = {
        {"pose-C lie", [](engine::GameObject* p, ThinkFinishNotify f) {
             AnimalThinkLie::ChangeLiesideThinkAnimal<AnimalThinkStance_DownC_Idle>(p, 2, 1.0f, f);
         }, {"OnLie2"}, 2.0f, 6.0f},
        {"pose-C lie with a shout", [](engine::GameObject* p, ThinkFinishNotify f) {
             AnimalThinkLie::ChangeLiesideThinkAnimal<AnimalThinkStance_DownC_Shout>(p, 2, 1.0f, f);
         }, {"OnLie2", "OnShout0"}, 2.0f, 8.0f},
        {"plain sleep: param0 x count, no pose", [](engine::GameObject* p, ThinkFinishNotify f) {
             // 3 x 2.0 gives 6 seconds. No pose is entered first, so the window is only a tenth of
             // a second wide, whereas the other stances allow for their entry poses.
             AnimalThinkSleep::ChangeSleepThinkAnimal<AnimalThinkStance_Sleep>(p, 3, 2.0f, f);
         }, {}, 6.0f, 6.1f},
        {"side sit of the ordered actions", [](engine::GameObject* p, ThinkFinishNotify f) {
             AnimalThinkSit::ChangeSitThinkAnimal<AnimalSitside_Idle>(p, 1, 1.0f, f);
         }, {"OnSitSide", "OnSitSide"}, 1.0f, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MindPet pet;
        Frames(2);
        float created = -1.0f, ended = -1.0f;
        c.install(pet.object, [&](AnimalThinkStanceBase* m) {
            created = engine::Time::time();
            m->RegisterThinkFinish([&] { ended = engine::Time::time(); });
        });
        FramesUntil([&] { return ended >= 0.0f; });
        ASSERT_GE(ended, 0.0f);
        // Counted from the pet's very first call, so an idle or any other pose slipped in before
        // the entry would fail as well.
        EXPECT_EQ(pet.driver->NamesFrom(0), c.entry);
        // The driver also records when a call has been completed. Equal counts mean that each
        // entry pose was played to its end before the end report, twice over for the side sit.
        for (const std::string& call : c.entry) EXPECT_EQ(pet.driver->Count(call + " done"), pet.driver->Count(call));
        EXPECT_GE(ended - created, c.minEnd);
        EXPECT_LE(ended - created, c.maxEnd);
    }
}
