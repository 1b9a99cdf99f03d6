// The four stance dispatchers driving the stance moves, small actions and room walks on a headless
// pet with the real animator: every think state installs its move, which ends as it should (or
// never), and the same-stance marks decide which hand-overs skip the standing idle.
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "pet/PetMindFixture.h"
#include "pet/mind/AnimalThinkDispatch.h"
#include "pet/mind/AnimalThinkStand.h"
#include "pet/mind/actions/AnimalLieSleepActions.h"
#include "pet/mind/actions/AnimalSitStandActions.h"
#include "pet/mind/walk/AnimalRoomWalks.h"

using namespace Morvane;
using namespace pettest;

namespace {

using Stand = AnimalThinkStand::ThinkState;
using SitS = AnimalThinkSit::ThinkState;
using LieS = AnimalThinkLie::ThinkState;
using SleepS = AnimalThinkSleep::ThinkState;
using AnyState = std::variant<Stand, SitS, LieS, SleepS>;

// Routes a state to its own dispatcher by the enumeration it came from, so one table can mix all
// four stances. The variant keeps the enum type beside the value, so a stand state and a sit state
// with the same number cannot be confused. count and param0 go through unchanged; what they mean
// depends on the state that receives them.
void Dispatch(engine::GameObject* pet, AnyState state, int count, float param0, ThinkFinishNotify notify) {
    std::visit(
        [&](auto s) {
            using S = decltype(s);
            // The visitor takes s by value, so decltype gives the bare enum type and these
            // comparisons can match. With a reference parameter S would be a reference type, none
            // of the four branches would be chosen, and nothing would be dispatched. Since the
            // lambda is generic, if constexpr also drops the three calls whose argument type would
            // not fit.
            if constexpr (std::is_same_v<S, Stand>) AnimalThinkStand::ChangeStandThinkAnimal(pet, s, count, param0, notify);
            if constexpr (std::is_same_v<S, SitS>) AnimalThinkSit::ChangeSitThinkAnimal(pet, s, count, param0, notify);
            if constexpr (std::is_same_v<S, LieS>) AnimalThinkLie::ChangeLieThinkAnimal(pet, s, count, param0, notify);
            if constexpr (std::is_same_v<S, SleepS>) AnimalThinkSleep::ChangeSleepThinkAnimal(pet, s, count, param0, notify);
        },
        state);
}

// What the mind does with a dispatched move: keep it, register its end, note the times.
struct Installed {
    AnimalThinkStanceBase* move = nullptr;
    // Kept beside the raw pointer because a raw pointer stays unchanged when its object goes away.
    // Comparing the two later shows whether the move still exists.
    engine::Ref<AnimalThinkStanceBase> ref;
    // Both times are engine seconds, and -1 stands for not happened yet.
    float createdAt = -1.0f;
    float finishedAt = -1.0f;
    // Counters instead of flags, so a second creation or a second end report shows up as 2 rather
    // than being swallowed.
    int finishes = 0;
    int notifies = 0;

