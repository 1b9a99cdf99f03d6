// A seeded beginners' match is the same match however late the loads come and however long the
// game ran before it: played once with every load delivered in the fewest frames, once with every
// delivery held back up to half a second and once after the game idled a while first, each rival
// throws at the same frames with the same grades and catches, and the points and the rank are the
// same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CompetitionScene.h"

using namespace Morvane;
using namespace disctest;

namespace {

std::string Describe(const MatchOutcome& out) {
    std::string text = "points";
    for (int p : out.points) text += " " + std::to_string(p);
    return text + ", rank " + std::to_string(out.rank);
}

}  // namespace

// A frame rate and how the other match differs from the one with instant loads.
struct SeedCase {
    float fps;
    bool lateLoads;
    int idleFrames;    // frames the game runs in the room before it goes out to the match
    int readingFrames = 0;  // frames the player spends on the opening and on the rules
};

class DiscCompetitionSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(DiscCompetitionSeed, ASeededMatchIsTheSameMatchWhenTheLoadsComeLateOrTheGameRanLonger) {
    const SeedCase c = GetParam();
    MatchOutcome instant, late;
    {
        CompetitionScene scene(1.0f / c.fps);
        instant = scene.Play(1);
    }
    testsupport::ResetAll();
    {
        CompetitionScene scene(1.0f / c.fps, c.lateLoads ? std::max(2, static_cast<int>(c.fps / 2.0f)) : 1);
        for (int i = 0; i < c.idleFrames; ++i) scene.Frame();
        late = scene.Play(1, c.readingFrames);
    }
    int catches = 0;
    for (const auto& list : instant.throws)
        for (const RivalThrow& t : list) catches += static_cast<int>(t.points.size());
    EXPECT_GT(catches, 0) << "a match without a catch compares too little";
    for (size_t k = 0; k < instant.throws.size(); ++k) {
        EXPECT_EQ(instant.throws[k].size(), late.throws[k].size()) << "rival " << k << "'s throws";
        for (size_t i = 0; i < std::min(instant.throws[k].size(), late.throws[k].size()); ++i) {
            const RivalThrow &a = instant.throws[k][i], &b = late.throws[k][i];
            if (a == b) continue;
            ADD_FAILURE() << "rival " << k << "'s throw " << i << ": frame " << a.frame << " grade " << static_cast<int>(a.result)
                          << " caught " << a.points.size() << " at " << a.caughtRange << " against frame " << b.frame << " grade "
                          << static_cast<int>(b.result) << " caught " << b.points.size() << " at " << b.caughtRange;
            break;
        }
    }
    EXPECT_EQ(instant.points, late.points) << Describe(instant) << " against " << Describe(late);
    EXPECT_EQ(instant.rank, late.rank) << Describe(instant) << " against " << Describe(late);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscCompetitionSeed,
                         ::testing::Values(SeedCase{60.0f, true, 0}, SeedCase{30.0f, true, 0}, SeedCase{60.0f, false, 4567},
                                           SeedCase{10.0f, false, 1234}, SeedCase{60.0f, false, 0, 137}),
                         [](const testing::TestParamInfo<SeedCase>& info) {
                             return std::to_string(static_cast<int>(info.param.fps)) + "fps_" +
                                    (info.param.lateLoads ? "late_loads" : info.param.readingFrames > 0 ? "read_longer" : "ran_longer");
                         });
