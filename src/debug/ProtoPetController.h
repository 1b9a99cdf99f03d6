#pragma once
// The prototype pet controller of the early desktop scenes: it steers a pet model's animator
// straight from a pad or the keyboard, without the pet's mind or moves. ProtoJoystickToEvents
// reads the input axes and buttons by name (the pad's names; on the keyboard the arrows are the
// left stick, D/A and W/S the right one, E/Q the Z axis); the animator drivers set the animator's
// floats, damped towards their values at the frame's delta time. Nothing is saved.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Morvane {

// The input of the prototype scenes: axes in -1 .. 1 and buttons, by their names ("Horizontal",
// "Vertical", "Horizontal2", "Vertical2", "Z Axis"; "Fire1", "Fire2", "Fire3", "Jump", "LPress").
class ProtoJoystickToEvents {
public:
    float GetAxis(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButton(const std::string& name) const;
};

// Moves an animator float towards `value`, `dampTime` seconds being its time to come most of the way.
void DampFloat(engine::Animator& animator, const std::string& name, float value, float dampTime, float deltaTime);

class ProtoCtrlLocomotion {
public:
    ProtoCtrlLocomotion(engine::Animator* animator, engine::Transform* root) : _animator(animator), _root(root) {}
    void Do(float speed, float direction);
    static constexpr float _directionDampTime = 0.2f;
    static constexpr float _speedDampTime = 0.1f;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _root;
};

class ProtoCtrlNeck {
public:
    explicit ProtoCtrlNeck(engine::Animator* animator) : _animator(animator) {}
    void Do(float h, float v);  // layer 1's weight from the deflection; "NeckHorizontal" h, "NeckVertical" -v

private:
    engine::Ref<engine::Animator> _animator;
};

class ProtoCtrlTouchBody {
public:
    explicit ProtoCtrlTouchBody(engine::Animator* animator) : _animator(animator) {}
    void Do(float lr, float fb);

private:
    engine::Ref<engine::Animator> _animator;
};

class ProtoCtrlGoodFeeling {
public:
    explicit ProtoCtrlGoodFeeling(engine::Animator* animator) : _animator(animator) {}
    void Do(float value);  // "GoodFeeling" = 2 x value

private:
    engine::Ref<engine::Animator> _animator;
};

class ProtoCtrlTwist {
public:
    explicit ProtoCtrlTwist(engine::Animator* animator) : _animator(animator) {}
    void Do(float twist, float excite);

private:
    engine::Ref<engine::Animator> _animator;
};

class ProtoCharacterController : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> myTransform;  // the model root
    float directionSpeed = 20.0f;
    float turnDirection = 1.0f;
    float jumpHeight = 1.0f;
    float leftRight = 0.0f;
    float speedTest = 1.0f;
    bool isSpeedTest = false;
    std::string triggerName_Fire1 = "Shout";
    std::string triggerName_Fire2 = "JumpHigh";
    std::string triggerName_Fire3 = "JumpLow";
    std::string triggerName_Jump = "TouchObj";

    // The last readings.
    float speed = 0.0f, direction = 0.0f;
    float horizontal = 0.0f, vertical = 0.0f, horizontal2 = 0.0f, vertical2 = 0.0f, zAxis = 0.0f;

    // The left stick (h, v as read) turned to the camera's ground forward: the speed (clamped
    // length) and the direction (signed angle from the model's forward / 180; 0 for a deflection
    // of 0.01 or less).
    static void StickToWorld(float h, float v, const glm::vec3& cameraForward, const glm::vec3& modelForward, float& speed,
                             float& direction);

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<ProtoJoystickToEvents> _input;
    std::unique_ptr<ProtoCtrlLocomotion> _locomotion;
    std::unique_ptr<ProtoCtrlNeck> _neck;
    std::unique_ptr<ProtoCtrlTouchBody> _touchBody;
};

}  // namespace Morvane
