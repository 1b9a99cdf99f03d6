// The animation driver over the shipped cat controller: every action reaches its awaited state
// and calls back there (away actions call back again once it is left), and the driver's
// controls and play-speed registry.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"

#include "pet/PetMotionFixture.h"

using namespace Morvane;
using namespace pettest;

namespace {

using Driver = AnimalAnimationCommon;
using Action = Driver::Action;
using V = std::vector<std::string>;

// One case of the table. The two tests that walk it both use `call`, but only the first one uses
// the other fields. The defaults at the end let a row stop after `awaited` when it has no away
// callback and plays on layer 0.
struct Row {
    const char* name;
    // Null means the action starts from whatever the pet does two frames after its creation.
    std::function<void(Driver&, Action)> prior;  // brings the pet into the posture the action starts from
    // The first Action is the finish callback, the second the away callback. Rows built with Plain
    // drop the second one.
    std::function<void(Driver&, Action, Action)> call;
    // Alternatives, not a sequence: calling back in any one of them passes. The away check
    // compares with the first entry alone, so a row with `away` set should name a single state.
    V awaited;
    bool away = false;
    int layer = 0;
};

// Takes a pointer to a member with exactly one Action parameter. Postures that need more
// arguments, such as OnLie with its index, are written as lambdas in the table instead.
std::function<void(Driver&, Action)> From(void (Driver::*posture)(Action)) {
    return [posture](Driver& d, Action f) { (d.*posture)(std::move(f)); };
}

// Widens a two-argument call to the shape of Row::call by ignoring the away callback. The inner
// function is captured by value, so the row owns it and nothing dangles once the table is built.
std::function<void(Driver&, Action, Action)> Plain(std::function<void(Driver&, Action)> call) {
    return [call](Driver& d, Action f, Action) { call(d, std::move(f)); };
}

// The argument is pasted behind `d.` inside a lambda, so it is not evaluated while the table is
// built and may use the lambda's own parameter name `f`. ACT(OnLie(2, f)) becomes a lambda whose
// body is d.OnLie(2, f).
#define ACT(expr) Plain([](Driver& d, Action f) { d.expr; })
// Same pasting, but the expression may also name `a`, the away callback. The lambda already has
// the three parameters of Row::call, so it needs no Plain around it.
#define AWAY(expr) [](Driver& d, Action f, Action a) { d.expr; }

// The state info carries just a hash, so the name is found by searching the controller's states on
// the same layer. A hash without a match gives "?", which equals no awaited name and therefore
// shows up as a failed check rather than a crash.
std::string StateName(const engine::Animator& a, int layer) {
    int hash = a.GetCurrentAnimatorStateInfo(layer).shortNameHash;
    for (const auto& s : a.runtimeAnimatorController()->Layers()[layer].states)
        if (s.shortNameHash == hash) return s.name;
    return "?";
}

// Built on the first call and then shared by reference. Rows hold no pet: the driver is passed in
// with each call, which lets one table serve pets with and without an animator.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"OnIdle", From(&Driver::OnHind), ACT(OnIdle(f)), {"Idle"}},
        {"OnIdleExcite", nullptr, ACT(OnIdleExcite(f)), {"IdleExcite_Idle"}},
        {"OnTurn", nullptr, AWAY(OnTurn(f, a)), {"Turn"}, true},
        {"OnHind", nullptr, ACT(OnHind(f)), {"Standing"}},
        {"OnSit", nullptr, ACT(OnSit(f)), {"Blend_Sit"}},
        {"OnSitSide", nullptr, ACT(OnSitSide(f)), {"SitSide_Idle"}},
        {"OnLie(0)", nullptr, ACT(OnLie(0, f)), {"DownA"}},
        {"OnLie(1)", nullptr, ACT(OnLie(1, f)), {"DownB"}},
        {"OnLie(2)", nullptr, ACT(OnLie(2, f)), {"Blend_DownC"}},
        {"OnLieSide", nullptr, ACT(OnLieSide(f)), {"DownSideA_Idle"}},
        {"OnSleep", nullptr, ACT(OnSleep(f)), {"Blend_Sleep"}},
        {"OnFacedup", nullptr, ACT(OnFacedup(f)), {"LieFacedUp"}},
        {"OnFacedUpStretch", From(&Driver::OnFacedup), ACT(OnFacedUpStretch(f)), {"LieFacedUp"}},
        {"OnShout standing", nullptr, ACT(OnShout(false, 30.0f, f)), {"Idle"}},
        {"OnShout sitting", From(&Driver::OnSit), ACT(OnShout(false, 0.0f, f)), {"Blend_Sit"}},
        {"OnShout excited", From(&Driver::OnIdleExcite), ACT(OnShout(false, 0.0f, f)), {"IdleExcite_Shout"}},
        {"OnShout lying", [](Driver& d, Action f) { d.OnLie(2, f); }, ACT(OnShout(false, 0.0f, f)), {"Blend_DownC"}},
        {"OnThreat", nullptr, ACT(OnThreat(f)), {"IdleExcite_Idle"}},
        {"OnAppeal", nullptr, ACT(OnAppeal(f)), {"Standing"}},
        {"OnLickWall", nullptr, ACT(OnLickWall(f)), {"Standing_LickWall"}},
        {"OnShake", nullptr, ACT(OnShake(f)), {"Idle"}},
        {"OnScratch sitting", From(&Driver::OnSit), ACT(OnScratch(f)), {"Blend_Sit"}},
        {"OnScratch sideways", From(&Driver::OnSitSide), ACT(OnScratch(f)), {"SitSide_Idle"}},
        {"OnLickbody sitting", From(&Driver::OnSit), ACT(OnLickbody(f)), {"Sit_LickBody_Idle"}},
        {"OnLickbody lying", From(&Driver::OnLieSide), ACT(OnLickbody(f)), {"DownSideA_LickBody_Idle"}},
        {"OnGrooming", From(&Driver::OnSitSide), ACT(OnGrooming(f)), {"SitSide_Idle"}},
        {"OnLickHand sitting", From(&Driver::OnSit), ACT(OnLickHand(f)), {"Sit_LickHand_Idle"}},
        {"OnLickHand side", From(&Driver::OnLieSide), ACT(OnLickHand(f)), {"DownSideA_LickHand_Idle"}},
        {"OnLickHand down", [](Driver& d, Action f) { d.OnLie(0, f); }, ACT(OnLickHand(f)), {"DownA_LickHand_Idle"}},
        {"OnStretch", nullptr, ACT(OnStretch(f)), {"Idle"}},
        {"OnTiltHead", nullptr, ACT(OnTiltHead(f)), {"Idle", "WalkRunStart"}},
        {"OnSneeze", nullptr, ACT(OnSneeze(f)), {"Idle", "WalkRunStart"}},
        {"OnHowl standing", nullptr, ACT(OnHowl(f)), {"Idle_Howl_Idle"}},
        {"OnHowl sitting", From(&Driver::OnSit), ACT(OnHowl(f)), {"Sit_Howl_Idle"}},
        {"OnStamp", nullptr, ACT(OnStamp(f)), {"Idle_Stamp_Idle"}},
        {"OnTouch", nullptr, ACT(OnTouch(f)), {"Idle"}},
        {"OnYawn sitting", From(&Driver::OnSit), ACT(OnYawn(f)), {"Blend_Sit"}},
        {"OnYawn lying", [](Driver& d, Action f) { d.OnLie(0, f); }, ACT(OnYawn(f)), {"DownA"}},
        {"OnSmell", nullptr, ACT(OnSmell(f)), {"Smell"}},
        {"OnEat", nullptr, ACT(OnEat(false, f)), {"Eat"}},
        {"OnEat excited", nullptr, ACT(OnEat(true, f)), {"EatExcite"}},
        {"OnDrink", nullptr, ACT(OnDrink(f)), {"Drink"}},
        {"OnDig", nullptr, ACT(OnDig(f)), {"Dig"}},
        {"OnPee female", nullptr, ACT(OnPee(true, true, f)), {"PeeFemale"}},
        {"OnPee right", nullptr, ACT(OnPee(true, false, f)), {"PeeRight"}},
        {"OnPee left", nullptr, ACT(OnPee(false, false, f)), {"PeeLeft"}},
        {"OnJump high", nullptr, AWAY(OnJump(true, 0.5f, f, a)), {"JumpHigh"}, true},
        {"OnJump low", nullptr, AWAY(OnJump(false, 0.5f, f, a)), {"JumpLow"}, true},
        {"OnPickup", nullptr, AWAY(OnPickup(f, a)), {"Idle_PickUp"}, true},
        {"OnSpin", nullptr, ACT(OnSpin(true, f)), {"Idle_Spin"}},
        {"OnPaw", From(&Driver::OnSit), ACT(OnPaw(f)), {"Sit_Paw"}},
        {"OnPawOther", From(&Driver::OnSit), ACT(OnPawOther(f)), {"Sit_PawOther"}},
        {"OnSitBeg", nullptr, ACT(OnSitBeg(f)), {"Sit_Beg_Idle"}},
        {"OnJumpUp", nullptr, ACT(OnJumpUp(f)), {"JumpUp"}},
        {"OnJumpDown", nullptr, ACT(OnJumpDown(f)), {"JumpDown"}},
        {"OnJumpHurdle", nullptr, AWAY(OnJumpHurdle(f, a)), {"JumpHurdle"}, true},
        {"OnSmellObject", nullptr, ACT(OnSmellObject(f)), {"Idle"}},
        {"OnSmellObject scaled", nullptr, ACT(OnSmellObject(0.8f, f)), {"Idle"}},
        {"OnSurprised", nullptr, ACT(OnSurprised(f)), {"Idle"}},
        {"OnSitPlay", nullptr, ACT(OnSitPlay(f)), {"SitPlay"}},
        {"OnAttack", From(&Driver::OnSitPlay), ACT(OnAttack(f)), {"SitPlayAttack", "SitPlayAttack2"}},
        {"OnCatTowerUp", nullptr, AWAY(OnCatTowerUp(f, a)), {"Cat_CatTower_JumpUp1"}, true},
        {"OnCatTowerDown(1)", nullptr, AWAY(OnCatTowerDown(1, f, a)), {"Cat_CatTower_JumpDown1"}, true},
        {"OnCatTowerDown(2)", nullptr, AWAY(OnCatTowerDown(2, f, a)), {"Cat_CatTower_JumpDown2"}, true},
        {"OnCatTowerDown(3)", nullptr, AWAY(OnCatTowerDown(3, f, a)), {"Cat_CatTower_JumpDown3"}, true},
        {"OnCatScratcher", nullptr, ACT(OnCatScratcher(f)), {"StandingScratch_Idle"}},
        {"OnCatWindowUp", nullptr, AWAY(OnCatWindowUp(true, f, a)), {"Cat_CatWindow_JumpUp"}, true},
        {"OnCatWindowUp float", nullptr, AWAY(OnCatWindowUp(-0.5f, f, a)), {"Cat_CatWindow_JumpUp"}, true},
        {"OnCatWindowDown", nullptr, AWAY(OnCatWindowDown(f, a)), {"Cat_CatWindow_JumpDown"}, true},
        {"OnRubAgainst", nullptr, ACT(OnRubAgainst(true, f)), {"Idle", "WalkRunStart"}},
        {"OnSliderPositive slide", nullptr, ACT(OnSliderPositive(true, f)), {"Idle"}},
        {"OnSliderPositive", nullptr, ACT(OnSliderPositive(false, f)), {"Slide_Idle"}},
        {"OnSliderNegative", nullptr, ACT(OnSliderNegative(f)), {"Idle"}},
        {"OnLookCardboard inner", nullptr, ACT(OnLookCardboard(true, f)), {"Cardboard_LookInto"}},
        {"OnLookCardboard", nullptr, ACT(OnLookCardboard(false, f)), {"Cardboard_LookAround"}},
        {"OnJumpCardboard", nullptr, ACT(OnJumpCardboard(f)), {"Idle"}},
        {"OnEyeClose", nullptr, ACT(OnEyeClose(f)), {"EyeClose"}, false, 3},
    };
    return rows;
}

