#pragma once
// ParseJson: the JSON reader of the engine's data (tables, object trees, package manifests). It
// gives exactly the value of nlohmann::json::parse, read without that parser's per-character
// token bookkeeping. What it does not read itself (an escaped code point, an integer beyond 64
// bits, a number out of double range, deep nesting) and every error go to nlohmann::json::parse,
// which then gives the value, or throws its parse error.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
