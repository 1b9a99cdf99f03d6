/*
 * Turns script text into a list of commands that a driver can run. Parse cuts the source into
 * lines, ParseLine has Words split each one and then checks the arguments by command word, and the
 * first bad line ends the whole parse with its number in the error. Numbers are range-checked
 * here, so a command that comes out of a successful parse already has its frames, legs and seconds
 * within bounds.
 */
#include "engine/ui/UIScript.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <sstream>

namespace engine {
namespace {

// Bounds of a script's waits and drags: an hour of game time, 10,000 frames.
constexpr float kMaxSeconds = 3600.0f;
constexpr int kMaxFrames = 10000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole string must be the number: "5px" stops before the end and is refused, as is an empty
// string. from_chars also reads "inf" and "nan", hence the isfinite test.
bool ParseFloat(const std::string& s, float& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// Text left after the digits fails, as in "3.5", and a value too large for int comes back as an
// error instead of wrapping.
bool ParseInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::optional<std::vector<std::string>> UIScript::Words(const std::string& line, std::string* error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // Only a "#" where a word would begin starts a comment; inside a word it is kept, so the
        // path Panel/Item#2 survives unquoted.
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                // A backslash in quotes keeps the next character as it is, so \" does not close
                // the quote and \n gives a plain "n".
                if (d == '\\' && i < line.size()) { word += line[i++]; continue; }
                if (d == '"') { closed = true; break; }
                word += d;
            }
            if (!closed) {
                if (error) *error = "unterminated quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // Pushed even when empty, so "" counts as an argument.
        words.push_back(word);
    }
    return words;
}

std::optional<UIScriptCommand> UIScript::ParseLine(const std::string& line, int lineNumber, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<UIScriptCommand> {
        if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    std::string why;
    std::string_view text = line;
    if (lineNumber == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    auto words = Words(std::string(text), &why);
    if (!words) return fail(why);
    UIScriptCommand c;
    c.line = lineNumber;
    // The kind still has its default, Show, so the empty name is the only sign of a blank line.
    if (words->empty()) return c;  // caller skips blank lines (name stays empty)
    c.name = words->front();
    c.args.assign(words->begin() + 1, words->end());
    const auto& a = c.args;
    using K = UIScriptCommand::Kind;
    if (c.name == "press") {
        if (a.size() != 1) return fail("press takes one path");
        c.kind = K::Press;
        c.path = a[0];
    } else if (c.name == "drag") {
        if (a.size() < 3 || a.size() > 5) return fail("drag takes PATH DX DY [FRAMES [LEGS]]");
        c.kind = K::Drag;
        c.path = a[0];
        c.frames = 5;
        if (!ParseFloat(a[1], c.delta.x) || !ParseFloat(a[2], c.delta.y)) return fail("drag needs numbers");
        if (a.size() >= 4 && (!ParseInt(a[3], c.frames) || c.frames < 1 || c.frames > kMaxFrames))
            return fail("drag frames must be 1.." + std::to_string(kMaxFrames));
        // The check above has made frames at least 1, so the division is sound, and dividing
        // avoids overflow in legs x frames. With 300 frames, 10000 / 300 is 33: 33 legs pass
        // (9,900 frames), 34 do not.
        if (a.size() == 5 && (!ParseInt(a[4], c.legs) || c.legs < 1 || c.legs > kMaxFrames / c.frames))
            return fail("drag legs must be 1 or more, legs x frames at most " + std::to_string(kMaxFrames));
    } else if (c.name == "type") {
        if (a.size() != 1) return fail("type takes one text (quote it)");
        c.kind = K::Type;
        c.text = a[0];
    } else if (c.name == "back") {
        if (!a.empty()) return fail("back takes nothing");
        c.kind = K::Back;
    } else if (c.name == "wait") {
        if (a.size() != 1) return fail("wait takes a count");
        std::string n = a[0];
        // The suffix picks the unit: "0.5s" becomes 0.5 seconds, "30" means 30 frames. A bare "s"
        // leaves an empty string, which ParseFloat refuses.
        if (!n.empty() && n.back() == 's') {
            n.pop_back();
            c.kind = K::WaitSeconds;
            if (!ParseFloat(n, c.seconds) || c.seconds < 0 || c.seconds > kMaxSeconds)
                return fail("wait seconds must be 0.." + std::to_string(int(kMaxSeconds)));
        } else {
            c.kind = K::WaitFrames;
            if (!ParseInt(n, c.frames) || c.frames < 0 || c.frames > kMaxFrames)
                return fail("wait frames must be 0.." + std::to_string(kMaxFrames));
        }
    } else if (c.name == "expect" || c.name == "expect-not") {
        if (a.size() != 1) return fail(c.name + " takes one text (quote it)");
        c.kind = c.name == "expect" ? K::Expect : K::ExpectNot;
        c.text = a[0];
    } else if (c.name == "show") {
        c.kind = K::Show;
    } else {
        // An unknown word is no error at this stage; name and args go on for the host to judge.
        c.kind = K::Host;
    }
    return c;
}

std::optional<std::vector<UIScriptCommand>> UIScript::Parse(const std::string& source, std::string* error) {
    std::vector<UIScriptCommand> out;
    std::istringstream in(source);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // source.
        ++n;
        auto c = ParseLine(line, n, error);
        if (!c) return std::nullopt;
        if (!c->name.empty()) out.push_back(std::move(*c));
    }
    return out;
}

}  // namespace engine
