// Master tables: build from table data, row order, language switch, Count() and login counts.
#include <gtest/gtest.h>

#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "engine/Log.h"

using Morvane::Json;
using Morvane::Language;

namespace {

// Each row points to its text row through textId, so id 30 looks for "t30". The "stored" texts are
// placeholders that a build must replace, which makes a skipped language switch visible.
Json DressRows(std::initializer_list<int> ids) {
    Json rows = Json::array();
    for (int id : ids)
        rows.push_back({{"id", id}, {"name", "stored"}, {"description", "stored"}, {"textId", "t" + std::to_string(id)}});
    return rows;
}

// Each text spells out its tag, field and language, as in "b-name-de", so a comparison catches a
// wrong row, a wrong field or a wrong column.
Json DressText(const std::string& id, const std::string& tag) {
    Json t = {{"id", id}};
    for (const char* lang : {"jp", "en", "han", "kan", "fr", "it", "de", "es", "ko", "pt", "tr"}) {
        t[std::string("name_") + lang] = tag + "-name-" + lang;
        t[std::string("description_") + lang] = tag + "-desc-" + lang;
    }
    return t;
}

}  // namespace

TEST(MasterTable, IdsKeepTheAssetRowOrderThroughTheSwitch) {
    Json texts = Json::array({DressText("t30", "a"), DressText("t10", "b"), DressText("t20", "c")});
    // The ids are deliberately not ascending: a container sorted by key would return 10, 20, 30
    // and fail both order checks.
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::en, DressRows({30, 10, 20}), texts));
    EXPECT_EQ(Master::Dress::GetIds(), (std::vector<int>{30, 10, 20}));
    std::vector<int> mapOrder;
    for (const auto& [id, holder] : Master::Dress::Map()) mapOrder.push_back(id);
    EXPECT_EQ(mapOrder, (std::vector<int>{30, 10, 20}));

    // The switch rewrites the texts of rows already built and must not reorder them. Id 10 reads
    // text row "t10", whose tag is "b".
    Master::Dress::SwitchLanguage(Language::de);
    EXPECT_EQ(Master::Dress::GetIds(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(Master::Dress::GetParam(10)->_.name, "b-name-de");
}

TEST(MasterTable, SwitchFillsTheSelectedColumnsAndNeverKan) {
    Json texts = Json::array({DressText("t1", "x")});
    // This replaces the helper's "x-name-kan" with a value no other column holds, so reading this
    // column by mistake can't go unnoticed.
    texts[0]["name_kan"] = "KAN";
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::en, DressRows({1}), texts));
    auto row = Master::Dress::GetParam(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_.name, "x-name-en");
    EXPECT_EQ(row->_.description, "x-desc-en");
    // Going through the whole enumeration also ties LanguageName() to the column suffixes: each
    // language must select the column that ends in its own name.
    for (int l = 0; l < Morvane::LANGUAGE_COUNT; ++l) {
        Master::Dress::SwitchLanguage(static_cast<Language>(l));
        EXPECT_NE(Master::Dress::GetParam(1)->_.name, "KAN");
        EXPECT_EQ(Master::Dress::GetParam(1)->_.name, "x-name-" + std::string(Morvane::LanguageName(static_cast<Language>(l))));
    }
}

TEST(MasterTable, RowWithoutTextRowGetsEmptyTexts) {
    // The row asks for "t5" but the only text row is "other". The missing match empties both
    // fields and does not leave the "stored" values from the table data.
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::jp, DressRows({5}), Json::array({DressText("other", "o")})));
    auto row = Master::Dress::GetParam(5);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_.name, "");
    EXPECT_EQ(row->_.description, "");
}

TEST(MasterTable, FirstTextRowOfAnIdSuppliesTheTexts) {
    // Both text rows have the id "t1", and the later one must neither replace the first nor be
    // merged into it. The row's own name and GetTextParam() have to agree on which one counts.
    Json texts = Json::array({DressText("t1", "first"), DressText("t1", "second")});
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::fr, DressRows({1}), texts));
    EXPECT_EQ(Master::Dress::GetParam(1)->_.name, "first-name-fr");
    ASSERT_NE(Master::Dress::GetTextParam("t1"), nullptr);
    EXPECT_EQ(Master::Dress::GetTextParam("t1")->name.Get(Language::fr), "first-name-fr");
    // Text ids are matched by exact letter case, and an unknown id gives a null pointer, so
    // callers have to check before they read.
    EXPECT_EQ(Master::Dress::GetTextParam("T1"), nullptr);
}

