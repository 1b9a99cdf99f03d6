/*
 * Checks the tool that measures a pet's motions and prints them as C++ table source. The first
 * tests call its static functions with hand-made rows, so they need no scene and compare the text
 * exactly. The tests on the headless pet choose the phases by flags, tick the engine until
 * Collecting() turns false, and then read the recorded rows and the captured log. Place() has to
 * run before the other fixture helpers, since the pet does not exist until then.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "debug/CatchObjectDataCollection.h"
#include "engine/Log.h"
#include "pet/PetMotionFixture.h"

using namespace Morvane;
using namespace pettest;
using Collection = CatchObjectDataCollection;

namespace {

// std::getline drops the newline and gives no extra entry for one at the very end, so "a\n" and
// "a" both count as one line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// From 0.10 to 1.00 there are 90 steps of 0.01, hence 91 values; row i lies near 0.1 + 0.01 * i.
TEST(MotionMeasure, WalkValuesRunFromATenthToOneInHundredthsAccumulatedInSinglePrecision) {
    const std::vector<float> values = Collection::WalkValues();
    ASSERT_EQ(values.size(), 91u);
    EXPECT_FLOAT_EQ(values.front(), 0.1f);
    // The rounding errors of 90 additions pile up by the last value, so it gets a wider tolerance
    // than the first.
    EXPECT_NEAR(values.back(), 1.0f, 1e-5f);
    // The accumulated values fall just below the round figures: the row near 0.71 is steady, those
    // near 0.72, 0.73 and 0.74 are not, and the one near 0.75 is again (the motion tables mark
    // rows 61 to 64).
    struct Case {
        int row;
        bool steady;
    };
    // Rows 61/62 and 64/65 stand on both sides of the two edges of the unsteady range, near
    // 0.71/0.72 and 0.74/0.75.
    for (const Case& c : {Case{60, true}, Case{61, true}, Case{62, false}, Case{63, false}, Case{64, false}, Case{65, true}})
        EXPECT_EQ(Collection::IsSteadyWalkValue(values[c.row]), c.steady) << "row " << c.row << " value " << values[c.row];
}

TEST(MotionMeasure, TheWalkTablePrintsFiveRowsALineInTheSourceFormOfTheMotionTables) {
    Collection::WalkRows rows;
    // The speeds are made up as 1.5 times the value, so the printed numbers can be worked out by
    // hand: 0.10 gives 0.150 and 0.70 gives 1.050.
    for (float v : Collection::WalkValues()) rows.emplace_back(v, ShibaDogDatas::WalkData(v * 1.5f, Collection::IsSteadyWalkValue(v)));
    const std::vector<std::string> lines = Lines(Collection::WalkTableText(rows));
    ASSERT_EQ(lines.size(), 1u + 19u + 1u) << "18 full lines of five rows and one of one";
    EXPECT_EQ(lines.front(), "const std::vector<ShibaDogDatas::WalkData> ShibaDogDatas::m_WalkData = {");
    EXPECT_EQ(lines[1], "\t{0.150f, true},\t{0.165f, true},\t{0.180f, true},\t{0.195f, true},\t{0.210f, true},");
    EXPECT_EQ(lines[13], "\t{1.050f, true},\t{1.065f, true},\t{1.080f, false},\t{1.095f, false},\t{1.110f, false},");
    EXPECT_EQ(lines[19], "\t{1.500f, true},");
    EXPECT_EQ(lines.back(), "};");

    // No rows: the declaration and the closing line only; five rows end their one line once.
    EXPECT_EQ(Collection::WalkTableText({}), "const std::vector<ShibaDogDatas::WalkData> ShibaDogDatas::m_WalkData = {\n};");
    // Five copies of one row fill a line exactly. The three lines are the declaration, the rows
    // and the closing brace; a second break after the full line would show up as a fourth.
    Collection::WalkRows five(5, {0.5f, ShibaDogDatas::WalkData(0.25f, false)});
    EXPECT_EQ(Lines(Collection::WalkTableText(five)).size(), 3u);
}

TEST(MotionMeasure, JumpTablesPrintOneRowALineWithThreeDecimals) {
    // The fourth decimals force rounding both ways: 0.4214 prints as 0.421 and 0.4006 as 0.401.
    // The row names do not appear in the printed text.
    Collection::JumpRows rows = {{"JumpHigh0", ShibaDogDatas::JumpData(0.0f, 0.4214f, 0.34f, 0.4006f)},
                                 {"JumpHigh0.1", ShibaDogDatas::JumpData(0.1f, 0.442f, 1.2344f, -0.05f)}};
    EXPECT_EQ(Collection::JumpTableText("m_JumpData", rows),
              "const std::vector<ShibaDogDatas::JumpData> ShibaDogDatas::m_JumpData = {\n"
              "\t{0.000f, 0.421f, 0.340f, 0.401f},\n"
              "\t{0.100f, 0.442f, 1.234f, -0.050f},\n"
              "};");
}

// ---- on a headless pet

class MotionMeasurePet : public PetMotionTest {
protected:
    // Sets up a fresh pet and a measuring tool with the chosen phases switched on. The returned
    // pointer is not owned by the caller.
    Collection* Place(bool walk, bool pounce, bool jump, bool turn, bool withNose = true) {
        pet = std::make_unique<HeadlessPet>("Mike");
        if (withNose) {
            engine::GameObject* nose = engine::GameObject::Create("Nose", pet->object);
            // The nose is the body point the tool measures from. Its height of 0.3 comes back as
            // the height of the jump rows.
            nose->transform()->localPosition({0, 0.3f, 0.2f});
        }
        engine::GameObject* holder = engine::GameObject::Create("Measure");
        // The holder stays inactive until the target and the flags are set, so the tool does not
        // come alive with them still empty.
        holder->SetActive(false);
        auto* tool = holder->AddComponent<Collection>();
        tool->TargetAnimal = engine::Ref<engine::GameObject>(pet->object);
        tool->WalkCollection = walk, tool->PounceCollection = pounce, tool->JumpCollection = jump, tool->TurnCollection = turn;
        holder->SetActive(true);
        return tool;
    }
    // Ticks at the given frame rate for at most limitSeconds of game time; 60 fps and 60 s allow
    // 3600 ticks. The assertion leaves only this helper, so the calling test goes on after a
    // failure here.
    void RunUntilDone(Collection* tool, float fps, float limitSeconds) {
        // One tick runs before Collecting() is first asked, which gives the tool a frame to start
        // in.
        engine::Engine::Tick(1.0f / fps);
        for (int i = 0; i < limitSeconds * fps && tool->Collecting(); ++i) engine::Engine::Tick(1.0f / fps);
        ASSERT_FALSE(tool->Collecting());
    }
    // Held by the fixture because the tool has only a reference to the pet's object and the pet
    // must live through the ticks.
    std::unique_ptr<HeadlessPet> pet;
};

// The eleven rows are the values 0.0 to 1.0 in steps of 0.1. The zero counts for the other tables
// show that phases left off print nothing.
TEST_F(MotionMeasurePet, OnlyTheJumpPhasePrintsOneBlockOfElevenRows) {
    engine::LogCapture log;
    Collection* tool = Place(false, false, true, false);
    RunUntilDone(tool, 60, 60);
    EXPECT_EQ(log.Count(Collection::kStartText), 1);
    EXPECT_EQ(log.Count(Collection::kFinishText), 1);
    EXPECT_EQ(log.Count("m_WalkData"), 0);
    EXPECT_EQ(log.Count("m_PounceData"), 0);
    ASSERT_EQ(log.Count("ShibaDogDatas::m_JumpData = {"), 1);
    // Asserted, not just expected, because the lines below index up to row 10.
    ASSERT_EQ(tool->jumpDatas().size(), 11u);
    EXPECT_EQ(tool->jumpDatas()[0].first, "JumpHigh0");
    EXPECT_EQ(tool->jumpDatas()[1].first, "JumpHigh0.1");
    // The high jump covers more ground the higher the value; its peak comes at 0.4 of the state.
    for (size_t i = 0; i < 11; ++i) {
        const ShibaDogDatas::JumpData& row = tool->jumpDatas()[i].second;
        EXPECT_NEAR(row.value, 0.1f * static_cast<float>(i), 1e-5f);
        EXPECT_GT(row.time, 0.0f);
        EXPECT_NEAR(row.height, 0.3f, 1e-4f) << "the nose above the start (the headless body does not rise)";
        if (i > 0) {
            EXPECT_GT(row.range, tool->jumpDatas()[i - 1].second.range) << i;
        }
    }
    // The whole table is logged as one entry with line breaks inside, so finding its name yields
    // the full block: declaration, eleven rows and closing line make 13.
    std::string block;
    for (const auto& line : log.Lines())
        if (line.text.find("m_JumpData") != std::string::npos) block = line.text;
    EXPECT_EQ(Lines(block).size(), 13u);
}

TEST_F(MotionMeasurePet, TheWalkPhaseMeasuresTheGroundSpeedOfEachValueAndThePounceOneRow) {
    Collection* tool = Place(true, true, false, false);
    // The walk phase has 91 values to go through, so it gets a long limit, and the coarse 20 fps
    // keeps the number of ticks down to 8000 at most.
    RunUntilDone(tool, 20, 400);
    ASSERT_EQ(tool->moveDatas().size(), 91u);
    EXPECT_NEAR(tool->moveDatas()[0].second.speed, 0.0f, 1e-4f) << "at 0.1 the pet stands";
    // A steady value walks at about its row of the motion tables.
    const auto& [value, row] = tool->moveDatas()[40];
    // Row 40 is 0.1 + 40 * 0.01 = 0.5, well away from the unsteady range. Its measured speed is
    // held against the same row of the built-in table.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(row.speed, ShibaDogDatas::m_WalkData[40].speed, 0.05f);
    EXPECT_FALSE(tool->moveDatas()[62].second.enabled);
    EXPECT_TRUE(tool->moveDatas()[60].second.enabled);
    ASSERT_EQ(tool->pounceDatas().size(), 1u);
    EXPECT_EQ(tool->pounceDatas()[0].first, "JumpLow0");
    EXPECT_GT(tool->pounceDatas()[0].second.range, 0.0f);
}

TEST_F(MotionMeasurePet, TheTurnPhaseTurnsThePetRoundThroughItsMoveManager) {
    engine::LogCapture log;
    Collection* tool = Place(false, false, false, true);
    RunUntilDone(tool, 60, 60);
    // Forward starts along +z, so a full half turn gives z = -1; -0.99 leaves about 8 degrees of
    // play.
    EXPECT_LT(pet->object->transform()->forward().z, -0.99f) << "facing back after the half turn";
    EXPECT_EQ(log.Count(Collection::kFinishText), 1);
    // That prefix is part of the declaration line of a printed table, so a count of zero means no
    // table was printed.
    EXPECT_EQ(log.Count("ShibaDogDatas::"), 0) << "nothing is recorded";
}

TEST_F(MotionMeasurePet, WithoutItsBodyPointTheToolStaysIdle) {
    engine::LogCapture log;
    // All four phases are asked for, so only the absent nose can keep the tool from starting.
    Place(true, true, true, true, false);
    Frames(10);
    EXPECT_EQ(log.Count(Collection::kStartText), 0);
}

}  // namespace
