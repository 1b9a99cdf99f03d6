// Parameter tables: ParamSO, the colour registry, the favourite-node draw, bands, weights and levels.
#include <gtest/gtest.h>

#include <map>

#include "content/param/AnimalColorSetting.h"
#include "content/param/GameParam.h"
#include "engine/Log.h"
#include "engine/Random.h"

using namespace Morvane;

TEST(ParamSO, ClearThenAddKeepsExactlyTheAddedRowsAndRefusesOtherTypes) {
    PlayerPointParamSO t;
    // The row of nines gives Clear() something to remove; were it left behind, the size would be 4
    // and the first lv 9.
    t._param = {PlayerPointParam{9, 9, 9, 9}};
    t.Clear();
    for (int lv : {1, 2, 3}) t.AddParam(PlayerPointParam{lv, lv * 10, 0, 0});
    engine::LogCapture log;
    // AddParam takes its argument as std::any, so a wrong row type compiles and is found only at
    // run time. It is logged and dropped without an exception reaching the caller, and an empty
    // any is handled the same way.
    t.AddParam(DiscGameParam{});
    t.AddParam(std::any{});
    ASSERT_EQ(t.Params().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Params()[i].lv, i + 1);
    EXPECT_EQ(log.Count("InvalidCastException"), 2);
}

namespace {
// Building a setting doesn't register it; that happens in OnEnable(), which the tests call
// themselves.
std::shared_ptr<AnimalColorSetting> Setting(Animal animal, int type) {
    auto s = std::make_shared<AnimalColorSetting>();
    s->_animal = animal;
    s->_animalType = type;
    return s;
}
}  // namespace

TEST(AnimalColorSetting, RegistryIndexIsAnimalTimesSixPlusBreed) {
    std::vector<std::shared_ptr<AnimalColorSetting>> cats;
    // Breed 7 comes first and has the highest index, 1 * 6 + 7 = 13, so the lower slots are filled
    // afterwards and the table ends with 14 entries.
    for (int breed : {7, 3, 0, 5, 1, 6, 2, 4}) {  // any load order
        cats.push_back(Setting(Animal::Cat, breed));
        cats.back()->OnEnable();
    }
    const auto& table = AnimalColorSetting::Table();
    ASSERT_EQ(table.size(), 14u);
    // The six slots before the cats belong to the dogs. None was loaded, so they are null, and
    // code that walks the table has to expect that.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(table[i], nullptr) << i;
    for (int breed = 0; breed < 8; ++breed) {
        ASSERT_NE(table[6 + breed], nullptr);
        EXPECT_EQ(table[6 + breed]->_animalType, breed);
    }
    EXPECT_EQ(AnimalColorSetting::Index(Animal::Cat, static_cast<int>(CatType::ExoticShorthair)), 13);
    EXPECT_EQ(AnimalColorSetting::Index(Animal::Dog, static_cast<int>(DogType::GermanShepherd)), 5);

    // A second setting for the same animal and breed takes over the slot, here 6 + 2 = 8; the last
    // one enabled wins.
    auto replacement = Setting(Animal::Cat, 2);
    replacement->OnEnable();
    EXPECT_EQ(AnimalColorSetting::Get(8), replacement);
    // Breed 8 would be index 6 + 8 = 14 and dog breed -1 would be index -1. Both are refused, and
    // the table doesn't grow to make room.
    auto outside = Setting(Animal::Cat, 8);  // index 14
    outside->OnEnable();
    auto negative = Setting(Animal::Dog, -1);
    negative->OnEnable();
    EXPECT_EQ(AnimalColorSetting::Table().size(), 14u);
    // Get() answers an index outside the table with null, the same result as for an empty slot.
    EXPECT_EQ(AnimalColorSetting::Get(14), nullptr);
    EXPECT_EQ(AnimalColorSetting::Get(-1), nullptr);
}

