// The appeal one-shot actions (a weighted loop that never ends by itself, each member's leave)
// and the attention and approach moves, on a headless pet with the real animator.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "pet/PetMindFixture.h"
#include "pet/mind/actions/AnimalFreeOneshotAction.h"
#include "pet/mind/walk/AnimalLocationMoves.h"

using namespace Morvane;
using namespace pettest;

namespace {

// Seeds the random source with a fixed value for each test, so the lotteries and the random
// durations repeat from run to run.
class AppealMoves : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        engine::Random::InitState(99);
    }
};

// Gives the pet a new move of type M and returns it after its first frame. The configure callback
// runs on the move while the change is being made, ahead of the frame that follows. The result is
// null if the change did not come through in that time.
template <class M>
M* Install(MindPet& pet, std::function<void(M*)> configure = nullptr) {
    Frames(2);
    M* made = nullptr;
    // The lambda holds references to locals of Install, so the change has to take place before
    // Install returns; a move that first had to play a long leave would not fit here.
    pet.manager->ChangeAnimalMove<M>([&](M* m) {
        made = m;
        if (configure) configure(m);
    });
    Frames(1);
    return made;
}

// The position in the list is the action's index, with 0 for IDLE, 4 for the tail wag and 8 for
// the stamp. Three equal weights give each of the cat's actions a third of the draws; the dog's
// list adds 5 and 7, so each of its five gets a fifth.
const std::vector<float> kCatStand = {0, 1, 0, 0, 1, 0, 0, 0, 1};
const std::vector<float> kDogStand = {0, 1, 0, 0, 1, 1, 0, 1, 1};
const std::vector<float> kSit = {0, 0, 0, 1, 1, 1};

// Reduces the driver's calls to the distinct actions: the pose calls that open each cycle are
// dropped, and repeats collapse in the set.
std::set<std::string> ActionsHeard(const RecordingDriver& d, std::set<std::string> poses) {
    std::set<std::string> out;
    for (const std::string& n : d.NamesFrom(0))
        if (!poses.count(n)) out.insert(n);
    return out;
}

}  // namespace

