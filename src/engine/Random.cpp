/*
 * Takes all draws from one Mersenne Twister with a fixed starting seed, so the same calls repeat
 * the same values even without InitState.
 */
#include "engine/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(0x5EED1234u);
    return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::Value() {
    // 24 random bits over 2^24 - 1 gives both 0 and 1 exactly.
    uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both bounds, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Engine());
}

}  // namespace engine
