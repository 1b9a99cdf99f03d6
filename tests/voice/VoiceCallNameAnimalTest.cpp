/*
 * Checks how a pet answers when the player calls its name, first on the parameter tables alone and
 * then on a pet with a recording driver. The tables hold rows by friend level for the odds, the
 * walking speed and the actions to draw from. In the move's tests Start hands over the tables and
 * waits for the pet to lie idle, Announce or Call delivers a recognised voice, and frames are
 * ticked until the pet idles or a message pops up. Odds of 0 and 1 fix the outcome. A message
 * holds the move until CloseDialog.
 */
#include <gtest/gtest.h>

#include "content/text/TextData.h"
#include "engine/Random.h"
#include "voice/VoiceCallNameAnimal.h"
#include "voice/VoiceFixture.h"

namespace {

using Morvane::EActions;
using Morvane::EventNotifier;
using Morvane::VoiceCallNameAnimal;
using Morvane::VoiceCallNameParameter;
using Type = EventNotifier::Type;
using AT = VoiceCallNameParameter::ReleaseAction::ActionType;
using Calls = std::vector<std::string>;
using voicetest::Announce;
using voicetest::FramesUntil;

VoiceCallNameParameter::ActionRate Rate(int level, float action, float approach, float leave, float coo) {
    VoiceCallNameParameter::ActionRate r;
    r._friendLevel = level;
    r._action = action;
    r._approach = approach;
    r._leave = leave;
    r._coo = coo;
    return r;
}

TEST(VoiceCallNameParameterTest, RowsArePassedUpToThePetsLevel) {
    VoiceCallNameParameter p;
    // Odds come from the last row the level has reached: level 7 takes the row of 5 and level 99
    // the row of 10.
    p._rates = {Rate(1, 0.1f, 0, 0, 0), Rate(5, 0.5f, 0, 0, 0), Rate(10, 0.9f, 0, 0, 0)};
    p._moves = {{1, 0.4f}, {5, 0.6f}, {10, 0.9f}};
    p._actions = {{1, {{AT::Sneeze_Stand, 1}}}, {5, {{AT::Yawn_Sit, 2}, {AT::Sleep_Sleep, 3}}}, {10, {{AT::Shake_Stand, 1}}}};
    EXPECT_FLOAT_EQ(p.GetActionRate(1)._action, 0.1f);
    EXPECT_FLOAT_EQ(p.GetActionRate(7)._action, 0.5f);
    EXPECT_FLOAT_EQ(p.GetActionRate(99)._action, 0.9f);
    // Level 0 is below the first row, so the built-in odds apply.
    const auto none = p.GetActionRate(0);
    EXPECT_FLOAT_EQ(none._action, 0.3f);
    EXPECT_FLOAT_EQ(none._approach, 0.3f);
    EXPECT_FLOAT_EQ(none._leave, 0.2f);
    EXPECT_FLOAT_EQ(none._coo, 0.3f);

    // The draw goes over the passed rows only: at level 7, the level-1 and level-5 entries.
    std::vector<int> offered;
    // Stands in for the random draw: it notes how many entries it may choose from and takes the
    // last.
    auto record = [&](int n) {
        offered.push_back(n);
        return n - 1;
    };
    // Levels 1 and 5 offer two speeds, and index 1 is 0.6.
    EXPECT_FLOAT_EQ(p.GetMoveSpeed(7, record), 0.6f);
    // Commands of the passed rows are joined into one list: one from level 1 and two from level 5,
    // so index 2 is Sleep_Sleep.
    EXPECT_EQ(p.GetActionCommand(7, record)->_action, AT::Sleep_Sleep);
    EXPECT_EQ(offered, (std::vector<int>{2, 3}));
    // With no row reached, the speed falls back to 0.35 and there is no command, so callers must
    // allow for null.
    EXPECT_FLOAT_EQ(p.GetMoveSpeed(0, record), 0.35f);
    EXPECT_EQ(p.GetActionCommand(0, record), nullptr);
    EXPECT_EQ(p._actions[0].GetCommand(1), nullptr);
    EXPECT_EQ(p._actions[0].GetCommand(-1), nullptr);

    // Written inline in the template.
    const auto back = nlohmann::json(p).get<VoiceCallNameParameter>();
    EXPECT_EQ(back._actions[1]._command[1]._action, AT::Sleep_Sleep);
    EXPECT_FLOAT_EQ(back._actions[1]._command[1]._param, 3.0f);
    EXPECT_FLOAT_EQ(back._moves[2]._moveSpeed, 0.9f);
    EXPECT_FLOAT_EQ(nlohmann::json::parse(R"({"_rates": [{"_friendLevel": 2}]})").get<VoiceCallNameParameter>()._rates[0]._leave,
                    0.2f) << "a value the data leaves out keeps its default";
}

// Each odd is read from its own key, and a row counts from its own friend level on.
TEST(VoiceCallNameParameterTest, EachValueIsReadFromItsOwnKeyAndCountsFromItsLevel) {
    const auto p = nlohmann::json::parse(R"({"_rates": [{"_friendLevel": 2, "_action": 0.11, "_approach": 0.22,
                                                          "_leave": 0.33, "_coo": 0.44}],
                                             "_moves": [{"_friendLevel": 4, "_moveSpeed": 0.55}]})")
                       .get<VoiceCallNameParameter>();
    // The four values differ, so two keys read the wrong way round would show.
    const auto rate = p.GetActionRate(2);
    EXPECT_FLOAT_EQ(rate._action, 0.11f);
    EXPECT_FLOAT_EQ(rate._approach, 0.22f);
    EXPECT_FLOAT_EQ(rate._leave, 0.33f);
    EXPECT_FLOAT_EQ(rate._coo, 0.44f);
    EXPECT_FLOAT_EQ(p.GetActionRate(1)._approach, 0.3f) << "one level below the row: the defaults";
    auto first = [](int) { return 0; };
    EXPECT_FLOAT_EQ(p.GetMoveSpeed(4, first), 0.55f);
    EXPECT_FLOAT_EQ(p.GetMoveSpeed(3, first), VoiceCallNameParameter::kDefaultSpeed);
}

class VoiceCallNameAnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        Morvane::RegisterPetBodyTypes();
        Morvane::TextParamSO texts;
        for (auto [id, en] : {std::pair{"CallName_NoReaction", "{0} didn't react."}, {"CallName_LeaveQuit", "{0} walked away."}}) {
            Morvane::TextParam row;
            row.id = id;
            row.en = en;
            texts.AddParam(row);
        }
        Morvane::TextData::Init(Morvane::Language::en, texts);
        // A fixed seed makes the draws the same in each run.
        engine::Random::InitState(7);
        pet = std::make_unique<voicetest::SpyPet>();
        pet->manager->ChangeAnimalMove<VoiceCallNameAnimal>([this](VoiceCallNameAnimal* m) { move = m; });
        ASSERT_LT(FramesUntil([this] { return move && move->Initialized(); }), 100);
        EventNotifier::AddListener(Type::UI_DispPopUpDialog,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
                                       // The pointer form of any_cast gives null for another
                                       // payload type, so such a dialog is skipped and nothing is
                                       // thrown.
                                       if (const auto* s = std::any_cast<std::string>(&a)) popups.push_back(*s);
                                   }));
    }

    // Brings the pet to the waiting state, then clears the log, so the OnLie0 of lying down is not
    // among the calls a test compares.
    void Start(std::shared_ptr<VoiceCallNameParameter> p) {
        auto accessor = std::make_shared<Morvane::AnimalDataAccessor>();
        accessor->Data().name = "Tama";
        accessor->Data().lv = 3;
        move->StartCallName(p, accessor, [this](bool m) { results.push_back(m); }, [this] { ++quits; });
        ASSERT_LT(FramesUntil([this] { return move->IsIdle(); }), 100);
        pet->driver->Clear();
    }

    // One row at level 0, which the pet of level 3 has passed, so these odds apply and not the
    // defaults. The move keeps using the returned object, so a test can change the commands
    // between calls.
    static std::shared_ptr<VoiceCallNameParameter> Only(float action, float approach, float leave, float coo,
                                                        std::vector<VoiceCallNameParameter::ReleaseAction::ActionCommand> commands = {}) {
        auto p = std::make_shared<VoiceCallNameParameter>();
        p->_rates = {Rate(0, action, approach, leave, coo)};
        p->_actions = {{0, std::move(commands)}};
        return p;
    }

    void CloseDialog() { EventNotifier::Notify(Type::UI_OnOutDialog); }

    // A call, then the frames until the pet waits again (at most `limit`).
    int Call(int limit = 600) {
        Announce(EActions::Sit_Idle);
        // One frame first, so that the idle state from before the call is not taken for its end.
        voicetest::Frames(1);
        return FramesUntil([this] { return move->IsIdle(); }, limit);
    }

    std::unique_ptr<voicetest::SpyPet> pet;
    engine::Ref<VoiceCallNameAnimal> move;
    std::vector<bool> results;
    int quits = 0;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> popups;
};