TEST_F(AppealMoves, WeightsAreTakenOverUpToTheMembersActionCountAndTheLotteryFollowsThem) {
    MindPet pet;
    auto* stand = Install<AnimalFreeOneshotAction_Stand>(pet);
    stand->SetActionWeights({1, 2, 3});
    // The standing member has nine actions, so a list of three fills the first three places and
    // the rest become 0.
    EXPECT_EQ(stand->ActionWeights(), (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stand->TotalWeight(), 6.0f);
    stand->SetActionWeights(std::vector<float>(12, 1.0f));
    EXPECT_EQ(stand->ActionWeights().size(), 9u);
    EXPECT_EQ(stand->TotalWeight(), 9.0f) << "extra entries are neither kept nor summed";

    stand->SetActionWeights(kCatStand);
    std::set<int> drawn;
    // With three equal weights, the chance that 300 draws miss one of them is negligible, so the
    // set shows exactly the indices that have a weight.
    for (int i = 0; i < 300; ++i) drawn.insert(stand->LotteryRandomActionAsIndex());
    EXPECT_EQ(drawn, (std::set<int>{1, 4, 8}));
    // An empty list clears the earlier weights instead of leaving them in force, which brings the
    // total to 0.
    stand->SetActionWeights({});
    EXPECT_EQ(stand->LotteryRandomActionAsIndex(), 0) << "all weights 0 draw IDLE";
}

TEST_F(AppealMoves, AStandingCatShakesWagsAndStampsAStandingDogAlsoSpinsAndHowlsASeatedPetBegsAndPaws) {
    struct Case {
        const char* name;
        bool sit;
        std::vector<float> weights;
        std::set<std::string> allowed;
    };
    // The tail wag makes no driver call of its own, so index 4 of the standing weights has no name
    // in the allowed sets.
    const Case cases[] = {
        {"cat standing", false, kCatStand, {"OnShake", "OnStamp"}},
        {"dog standing", false, kDogStand, {"OnShake", "OnStamp", "OnSpinLeft", "OnSpinRight", "OnHowl"}},
        {"seated", true, kSit, {"OnSitBeg", "OnPaw", "OnPawOther"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MindPet pet;
        // The cast gives both branches of the conditional the same base pointer type, without
        // which it would not compile.
        AnimalFreeOneshotAction* move = c.sit ? static_cast<AnimalFreeOneshotAction*>(Install<AnimalFreeOneshotAction_Sit>(pet))
                                              : Install<AnimalFreeOneshotAction_Stand>(pet);
        move->SetActionWeights(c.weights);
        // At 60 frames a second this is 90 s, enough for the five or more cycles expected below.
        Frames(90 * 60);
        std::set<std::string> heard = ActionsHeard(*pet.driver, {"OnIdle", "OnSit"});
        EXPECT_FALSE(heard.empty());
        for (const std::string& n : heard) EXPECT_TRUE(c.allowed.count(n)) << n;
        // every cycle starts with the pose call; the move is still there: it never ends by itself
        EXPECT_GE(pet.driver->Count(c.sit ? "OnSit" : "OnIdle"), 5);
        EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), move);
    }
}

TEST_F(AppealMoves, WithoutWeightsTheFirstCyclePlaysItsPoseAndWaits) {
    MindPet pet;
    Install<AnimalFreeOneshotAction_Sit>(pet);
    // No weights were set, so ten seconds at 60 frames a second bring the opening sit call and no
    // action after it.
    Frames(600);
    EXPECT_EQ(pet.driver->NamesFrom(0), (std::vector<std::string>{"OnSit"}));
}

TEST_F(AppealMoves, LeavingPlaysEachMembersSequenceOrHandsOverAtOnce) {
    // Each case installs a move, waits until ready reports the moment to leave, and lists the
    // driver calls expected between the request and the hand-over.
    struct Case {
        const char* name;
        std::function<AnimalFreeOneshotAction*(MindPet&)> install;
        std::function<bool(MindPet&)> ready;
        std::vector<std::string> sequence;
    };
    // The weights are captured by value because the returned function runs later, when the
    // argument of this call is gone.
    auto stand = [](std::vector<float> w) {
        return [w](MindPet& p) -> AnimalFreeOneshotAction* {
            auto* m = Install<AnimalFreeOneshotAction_Stand>(p);
            m->SetActionWeights(w);
            return m;
        };
    };
    auto standing = [](MindPet& p) { return dynamic_cast<AnimalFreeOneshotAction_Stand*>(AnimalMoveCommon::CurrentMove(p.object)); };
    // The moment of leaving matters. The stamp case waits until the stamp has ended while the move
    // still counts as in an action. The wag case waits until the idle is done and the driver has
    // been silent for more than a second, which means that the wag is running; its empty sequence
    // says that nothing is played before the next move.
    const Case cases[] = {
        {"standing, in a stamp's hold: the idle first", stand({0, 0, 0, 0, 0, 0, 0, 0, 1}),
         [&](MindPet& p) { return standing(p)->IsAction() && p.driver->Count("OnStamp done") > 0; }, {"OnIdle"}},
        {"standing, wagging its tail: at once", stand({0, 0, 0, 0, 1}),
         [](MindPet& p) { return p.driver->Count("OnIdle done") > 0 && p.driver->calls.back().time < engine::Time::time() - 1.0f; },
         {}},
        {"seated: sit, then stand", [](MindPet& p) -> AnimalFreeOneshotAction* {
             auto* m = Install<AnimalFreeOneshotAction_Sit>(p);
             m->SetActionWeights(kSit);
             return m;
         },
         [](MindPet& p) { return p.driver->Count("OnSit done") > 0; }, {"OnSit", "OnIdle"}},
        {"lying: the idle", [](MindPet& p) -> AnimalFreeOneshotAction* {
             auto* m = Install<AnimalFreeOneshotAction_Lie>(p);
             m->SetActionWeights({1, 1});
             return m;
         },
         [](MindPet& p) { return p.driver->Count("OnLie0 done") > 0; }, {"OnIdle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MindPet pet;
        AnimalFreeOneshotAction* move = c.install(pet);
        ASSERT_LE(FramesUntil([&] { return c.ready(pet); }, 1200), 1200);
        // Taken just before the request, so the calls of the install and of the cycle so far stay
        // out of the comparison.
        const size_t from = pet.driver->calls.size();
        bool next = false;
        pet.manager->ChangeAnimalMove<AnimalFreeOneshotAction_Sleep>([&](AnimalFreeOneshotAction_Sleep*) { next = true; });
        // Stops at the frame in which the new move is made, so that calls the sleep move makes
        // later do not get into the sequence.
        FramesUntil([&] { return next; }, 600);
        ASSERT_TRUE(next);
        EXPECT_EQ(pet.driver->NamesFrom(from), c.sequence);
        (void)move;
    }
}

TEST_F(AppealMoves, AnExcitedAppealShoutsThreeToSevenTimes) {
    MindPet pet;
    auto* move = Install<AnimalFreeOneshotAction_IdleExcite>(pet);
    // Action 1 is the only one with a weight, so each draw picks the shouting one.
    move->SetActionWeights({0, 1});
    // The second OnIdleExcite opens the second cycle, so the shouts counted at that point belong
    // to one complete cycle.
    FramesUntil([&] { return pet.driver->Count("OnIdleExcite") >= 2; }, 60 * 60);
    int shouts = pet.driver->Count("OnShout0");
    EXPECT_GE(shouts, 3);
    EXPECT_LE(shouts, 7);
}

TEST_F(AppealMoves, AttentionTurnsTheBodyOnlyBeyond45DegreesAndNeverEnds) {
    struct Case {
        float degrees;  // where the target lies, clockwise from the pet's facing
        bool turns;
    };
    for (Case c : {Case{40.0f, false}, Case{50.0f, true}, Case{-90.0f, true}}) {
        SCOPED_TRACE(c.degrees);
        MindPet pet;
        engine::GameObject* target = engine::GameObject::Create("Target");
        float a = glm::radians(c.degrees);
        // Facing is along +z and clockwise is towards +x, so sine gives x and cosine gives z. At 2
        // units, 50 degrees lands at about (1.53, 0, 1.29) and -90 degrees at (-2, 0, 0).
        target->transform()->position(glm::vec3(std::sin(a), 0.0f, std::cos(a)) * 2.0f);
        auto* move = Install<AnimalAttentionLocation>(pet, [&](AnimalAttentionLocation* m) { m->SetAttentionLocation(target->transform()); });
        ASSERT_NE(move, nullptr);
        float yawBefore = pet.object->transform()->eulerAngles().y;
        Frames(8 * 60);
        float yaw = pet.object->transform()->eulerAngles().y;
        // Folds the 0 to 360 reading into a signed angle, so a left turn of 50 degrees reads -50
        // and not 310, and can be compared with the signed target angle.
        if (yaw > 180.0f) yaw -= 360.0f;
        float off = c.degrees - yaw;
        if (c.turns) {
            // The body may stop as soon as the target is within 45 degrees, with one degree of
            // slack. For the target at 50 degrees a turn of little more than 4 is enough.
            EXPECT_LE(std::fabs(off), 46.0f);
            EXPECT_GT(std::fabs(yaw - yawBefore), 1.0f);
            EXPECT_EQ(yaw < 0.0f, c.degrees < 0.0f) << "turns towards the target's side";
        } else {
            EXPECT_NEAR(yaw, yawBefore, 0.5f);
        }
        EXPECT_TRUE(move->IsAttending());
        EXPECT_TRUE(dynamic_cast<AnimalAnimationNeckAttachment*>(move->AnimalAnimationAttachment()) != nullptr);
        // the same target again does not replay the idle; another one does
        int idles = pet.driver->Count("OnIdle");
        move->SetAttentionLocation(target->transform());
        Frames(5);
        EXPECT_EQ(pet.driver->Count("OnIdle"), idles);
        // The pet's own transform serves simply as a target different from the last one.
        move->SetAttentionLocation(pet.object->transform());
        Frames(5);
        EXPECT_EQ(pet.driver->Count("OnIdle"), idles + 1);
        move->SetAttentionLocation(nullptr);
        Frames(2);
        EXPECT_FALSE(move->IsAttending());
        // The move was given null before this, so it no longer holds the target's transform when
        // the object goes away.
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(AppealMoves, ApproachWalksToItsPointStaysThereAndNeverEnds) {
    MindPet pet;
    auto* move = Install<AnimalApproachLocation>(pet);
    move->SetApproachLocation(glm::vec3(0.0f));
    Frames(5);
    EXPECT_FALSE(move->IsApproaching()) << "the origin is the point it already has";

    const glm::vec3 point(0.8f, 0.0f, 1.5f);
    move->SetApproachLocation(point);
    float fastest = 0.0f;
    // Steps frame by frame to catch the peak speed. The point is about 1.7 away, under 6 s even at
    // 0.3 a second, so most of the 30 s checks that the pet stays where it arrived.
    for (int i = 0; i < 30 * 60; ++i) {
        Frames(1);
        fastest = std::max(fastest, move->CurrentMps());
    }
    EXPECT_LE(fastest, 0.7f + 1e-3f);
    EXPECT_GE(fastest, 0.3f);
    EXPECT_LT(glm::length(pet.Position() - point), 0.15f);
    // Arriving does not clear the approach: the point is still held, and the move stays current
    // until another is requested.
    EXPECT_TRUE(move->IsApproaching());
    EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), move);

    const size_t from = pet.driver->calls.size();
    bool next = false;
    pet.manager->ChangeAnimalMove<AnimalFreeOneshotAction_Sleep>([&](AnimalFreeOneshotAction_Sleep*) { next = true; });
    FramesUntil([&] { return next; }, 600);
    EXPECT_TRUE(next);
    EXPECT_EQ(pet.driver->NamesFrom(from), (std::vector<std::string>{"OnIdle"}));
}

TEST_F(AppealMoves, TheApproachLotteryGivesEachActionAQuarter) {
    std::vector<int> counts(4, 0);
    // The result indexes a vector of four, so the enum's values must lie in 0 to 3. A fair quarter
    // is 1000 draws with a standard deviation of about 27, so the bounds of 150 either way leave
    // more than five deviations of room.
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<int>(AnimalApproachLocation::LotteryTouchActionType())];
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}
