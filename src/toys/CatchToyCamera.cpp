/*
 * Moves the main camera from coroutines that take its current pose, blend to a goal over a fixed
 * time and then, in most modes, follow a target. The modes share a stored reverse pose, the place
 * and rotation to return to: aiming, the wall search and the foul and reset steps write it, and
 * the reverse blend reads it. Height and pitch come from this component's own transform, taken in
 * Start, so the wall search waits for that. Aiming keeps a yaw relative to the base rotation,
 * which the wall search sets, so that search belongs before the first aiming.
 */
#include "toys/CatchToyCamera.h"

#include <algorithm>
#include <cmath>

#include "content/master/Master.h"
#include "core/AngleLimitter.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "toys/CatchToyDisc.h"

namespace Morvane {

namespace {

constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float Yaw(const glm::quat& q) { return engine::EulerAngles(q).y; }

glm::quat LookFromTo(glm::vec3 from, glm::vec3 to) { return engine::LookRotation(to - from, kUp); }

void Place(engine::Transform* camera, glm::vec3 position, glm::quat rotation) {
    camera->SetPositionAndRotation(position, rotation);
}

}  // namespace

// Null when the scene has no main camera; each routine checks this once at its start and ends
// early.
engine::Transform* CatchToyCamera::MainCamera() {
    auto* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

void CatchToyCamera::Start() { TakeInitialPose(); }

// Reads this object's own transform, not the main camera's. The reverse pose starts out equal to
// it, so a return asked for before any throw has somewhere to go.
void CatchToyCamera::TakeInitialPose() {
    _initialized = true;
    _initPosition = transform()->position();
    _initRotation = transform()->rotation();
    _reverseCameraPosition = _initPosition;
    _reverseCameraRotation = _initRotation;
}

// Both buttons held cancel out just like none held.
float CatchToyCamera::RotateInput() const {
    if (_camRotCtrl.right == _camRotCtrl.left) return 0.0f;
    return _camRotCtrl.right ? 1.0f : -1.0f;
}

float CatchToyCamera::InitialPitch() const { return engine::EulerAngles(_initRotation).x; }

// The clamp comes after the wrap, so it sees the angle in its short form. With the default limit
// of 45 a yaw of 50 becomes 45; in reset-location mode it stays 50.
float CatchToyCamera::ClampYaw(float yaw) const {
    yaw = AngleLimitter::Limit180(yaw);
    if (!_isResetLocationMode) yaw = std::clamp(yaw, -CameraRollLimit, CameraRollLimit);
    return yaw;
}

// The order matters: the pitch is applied first, then the base facing, then the yaw about the
// world's vertical. Turning therefore never rolls or tilts the view.
glm::quat CatchToyCamera::ThrowerRotation(float yaw) const {
    return engine::Euler(glm::vec3(0.0f, yaw, 0.0f)) * _baseRotation * engine::Euler(glm::vec3(InitialPitch(), 0.0f, 0.0f));
}

// Holds the throw yaw alone; unlike ThrowerRotation it does not include the base rotation.
glm::quat CatchToyCamera::GetThrowRotation() const { return engine::Euler(_throwDirection); }

// ---- modes

void CatchToyCamera::StopCurrent() {
    StopRoutine(_currentMode);
    _currentMode.reset();
    // The flag is set only once the blend to the pet is complete, so a focus stopped earlier sends
    // no end call. It is cleared before the callback, so a callback that stops the camera again is
    // not called twice.
    if (_mode == Mode::FocusAnimal && _isFocusAnimalCamera) {
        _isFocusAnimalCamera = false;
        if (OnEndFocusAnimalCamera) OnEndFocusAnimalCamera();
    }
    _mode = Mode::None;
}

// The mode is set before the routine starts, because some routines set it back to None themselves
// when they end.
void CatchToyCamera::MakeCurrent(Mode mode, engine::Routine routine) {
    StopCurrent();
    _mode = mode;
    _currentMode = StartRoutine(std::move(routine));
}

// The handle is not kept in _currentMode, so StopCurrent does not end this move and IsRunningMode
// does not report it. A mode started before finishNotify would place the camera in the same
// frames.
void CatchToyCamera::StartReadyToyThrow(PoseNotify fixedNotify, Action finishNotify) {
    StopCurrent();
    StartRoutine(OnReadyToyThrow(std::move(fixedNotify), std::move(finishNotify)));
}

void CatchToyCamera::StartToyThrowCamera(Action readyNotify) {
    MakeCurrent(Mode::ThrowDirection, OnThrowDirectionCamera(std::move(readyNotify)));
}

void CatchToyCamera::StartReceiveToyCamera(engine::Transform* target, Action finishNotify) {
    MakeCurrent(Mode::Receive, OnReceiveToyCamera(target, std::move(finishNotify)));
}

void CatchToyCamera::StartReverseToyCamera(glm::quat reverseRot) {
    _reverseCameraRotation = reverseRot;
    // ThrowerRotation multiplies the base rotation back in, so it is taken out here: with a base
    // yaw of 90 and a reverse yaw of 120 the throw yaw becomes 30.
    _throwDirection.y = Yaw(glm::inverse(_baseRotation) * reverseRot);
    StartReverseToyCamera();
}

void CatchToyCamera::StartReverseToyCamera() { MakeCurrent(Mode::Reverse, OnReverseToyCamera(true)); }

void CatchToyCamera::StartFocusAnimalCamera(engine::GameObject* pet) {
    MakeCurrent(Mode::FocusAnimal, OnFocusAnimalCamera(pet));
}

void CatchToyCamera::StartFocusToyCamera(engine::GameObject* toy) { MakeCurrent(Mode::FocusToy, OnFocusToyCamera(toy)); }

void CatchToyCamera::ResetThrowLocation(engine::Transform* target, glm::vec3 positionOffset, PoseNotify notify, bool collect) {
    MakeCurrent(Mode::ResetLocation, OnResetThrowLocation(target, positionOffset, std::move(notify), collect));
}

// Jumps to the reverse pose without a blend. The initial pose is taken here if Start has not run
// yet, since the reverse pose would otherwise still be the world origin.
void CatchToyCamera::ReverseCamera() {
    StopCurrent();
    if (!_initialized) TakeInitialPose();
    if (auto* camera = MainCamera()) Place(camera, _reverseCameraPosition, _reverseCameraRotation);
}

// Only stores the pose; the camera moves when a reverse follows. The view faces the room's origin
// and the camera is set 0.5 forward along it: from z = 3 on the centre line, with a level initial
// rotation, it stands at z = 2.5 with a yaw of 180.
void CatchToyCamera::SetReverseFoulLocation(glm::vec3 position) {
    glm::vec3 ground(position.x, 0.0f, position.z);
    glm::quat rotation = LookFromTo(ground, glm::vec3(0.0f)) * _initRotation;
    _reverseCameraRotation = rotation;
    _reverseCameraPosition = glm::vec3(position.x, _initPosition.y, position.z) + rotation * kForward * 0.5f;
    _throwDirection.y = Yaw(rotation);
}

// ---- room colliders

const std::vector<engine::Ref<engine::Collider>>& CatchToyCamera::GetRoomColliders() {
    // The list is gathered once and kept, so colliders added to the room later are not seen.
    if (_roomCollidersBuilt) return _roomColliders;
    _roomCollidersBuilt = true;
    engine::GameObject* root = CameraColliders ? CameraColliders.get() : gameObject();
    // Only colliders on this object's own layer count as room walls.
    for (auto* collider : root->GetComponentsInChildren<engine::Collider>(true))
        if (collider->gameObject()->layer() == gameObject()->layer()) _roomColliders.emplace_back(collider);
    return _roomColliders;
}

// The direction may have any length except zero, as it is normalised here. When nothing counts,
// the result is false and hit is left as it was.
bool CatchToyCamera::RaycastRoom(glm::vec3 origin, glm::vec3 direction, float maxDistance, engine::RaycastHit& hit,
                                 const std::function<bool(const engine::RaycastHit&)>& counts) {
    engine::Ray ray{origin, glm::normalize(direction)};
    bool found = false;
    for (const auto& ref : GetRoomColliders()) {
        engine::Collider* collider = ref.get();
        engine::RaycastHit h;
        if (!collider || !collider->Raycast(ray, h, maxDistance)) continue;
        if (counts && !counts(h)) continue;
        // Until a first hit is accepted, hit holds no distance worth comparing, hence the test on
        // found.
        if (!found || h.distance < hit.distance) hit = h;
        found = true;
    }
    return found;
}

// ---- ready: the move to a throw location in front of a wall

engine::Routine CatchToyCamera::OnReadyToyThrow(PoseNotify fixedNotify, Action finishNotify) {
    // The initial height and rotation used below exist only after Start.
    if (!_initialized) co_await engine::WaitUntil([this] { return _initialized; });
    engine::Transform* camera = MainCamera();
    if (!camera) {
        // The finish call is made on the failure paths too, so a caller waiting for it goes on;
        // fixedNotify is then not called.
        if (finishNotify) finishNotify();
        co_return;
    }
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    _baseRotation = startRotation;
    _throwDirection = glm::vec3(0.0f);

    // Keeps hits within the room's bounds around the origin: one at x = 2.5 counts, one at x = 2.6
    // does not.
    auto inRoom = [](const engine::RaycastHit& h) { return std::abs(h.point.x) <= 2.501f && std::abs(h.point.z) <= 3.501f; };
    engine::RaycastHit hit;
    glm::vec3 origin(startPosition.x, _initPosition.y, startPosition.z);
    // Only the yaw is used, so the ray runs level to the wall behind the camera even when the
    // camera is tilted.
    glm::vec3 backward = engine::Euler(glm::vec3(0.0f, Yaw(startRotation), 0.0f)) * -kForward;
    bool found = RaycastRoom(origin, backward, 20.0f, hit, inRoom);
    glm::vec3 toCamera(startPosition.x, 0.0f, startPosition.z);
    // Second attempt, from the room's centre outwards through the camera's place. A camera exactly
    // over the centre gives no direction to normalise, so it is skipped.
    if (!found && glm::length(toCamera) > 0.0f)
        found = RaycastRoom(glm::vec3(0.0f, _initPosition.y, 0.0f), toCamera, 20.0f, hit, inRoom);
    if (!found) {
        engine::Log::Warning("EnjoyToy don't found room collider.");
        if (finishNotify) finishNotify();
        co_return;
    }
    glm::quat facing = engine::LookRotation(hit.normal, kUp);
    // Stands 0.2 off the wall along its normal: a hit at z = -3.5 with the normal along +z gives z
    // = -3.3.
    glm::vec3 goalPosition = hit.point + facing * glm::vec3(0.0f, 0.0f, 0.2f);
    // Told before the blend starts, so the receiver knows the final place while the camera is
    // still on its way.
    if (fixedNotify) fixedNotify(goalPosition, facing);
    _baseRotation = facing;
    glm::quat goalRotation = facing * _initRotation;
    for (float blend = 0.0f; blend < 1.0f;) {
        co_await engine::NextFrame();
        // The blend grows by 2 a second and so takes half a second; the cap at 1 makes the last
        // step land exactly on the goal.
        blend = std::min(blend + 2.0f * engine::Time::deltaTime(), 1.0f);
        Place(camera, glm::mix(startPosition, goalPosition, blend), glm::slerp(startRotation, goalRotation, blend));
    }
    _reverseCameraPosition = camera->position();
    _reverseCameraRotation = camera->rotation();
    if (finishNotify) finishNotify();
}

// ---- throw direction and reverse

engine::Routine CatchToyCamera::OnThrowDirectionCamera(Action readyNotify) {
    engine::Transform* camera = MainCamera();
    if (!camera) co_return;
    // Any difference from the stored pose is blended away first. The false keeps that inner blend
    // from clearing the mode, which still belongs to this routine.
    if (camera->position() != _reverseCameraPosition || camera->rotation() != _reverseCameraRotation)
        co_await OnReverseToyCamera(false);
    if (readyNotify) readyNotify();
    while (true) {
        // At the default speed of 30, holding right for a 0.1 second frame adds 3 degrees.
        _throwDirection.y = ClampYaw(_throwDirection.y + RotateInput() * CameraRollSpeed * engine::Time::deltaTime());
        glm::vec3 p = camera->position();
        // Stored every frame, so a later reverse returns to the last aimed direction; the height
        // is held at the initial one.
        _reverseCameraPosition = glm::vec3(p.x, _initPosition.y, p.z);
        _reverseCameraRotation = ThrowerRotation(_throwDirection.y);
        Place(camera, _reverseCameraPosition, _reverseCameraRotation);
        co_await engine::NextFrame();
    }
}

engine::Routine CatchToyCamera::OnReverseToyCamera(bool clearMode) {
    engine::Transform* camera = MainCamera();
    if (!camera) co_return;
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    for (float blend = 0.0f; blend < 1.0f;) {
        co_await engine::NextFrame();
        blend = std::min(blend + 2.0f * engine::Time::deltaTime(), 1.0f);
        // The goal is read anew each frame, so a reverse pose changed during the blend is still
        // reached.
        Place(camera, glm::mix(startPosition, _reverseCameraPosition, blend),
              glm::slerp(startRotation, _reverseCameraRotation, blend));
    }
    if (clearMode) _mode = Mode::None;
}

// Makes one frame's turn towards the target, so it has to be called every frame to get there. With
// set false the new rotation is stored and returned, but the camera is not moved.
glm::quat CatchToyCamera::FocusThrowDirectionForTarget(engine::GameObject* target, bool set) {
    if (!target) return _reverseCameraRotation;
    glm::vec3 heading = engine::Euler(glm::vec3(0.0f, Yaw(_reverseCameraRotation), 0.0f)) * kForward;
    glm::vec3 toTarget = target->transform()->position() - _reverseCameraPosition;
    toTarget.y = 0.0f;
    if (glm::length(toTarget) > 0.0f) {
        toTarget = glm::normalize(toTarget);
        float angle = glm::degrees(std::acos(std::clamp(glm::dot(heading, toTarget), -1.0f, 1.0f)));
        // Capped by the remaining angle so that it does not swing past: a 3 degree step with 1
        // degree left turns 1.
        float turn = std::min(CameraRollSpeed * engine::Time::deltaTime(), angle);
        // A negative vertical cross product means the target lies to the left, which is a negative
        // yaw.
        if (glm::cross(heading, toTarget).y < 0.0f) turn = -turn;
        _throwDirection.y = ClampYaw(_throwDirection.y + turn);
    }
    _reverseCameraRotation = ThrowerRotation(_throwDirection.y);
    if (auto* camera = MainCamera(); camera && set) camera->rotation(_reverseCameraRotation);
    return _reverseCameraRotation;
}

// ---- receive

engine::Routine CatchToyCamera::OnReceiveToyCamera(engine::Ref<engine::Transform> target, Action finishNotify) {
    engine::Transform* camera = MainCamera();
    if (!target || !camera) co_return;
    if (_isResetLocationMode) {
        // A reset leaves the camera looking at its target rather than along the throw, so its
        // stored pose is taken as the return pose, once. Without a pending one the camera's
        // present pose serves.
        auto& [pending, position, rotation] = _resetTransform;
        if (pending) {
            _reverseCameraPosition = position;
            _reverseCameraRotation = rotation;
            pending = false;
        } else {
            _reverseCameraPosition = camera->position();
            _reverseCameraRotation = camera->rotation();
        }
    }
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    float blend = 0.0f;
    while (engine::Transform* t = target.get()) {
        glm::vec3 scale = t->lossyScale();
        // Follows the target's yaw only and scales with its size: at scale 0.5 the default offset
        // becomes 0.25 up and 0.5 ahead.
        glm::vec3 goalPosition =
            t->position() + engine::Euler(glm::vec3(0.0f, t->eulerAngles().y, 0.0f)) * (ReceiveAnimalOffset * scale.x);
        glm::quat goalRotation = LookFromTo(goalPosition, t->position() + glm::vec3(0.0f, ReceiveAnimalHeight * scale.y, 0.0f));
        if (blend < 1.0f) {
            blend = std::min(blend + 3.0f * engine::Time::deltaTime(), 1.0f);
            Place(camera, glm::mix(startPosition, goalPosition, blend), glm::slerp(startRotation, goalRotation, blend));
            // Sits inside the blend branch, so it is called once, on the frame the camera arrives;
            // the following goes on afterwards until the target is gone or the mode is stopped.
            if (blend >= 1.0f && finishNotify) finishNotify();
        } else {
            Place(camera, goalPosition, goalRotation);
        }
        co_await engine::NextFrame();
    }
}

// ---- pet focus and toy focus

bool CatchToyCamera::IsLongDiscFollower(engine::GameObject* pet) const {
    // The casts give null for any other move or toy, and a negative ToyID is turned away before
    // the table lookup.
    auto* move = dynamic_cast<CatchToyAnimal_FlyingDisk*>(AnimalMoveCommon::CurrentMove(pet));
    if (!move) return false;
    auto* disc = dynamic_cast<CatchObjectToy_FlyingDisk*>(move->followToy());
    if (!disc || disc->ToyID() < 0) return false;
    auto row = Master::Disc::GetParam(disc->ToyID());
    return row && (row->_.discType == DiscType::Middle || row->_.discType == DiscType::Long);
}

engine::Routine CatchToyCamera::OnFocusAnimalCamera(engine::Ref<engine::GameObject> pet) {
    engine::Transform* camera = MainCamera();
    if (!pet || !camera) co_return;
    float cameraYaw = Yaw(camera->rotation());
    float petYaw = pet->transform()->eulerAngles().y;
    // Starts on the side the camera is already on, swung 45 degrees aside: a camera yaw of 10 and
    // a pet yaw of 30 give 10 + 180 + 45 = 235.
    glm::quat orbit = engine::Euler(glm::vec3(0.0f, cameraYaw + 180.0f + (cameraYaw - petYaw < 0.0f ? 45.0f : -45.0f), 0.0f));
    glm::vec3 offset = FocusAnimalOffset;
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    float blend = 0.0f;
    while (engine::GameObject* p = pet.get()) {
        glm::vec3 target = p->transform()->position();
        glm::vec3 goalPosition = target + orbit * offset;
        glm::quat goalRotation = LookFromTo(goalPosition, target + glm::vec3(0.0f, FocusAnimalHeight, 0.0f));
        if (blend < 1.0f) {
            blend = std::min(blend + engine::Time::deltaTime(), 1.0f);
            Place(camera, glm::mix(startPosition, goalPosition, blend), glm::slerp(startRotation, goalRotation, blend));
        } else {
            // Runs once, on the first frame after the one second blend. The flag is set for every
            // pet, the start call made only for one following a middle or long disc.
            if (!_isFocusAnimalCamera) {
                _isFocusAnimalCamera = true;
                if (IsLongDiscFollower(p) && OnStartFocusAnimalCamera) OnStartFocusAnimalCamera();
            }
            Place(camera, goalPosition, goalRotation);
            orbit = engine::Euler(glm::vec3(0.0f, -RotateInput() * FocusCameraRollSpeed * engine::Time::deltaTime(), 0.0f)) * orbit;
            offset.z = std::clamp(offset.z, FocusAnimalRange.x, FocusAnimalRange.y);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CatchToyCamera::OnFocusToyCamera(engine::Ref<engine::GameObject> toy) {
    engine::Transform* camera = MainCamera();
    if (!toy || !camera) co_return;
    float orbitYaw = Yaw(camera->rotation());
    glm::quat offsetRotation = engine::LookRotation(FocusAnimalOffset, kUp);
    float range = glm::length(FocusAnimalOffset);
    GetRoomColliders();
    while (engine::GameObject* t = toy.get()) {
        glm::vec3 p = t->transform()->position();
        // The fixed height keeps the camera from rising and falling with the toy's flight.
        glm::vec3 origin(p.x, 0.05f, p.z);
        glm::quat yaw = engine::Euler(glm::vec3(0.0f, orbitYaw, 0.0f));
        glm::vec3 direction = yaw * offsetRotation * kForward;
        engine::RaycastHit hit;
        // With a wall nearer than the range, the camera is raised instead of brought closer: the
        // angle is chosen so that its level distance equals that of the hit. For a range of 1.118
        // and a hit 0.559 away, acos(0.5) raises it 60 degrees.
        if (RaycastRoom(origin, direction, range, hit) && hit.distance < range) {
            float m = std::hypot(hit.point.x - origin.x, hit.point.z - origin.z);
            float raise = glm::degrees(std::acos(std::clamp(m / range, -1.0f, 1.0f)));
            direction = yaw * engine::Euler(glm::vec3(-raise, 0.0f, 0.0f)) * kForward;
        }
        glm::vec3 position = origin + direction * range;
        Place(camera, position, LookFromTo(position, origin + glm::vec3(0.0f, FocusAnimalHeight, 0.0f)));
        orbitYaw -= RotateInput() * FocusCameraRollSpeed * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

// ---- reset location

engine::Routine CatchToyCamera::OnResetThrowLocation(engine::Ref<engine::Transform> target, glm::vec3 offset,
                                                     PoseNotify notify, bool collect) {
    engine::Transform* camera = MainCamera();
    if (!target || !camera) co_return;
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    glm::quat facing = engine::Euler(glm::vec3(InitialPitch(), Yaw(startRotation), 0.0f));
    glm::vec3 position = target->position() + facing * offset;
    // The offset was turned by a pitched rotation, so its height is replaced by the initial one.
    position.y = _initPosition.y;
    if (notify) notify(position, facing);
    // Without collect the reverse pose stays as it was, and the new location is held only in
    // _resetTransform until a receive in reset-location mode takes it up.
    if (collect) {
        _reverseCameraPosition = position;
        _reverseCameraRotation = facing;
    }
    _resetTransform = {true, position, facing};
    _throwDirection.y = Yaw(facing);
    float blend = 0.0f;
    // The camera arrives after half a second and then keeps looking at the target, until 10
    // seconds have passed or the target is gone.
    for (float elapsed = 0.0f; elapsed < 10.0f; elapsed += engine::Time::deltaTime()) {
        engine::Transform* t = target.get();
        if (!t) break;
        blend = std::min(blend + 2.0f * engine::Time::deltaTime(), 1.0f);
        glm::vec3 now = glm::mix(startPosition, position, blend);
        glm::quat look = LookFromTo(now, t->position() + glm::vec3(0.0f, FocusAnimalHeight, 0.0f));
        Place(camera, now, glm::slerp(startRotation, look, blend));
        co_await engine::NextFrame();
    }
    _mode = Mode::None;
}

}  // namespace Morvane
