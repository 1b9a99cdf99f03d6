#pragma once
// The brain on the real camera: each update it picks the live virtual camera (see
// VirtualCamera.h), and when that changes it blends from the view it was showing to the new
// camera over the default blend (ease-in-out, 0.5 s) or a cut. The result is the camera state
// the owner writes into the real camera.
// The rule: a blend starts from the brain's own output at the moment of the switch, so a
// switch in the middle of a blend continues smoothly from where the view was.
#include "engine/camera/VirtualCamera.h"

namespace engine {

class CameraBrain {
public:
    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 0.5f};

    // Picks the live camera, advances cameras and the blend; returns the output state.
    const CameraState& UpdateBrain(float deltaTime);
    const CameraState& OutputState() const { return _output; }
    VirtualCameraBase* ActiveVirtualCamera() const { return _live; }
    bool IsBlending() const { return _blending; }
    // Forget the live camera (the next update cuts to whichever is live then).
    void Clear();

    static VirtualCameraBase* PickLive();

private:
    VirtualCameraBase* _live = nullptr;
    bool _blending = false;
    bool _hasOutput = false;  // the first live camera is cut to
    float _elapsed = 0.0f;
    CameraBlendDefinition _blend;
    CameraState _from, _output;
};

}  // namespace engine
