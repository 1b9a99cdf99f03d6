// A beginners' match played however late the loads come and however long the game ran before it
// keeps its rules: every throw the lottery lets through that stays in the field is caught (unless
// its flight kept beyond the chase's reach of where the dog stood, as the throw's log line tells)
// and no foul is, each catch scores its distance's class, a competitor's points are its catches'
// and the rank follows the points. And however long the loads before it take, no thrower stands
// empty-handed while the clock runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompetitionScene.h"
#include "engine/Log.h"

using namespace Morvane;
using namespace disctest;

// A frame rate and how the match's start differs from one with instant loads.
struct SeedCase {
    float fps;
    bool lateLoads;
    int idleFrames;         // frames the game runs in the room before it goes out to the match
    int readingFrames = 0;  // frames the player spends on the opening and on the rules
};

class DiscCompetitionSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(DiscCompetitionSeed, TheMatchKeepsItsRulesWhenTheLoadsComeLateOrTheGameRanLonger) {
    const SeedCase c = GetParam();
    engine::LogCapture log;
    CompetitionScene scene(1.0f / c.fps, c.lateLoads ? std::max(2, static_cast<int>(c.fps / 2.0f)) : 1);
    for (int i = 0; i < c.idleFrames; ++i) scene.Frame();
    const MatchOutcome out = scene.Play(1, c.readingFrames);
    FlyingDiskGameManager* game = CompetitionScene::Match();
    ASSERT_NE(game, nullptr);
    int passed = 0, missed = 0;
    for (size_t k = 0; k < out.throws.size(); ++k) {
        const FlyingDiskClassSettings* settings = CompetitionScene::RivalSettings(k);
        ASSERT_NE(settings, nullptr) << "rival " << k << "'s class settings";
        SCOPED_TRACE(testing::Message() << "rival " << k);
        const RivalTally tally = JudgeRival(out.throws[k], *settings, scene.frame);
        EXPECT_EQ(out.points[k + 1], tally.points) << "the rival's points are its catches'";
        passed += tally.passed;
        missed += tally.passed - tally.caught;
    }
    EXPECT_GT(passed, 0) << "a match whose lottery let nothing through checks too little";
    // The log's throws are the rivals' own: the player does not throw here.
    const int outOfReach = log.Count("SUCCESS, fair, out of the chase's reach") + log.Count("EXCELLENT, fair, out of the chase's reach");
    EXPECT_EQ(missed, outOfReach) << "every throw the lottery let through that stayed in the field is caught, unless its "
                                     "flight kept beyond the chase's reach";
    int ahead = 0;
    for (size_t i = 1; i < out.points.size(); ++i) ahead += out.points[i] > out.points[0] ? 1 : 0;
    EXPECT_EQ(out.rank, ahead) << "the player ranks behind those with more points only";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscCompetitionSeed,
                         ::testing::Values(SeedCase{60.0f, true, 0}, SeedCase{30.0f, true, 0}, SeedCase{60.0f, false, 4567},
                                           SeedCase{10.0f, false, 1234}, SeedCase{60.0f, false, 0, 137}),
                         [](const testing::TestParamInfo<SeedCase>& info) {
                             return std::to_string(static_cast<int>(info.param.fps)) + "fps_" +
                                    (info.param.lateLoads ? "late_loads" : info.param.readingFrames > 0 ? "read_longer" : "ran_longer");
                         });

// The loads after the rules (the throwers' first discs) held back for longer than the countdown
// takes: the countdown waits for them, and in the frame before the clock starts (the rivals throw
// in its first) every thrower holds its disc.
TEST(DiscCompetitionStart, NoThrowerStandsEmptyHandedWhenTheClockStartsHoweverLongTheLoadsTake) {
    CompetitionScene scene(1.0f / 60.0f);
    scene.Enter();
    FlyingDiskGameManager* game = CompetitionScene::Match();
    ASSERT_NE(game, nullptr);
    std::vector<CatchToyPlayer_FlyingDisk*> throwers;
    for (FlyingDiskManager* m : {game->PlayerManager.get(), game->EnemyManagers[0].get(), game->EnemyManagers[1].get()}) {
        ASSERT_NE(m, nullptr);
        throwers.push_back(m->GetComponent<CatchToyPlayer_FlyingDisk>());
        ASSERT_NE(throwers.back(), nullptr);
    }
    std::vector<bool> inHand(throwers.size(), false);
    auto started = [&] {
        if (CompetitionScene::ClockRuns()) return true;
        for (size_t i = 0; i < throwers.size(); ++i) {
            const CatchObjectToy* disc = throwers[i]->CurrentToy();
            inHand[i] = disc && disc->IsCatchedMine(throwers[i]->HoldPoint());
        }
        return false;
    };
    scene.holdLoads = true;
    scene.Until(started, 10.0f);
    scene.holdLoads = false;
    ASSERT_TRUE(scene.Until(started, 60.0f)) << "the match never started";
    for (size_t i = 0; i < throwers.size(); ++i) EXPECT_TRUE(inHand[i]) << "competitor " << i << "'s disc in its thrower's hand";
}