TEST(MasterTable, EmptyTableAndUnknownIds) {
    // The tables are static and outlive a single test, so this part holds only while nothing
    // earlier in the same process has loaded Food.
    EXPECT_EQ(Master::Food::GetParam(1), nullptr);  // before any load
    EXPECT_TRUE(Master::Food::GetIds().empty());
    bool loaded = false;
    // An empty array is a valid table: the build succeeds and still runs the callback, before it
    // returns, so a caller waiting for the load isn't left hanging.
    ASSERT_TRUE(Master::Food::BuildFromJson(Language::en, Json::array(), Json::array(), [&] { loaded = true; }));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(Master::Food::GetIds().empty());
    EXPECT_EQ(Master::Food::GetParam(1), nullptr);
    EXPECT_TRUE(Master::Food::Map().empty());
}

TEST(MasterTable, RepeatedIdKeepsTheFirstRowAndWarns) {
    engine::LogCapture log;
    Json rows = DressRows({4, 4});
    // Only the second row gets a design, so an empty design on the surviving row proves that the
    // first one was kept.
    rows[1]["design"] = "second";
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::en, rows, Json::array()));
    EXPECT_EQ(Master::Dress::GetIds(), (std::vector<int>{4}));
    EXPECT_EQ(Master::Dress::GetParam(4)->_.design, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "repeated"));
}

TEST(MasterTable, MalformedTableChangesNothing) {
    // A good table goes in first, so that the id check at the end can tell "left untouched" from
    // "emptied by the failed build".
    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::en, DressRows({1}), Json::array()));
    engine::LogCapture log;
    // Two kinds of bad input follow: a row whose id has the wrong type, and a table that is an
    // object where an array is expected. Both make the build return false.
    Json bad = Json::array({{{"id", "not a number"}}});
    EXPECT_FALSE(Master::Dress::BuildFromJson(Language::en, bad, Json::array()));
    EXPECT_FALSE(Master::Dress::BuildFromJson(Language::en, Json::object(), Json::array()));
    EXPECT_EQ(Master::Dress::GetIds(), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
}

TEST(MasterTable, EveryKindsRowRoundTripsItsFieldOrder) {
    // The keys are collected in the order they are iterated, so the comparisons below fail on a
    // reordered field as well as on a missing or renamed one.
    auto keys = [](const Morvane::OrderedJson& j) {
        std::vector<std::string> k;
        for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
        return k;
    };
    EXPECT_EQ(keys(Morvane::WriteFields(DressParam{})),
              (std::vector<std::string>{"id", "name", "description", "type", "design", "sub", "model", "color", "lv",
                                        "payType", "price", "sortPrio", "textId"}));
    EXPECT_EQ(keys(Morvane::WriteFields(HeadAccesoryParam{})),
              (std::vector<std::string>{"id", "name", "description", "type", "design", "sub", "color", "hideEar",
                                        "hideEarToyPoodle", "hideEarLabrador", "lv", "payType", "price", "sortPrio",
                                        "furMask", "textId"}));
    EXPECT_EQ(keys(Morvane::WriteFields(BodyAccesoryParam{})),
              (std::vector<std::string>{"id", "name", "description", "type", "design", "sub", "color", "lv", "payType",
                                        "price", "sortPrio", "skin", "textId"}));
    EXPECT_EQ(keys(Morvane::WriteFields(InteriorParam{})),
              (std::vector<std::string>{"id", "name", "description", "type", "design", "index", "lv", "payType",
                                        "price", "sortPrio", "textId", "targetAnimal"}));
    EXPECT_EQ(keys(Morvane::WriteFields(AchievementParam{})),
              (std::vector<std::string>{"id", "page", "pos", "type", "count", "targetAnimal", "icon", "title",
                                        "description", "textId", "playerPoint"}));
    auto text = keys(Morvane::WriteFields(LoginBonusTextParam{}));
    // The size is asserted first because the indexes below are unchecked. The message columns run
    // from 4 to 14, eleven languages, which puts "_message" last at 15.
    ASSERT_EQ(text.size(), 16u);
    EXPECT_EQ(text[4], "message_jp");
    EXPECT_EQ(text[7], "message_kan");
    EXPECT_EQ(text[15], "_message");
    auto dress = keys(Morvane::WriteFields(DressTextParam{}));
    // One id and two blocks of eleven language columns make 1 + 2 * 11 = 23, so the names start at
    // 1 and the descriptions at 12.
    ASSERT_EQ(dress.size(), 23u);
    EXPECT_EQ(dress[1], "name_jp");
    EXPECT_EQ(dress[12], "description_jp");

    DiscParam d;
    d.id = 21;
    // 1.25 has an exact binary form, so the trip through text can't change it by rounding.
    d.distance = 1.25f;
    d.discType = DiscType::Long;
    d.textId = "disc_21";
    // Dumping to text and parsing again tests the written form itself, enum and float included,
    // and not just a copy of the JSON object.
    Json back = Json::parse(Morvane::WriteFields(d).dump());
    DiscParam again = Morvane::JsonCodec<DiscParam>::Read(back);
    EXPECT_EQ(Morvane::WriteFields(again), Morvane::WriteFields(d));
}

