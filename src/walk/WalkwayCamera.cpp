/*
 * Drives a two-level rig: a group transform carries the base pose, and its first child, the
 * camera, carries the player's orbit on top. One routine handle, _cameraControl, holds either the
 * following loop or the rest loop, and both start methods stop the old loop first. The following
 * loop turns route points into a heading, places the group, then places the child from it. The
 * rest loop moves the group alone, after the child's offset has been folded into it. Both loops
 * wait for an initialized walk controller and end at once when no pet is set.
 */
#include "walk/WalkwayCamera.h"

#include <algorithm>
#include <cmath>

#include "core/AngleLimitter.h"
#include "core/AnimationUtil.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/JsonGlm.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "ui/LongTapButton.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"
#include "walk/WalkController.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayRopeLead.h"

namespace Morvane {

namespace {

constexpr float kLeadBehind = 0.35f;     // metres behind the pet beyond the lead's reach
constexpr float kLookRaise = 0.5f;       // the view aims this far above the pet
constexpr float kNoLeadDistance = 2.0f;  // metres behind the pet without a lead
constexpr float kFollowEase = 2.0f;      // the following camera eases in over 0.5 s
constexpr float kSharpSwing = 4.0f;      // a sharp corner swings over 0.25 s

// Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence the
// clamp. A vector of almost no length counts as 0 degrees apart.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

glm::quat YawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)); }

bool Held(const engine::Ref<LongTapButton>& button) { return button && button->IsPress(); }

}  // namespace

// An existing parent of the camera is reused as the group; otherwise one is created and the camera
// is zeroed under it. _initialized turns true even without a main camera; the loops then find no
// group and end.
void WalkwayCamera::Start() {
    _walkwayController = GetComponent<WalkwayAnimalController>();
    _walkwayRopeLead = GetComponent<WalkwayRopeLead>();
    _mainCamera = engine::Camera::main();
    if (engine::Camera* camera = _mainCamera.get()) {
        engine::Transform* own = camera->transform();
        if (engine::Transform* parent = own->parent()) {
            _mainCameraTransform = parent;
        } else {
            engine::GameObject* group = engine::GameObject::Create("CameraGroup");
            own->SetParent(group->transform(), false);
            own->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            _mainCameraTransform = group->transform();
        }
    }
    _initialized = true;
}

void WalkwayCamera::SwipeInput(Morvane::SwipeInput* input) { _swipeInput = input; }

void WalkwayCamera::PinchInput(PinchInOut* input) { _pinchInput = input; }

void WalkwayCamera::SetWalkwayAnimal(WalkwayAnimal* animal) {
    _walkwayAnimal = animal;
    StartRoutine(OnSetWalkwayAnimal());
}

// A pet can be handed over before Start has run, when there is no group yet, so the first
// following camera waits for _initialized.
engine::Routine WalkwayCamera::OnSetWalkwayAnimal() {
    while (!_initialized) co_await engine::NextFrame();
    StartRelativeCamera(true);
}

void WalkwayCamera::SetInputs(bool enabled) const {
    if (Morvane::SwipeInput* swipe = _swipeInput.get()) swipe->enabled(enabled);
    if (PinchInOut* pinch = _pinchInput.get()) pinch->enabled(enabled);
}

void WalkwayCamera::FadeCameraButtons(bool in) const {
    WalkButton* buttons = _walkButton.get();
    if (engine::Animator* group = buttons ? buttons->_inputCameraGroup.get() : nullptr)
        AnimationUtil::ChangeFadeAnim(group, in ? AnimationUtil::FadeAnimStates::FadeIn : AnimationUtil::FadeAnimStates::FadeOut);
}

engine::Transform* WalkwayCamera::CameraChild() const {
    engine::Transform* group = _mainCameraTransform.get();
    return group && group->childCount() > 0 ? group->GetChild(0) : nullptr;
}

void WalkwayCamera::StartRelativeCamera(bool first) {
    StopRoutine(_cameraControl);
    SetInputs(false);
    _isRestCamera = false;
    _cameraControl = StartRoutine(OnRelativeCameraCoroutine(first));
}

