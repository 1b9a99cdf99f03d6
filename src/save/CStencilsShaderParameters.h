#pragma once
// CStencilsShaderParameters: the placement of a stencil on one shader layer (base or fur). A new
// set shows a half-size, opaque, unrotated pattern in the middle of the texture.
#include <sstream>
#include <string>

namespace Morvane {

struct CStencilsShaderParameters {
    float m_TransformX = 0.5f;
    float m_TransformY = 0.5f;
    float m_Scale = 0.5f;  // 0 hides the pattern
    float m_Rotator = 0.0f;
    float m_Alpha = 1.0f;  // opacity 0..1

    // "[Alpha : (1) / Scale : (0.5) / Rotator : (0) / Coord : (0.5,0.5)]"
    std::string ToString() const {
        std::ostringstream out;
        out << "[Alpha : (" << m_Alpha << ") / Scale : (" << m_Scale << ") / Rotator : (" << m_Rotator
            << ") / Coord : (" << m_TransformX << "," << m_TransformY << ")]";
        return out.str();
    }
    bool operator==(const CStencilsShaderParameters&) const = default;
};

}  // namespace Morvane
