/*
 * Finds usable cameras among the scene's objects and feeds pose, lens and pixel size into a
 * CameraProjection. Projection() takes a new snapshot at each call, so a moved camera or swapped
 * target shows in the next conversion. Render() counts and may fill the target, but draws no
 * objects.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : Object::FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Object::FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

float Camera::aspect() const {
    int h = pixelHeight();
    // The cast avoids integer division: 1080 by 1920 gives 0.5625, not 0. A zero height gives 1.
    return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}

CameraProjection Camera::Projection() const {
    CameraProjection p;
    if (gameObject()) {
        p.position = transform()->position();
        p.rotation = transform()->rotation();
    }
    p.fieldOfView = fieldOfView;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.pixelWidth = static_cast<float>(pixelWidth());
    p.pixelHeight = static_cast<float>(pixelHeight());
    return p;
}

void Camera::Render() {
    ++_renderCount;
    // With the default Skybox flag the texture keeps its contents, though the render has already
    // been counted.
    if (targetTexture && clearFlags == CameraClearFlags::SolidColor) targetTexture->Fill(backgroundColor);
}

void Camera::CopyFrom(const Camera& o) {
    fieldOfView = o.fieldOfView;
    nearClipPlane = o.nearClipPlane;
    farClipPlane = o.farClipPlane;
    cullingMask = o.cullingMask;
    depth = o.depth;
    clearFlags = o.clearFlags;
    backgroundColor = o.backgroundColor;
    allowHDR = o.allowHDR;
    allowMSAA = o.allowMSAA;
    targetTexture = o.targetTexture;
}

}  // namespace engine
