#pragma once
// Small shared helpers: a uniform pick from a collection, a clamp, bit-for-bit int/float casts
// (the achievement counters keep one float in an int slot), the content loader's log hook and the
// package name of the shared cursor template.
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Morvane {

class AppUtils {
public:
    static constexpr const char* CURSOR_BUNDLE = "ui_cursor_group";

    // An element drawn uniformly; an empty collection logs an error and gives T{}.
    template <typename T>
    static T RandomValue(std::span<const T> values) {
        FN_FAIL_COND_V(values.empty(), T{}, "AppUtils.RandomValue: empty collection");
        return values[engine::Random::Range(0, static_cast<int>(values.size()))];
    }
    template <typename T>
    static T RandomValue(const std::vector<T>& values) { return RandomValue(std::span<const T>(values)); }

    static float RangeValue(float min, float max, float value) {
        if (value < min) return min;
        if (max < value) return max;
        return value;
    }

    static float IntBuf2Float(int32_t value) { return std::bit_cast<float>(value); }
    static int32_t FloatBuf2Int(float value) { return std::bit_cast<int32_t>(value); }

    static void BundleLog(const std::string&) {}
};

}  // namespace Morvane
