#pragma once
// The walk's three tables: the purpose (what a walk asks of the player), the point tables (which
// event points stand where along the route) and the treasure table (what a dig can yield). Each
// ships in a package of its own and is read in place. WalkwayDraw holds the one weighted draw
// every walk lottery uses.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/param/ParamSO.h"

namespace Morvane {

struct WalkwayPurposeParam {
    int range = 0;    // metres to walk
    int search = 0;   // catnip points to use
    int marking = 0;  // resting points to use
    static const FieldList<WalkwayPurposeParam>& Fields();
};
class WalkwayPurposeParamSO : public ParamSO<WalkwayPurposeParam> {
public:
    // Every row about equally likely (a float in [0, row count], one subtracted per row); null
    // for an empty table.
    const WalkwayPurposeParam* Lottery() const;
};

struct WalkwayPointParam {
    int group = 0;
    float spawnRange = 0.0f;
    float side = 0.0f;
    std::string type;  // a member name of WalkwayPointManager::POINTTYPE, letter case kept
    float weight = 0.0f;
    float irruptRange = 0.0f;
    float irruptAngle = 0.0f;
    float lottery = 0.0f;
    int treasureGroup = 0;
    static const FieldList<WalkwayPointParam>& Fields();
};
class WalkwayPointParamSO : public ParamSO<WalkwayPointParam> {};

struct WalkwayTreasureParam {
    int groupID = 0;
    int itemID = 0;
    int num = 0;
    int weight = 0;
    int minLevel = 0;  // 0: no lower bound
    int maxLevel = 0;  // 0: no upper bound
    // Whether the row counts for a pet of walk level `walkLv`.
    bool IsEligible(int walkLv) const;
    static const FieldList<WalkwayTreasureParam>& Fields();
};
class WalkwayTreasureParamSO : public ParamSO<WalkwayTreasureParam> {};

// The treasure rows filed by group, each group in table order, and the draw of a find.
class WalkwayTreasureTable {
public:
    void File(const std::vector<WalkwayTreasureParam>& rows);
    // The item id found in `groupID` (a random group when it does not exist), or -1; `itemNum`
    // gets the amount (0 with nothing). Without a walk level (no pet record) every row counts.
    int Lottery(int groupID, std::optional<int> walkLv, int& itemNum) const;
    bool Empty() const { return _groups.empty(); }

    std::map<int, std::vector<WalkwayTreasureParam>> _groups;
};

// The item ids a find grants (other ids grant nothing); 4 is the notice's catnip powder.
enum class WalkwayTreasureItem : int { Points = 0, HouseTicket = 1, DressTicket = 2, PetTicket = 3, CatPowder = 4 };

struct WalkwayDraw {
    // Subtracts the weights in order from r; the first row that brings r to 0 or below wins.
    // -1 when none does (r above the sum, or no rows).
    static int Pick(const std::vector<float>& weights, float r);
    // The same with r drawn in [0, sum of weights], both ends possible.
    static int Draw(const std::vector<float>& weights);
};

}  // namespace Morvane
