#pragma once
// A camera: its object's pose plus lens (field of view, near and far planes), culling mask,
// clear colour and an optional target render texture. Nothing is drawn; Render() leaves the
// target cleared to the background colour and counts the render, so that reading it back works.
// Camera::main() is the first enabled camera on an active object tagged "MainCamera".
// The rule: projections use the target texture's size when there is one, else the screen's.
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2, DeferredShading = 3 };

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = ~0;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    bool allowHDR = true;
    bool allowMSAA = true;
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    RenderTexturePtr targetTexture;

    static Camera* main();
    static std::vector<Camera*> allCameras();  // enabled cameras on active objects, scene order

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    CameraProjection Projection() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const { return Projection().WorldToScreenPoint(world); }
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const { return Projection().WorldToViewportPoint(world); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const { return Projection().ScreenToWorldPoint(screen); }
    glm::vec3 ViewportToWorldPoint(const glm::vec3& v) const { return Projection().ViewportToWorldPoint(v); }
    Ray ScreenPointToRay(const glm::vec3& screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(const glm::vec3& v) const { return Projection().ViewportPointToRay(v); }

    // Headless render: clears the target to the background colour (solid-colour clear) and counts.
    void Render();
    int renderCount() const { return _renderCount; }
    // Copies every camera setting (not the pose) from another camera.
    void CopyFrom(const Camera& other);

private:
    int _renderCount = 0;
};

}  // namespace engine
