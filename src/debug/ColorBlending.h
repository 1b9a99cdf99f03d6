#pragma once
// ColorBlending: colour operations on four float channels (r, g, b, a in 0..1) for laying an
// image over another. The colours are premultiplied by their alpha before blending, and the
// result's colour stays premultiplied.
#include <functional>
#include <glm/glm.hpp>

namespace Morvane {

class ColorBlending {
public:
    // X = B(S, D) of the premultiplied source and destination.
    using BlendFunction = std::function<glm::vec4(const glm::vec4& source, const glm::vec4& destination)>;

    // Source s over destination d; without a function the source's colour is taken where both cover.
    static glm::vec4 AlphaBlend(const glm::vec4& s, const glm::vec4& d, const BlendFunction& blend = nullptr);
    // AlphaBlend with the channel-by-channel product as the function.
    static glm::vec4 Multiply(const glm::vec4& s, const glm::vec4& d);
};

}  // namespace Morvane
