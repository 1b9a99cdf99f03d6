// Every master and parameter row kind, column by column: a stored row with a distinct value in
// every column is read, and each member must hold its own column's value. The tables below say
// which member each column fills, independently of the kinds' own field tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/master/Master.h"
#include "content/param/AnimalColorSetting.h"
#include "content/param/CareTables.h"
#include "content/param/PlayTables.h"
#include "content/remote/RemoteParametersUtility.h"
#include "content/text/TextParam.h"
#include "disc/DiscSuccessCollectionParam.h"
#include "pet/mind/FreeActionTables.h"
#include "scene/FlyingDiskClassSettings.h"
#include "walk/WalkwayParams.h"

using Morvane::Json;
using Morvane::LangColumns;

namespace {

// A column of a row kind: its stored keys, the stored value for a seed, and whether a read row
// holds that value in the member the column fills. Bool columns take bit `pass` of their seed,
// so that over the passes any two bool columns differ at least once.
template <class Row>
struct Column {
    // One key for a plain column, eleven for a per-language one. The order counts, since the
    // stored column order is compared with it.
    std::vector<std::string> keys;
    // Takes the JSON object to write into, the seed and the pass, and adds the column's value
    // under its keys.
    std::function<void(Json&, long, int)> put;
    // Must be given the same seed and pass as put, because the expected value is worked out again
    // from them and not remembered.
    std::function<bool(const Row&, long, int)> holds;
};

// The position in this list sets a column's seed as well as its place in the expected order, so
// moving an entry changes both.
template <class Row>
using Columns = std::vector<Column<Row>>;

// The test's own statement of a kind's columns; defined below for every kind.
template <class Row>
Columns<Row> ColumnsOf();

// The seed of the k-th part (column or element) below `seed`.
long Child(long seed, size_t k) { return seed * 64 + static_cast<long>(k) + 1; }

// Sample and the two row functions below call each other: a member that is itself a row is stored
// through StoredRow, whose columns come back to Sample for their own values. The recursion ends at
// the plain types.
template <class V>
struct Sample;

// Builds a nested row. With seed 2 its columns get the seeds 129, 130 and so on, as Child gives 2
// * 64 + k + 1. Up to 64 parts per level, no two parts of different parents share a seed, so a
// value read from the wrong nested row shows up as well.
template <class V>
Json StoredRow(long seed, int pass) {
    Json j = Json::object();
    auto columns = ColumnsOf<V>();
    for (size_t k = 0; k < columns.size(); ++k) columns[k].put(j, Child(seed, k), pass);
    return j;
}

// The reading side of StoredRow. It must hand out the seeds in the same way, or correct rows would
// be refused. The first wrong column ends the check, so a fault inside a nested row is reported
// only under the outer column that holds it.
template <class V>
bool RowHolds(const V& row, long seed, int pass) {
    auto columns = ColumnsOf<V>();
    for (size_t k = 0; k < columns.size(); ++k)
        if (!columns[k].holds(row, Child(seed, k), pass)) return false;
    return true;
}

// Stored form and check of one value of type V for a seed.
template <class V>
struct Sample {
    // The bool branch comes first because bool is also an integral type and would otherwise be
    // stored as a number. A bool takes one bit of its seed: seed 5, binary 101, is true in pass 0,
    // false in pass 1 and true in pass 2. The other plain types ignore the pass. A type that
    // matches no branch is taken for a row and needs its own ColumnsOf.
    static Json Stored(long seed, int pass) {
        if constexpr (std::is_same_v<V, bool>) return ((seed >> pass) & 1) != 0;
        else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) return seed;
        else if constexpr (std::is_same_v<V, float>) return static_cast<float>(seed) + 0.5f;
        else if constexpr (std::is_same_v<V, std::string>) return "v" + std::to_string(seed);
        else if constexpr (std::is_same_v<V, glm::vec2>)
            return Json::array({static_cast<float>(seed) + 0.25f, static_cast<float>(seed) + 0.75f});
        else return StoredRow<V>(seed, pass);
    }
    // Mirrors Stored branch by branch, so a type added to one needs the same branch in the other.
    // Comparing floats with == works here because both sides do the same float arithmetic and a
    // float passes through a double unchanged. The two parts of a vec2 have different fractions,
    // 0.25 and 0.75, so swapped coordinates are noticed.
    static bool Holds(const V& v, long seed, int pass) {
        if constexpr (std::is_same_v<V, bool>) return v == (((seed >> pass) & 1) != 0);
        else if constexpr (std::is_enum_v<V>) return static_cast<long>(v) == seed;
        else if constexpr (std::is_integral_v<V>) return static_cast<long>(v) == seed;
        else if constexpr (std::is_same_v<V, float>) return v == static_cast<float>(seed) + 0.5f;
        else if constexpr (std::is_same_v<V, std::string>) return v == "v" + std::to_string(seed);
        else if constexpr (std::is_same_v<V, glm::vec2>)
            return v.x == static_cast<float>(seed) + 0.25f && v.y == static_cast<float>(seed) + 0.75f;
        else return RowHolds<V>(v, seed, pass);
    }
};

