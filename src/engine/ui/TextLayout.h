#pragma once
// The headless font: fixed, documented glyph advances so that text layout is the same on every
// machine. An ASCII character advances half the font size; any other code point (kana, kanji,
// accented letters alike) advances the full font size; a line is 1.2 x font size x line spacing
// high. Wrapping breaks at spaces, before and after a wide character, and inside a word only when
// the word alone is wider than the line. Line breaks are LF, CR or CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    static float Advance(char32_t codePoint, float fontSize);
    static float LineHeight(float fontSize, float lineSpacing = 1.0f);
    static float Width(std::string_view utf8, float fontSize);

    // The text's lines; with wrap off (or a width <= 0) only the explicit breaks split it.
    static std::vector<std::string> Lines(std::string_view utf8, float fontSize, float maxWidth, bool wrap);

    static float PreferredHeight(std::string_view utf8, float fontSize, float maxWidth, bool wrap,
                                 float lineSpacing = 1.0f);
    static float PreferredWidth(std::string_view utf8, float fontSize);

    // UTF-8 decoding; malformed bytes decode as U+FFFD one byte at a time.
    static std::vector<char32_t> Decode(std::string_view utf8);
    static std::string Encode(char32_t codePoint);
    static size_t CodePointCount(std::string_view utf8);
};

}  // namespace engine
