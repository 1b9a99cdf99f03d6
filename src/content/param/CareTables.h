#pragma once
// The pet care tables: levels, rewards and moods per action, the care tuning record, the care
// corrections, the favourite / hated body nodes and the pet levels at which contents open.
// Readers take the first matching row in table order; these tables only carry the rows.
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "content/param/ParamSO.h"

namespace Morvane {

class LevelTableParamSO : public DataAsset<LevelTableParamSO> {
public:
    std::vector<int> exp;  // entry i: experience from level i+1 to i+2; 0 or past the end: top level
    std::vector<float> pointCorrect;
    std::vector<float> ticketCorrect;
    static const FieldList<LevelTableParamSO>& Fields();
};

struct PointTableParam {
    PointActionType type = PointActionType::None;
    int param0 = 0;
    int param1 = 0;
    int expBase = 0;
    int expAdd = 0;
    int pointBase = 0;
    int pointLvCorrection = 0;
    int ticketCount = 0;
    float ticketBase = 0.0f;
    int ticketLvCorrection = 0;
    static const FieldList<PointTableParam>& Fields();
};
class PointTableParamSO : public ParamSO<PointTableParam> {};

struct PointFoodCorrectParam {
    AnimalMealResult result = AnimalMealResult::All;
    float correct = 0.0f;
    static const FieldList<PointFoodCorrectParam>& Fields();
};
class PointFoodCorrectParamSO : public ParamSO<PointFoodCorrectParam> {};

struct MoodTableParam {
    PointActionType type = PointActionType::None;
    int param0 = 0;
    int basePoint = 0;
    int likePoint = 0;
    std::vector<int> full;
    std::vector<int> thirsty;
    std::vector<int> clean;
    static const FieldList<MoodTableParam>& Fields();
};
class MoodTableParamSO : public ParamSO<MoodTableParam> {};

struct ContentsCorrectParam {
    PointActionType type = PointActionType::None;
    float full = 1.0f;
    float thirsty = 1.0f;
    float clean = 1.0f;
    static const FieldList<ContentsCorrectParam>& Fields();
};
class ContentsCorrectParamSO : public ParamSO<ContentsCorrectParam> {};

class AnimalControlParamSO : public DataAsset<AnimalControlParamSO> {
public:
    float changeFullPerHour = 0.0f;
    float changeCleanPerHour = 0.0f;
    float changeThirstyPerHour = 0.0f;
    std::vector<float> veryBadReleaseRatio;
    int moodReductTouchHate = 0;
    int moodReductByTime = 0;
    int moodReductMinutes = 0;
    std::vector<int> moodMaxValues;
    std::vector<int> moodMinValues;
    std::vector<float> moodExpCorrect;
    int transVeryBadMinutes = 0;
    float transVeryGoodRatio = 0.0f;
    int returnVeryGoodMinutes = 0;
    int changeFavoriteFoodCount = 0;
    std::vector<int> addCountEatFavoriteFood;
    std::vector<int> addCountEatFavoriteFoodStar;
    std::vector<int> addCountEatVeryFavoriteFood;
    std::vector<int> addCountEatVeryFavoriteFoodStar;
    float dirtyInGrass = 0.0f;
    float dirtyInPuddle = 0.0f;
    std::vector<float> foodEffectValues;
    std::vector<int> foodEffectMinutes;
    std::vector<float> fullLvBorder;
    std::vector<float> cleanLvBorder;
    std::vector<float> thirstyLvBorder;
    int depositPoints = 0;
    int toiletMinutesAfterMeal = 0;
    int toiletMinutesAfterClean = 0;
    int expLimitPerDay = 0;