class Driving : public PetMotionTest {};

}  // namespace

// Each row gets its own pet, so a posture or a pending trigger from one action cannot help or
// hinder the next. The ASSERT checks return from the whole test, so after one of them fails the
// remaining rows do not run, while a failed EXPECT lets the loop go on.
TEST_F(Driving, EveryActionReachesItsAwaitedStateAndCallsBackThere) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        HeadlessPet pet("Cat", 1.0f, false);
        Driver& d = *pet.Driver();
        Frames(2);
        if (row.prior) {
            bool ready = false;
            InFrame([&] { row.prior(d, [&] { ready = true; }); });
            // Starting the action from the wrong posture would make the later checks meaningless,
            // so a posture that never calls back ends the test here.
            ASSERT_LT(FramesUntil([&] { return ready; }), 600);
            // Leaves a gap between the posture's callback and the action, so the two do not fall
            // into the same frame.
            Frames(20);
        }
        // Taken before the call, because the check further down must know whether the pet was
        // already in an awaited state.
        std::string before = StateName(*pet.animator, row.layer);
        std::set<std::string> seen;
        bool finished = false, away = false, finishedInAwaited = false, awayOutside = false;
        InFrame([&] {
        row.call(
            d,
            [&] {
                finished = true;
                std::string now = StateName(*pet.animator, row.layer);
                // Sampled inside the callback, since the pet may have moved on by the time the
                // frame loop looks. A callback that comes while the layer is still blending counts
                // as too early, even if the state name fits.
                finishedInAwaited = !pet.animator->IsInTransition(row.layer) &&
                                    std::find(row.awaited.begin(), row.awaited.end(), now) != row.awaited.end();
            },
            [&] {
                away = true;
                // Read at the moment of the callback: a notice given while the pet is still in the
                // awaited state leaves this false.
                awayOutside = StateName(*pet.animator, row.layer) != row.awaited[0];
            });
        });
        EXPECT_FALSE(finished) << "an action with an animator never calls back inside the call";
        // The condition doubles as a sampler. Each poll adds the current state to `seen`, so the
        // states passed on the way to the callback are on record when the wait ends.
        int frames = FramesUntil([&] {
            seen.insert(StateName(*pet.animator, row.layer));
            return finished;
        });
        ASSERT_LE(frames, 1200) << "never called back";
        EXPECT_TRUE(finishedInAwaited) << "called back in " << StateName(*pet.animator, row.layer);
        // The driver must hold no trigger after the callback. A name left here would mean it still
        // counts the action as waiting, as the howl test below shows for an unreachable state.
        EXPECT_EQ(d.ReservedTrigger(), "");
        // When the pet starts in an awaited state, ending there proves nothing. OnShake, for
        // example, awaits "Idle": if the pet was idle before, `seen` must also hold some other
        // state, or the action was never played.
        if (std::find(row.awaited.begin(), row.awaited.end(), before) != row.awaited.end()) {
            std::set<std::string> outside = seen;
            // Removes the awaited names from a copy; whatever is left was played in between.
            for (const auto& s : row.awaited) outside.erase(s);
            EXPECT_FALSE(outside.empty()) << "the action played nothing of its own before its awaited state";
        }
        if (row.away) {
            // The away callback may already have come during the earlier frames, in which case the
            // flag is set and the condition holds from the start.
            ASSERT_LE(FramesUntil([&] { return away; }), 600) << "never left";
            EXPECT_TRUE(awayOutside);
        }
        // Removes the pet before the next row creates another one with the same name.
        engine::Object::DestroyImmediate(pet.object);
    }
}