    // The returned callback, and the finish handler it registers, keep a pointer to this object.
    // An Installed must therefore stay where it is, uncopied, for as long as the move may still
    // report.
    ThinkFinishNotify Notify() {
        return [this](AnimalThinkStanceBase* m) {
            ++notifies;
            move = m;
            ref = m;
            // Taken inside the callback, so a duration starts when the move exists. Frames spent
            // between the dispatch and the creation, for example while an earlier move leaves, are
            // not counted.
            createdAt = engine::Time::time();
            // A dispatcher may report null instead of a move, as it does when it is given no pet.
            // That still counts as a notification but leaves nothing to register on.
            if (m) m->RegisterThinkFinish([this] {
                ++finishes;
                finishedAt = engine::Time::time();
            });
        };
    }
    // Means something only once finishes is above zero. Before that finishedAt is still -1 and the
    // result is negative.
    float Duration() const { return finishedAt - createdAt; }
};

// Tests for exactly M, not for M or something derived from it. Without the typeid comparison a
// subclass would pass for its base, and a row could not tell a plain stance from a special form of
// it.
template <class M>
bool Is(AnimalThinkStanceBase* m) {
    // The cast has to come first: it is false for a null m, which stops the evaluation before
    // typeid dereferences the pointer.
    return dynamic_cast<M*>(m) != nullptr && typeid(*m) == typeid(M);
}

struct Row {
    const char* name;
    AnyState state;
    int count;
    float param0;
    std::function<bool(AnimalThinkStanceBase*)> isClass;
    const char* action;  // the repeated action ("" for none)
    // Inclusive bounds, equal where the number of calls is fixed. MoveSearch rows walk 2 x 3.0 = 6
    // seconds with a sniff interval of 3, so one or two OnSmell calls are accepted. The meander
    // rows name OnSmell with 0 and 0, which demands that they do not sniff at all, whereas an
    // empty action skips the count.
    int minCalls, maxCalls;
    float minEnd, maxEnd;  // seconds from creation to the end report
};

constexpr float kNever = -1.0f;

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid for the callers.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // the walks: meander count x param0 seconds, search the same plus its sniff stops, straight count seconds
        {"MoveMeander_Slow", Stand::MoveMeander_Slow, 4, 1.0f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 0, 0, 4.0f, 9.0f},
        {"MoveMeander_Standard", Stand::MoveMeander_Standard, 8, 0.5f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 0, 0, 4.0f, 9.0f},
        {"MoveMeander_Quick", Stand::MoveMeander_Quick, 4, 1.0f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 0, 0, 4.0f, 9.0f},
        {"MoveStraight_Slow", Stand::MoveStraight_Slow, 4, 9.0f, Is<AnimalMoveTargetPosition_Straight>, "", 0, 0, 4.0f, 12.0f},
        {"MoveStraight_Standard", Stand::MoveStraight_Standard, 4, 1.0f, Is<AnimalMoveTargetPosition_Straight>, "", 0, 0, 4.0f, 12.0f},
        {"MoveStraight_Quick", Stand::MoveStraight_Quick, 4, 1.0f, Is<AnimalMoveTargetPosition_Straight>, "", 0, 0, 4.0f, 12.0f},
        {"MoveSearch_Slow", Stand::MoveSearch_Slow, 2, 3.0f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 1, 2, 8.5f, 20.0f},
        {"MoveSearch_Standard", Stand::MoveSearch_Standard, 2, 3.0f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 1, 2, 8.5f, 20.0f},
        {"MoveSearch_Quick", Stand::MoveSearch_Quick, 2, 3.0f, Is<AnimalMoveTargetPosition_Meander>, "OnSmell", 1, 2, 8.5f, 20.0f},
        // the stand actions: count 2, pause 1 s
        {"Stand_SmellGround", Stand::Stand_SmellGround, 2, 1.0f, Is<AnimalStand_SmellGround>, "OnSmell", 2, 2, 6.0f, 20.0f},
        {"Stand_Stretch", Stand::Stand_Stretch, 2, 1.0f, Is<AnimalStand_Stretch>, "OnStretch", 2, 2, 2.0f, 20.0f},
        {"Stand_Shake", Stand::Stand_Shake, 2, 1.0f, Is<AnimalStand_Shake>, "OnShake", 4, 4, 2.0f, 20.0f},
        {"Stand_Stamp", Stand::Stand_Stamp, 2, 1.0f, Is<AnimalStand_Stamp>, "OnStamp", 2, 2, 4.0f, 20.0f},
        {"Stand_Sneeze", Stand::Stand_Sneeze, 2, 1.0f, Is<AnimalStand_Sneeze>, "OnSneeze", 2, 2, 2.0f, 20.0f},
        {"Stand_Touch", Stand::Stand_Touch, 2, 1.0f, Is<AnimalStand_Touch>, "OnTouch", 2, 2, 2.0f, 20.0f},
        {"Stand_SpinLeft", Stand::Stand_SpinLeft, 2, 1.0f, Is<AnimalStand_SpinLeft>, "OnSpinLeft", 2, 2, 2.0f, 20.0f},
        {"Stand_SpinRight", Stand::Stand_SpinRight, 2, 1.0f, Is<AnimalStand_SpinRight>, "OnSpinRight", 2, 2, 2.0f, 20.0f},
        {"Stand_TiltHead", Stand::Stand_TiltHead, 2, 1.0f, Is<AnimalStand_TiltHead>, "OnTiltHead", 2, 2, 2.0f, 20.0f},
        {"Stand_VoiceTilt", Stand::Stand_VoiceTilt, 2, 1.0f, Is<AnimalStand_VoiceTilt>, "", 0, 0, 2.0f, 4.0f},
        {"Stand_VoiceDown", Stand::Stand_VoiceDown, 2, 1.0f, Is<AnimalStand_VoiceDown>, "", 0, 0, 2.0f, 4.0f},
        {"Anger_Threat", Stand::Anger_Threat, 2, 1.0f, Is<AnimalAnger_Threat>, "OnThreat", 2, 2, 2.0f, 20.0f},
        {"Anger_Shout", Stand::Anger_Shout, 2, 1.0f, Is<AnimalAnger_Shout>, "OnShout0", 2, 4, 2.2f, 20.0f},
        {"Stand_Idle", Stand::Stand_Idle, 3, 9.0f, Is<AnimalThinkStance_Stand>, "", 0, 0, 3.0f, 5.0f},
        // the sit actions
        {"Sit_Idle", SitS::Sit_Idle, 3, 9.0f, Is<AnimalThinkStance_Sit>, "", 0, 0, 3.0f, 6.0f},
        {"Sit_Beg", SitS::Sit_Beg, 2, 1.0f, Is<AnimalSit_Beg>, "OnSitBeg", 2, 2, 2.0f, 20.0f},
        {"Sit_Paw", SitS::Sit_Paw, 2, 1.0f, Is<AnimalSit_Paw>, "OnPaw", 2, 2, 2.0f, 20.0f},
        {"Sit_PawOther", SitS::Sit_PawOther, 2, 1.0f, Is<AnimalSit_PawOther>, "OnPawOther", 2, 2, 2.0f, 20.0f},
        {"Sit_Lickbody", SitS::Sit_Lickbody, 2, 1.0f, Is<AnimalSit_Lickbody>, "OnLickbody", 2, 2, 6.0f, 25.0f},
        {"Sit_LickHand", SitS::Sit_LickHand, 2, 1.0f, Is<AnimalSit_LickHand>, "OnLickHand", 2, 2, 2.0f, 20.0f},
        {"Sit_Scratch", SitS::Sit_Scratch, 2, 1.0f, Is<AnimalSit_Scratch>, "OnScratch", 2, 2, 2.0f, 20.0f},
        {"Sit_Shout", SitS::Sit_Shout, 2, 1.0f, Is<AnimalSit_Shout>, "OnShout10", 2, 2, 2.0f, 20.0f},
        {"Sit_Yawn", SitS::Sit_Yawn, 2, 1.0f, Is<AnimalSit_Yawn>, "OnYawn", 2, 2, 2.0f, 20.0f},
        {"Sitside_Scratch", SitS::Sitside_Scratch, 2, 1.0f, Is<AnimalSitside_Scratch>, "OnScratch", 2, 2, 2.0f, 20.0f},
        {"Sitside_Grooming", SitS::Sitside_Grooming, 2, 1.0f, Is<AnimalSitside_Grooming>, "OnGrooming", 2, 2, 2.0f, 20.0f},
        // the lie actions: each cycle the action, a hold of 2 to 3 s, back onto the side, the rest
        {"Lieside_Lickbody", LieS::Lieside_Lickbody, 2, 1.0f, Is<AnimalLieSide_Lickbody>, "OnLickbody", 2, 2, 6.0f, 30.0f},
        {"Lieside_Lickhand", LieS::Lieside_Lickhand, 2, 1.0f, Is<AnimalLieSide_Lickhand>, "OnLickHand", 2, 2, 6.0f, 30.0f},
        {"Lieside_FacedUp", LieS::Lieside_FacedUp, 2, 1.0f, Is<AnimalLieSide_FacedUp>, "OnFacedup", 2, 2, 6.0f, 30.0f},
        {"Lieside_FacedUpStretch", LieS::Lieside_FacedUpStretch, 1, 2.0f, Is<AnimalLieSide_FacedUpStretch>, "OnFacedUpStretch", 1, 1, 4.0f, 20.0f},
        {"Lie_Idle", LieS::Lie_Idle, 3, 9.0f, Is<AnimalThinkStance_Lie>, "", 0, 0, 3.0f, 8.0f},
        // the sleeps: param0 x count seconds after the poses (the face-up one after 20 to 30 s of wriggle)
        {"Sleep_Side", SleepS::Sleep_Side, 4, 1.5f, Is<AnimalSleep_Side>, "OnSleep", 1, 1, 6.0f, 10.0f},
        {"Sleep_Facedup", SleepS::Sleep_Facedup, 2, 1.5f, Is<AnimalSleep_Facedup>, "OnEyeClose", 1, 1, 23.0f, 40.0f},
    };
    return rows;
}