// Lists hold two elements, each with its own seed.
template <class E>
struct Sample<std::vector<E>> {
    // With seed 3 the elements get the seeds 193 and 194. As they differ, a reader that swaps the
    // elements or repeats one is caught.
    static Json Stored(long seed, int pass) {
        return Json::array({Sample<E>::Stored(Child(seed, 0), pass), Sample<E>::Stored(Child(seed, 1), pass)});
    }
    // The size is tested first, which keeps v[0] and v[1] in range when a list was read short or
    // not at all. It also catches elements added to a list that was not empty.
    static bool Holds(const std::vector<E>& v, long seed, int pass) {
        return v.size() == 2 && Sample<E>::Holds(v[0], Child(seed, 0), pass) &&
               Sample<E>::Holds(v[1], Child(seed, 1), pass);
    }
};

// Column `key` fills `member` (declared in Row or in a base of it).
template <class Row, class Base, class V>
Column<Row> Col(std::string key, V Base::*member) {
    // Base is deduced apart from Row because a pointer to an inherited member has the type of the
    // class that declares it, not of the row. Row appears in no argument, so callers name it, as
    // in Col<R>. The lambdas capture key and member by value, since they outlive this call.
    return {{key},
            [key](Json& j, long seed, int pass) { j[key] = Sample<V>::Stored(seed, pass); },
            [member](const Row& row, long seed, int pass) { return Sample<V>::Holds(row.*member, seed, pass); }};
}

// The eleven text columns "<prefix>_<language>" of one per-language member.
template <class Row, class Base>
Column<Row> Lang(const std::string& prefix, LangColumns Base::*member) {
    // The prefix is given separately because it need not match the member's name: in TutorialParam
    // the "description_" columns fill descriptions, while the plain description column fills a
    // member of its own.
    std::vector<std::string> keys;
    for (auto suffix : LangColumns::SUFFIXES) keys.push_back(prefix + "_" + std::string(suffix));
    // The language's index is part of the text, so that a language read into its neighbour's place
    // is caught. With seed 3 the third language is stored as "v3-2".
    auto text = [](long seed, size_t i) { return "v" + std::to_string(seed) + "-" + std::to_string(i); };
    return {keys,
            [keys, text](Json& j, long seed, int) {
                // Key i and text i both follow the order of SUFFIXES, which is also the order the
                // check expects in the member's columns.
                for (size_t i = 0; i < keys.size(); ++i) j[keys[i]] = text(seed, i);
            },
            [member, text](const Row& row, long seed, int) {
                // Compares all languages with the texts that were stored. The pass is left out on
                // both sides, as no bool is involved.
                for (size_t i = 0; i < LangColumns::SUFFIXES.size(); ++i)
                    if ((row.*member).columns[i] != text(seed, i)) return false;
                return true;
            }};
}

}  // namespace

// Column named as the member it fills.
#define COL(member) Col<R>(#member, &R::member)
// Defines the column table of one kind as a specialization of ColumnsOf. The list is variadic
// because the entries are separated by commas, and R is the name through which COL and Lang reach
// the kind. Nested kinds such as PerformanceContent::Param stand before the kind that holds them,
// as C++ wants a specialization declared ahead of the first use that would instantiate the
// template. COL takes key and member from one word, so a column named differently needs Col
// directly.
#define COLUMNS(Kind, ...)                \
    template <>                           \
    Columns<Kind> ColumnsOf<Kind>() {     \
        using R = Kind;                   \
        return {__VA_ARGS__};             \
    }

