/*
 * Sends voice commands to a spy pet and checks which animation calls its driver logs. A command
 * enters through Announce; the move keeps it as its target action, plays a base pose and then the
 * action's animation, and sets the target back to None once it can take another. Perform wraps
 * that cycle and returns the calls logged since the command, so most tests just compare call
 * lists. A loop outlives the cycle that started it and adds its closing pose to the next list, so
 * the order of commands within a test matters.
 */
#include <gtest/gtest.h>

#include "voice/VoiceRecognitionAnimal.h"
#include "voice/VoiceFixture.h"

namespace {

using Morvane::AnimalMoveManager;
using Morvane::EActions;
using Morvane::VoiceRecognitionAnimal;
using voicetest::Announce;
using voicetest::FramesUntil;
using voicetest::SpyPet;
using Calls = std::vector<std::string>;

class VoiceRecognitionAnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::RegisterPetBodyTypes();
        pet = std::make_unique<SpyPet>();
        // The callback delivers the move, so the reference may still be empty while waiting; that
        // is why the condition below tests it before asking Initialized().
        pet->manager->ChangeAnimalMove<VoiceRecognitionAnimal>([this](VoiceRecognitionAnimal* m) { move = m; });
        ASSERT_LT(FramesUntil([this] { return move && move->Initialized(); }), 100);
        move->SetVoiceRecognitionAnimal();
        // Drops whatever the set-up itself made the driver log, for tests that read the calls
        // without going through Perform.
        pet->driver->Clear();
    }

    // Announces the action and waits until the cycle is ready for the next command.
    Calls Perform(EActions action) {
        // Cleared before the command rather than after it, so the returned list also holds the
        // closing pose of a loop that this command interrupts.
        pet->driver->Clear();
        Announce(action);
        // The target must be set as soon as Announce returns. If the command were dropped, the
        // target would still be None and the wait below would end at once with an empty list.
        EXPECT_EQ(move->TargetAction(), action);
        // The target goes back to None while a looping action is still running, so Perform returns
        // at the start of the loop phase, not at its end.
        EXPECT_LT(FramesUntil([this] { return move->TargetAction() == EActions::None; }), 600);
        return pet->driver->calls;
    }

    std::unique_ptr<SpyPet> pet;
    // Tests false once the move is gone, which the leaving test relies on.
    engine::Ref<VoiceRecognitionAnimal> move;
};