class StanceDispatch : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        // Seeding comes after the base set-up, so random draws made there cannot shift the
        // sequence a test starts with. Speeds, holds and leg targets then repeat from run to run.
        engine::Random::InitState(20261227);
    }
};

}  // namespace

// Runs each row on a pet of its own, so no row inherits a stance or a same-stance mark from the
// one before. The assertions on creation, class and end are fatal because the later checks depend
// on them; a failure there also ends the remaining rows, and the trace names the row.
TEST_F(StanceDispatch, EveryThinkStateInstallsItsMoveWhichEndsAfterItsRepeatsPausesOrTime) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        MindPet pet;
        Frames(2);
        Installed got;
        Dispatch(pet.object, row.state, row.count, row.param0, got.Notify());
        // One frame is enough here because a fresh pet has no current move that would have to
        // leave before the new one is created.
        Frames(1);
        ASSERT_EQ(got.notifies, 1);
        ASSERT_TRUE(row.isClass(got.move));
        // Remembers how much the driver had heard at this point, so the count below covers only
        // calls made after the move was installed.
        const size_t from = pet.driver->calls.size();
        glm::vec3 farthest(0.0f), farthestLeg(0.0f);
        // Null for rows that are not meander or search walks. farthestLeg then stays at zero and
        // the two leg checks hold trivially.
        auto* meander = dynamic_cast<AnimalMoveTargetPosition_Meander*>(got.move);
        // The limit is one second of frames past the latest allowed end: a maxEnd of 9 gives 600
        // frames. A move that is slightly late still finishes and fails on its duration, while one
        // that hangs fails on the finish count.
        FramesUntil(
            [&] {
                // The maximum is taken for each axis separately, so x and z may come from
                // different frames. The result is the size of a box around the origin, not a place
                // the pet visited.
                farthest = glm::max(farthest, glm::abs(pet.Position()));
                if (meander) farthestLeg = glm::max(farthestLeg, glm::abs(meander->LegTarget()));
                return got.finishes > 0;
            },
            static_cast<int>(row.maxEnd * 60.0f) + 60);
        ASSERT_EQ(got.finishes, 1);
        EXPECT_GE(got.Duration(), row.minEnd);
        EXPECT_LE(got.Duration(), row.maxEnd);
        if (*row.action) {
            int calls = 0;
            // NamesFrom lists the calls in order, and the comparison adds 1 for each match. Other
            // calls, such as pose changes between the repetitions, are ignored.
            for (const std::string& name : pet.driver->NamesFrom(from)) calls += name == row.action;
            EXPECT_GE(calls, row.minCalls);
            EXPECT_LE(calls, row.maxCalls);
        }
        // a meander walk heads only for points of the room box; at a slow pace the pet stays in it
        EXPECT_LE(farthestLeg.x, AnimalThinkStand::sideMax() + 1e-4f);
        // The small tolerance allows for float rounding when a leg target lies right on the edge
        // of the box.
        EXPECT_LE(farthestLeg.z, AnimalThinkStand::forwMax() + 1e-4f);
        // The row name decides this check, so renaming a row can switch it on or off. It applies
        // to the slow meander, straight and search walks.
        if (std::string_view(row.name).ends_with("_Slow")) {
            EXPECT_LE(farthest.x, AnimalThinkStand::sideMax());
            EXPECT_LE(farthest.z, AnimalThinkStand::forwMax());
        }
        // after the end report the move holds its pose and reports nothing more
        Frames(120);
        // Two seconds after the end the count must still be 1, which catches a move that reports
        // again on later frames.
        EXPECT_EQ(got.finishes, 1);
        EXPECT_EQ(got.ref.get(), got.move);
    }
}

