/*
 * Binds the members of the care tables to their stored JSON keys and holds the logic that works on
 * the loaded rows. The field lists drive reading and writing alike, nested records included. For
 * the touch table, Init sorts the loaded rows into four lists, and both the param lookups and the
 * random draw work from those lists. Init therefore has to run after the rows are read and before
 * anything is looked up or drawn.
 */
#include "content/param/CareTables.h"

#include "engine/Random.h"

namespace Morvane {

const FieldList<LevelTableParamSO>& LevelTableParamSO::Fields() {
    using P = LevelTableParamSO;
    // Built on the first call and shared by later ones. The string is the JSON key: if it differs
    // from the data, reading raises no error and the member keeps its default.
    static const FieldList<P> fields = {Field("exp", &P::exp), Field("pointCorrect", &P::pointCorrect),
                                        Field("ticketCorrect", &P::ticketCorrect)};
    return fields;
}

const FieldList<PointTableParam>& PointTableParam::Fields() {
    using P = PointTableParam;
    // The entry order is the order in which members are written, so moving an entry changes the
    // layout of written rows but not how they are read.
    static const FieldList<P> fields = {
        Field("type", &P::type),           Field("param0", &P::param0),
        Field("param1", &P::param1),       Field("expBase", &P::expBase),
        Field("expAdd", &P::expAdd),       Field("pointBase", &P::pointBase),
        Field("pointLvCorrection", &P::pointLvCorrection), Field("ticketCount", &P::ticketCount),
        Field("ticketBase", &P::ticketBase), Field("ticketLvCorrection", &P::ticketLvCorrection)};
    return fields;
}

const FieldList<PointFoodCorrectParam>& PointFoodCorrectParam::Fields() {
    using P = PointFoodCorrectParam;
    static const FieldList<P> fields = {Field("result", &P::result), Field("correct", &P::correct)};
    return fields;
}

const FieldList<MoodTableParam>& MoodTableParam::Fields() {
    using P = MoodTableParam;
    static const FieldList<P> fields = {Field("type", &P::type),           Field("param0", &P::param0),
                                        Field("basePoint", &P::basePoint), Field("likePoint", &P::likePoint),
                                        Field("full", &P::full),           Field("thirsty", &P::thirsty),
                                        Field("clean", &P::clean)};
    return fields;
}

const FieldList<ContentsCorrectParam>& ContentsCorrectParam::Fields() {
    using P = ContentsCorrectParam;
    static const FieldList<P> fields = {Field("type", &P::type), Field("full", &P::full),
                                        Field("thirsty", &P::thirsty), Field("clean", &P::clean)};
    return fields;
}

// Borders are expected in ascending order, since the first hit ends the search. A value equal to a
// border belongs to the lower level: with borders 10, 30, 60, the value 10 gives 0, 10.5 gives 1
// and 61 gives 3. N borders thus yield N+1 possible results, and an empty list gives 0.
int AnimalControlParamSO::GetLevel(float value, const std::vector<float>& borders) {
    for (size_t i = 0; i < borders.size(); ++i)
        if (value <= borders[i]) return static_cast<int>(i);
    return static_cast<int>(borders.size());
}

const FieldList<AnimalControlParamSO>& AnimalControlParamSO::Fields() {
    using P = AnimalControlParamSO;
    static const FieldList<P> fields = {
        Field("changeFullPerHour", &P::changeFullPerHour),
        Field("changeCleanPerHour", &P::changeCleanPerHour),
        Field("changeThirstyPerHour", &P::changeThirstyPerHour),
        Field("veryBadReleaseRatio", &P::veryBadReleaseRatio),
        Field("moodReductTouchHate", &P::moodReductTouchHate),
        Field("moodReductByTime", &P::moodReductByTime),
        Field("moodReductMinutes", &P::moodReductMinutes),
        Field("moodMaxValues", &P::moodMaxValues),
        Field("moodMinValues", &P::moodMinValues),
        Field("moodExpCorrect", &P::moodExpCorrect),
        Field("transVeryBadMinutes", &P::transVeryBadMinutes),
        Field("transVeryGoodRatio", &P::transVeryGoodRatio),
        Field("returnVeryGoodMinutes", &P::returnVeryGoodMinutes),
        Field("changeFavoriteFoodCount", &P::changeFavoriteFoodCount),
        Field("addCountEatFavoriteFood", &P::addCountEatFavoriteFood),
        Field("addCountEatFavoriteFoodStar", &P::addCountEatFavoriteFoodStar),
        Field("addCountEatVeryFavoriteFood", &P::addCountEatVeryFavoriteFood),
        Field("addCountEatVeryFavoriteFoodStar", &P::addCountEatVeryFavoriteFoodStar),
        Field("dirtyInGrass", &P::dirtyInGrass),
        Field("dirtyInPuddle", &P::dirtyInPuddle),
        Field("foodEffectValues", &P::foodEffectValues),
        Field("foodEffectMinutes", &P::foodEffectMinutes),
        Field("fullLvBorder", &P::fullLvBorder),
        Field("cleanLvBorder", &P::cleanLvBorder),
        Field("thirstyLvBorder", &P::thirstyLvBorder),
        Field("depositPoints", &P::depositPoints),
        Field("toiletMinutesAfterMeal", &P::toiletMinutesAfterMeal),
        Field("toiletMinutesAfterClean", &P::toiletMinutesAfterClean),
        Field("expLimitPerDay", &P::expLimitPerDay)};
    return fields;
}

const FieldList<LvContent>& LvContent::Fields() {
    static const FieldList<LvContent> fields = {Field("target", &LvContent::target), Field("lv", &LvContent::lv)};
    return fields;
}
const FieldList<PerformanceContent::Param>& PerformanceContent::Param::Fields() {
    static const FieldList<Param> fields = {Field("lv", &Param::lv), Field("performance", &Param::performance)};
    return fields;
}
const FieldList<PerformanceContent>& PerformanceContent::Fields() {
    // The elements of "list" are records with a Fields() of their own, so the codec recurses into
    // Param::Fields() for each element.
    static const FieldList<PerformanceContent> fields = {Field("target", &PerformanceContent::target),
                                                         Field("list", &PerformanceContent::list)};
    return fields;
}
const FieldList<HouseThemeContent::Param>& HouseThemeContent::Param::Fields() {
    static const FieldList<Param> fields = {Field("lv", &Param::lv), Field("theme", &Param::theme)};
    return fields;
}
const FieldList<HouseThemeContent>& HouseThemeContent::Fields() {
    static const FieldList<HouseThemeContent> fields = {Field("target", &HouseThemeContent::target),
                                                        Field("list", &HouseThemeContent::list)};
    return fields;
}
const FieldList<KennelContent::Param>& KennelContent::Param::Fields() {
    static const FieldList<Param> fields = {Field("lv", &Param::lv), Field("kennel", &Param::kennel)};
    return fields;
}
const FieldList<KennelContent>& KennelContent::Fields() {
    static const FieldList<KennelContent> fields = {Field("target", &KennelContent::target),
                                                    Field("list", &KennelContent::list)};
    return fields;
}

const FieldList<ContentReleaseSO>& ContentReleaseSO::Fields() {
    using P = ContentReleaseSO;
    // Keys are matched letter by letter. Respelling "accesoryShop" or "interiaShop" here but not
    // in the data would leave those members at their defaults.
    static const FieldList<P> fields = {
        Field("touch", &P::touch),           Field("toy", &P::toy),
        Field("walk", &P::walk),             Field("disc", &P::disc),
        Field("feather", &P::feather),       Field("performance", &P::performance),
        Field("discGame", &P::discGame),     Field("foodShopDog", &P::foodShopDog),
        Field("foodShopCat", &P::foodShopCat), Field("toyShopDog", &P::toyShopDog),
        Field("toyShopCat", &P::toyShopCat), Field("dressShop", &P::dressShop),
        Field("accesoryShop", &P::accesoryShop), Field("interiaShop", &P::interiaShop),
        Field("houseTheme", &P::houseTheme), Field("kennel", &P::kennel)};
    return fields;
}

const FieldList<AnimalTouchFavoriteTableParam>& AnimalTouchFavoriteTableParam::Fields() {
    using P = AnimalTouchFavoriteTableParam;
    static const FieldList<P> fields = {Field("type", &P::type), Field("favorite", &P::favorite),
                                        Field("node", &P::node), Field("ratio", &P::ratio),
                                        Field("param", &P::param)};
    return fields;
}

// The lists are emptied first, so a second call rebuilds them instead of doubling the rows.
void AnimalTouchFavoriteTableParamSO::Init() {
    _touchFavorite.clear();
    _touchHate.clear();
    _brushingFavorite.clear();
    _brushingHate.clear();
    for (const auto& row : _param) {
        // A row dropped here is also invisible to the param lookups, which then return 0 for its
        // node even if its param is set.
        if (row.ratio == 0.0f) continue;
        // Whatever is not Touch lands in the brushing lists.
        bool touch = row.type == TouchType::Touch;
        Rows& target = touch ? (row.favorite ? _touchFavorite : _touchHate)
                             : (row.favorite ? _brushingFavorite : _brushingHate);
        // Rows are copied in table order, which both the first-match lookup and the running sum in
        // PickNode depend on. Later changes to _param show only after another Init.
        target.push_back(row);
    }
}

// The result 0 can mean either that no row has the node or that the matching row stores 0.
int AnimalTouchFavoriteTableParamSO::FirstParam(const Rows& rows, AnimalTouchNode node) {
    for (const auto& row : rows)
        if (row.node == node) return row.param;
    return 0;
}

// With ratios 0.5, 0.3, 0.2, r = 0.5 picks the first row, 0.7 the second and 0.9 the third.
AnimalTouchNode AnimalTouchFavoriteTableParamSO::PickNode(const Rows& rows, float r) {
    if (rows.empty()) return AnimalTouchNode::None;
    float sum = 0.0f;
    // The last row is left out of the sum and takes what remains, so rounding or ratios that add
    // up to less than r still give a node. A single row is picked whatever r is.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        sum += rows[i].ratio;
        if (r <= sum) return rows[i].node;
    }
    return rows.back().node;
}

