/*
 * Measures and splits UTF-8 text using computed advances only. Text is decoded to code points,
 * split into paragraphs at explicit breaks and, when wrapping, cut into tokens that are packed
 * greedily into lines and encoded back. PreferredHeight counts the result of Lines, so the two
 * cannot disagree. Nothing is kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

bool IsWide(char32_t c) { return c >= 0x80; }

std::vector<std::u32string> Paragraphs(std::string_view utf8) {
    // Starting with one empty paragraph means empty text gives one line, and "a\n" gives "a" and
    // an empty line.
    std::vector<std::u32string> out(1);
    auto cps = TextLayout::Decode(utf8);
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        if (c == U'\r') {
            // Skipping the LF makes CR LF count as one break, not two.
            if (i + 1 < cps.size() && cps[i + 1] == U'\n') ++i;
            out.emplace_back();
        } else if (c == U'\n') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += TextLayout::Encode(c);
    return out;
}

float Width32(const std::u32string& s, float fontSize) {
    float w = 0.0f;
    for (char32_t c : s) w += TextLayout::Advance(c, fontSize);
    return w;
}

// Breakable pieces of one paragraph: runs of narrow non-space characters, single wide
// characters, and single spaces.
std::vector<std::u32string> Tokens(const std::u32string& p) {
    std::vector<std::u32string> out;
    for (char32_t c : p) {
        // "ab cd" gives "ab", " ", "cd", and two wide characters give two tokens. Each token gets
        // a character as soon as it is created, so back() on the last one is valid once out is not
        // empty.
        bool startNew = out.empty() || c == U' ' || IsWide(c) || out.back() == U" " ||
                        IsWide(out.back().back());
        if (startNew) out.emplace_back();
        out.back() += c;
    }
    return out;
}

// Packs tokens greedily. At font size 10 and width 30, "abcd efg" places "abcd" (20) and the space
// (25); "efg" would reach 40, so it starts a second line.
void WrapParagraph(const std::u32string& p, float fontSize, float maxWidth, std::vector<std::string>& lines) {
    std::u32string line;
    float width = 0.0f;
    auto flush = [&] {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(ToUtf8(line));
        line.clear();
        width = 0.0f;
    };
    for (const auto& token : Tokens(p)) {
        float w = Width32(token, fontSize);
        if (token == U" ") {
            if (line.empty()) continue;  // no leading spaces on a wrapped line
            // A space is added without a width check, because flush trims it again if the line
            // ends there.
            line += token;
            width += w;
            continue;
        }
        // The test for an empty line avoids a blank line in front of a token that is itself too
        // wide.
        if (width + w > maxWidth && !line.empty()) flush();
        if (w > maxWidth) {  // a word wider than the line: break it by characters
            for (char32_t c : token) {
                float cw = TextLayout::Advance(c, fontSize);
                // A line takes at least one character even when that character is wider than
                // maxWidth, so the text always advances.
                if (width + cw > maxWidth && !line.empty()) flush();
                line += c;
                width += cw;
            }
            // The rest of the broken word stays in the open line, and the next tokens continue
            // after it.
            continue;
        }
        line += token;
        width += w;
    }
    // Runs even with nothing pending, so an empty paragraph keeps its blank line.
    flush();
}

}  // namespace

float TextLayout::Advance(char32_t c, float fontSize) { return IsWide(c) ? fontSize : fontSize * 0.5f; }

float TextLayout::LineHeight(float fontSize, float lineSpacing) { return fontSize * 1.2f * lineSpacing; }

float TextLayout::Width(std::string_view utf8, float fontSize) {
    float w = 0.0f;
    // Line breaks are counted here as narrow characters; PreferredWidth splits at them first and
    // takes the widest paragraph.
    for (char32_t c : Decode(utf8)) w += Advance(c, fontSize);
    return w;
}

std::vector<std::string> TextLayout::Lines(std::string_view utf8, float fontSize, float maxWidth, bool wrap) {
    std::vector<std::string> lines;
    for (const auto& p : Paragraphs(utf8)) {
        if (!wrap || maxWidth <= 0.0f) lines.push_back(ToUtf8(p));
        else WrapParagraph(p, fontSize, maxWidth, lines);
    }
    return lines;
}

float TextLayout::PreferredHeight(std::string_view utf8, float fontSize, float maxWidth, bool wrap, float lineSpacing) {
    // Lines would return one empty line here, but empty text is to take no height.
    if (utf8.empty()) return 0.0f;
    return static_cast<float>(Lines(utf8, fontSize, maxWidth, wrap).size()) * LineHeight(fontSize, lineSpacing);
}

float TextLayout::PreferredWidth(std::string_view utf8, float fontSize) {
    float best = 0.0f;
    for (const auto& p : Paragraphs(utf8)) best = std::max(best, Width32(p, fontSize));
    return best;
}

std::vector<char32_t> TextLayout::Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        bool ok = extra >= 0 && i + extra < s.size();
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // E3 81 82 gives 3, then 0xC1, then 0x3042.
        char32_t cp = ok ? (extra == 0 ? b : (b & (0x3F >> extra))) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + k]);
            ok = (cb & 0xC0) == 0x80;
            cp = (cp << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the bad byte is skipped, so what follows still decodes: C3 41 gives U+FFFD and
            // then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The reverse of Decode, choosing one to four bytes by the size of the code point: 0x3042 becomes
// E3 81 82.
std::string TextLayout::Encode(char32_t c) {
    std::string out;
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) { out += static_cast<char>(0xC0 | (c >> 6)); out += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

size_t TextLayout::CodePointCount(std::string_view utf8) { return Decode(utf8).size(); }

}  // namespace engine
