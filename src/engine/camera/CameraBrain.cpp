/*
 * Chooses one live virtual camera per frame and drives the object's transform and Camera from it,
 * blending when the choice changes. It runs in LateUpdate, and _output carries the last result
 * from frame to frame.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCameraBase* CameraBrain::PickLive() {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : VirtualCameraBase::All()) {
        if (!c->IsAlive() || !c->gameObject() || !c->isActiveAndEnabled() || c->ParentBlendList()) continue;
        // Highest priority wins; on a tie, the camera with the larger activation order.
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->activationOrder() > best->activationOrder()))
            best = c;
    }
    return best;
}

const CameraState& CameraBrain::UpdateBrain(float dt) {
    VirtualCameraBase* previous = _live.get();
    VirtualCameraBase* live = PickLive();
    if (live != previous) {
        // A new blend starts from the pose last output, not from the old camera, so interrupting a
        // blend causes no jump.
        _from = _output;
        _live = live;
        _elapsed = 0.0f;
        _blend = defaultBlend;
        // With no previous camera there is nothing to blend from, so the first one cuts in.
        _blending = previous && live && _blend.style != CameraBlendStyle::Cut && _blend.time > 0.0f;
        if (live) {
            live->OnBecameLive();
            live->UpdateCamera(0.0f);
        }
    } else if (live) {
        live->UpdateCamera(dt);
        if (_blending) _elapsed += dt;
    }
    // Without a live camera the last output is kept and not applied again.
    if (!live) return _output;
    CameraState target = live->State();
    if (_blending && _elapsed >= _blend.time) _blending = false;
    _output = _blending ? CameraBlend::Blend(_from, target, CameraBlend::Weight(_blend, _elapsed)) : target;
    Apply();
    return _output;
}

void CameraBrain::Apply() {
    if (!gameObject()) return;
    transform()->SetPositionAndRotation(_output.position, _output.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = _output.fieldOfView;
}

void CameraBrain::LateUpdate() { UpdateBrain(Time::deltaTime()); }

}  // namespace engine
