// The room walk box: its sizes, the zones of a position and the next target of a walk round the
// room, under a seeded random source.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "pet/mind/AnimalThinkStand.h"

using namespace Morvane;

namespace {

constexpr uint32_t kSeed = 777;

// The offsets a call draws after seeding: the reverse draw (first calls only), then rf, then rs.
struct Offsets {
    bool reverse = false;
    float rf = 0, rs = 0;
};
Offsets DrawsOf(bool first) {
    engine::Random::InitState(kSeed);
    Offsets o;
    if (first) o.reverse = engine::Random::Range(-1, 1) == -1;
    o.rf = engine::Random::Range(-AnimalThinkStand::forwSize(), AnimalThinkStand::forwSize());
    o.rs = engine::Random::Range(-AnimalThinkStand::sideSize(), AnimalThinkStand::sideSize());
    return o;
}

glm::vec3 Target(glm::vec3 pos, bool reverse) {
    engine::Random::InitState(kSeed);
    return AnimalThinkStand::GetRoomEdgePosition(pos, reverse, false);
}

void ExpectVec(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

}  // namespace

TEST(RoomWalkBox, SizesOfTheDefaultAndTheKennelBox) {
    AnimalThinkStand::SetRoomEdgeSize(2.0f, 1.4f);
    EXPECT_FLOAT_EQ(AnimalThinkStand::forwSize(), 0.28f);
    EXPECT_FLOAT_EQ(AnimalThinkStand::forwMax(), 1.2f);
    EXPECT_FLOAT_EQ(AnimalThinkStand::sideSize(), 0.4f);
    EXPECT_FLOAT_EQ(AnimalThinkStand::sideMax(), 1.8f);
    AnimalThinkStand::ResetRoomEdgeSize();
    const float defaults[] = {AnimalThinkStand::forwSize(), AnimalThinkStand::sideSize(), AnimalThinkStand::forwMax(),
                              AnimalThinkStand::sideMax()};
    EXPECT_FLOAT_EQ(defaults[0], 0.6f);
    EXPECT_FLOAT_EQ(defaults[3], 1.8f);
    AnimalThinkStand::SetRoomEdgeSize(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(AnimalThinkStand::forwSize(), defaults[0]);
    EXPECT_FLOAT_EQ(AnimalThinkStand::sideSize(), defaults[1]);
    EXPECT_FLOAT_EQ(AnimalThinkStand::forwMax(), defaults[2]);
    EXPECT_FLOAT_EQ(AnimalThinkStand::sideMax(), defaults[3]);
}

TEST(RoomWalkBox, TargetsOfTheDefaultBox) {
    const Offsets o = DrawsOf(false);
    struct Case {
        glm::vec3 pos;
        bool reverse;
        glm::vec3 expected;
    };
    const Case cases[] = {
        // inside: across to the nearer lane, the other coordinate unchanged
        {{0.2f, 0.7f, 0.3f}, false, {1.4f + o.rs, 0, 0.3f}},
        {{0, 0, 0}, false, {1.4f + o.rs, 0, 0}},              // the origin counts as (+, +)
        {{0.89f, 0, 0}, false, {1.4f + o.rs, 0, 0}},          // not yet at the side (0.9 and beyond)
        {{-0.3f, 0, -1.4f}, false, {-0.3f, 0, -2.2f + o.rf}},  // the end limit is nearer
        // side lanes: the left one towards +z, the right one towards -z; reverse turns both
        {{-0.91f, 0, 0.2f}, false, {-1.4f + o.rs, 0, o.rf + 2.2f}},
        {{0.91f, 0, 0.2f}, false, {1.4f + o.rs, 0, o.rf - 2.2f}},
        {{0.91f, 0, 0.2f}, true, {1.4f + o.rs, 0, o.rf + 2.2f}},
        // end lanes: the +z end towards +x, the -z end towards -x
        {{0.1f, 0, 1.6f}, false, {o.rs + 1.4f, 0, 2.2f + o.rf}},
        {{0.1f, 0, -1.6f}, false, {o.rs - 1.4f, 0, -2.2f + o.rf}},
        {{0.1f, 0, -1.6f}, true, {o.rs + 1.4f, 0, -2.2f + o.rf}},
        // corners: on to the next corner of the cycle
        {{1.2f, 0, -2.0f}, false, {-1.4f + o.rs, 0, -2.2f + o.rf}},
        {{1.2f, 0, -2.0f}, true, {1.4f + o.rs, 0, 2.2f + o.rf}},
        {{-1.2f, 0, 2.0f}, false, {1.4f + o.rs, 0, 2.2f + o.rf}},
        {{1.2f, 0, 2.0f}, false, {1.4f + o.rs, 0, -2.2f + o.rf}},
        {{-1.2f, 0, -2.0f}, false, {-1.4f + o.rs, 0, 2.2f + o.rf}},
        {{-1.2f, 0, 2.0f}, true, {-1.4f + o.rs, 0, -2.2f + o.rf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pos.x << ", " << c.pos.z << (c.reverse ? " reverse" : ""));
        ExpectVec(Target(c.pos, c.reverse), c.expected);
    }
}

TEST(RoomWalkBox, OnlyTheFirstCallDrawsTheDirection) {
    int reversed = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        bool reverse = false;
        AnimalThinkStand::GetRoomEdgePosition({0, 0, 0}, reverse, true);
        reversed += reverse;
        bool kept = reverse;
        AnimalThinkStand::GetRoomEdgePosition({1.2f, 0, 2.0f}, kept, false);
        EXPECT_EQ(kept, reverse);
    }
    EXPECT_GT(reversed, 60);  // one chance in two each
    EXPECT_LT(reversed, 140);

    // The first call's offsets come after the direction draw.
    const Offsets o = DrawsOf(true);
    engine::Random::InitState(kSeed);
    bool reverse = !o.reverse;
    ExpectVec(AnimalThinkStand::GetRoomEdgePosition({0, 0, 0}, reverse, true), {1.4f + o.rs, 0, 0});
    EXPECT_EQ(reverse, o.reverse);
}

TEST(RoomWalkBox, TheKennelBoxHasItsOwnLanes) {
    AnimalThinkStand::SetRoomEdgeSize(2.0f, 1.4f);
    const Offsets o = DrawsOf(false);
    // Tf = 0.54: z = 0.6 is at an end; the end lane is 0.92.
    ExpectVec(Target({0.1f, 0, 0.6f}, false), {o.rs + 1.4f, 0, 0.92f + o.rf});
    ExpectVec(Target({1.0f, 0, -0.6f}, false), {-1.4f + o.rs, 0, -0.92f + o.rf});
}
