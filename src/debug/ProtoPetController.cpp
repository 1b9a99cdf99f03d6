/*
 * Drives an animator directly from keys polled each frame. Update reads the named axes and
 * buttons, has StickToWorld turn the left stick into a speed and a direction relative to the
 * model, then fires triggers and passes the values to the locomotion and neck drivers. The drivers
 * write through DampFloat, which starts from the animator's own current float, so the smoothing
 * state lives in the animator and not in the drivers. Start has to run before Update, because it
 * creates the input and driver objects that Update dereferences unchecked.
 */
#include "debug/ProtoPetController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include <glm/gtx/quaternion.hpp>

#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace Morvane {
namespace {

using engine::KeyCode;

// One axis as a pair of keys: positive alone gives 1, negative alone -1, both or neither 0.
struct AxisKeys {
    const char* name;
    KeyCode positive, negative;
};
// The pad's horizontal axis reads negative to the right, as the controller expects.
constexpr AxisKeys kAxes[] = {{"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow},
                              {"Vertical", KeyCode::UpArrow, KeyCode::DownArrow},
                              {"Horizontal2", KeyCode::D, KeyCode::A},
                              {"Vertical2", KeyCode::W, KeyCode::S},
                              {"Z Axis", KeyCode::E, KeyCode::Q}};
constexpr std::pair<const char*, KeyCode> kButtons[] = {{"Fire1", KeyCode::Space},
                                                        {"Fire2", KeyCode::Return},
                                                        {"Fire3", KeyCode::Backspace},
                                                        {"Jump", KeyCode::J},
                                                        {"LPress", KeyCode::Tab}};

// A name missing from the table yields KeyCode::None, just as GetAxis answers 0 for an unknown
// axis.
KeyCode ButtonKey(const std::string& name) {
    for (const auto& [button, key] : kButtons)
        if (name == button) return key;
    return KeyCode::None;
}

}  // namespace

float ProtoJoystickToEvents::GetAxis(const std::string& name) const {
    for (const AxisKeys& axis : kAxes)
        if (name == axis.name)
            return (engine::Input::GetKey(axis.positive) ? 1.0f : 0.0f) - (engine::Input::GetKey(axis.negative) ? 1.0f : 0.0f);
    return 0.0f;
}

bool ProtoJoystickToEvents::GetButtonDown(const std::string& name) const { return engine::Input::GetKeyDown(ButtonKey(name)); }
bool ProtoJoystickToEvents::GetButton(const std::string& name) const { return engine::Input::GetKey(ButtonKey(name)); }

void DampFloat(engine::Animator& animator, const std::string& name, float value, float dampTime, float deltaTime) {
    const float current = animator.GetFloat(name);
    // Exponential smoothing: the step depends on elapsed time, so two half-length frames land
    // where one full frame does. With dampTime 0.2 and deltaTime 0.02, t is about 0.095; after 0.2
    // seconds about 63% of the gap is closed. A dampTime of 0 jumps straight to the value and
    // avoids the division.
    const float t = dampTime > 0.0f ? 1.0f - std::exp(-deltaTime / dampTime) : 1.0f;
    animator.SetFloat(name, current + (value - current) * t);
}

void ProtoCtrlLocomotion::Do(float speed, float direction) {
    if (!_animator) return;
    const float dt = engine::Time::deltaTime();
    DampFloat(*_animator, "Direction", direction, _directionDampTime, dt);
    DampFloat(*_animator, "Speed", speed, _speedDampTime, dt);
}

void ProtoCtrlNeck::Do(float h, float v) {
    if (!_animator) return;
    const float dt = engine::Time::deltaTime();
    // The weight is set undamped, so it drops to 0 in the frame the stick is released, while the
    // two floats still ease back.
    _animator->SetLayerWeight(1, std::clamp(std::abs(h) + std::abs(v), 0.0f, 1.0f));
    DampFloat(*_animator, "NeckHorizontal", h, 0.2f, dt);
    DampFloat(*_animator, "NeckVertical", -v, 0.2f, dt);
}

void ProtoCtrlTouchBody::Do(float lr, float fb) {
    if (!_animator) return;
    DampFloat(*_animator, "TouchBodyLR", lr, 0.1f, engine::Time::deltaTime());
    DampFloat(*_animator, "TouchBodyFB", fb, 0.1f, engine::Time::deltaTime());
}

void ProtoCtrlGoodFeeling::Do(float value) {
    if (_animator) DampFloat(*_animator, "GoodFeeling", 2.0f * value, 0.1f, engine::Time::deltaTime());
}

void ProtoCtrlTwist::Do(float twist, float excite) {
    if (!_animator) return;
    DampFloat(*_animator, "Twist", twist, 0.1f, engine::Time::deltaTime());
    DampFloat(*_animator, "Excite", excite, 0.1f, engine::Time::deltaTime());
}

void ProtoCharacterController::StickToWorld(float h, float v, const glm::vec3& cameraForward, const glm::vec3& modelForward,
                                            float& speed, float& direction) {
    glm::vec3 ground(cameraForward.x, 0.0f, cameraForward.z);
    // A camera looking straight up or down has no ground direction to normalize, so the stick is
    // then left unrotated.
    const glm::quat toCamera = glm::length(ground) > 0.0f
                                   ? glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), glm::normalize(ground))
                                   : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 stick = toCamera * glm::vec3(-h, 0.0f, v);
    speed = std::clamp(glm::length(glm::vec2(-h, v)), 0.0f, 1.0f);
    // Returning here also keeps a zero-length stick from reaching normalize below.
    if (speed <= 0.01f) {
        direction = 0.0f;
        return;
    }
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(glm::normalize(modelForward), glm::normalize(stick)), -1.0f, 1.0f);
    const float degrees = glm::degrees(std::acos(cosine));
    // The cross product's y gives the side. With camera and model both facing +z, the right arrow
    // gives h = -1, stick (1, 0, 0), 90 degrees and y = 1, so direction is 0.5; the left arrow
    // gives -0.5. Straight behind gives 1 or -1.
    direction = (glm::cross(modelForward, stick).y < 0.0f ? -degrees : degrees) / 180.0f;
}

