#pragma once
// The virtual-camera rig: virtual cameras (behaviours) that each propose a camera state, a
// blend-list camera that plays an ordered list of child cameras, and (CameraBrain.h) the brain
// on the real camera that picks the live one and blends to it.
// The rule: the live camera is the enabled one on an active object with the highest priority,
// ties going to the one enabled (or re-prioritised) most recently; cameras below a blend-list
// camera, or named in its instructions, are its children and are never picked on their own.
#include <vector>

#include "engine/Component.h"
#include "engine/camera/CameraBlend.h"

namespace engine {

class BlendListCamera;

class VirtualCameraBase : public Behaviour {
public:
    VirtualCameraBase();
    ~VirtualCameraBase() override;

    virtual CameraState State() const = 0;
    // Advances the camera's own time (blend lists); the brain calls it once per update.
    virtual void UpdateCamera(float /*deltaTime*/) {}
    // Called when the camera becomes the brain's live camera.
    virtual void OnBecameLive() {}

    int priority() const { return _priority; }
    void priority(int value);
    long activationOrder() const { return _activation; }
    // The blend list this camera belongs to, if any.
    BlendListCamera* ParentBlendList() const;

    static const std::vector<VirtualCameraBase*>& All();

protected:
    void OnEnable() override;

private:
    int _priority = 10;
    long _activation = 0;
};

// A camera at its object's pose with its own field of view.
class VirtualCamera : public VirtualCameraBase {
public:
    float fieldOfView = 60.0f;
    CameraState State() const override;
};

// Plays its instructions in order: each names a child camera, how to blend into it, and how
// long to hold it before the next one starts. The last one holds for good. The sequence starts
// over whenever the list is enabled or goes live.
class BlendListCamera : public VirtualCameraBase {
public:
    struct Instruction {
        Ref<VirtualCameraBase> camera;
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
    bool Contains(const VirtualCameraBase* camera) const;

protected:
    void OnEnable() override;

private:
    int _current = -1;
    float _sinceActivation = 0.0f;  // time on the current instruction
    CameraState _from;              // where the blend into the current instruction started
};

}  // namespace engine
