#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "voice/CVoice.h"

namespace {

using Morvane::CBlock;
using Morvane::CVoice;

const glm::vec2 kRates{0.5f, 0.5f};
const glm::vec2 kMaxs{3.0f, 0.03f};
constexpr float kNoise = 0.25f;
constexpr int kVert = 100;
constexpr int kContinue = 300;

CBlock Block(const std::vector<std::pair<int, float>>& dots) {
    CBlock b;
    for (auto [i, v] : dots) b.RegisterDot(i, v);
    return b;
}

// A voice of the given loud runs (dots in a row, value `v`) with `gap` quiet dots between them
// and `tail` quiet dots after the last.
CVoice Voice(const std::vector<int>& runs, int gap, int tail = 0, float v = 0.8f) {
    CVoice voice(kNoise, kVert, kContinue);
    int index = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (int i = 0; i < runs[r]; ++i) voice.RegisterDot(index++, v + 0.001f * static_cast<float>(i % 7));
        const int quiet = r + 1 < runs.size() ? gap : tail;
        for (int i = 0; i < quiet; ++i) voice.RegisterDot(index++, 0.01f);
    }
    voice.Terminate();
    return voice;
}

std::vector<int> Sizes(const CVoice& v) {
    std::vector<int> out;
    for (const CBlock& b : v.Blocks()) out.push_back(b.DotsCount());
    return out;
}

TEST(CVoice, ADotIsASampleAfterWhichTheMagnitudeDrops) {
    // |s[i+1]| < |s[i]|: 0.5 before 0.3, -0.9 before 0.2, 0.6 before -0.59; 0.3 before -0.9 is
    // no dot, and the last sample never is.
    const std::vector<float> samples = {0.1f, 0.5f, 0.3f, -0.9f, 0.2f, 0.6f, -0.59f, 0.7f};
    CVoice voice = CVoice::Analize(samples, 0.0f, 0, 1000);
    ASSERT_EQ(voice.Blocks().size(), 1u);
    const auto& dots = voice.Blocks()[0].Dots();
    std::vector<int> indices;
    for (const auto& d : dots) indices.push_back(d.index);
    EXPECT_EQ(indices, (std::vector<int>{1, 3, 5}));
    EXPECT_FLOAT_EQ(dots[1].value, -0.9f);
    // The greatest signed value is the highest dot.
    EXPECT_EQ(voice.Blocks()[0].HighestIndex(), 2);

    for (const std::vector<float>& tiny : {std::vector<float>{}, std::vector<float>{1.0f}})
        EXPECT_TRUE(CVoice::Analize(tiny, kNoise, kVert, kContinue).Blocks().empty());
}