namespace {
// The values follow the declaration order of the struct's fields. The last one, param, is what the
// Get...Collection() lookups return for the node.
AnimalTouchFavoriteTableParam Node(TouchType type, bool favorite, AnimalTouchNode node, float ratio, int param = 0) {
    return {type, favorite, node, ratio, param};
}
}  // namespace

TEST(TouchFavorite, InitSplitsRowsAndDropsZeroRatios) {
    AnimalTouchFavoriteTableParamSO t;
    // Init() sorts each row into one of four lists by its type and favorite flag, and a list keeps
    // the table order: Brow stays second among the touch favourites although a brushing row lies
    // between it and Head.
    t._param = {Node(TouchType::Touch, true, AnimalTouchNode::Head, 0.5f, 3),
                Node(TouchType::Touch, false, AnimalTouchNode::belly, 1.0f, -2),
                Node(TouchType::Brushing, true, AnimalTouchNode::Neck, 1.0f, 4),
                Node(TouchType::Touch, true, AnimalTouchNode::Brow, 0.5f, 1),
                Node(TouchType::Brushing, false, AnimalTouchNode::Spine2, 0.0f, 9)};
    t.Init();
    ASSERT_EQ(t.TouchFavorite().size(), 2u);
    EXPECT_EQ(t.TouchFavorite()[1].node, AnimalTouchNode::Brow);
    EXPECT_EQ(t.TouchHate().size(), 1u);
    EXPECT_EQ(t.BrushingFavorite().size(), 1u);
    EXPECT_TRUE(t.BrushingHate().empty());
    EXPECT_EQ(t.GetTouchFavoriteCollection(AnimalTouchNode::Head), 3);
    EXPECT_EQ(t.GetTouchHateCollection(AnimalTouchNode::belly), -2);
    // Head is a favourite only, so the hate lookup finds nothing and gives 0. A row whose param is
    // 0 would look the same to the caller.
    EXPECT_EQ(t.GetTouchHateCollection(AnimalTouchNode::Head), 0);
    EXPECT_EQ(t.GetBrushingFavoriteCollection(AnimalTouchNode::Neck), 4);
    // The row has param 9 but ratio 0, so Init() left it out and the lookup can't see it.
    EXPECT_EQ(t.GetBrushingHateCollection(AnimalTouchNode::Spine2), 0);
}

TEST(TouchFavorite, RunningSumPickUsesLessOrEqualAndTheLastRowTakesTheRest) {
    using R = AnimalTouchFavoriteTableParamSO::Rows;
    R rows = {Node(TouchType::Touch, true, AnimalTouchNode::Head, 0.5f),
              Node(TouchType::Touch, true, AnimalTouchNode::Neck, 0.5f)};
    // The sums are 0.5 and 1.0. The draw 0.5 equals the first sum and stays with Head, while 0.7
    // passes it and reaches Neck.
    EXPECT_EQ(AnimalTouchFavoriteTableParamSO::PickNode(rows, 0.5f), AnimalTouchNode::Head);
    EXPECT_EQ(AnimalTouchFavoriteTableParamSO::PickNode(rows, 0.7f), AnimalTouchNode::Neck);
    EXPECT_EQ(AnimalTouchFavoriteTableParamSO::PickNode(rows, 0.0f), AnimalTouchNode::Head);
    R shortSum = {Node(TouchType::Touch, true, AnimalTouchNode::Head, 0.2f),
                  Node(TouchType::Touch, true, AnimalTouchNode::Neck, 0.1f)};
    // These ratios add up to only 0.3, so a draw of 1.0 passes every sum. The last row takes it,
    // and a list with rows therefore never yields None.
    EXPECT_EQ(AnimalTouchFavoriteTableParamSO::PickNode(shortSum, 1.0f), AnimalTouchNode::Neck);
    EXPECT_EQ(AnimalTouchFavoriteTableParamSO::PickNode({}, 0.3f), AnimalTouchNode::None);
}

