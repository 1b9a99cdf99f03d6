/*
 * Parses JSON with a small recursive-descent reader and falls back to the full nlohmann parser
 * when that reader gives up. Value looks at one character and hands over to the method for that
 * kind of value; Object and Array call Value again for their members. The methods share one
 * cursor, which moves only forward, and a false from one of them passes straight up to ParseJson.
 * The reader reports no errors itself, so a refusal means either invalid text or valid text it
 * does not handle.
 */
#include "engine/JsonParse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine {
namespace {

using nlohmann::json;

// Reads one document; false (leaving the rest to the full parser) at anything it does not take.
class FastReader {
public:
    explicit FastReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // Succeeds only if the whole text is used up: for "1 2" the value 1 is read, but the cursor
    // stops before the end and the result is false. On failure, out may hold a half-built value.
    bool Document(json& out) {
        if (_end - _p >= 3 && std::memcmp(_p, "\xEF\xBB\xBF", 3) == 0) _p += 3;  // a byte order mark
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        return _p == _end;
    }

private:
    // Bounds the recursion, and with it the stack. The root has depth 0, so a value 256 levels
    // below it is still read and one at 257 is refused.
    static constexpr int kMaxDepth = 256;

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipSpace() {
        while (_p < _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool Value(json& out, int depth) {
        if (_p == _end || depth > kMaxDepth) return false;
        switch (*_p) {
            case '{': return Object(out, depth);
            case '[': return Array(out, depth);
            case '"': {
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return Literal("true", true, out);
            case 'f': return Literal("false", false, out);
            case 'n': return Literal("null", nullptr, out);
            // Also takes characters that start no value, such as the "]" in "[1,]"; Number refuses
            // them because they are neither a minus nor a digit.
            default: return Number(out);
        }
    }

    template <class V>
    bool Literal(const char* word, V value, json& out) {
        const size_t n = std::strlen(word);
        // The length is checked first, so the comparison does not run past the end of the text.
        // For "truex" the word matches, and the caller then fails on the x.
        if (static_cast<size_t>(_end - _p) < n || std::memcmp(_p, word, n) != 0) return false;
        _p += n;
        out = value;
        return true;
    }

    // A key given twice keeps its last value, as the full parser does.
    bool Object(json& out, int depth) {
        ++_p;
        out = json::object();
        // The value must already be an object here, since get_ref throws on a type mismatch.
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        if (_p < _end && *_p == '}') {
            ++_p;
            return true;
        }
        for (;;) {
            std::string key;
            // A quote is required after a comma as well, so {"a":1,} is refused.
            if (_p == _end || *_p != '"' || !String(key)) return false;
            SkipSpace();
            if (_p == _end || *_p != ':') return false;
            ++_p;
            SkipSpace();
            if (!Value(members[std::move(key)], depth + 1)) return false;
            if (const Next next = AfterMember('}'); next != Next::More) return next == Next::Closed;
        }
    }

    bool Array(json& out, int depth) {
        ++_p;
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        SkipSpace();
        if (_p < _end && *_p == ']') {
            ++_p;
            return true;
        }
        for (;;) {
            // The new element is filled in place. The reference holds because nested calls write
            // only inside that element and do not grow this array.
            if (!Value(items.emplace_back(), depth + 1)) return false;
            if (const Next next = AfterMember(']'); next != Next::More) return next == Next::Closed;
        }
    }

    enum class Next { More, Closed, Bad };

    // What follows a member of an object or array: a "," and another member, or its end.
    Next AfterMember(char close) {
        SkipSpace();
        if (_p < _end && *_p == ',') {
            ++_p;
            SkipSpace();
            return Next::More;
        }
        if (_p < _end && *_p == close) {
            ++_p;
            return Next::Closed;
        }
        return Next::Bad;
    }

    bool String(std::string& out) {
        // Marks the start of plain bytes not yet copied, so text is appended in runs. For ab\ncd,
        // "ab" is copied at the backslash, Escape adds the newline, and "cd" follows at the
        // closing quote.
        const char* run = ++_p;
        for (;;) {
            if (_p == _end) return false;
            // Unsigned, because where char is signed, bytes from 0x80 up would be negative and
            // pass for control characters.
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out.append(run, _p);
                ++_p;
                return true;
            }
            if (c == '\\') {
                out.append(run, _p);
                if (++_p == _end || !Escape(*_p, out)) return false;
                run = ++_p;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++_p;
            } else {
                const int n = Utf8Length();
                if (n == 0) return false;
                _p += n;
            }
        }
    }

    static bool Escape(char c, std::string& out) {
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            default: return false;  // \u: the full parser's
        }
    }

    // The length of the well-formed UTF-8 sequence at _p (its lead byte at least 0x80), or 0.
    int Utf8Length() const {
        const auto* s = reinterpret_cast<const unsigned char*>(_p);
        const size_t left = static_cast<size_t>(_end - _p);
        auto in = [&](size_t i, unsigned lo, unsigned hi) { return i < left && s[i] >= lo && s[i] <= hi; };
        const unsigned lead = s[0];
        if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
        if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    void Digits() {
        while (_p < _end && IsDigit(*_p)) ++_p;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?: a negative integer is signed, another
    // integer unsigned, the rest a double, as the full parser reads them.
    bool Number(json& out) {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        if (_p == _end || !IsDigit(*_p)) return false;
        // A leading 0 ends the integer part, so "012" reads as 0 and the caller then refuses the
        // leftover "12".
        if (*_p++ != '0') Digits();
        bool integer = true;
        if (_p < _end && *_p == '.') {
            integer = false;
            if (++_p == _end || !IsDigit(*_p)) return false;
            Digits();
        }
        if (_p < _end && (*_p == 'e' || *_p == 'E')) {
            integer = false;
            if (++_p < _end && (*_p == '+' || *_p == '-')) ++_p;
            if (_p == _end || !IsDigit(*_p)) return false;
            Digits();
        }
        if (integer && negative) return Convert<std::int64_t>(start, out);
        if (integer) return Convert<std::uint64_t>(start, out);
        return Convert<double>(start, out);
    }

    template <class T>
    bool Convert(const char* start, json& out) const {
        T value{};
        const auto result = std::from_chars(start, _p, value);
        // 18446744073709551615 still fits the unsigned type; one more overflows, and the refusal
        // leaves the number to the full parser.
        if (result.ec != std::errc() || result.ptr != _p) return false;
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) return false;
        }
        out = value;
        return true;
    }

    const char* _p;
    const char* _end;
};

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
    json value;
    // The fallback starts again from the first character, so whatever the fast reader had built is
    // discarded.
    if (FastReader(text).Document(value)) return value;
    return json::parse(text.begin(), text.end());
}

}  // namespace engine