namespace {

// ---- master rows
COLUMNS(FoodParam, COL(id), COL(name), COL(description), COL(payType), COL(price), COL(sortPrio), COL(targetAnimal),
        COL(dryWet), COL(materialType), COL(categoryId), COL(textId))
COLUMNS(ThrowToyParam, COL(id), COL(name), COL(description), COL(payType), COL(price), COL(sortPrio), COL(lv),
        COL(type), COL(feature), COL(durable), COL(duck), COL(textId))
COLUMNS(FeatherParam, COL(id), COL(name), COL(description), COL(payType), COL(price), COL(sortPrio), COL(lv),
        COL(feature), COL(durable), COL(textId))
COLUMNS(DiscParam, COL(id), COL(name), COL(description), COL(payType), COL(price), COL(sortPrio), COL(lv),
        COL(colorIndex), COL(discType), COL(distance), COL(verticalSlide), COL(horizontalSlide), COL(durable),
        COL(textId))
COLUMNS(DressParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(model), COL(color),
        COL(lv), COL(payType), COL(price), COL(sortPrio), COL(textId))
COLUMNS(SkirtParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(color), COL(lv),
        COL(payType), COL(price), COL(sortPrio), COL(textId))
COLUMNS(HeadAccesoryParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(color),
        COL(hideEar), COL(hideEarToyPoodle), COL(hideEarLabrador), COL(lv), COL(payType), COL(price),
        COL(sortPrio), COL(furMask), COL(textId))
COLUMNS(GlassAccesoryParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(color),
        COL(lv), COL(payType), COL(price), COL(sortPrio), COL(textId))
COLUMNS(NeckAccesoryParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(color),
        COL(lv), COL(payType), COL(price), COL(sortPrio), COL(textId))
COLUMNS(BodyAccesoryParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(sub), COL(color),
        COL(lv), COL(payType), COL(price), COL(sortPrio), COL(skin), COL(textId))
COLUMNS(InteriorParam, COL(id), COL(name), COL(description), COL(type), COL(design), COL(index), COL(lv),
        COL(payType), COL(price), COL(sortPrio), COL(textId), COL(targetAnimal))
COLUMNS(RoomThemeParam, COL(id), COL(name), COL(description), COL(roomId), COL(grade), COL(payment), COL(price),
        COL(textId))
COLUMNS(RoomPatternParam, COL(id), COL(name), COL(description), COL(roomId), COL(type), COL(color), COL(payment),
        COL(price), COL(isDefault), COL(textId))
COLUMNS(AchievementParam, COL(id), COL(page), COL(pos), COL(type), COL(count), COL(targetAnimal), COL(icon),
        COL(title), COL(description), COL(textId), COL(playerPoint))
COLUMNS(LoginBonusParam, COL(id), COL(loginCount), COL(message), COL(type), COL(itemId), COL(count), COL(textId))
COLUMNS(LoginBonusCatParam, COL(borderLv), COL(type), COL(messageType), COL(itemId), COL(count), COL(ratio))
COLUMNS(LoginBonusDogParam, COL(borderLv), COL(type), COL(messageType), COL(itemId), COL(count), COL(ratio))
COLUMNS(AnimalPersonalityParam, COL(id), COL(mood), COL(full), COL(thirsty), COL(clean), COL(exp), COL(point),
        COL(ticket), COL(treasure), COL(text), COL(textId))
COLUMNS(DiscGameDogsParam, COL(id), COL(name), COL(owner), COL(dogType), COL(sex), COL(personal), COL(color),
        COL(dress), COL(skirt), COL(head), COL(neck), COL(body), COL(glass), COL(textId))

// ---- text rows
COLUMNS(Master::NameDescriptionTextParam, COL(id), Lang<R>("name", &R::name),
        Lang<R>("description", &R::description))
COLUMNS(AchievementTextParam, COL(id), Lang<R>("description", &R::description))
COLUMNS(LoginBonusTextParam, COL(id), COL(type), COL(design), COL(font), Lang<R>("message", &R::message),
        COL(_message))
COLUMNS(AnimalPersonalityTextParam, COL(id), Lang<R>("text", &R::text))
COLUMNS(DiscGameDogsTextParam, COL(id), Lang<R>("name", &R::name), Lang<R>("owner", &R::owner))
COLUMNS(Morvane::TextParam, COL(id), COL(jp), COL(en), COL(han), COL(kan), COL(fr), COL(it), COL(de), COL(es), COL(ko),
        COL(pt), COL(tr))

// ---- care tables
COLUMNS(Morvane::LevelTableParamSO, COL(exp), COL(pointCorrect), COL(ticketCorrect))
COLUMNS(Morvane::PointTableParam, COL(type), COL(param0), COL(param1), COL(expBase), COL(expAdd), COL(pointBase),
        COL(pointLvCorrection), COL(ticketCount), COL(ticketBase), COL(ticketLvCorrection))
COLUMNS(Morvane::PointFoodCorrectParam, COL(result), COL(correct))
COLUMNS(Morvane::MoodTableParam, COL(type), COL(param0), COL(basePoint), COL(likePoint), COL(full), COL(thirsty),
        COL(clean))
COLUMNS(Morvane::ContentsCorrectParam, COL(type), COL(full), COL(thirsty), COL(clean))
COLUMNS(Morvane::AnimalControlParamSO, COL(changeFullPerHour), COL(changeCleanPerHour), COL(changeThirstyPerHour),
        COL(veryBadReleaseRatio), COL(moodReductTouchHate), COL(moodReductByTime), COL(moodReductMinutes),
        COL(moodMaxValues), COL(moodMinValues), COL(moodExpCorrect), COL(transVeryBadMinutes),
        COL(transVeryGoodRatio), COL(returnVeryGoodMinutes), COL(changeFavoriteFoodCount),
        COL(addCountEatFavoriteFood), COL(addCountEatFavoriteFoodStar), COL(addCountEatVeryFavoriteFood),
        COL(addCountEatVeryFavoriteFoodStar), COL(dirtyInGrass), COL(dirtyInPuddle), COL(foodEffectValues),
        COL(foodEffectMinutes), COL(fullLvBorder), COL(cleanLvBorder), COL(thirstyLvBorder), COL(depositPoints),
        COL(toiletMinutesAfterMeal), COL(toiletMinutesAfterClean), COL(expLimitPerDay))
COLUMNS(Morvane::LvContent, COL(target), COL(lv))
COLUMNS(Morvane::PerformanceContent::Param, COL(lv), COL(performance))
COLUMNS(Morvane::PerformanceContent, COL(target), COL(list))
COLUMNS(Morvane::HouseThemeContent::Param, COL(lv), COL(theme))
COLUMNS(Morvane::HouseThemeContent, COL(target), COL(list))
COLUMNS(Morvane::KennelContent::Param, COL(lv), COL(kennel))
COLUMNS(Morvane::KennelContent, COL(target), COL(list))
COLUMNS(Morvane::ContentReleaseSO, COL(touch), COL(toy), COL(walk), COL(disc), COL(feather), COL(performance),
        COL(discGame), COL(foodShopDog), COL(foodShopCat), COL(toyShopDog), COL(toyShopCat), COL(dressShop),
        COL(accesoryShop), COL(interiaShop), COL(houseTheme), COL(kennel))
COLUMNS(Morvane::AnimalTouchFavoriteTableParam, COL(type), COL(favorite), COL(node), COL(ratio), COL(param))

// ---- play tables
COLUMNS(Morvane::TutorialParam, COL(type), COL(image), COL(description),
        Lang<R>("description", &R::descriptions))
COLUMNS(Morvane::TutorialMessageParam, COL(textId), COL(hideText), COL(dispArrow), COL(anchorMin), COL(anchorMax),
        COL(pos), COL(rot))
COLUMNS(Morvane::TutorialMessageSOParam, COL(type), COL(paramList))
COLUMNS(Morvane::TutorialMessageSO, COL(_list))
COLUMNS(Morvane::PlayerPointParam, COL(lv), COL(exp), COL(bone), COL(room))
COLUMNS(Morvane::DiscGameParam, COL(lv), COL(discIds), COL(weakMin), COL(weakMax), COL(strongMin), COL(strongMax))
COLUMNS(Morvane::HideAndSeekParamSO, COL(intervalSeconds), COL(exp))
COLUMNS(Morvane::HideAndSeekInteriorParam, COL(interiorId), COL(poseId), COL(colorIndex), COL(prefabName))
COLUMNS(Morvane::HideAndSeekAnimalPoseParam, COL(type), COL(level))
COLUMNS(Morvane::StencilsParameterParam, COL(AnimalCategory), COL(AnimalName), COL(Parts), COL(Shader), COL(Shape),
        COL(Alpha), COL(Scale), COL(Rotator), COL(TransformX), COL(TransformY))
COLUMNS(Morvane::StencilsShapeDataParam, COL(Id), COL(Shape), COL(ItemId))
COLUMNS(Morvane::DefaultItemsParam, COL(UniqueId), COL(Category), COL(ItemId))
COLUMNS(Morvane::TrainingActionParam, COL(Id), COL(Training), COL(ItemId))
COLUMNS(Morvane::DogAlbedoColorParam, COL(type), COL(id_under), COL(id_upper), COL(color))
COLUMNS(Morvane::LoginBonusCMParam, COL(id), COL(type), COL(itemId), COL(count), COL(weight))
COLUMNS(Morvane::AnimalColorList, COL(_name), COL(colors))
COLUMNS(Morvane::AnimalColorSetting, COL(_animal), COL(_animalType), COL(_shortTexList), COL(_colorList))
COLUMNS(Morvane::RemoteParametersParam, COL(key), COL(dev_value), COL(prod_value), COL(application),
        COL(platform))
COLUMNS(Morvane::FreeActionStanceParam, COL(stance), COL(weight), COL(lottery))
COLUMNS(Morvane::FreeActionTableParam, COL(type), COL(weight), COL(lottery), COL(continueMin), COL(continueMax),
        COL(param0))

// ---- disc and walk tables
COLUMNS(Morvane::DiscSuccessCollectionParam, COL(beginner), COL(amatuer), COL(semipro), COL(professional), COL(master))
COLUMNS(Morvane::FlyingDiskClassSettings, COL(ClassRange), COL(ExcellentValue), COL(SuccessValue))
COLUMNS(Morvane::WalkwayPurposeParam, COL(range), COL(search), COL(marking))
COLUMNS(Morvane::WalkwayPointParam, COL(group), COL(spawnRange), COL(side), COL(type), COL(weight), COL(irruptRange),
        COL(irruptAngle), COL(lottery), COL(treasureGroup))
COLUMNS(Morvane::WalkwayTreasureParam, COL(groupID), COL(itemID), COL(num), COL(weight), COL(minLevel), COL(maxLevel))

}  // namespace

