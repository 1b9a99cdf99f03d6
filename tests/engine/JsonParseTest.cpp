// The engine's JSON reader against the full parser: the same value (the same kinds of number,
// the same bits of a double, the same member order) or the same error, for edge cases and for
// every JSON file of the content.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/JsonParse.h"
#include "support/TestEnvironment.h"

using nlohmann::json;

namespace {

// Stricter than the library's ==, which treats 1 and 1.0 as equal. Types must match at every
// level, and containers are compared element by element through recursion.
bool Same(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        // Equal sizes let the loop below step both iterators while testing only the first for its
        // end.
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !Same(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < a.size(); ++k)
            if (!Same(a[k], b[k])) return false;
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        // Compares bits because == cannot tell 0.0 from -0.0.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// Empty when both agree; else what differs.
std::string Compare(const std::string& text) {
    json expected, got;
    // "none" means that no exception was thrown. Each parser has its own try block, so a failure
    // in one still lets the other run.
    std::string expectedError = "none", gotError = "none";
    try {
        expected = json::parse(text);
    } catch (const json::exception& e) {
        expectedError = e.what();
    }
    try {
        got = engine::ParseJson(text);
    } catch (const json::exception& e) {
        gotError = e.what();
    }
    // The error texts must be identical, not just both present. Past this line either both parsers
    // failed alike or both have a value.
    if (expectedError != gotError) return "error '" + expectedError + "' against '" + gotError + "'";
    if (expectedError == "none" && !Same(expected, got)) return "value " + expected.dump() + " against " + got.dump();
    return "";
}

}  // namespace

TEST(ParseJson, GivesTheFullParsersValueOrError) {
    // Covers the edges of the 64-bit integers, where 18446744073709551615 still fits unsigned and
    // one more does not, along with exponents too large or small for a double, broken syntax,
    // escapes, raw bytes and deep nesting. Strings holding a zero byte are built with an explicit
    // length, since a plain literal would end at that byte.
    const std::string cases[] = {
        "{}", "[]", " [1, -1, 0, -0, 1.5, -0.0, 1e3, 1E-3, 2.5e+2, 0.1, 123456.789e-5] ",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "1e999",
        "-1e999", "1e-400", "01", "-01", "-", "1.", ".5", "1e", "1e+", "+1", "123abc",
        R"("a\u00e9b")", R"("\ud83d\ude00")", R"("\t\n\r\b\f\/\\\"")", R"(["\x"])", "\"\xc3\xa9 \xe3\x81\x82 \xf0\x9f\x98\x80\"",
        "\"\xc0\x80\"", "\"\xed\xa0\x80\"", "\"\xe0\x80\xaf\"", "\"\xf4\x90\x80\x80\"", "\"\xff\"", "\"\xc3\"", "\"\x01\"",
        "\"a\nb\"", "\"open", R"({"a": 1, "a": {"b": 2}})", R"({"b": 1, "a": 2})", "[1,]", R"({"a":1,})",
        "[1 2]", R"({"a" 1})", "{1:2}", "tru", "true false", "nul", "[true, false, null]",
        "\xEF\xBB\xBF{\"bom\": 1}", "", " ", std::string(1, '\0'), std::string("[1]\0", 4),
        std::string(300, '[') + std::string(300, ']'), std::string(300, '[') + std::string(299, ']'),
    };
    for (const auto& text : cases) EXPECT_EQ(Compare(text), "") << text;
}

TEST(ParseJson, ReadsEveryContentFileAsTheFullParserDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourceDir() + "/content")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode hands the parsers the file's exact bytes, with no line-end conversion.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(Compare(text.str()), "") << entry.path();
        ++files;
    }
    // Guards against passing on an empty or wrong folder, where the loop would compare nothing.
    EXPECT_GT(files, 100);
}