void ProtoCharacterController::Start() {
    _input = std::make_unique<ProtoJoystickToEvents>();
    // The drivers keep the animator assigned at this moment; changing the field later does not
    // reach them.
    _locomotion = std::make_unique<ProtoCtrlLocomotion>(animator.get(), myTransform.get());
    _neck = std::make_unique<ProtoCtrlNeck>(animator.get());
    _touchBody = std::make_unique<ProtoCtrlTouchBody>(animator.get());  // made, not fed
}

void ProtoCharacterController::Update() {
    engine::Camera* camera = engine::Camera::main();
    // Without an animator or main camera the whole frame is skipped: the readings keep their last
    // values and no trigger fires.
    if (!animator || !camera) return;
    const float h = _input->GetAxis("Horizontal"), v = _input->GetAxis("Vertical");
    const glm::vec3 modelForward = myTransform ? myTransform->forward() : transform()->forward();
    StickToWorld(h, v, camera->transform()->forward(), modelForward, speed, direction);
    // Stored with the sign flipped, so right is positive here, unlike the raw axis.
    horizontal = -h;
    vertical = v;
    horizontal2 = _input->GetAxis("Horizontal2");
    vertical2 = _input->GetAxis("Vertical2");
    zAxis = _input->GetAxis("Z Axis");
    animator->SetFloat("TurnDirection", turnDirection);
    animator->SetFloat("JumpHeight", jumpHeight);
    animator->SetFloat("LeftRight", leftRight);
    const std::pair<const char*, const std::string*> triggers[] = {
        {"Fire1", &triggerName_Fire1}, {"Fire2", &triggerName_Fire2}, {"Fire3", &triggerName_Fire3}, {"Jump", &triggerName_Jump}};
    for (const auto& [button, trigger] : triggers)
        if (_input->GetButtonDown(button)) animator->SetTrigger(*trigger);
    // While LPress is held, the damped "Speed" and "Direction" are not updated, though the
    // readings and the neck still are. The default directionSpeed of 20 turns a direction of 0.5
    // into a target of 10.
    if (!_input->GetButton("LPress")) _locomotion->Do(speed, directionSpeed * direction);
    _neck->Do(horizontal2, vertical2);
    // Has to follow the locomotion driver, which would otherwise move "Speed" away from the test
    // value.
    if (isSpeedTest) animator->SetFloat("Speed", speedTest);
}

void ProtoCharacterController::RegisterType() {
    using T = ProtoCharacterController;
    // Only the settings are registered; the readings are recomputed by Update.
    engine::ComponentRegistry::Register<T>("ProtoCharacterController")
        .Field("animator", &T::animator)
        .Field("myTransform", &T::myTransform)
        .Field("directionSpeed", &T::directionSpeed)
        .Field("turnDirection", &T::turnDirection)
        .Field("jumpHeight", &T::jumpHeight)
        .Field("leftRight", &T::leftRight)
        .Field("speedTest", &T::speedTest)
        .Field("isSpeedTest", &T::isSpeedTest)
        .Field("triggerName_Fire1", &T::triggerName_Fire1)
        .Field("triggerName_Fire2", &T::triggerName_Fire2)
        .Field("triggerName_Fire3", &T::triggerName_Fire3)
        .Field("triggerName_Jump", &T::triggerName_Jump);
}

}  // namespace Morvane