void WalkwayCamera::StartRestCamera() {
    StopRoutine(_cameraControl);
    SetInputs(true);
    engine::Transform* group = _mainCameraTransform.get();
    engine::Camera* camera = _mainCamera.get();
    // The group takes over the camera's world pose and the child goes back to zero, so the picture
    // doesn't jump and the rest loop can move the group alone. Without the reset the orbit offset
    // would count twice.
    if (group && camera) {
        engine::Transform* view = camera->transform();
        group->SetPositionAndRotation(view->position(), view->rotation());
        view->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    _isRestCamera = true;
    _cameraControl = StartRoutine(OnRestCameraCoroutine());
}

// The following loop isn't restarted: it notices the changed flag on its next pass and eases from
// there.
void WalkwayCamera::SetDashCamera(bool dash) {
    _isDashCamera = dash;
    if (WalkwayRopeLead* lead = _walkwayRopeLead.get()) lead->SetDashLead(dash);
}

// Both buttons held cancel out and still keep the drag from counting. 350 degrees with the right
// button over 0.1 s gives 368, which wraps to 8; copysign does the same below zero, so -368
// becomes -8.
float WalkwayCamera::StepOrbit(float angle, bool left, bool right, bool conductHold, float dragX, float dt) const {
    if (left) angle -= kOrbitSpeed * dt;
    if (right) angle += kOrbitSpeed * dt;
    if (!left && !right && conductHold) angle += dragX * FreeCameraSpeed * dt;
    while (std::abs(angle) >= 360.0f) angle -= std::copysign(360.0f, angle);
    return angle;
}

// Gives the route heading for this frame and keeps its progress in `turn`, which the caller holds
// across frames. The caller must have checked that the controller exists.
glm::quat WalkwayCamera::RouteRotation(RouteTurn& turn, float dt) const {
    WalkwayAnimalController* controller = _walkwayController.get();
    engine::Transform* point = controller->GetCurrentPoint();
    if (turn.first || point != turn.lastPoint) {
        turn.first = false;
        turn.lastPoint = point;
        turn.current = point->rotation();
        turn.next = controller->GetNextPoint()->rotation();
    }
    if (turn.sharp) {
        if (point == turn.sharpPoint) return turn.current;  // not past the corner yet
        // By now turn.current belongs to the point after the corner, so the swing ends on the new
        // heading. At 0.05 s a frame the factor grows by 0.2 and the swing takes about five
        // frames.
        turn.sharpFactor = std::min(turn.sharpFactor + kSharpSwing * dt, 1.0f);
        glm::quat swing = glm::slerp(turn.sharpStart, turn.current, turn.sharpFactor);
        if (turn.sharpFactor >= 1.0f) turn.sharp = false;
        return swing;
    }
    glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (AngleBetween(turn.current * forward, turn.next * forward) > kSharpTurn) {
        turn.sharp = true;
        turn.sharpPoint = point;
        turn.sharpStart = turn.current;
        turn.sharpFactor = 0.0f;
        return turn.current;
    }
    // The first half of the stretch keeps the point's heading and the second half blends to the
    // next: p = 0.5 gives 0, 0.75 gives 0.5 and 1 gives the full next heading, which is where the
    // next stretch begins.
    float p = controller->CheckPositionPercentage();
    return glm::slerp(turn.current, turn.next, std::max((p - 0.5f) * 2.0f, 0.0f));
}

// Turns the group's pose about the vertical axis through the pivot, so height and distance stay.
// With the pivot at the origin, a group at (0, 1, -2) and 90 degrees, the camera lands at (-2, 1,
// 0). Call it after the group has been set, since moving the group carries the child along.
void WalkwayCamera::PlaceCamera(glm::vec3 pivot, float angle) const {
    engine::Transform* group = _mainCameraTransform.get();
    engine::Transform* view = CameraChild();
    if (!group || !view) return;
    glm::quat orbit = YawRotation(angle);
    view->SetPositionAndRotation(pivot + orbit * (group->position() - pivot), orbit * group->rotation());
}

engine::Routine WalkwayCamera::OnRelativeCameraCoroutine(bool first) {
    if (!_walkwayAnimal) co_return;
    for (;;) {
        WalkwayAnimalController* controller = _walkwayController.get();
        if (controller && controller->IsInitialized()) break;
        co_await engine::NextFrame();
    }
    engine::Transform* group = _mainCameraTransform.get();
    if (!group) co_return;
    FadeCameraButtons(true);
    glm::vec3 startPosition = group->position();
    glm::quat startRotation = group->rotation();
    // The first start skips the easing and cuts straight to the pet; later ones ease from where
    // the group is now.
    float ease = first ? 1.0f : 0.0f;
    bool dashMode = _isDashCamera;
    _orbitAngle = 0.0f;
    RouteTurn turn;
    for (;; co_await engine::NextFrame()) {
        WalkwayAnimal* animal = _walkwayAnimal.get();
        WalkwayAnimalController* controller = _walkwayController.get();
        // `continue` still runs the co_await in the loop header, so a frame without pet or
        // controller is waited out rather than spinning in place.
        if (!animal || !controller || !_mainCameraTransform) continue;
        float dt = engine::Time::deltaTime();
        glm::quat rotation = RouteRotation(turn, dt);
        // A dash change restarts the ease from the present pose, so the new height doesn't come as
        // a jump.
        if (_isDashCamera != dashMode) {
            startPosition = group->position();
            startRotation = group->rotation();
            ease = 0.0f;
            dashMode = _isDashCamera;
        }
        float height = dashMode ? DashCameraHeight : CameraHeight;
        glm::vec3 pet = animal->transform()->position();
        glm::vec3 target;
        glm::quat look;
        if (WalkwayRopeLead* lead = _walkwayRopeLead.get()) {
            // The offset lies in the route's heading, and the scale then stretches all of it,
            // height included. A reach of 1.5 with height 1 and scale 2 gives 3.7 m behind and 2 m
            // up.
            target = pet + rotation * glm::vec3(0.0f, height, -(lead->GetRopeTensionRange() + kLeadBehind));
            target = pet + (target - pet) * CarmeraDistanceScale;
            look = engine::LookRotation(pet + glm::vec3(0.0f, kLookRaise, 0.0f) - target);
        } else {
            target = pet + rotation * glm::vec3(0.0f, 0.0f, -kNoLeadDistance) + glm::vec3(0.0f, height, 0.0f);
            look = rotation;
        }
        if (ease < 1.0f) {
            ease = std::min(ease + kFollowEase * dt, 1.0f);
            group->SetPositionAndRotation(glm::mix(startPosition, target, ease), glm::slerp(startRotation, look, ease));
        } else {
            group->SetPositionAndRotation(target, look);
        }
        WalkButton* buttons = _walkButton.get();
        const WalkwayAnimalController::WalkControllerCommand& command = controller->_command;
        _orbitAngle = StepOrbit(_orbitAngle, buttons && Held(buttons->_inputCameraLeft), buttons && Held(buttons->_inputCameraRight),
                                command.ConductHold, command.inputDelta.x, dt);
        PlaceCamera(pet, _orbitAngle);
    }
}

engine::Routine WalkwayCamera::OnRestCameraCoroutine() {
    if (!_walkwayAnimal) co_return;
    for (;;) {
        WalkwayAnimalController* controller = _walkwayController.get();
        if (controller && controller->IsInitialized()) break;
        co_await engine::NextFrame();
    }
    engine::Transform* group = _mainCameraTransform.get();
    WalkwayAnimal* animal = _walkwayAnimal.get();
    if (!group || !animal) co_return;
    FadeCameraButtons(false);
    engine::Ref<engine::Transform> focus = TransformSearch::SearchTransformFromNameInChildren(animal->transform(), FreeCameraFocusName);
    if (!focus) focus = animal->transform();
    float pitch = std::clamp(BeginFreeCameraRotation.x, FreeCameraPitchLimit.x, FreeCameraPitchLimit.y);
    float yaw = AngleLimitter::Limit180(animal->transform()->eulerAngles().y + BeginFreeCameraRotation.y);
    float distance = std::clamp(BeginFreeCameraRange, FreeCameraRangeLimit.x, FreeCameraRangeLimit.y);
    float scale = animal->transform()->lossyScale().x;
    // Puts the camera `distance` times the pet's scale behind the pivot along its line of sight:
    // 0.6 at scale 2 is 1.2 away. Capturing by reference lets the loop below change pitch, yaw and
    // distance.
    auto pose = [&](glm::vec3 pivot, glm::quat& rotation) {
        rotation = engine::Euler(glm::vec3(pitch, yaw, 0.0f));
        return pivot + rotation * glm::vec3(0.0f, 0.0f, -1.0f) * distance * scale;
    };
    glm::quat targetRotation;
    glm::vec3 targetPosition = pose(focus->position(), targetRotation);
    glm::vec3 startPosition = group->position();
    glm::quat startRotation = group->rotation();
    // The factor grows by the frame time, so the move takes one second. Swipes and pinches aren't
    // read until it is over.
    for (float factor = 0.0f; factor < 1.0f;) {
        factor = std::min(factor + engine::Time::deltaTime(), 1.0f);
        group->SetPositionAndRotation(glm::mix(startPosition, targetPosition, factor), glm::slerp(startRotation, targetRotation, factor));
        co_await engine::NextFrame();
        if (!_mainCameraTransform) co_return;
    }
    // The pivot is read once, so the free view circles a fixed spot. If the focus has vanished,
    // the group's own position stands in.
    glm::vec3 pivot = focus ? focus->position() : group->position();
    for (;; co_await engine::NextFrame()) {
        if (!_mainCameraTransform) co_return;
        float dt = engine::Time::deltaTime();
        PinchInOut* pinch = _pinchInput.get();
        Morvane::SwipeInput* swipe = _swipeInput.get();
        float zoom = pinch ? pinch->Delta() : 0.0f;
        // A pinch in progress shuts out the swipe, so that two fingers zoom without also turning
        // the view.
        glm::vec2 drag = swipe && !(pinch && pinch->IsInputing()) ? swipe->Delta() : glm::vec2(0.0f);
        pitch = std::clamp(pitch - drag.y * FreeCameraSpeed * dt, FreeCameraPitchLimit.x, FreeCameraPitchLimit.y);
        yaw = AngleLimitter::Limit180(yaw + drag.x * FreeCameraSpeed * dt);
        distance = std::clamp(distance + zoom * 10.0f * dt, FreeCameraRangeLimit.x, FreeCameraRangeLimit.y);
        glm::quat rotation;
        glm::vec3 position = pose(pivot, rotation);
        group->SetPositionAndRotation(position, rotation);
    }
}

void WalkwayCamera::RegisterType() {
    engine::ComponentRegistry::Register<WalkwayCamera>("WalkwayCamera")
        .Field("CameraHeight", &WalkwayCamera::CameraHeight)
        .Field("CarmeraDistanceScale", &WalkwayCamera::CarmeraDistanceScale)
        .Field("DashCameraHeight", &WalkwayCamera::DashCameraHeight)
        .Field("FreeCameraSpeed", &WalkwayCamera::FreeCameraSpeed)
        .Field("FreeCameraFocusName", &WalkwayCamera::FreeCameraFocusName)
        .Field("FreeCameraPitchLimit", &WalkwayCamera::FreeCameraPitchLimit)
        .Field("FreeCameraRangeLimit", &WalkwayCamera::FreeCameraRangeLimit)
        .Field("BeginFreeCameraRotation", &WalkwayCamera::BeginFreeCameraRotation)
        .Field("BeginFreeCameraRange", &WalkwayCamera::BeginFreeCameraRange);
}

}  // namespace Morvane
