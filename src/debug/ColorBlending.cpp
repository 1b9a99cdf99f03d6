/*
 * Blends two colours by weighting the destination alone, the source alone and their overlap, where
 * a function may mix them.
 */
#include "debug/ColorBlending.h"

namespace Morvane {

glm::vec4 ColorBlending::AlphaBlend(const glm::vec4& s, const glm::vec4& d, const BlendFunction& blend) {
    const glm::vec4 S = s * s.a;
    const glm::vec4 D = d * d.a;
    const glm::vec4 X = blend ? blend(S, D) : S;
    const glm::vec3 colour = (1.0f - s.a) * glm::vec3(D) + (1.0f - d.a) * glm::vec3(S) + s.a * d.a * glm::vec3(X);
    // Coverage adds up without exceeding 1: two alphas of 0.5 give 0.5 + 0.5 * 0.5 = 0.75.
    return glm::vec4(colour, d.a + s.a * (1.0f - d.a));
}

glm::vec4 ColorBlending::Multiply(const glm::vec4& s, const glm::vec4& d) {
    return AlphaBlend(s, d, [](const glm::vec4& a, const glm::vec4& b) { return a * b; });
}

}  // namespace Morvane