namespace {
// Lot() writes its result into a record of the caller's own type and finds the fields by these
// four names, so renaming one here breaks the build.
struct PetRecord {
    AnimalTouchNode favoriteTouchNode = AnimalTouchNode::None;
    AnimalTouchNode hateTouchNode = AnimalTouchNode::None;
    AnimalTouchNode favoriteBrushingNode = AnimalTouchNode::None;
    AnimalTouchNode hateBrushingNode = AnimalTouchNode::None;
};
}  // namespace

TEST(TouchFavorite, LotNeverHatesTheFavouriteAndSkipsZeroRatioRows) {
    AnimalTouchFavoriteTableParamSO t;
    // Head and Neck are both liked and hated with equal ratios, so two independent draws would
    // clash about half the time. The hated node must be drawn with the favourite left out.
    t._param = {Node(TouchType::Touch, true, AnimalTouchNode::Head, 0.5f),
                Node(TouchType::Touch, true, AnimalTouchNode::Neck, 0.5f),
                Node(TouchType::Touch, false, AnimalTouchNode::Head, 0.5f),
                Node(TouchType::Touch, false, AnimalTouchNode::Neck, 0.5f),
                Node(TouchType::Brushing, true, AnimalTouchNode::Spine2, 1.0f),
                Node(TouchType::Brushing, false, AnimalTouchNode::belly, 0.0f)};
    t.Init();
    engine::Random::InitState(2024);
    std::map<AnimalTouchNode, int> favorites;
    for (int i = 0; i < 400; ++i) {
        PetRecord pet;
        t.Lot(pet);
        ++favorites[pet.favoriteTouchNode];
        ASSERT_NE(pet.hateTouchNode, pet.favoriteTouchNode);
        // None also differs from the favourite and would pass the check above, so it is ruled out
        // separately.
        ASSERT_NE(pet.hateTouchNode, AnimalTouchNode::None);
        ASSERT_EQ(pet.favoriteBrushingNode, AnimalTouchNode::Spine2);
        ASSERT_EQ(pet.hateBrushingNode, AnimalTouchNode::None);  // the only hated row has ratio 0
    }
    // Each node is expected 200 times in 400 draws with a standard deviation of 10, so 150 is a
    // loose lower limit.
    EXPECT_GT(favorites[AnimalTouchNode::Head], 150);
    EXPECT_GT(favorites[AnimalTouchNode::Neck], 150);

    engine::Random::InitState(7);
    TouchFavoriteNodes first = t.LotNodes();
    // Going back to the same seed must give the same nodes, which shows that the draw depends on
    // nothing but the table and the shared generator.
    engine::Random::InitState(7);
    TouchFavoriteNodes again = t.LotNodes();
    EXPECT_EQ(first.favoriteTouchNode, again.favoriteTouchNode);
    EXPECT_EQ(first.hateTouchNode, again.hateTouchNode);
}

TEST(TouchFavorite, EmptyListsLeaveNone) {
    AnimalTouchFavoriteTableParamSO t;
    // With no favourite there is nothing to leave out, so the only hated row, Head, is drawn as
    // usual.
    t._param = {Node(TouchType::Touch, false, AnimalTouchNode::Head, 1.0f)};
    t.Init();
    TouchFavoriteNodes n = t.LotNodes();
    EXPECT_EQ(n.favoriteTouchNode, AnimalTouchNode::None);
    EXPECT_EQ(n.hateTouchNode, AnimalTouchNode::Head);
    EXPECT_EQ(n.favoriteBrushingNode, AnimalTouchNode::None);
    EXPECT_EQ(n.hateBrushingNode, AnimalTouchNode::None);
}

