/*
 * Checks the arithmetic behind canvas layout: placing a rectangle inside its parent, testing
 * whether a point lies in it, and breaking text into lines that can be measured. Coordinates start
 * at the bottom left with y pointing up. The text cases rest on fixed character widths, so the
 * expected lines and sizes can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

TEST(RectLayout, PlacesByAnchorsPivotAndSize) {
    Rect parent{0, 0, 1080, 1920};
    struct Case {
        glm::vec2 aMin, aMax, pivot, pos, size;
        Rect expected;
    } cases[] = {
        // centred 200 x 100 box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        // stretched full screen with 20-unit margins (sizeDelta -40)
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        // top-left anchored, pivot top-left, moved right 10 and down 30
        {{0, 1}, {0, 1}, {0, 1}, {10, -30}, {100, 50}, {10, 1840, 100, 50}},
        // horizontal stretch, fixed height at the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {0, 5, 1080, 80}},
    };
    for (const auto& c : cases) {
        // The size is the anchors' span of the parent plus the size delta, and the pivot point
        // sits at the anchor plus the position. For the centred box x is 540 - 0.5 * 200 = 440;
        // for the top-left one y is 1920 - 30 - 50 = 1840.
        RectLayout l{c.aMin, c.aMax, c.pivot, c.pos, c.size};
        EXPECT_EQ(l.Place(parent), c.expected) << c.expected.x << "," << c.expected.y;
    }
}

TEST(RectLayout, OffsetsRoundTripThroughSizeAndPosition) {
    Rect parent{0, 0, 1080, 1920};
    RectLayout l{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // Each setter must move its own corner and leave the other alone. Raising the bottom by 60 and
    // lowering the top by 80 leaves 1920 - 140 = 1780 in height.
    l.SetOffsetMin({0, 60});
    l.SetOffsetMax({0, -80});
    EXPECT_EQ(l.offsetMin(), glm::vec2(0, 60));
    EXPECT_EQ(l.offsetMax(), glm::vec2(0, -80));
    EXPECT_EQ(l.Place(parent), (Rect{0, 60, 1080, 1780}));

    RectLayout fixed{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 330}};
    // Axis 1 is the vertical one. The anchors coincide, so the size delta is the size itself and
    // the width stays 600.
    fixed.SetSizeWithCurrentAnchors(1, 400, parent);
    EXPECT_EQ(fixed.sizeDelta, glm::vec2(600, 400));
    EXPECT_EQ(fixed.SizeIn(parent), glm::vec2(600, 400));
}

// The lower edges belong to the rectangle and the upper ones do not, so a point on the border of
// two touching rectangles falls in just one.
TEST(Rect, ContainsIsHalfOpen) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({9.9f, 9.9f}));
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_FALSE(r.Contains({5, -0.1f}));
}

TEST(TextLayout, WrapsAtSpacesWideCharactersAndLongWords) {
    // font 20: ASCII 10 wide, others 20 wide
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world", 200, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},
        {"hello  world again", 100, {"hello", "world", "again"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86", 45, {"\xE3\x81\x82\xE3\x81\x84", "\xE3\x81\x86"}},
        {"one\ntwo\r\nthree\rfour", 500, {"one", "two", "three", "four"}},
        {"a\n\nb", 500, {"a", "", "b"}},
    };
    // At width 60 "hello world" needs 110 and breaks at the space, which is dropped, as are both
    // spaces of a double one. A word too long for a line is cut: 40 holds four letters. "\r\n"
    // counts as one break.
    for (const auto& c : cases) EXPECT_EQ(TextLayout::Lines(c.text, 20, c.width, true), c.lines) << c.text;
    EXPECT_EQ(TextLayout::Lines("hello world", 20, 60, false), std::vector<std::string>{"hello world"});
}

TEST(TextLayout, PreferredSizes) {
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("", 20, 100, true), 0.0f);
    // Two lines at 24 each, which is 1.2 times the font size; a line spacing of 1.5 makes each 36.
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("hello world", 20, 60, true), 2 * 24.0f);
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("hello world", 20, 60, true, 1.5f), 2 * 36.0f);
    EXPECT_FLOAT_EQ(TextLayout::PreferredWidth("ab\nabcd", 20), 40.0f);
}

TEST(TextLayout, Utf8DecodingToleratesMalformedBytes) {
    // The literal is split because a hex escape takes in each hex digit that follows, and "a" is
    // one.
    EXPECT_EQ(TextLayout::CodePointCount("\xE3\x81\x82" "a"), 2u);
    // A sequence cut short gives one replacement character for each stray byte, and decoding
    // resumes at the next byte.
    EXPECT_EQ(TextLayout::Decode("\xE3\x81"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
    EXPECT_EQ(TextLayout::Decode("\xFF" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
    // One character for each UTF-8 length, from one byte to four.
    for (char32_t c : {U'a', char32_t(0xE9), char32_t(0x3042), char32_t(0x1F431)})
        EXPECT_EQ(TextLayout::Decode(TextLayout::Encode(c)), std::vector<char32_t>{c});
}
