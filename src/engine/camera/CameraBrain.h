#pragma once
// The brain on the real camera (a behaviour): after every frame's updates it picks the live
// virtual camera (see VirtualCamera.h) and writes the result into its object's pose and its
// camera's field of view. When the live camera changes from one camera to another it blends
// from the view it was showing over the default blend (ease-in-out, 0.5 s); the first camera,
// and any camera after a time with none, is cut to.
// The rule: a blend starts from the brain's own output at the moment of the switch, so a
// switch in the middle of a blend continues smoothly from where the view was.
#include "engine/camera/VirtualCamera.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    // The type of a timeline track whose binding is a brain (PlayableDirector::outputTypes).
    static constexpr const char* TRACK_TYPE = "CameraRigTrack";

    CameraBlendDefinition defaultBlend{CameraBlendStyle::EaseInOut, 0.5f};

    // Picks the live camera, advances cameras and the blend, applies and returns the output.
    const CameraState& UpdateBrain(float deltaTime);
    const CameraState& OutputState() const { return _output; }
    VirtualCameraBase* ActiveVirtualCamera() const { return _live.get(); }
    bool IsBlending() const { return _blending; }

    static VirtualCameraBase* PickLive();

protected:
    void LateUpdate() override;

private:
    void Apply();
    Ref<VirtualCameraBase> _live;
    bool _blending = false;
    float _elapsed = 0.0f;
    CameraBlendDefinition _blend;
    CameraState _from, _output;
};

}  // namespace engine
