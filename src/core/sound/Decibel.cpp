#include "core/sound/Decibel.h"

#include <cmath>

namespace Morvane {

float Linear2Decibel(int level, float factor) {
    float linear = static_cast<float>(level) * factor / 10.0f;
    // Level 0, and any product that is not a positive gain, is silence.
    if (level == 0 || !(linear > 0.0f)) return -144.0f;
    return 20.0f * std::log10(linear);
}

}  // namespace Morvane