// Draws the favourite first, then a hated node from the rows that differ from it, so one pair
// never names the same real node twice.
void AnimalTouchFavoriteTableParamSO::PairDraw(const Rows& favorites, const Rows& hates, AnimalTouchNode& favorite,
                                               AnimalTouchNode& hate) {
    favorite = AnimalTouchNode::None;
    hate = AnimalTouchNode::None;
    // The range is fixed at 1, so ratios act as plain probabilities only if they sum to 1. With
    // three rows of 0.25, the last one gets everything above 0.5.
    favorite = PickNode(favorites, engine::Random::Range(0.0f, 1.0f));
    Rows candidates;
    float total = 0.0f;
    for (const auto& row : hates) {
        if (row.node == favorite) continue;
        candidates.push_back(row);
        total += row.ratio;
    }
    // Hate stays None when there are no hated rows or the favourite took the only node; no second
    // random number is used then.
    if (candidates.empty()) return;
    // Drawing up to the remaining total rescales the ratios. With hates A 0.5, B 0.3, C 0.2 and
    // favourite A, total is 0.5: r = 0.2 picks B, r = 0.4 picks C.
    hate = PickNode(candidates, engine::Random::Range(0.0f, total));
}

// The two pairs are drawn independently, so a node may be the touch favourite and the hated
// brushing node at once. If Init has not run, the lists are empty and all four stay None.
TouchFavoriteNodes AnimalTouchFavoriteTableParamSO::LotNodes() const {
    TouchFavoriteNodes n;
    PairDraw(_touchFavorite, _touchHate, n.favoriteTouchNode, n.hateTouchNode);
    PairDraw(_brushingFavorite, _brushingHate, n.favoriteBrushingNode, n.hateBrushingNode);
    return n;
}

}  // namespace Morvane