TEST(LoginBonusBands, FirstBorderAtOrAboveTheLevelElseTheHighestBand) {
    LoginBonusCatParamSO t;
    // The borders are unsorted and 10 occurs twice. Init() has to sort and merge them into 5, 10,
    // 20 while both rows of band 10 stay available.
    for (int border : {10, 5, 20, 10}) {
        LoginBonusCatParam row;
        row.borderLv = border;
        row.count = static_cast<int>(t._param.size());  // row number, to tell rows apart
        t._param.push_back(row);
    }
    t.Init();
    EXPECT_EQ(t.BorderList(), (std::vector<int>{5, 10, 20}));
    // GetParamList() hands out pointers to rows, and count carries the row number, so the result
    // shows which rows matched and in what order.
    auto band = [&](int lv) {
        std::vector<int> rows;
        for (const auto* r : t.GetParamList(lv)) rows.push_back(r->Count());
        return rows;
    };
    EXPECT_EQ(band(1), (std::vector<int>{1}));
    EXPECT_EQ(band(5), (std::vector<int>{1}));
    // The first border at or above 6 is 10, which rows 0 and 3 share. A border belongs to its own
    // band, so level 5 still gets row 1, and level 35 lies above them all and falls back to band
    // 20.
    EXPECT_EQ(band(6), (std::vector<int>{0, 3}));
    EXPECT_EQ(band(20), (std::vector<int>{2}));
    EXPECT_EQ(band(35), (std::vector<int>{2}));

    LoginBonusCatParamSO empty;
    empty.Init();
    EXPECT_TRUE(empty.GetParamList(3).empty());
}

