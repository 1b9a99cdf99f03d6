/*
 * Declares a light component whose public fields are plain values with defaults, and static
 * accessors for ambient values that the whole program shares.
 */
#pragma once
// Lights and the scene's ambient settings, as state (nothing is lit).
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
};

class RenderSettings {
public:
    static float ambientIntensity();
    static void ambientIntensity(float value);
    static glm::vec4 ambientLight();
    static void ambientLight(const glm::vec4& value);
    // Puts both ambient values back to their defaults; Light components are not touched.
    static void Reset();
};

}  // namespace engine
