// Whole beginners' competitions in the game's own competition scene, entered the way the go-out
// menu enters it (a dog in the room, the opening skipped, the rules read, the random source
// seeded once the countdown shows): at every frame rate the game runs at each rival catches in
// the match, only what the lottery let through and never a foul, and each catch scores the
// caught distance's class.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "CompetitionScene.h"

using namespace Morvane;
using namespace disctest;

class DiscCompetitionScene : public ::testing::TestWithParam<float> {};

TEST_P(DiscCompetitionScene, TheRivalsCatchWhatTheLotteryLetsThroughAndScoreTheCaughtDistancesClass) {
    const float fps = GetParam();
    CompetitionScene scene(1.0f / fps);
    const MatchOutcome out = scene.Play(1);
    FlyingDiskGameManager* game = CompetitionScene::Match();
    ASSERT_NE(game, nullptr);
    for (size_t k = 0; k < out.throws.size(); ++k) {
        const FlyingDiskManager* manager = game->EnemyManagers[k].get();
        ASSERT_NE(manager, nullptr);
        const FlyingDiskClassSettings* settings = manager->Settings();
        ASSERT_NE(settings, nullptr);
        int passed = 0, caught = 0;
        for (const RivalThrow& t : out.throws[k]) {
            SCOPED_TRACE(testing::Message() << "rival " << k << ", grade " << static_cast<int>(t.result));
            EXPECT_LE(t.points.size(), 1u) << "one catch at most per throw";
            if (t.foul || t.result == Result::FAILED) {
                EXPECT_TRUE(t.points.empty()) << (t.foul ? "a foul" : "a failed throw") << " is never caught";
                continue;
            }
            ++passed;
            if (t.points.empty()) continue;
            ++caught;
            const int classPoints = FlyingDiskManager::CATCH_POINTS[static_cast<int>(settings->GetClass(t.caughtRange))];
            EXPECT_EQ(t.points[0], t.result == Result::EXCELLENT ? 2 * classPoints : classPoints)
                << "the caught distance's class, doubled when excellent (caught at " << t.caughtRange << ")";
        }
        EXPECT_GE(out.throws[k].size(), 5u) << "rival " << k << " hardly threw in three minutes";
        if (passed > 0) EXPECT_GT(caught, 0) << "rival " << k << " caught nothing of what the lottery let through";
        std::cout << "rival " << k << ": " << out.throws[k].size() << " throws, " << caught << " caught of the " << passed
                  << " the lottery let through\n";
    }
    EXPECT_GE(out.rank, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscCompetitionScene, ::testing::Values(60.0f, 30.0f, 10.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });
