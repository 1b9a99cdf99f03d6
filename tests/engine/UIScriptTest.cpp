/*
 * Feeds script text to UIScript::Parse and checks the commands it returns, or the error text when
 * a line is malformed. Each source line is read as one command whose kind decides which fields are
 * filled, such as path, delta, frames or text. A bad line fails the whole parse, and the message
 * starts with its line number.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIScript.h"

using namespace engine;
using K = UIScriptCommand::Kind;

TEST(UIScript, ParsesEveryAction) {
    std::string error;
    auto script = UIScript::Parse(
        "# a comment\n"
        "\n"
        "press UICommon/PopupYesNo/Yes\n"
        "drag \"Room/Cards View\" -300 0 8   # trailing comment\n"
        "drag Room/Cards 10.5 2\n"
        "drag Room/Pet 0 40 10 6\n"
        "type \"Tama \\\"the cat\\\"\"\n"
        "back\n"
        "wait 12\n"
        "wait 0.5s\n"
        "expect \"Leave the room?\"\n"
        "expect-not Loading\n"
        "show\n"
        "raise UI_DispYesNoDialog \"Quit?\"\n",
        &error);
    ASSERT_TRUE(script) << error;
    // The text has 14 lines; the comment and the blank line give no command, which leaves 12.
    ASSERT_EQ(script->size(), 12u);
    const auto& s = *script;
    EXPECT_EQ(s[0].kind, K::Press);
    EXPECT_EQ(s[0].path, "UICommon/PopupYesNo/Yes");
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].kind, K::Drag);
    EXPECT_EQ(s[1].path, "Room/Cards View");
    EXPECT_EQ(s[1].delta, glm::vec2(-300, 0));
    EXPECT_EQ(s[1].frames, 8);
    // With no counts given, a drag takes 5 frames and one leg.
    EXPECT_EQ(s[2].frames, 5);
    EXPECT_EQ(s[2].legs, 1);
    EXPECT_EQ(s[2].delta, glm::vec2(10.5f, 2));
    EXPECT_EQ(s[3].frames, 10);
    EXPECT_EQ(s[3].legs, 6) << "to and fro without lifting";
    // Escaped quotes inside a quoted word become plain quotes in the text.
    EXPECT_EQ(s[4].text, "Tama \"the cat\"");
    EXPECT_EQ(s[5].kind, K::Back);
    EXPECT_EQ(s[6].kind, K::WaitFrames);
    EXPECT_EQ(s[6].frames, 12);
    EXPECT_EQ(s[7].kind, K::WaitSeconds);
    EXPECT_FLOAT_EQ(s[7].seconds, 0.5f);
    EXPECT_EQ(s[8].kind, K::Expect);
    EXPECT_EQ(s[8].text, "Leave the room?");
    EXPECT_EQ(s[9].kind, K::ExpectNot);
    EXPECT_EQ(s[10].kind, K::Show);
    // A word the parser has no action for is not an error: it is kept with its arguments, quotes
    // removed, for the host to handle.
    EXPECT_EQ(s[11].kind, K::Host);
    EXPECT_EQ(s[11].name, "raise");
    EXPECT_EQ(s[11].args, (std::vector<std::string>{"UI_DispYesNoDialog", "Quit?"}));
}

TEST(UIScript, AByteOrderMarkAtTheStartIsSkippedAndBoundsAreInclusive) {
    std::string error;
    // These are the largest values accepted for wait frames, wait seconds and drag frames, and the
    // last line needs no newline.
    auto s = UIScript::Parse("\xEF\xBB\xBFpress Start\nwait 10000\nwait 3600s\ndrag a 1 1 10000", &error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->size(), 4u);
    EXPECT_EQ((*s)[0].name, "press");
    EXPECT_EQ((*s)[0].path, "Start");
    // Only at the start: elsewhere the mark is part of the word.
    s = UIScript::Parse("show\n\xEF\xBB\xBFpress Start", &error);
    // The marked word still parses, but its name keeps the three bytes and so differs from
    // "press".
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[1].name, "\xEF\xBB\xBFpress");
}

TEST(UIScript, MalformedLinesNameTheLine) {
    // The limits are tried just past their ends, as with 10001 frames or 3600.5 seconds. Legs are
    // checked by their product with frames: 5000 x 3 = 15000 is over 10000 although each number
    // alone is within it. Infinity and NaN are refused in drags and waits alike, and a frame count
    // too large for an int gets the ordinary range message.
    struct Case { const char* source; const char* error; } cases[] = {
        {"press", "line 1: press takes one path"},
        {"show\npress a b", "line 2: press takes one path"},
        {"drag a x 1", "line 1: drag needs numbers"},
        {"drag a 1 1 0", "line 1: drag frames must be 1..10000"},
        {"drag a 1 1 10001", "line 1: drag frames must be 1..10000"},
        {"drag a 1 1 10 0", "line 1: drag legs must be 1 or more, legs x frames at most 10000"},
        {"drag a 1 1 5000 3", "line 1: drag legs must be 1 or more, legs x frames at most 10000"},
        // legs x frames beyond the range of an int: 429497 x 10000 is 2704 once wrapped
        {"drag a 1 1 10000 429497", "line 1: drag legs must be 1 or more, legs x frames at most 10000"},
        {"drag a 1 1 3 2147483647", "line 1: drag legs must be 1 or more, legs x frames at most 10000"},
        {"drag a 1 1 5 2 1", "line 1: drag takes PATH DX DY [FRAMES [LEGS]]"},
        {"drag a inf 1", "line 1: drag needs numbers"},
        {"drag a 1 nan", "line 1: drag needs numbers"},
        {"wait -3", "line 1: wait frames must be 0..10000"},
        {"show\nwait 10001", "line 2: wait frames must be 0..10000"},
        {"wait 99999999999", "line 1: wait frames must be 0..10000"},
        {"wait xs", "line 1: wait seconds must be 0..3600"},
        {"wait 3600.5s", "line 1: wait seconds must be 0..3600"},
        {"wait infs", "line 1: wait seconds must be 0..3600"},
        {"wait nans", "line 1: wait seconds must be 0..3600"},
        {"expect \"open", "line 1: unterminated quote"},
        {"back now", "line 1: back takes nothing"},
        {"type", "line 1: type takes one text (quote it)"},
    };
    for (const auto& c : cases) {
        // A new string for each case keeps an earlier message from satisfying a later comparison.
        std::string error;
        EXPECT_FALSE(UIScript::Parse(c.source, &error)) << c.source;
        EXPECT_EQ(error, c.error);
    }
}