// From a standing pet: the stance's base pose (after the standing idle where the stance needs
// it), then the action's animation.
TEST_F(VoiceRecognitionAnimalTest, EachActionFromStandingPlaysItsBasePoseThenItsAnimation) {
    struct Case {
        EActions action;
        Calls calls;
        VoiceRecognitionAnimal::PoseStance stance;
        VoiceRecognitionAnimal::FollowUp follow;
    };
    using S = VoiceRecognitionAnimal::PoseStance;
    using F = VoiceRecognitionAnimal::FollowUp;
    // Most rows hold two calls, base pose and animation. The SitSide rows and Stand_Threat hold
    // three because the standing idle comes before their base pose, while Stand_VoiceTilt holds
    // three because two animations follow its base pose. Stand_VoiceDown is a lying action in
    // spite of its prefix: its stance is Down and it starts with OnLie0.
    const Case cases[] = {
        {EActions::Stand_Idle, {"OnIdle", "OnIdle"}, S::Stand, F::None},
        {EActions::Stand_Shake, {"OnIdle", "OnShake"}, S::Stand, F::None},
        {EActions::Stand_Shout, {"OnIdle", "OnShout"}, S::Stand, F::None},
        {EActions::Stand_SmellGround, {"OnIdle", "OnSmell"}, S::Stand, F::Loop},
        {EActions::Stand_Sneeze, {"OnIdle", "OnSneeze"}, S::Stand, F::None},
        {EActions::Stand_SpinLeft, {"OnIdle", "OnSpinReverse"}, S::Stand, F::Loop},
        {EActions::Stand_SpinRight, {"OnIdle", "OnSpin"}, S::Stand, F::Loop},
        {EActions::Stand_Stamping, {"OnIdle", "OnStamp"}, S::Stand, F::Loop},
        {EActions::Stand_Stretch, {"OnIdle", "OnStretch"}, S::Stand, F::None},
        {EActions::Stand_TiltHead, {"OnIdle", "OnTiltHead"}, S::Stand, F::None},
        {EActions::Sit_Idle, {"OnSit", "OnSit"}, S::Sit, F::None},
        {EActions::Sit_Beg, {"OnSit", "OnSitBeg"}, S::Sit, F::Loop},
        {EActions::Sit_Paw, {"OnSit", "OnPaw"}, S::Sit, F::Loop},
        {EActions::Sit_PawOther, {"OnSit", "OnPawOther"}, S::Sit, F::Loop},
        {EActions::Sit_LickBody, {"OnSit", "OnLickbody"}, S::Sit, F::Loop},
        {EActions::Sit_LickHand, {"OnSit", "OnLickHand"}, S::Sit, F::Loop},
        {EActions::Sit_Scratch, {"OnSit", "OnScratch"}, S::Sit, F::None},
        {EActions::Sit_Shout, {"OnSit", "OnShout"}, S::Sit, F::None},
        {EActions::Sit_Yawn, {"OnSit", "OnYawn"}, S::Sit, F::None},
        {EActions::SitSide_Idle, {"OnIdle", "OnSitSide", "OnSitSide"}, S::Sitside, F::None},
        {EActions::SitSide_Grooming, {"OnIdle", "OnSitSide", "OnGrooming"}, S::Sitside, F::None},
        {EActions::SitSide_Scratch, {"OnIdle", "OnSitSide", "OnScratch"}, S::Sitside, F::None},
        {EActions::Lie_Idle, {"OnLie0", "OnLie0"}, S::Down, F::None},
        {EActions::Lie_FacedUp, {"OnFacedup", "OnFacedup"}, S::Facedup, F::None},
        {EActions::Lie_FacedUpStretch, {"OnFacedup", "OnFacedup"}, S::Facedup, F::Wiggle},
        {EActions::Lie_LickBody, {"OnLie0", "OnLickbody"}, S::Down, F::Loop},
        {EActions::Lie_LickHand, {"OnLie0", "OnLickHand"}, S::Down, F::Loop},
        {EActions::DownC, {"OnLie2", "OnLie2"}, S::DownC, F::None},
        {EActions::DownC_Shout, {"OnLie2", "OnShout"}, S::DownC, F::None},
        {EActions::Sleep_Side, {"OnSleep", "OnSleep"}, S::Sleep, F::None},
        {EActions::Sleep_FacedUp, {"OnFacedup", "OnFacedup"}, S::Facedup, F::None},
        {EActions::Stand_Touch, {"OnIdle", "OnTouch"}, S::Stand, F::None},
        {EActions::Stand_VoiceTilt, {"OnIdle", "OnTiltHead", "OnShoutJaw"}, S::Stand, F::None},
        {EActions::Stand_VoiceDown, {"OnLie0", "OnShoutJaw"}, S::Down, F::None},
        {EActions::Stand_Threat, {"OnIdle", "OnIdleExcite", "OnThreat"}, S::Excite, F::Loop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Morvane::EActionsName(c.action));
        // The static lookups are checked here; the stance the move really ends in is checked after
        // the command.
        EXPECT_EQ(VoiceRecognitionAnimal::StanceOf(c.action), c.stance);
        EXPECT_EQ(VoiceRecognitionAnimal::FollowUpOf(c.action), c.follow);
        // Back to standing without a loop running, so each case starts alike.
        Perform(EActions::Stand_Idle);
        EXPECT_FALSE(move->IsLoopingAction());
        EXPECT_EQ(Perform(c.action), c.calls);
        EXPECT_EQ(move->CurrentStance(), c.stance);
        // 330 frames are 5.5 s at 60 per second, so the loop has played its closing pose before
        // the next row starts. Without the wait, the next Stand_Idle would interrupt a running
        // loop.
        if (c.follow == F::Loop) voicetest::Frames(330);  // the 5-second loop settles
    }
}

TEST_F(VoiceRecognitionAnimalTest, SittingToThreatPassesThroughTheStandingIdle) {
    Perform(EActions::Sit_Yawn);
    EXPECT_EQ(Perform(EActions::Stand_Threat), (Calls{"OnIdle", "OnIdleExcite", "OnThreat"}));
    EXPECT_EQ(move->CurrentStance(), VoiceRecognitionAnimal::PoseStance::Excite);
}