TEST(LoginBonusCM, WeightDrawGivesEachRowItsWeightsShare) {
    auto table = [](std::vector<int> weights) {
        LoginBonusCMParamSO t;
        // The id is taken from the size before the push, so ids run from 1 in table order.
        for (int w : weights) t._param.push_back(LoginBonusCMParam{static_cast<int>(t._param.size()) + 1, ItemType::Point, 0, 1, w});
        return t;
    };
    LoginBonusCMParamSO t = table({0, 5, 5});
    // The running sums are 0, 5 and 10, and a row wins when the draw is strictly below its sum.
    // That is why 0 skips the zero weight, 4 gives id 2 and 5 gives id 3; with "less or equal",
    // the zero row would win a draw of 0.
    for (auto [r, id] : {std::pair{0, 2}, {4, 2}, {5, 3}, {9, 3}}) EXPECT_EQ(t.PickByWeight(r).id, id) << r;
    LoginBonusCMParamSO even = table({1, 1});
    EXPECT_EQ(even.PickByWeight(0).id, 1);
    EXPECT_EQ(even.PickByWeight(1).id, 2);

    engine::Random::InitState(99);
    std::map<int, int> drawn;
    for (int i = 0; i < 600; ++i) ++drawn[t.GetParamToWeight().id];
    EXPECT_EQ(drawn[1], 0);  // a zero weight is never drawn
    // Each of the two weighted rows is expected 300 times in 600 draws, and 240 is almost five
    // standard deviations below that.
    EXPECT_GT(drawn[2], 240);
    EXPECT_GT(drawn[3], 240);
    std::map<int, int> pair;
    for (int i = 0; i < 200; ++i) ++pair[even.GetParamToWeight().id];
    EXPECT_GT(pair[1], 70);
    EXPECT_GT(pair[2], 70);

    LoginBonusCMParamSO empty;
    engine::LogCapture log;
    // With nothing to draw from, the caller gets a row whose count is 0, so no reward is handed
    // out, and the log records the reason.
    EXPECT_EQ(empty.GetParamToWeight().count, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no rows"));
}

TEST(Levels, CareBordersHideAndSeekLevelsAndDiscMenus) {
    // The level is the number of borders strictly below the value: 0.3 has none below it, 0.31 has
    // one and 0.9 has two. Two borders therefore give levels 0 to 2.
    std::vector<float> borders = {0.3f, 0.6f};
    for (auto [v, lv] : {std::pair{0.3f, 0}, {0.0f, 0}, {0.31f, 1}, {0.6f, 1}, {0.9f, 2}})
        EXPECT_EQ(AnimalControlParamSO::GetLevel(v, borders), lv) << v;

    HideAndSeekParamSO h;
    // Here a border counts as soon as it is reached: 99 is level 0 and 100 is level 1. Values
    // below the first entry stay at 0, and values beyond the last stay at 2.
    h.exp = {0, 100, 300};
    for (auto [x, lv] : {std::pair{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {5000, 2}, {-5, 0}})
        EXPECT_EQ(h.GetLevel(x), lv) << x;

    DiscGameParam d;
    // The list ends at the first -1, so the 7 behind it never reaches the menu.
    d.discIds = {3, 5, -1, 7};
    EXPECT_EQ(d.MenuDiscIds(), (std::vector<int>{3, 5}));
}

TEST(Tutorials, SwitchFillsDescriptionFromTheLanguageColumn) {
    auto t = ParseTableAsset<TutorialParamSO>(
        R"([{"type":1,"image":"p1","description_fr":"Caresse","description_de":"Streicheln"},{"type":2,"image":"p2"}])",
        "TutorialParam");
    ASSERT_TRUE(t);
    // Init() takes the language and does the first fill. The second row has no columns and gets an
    // empty description.
    t->Init(Language::fr);
    EXPECT_EQ(t->Params()[0].description, "Caresse");
    EXPECT_EQ(t->Params()[1].description, "");
    t->SwitchLanguage(Language::de);
    EXPECT_EQ(t->Params()[0].description, "Streicheln");
    EXPECT_EQ(t->Params()[0].type, TutorialType::Touch);
}

TEST(GameParam, LoadListOrderPackagesAndInitSteps) {
    // The entries are addressed by position, here and in the steps below, so inserting or moving
    // one shifts the indexes used in these tests.
    const auto& list = GameParam::LoadList();
    ASSERT_EQ(list.size(), 22u);
    EXPECT_EQ(list[6].asset, "AnimalTouchFavoriteTableParam");
    EXPECT_EQ(list[11].package, "stencils_param");
    EXPECT_EQ(list[12].package, "stencils_param");
    EXPECT_EQ(list[14].package, "training_param");
    EXPECT_EQ(list[16].package, "dog_albedocolor_param");
    EXPECT_EQ(list[18].package, "login_bonus_cm_param");
    for (int i = 19; i < 22; ++i) EXPECT_EQ(list[i].package, "cat/hide_and_seek_param");

    EXPECT_EQ(GameParam::AnimalTouchFavoriteTableParam(), nullptr);
    // The store step parses the row and also runs Init(), and the row survives that only because
    // its ratio isn't 0.
    ASSERT_TRUE(list[6].store(Json::parse(R"([{"type":0,"favorite":true,"node":9,"ratio":1,"param":2}])")));
    EXPECT_EQ(GameParam::AnimalTouchFavoriteTableParam()->TouchFavorite().size(), 1u);  // Init has run
    ASSERT_TRUE(list[17].store(Json::parse(R"([{"borderLv":5,"type":0,"count":10,"ratio":1}])")));
    // Level 1 finds the band with border 5 only if the border list has been built, so this shows
    // that the store step prepared this table too.
    EXPECT_EQ(GameParam::LoginBonusCatParam()->GetParamList(1).size(), 1u);
    ASSERT_TRUE(list[2].store(Json::parse(R"([{"type":0,"pointBase":5}])")));
    ASSERT_NE(GameParam::PointTableParam(), nullptr);
    EXPECT_EQ((*GameParam::PointTableParam())[0].pointBase, 5);

    engine::LogCapture log;
    // A value of the wrong shape is refused and nothing is stored, so the getter still gives null.
    EXPECT_FALSE(list[4].store(Json::array()));  // a record asset is an object
    EXPECT_EQ(GameParam::AnimalControlParam(), nullptr);
    // The stored tables are static, so Reset() also keeps them from leaking into tests that run
    // later in the same process.
    GameParam::Reset();
    EXPECT_EQ(GameParam::PointTableParam(), nullptr);
}