    // The index of the first border the value does not exceed; the border count above them all.
    static int GetLevel(float value, const std::vector<float>& borders);
    static const FieldList<AnimalControlParamSO>& Fields();
};
static_assert(sizeof(int) == 4 && sizeof(float) == 4, "table ints and floats are 32-bit");

enum class ContentTarget : int { Both = 0, Dog = 1, Cat = 2 };

struct LvContent {
    ContentTarget target = ContentTarget::Both;
    std::vector<int> lv;
    static const FieldList<LvContent>& Fields();
};
struct PerformanceContent {
    struct Param {
        int lv = 0;
        AnimalPerformanceFlag performance = AnimalPerformanceFlag::Ote;
        static const FieldList<Param>& Fields();
    };
    ContentTarget target = ContentTarget::Both;
    std::vector<Param> list;
    static const FieldList<PerformanceContent>& Fields();
};
struct HouseThemeContent {
    struct Param {
        int lv = 0;
        RoomThemeFlag theme = RoomThemeFlag::Western;
        static const FieldList<Param>& Fields();
    };
    ContentTarget target = ContentTarget::Both;
    std::vector<Param> list;
    static const FieldList<HouseThemeContent>& Fields();
};
struct KennelContent {
    struct Param {
        int lv = 0;
        KennelReleaseFlag kennel = KennelReleaseFlag::Kennel;
        static const FieldList<Param>& Fields();
    };
    ContentTarget target = ContentTarget::Both;
    std::vector<Param> list;
    static const FieldList<KennelContent>& Fields();
};

class ContentReleaseSO : public DataAsset<ContentReleaseSO> {
public:
    LvContent touch, toy, walk, disc, feather;
    PerformanceContent performance;
    LvContent discGame, foodShopDog, foodShopCat, toyShopDog, toyShopCat, dressShop, accesoryShop, interiaShop;
    HouseThemeContent houseTheme;
    KennelContent kennel;
    static const FieldList<ContentReleaseSO>& Fields();
};

struct AnimalTouchFavoriteTableParam {
    TouchType type = TouchType::Touch;
    bool favorite = false;
    AnimalTouchNode node = AnimalTouchNode::None;
    float ratio = 0.0f;  // 0: the row takes part in nothing
    int param = 0;
    static const FieldList<AnimalTouchFavoriteTableParam>& Fields();
};

// The four drawn nodes of a pet; Lot writes them into any record that has these four fields.
struct TouchFavoriteNodes {
    AnimalTouchNode favoriteTouchNode = AnimalTouchNode::None;
    AnimalTouchNode hateTouchNode = AnimalTouchNode::None;
    AnimalTouchNode favoriteBrushingNode = AnimalTouchNode::None;
    AnimalTouchNode hateBrushingNode = AnimalTouchNode::None;
};

class AnimalTouchFavoriteTableParamSO : public ParamSO<AnimalTouchFavoriteTableParam> {
public:
    void Init();
    // Draws the favourite and hated touch nodes, then the brushing pair (engine::Random).
    TouchFavoriteNodes LotNodes() const;
    template <class Record>
    void Lot(Record& record) const {
        TouchFavoriteNodes n = LotNodes();
        record.favoriteTouchNode = n.favoriteTouchNode;
        record.hateTouchNode = n.hateTouchNode;
        record.favoriteBrushingNode = n.favoriteBrushingNode;
        record.hateBrushingNode = n.hateBrushingNode;
    }
    int GetTouchFavoriteCollection(AnimalTouchNode node) const { return FirstParam(_touchFavorite, node); }
    int GetTouchHateCollection(AnimalTouchNode node) const { return FirstParam(_touchHate, node); }
    int GetBrushingFavoriteCollection(AnimalTouchNode node) const { return FirstParam(_brushingFavorite, node); }
    int GetBrushingHateCollection(AnimalTouchNode node) const { return FirstParam(_brushingHate, node); }

    const std::vector<AnimalTouchFavoriteTableParam>& TouchFavorite() const { return _touchFavorite; }
    const std::vector<AnimalTouchFavoriteTableParam>& TouchHate() const { return _touchHate; }
    const std::vector<AnimalTouchFavoriteTableParam>& BrushingFavorite() const { return _brushingFavorite; }
    const std::vector<AnimalTouchFavoriteTableParam>& BrushingHate() const { return _brushingHate; }

    using Rows = std::vector<AnimalTouchFavoriteTableParam>;
    // The draw over one list: the first row but the last whose running ratio sum reaches r,
    // otherwise the last row; None for an empty list.
    static AnimalTouchNode PickNode(const Rows& rows, float r);

private:
    static int FirstParam(const Rows& rows, AnimalTouchNode node);
    static void PairDraw(const Rows& favorites, const Rows& hates, AnimalTouchNode& favorite, AnimalTouchNode& hate);
    Rows _touchFavorite, _touchHate, _brushingFavorite, _brushingHate;
};

}  // namespace Morvane
