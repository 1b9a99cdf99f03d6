#pragma once
// ParseJson: the JSON reader of the engine's data (tables, object trees, package manifests). It
// gives exactly the value of nlohmann::json::parse, read without that parser's per-character
// token bookkeeping. What it does not read itself (an escaped code point, an integer beyond 64
// bits, a number out of double range, deep nesting) and every error go to nlohmann::json::parse,
// which then gives the value, or throws its parse error.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

nlohmann::json ParseJson(std::string_view text);

// An integer field of outside data read as T; throws std::out_of_range (naming `what`) when the
// value is not written as an integer (1.5, 1e2) or lies outside T's range, where a plain get<T>
// would truncate or wrap it.
template <class T>
T IntegerValue(const nlohmann::json& value, std::string_view what) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (value.is_number_unsigned()) {
        if (const auto v = value.get<std::uint64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    } else if (value.is_number_integer()) {
        if (const auto v = value.get<std::int64_t>(); std::in_range<T>(v)) return static_cast<T>(v);
    }
    throw std::out_of_range(std::string(what) + " is not an integer within range");
}

}  // namespace engine