TEST_F(Driving, AddTiredFiresItsTriggerWithoutWaitingAndAJawShoutCallsBackAtOnce) {
    HeadlessPet pet("Cat", 1.0f, false);
    Driver& d = *pet.Driver();
    Frames(2);
    d.AddTired(true);
    // An empty reserved trigger straight after the call shows that nothing is being waited for;
    // the face then changes on layer 1 in the frames that follow.
    EXPECT_EQ(d.ReservedTrigger(), "");
    Frames(30);
    EXPECT_TRUE(pet.In("Add_TiredFace", 1));
    d.AddTired(false);
    Frames(30);
    EXPECT_TRUE(pet.In("Add_DefaultFace", 1));

    bool shouted = false;
    d.OnShout(true, 0.0f, [&] { shouted = true; });
    // Checked before any frame runs, so the callback must have come from inside OnShout itself.
    // This is the opposite of the body actions, which must not call back within the call.
    EXPECT_TRUE(shouted);
    Frames(2);
    EXPECT_TRUE(pet.animator->GetCurrentAnimatorStateInfo(2).IsName("Add_JawShout"));
    EXPECT_TRUE(pet.In("Idle")) << "a jaw-only shout leaves the body alone";

    // A null callback is allowed here. The second argument arrives unchanged in the animator's
    // TurnDirection.
    d.OnShout(false, 30.0f, nullptr);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("TurnDirection"), 30.0f);
}