namespace {

// Installs `a` (20 repetitions or seconds), runs it `runFor` seconds (a lie action on until it
// rests after its first cycle), then dispatches `b`; keeps the calls the driver heard from the
// second dispatch until the next move was created.
struct HandOver {
    MindPet pet;
    Installed first, second;
    std::vector<std::string> between;

    // All the work happens in the constructor, so a finished HandOver is only read. The first move
    // gets 20 repetitions or seconds so that it is still busy when the second state arrives and
    // really has to be made to leave.
    HandOver(AnyState a, AnyState b, float runFor) {
        Frames(2);
        Dispatch(pet.object, a, 20, 1.0f, first.Notify());
        // The extra frame covers the creation. With runFor 0, as in the lie case, exactly that one
        // frame runs before the cast below needs first.move.
        Frames(static_cast<int>(runFor * 60.0f) + 1);
        if (auto* lie = dynamic_cast<AnimalLieSideAction*>(first.move)) {
            // Waiting for the action to begin comes before waiting for it to end. A lie move that
            // is still entering is not in its action either, so the second wait alone would return
            // at once, before any cycle had run.
            FramesUntil([&] { return lie->IsAction(); });
            FramesUntil([&] { return !lie->IsAction(); });
            Frames(10);
        }
        const size_t from = pet.driver->calls.size();
        Dispatch(pet.object, b, 3, 1.0f, second.Notify());
        // Ten seconds at most. If the second move is not created by then, notifies stays 0 and the
        // test stops on its own assertion.
        FramesUntil([&] { return second.notifies > 0; }, 600);
        between = pet.driver->NamesFrom(from);
    }
    // The standing idle shows up as an OnIdle call, so its presence tells a hand-over that stood
    // up from a seamless one.
    bool StoodUpBetween() const { return std::find(between.begin(), between.end(), "OnIdle") != between.end(); }
};

}  // namespace

