// The walk and jump tables and their lookups.
#include <gtest/gtest.h>

#include "pet/body/motion/ShibaDogDatas.h"

using Morvane::ShibaDogDatas;

// Checks what the lookups rely on: the table sizes, the rows marked as not steady (61 to 64,
// between walk and run) and speeds that rise strictly from row to row, without which a binary
// search would fail.
TEST(ShibaDogDatas, TablesHaveTheirRowsAndTheWalkToRunChangeIsNotSteady) {
    ASSERT_EQ(ShibaDogDatas::m_WalkData.size(), 91u);
    ASSERT_EQ(ShibaDogDatas::m_JumpData.size(), 11u);
    ASSERT_EQ(ShibaDogDatas::m_PounceData.size(), 1u);
    for (int i = 0; i < 91; ++i) EXPECT_EQ(ShibaDogDatas::m_WalkData[i].enabled, i < 61 || i > 64) << i;
    for (int i = 1; i < 91; ++i) EXPECT_GT(ShibaDogDatas::m_WalkData[i].speed, ShibaDogDatas::m_WalkData[i - 1].speed) << i;
}

TEST(ShibaDogDatas, SpeedOfAValue) {
    // Values below the first walking one, 0.11, have speed 0.
    const std::pair<float, float> cases[] = {{0.11f, 0.367f}, {0.5f, 0.71f}, {1.2f, 1.73f}, {0.1f, 0.0f}, {0.0f, 0.0f}, {0.72f, 1.033f}};
    for (auto [value, mps] : cases) EXPECT_FLOAT_EQ(ShibaDogDatas::GetMpsFromValue(value), mps) << value;
    // The scale is the wanted speed over the value's own: 1.42 / 0.71 = 2. For 0.1 that speed is
    // 0, so the result is 1 and nothing is divided by zero.
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetSpeedScale(0.5f, 1.42f), 2.0f);
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetSpeedScale(0.1f, 1.42f), 1.0f);
}

TEST(ShibaDogDatas, ValueOfASpeed) {
    struct Case {
        float mps, modelScale;
        bool stay;
        float value, playSpeed;
    };
    // A speed beyond the table stays on an end row and the playback makes up the rest: 3.46 / 1.73
    // = 2. For 1.0 m/s the nearest row is not steady; with stay it is used (0.72), without it a
    // steady row is taken (0.7).
    const Case cases[] = {
        {0.2f, 1.0f, true, 0.11f, 0.2f / 0.367f},   {3.46f, 1.0f, true, 1.0f, 2.0f},
        {1.0f, 1.0f, true, 0.72f, 1.0f / 1.033f},   {1.0f, 1.0f, false, 0.7f, 1.0f / 0.892f},
        {0.0f, 0.5f, true, 0.0f, 1.0f},             {0.355f, 0.5f, true, 0.5f, 1.0f},  // 0.71 m/s at scale 1
        {0.71f, 0.0f, true, 0.5f, 1.0f},            // no scale counts as 1
    };
    for (const Case& c : cases) {
        // The argument goes in as the model scale and comes back as the playback speed, so each
        // case needs its own copy.
        float scale = c.modelScale;
        EXPECT_NEAR(ShibaDogDatas::GetValueFromMps(c.mps, scale, c.stay), c.value, 1e-5f) << c.mps << " stay " << c.stay;
        EXPECT_NEAR(scale, c.playSpeed, 1e-4f) << c.mps;
    }
}

TEST(ShibaDogDatas, NearestRowOfASpeed) {
    bool stay = false;
    // 0.3 is nearer to row 1 (0.367) than to row 0 (0). The flag reports whether the row found is
    // steady.
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(0.3f, stay), 1);
    EXPECT_TRUE(stay);
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(2.0f, stay), 90);
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(0.0f, stay), 0);
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(1.0f, stay), 62);
    EXPECT_FALSE(stay);
    for (int row = 1; row <= 90; ++row)
        EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(ShibaDogDatas::m_WalkData[row].speed, stay), row);
    // Between rows the nearer one wins.
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(0.893f, stay), 60);
    EXPECT_EQ(ShibaDogDatas::BinarySearchFromMps(0.963f, stay), 61);
    // Rows 62 and 63 are not steady, so the search leaves that band on the side nearer the speed.
    // Row 40 is steady, yet 0.7 still moves it to 39.
    EXPECT_EQ(ShibaDogDatas::ComeNearStayEnable(62, 1.0f), 60);
    EXPECT_EQ(ShibaDogDatas::ComeNearStayEnable(63, 1.2f), 65);
    EXPECT_EQ(ShibaDogDatas::ComeNearStayEnable(40, 0.7f), 39);
}

TEST(ShibaDogDatas, StopMomentumAndJumps) {
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetStopMomentum(2.0f), 0.367f * 2.0f * 0.25f);

    // Heights need only match roughly: 0.5 finds the row of 0.498, while 0.3 is near no row.
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetJumpDataFromHeight(0.5f, 1.0f).value, 0.2f);
    EXPECT_TRUE(ShibaDogDatas::GetJumpDataFromHeight(0.3f, 1.0f).IsNone());
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetJumpDataFromHeight(0.43f, 1.0f).value, 0.1f);  // the highest match wins
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetJumpDataFromHeight(1.0f, 2.0f).height, 0.498f);  // scaled rows
    // Over takes the next row at or above the height, so 0.498 no longer suffices for 0.5. Beyond
    // the table it stays on the last row.
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetJumpDataFromHeightOver(0.5f, 1.0f).value, 0.3f);
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetJumpDataFromHeightOver(5.0f, 1.0f).value, 1.0f);
    EXPECT_FLOAT_EQ(ShibaDogDatas::GetPounceDataFromHeight(0.07f, 1.0f).time, 0.454f);
    EXPECT_TRUE(ShibaDogDatas::GetPounceDataFromHeight(0.2f, 1.0f).IsNone());

    EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(0.06f, 1.0f, false));
    // The flag widens the accepted area: 0.45 passes only with it.
    EXPECT_FALSE(ShibaDogDatas::CheckHeightArea(0.45f, 1.0f, false));
    EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(0.45f, 1.0f, true));
    EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(0.41f, 1.0f, false));

    // The result has three grades, 2, 1 and 0.
    EXPECT_EQ(ShibaDogDatas::JustJumpValuePounce(0.2f, 0.4f, 1.0f), 2);
    EXPECT_EQ(ShibaDogDatas::JustJumpValuePounce(0.2f, 0.5f, 1.0f), 1);
    EXPECT_EQ(ShibaDogDatas::JustJumpValuePounce(0.3f, 0.4f, 1.0f), 0);
    EXPECT_EQ(ShibaDogDatas::JustJumpValuePounce(0.2f, 0.4f, 0.3f, 1.0f), 0);
    float jump = -1.0f;
    EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.3f, 0.4f, 0.6f, 1.0f, jump), 2);
    EXPECT_FLOAT_EQ(jump, 0.4f);
    EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.3f, 0.6f, 0.6f, 1.0f, jump), 1);
    // Reset so that the 0 case can show that jump stays untouched.
    jump = -1.0f;
    EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.426f, 0.4f, 0.6f, 1.0f, jump), 0);  // strictly less is required
    EXPECT_FLOAT_EQ(jump, -1.0f);
    EXPECT_EQ(ShibaDogDatas::JustJumpValueHigh(0.1f, 0.4f, 2.0f, 1.0f, jump), 0);
}