namespace {

// Carries no state; it only gives the typed tests a class to hang on, and they reach the row kind
// as TypeParam.
template <class Row>
class RowColumns : public ::testing::Test {};

using RowKinds = ::testing::Types<
    FoodParam, ThrowToyParam, FeatherParam, DiscParam, DressParam, SkirtParam, HeadAccesoryParam,
    GlassAccesoryParam, NeckAccesoryParam, BodyAccesoryParam, InteriorParam, RoomThemeParam, RoomPatternParam,
    AchievementParam, LoginBonusParam, LoginBonusCatParam, LoginBonusDogParam, AnimalPersonalityParam,
    DiscGameDogsParam, Master::NameDescriptionTextParam, AchievementTextParam, LoginBonusTextParam,
    AnimalPersonalityTextParam, DiscGameDogsTextParam, Morvane::TextParam, Morvane::LevelTableParamSO,
    Morvane::PointTableParam, Morvane::PointFoodCorrectParam, Morvane::MoodTableParam, Morvane::ContentsCorrectParam,
    Morvane::AnimalControlParamSO, Morvane::LvContent, Morvane::PerformanceContent::Param,
    Morvane::PerformanceContent, Morvane::HouseThemeContent::Param, Morvane::HouseThemeContent,
    Morvane::KennelContent::Param, Morvane::KennelContent, Morvane::ContentReleaseSO,
    Morvane::AnimalTouchFavoriteTableParam, Morvane::TutorialParam, Morvane::TutorialMessageParam,
    Morvane::TutorialMessageSOParam, Morvane::TutorialMessageSO, Morvane::PlayerPointParam, Morvane::DiscGameParam,
    Morvane::HideAndSeekParamSO, Morvane::HideAndSeekInteriorParam, Morvane::HideAndSeekAnimalPoseParam,
    Morvane::StencilsParameterParam, Morvane::StencilsShapeDataParam, Morvane::DefaultItemsParam,
    Morvane::TrainingActionParam, Morvane::DogAlbedoColorParam, Morvane::LoginBonusCMParam, Morvane::AnimalColorList,
    Morvane::AnimalColorSetting, Morvane::RemoteParametersParam, Morvane::FreeActionStanceParam,
    Morvane::FreeActionTableParam, Morvane::DiscSuccessCollectionParam, Morvane::FlyingDiskClassSettings,
    Morvane::WalkwayPurposeParam, Morvane::WalkwayPointParam, Morvane::WalkwayTreasureParam>;
// Runs both tests below once per type in RowKinds. That list is kept by hand: a kind that has a
// COLUMNS table but is not listed there goes untested, while a listed kind without a table does
// not build, since ColumnsOf has no general definition.
TYPED_TEST_SUITE(RowColumns, RowKinds);

}  // namespace