TEST(CVoice, QuietRecordingsHaveNoBlocksAndRateZero) {
    std::vector<float> quiet(44100);
    for (size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.2f * std::sin(static_cast<float>(i) * 0.3f);
    CVoice silent = CVoice::Analize(quiet, kNoise, kVert, kContinue);
    EXPECT_TRUE(silent.Blocks().empty());
    CVoice loud = Voice({200}, 10);
    EXPECT_EQ(silent.Comp(loud, kRates, kMaxs), 0.0f);
    EXPECT_EQ(loud.Comp(silent, kRates, kMaxs), 0.0f);
}

TEST(CVoice, SilenceClosesTrimsAndDropsBlocks) {
    struct Case {
        const char* what;
        std::vector<int> runs;
        int gap;
        int tail;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {"299 quiet dots stay inside the block", {150, 150}, 299, 0, {599}},
        {"the 300th closes the block and trims its quiet tail", {150, 150}, 300, 0, {150, 150}},
        // The emptied block takes the next loud dots.
        {"a closed block below 100 dots is dropped", {99, 120}, 300, 0, {120}},
        {"exactly 100 dots stay", {100, 120}, 300, 0, {100, 120}},
        {"the open last block keeps any size", {150, 5}, 300, 0, {150, 5}},
        {"the open last block keeps its quiet tail", {150}, 0, 299, {449}},
        {"a last block closed by silence is trimmed too", {150, 150}, 300, 300, {150, 150}},
        {"and dropped when short", {150, 50}, 300, 300, {150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sizes(Voice(c.runs, c.gap, c.tail)), c.sizes);
    }
}

TEST(CVoice, QuietDotsAfterAClosingSilenceAreDroppedUntilTheNextLoudDot) {
    CVoice voice(kNoise, kVert, kContinue);
    int index = 0;
    for (int i = 0; i < 120; ++i) voice.RegisterDot(index++, 0.9f);
    for (int i = 0; i < 1000; ++i) voice.RegisterDot(index++, 0.01f);
    voice.RegisterDot(index++, 0.5f);
    voice.RegisterDot(index++, 0.01f);
    voice.Terminate();
    ASSERT_EQ(Sizes(voice), (std::vector<int>{120, 2}));
    EXPECT_EQ(voice.Blocks()[1].Dots()[0].index, 1120);
}

TEST(CVoice, TrimmingDropsTheQuietTailAndMayEmptyTheBlock) {
    // The trailing quiet dots go, up to the first loud one from the end; a loud highest stays.
    CBlock tail = Block({{0, 0.4f}, {1, 0.6f}, {2, 0.1f}, {3, 0.8f}, {4, 0.05f}, {5, -0.2f}});
    EXPECT_TRUE(tail.RemoveNoise(0.3f, 1));
    EXPECT_EQ(tail.DotsCount(), 4);
    EXPECT_EQ(tail.HighestIndex(), 3);
    // The highest by signed value can be quiet by magnitude: once trimmed, the first dot becomes
    // the highest, not the greatest of the rest.
    CBlock negative = Block({{0, -0.7f}, {1, -0.6f}, {2, 0.2f}});
    EXPECT_EQ(negative.HighestIndex(), 2);
    EXPECT_TRUE(negative.RemoveNoise(0.3f, 1));
    EXPECT_EQ(negative.DotsCount(), 2);
    EXPECT_EQ(negative.HighestIndex(), 0);
    // Fewer than noiseVert dots left, or none: the block is cleared.
    CBlock shortBlock = Block({{0, 0.9f}, {1, 0.8f}, {2, 0.1f}});
    EXPECT_FALSE(shortBlock.RemoveNoise(0.3f, 3));
    EXPECT_EQ(shortBlock.DotsCount(), 0);
    EXPECT_EQ(shortBlock.HighestIndex(), -1);
    CBlock quiet = Block({{0, 0.1f}, {1, -0.2f}});
    EXPECT_FALSE(quiet.RemoveNoise(0.3f, 0));
}

TEST(CVoice, BlockRatesScoreSpacingAndValueWithinTheTolerances) {
    // Three dots aligned on the middle (highest) one: one pair backward and one forward scored,
    // each pair worth at most 1/3 (half for spacing, half for value). The backward pair matches;
    // the forward pair's spacing differs by d samples or its value by e.
    struct Case {
        int d;
        float e;
        float rate;
    };
    const Case cases[] = {
        {0, 0.0f, 2.0f / 3.0f},
        {1, 0.0f, 1.0f / 3.0f + 1.0f / 6.0f + (2.0f / 3.0f) / 6.0f},
        {2, 0.0f, 1.0f / 3.0f + 1.0f / 6.0f + (1.0f / 3.0f) / 6.0f},
        {3, 0.0f, 1.0f / 3.0f + 1.0f / 6.0f},
        {7, 0.0f, 1.0f / 3.0f + 1.0f / 6.0f},
        {0, 0.01f, 1.0f / 3.0f + 1.0f / 6.0f + (2.0f / 3.0f) / 6.0f},
        {0, 0.03f, 1.0f / 3.0f + 1.0f / 6.0f},
        {3, 0.05f, 1.0f / 3.0f},
    };
    const CBlock a = Block({{100, 0.5f}, {110, 1.0f}, {120, 0.5f}});
    for (const Case& c : cases) {
        SCOPED_TRACE("d " + std::to_string(c.d) + " e " + std::to_string(c.e));
        const CBlock b = Block({{500, 0.5f}, {510, 1.0f}, {520 + c.d, 0.5f + c.e}});
        EXPECT_NEAR(a.Comp(b, kRates, kMaxs), c.rate, 1e-5f);
        EXPECT_NEAR(b.Comp(a, kRates, kMaxs), c.rate, 1e-5f) << "symmetric for blocks of one size";
    }
}

TEST(CVoice, AnIdenticalBlockOfNDotsRatesNMinusOneOverN) {
    for (int n : {1, 2, 10, 250}) {
        CVoice voice = Voice({n}, 0);
        EXPECT_NEAR(voice.Comp(voice, kRates, kMaxs), static_cast<float>(n - 1) / static_cast<float>(n), 1e-4f) << n;
    }
}

TEST(CVoice, TheLongerBlockSetsTheWeightsAndTheWalksStopAtTheShorterEnd) {
    // block0 has 3 dots, block1 5: the weights are 1/5 a term; two pairs are scored.
    const CBlock a = Block({{0, 0.5f}, {10, 1.0f}, {20, 0.5f}});
    const CBlock b = Block({{0, 0.3f}, {5, 0.5f}, {15, 1.0f}, {25, 0.5f}, {35, 0.3f}});
    EXPECT_NEAR(a.Comp(b, kRates, kMaxs), 2.0f / 5.0f, 1e-5f);
    EXPECT_EQ(CBlock::Comp(CBlock(), b, kRates, kMaxs), 0.0f);
}

TEST(CVoice, TheRunningBestCarriesOverAndBlockCountsDivide) {
    // Voice rates: the shorter voice's blocks against the longer's in time order, each adding
    // the best rate so far divided by the longer voice's block count.
    const CVoice two = Voice({200, 120}, 400, 400);
    const CVoice one = Voice({200}, 0, 400);
    const float same200 = 199.0f / 200.0f;
    EXPECT_NEAR(two.Comp(two, kRates, kMaxs), (same200 + std::max(same200, 119.0f / 120.0f)) / 2.0f, 1e-4f)
        << "block 1's own rate (119/120) is below the best carried from block 0";
    const float oneVsTwo = one.Comp(two, kRates, kMaxs);
    EXPECT_NEAR(oneVsTwo, same200 / 2.0f, 1e-4f);
    EXPECT_LE(oneVsTwo, 1.0f / 2.0f) << "never above A/B";
    EXPECT_FLOAT_EQ(two.Comp(one, kRates, kMaxs), oneVsTwo) << "the voice with fewer blocks leads either way";
}

TEST(CVoice, DiagnosticTexts) {
    EXPECT_EQ(CBlock().ToString(), "頂点数 : 0 : 最頂点 : なし");
    const CVoice v = Voice({120, 130}, 300, 300);
    const std::string text = v.ToString();
    EXPECT_EQ(text.rfind("0 : 頂点数 : 120 : 最頂点 : ", 0), 0u) << text;
    EXPECT_NE(text.find("/1 : 頂点数 : 130"), std::string::npos) << text;
}

}  // namespace