TEST_F(VoiceCallNameAnimalTest, ItLiesDownAndANoMatchKeepsItWaiting) {
    auto p = Only(0, 0, 0, 0);
    auto accessor = std::make_shared<Morvane::AnimalDataAccessor>();
    // Called without Start, as the log has to keep the OnLie0 checked below.
    move->StartCallName(p, accessor, [this](bool m) { results.push_back(m); }, nullptr);
    ASSERT_LT(FramesUntil([this] { return move->IsIdle(); }), 100);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnLie0"}));
    EXPECT_NEAR(glm::distance(move->NearPosition(), move->FarPosition()), 0.8f, 1e-5f);
    // Stand_Idle is what the recogniser announces for no match: the result is false and the pet
    // stays idle.
    Announce(EActions::Stand_Idle);
    voicetest::Frames(10);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_TRUE(move->IsIdle());
}

TEST_F(VoiceCallNameAnimalTest, WithNoReactionThePlayerIsToldAfterTwoSeconds) {
    Start(Only(0, 0, 0, 0));
    Announce(EActions::Stand_Shake);  // any recognised voice is a call
    EXPECT_EQ(results, (std::vector<bool>{true}));
    // At 60 frames per second 110 frames are about 1.8 s and the 20 after them make about 2.2 s,
    // so the message falls between.
    voicetest::Frames(110);
    EXPECT_TRUE(popups.empty());
    voicetest::Frames(20);
    EXPECT_EQ(popups, (std::vector<std::string>{"Tama didn't react."}));
    EXPECT_FALSE(move->IsIdle());
    Announce(EActions::Stand_Shake);
    EXPECT_EQ(results.size(), 1u) << "ignored while the message shows";
    CloseDialog();
    voicetest::Frames(2);
    EXPECT_TRUE(move->IsIdle());
    EXPECT_TRUE(pet->driver->calls.empty()) << "no animation without a reaction";
}

TEST_F(VoiceCallNameAnimalTest, ASmallCallTwiceWhenCooIsCertain) {
    Start(Only(0, 0, 0, 1));
    ASSERT_LT(Call(), 200);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnShoutJaw", "OnShoutJaw"}));
    EXPECT_TRUE(popups.empty()) << "a reaction happened";
}

TEST_F(VoiceCallNameAnimalTest, RepeatAndHoldActions) {
    // The pet lies when called, so it sits up before the yawns.
    Start(Only(1, 0, 0, 0, {{AT::Yawn_Sit, 2.7f}}));
    ASSERT_LT(Call(), 200);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnSit", "OnYawn", "OnYawn"})) << "the whole part of 2.7 times";

    // Dropped first, so that the wait below is not met by the old pet's move.
    move = nullptr;
    pet = std::make_unique<voicetest::SpyPet>();
    pet->manager->ChangeAnimalMove<VoiceCallNameAnimal>([this](VoiceCallNameAnimal* m) { move = m; });
    ASSERT_LT(FramesUntil([this] { return move && move->Initialized(); }), 100);
    // For a hold action the parameter is a time in seconds, not a number of repeats.
    Start(Only(1, 0, 0, 0, {{AT::LickBody_Downside, 3.0f}}));
    Announce(EActions::Sit_Idle);
    voicetest::Frames(10);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnIdle", "OnLieSide", "OnLickbody"})) << "lying to its side: up first";
    pet->driver->Clear();
    // With the 10 frames before, 180 have passed; the hold began a few frames after the call, so
    // it is still running.
    voicetest::Frames(170);  // about 3 s held
    EXPECT_TRUE(pet->driver->calls.empty());
    ASSERT_LT(FramesUntil([this] { return move->IsIdle(); }), 30);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnLieSide"})) << "the stance again ends the hold";
}