// The kind stores exactly the columns of the table, in its order.
TYPED_TEST(RowColumns, StoresEveryColumnOfTheTable) {
    std::vector<std::string> expected;
    // A per-language column adds its eleven keys in a row at this place, so the flat list is what
    // the kind should write.
    for (const auto& c : ColumnsOf<TypeParam>()) expected.insert(expected.end(), c.keys.begin(), c.keys.end());
    std::vector<std::string> stored;
    // A default row is enough, because only the keys are compared. Columns must therefore be
    // written even when their members are empty or zero.
    auto written = Morvane::WriteFields(TypeParam{});
    for (auto it = written.begin(); it != written.end(); ++it) stored.push_back(it.key());
    // Comparing whole lists finds missing, extra, renamed and moved columns alike. The check on
    // order relies on Json handing the keys back in the order they were written.
    EXPECT_EQ(stored, expected);
}

// Each member holds its own column's value.
TYPED_TEST(RowColumns, EveryMemberHoldsItsColumn) {
    auto columns = ColumnsOf<TypeParam>();
    // Failures are gathered per column over all passes, which gives one message per faulty column
    // instead of one per pass.
    std::vector<std::vector<int>> failedPasses(columns.size());
    // Only bools change from pass to pass. Two different seeds below 2^24 differ in at least one
    // of the bits 0 to 23, so two mixed-up bools hold different values in some pass.
    for (int pass = 0; pass < 24; ++pass) {
        Json stored = Json::object();
        // Top-level seeds start at 1 because 0 would make a number equal to an untouched zero
        // member and a bool false in all passes. The whole row is stored before it is read, so a
        // member filled from another column finds a wrong value there and not just a missing one.
        for (size_t k = 0; k < columns.size(); ++k) columns[k].put(stored, static_cast<long>(k) + 1, pass);
        // A new row for each pass, so nothing read in an earlier pass can hide a column that is
        // skipped now.
        TypeParam row;
        ASSERT_NO_THROW(Morvane::ReadFields(stored, row)) << stored.dump();
        for (size_t k = 0; k < columns.size(); ++k)
            if (!columns[k].holds(row, static_cast<long>(k) + 1, pass)) failedPasses[k].push_back(pass);
    }
    // The number of failed passes hints at the cause. A plain number read from the wrong column
    // fails all 24, whereas bools with the seeds 3 and 4, binary 011 and 100, differ in three bits
    // and fail only 3. A per-language column is reported under its first key.
    for (size_t k = 0; k < columns.size(); ++k)
        EXPECT_TRUE(failedPasses[k].empty()) << columns[k].keys[0] << " does not hold its column's value ("
                                             << failedPasses[k].size() << " of 24 passes)";
}