namespace {
// When extraKey is given, extra needs at least one value per id: the values are taken in step with
// the ids and the index isn't checked.
Json Ids(std::initializer_list<int> ids, const char* extraKey = nullptr, std::vector<int> extra = {}) {
    Json rows = Json::array();
    size_t i = 0;
    for (int id : ids) {
        Json r = {{"id", id}};
        if (extraKey) r[extraKey] = extra[i++];
        rows.push_back(r);
    }
    return rows;
}
AchievementParam Achievement(Morvane::AchievementType type, int count) {
    AchievementParam a;
    a.type = type;
    a.count = count;
    return a;
}
}  // namespace

TEST(MasterTable, AchievementCountUsesTheStoredTargetOrTheLoadedTables) {
    using T = Morvane::AchievementType;
    // A positive stored count is returned as it stands. The -1 and 0 used below are not targets,
    // so the result comes from the loaded tables or stays 0.
    EXPECT_EQ(Achievement(T::GetToy, 5).Count(), 5);
    EXPECT_EQ(Achievement(T::GetDress, -1).Count(), 0);  // nothing loaded
    EXPECT_EQ(Achievement(T::Touch, 0).Count(), 0);
    EXPECT_EQ(Achievement(T::AnimalLvMax, 0).Count(), 0);

    ASSERT_TRUE(Master::ThrowToy::BuildFromJson(Language::en, Ids({1, 2, 3}), Json::array()));
    ASSERT_TRUE(Master::Feather::BuildFromJson(Language::en, Ids({1, 2}), Json::array()));
    // The disc with lv 80 isn't counted towards the toys, so the total is 3 throw toys + 2
    // feathers + 2 discs = 7, not 8.
    ASSERT_TRUE(Master::Disc::BuildFromJson(Language::en, Ids({1, 2, 3}, "lv", {1, 2, 80}), Json::array()));
    EXPECT_EQ(Achievement(T::GetToy, 0).Count(), 7);

    ASSERT_TRUE(Master::Dress::BuildFromJson(Language::en, Ids({1, 2}), Json::array()));
    ASSERT_TRUE(Master::GlassAccesory::BuildFromJson(Language::en, Ids({7}), Json::array()));
    ASSERT_TRUE(Master::BodyAccesory::BuildFromJson(Language::en, Ids({7, 8}), Json::array()));
    // The sum is 2 + 1 + 2 = 5. Id 7 occurs in two tables and counts twice, because ids are unique
    // only within their own table.
    EXPECT_EQ(Achievement(T::GetDress, 0).Count(), 5);

    ASSERT_TRUE(Master::Interior::BuildFromJson(Language::en, Ids({4, 5, 6, 9}), Json::array()));
    // The number of rows counts, not the highest id, so the gaps in 4, 5, 6, 9 make no difference.
    EXPECT_EQ(Achievement(T::GetInterior, 0).Count(), 4);

    const auto& levels = Morvane::GameParam::LoadList()[0];
    // The entry is picked by position, so its name is confirmed before data of this shape is
    // stored into it.
    ASSERT_EQ(levels.asset, "LevelTableParam");
    ASSERT_TRUE(levels.store(Json{{"exp", {10, 20, 30, 0}}}));
    // The result is the number of exp entries, and the closing 0 counts as one of them.
    EXPECT_EQ(Achievement(T::AnimalLvMax, 0).Count(), 4);
}