TEST_F(VoiceRecognitionAnimalTest, ALoopEndsInItsBasePoseAfterFiveSecondsOrSettlesBeforeTheNextCommand) {
    Perform(EActions::Sit_Beg);
    EXPECT_TRUE(move->IsLoopingAction());
    pet->driver->Clear();
    voicetest::Frames(280);  // 4.7 s: still looping
    EXPECT_TRUE(move->IsLoopingAction());
    EXPECT_TRUE(pet->driver->calls.empty());
    // 280 + 30 = 310 frames, about 5.2 s, so the five-second end falls inside this short window
    // and logs OnSit once.
    voicetest::Frames(30);
    EXPECT_FALSE(move->IsLoopingAction());
    EXPECT_EQ(pet->driver->calls, (Calls{"OnSit"}));

    Perform(EActions::Sit_Paw);
    voicetest::Frames(60);  // one second into the loop, a command interrupts it
    EXPECT_TRUE(move->IsLoopingAction());
    // OnSit closes the interrupted paw loop, then OnIdle and OnShake belong to the new command.
    EXPECT_EQ(Perform(EActions::Stand_Shake), (Calls{"OnSit", "OnIdle", "OnShake"}));
    EXPECT_FALSE(move->IsLoopingAction());
    // Six seconds, longer than a whole loop, so a timer left over from the paw loop would show up
    // as an extra call.
    voicetest::Frames(360);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnSit", "OnIdle", "OnShake"})) << "the stopped loop plays nothing later";
}

TEST_F(VoiceRecognitionAnimalTest, TheWiggleStaysWithinOneAndIsClearedByTheNextCommand) {
    Perform(EActions::Lie_FacedUpStretch);
    // The extremes are taken over both axes together and start at 0, the value the axes return to
    // when cleared.
    float lowest = 0.0f, highest = 0.0f;
    bool moved = false;
    for (int i = 0; i < 600; ++i) {
        voicetest::Frames(1);
        const float lr = pet->animator->GetFloat("TouchBodyLR");
        const float fb = pet->animator->GetFloat("TouchBodyFB");
        lowest = std::min({lowest, lr, fb});
        highest = std::max({highest, lr, fb});
        moved = moved || lr != 0.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_GE(lowest, -1.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, -0.85f) << "each axis swings to the far end and back";
    EXPECT_GT(highest, 0.85f);
    // Lie_FacedUp has the same Facedup stance but no follow-up, so the zeros below come from
    // clearing the wiggle and not from a change of pose.
    Perform(EActions::Lie_FacedUp);
    voicetest::Frames(10);
    EXPECT_EQ(pet->animator->GetFloat("TouchBodyLR"), 0.0f);
    EXPECT_EQ(pet->animator->GetFloat("TouchBodyFB"), 0.0f);
}

TEST_F(VoiceRecognitionAnimalTest, CommandsWhileAnActionPlaysAreDroppedNotQueued) {
    // Keeps the sitting pose playing, so Sit_Scratch is still the target when the second command
    // arrives.
    pet->driver->hold = true;
    Announce(EActions::Sit_Scratch);
    voicetest::Frames(2);
    Announce(EActions::Stand_Shake);  // the sitting pose is still playing
    EXPECT_EQ(move->TargetAction(), EActions::Sit_Scratch);
    pet->driver->hold = false;
    ASSERT_LT(FramesUntil([this] { return move->TargetAction() == EActions::None; }), 100);
    // Gives a queued Stand_Shake time to start; it would add OnIdle and OnShake to the list.
    voicetest::Frames(30);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnSit", "OnScratch"}));
}

TEST_F(VoiceRecognitionAnimalTest, AnActionWithoutAnAnimationStandsThePetAndTheCycleGoesOn) {
    Perform(EActions::Sit_Idle);
    EXPECT_EQ(Perform(EActions::Stand_ExciteIdle), (Calls{"OnIdle"}));
    // A number cast to the enum takes the same path: Perform still sees it accepted as the target,
    // then one OnIdle and a return to None.
    EXPECT_EQ(Perform(static_cast<EActions>(77)), (Calls{"OnIdle"}));
    EXPECT_EQ(Perform(EActions::Stand_Sneeze), (Calls{"OnIdle", "OnSneeze"}));
}

TEST_F(VoiceRecognitionAnimalTest, LeavingPlaysTheIdlePoseAndStopsListening) {
    Perform(EActions::Sit_LickHand);  // a loop is running
    pet->driver->Clear();
    bool next = false;
    pet->manager->ChangeAnimalMove<Morvane::AnimalMoveCommon>([&](Morvane::AnimalMoveCommon*) { next = true; });
    ASSERT_LT(FramesUntil([&] { return next; }), 100);
    EXPECT_FALSE(move) << "the left move is gone";
    // Only the idle pose: the running lick loop does not add its closing OnSit when the move is
    // left.
    EXPECT_EQ(pet->driver->calls, (Calls{"OnIdle"}));
    pet->driver->Clear();
    Announce(EActions::Stand_Shake);
    voicetest::Frames(400);
    EXPECT_TRUE(pet->driver->calls.empty());
}

}  // namespace