namespace {

// The switched text members of a master kind: each is filled from the text row's columns
// "<name>_<language>". The test's own statement of which member each name fills.
template <class Kind>
struct Switched;

// Pairs a member's name with the pointer to it. The name serves both as the prefix of the text
// columns and as the entry expected from GetSwitchNames.
template <class Kind, class Row>
using SwitchList = std::vector<std::pair<std::string, std::string Row::*>>;

// Specializes Switched for one master kind. The general template has no body, so a kind listed in
// MasterKinds without a line here does not compile. R names the row type for TEXT, and the macro
// brings its own closing semicolon.
#define SWITCHED(Kind, Row, ...)                                                 \
    template <>                                                                  \
    struct Switched<Master::Kind> {                                              \
        using R = Row;                                                           \
        static SwitchList<Master::Kind, Row> Members() { return {__VA_ARGS__}; } \
    };
// Spells out the pair type because the braced list in Members needs the literal turned into a
// std::string and the pointer typed as a member of the row itself.
#define TEXT(member) std::pair<std::string, std::string R::*>(#member, &R::member)

// The order within each entry matters, as the kind must report its names in the same order. Most
// kinds switch name and description, but AnimalPersonality switches only text, Achievement only
// description, and DiscGameDogs name and owner.
SWITCHED(Food, FoodParam, TEXT(name), TEXT(description))
SWITCHED(Disc, DiscParam, TEXT(name), TEXT(description))
SWITCHED(Feather, FeatherParam, TEXT(name), TEXT(description))
SWITCHED(ThrowToy, ThrowToyParam, TEXT(name), TEXT(description))
SWITCHED(Interior, InteriorParam, TEXT(name), TEXT(description))
SWITCHED(Dress, DressParam, TEXT(name), TEXT(description))
SWITCHED(Skirt, SkirtParam, TEXT(name), TEXT(description))
SWITCHED(HeadAccesory, HeadAccesoryParam, TEXT(name), TEXT(description))
SWITCHED(GlassAccesory, GlassAccesoryParam, TEXT(name), TEXT(description))
SWITCHED(NeckAccesory, NeckAccesoryParam, TEXT(name), TEXT(description))
SWITCHED(BodyAccesory, BodyAccesoryParam, TEXT(name), TEXT(description))
SWITCHED(RoomPattern, RoomPatternParam, TEXT(name), TEXT(description))
SWITCHED(RoomTheme, RoomThemeParam, TEXT(name), TEXT(description))
SWITCHED(AnimalPersonality, AnimalPersonalityParam, TEXT(text))
SWITCHED(Achievement, AchievementParam, TEXT(description))
SWITCHED(DiscGameDogs, DiscGameDogsParam, TEXT(name), TEXT(owner))

template <class Kind>
class SwitchedTexts : public ::testing::Test {};

using MasterKinds =
    ::testing::Types<Master::Food, Master::Disc, Master::Feather, Master::ThrowToy, Master::Interior, Master::Dress,
                     Master::Skirt, Master::HeadAccesory, Master::GlassAccesory, Master::NeckAccesory,
                     Master::BodyAccesory, Master::RoomPattern, Master::RoomTheme, Master::AnimalPersonality,
                     Master::Achievement, Master::DiscGameDogs>;
// As with the rows, the list of types is kept by hand, and a master kind not named in MasterKinds
// is not tested here.
TYPED_TEST_SUITE(SwitchedTexts, MasterKinds);

}  // namespace

