// Whole beginners' competitions in the game's own competition scene, entered the way the go-out
// menu enters it (a dog in the room, the opening skipped, the rules read, the random source
// seeded once the countdown shows): at every frame rate the game runs at, each rival throws all
// through the three minutes, catches nine in ten of the throws the lottery lets through and
// nothing else (never a foul), and each catch scores the caught distance's class.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "CompetitionScene.h"

using namespace Morvane;
using namespace disctest;

// A match at `fps` frames a second with the random source restarted at `seed`.
struct MatchCase {
    float fps;
    uint32_t seed;
};

class DiscCompetitionScene : public ::testing::TestWithParam<MatchCase> {};

// The lottery lets about two in five of a beginners' rival's throws through, so that one granted
// nothing in a whole match (some thirteen throws) is a chance of about one in a thousand; the seeds
// here give each rival some.
TEST_P(DiscCompetitionScene, TheRivalsCatchNineInTenOfWhatTheLotteryLetsThroughAndScoreTheCaughtDistancesClass) {
    const MatchCase c = GetParam();
    CompetitionScene scene(1.0f / c.fps);
    const MatchOutcome out = scene.Play(c.seed);
    FlyingDiskGameManager* game = CompetitionScene::Match();
    ASSERT_NE(game, nullptr);
    for (size_t k = 0; k < out.throws.size(); ++k) {
        const FlyingDiskClassSettings* settings = CompetitionScene::RivalSettings(k);
        ASSERT_NE(settings, nullptr) << "rival " << k << "'s class settings";
        SCOPED_TRACE(testing::Message() << "rival " << k);
        const RivalTally tally = JudgeRival(out.throws[k], *settings, scene.frame);
        const int passed = tally.passed, caught = tally.caught;
        std::cout << "rival " << k << ": " << out.throws[k].size() << " throws, " << caught << " caught of the " << passed
                  << " the lottery let through\n";
        // Three minutes of a pause of 1 to 2 s, the flight, the catch or the chase on the ground,
        // and the way back.
        EXPECT_GE(out.throws[k].size(), 12u) << "rival " << k << " threw too seldom";
        EXPECT_GT(passed, 0) << "rival " << k << ": the seed lets nothing through; take another";
        EXPECT_GT(caught, 0) << "rival " << k << " caught nothing in the match";
        EXPECT_GE(10 * caught, 9 * passed) << "rival " << k << " caught fewer than nine in ten of what the lottery let through";
    }
    EXPECT_GE(out.rank, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscCompetitionScene,
                         ::testing::Values(MatchCase{60.0f, 1}, MatchCase{60.0f, 2}, MatchCase{30.0f, 1}, MatchCase{30.0f, 2},
                                           MatchCase{10.0f, 1}, MatchCase{10.0f, 2}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::to_string(static_cast<int>(info.param.fps)) + "fps_seed" + std::to_string(info.param.seed);
                         });