TEST_F(VoiceCallNameAnimalTest, ASideStanceToAnotherPassesThroughStanding) {
    EXPECT_EQ(VoiceCallNameAnimal::StanceOf(AT::Grooming_Sitside), VoiceCallNameAnimal::PoseStance::Sitside);
    EXPECT_TRUE(VoiceCallNameAnimal::IsHoldAction(AT::Sleep_Sleep));
    EXPECT_FALSE(VoiceCallNameAnimal::IsHoldAction(AT::Scratch_Sitside));
    // Held for 0 s, the action ends at once but leaves the pet lying on its side, the start for
    // the next call.
    auto p = Only(1, 0, 0, 0, {{AT::LickHand_Downside, 0.0f}});
    Start(p);
    ASSERT_LT(Call(), 100);
    EXPECT_EQ(move->CurrentStance(), VoiceCallNameAnimal::PoseStance::Downside);
    pet->driver->Clear();
    p->_actions[0]._command = {{AT::Yawn_Sit, 1.0f}};  // lying on its side, it is to sit
    ASSERT_LT(Call(), 100);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnIdle", "OnSit", "OnYawn"}));
    pet->driver->Clear();
    p->_actions[0]._command = {{AT::Yawn_Down, 1.0f}};  // sitting to lying: no side stance, straight down
    ASSERT_LT(Call(), 100);
    EXPECT_EQ(pet->driver->calls, (Calls{"OnLie0", "OnYawn"}));
}

TEST_F(VoiceCallNameAnimalTest, WalkingUpAndBackEndsTheModeAfterTheMessage) {
    Start(Only(0, 1, 1, 0));
    ASSERT_LT(Call(1800), 1800) << "walked up";
    EXPECT_TRUE(move->IsNear());
    EXPECT_LT(glm::distance(pet->object->transform()->position(), move->NearPosition()), 0.2f);
    EXPECT_EQ(pet->driver->calls.front(), "OnIdle") << "it stands up before walking";
    Announce(EActions::Sit_Idle);
    // Call would not do here: the message keeps the pet from idling until it is closed.
    ASSERT_LT(FramesUntil([this] { return !popups.empty(); }, 1800), 1800) << "walked back";
    EXPECT_EQ(popups, (std::vector<std::string>{"Tama walked away."}));
    EXPECT_FALSE(move->IsNear());
    // The quit callback waits for the dialog to close, not for the end of the walk.
    EXPECT_EQ(quits, 0);
    CloseDialog();
    voicetest::Frames(2);
    EXPECT_EQ(quits, 1);
    Announce(EActions::Sit_Idle);
    voicetest::Frames(10);
    // Two calls were answered; the third came after the pet had left and gives no result.
    EXPECT_EQ(results.size(), 2u) << "no more calls once it has left";
}

// Far away the approach odds decide, near the pet the leave odds: with approach certain and leave
// never, the first call brings it near and the second leaves it there with no reaction.
TEST_F(VoiceCallNameAnimalTest, AFarPetTakesTheApproachOddsAndANearOneTheLeaveOdds) {
    Start(Only(0, 1, 0, 0));
    ASSERT_LT(Call(1800), 1800) << "walked up";
    EXPECT_TRUE(move->IsNear());
    Announce(EActions::Sit_Idle);
    ASSERT_LT(FramesUntil([this] { return !popups.empty(); }, 1800), 1800);
    EXPECT_EQ(popups, (std::vector<std::string>{"Tama didn't react."}));
    EXPECT_TRUE(move->IsNear());
    EXPECT_EQ(quits, 0);
}

}  // namespace
