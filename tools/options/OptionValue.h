#pragma once
// The values of the tools' command-line options, read whole: "12x", "" or a number out of its
// range is no value. A refusal is one line on stderr naming what is wrong.
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>

namespace tooloptions {

// The whole of `text` as a whole number from `least` to `most`; none otherwise ("abc", "12x", "").
inline std::optional<long long> WholeNumber(const std::string& text, long long least, long long most) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

// The whole of `text` as a finite number from `least` to `most` ("nan" and "inf" are none).
inline std::optional<double> Number(const std::string& text, double least, double most) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < least || value > most)
        return std::nullopt;
    return value;
}

// "TOOL: WHY" (with " (USAGE)" when given) on stderr; returns the exit code of a refusal, 2.
inline int Refuse(const char* tool, const std::string& why, const char* usage = nullptr) {
    std::cerr << tool << ": " << why;
    if (usage) std::cerr << " (" << usage << ")";
    std::cerr << "\n";
    return 2;
}

}  // namespace tooloptions
