/*
 * Reads the walk's content tables from the source tree and checks that their rows refer to things
 * that exist. ReadTable turns one table file into a typed table. The test gathers the treasure
 * groups first, because the treasure points are then looked up in that set.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "walk/WalkwayParams.h"
#include "walk/WalkwayPointType.h"

using namespace Morvane;

namespace {

template <class Table>
std::shared_ptr<Table> ReadTable(const std::string& package, const std::string& asset) {
    // A file that cannot be opened is not reported here and just leaves the text empty, so callers
    // assert the returned table before they use its rows.
    std::ifstream in(testsupport::SourceDir() + "/content/packages/" + package + "/" + asset + ".table.json");
    std::stringstream text;
    text << in.rdbuf();
    return ParseTableAsset<Table>(text.str(), asset);
}

}  // namespace

TEST(WalkContent, TheTablesReadAndEveryRowNamesSomethingThatExists) {
    auto purposes = ReadTable<WalkwayPurposeParamSO>("walkwaypurposeparam", "walkwaypurposeparam");
    ASSERT_TRUE(purposes);
    ASSERT_FALSE(purposes->_param.empty()) << "a walk draws one purpose";
    auto treasures = ReadTable<WalkwayTreasureParamSO>("walkwaytreasureparam", "walkwaytreasureparam");
    ASSERT_TRUE(treasures);
    std::set<int> groups;
    for (const auto& row : treasures->_param) {
        groups.insert(row.groupID);
        EXPECT_TRUE(row.itemID >= 0 && row.itemID <= 3) << "a find grants points or one of the three tickets";
        EXPECT_GT(row.num, 0);
    }
    // The manager template names these tables (its `_walkwayPointNames`).
    for (const char* name : {"walkwaypoint01", "walkwaypoint02"}) {
        // The package is all lower case while the asset has a capital P, which matters on a
        // case-sensitive file system.
        auto points = ReadTable<WalkwayPointParamSO>(std::string(name) + "param", std::string(name) + "Param");
        ASSERT_TRUE(points) << name;
        for (const auto& row : points->_param) {
            EXPECT_LT(WalkwayPointTypeIndex(row.type), static_cast<int>(WalkwayPointType::NUM)) << name << " " << row.type;
            if (row.type == "TREASURE") EXPECT_TRUE(groups.contains(row.treasureGroup)) << name << " " << row.treasureGroup;
        }
    }
}
