/*
 * Pins down edge cases of the angle, range, bit-cast and random helpers, and of the revision text.
 * Input that has no valid result yields zero and a log line, so the log capture has to exist
 * before the call under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/AngleLimitter.h"
#include "core/AppUtils.h"
#include "engine/Log.h"

using namespace Morvane;

TEST(AngleLimitter, WrapsIntoHalfOpenRange) {
    // The range includes -180 and excludes 180: 540 - 720 = -180 and -190 + 360 = 170. In the last
    // case 27778 turns are 10000080 degrees, so -10000000 becomes 80.
    struct Case { float in, out; } cases[] = {
        {180, -180}, {-180, -180}, {359.5f, -0.5f}, {-540, -180}, {540, -180}, {-190, 170},
        {0, 0}, {179.5f, 179.5f}, {720.25f, 0.25f}, {-1e7f, -1e7f + 27778 * 360.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AngleLimitter::Limit180(c.in), c.out) << c.in;
    EXPECT_EQ(AngleLimitter::Limit180(glm::vec3(190, -190, 10)), glm::vec3(-170, 170, 10));
}

TEST(AngleLimitter, NonFiniteAnglesAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(AngleLimitter::Limit180(std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(AngleLimitter::Limit180(std::nanf("")), 0.0f);
    EXPECT_EQ(log.Count("not finite"), 2);
}

TEST(AppUtils, RangeValueAndBitCasts) {
    EXPECT_EQ(AppUtils::RangeValue(0, 1, 1.5f), 1.0f);
    EXPECT_EQ(AppUtils::RangeValue(0, 1, -2), 0.0f);
    EXPECT_EQ(AppUtils::RangeValue(0, 1, 0.25f), 0.25f);
    // 1065353216 is 0x3F800000, the IEEE 754 bits of 1.0f.
    EXPECT_EQ(AppUtils::FloatBuf2Int(1.0f), 1065353216);
    EXPECT_EQ(AppUtils::IntBuf2Float(1065353216), 1.0f);
    // As a float, the bits of -123456 (0xFFFE1DC0) are a NaN, so the round trip has to copy bits
    // and not convert values.
    EXPECT_EQ(AppUtils::FloatBuf2Int(AppUtils::IntBuf2Float(-123456)), -123456);
    EXPECT_STREQ(AppUtils::CURSOR_BUNDLE, "ui_cursor_group");
}

TEST(AppUtils, RandomValueDrawsEveryElementAndRefusesEmpty) {
    std::array<int, 3> values{4, 5, 6};
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        int v = AppUtils::RandomValue(std::span<const int>(values));
        // The bounds are asserted before v - 4 is used as an index into seen.
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 6);
        seen[v - 4] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    engine::LogCapture log;
    EXPECT_EQ(AppUtils::RandomValue(std::vector<int>{}), 0);
    EXPECT_TRUE(log.Contains("empty collection"));
}

#include "core/Revision.h"

TEST(Revision, TextAppearsWhenTheAssetIsEnabled) {
    // The text is static and is published by OnEnable, not by setting _rev, so this holds only
    // while no revision has been enabled.
    EXPECT_EQ(Revision::Text(), "");
    Revision r;
    r._rev = "1234";
    r.OnEnable();
    EXPECT_EQ(Revision::Text(), " Rev:1234");
}
