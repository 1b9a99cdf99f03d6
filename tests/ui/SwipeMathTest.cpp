#include <gtest/gtest.h>

#include "ui/SwipeMath.h"

using namespace Morvane;

TEST(SwipeMath, StepLengthAndNearestIndex) {
    EXPECT_FLOAT_EQ(SwipeMath::StepLength(1), 0.0f);
    EXPECT_FLOAT_EQ(SwipeMath::StepLength(0), 0.0f);
    EXPECT_FLOAT_EQ(SwipeMath::StepLength(5), 0.25f);
    struct Case { float pos; int count, index; } cases[] = {
        {0.375f, 5, 2},  // 1.5 -> even 2
        {0.125f, 5, 0},  // 0.5 -> even 0
        {0.625f, 5, 2},  // 2.5 -> even 2
        {0.876f, 5, 4},
        {1.7f, 5, 4}, {-0.4f, 5, 0},  // clamped
        {0.9f, 1, 0},                 // one item: always 0
    };
    for (const auto& c : cases) EXPECT_EQ(SwipeMath::IndexAt(c.pos, c.count), c.index) << c.pos;
}

TEST(SwipeMath, FadeByDistanceFromTheView) {
    // exactly on item 2 of 5
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.5f, 5, 2), 1.0f);
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.5f, 5, 1), 0.0f);
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.5f, 5, 3), 0.0f);
    // halfway between items 2 and 3
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.625f, 5, 2), 0.5f);
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.625f, 5, 3), 0.5f);
    // a quarter of the way: smooth step of 0.75
    EXPECT_FLOAT_EQ(SwipeMath::Alpha(0.5625f, 5, 2), 0.84375f);
    // resting on an item: its neighbours are hidden, not left with a trace of alpha
    for (int count : {3, 4, 6, 7}) {
        for (int item = 0; item < count; ++item) {
            const float pos = SwipeMath::StepLength(count) * static_cast<float>(item);
            EXPECT_EQ(SwipeMath::Alpha(pos, count, item), 1.0f) << count << " " << item;
            if (item > 0) EXPECT_EQ(SwipeMath::Alpha(pos, count, item - 1), 0.0f) << count << " " << item;
            if (item + 1 < count) EXPECT_EQ(SwipeMath::Alpha(pos, count, item + 1), 0.0f) << count << " " << item;
        }
    }
}

TEST(SwipeMath, GridContentSize) {
    engine::Rect item{10, 0, 100, 50};
    struct Case { glm::ivec2 segment; int count; glm::vec2 size; } cases[] = {
        {{3, 0}, 6, {120, 7}},
        {{3, 0}, 7, {220, 7}},
        {{1, 0}, 4, {420, 7}},
        {{0, 2}, 5, {9, 100}},  // rows of 2 growing down: 5 / 2 = 2 steps, y margin 0
        {{0, 0}, 5, {9, 7}},
        {{3, 0}, 0, {20, 7}},  // no items: margins only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwipeMath::AutoContentSize({9, 7}, c.segment, item, c.count), c.size)
            << c.segment.x << "," << c.segment.y << " n=" << c.count;
    }
}

TEST(SwipeMath, GridCellPositions) {
    engine::Rect item{10, -20, 100, -50};
    EXPECT_EQ(SwipeMath::CellPosition(0, {3, 0}, item), glm::vec2(10, -20));
    EXPECT_EQ(SwipeMath::CellPosition(4, {3, 0}, item), glm::vec2(110, -70));  // column 1, row 1
    EXPECT_EQ(SwipeMath::CellPosition(5, {0, 4}, item), glm::vec2(110, -70));  // column 1, row 1
    EXPECT_EQ(SwipeMath::CellPosition(5, {0, 0}, item), glm::vec2(10, -20));
}
