#pragma once
// CStencilsShaderParameters: the placement of a stencil on one shader layer (base or fur).
#include <string>

namespace Morvane {

struct CStencilsShaderParameters {
    float m_TransformX = 0;
    float m_TransformY = 0;
    float m_Scale = 0;
    float m_Rotator = 0;
    float m_Alpha = 0;

    std::string ToString() const {
        return "X:" + std::to_string(m_TransformX) + " Y:" + std::to_string(m_TransformY) +
               " Scale:" + std::to_string(m_Scale) + " Rot:" + std::to_string(m_Rotator) +
               " Alpha:" + std::to_string(m_Alpha);
    }
    bool operator==(const CStencilsShaderParameters&) const = default;
};

}  // namespace Morvane
