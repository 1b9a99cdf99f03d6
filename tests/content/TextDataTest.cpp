// The text table: first duplicate wins, missing and blank keys, in-place AddParam.
#include <gtest/gtest.h>

#include "content/text/TextData.h"
#include "engine/Log.h"

using Morvane::Language;
using Morvane::TextData;
using Morvane::TextParam;
using Morvane::TextParamSO;

namespace {
// Every row carries text in the kan column, which no test here selects, so a lookup that read the
// wrong column would return "kan".
TextParam Row(std::string id, std::string jp, std::string en = "") {
    TextParam p;
    p.id = std::move(id);
    p.jp = std::move(jp);
    p.en = std::move(en);
    p.kan = "kan";
    return p;
}
// Fills the rows directly instead of through AddParam, which would replace a row of the same id
// and so never let a duplicate reach Init.
TextParamSO Table(std::vector<TextParam> rows) {
    TextParamSO t;
    t._param = std::move(rows);
    return t;
}
}  // namespace

TEST(TextData, FirstRowOfADuplicatedKeyWinsWithOneWarning) {
    engine::LogCapture log;
    TextData::Init(Language::jp, Table({Row("K", "x"), Row("K", "y")}));
    EXPECT_EQ(TextData::GetText("K"), "x");
    EXPECT_EQ(log.Count("Duplicate TextID : K"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicate TextID : K"));
}

TEST(TextData, SelectsTheLanguageColumn) {
    TextParam r = Row("Greeting", "こんにちは", "Hello");
    r.fr = "Bonjour";
    r.de = "Hallo";
    // The element type is deduced from the first entry, the one that names std::pair; the later
    // braces are converted to it. The Italian column was never filled, so it gives empty text.
    for (auto [lang, text] : {std::pair{Language::jp, "こんにちは"}, {Language::en, "Hello"}, {Language::fr, "Bonjour"},
                              {Language::de, "Hallo"}, {Language::it, ""}}) {
        // The language is chosen at Init, so each language needs a new Init with the same row.
        TextData::Init(lang, Table({r}));
        EXPECT_EQ(TextData::GetText("Greeting"), text);
    }
}

TEST(TextData, MissingKeysGiveEmptyTextAndAnError) {
    engine::LogCapture log;
    EXPECT_EQ(TextData::GetText("OK"), "");  // before any Init
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "テキストが見つかりませんでした。id : OK"));
    TextData::Init(Language::en, Table({Row("OK", "はい", "OK")}));
    // Drops the earlier error so that the count of 2 below covers just the two lookups that
    // follow.
    log.Clear();
    EXPECT_EQ(TextData::GetText("ok"), "");  // case-sensitive
    EXPECT_EQ(TextData::GetText(""), "");
    EXPECT_EQ(log.Count("テキストが見つかりませんでした。id : "), 2);
    EXPECT_EQ(TextData::GetText("OK"), "OK");
}

TEST(TextData, BlankTextsAreReturnedWithAnError) {
    // Blank covers more than empty: spaces and the Wide text count too. Such a text is still
    // returned unchanged, with an error beside it.
    TextData::Init(Language::en, Table({Row("Blank", "", "   "), Row("Empty", "", ""), Row("Wide", "", "\xE3\x80\x80"),
                                        Row("Format", "", "{0} is here")}));
    engine::LogCapture log;
    EXPECT_EQ(TextData::GetText("Blank"), "   ");
    EXPECT_EQ(TextData::GetText("Empty"), "");
    EXPECT_EQ(TextData::GetText("Wide"), "\xE3\x80\x80");
    EXPECT_EQ(log.Count("指定IDのテキストが空白でした。id : "), 3);
    log.Clear();
    EXPECT_EQ(TextData::GetText("Format"), "{0} is here");  // returned unformatted
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TextData, ACountTextTakesTheSingularForOneAndThePluralForEveryOtherCount) {
    // The singular is a row of its own, with "_One" added to the id. A count of 1 takes it, while
    // 0 and 11 take the plural, so 11 shows that the last digit does not decide. The count
    // replaces {0}.
    TextData::Init(Language::en, Table({Row("Tickets", "", "Use {0} tickets?"), Row("Tickets_One", "", "Use {0} ticket?")}));
    engine::LogCapture log;
    for (auto [count, text] : {std::pair{1, "Use 1 ticket?"}, {2, "Use 2 tickets?"}, {0, "Use 0 tickets?"}, {11, "Use 11 tickets?"}})
        EXPECT_EQ(TextData::GetCountText("Tickets", count), text) << count;
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TextData, SecondInitReplacesTheWholeTable) {
    // Both is in the two tables and BuiltInOnly in the first alone, which tells replacing from
    // merging.
    TextData::Init(Language::en, Table({Row("BuiltInOnly", "", "a"), Row("Both", "", "old")}));
    TextData::Init(Language::en, Table({Row("Both", "", "new")}));
    engine::LogCapture log;
    EXPECT_EQ(TextData::GetText("Both"), "new");
    EXPECT_EQ(TextData::GetText("BuiltInOnly"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BuiltInOnly"));
}

TEST(TextParamSO, AddParamReplacesInPlaceAndLogsTheChange) {
    TextParamSO t;
    // An id not yet in the table is appended, so row k3 ends up at index 3.
    for (int i = 0; i < 5; ++i) t.AddParam(Row("k" + std::to_string(i), "old" + std::to_string(i)));
    engine::LogCapture log;
    t.AddParam(Row("k3", "new"));
    ASSERT_EQ(t.Params().size(), 5u);
    EXPECT_EQ(t.Params()[3].jp, "new");
    EXPECT_EQ(t.Params()[4].id, "k4");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Overwrite [k3] Line 3: \nold3\n->\nnew"));
    // An argument that is not a TextParam is refused with an error and leaves the rows as they
    // were.
    t.AddParam(std::string("not a row"));
    EXPECT_EQ(t.Params().size(), 5u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "InvalidCast"));
}
