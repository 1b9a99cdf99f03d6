/*
 * Holds one program-wide set of ambient values behind static accessors; Reset restores the
 * defaults by assigning a fresh Ambient.
 */
#include "engine/render/Light.h"

namespace engine {
namespace {

struct Ambient {
    float intensity = 1.0f;
    glm::vec4 light{0.2f, 0.2f, 0.2f, 1.0f};
};

// Built on the first call, so its use does not depend on static initialisation order.
Ambient& A() {
    static Ambient a;
    return a;
}

}  // namespace

float RenderSettings::ambientIntensity() { return A().intensity; }
void RenderSettings::ambientIntensity(float value) { A().intensity = value; }
glm::vec4 RenderSettings::ambientLight() { return A().light; }
void RenderSettings::ambientLight(const glm::vec4& value) { A().light = value; }
void RenderSettings::Reset() { A() = Ambient(); }

}  // namespace engine
