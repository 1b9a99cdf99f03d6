// Remote parameters: the record and field rules and the typed getters that never fail.
#include <gtest/gtest.h>

#include "content/remote/RemoteParametersUtility.h"
#include "engine/Log.h"

using Morvane::RemoteParametersUtility;
using R = RemoteParametersUtility;

TEST(RemoteParameters, BoolAcceptsOnlyTrueOrFalseInAnyCase) {
    // The blanks around B's value do not stop it from matching, while 1, yes and an empty value
    // are refused.
    R::Setup("A,TRUE\nB, true \nC,1\nD,yes\nE,False\nF,\n");
    struct Case { const char* key; bool ok; bool value; };
    for (auto c : {Case{"A", true, true}, Case{"B", true, true}, Case{"C", false, false}, Case{"D", false, false},
                   Case{"E", true, false}, Case{"F", false, false}, Case{"missing", false, false}}) {
        // Starts as the opposite of the expected value, so a getter that returns without writing
        // it fails; a refused or missing key must still set false.
        bool v = !c.value;
        EXPECT_EQ(R::TryGetBool(c.key, v), c.ok) << c.key;
        EXPECT_EQ(v, c.value) << c.key;
    }
}

TEST(RemoteParameters, RecordsSplitAtAnyLineBreakRunAndFieldsAtCommas) {
    engine::LogCapture log;
    // \r\n\r\n, a lone \r and \n\n each end one record without adding empty ones. The second
    // REQUIRED_VERSION repeats a key, so 1.2.3 must survive and 9.9.9 only be logged.
    R::Setup("REQUIRED_VERSION,1.2.3,ignored\r\n\r\nASSET_CDN_ENABLE,true\rEMPTY,\n\nNOCOMMA\n KEY,x\nREQUIRED_VERSION,9.9.9\n");
    std::string s;
    EXPECT_TRUE(R::TryGetString("REQUIRED_VERSION", s));
    EXPECT_EQ(s, "1.2.3");
    bool b = false;
    EXPECT_TRUE(R::TryGetBool("ASSET_CDN_ENABLE", b));
    EXPECT_TRUE(b);
    // An empty value still counts as present for a string, but it is no number: the int getter
    // fails and overwrites the 5 with 0.
    EXPECT_TRUE(R::TryGetString("EMPTY", s));
    EXPECT_EQ(s, "");
    int32_t i = 5;
    EXPECT_FALSE(R::TryGetInt("EMPTY", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(R::TryGetString("NOCOMMA", s));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR RemoteParametersUtility.Setup 不正なレコードです [NOCOMMA]"));
    EXPECT_TRUE(R::TryGetString(" KEY", s));  // keys are not trimmed
    EXPECT_FALSE(R::TryGetString("KEY", s));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR RemoteParametersUtility.Setup キーが重複しています [REQUIRED_VERSION]"));
}

TEST(RemoteParameters, BlankFileLeavesNoDictionary) {
    // Line breaks alone give no records, yet the text is not empty, so it drops earlier values,
    // unlike the "" below.
    R::Setup("\r\n\n\r");
    std::string s = "x";
    EXPECT_FALSE(R::TryGetString("A", s));
    EXPECT_EQ(s, "");
    R::Setup("A,1\n");
    R::Setup("");  // nothing to parse: the earlier values stay
    int32_t i = 0;
    EXPECT_TRUE(R::TryGetInt("A", i));
    EXPECT_EQ(i, 1);
    R::Setup("B,2\n");  // a new file replaces everything
    EXPECT_FALSE(R::TryGetInt("A", i));
}

TEST(RemoteParameters, NumbersParseWithSignAndSurroundingBlanks) {
    // BIG is above the int32 maximum of 2147483647, so it fails as an int but reads as a long. PP
    // shows that only one sign is allowed.
    R::Setup("I, -42 \nP,+7\nBIG,3000000000\nL,-3000000000\nF, 1.5e2 \nFX,1.5x\nS,abc\nPP,+-1\n");
    int32_t i = 1;
    int64_t l = 1;
    float f = 1;
    EXPECT_TRUE(R::TryGetInt("I", i));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(R::TryGetInt("P", i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(R::TryGetInt("BIG", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(R::TryGetLong("BIG", l));
    EXPECT_EQ(l, 3000000000LL);
    EXPECT_TRUE(R::TryGetLong("L", l));
    EXPECT_EQ(l, -3000000000LL);
    EXPECT_TRUE(R::TryGetFloat("F", f));
    EXPECT_FLOAT_EQ(f, 150.0f);
    EXPECT_FALSE(R::TryGetFloat("FX", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_FALSE(R::TryGetLong("S", l));
    EXPECT_FALSE(R::TryGetInt("PP", i));
}

TEST(RemoteParameters, ByteOrderMarkStaysInTheFirstKey) {
    // The \xBF escape ends at the R, which is no hex digit. A key starting with A to F would be
    // swallowed by the escape.
    R::Setup("\xEF\xBB\xBFREQUIRED_VERSION,1.0.0\n");
    std::string s;
    EXPECT_FALSE(R::TryGetString("REQUIRED_VERSION", s));
    EXPECT_TRUE(R::TryGetString("\xEF\xBB\xBFREQUIRED_VERSION", s));
}