TEST_F(StanceDispatch, TheSameStanceMarkSkipsTheStandingIdleOnlyWhereTheStanceIsKept) {
    struct Case {
        const char* name;
        AnyState first, next;
        float runFor;
        // The class expected for the second state, which depends on the stance being left.
        // Stand_Idle becomes the excited stand after Anger_Shout but the plain stand after
        // Stand_Sneeze.
        std::function<bool(AnimalThinkStanceBase*)> installs;
        bool viaIdle;
    };
    const Case cases[] = {
        {"Stand_Idle after Anger_Shout: excited idle, seamless", Stand::Anger_Shout, Stand::Stand_Idle, 4.0f,
         Is<AnimalThinkStance_StandExcite>, false},
        {"Stand_Idle after Stand_Sneeze: plain stand, seamless", Stand::Stand_Sneeze, Stand::Stand_Idle, 3.0f,
         Is<AnimalThinkStance_Stand>, false},
        {"Anger_Threat after a plain stand: via idle", Stand::Stand_Idle, Stand::Anger_Threat, 2.0f, Is<AnimalAnger_Threat>, true},
        {"Stand_Stretch after an anger move: via idle", Stand::Anger_Threat, Stand::Stand_Stretch, 3.0f,
         Is<AnimalStand_Stretch>, true},
        {"Sit_Yawn after a front sit: seated", SitS::Sit_Idle, SitS::Sit_Yawn, 2.0f, Is<AnimalSit_Yawn>, false},
        {"Sit_Paw after a plain sit: seated", SitS::Sit_Idle, SitS::Sit_Paw, 2.0f, Is<AnimalSit_Paw>, false},
        {"Sit_Idle after Sitside_Scratch: side sit, seamless", SitS::Sitside_Scratch, SitS::Sit_Idle, 3.0f,
         Is<AnimalThinkStance_Sitside>, false},
        {"Sit_Idle after Sitside_Grooming: side sit, seamless", SitS::Sitside_Grooming, SitS::Sit_Idle, 3.0f,
         Is<AnimalThinkStance_Sitside>, false},
        {"Sit_Beg after a side sit: via idle", SitS::Sitside_Grooming, SitS::Sit_Beg, 3.0f, Is<AnimalSit_Beg>, true},
        {"Lie_Idle after Lieside_FacedUp at rest: side lie, seamless", LieS::Lieside_FacedUp, LieS::Lie_Idle, 0.0f,
         Is<AnimalThinkStance_Lieside>, false},
        {"Lie_Idle after a front sit: down lie via idle", SitS::Sit_Idle, LieS::Lie_Idle, 2.0f, Is<AnimalThinkStance_Lie>, true},
        {"a sleep after a sleep: via idle", SleepS::Sleep_Side, SleepS::Sleep_Facedup, 3.0f, Is<AnimalSleep_Facedup>, true},
        {"a walk after a stand: at once", Stand::Stand_Idle, Stand::MoveStraight_Standard, 2.0f,
         Is<AnimalMoveTargetPosition_Straight>, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandOver h(c.first, c.next, c.runFor);
        ASSERT_EQ(h.second.notifies, 1);
        EXPECT_TRUE(c.installs(h.second.move));
        // Compared in both directions: a seamless case fails on a single OnIdle, and a via-idle
        // case fails without one. For Sit_Beg after grooming, 181 frames run first, then OnIdle
        // must be heard before the beg is created.
        EXPECT_EQ(h.StoodUpBetween(), c.viaIdle);
        EXPECT_EQ(h.first.finishes, 0) << "a move asked to leave early never reports";
    }
}
