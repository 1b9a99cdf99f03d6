#pragma once
// The game's uniform random source. Float ranges include both ends, integer ranges exclude the
// top, Value() lies in [0, 1]. Seedable so tests replay the same draws.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static float Range(float min, float max);  // [min, max]
    static int Range(int min, int max);        // [min, max); min when max <= min
    static float Value();                      // [0, 1]

private:
    static std::mt19937& Engine();
};

}  // namespace engine