// Each switched member takes its own text columns in the language switched to.
TYPED_TEST(SwitchedTexts, EachMemberTakesItsOwnTextColumns) {
    auto members = Switched<TypeParam>::Members();
    // The id matches the textId of the master row built below, which is how the row finds its
    // texts. Every text holds its own column's name, such as "name-" and the suffix, so a text
    // taken from the wrong member or language is told apart.
    Json text = {{"id", "t1"}};
    for (const auto& [name, member] : members)
        for (auto suffix : LangColumns::SUFFIXES) text[name + "_" + std::string(suffix)] = name + "-" + std::string(suffix);
    // The master row has just an id and a textId, so the texts checked later can come only from
    // the text row. If building fails, the test stops, as there would be no row to look at.
    ASSERT_TRUE(TypeParam::BuildFromJson(Morvane::Language::en, Json::array({{{"id", 1}, {"textId", "t1"}}}),
                                         Json::array({text})));
    // The rows were built in English, so that step alone could pass without any switching; German
    // shows that the texts really change.
    for (auto lang : {Morvane::Language::en, Morvane::Language::de}) {
        TypeParam::SwitchLanguage(lang);
        // Fetched again after each switch, and tested before use because the checks below
        // dereference it.
        auto row = TypeParam::GetParam(1);
        ASSERT_TRUE(row);
        std::vector<std::string> names;
        for (const auto& [name, member] : members) {
            // Expects the member's name, a dash and the language's name. LanguageName therefore
            // has to spell a language just as SUFFIXES does.
            EXPECT_EQ(row->_.*member, name + "-" + std::string(Morvane::LanguageName(lang))) << name;
            names.push_back(name);
        }
        // Compares the full list, so a switched member that is missing from the test's table, or
        // one reported in another order, fails even when the texts are right.
        EXPECT_EQ(row->_.GetSwitchNames(), names);
    }
}