// A bare object with just the driver on it. Callers that chain actions through callbacks would
// hang if a missing animator swallowed them, so each callback must come during the call.
TEST_F(Driving, WithoutAnAnimatorEveryActionAndWaitCallsBackAtOnce) {
    engine::GameObject* pet = engine::GameObject::Create("Cat");
    Driver* d = pet->AddComponent<Driver>();
    Frames(1);
    int calls = 0;
    // Both callbacks raise the same counter, and the postures in `prior` are skipped.
    for (const Row& row : Rows()) row.call(*d, [&] { ++calls; }, [&] { ++calls; });
    int aways = 0;
    // Adds one for each row with an away callback. The 77 rows contain 12 of these, so 77 + 12 =
    // 89 calls are due, and the two direct waits below bring the total to 91.
    for (const Row& row : Rows()) aways += row.away;
    // OnLie(1) continues into its second trigger, which also calls back at once.
    EXPECT_EQ(calls, static_cast<int>(Rows().size()) + aways);
    d->WaitIdle([&] { ++calls; });
    d->WaitAway("Idle", [&] { ++calls; });
    EXPECT_EQ(calls, static_cast<int>(Rows().size()) + aways + 2);
    EXPECT_FALSE(d->IsNeckMove());
    EXPECT_FALSE(d->IsJawMove());
}