TEST(MasterTable, LoginCountsAreDistinctInTableOrder) {
    // The counts 1, 3, 1, 7 belong to ids 1 to 4. The second 1 is dropped and the others keep the
    // place where they first appear.
    ASSERT_TRUE(Master::LoginBonus::BuildFromJson(Language::en, Ids({1, 2, 3, 4}, "loginCount", {1, 3, 1, 7}),
                                                  Json::array()));
    EXPECT_EQ(Master::LoginBonus::GetLoginCounts(), (std::vector<int>{1, 3, 7}));
}

TEST(MasterTable, LetterSwitchSetsMessageAndKeepsTheColumns) {
    Json texts = Json::array();
    for (const char* id : {"letter_a", "letter_b"}) {
        Json t = {{"id", id}, {"type", 1}, {"design", 2}, {"font", 1}};
        // Only three language columns are filled, which leaves the others free for the
        // missing-column check at the end.
        for (const char* lang : {"jp", "en", "de"}) t[std::string("message_") + lang] = std::string(id) + "-" + lang;
        texts.push_back(t);
    }
    ASSERT_TRUE(Master::LoginBonus::BuildFromJson(Language::en, Ids({1}), texts));
    // The switch is called on the row type but acts on the rows held by Master::LoginBonus, so the
    // table has to be built first.
    LoginBonusTextParam::SwitchLanguage(Language::de);
    ASSERT_EQ(Master::LoginBonus::TextList().size(), 2u);
    for (const auto& row : Master::LoginBonus::TextList()) {
        EXPECT_EQ(row.Message(), row.id + "-de");
        // Message() holds the selected text while the columns stay intact. If a switch overwrote
        // them, a later switch would have nothing to read from.
        EXPECT_EQ(row.message.Get(Language::de), row.id + "-de");
        EXPECT_EQ(row.message.Get(Language::jp), row.id + "-jp");
        EXPECT_EQ(row.design, LetterDesign::A);
        EXPECT_EQ(row.font, LetterFontType::Father);
    }
    LoginBonusTextParam::SwitchLanguage(Language::fr);  // no French column: empty letter
    EXPECT_EQ(Master::LoginBonus::TextList()[0].Message(), "");
}

TEST(MasterTable, SwitchedFieldsOfTheOtherKinds) {
    // This kind switches two fields, name and owner. The Japanese name is there to show that the
    // build picks the English column and not just the first one present.
    Json rival = {{"id", "r1"}, {"name_en", "Rex"}, {"owner_en", "Ann"}, {"name_jp", "レックス"}};
    ASSERT_TRUE(Master::DiscGameDogs::BuildFromJson(
        Language::en, Json::array({{{"id", 1001}, {"textId", "r1"}, {"dogType", 3}}}), Json::array({rival})));
    auto row = Master::DiscGameDogs::GetParam(1001);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_.name, "Rex");
    EXPECT_EQ(row->_.owner, "Ann");
    EXPECT_EQ(row->_.dogType, Morvane::DogType::LabradorRetriever);
    EXPECT_EQ(row->_.dress, -1);  // missing members keep their defaults

    Json personality = {{"id", "p0"}, {"text_fr", "Vif"}};
    // Id 0 is an ordinary id here, so lookups must not treat it as "no row".
    ASSERT_TRUE(Master::AnimalPersonality::BuildFromJson(
        Language::fr, Json::array({{{"id", 0}, {"textId", "p0"}, {"mood", 1.5}}}), Json::array({personality})));
    EXPECT_EQ(Master::AnimalPersonality::GetParam(0)->_.text, "Vif");
    EXPECT_FLOAT_EQ(Master::AnimalPersonality::GetParam(0)->_.mood, 1.5f);
    // The field is listed without its language suffix: "text" stands for the column "text_fr" read
    // above.
    EXPECT_EQ(Master::AnimalPersonality::GetParam(0)->_.GetSwitchNames(), (std::vector<std::string>{"text"}));
}
