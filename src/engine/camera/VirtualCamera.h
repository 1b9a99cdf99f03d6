#pragma once
// The virtual-camera rig: virtual cameras that each propose a camera state, a blend-list camera
// that plays an ordered list of child cameras, and (CameraBrain.h) the brain that picks the live
// one and blends the real camera to it. Every virtual camera registers itself while it exists.
// The rule: the live camera is the enabled one with the highest priority; among equals, the one
// enabled (or raised) most recently.
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBlend.h"

namespace engine {

class VirtualCameraBase {
public:
    VirtualCameraBase();
    virtual ~VirtualCameraBase();
    VirtualCameraBase(const VirtualCameraBase&) = delete;
    VirtualCameraBase& operator=(const VirtualCameraBase&) = delete;

    virtual CameraState State() const = 0;
    // Advances the camera's own time (blend lists); the brain calls it once per update.
    virtual void UpdateCamera(float /*deltaTime*/) {}
    // Called when the camera becomes the brain's live camera.
    virtual void OnBecameLive() {}

    std::string name;
    int priority() const { return _priority; }
    void priority(int value);
    bool enabled() const { return _enabled && ParentActive(); }
    void enabled(bool value);
    long activationOrder() const { return _activation; }

    static const std::vector<VirtualCameraBase*>& All();

protected:
    // A component overrides this with its object's active state.
    virtual bool ParentActive() const { return true; }

private:
    int _priority = 10;
    bool _enabled = true;
    long _activation = 0;
};

// A camera with a pose and field of view of its own (a component reads its transform instead).
class VirtualCamera : public VirtualCameraBase {
public:
    CameraState State() const override { return state; }
    CameraState state;
};

// Plays its instructions in order: each names a child camera, how to blend into it, and how
// long to hold it before the next one starts. The last one holds for good.
class BlendListCamera : public VirtualCameraBase {
public:
    struct Instruction {
        VirtualCameraBase* camera = nullptr;
        CameraBlendDefinition blend{CameraBlendStyle::Cut, 0.0f};
        float hold = 0.0f;
    };

    std::vector<Instruction> instructions;

    CameraState State() const override;
    void UpdateCamera(float deltaTime) override;
    void OnBecameLive() override { Restart(); }
    void Restart();
    int CurrentInstruction() const { return _current; }
    bool IsBlending() const;

private:
    int _current = -1;
    float _sinceActivation = 0.0f;  // time on the current instruction
    CameraState _from;              // where the blend into the current instruction started
};

}  // namespace engine