// A callback means that the wait is over, not that the state was reached: the howl is never
// played, yet its caller is told once a newer action takes its place.
TEST_F(Driving, ANewerActionEndsTheWaitOfAnOlderOneWhoseStateIsNeverReached) {
    HeadlessPet pet("Cat", 1.0f, false);
    Driver& d = *pet.Driver();
    Frames(2);
    bool down = false, howled = false, sat = false;
    InFrame([&] { d.OnLie(0, [&] { down = true; }); });
    FramesUntil([&] { return down; }, 300);
    InFrame([&] { d.OnHowl([&] { howled = true; }); });  // lying, the pet cannot howl
    Frames(120);
    EXPECT_FALSE(howled);
    // After 120 frames the request is still held, so the driver does not give up by itself.
    EXPECT_EQ(d.ReservedTrigger(), "ToHowl");
    InFrame([&] { d.OnSit([&] { sat = true; }); });
    // Both flags are needed, the old wait ending and the new one being fulfilled.
    FramesUntil([&] { return howled && sat; }, 300);
    EXPECT_TRUE(howled);
    EXPECT_TRUE(sat);
    EXPECT_FALSE(pet.animator->GetTrigger("ToHowl")) << "the superseded trigger is withdrawn";
    // Leaves time for a leftover howl trigger to pull the pet out of the sit, were one still set.
    Frames(60);
    EXPECT_TRUE(pet.In("Blend_Sit"));
}

TEST_F(Driving, PlaySpeedsFollowTheStatesANextStateMatchWinsAndUnregisteredEntriesGo) {
    HeadlessPet pet("Cat", 1.0f, false);
    Driver& d = *pet.Driver();
    Frames(2);
    d.RegisterAnimationSpeed("Idle", 2.0f);
    d.RegisterAnimationSpeed("Standing", 3.0f);
    Frames(1);
    // The pet is idle, so the "Idle" entry applies and the one for "Standing" has no effect yet.
    EXPECT_FLOAT_EQ(pet.animator->speed(), 2.0f);
    d.OnHind(nullptr);
    Frames(2);
    // The next check means something only during the blend, when both registered states are
    // involved: 3 must win over 2.
    ASSERT_TRUE(pet.animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(pet.animator->speed(), 3.0f);
    d.UnregisterAnimationSpeed("Standing");
    Frames(60);
    // "Idle" is still registered at 2, but the pet is no longer in it, so the speed falls back to
    // 1.
    EXPECT_FLOAT_EQ(pet.animator->speed(), 1.0f);
    d.RegisterAnimationSpeed("Idle", 0.0f);  // an unregistered entry while its state does not play waits
    d.OnIdle(nullptr);
    Frames(60);
    // The speed is 1 after the pet was sent back to idle: neither the earlier 2 nor a standstill
    // at 0.
    EXPECT_FLOAT_EQ(pet.animator->speed(), 1.0f);
}

TEST_F(Driving, NeckRequestsAreAveragedHeldHalfASecondThenReleased) {
    HeadlessPet pet("Cat", 1.0f, false);
    Driver& d = *pet.Driver();
    Frames(2);
    // Two requests in each frame, 1 and 0, give (1 + 0) / 2 = 0.5. The loop is long because the
    // value approaches its target in steps.
    for (int f = 0; f < 120; ++f) {
        d.DoNeck({1, 0, 0});
        d.DoNeck({0, 0, 0});
        Frames(1);
    }
    EXPECT_NEAR(pet.animator->GetFloat("NeckHorizontal"), 0.5f, 1e-4f);
    EXPECT_TRUE(d.IsNeckMove());
    Frames(25);  // under half a second without requests: the head holds
    EXPECT_NEAR(pet.animator->GetFloat("NeckHorizontal"), 0.5f, 1e-4f);
    // Together with the 25 frames before, this is well past the hold time and leaves room for
    // stepping back to zero.
    Frames(180);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("NeckHorizontal"), 0.0f);
    EXPECT_FALSE(d.IsNeckMove());

    // The requests are repeated in each frame, as for the neck, so that the stepped values have
    // time to arrive.
    for (int f = 0; f < 120; ++f) {
        d.DoJaw(0.8f);
        d.DoFace(1.0f);
        d.DoLegup(Driver::LegUpType::LEGUP_RIGHTBACK);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("JawCtrl"), 0.8f);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("FaceGoodFeeling"), 1.0f);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("LegUpRB"), 1.0f);
    // The right back leg is still fully raised here, so three frames later the left front one must
    // not have begun to rise.
    d.DoLegup(Driver::LegUpType::LEGUP_LEFTFRONT);
    Frames(3);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("LegUpLF"), 0.0f) << "the new leg rises once the old one is down";
    // A reset takes effect within one frame, where an ordinary release would go down step by step.
    d.ResetControl();
    Frames(1);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("LegUpRB"), 0.0f);
    // The step is an amount, not a fraction of the way: 0.2 + 0.5 = 0.7, where half of the
    // remaining 0.8 would have given 0.6. A step of zero leaves the value alone.
    EXPECT_FLOAT_EQ(Driver::ChangeValueStep(0.2f, 1.0f, 0.5f), 0.7f);
    EXPECT_FLOAT_EQ(Driver::ChangeValueStep(0.2f, 1.0f, 0.0f), 0.2f);
}

TEST_F(Driving, SceneDataOverridesTheStepSettingsItNames) {
    HeadlessPet pet("Cat", 1.0f, false);
    Driver& d = *pet.Driver();
    // The nested objects are merged into the settings. Names that are absent keep their defaults,
    // which the checks on Reverse, the neck's StepMax and the leg's Step rely on.
    ASSERT_TRUE(engine::ComponentRegistry::SetFields(
        d, {{"NeckStepSetting", {{"Step", 0.2}, {"WeightMax", 0.5}}}, {"LegupStepSetting", {{"StepMax", 0.3}}}}));
    EXPECT_FLOAT_EQ(d.NeckStepSetting.Step, 0.2f);
    EXPECT_FLOAT_EQ(d.NeckStepSetting.StepMax, 0.1f);
    EXPECT_FLOAT_EQ(d.NeckStepSetting.WeightMax, 0.5f);
    EXPECT_FLOAT_EQ(d.NeckStepSetting.Reverse, 0.1f);
    EXPECT_FLOAT_EQ(d.LegupStepSetting.Step, 0.1f);
    EXPECT_FLOAT_EQ(d.LegupStepSetting.StepMax, 0.3f);
    // A setting that the data does not mention at all stays as it was.
    EXPECT_FLOAT_EQ(d.FeelingStepSetting.Step, 0.04f);
}
