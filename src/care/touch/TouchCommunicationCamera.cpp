/*
 * Computes the main camera's pose frame by frame in coroutines, from a stance's framing values and
 * the pet's transforms. Picking a pet resolves the framed transform and starts the orbit, which
 * waits while another routine moves the camera. Loading a stance stores its rotation, offset and
 * range, scaled to the pet, and both the stance blend and the orbit read these. When a blend ends,
 * it records where the framed transform stood relative to the pet, and the orbit builds its centre
 * from that record. So a pet has to be set first, then a stance blended in, before the orbit has a
 * framing of its own to hold.
 */
#include "care/touch/TouchCommunicationCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace Morvane {

namespace {
constexpr float CAST_DISTANCE = 5.0f;
constexpr int SWEEP_STEPS = 19;  // 0, +-5, ... +-95 degrees: 39 rays

engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

// Heading in degrees, from -180 to 180, read from where the rotation sends the +Z axis: 0 along
// +Z, 90 along +X. Pitch is dropped, and a forward that points straight up or down has no heading
// to read.
float Yaw(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

glm::quat YawOnly(const glm::quat& rotation) { return engine::Euler({0.0f, Yaw(rotation), 0.0f}); }

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

// The stance is clamped into the table, so a value past the end reads the last entry (9 gives
// index 6) and a negative one reads the first.
const TouchCommunicationCamera::StanceSetting& TouchCommunicationCamera::Setting(StancePattern stance) const {
    const int index = std::clamp(static_cast<int>(stance), 0, static_cast<int>(StanceSettings.size()) - 1);
    return StanceSettings[static_cast<size_t>(index)];
}

// Only the x scale is read, so the framing assumes a uniformly scaled pet. Without a target the
// factor is 1 and the settings apply unscaled.
float TouchCommunicationCamera::GetTargetScale() const {
    engine::Transform* target = _targetTransform.get();
    return target ? target->lossyScale().x : 1.0f;
}

glm::vec3 TouchCommunicationCamera::PetPosition() const {
    return _targetAnimal ? _targetAnimal->transform()->position() : glm::vec3(0.0f);
}

// Both routines are stopped before the target is swapped, so neither goes on with a mix of old and
// new pet. If no child has the configured name, the pet's own root is framed. The orbit starts
// here but leaves the camera alone until SetCameraActivate turns it on.
void TouchCommunicationCamera::SetCommunicationTarget(engine::GameObject* pet) {
    StopChange();
    StopRoutine(_orbitRoutine);
    _targetAnimal = pet;
    _targetTransform = nullptr;
    if (pet == nullptr) return;
    engine::Transform* found = TargetTransformName.empty()
                                   ? nullptr
                                   : TransformSearch::SearchTransformFromNameInChildren(pet->transform(), TargetTransformName);
    _targetTransform = found ? found : pet->transform();
    _orbitRoutine = StartRoutine(FreeCameraRotate());
}

float TouchCommunicationCamera::GetCameraRelativeRange(StancePattern stance) const {
    return Setting(stance).CameraRange * GetTargetScale();
}

// The scale is multiplied in at this moment. If the pet's scale changes later, offset and range
// keep their old size until a stance is set again.
void TouchCommunicationCamera::SetCameraSettings(StancePattern stance) {
    const StanceSetting& setting = Setting(stance);
    _relativeRotation = setting.CameraRotation;
    _relativeOffset = setting.CameraOffset * GetTargetScale();
    _relativeRange = setting.CameraRange * GetTargetScale();
}

// With finish false the routine keeps following the framed transform after the blend, until
// EndChangeCameraSettings raises the flag. The settings, the yaw and the flag are written before
// the routine starts because it reads all of them.
void TouchCommunicationCamera::StartChangeCameraSettings(StancePattern stance, bool finish) {
    StopChange();
    _changeStance = stance;
    SetCameraSettings(stance);
    if (stance == StancePattern::STANCE_HIND) ResetRotationHorizontal();
    _finishedChangeCamera = finish;
    _changeRoutine = StartRoutine(OnChangeCameraSettings());
}

// Blends from wherever the camera is now to the framing already loaded. No stance is read, so the
// current offsets, range and orbit yaw stay in force.
void TouchCommunicationCamera::StartResetCameraSettings() {
    StopChange();
    _finishedChangeCamera = true;
    _changeRoutine = StartRoutine(OnChangeCameraSettings());
}

void TouchCommunicationCamera::ResetRotationHorizontal() {
    engine::Transform* target = _targetTransform.get();
    // Half a turn from the target's heading puts the camera on the side the target faces, looking
    // back at it. A heading of 30 gives 210, and 180 gives 360, which fmod wraps to 0.
    if (target) _freeRotationHorizontal = std::fmod(Yaw(target->rotation()) + 180.0f, 360.0f);
}

void TouchCommunicationCamera::SetCameraActivate(bool active, bool freeRot) {
    _activeCamera = active;
    // The orbit takes over the yaw the camera has now, so switching it on does not start from a
    // stale angle.
    if (active)
        if (engine::Transform* camera = MainCamera()) _freeRotationHorizontal = std::fmod(Yaw(camera->rotation()), 360.0f);
    _freeRotateCamera = freeRot;
}

glm::vec3 TouchCommunicationCamera::StartApproachCamera(StancePattern stance, float range) {
    StopChange();
    engine::Collider* field = CameraEnableField.get();
    // The field's object is active only around the search, since the rays in
    // GetStartCameraPosition are cast against its collider. The search must stay between the two
    // SetActive calls.
    if (field) field->gameObject()->SetActive(true);
    const glm::vec3 start = GetStartCameraPosition(range);
    if (field) field->gameObject()->SetActive(false);
    _changeRoutine = StartRoutine(OnApproachCamera(stance, start, range));
    return start;
}

// Tries in turn: the camera's own position if it is over the field, a fan of rays behind the
// camera, a fan towards the pet, and one ray towards the world's vertical axis. If all of them
// miss, the camera position is returned unchanged.
glm::vec3 TouchCommunicationCamera::GetStartCameraPosition(float range) const {
    engine::Transform* camera = MainCamera();
    const glm::vec3 c = camera ? camera->position() : glm::vec3(0.0f);
    const engine::Collider* field = CameraEnableField.get();
    if (field == nullptr) return c;
    engine::RaycastHit hit;
    // The ray drops from height 2.5 over a length of 5, so it finds field surfaces between 2.5 and
    // -2.5 under the camera's x and z.
    if (field->Raycast(engine::Ray({c.x, 2.5f, c.z}, {0.0f, -1.0f, 0.0f}), hit, CAST_DISTANCE)) return c;

    const glm::vec3 origin(c.x, 0.1f, c.z);
    bool found = false;
    float best = 0.0f;
    glm::vec3 result = c;
    auto sweep = [&](float base, const glm::vec3& axis) {
        for (int step = 0; step < 2 * SWEEP_STEPS + 1; ++step) {
            // Fans out from the base direction in alternation: steps 0, 1, 2, 3 give 0, +5, -5,
            // +10 degrees, and steps 37 and 38 give +95 and -95.
            const int k = (step + 1) / 2;
            const float yaw = base + (step % 2 == 1 ? 5.0f * k : -5.0f * k);
            if (!field->Raycast(engine::Ray(origin, engine::Euler({0.0f, yaw, 0.0f}) * axis), hit, CAST_DISTANCE)) continue;
            // Without a pet each hit counts as equally far, so the first one found, closest to the
            // base direction, wins.
            const float d = _targetAnimal ? glm::length(Flat(hit.point - PetPosition())) : 999.0f;
            // Keeps the hit nearest to the pet that is still at least range away. With range 1.0,
            // hits at 0.8, 1.4 and 1.2 leave 1.2. On a tie the earlier, smaller angle stays.
            if (d >= range && (!found || d < best)) {
                found = true;
                best = d;
                result = {hit.point.x, c.y, hit.point.z};
            }
        }
    };
    const float cameraYaw = camera ? Yaw(camera->rotation()) : 0.0f;
    sweep(cameraYaw, {0.0f, 0.0f, -1.0f});
    if (!found) {
        const glm::vec3 toPet = Flat(PetPosition() - c);
        // A camera straight above the pet has no horizontal direction to it, so the camera's own
        // yaw serves as base.
        const float base = _targetAnimal && glm::length(toPet) > 0.0f ? glm::degrees(std::atan2(toPet.x, toPet.z)) : cameraYaw;
        sweep(base, {0.0f, 0.0f, 1.0f});
    }
    if (found) return result;
    const glm::vec3 toAxis = Flat(-c);
    // The length test must come first, since normalizing a zero vector would give NaN.
    if (glm::length(toAxis) > 0.0f && field->Raycast(engine::Ray(origin, glm::normalize(toAxis)), hit, CAST_DISTANCE))
        return {hit.point.x, c.y, hit.point.z};
    return c;
}

// Has no end of its own: it runs until StopChange, or until the camera or the target is gone.
// IsChangingCamera therefore stays true throughout, which keeps the orbit waiting.
engine::Routine TouchCommunicationCamera::OnApproachCamera(StancePattern stance, glm::vec3 targetPos, float range) {
    engine::Transform* camera = MainCamera();
    if (!_targetTransform || camera == nullptr) co_return;
    glm::vec3 startPosition = camera->position();
    glm::quat startRotation = camera->rotation();
    glm::vec3 last = targetPos;
    // Blend per second: the first travel at 2 takes half a second, and a later catch-up at 10
    // takes a tenth.
    float blend = 0.0f, speed = 2.0f;
    const float lift = (Setting(stance).CameraOffset * GetTargetScale()).y;
    bool near = false, inFront = false;
    for (;;) {
        camera = MainCamera();
        if (camera == nullptr || !_targetTransform) co_return;
        const glm::vec3 pet = PetPosition();
        // The height is rebuilt each frame and replaces that of the start point. At scale 0.5 with
        // a stance offset of 0.25 the camera is 0.15 + 0.125 = 0.275 above the pet's origin.
        targetPos.y = pet.y + 0.3f * GetTargetScale() + lift;
        // Compares with the previous frame only: a goal that jumps more than 5 cm at once is
        // blended to from the current pose, while slower drift is followed directly.
        if (blend >= 1.0f && glm::length(targetPos - last) > 0.05f) {
            blend = 0.0f;
            speed = 10.0f;
            startPosition = camera->position();
            startRotation = camera->rotation();
        }
        last = targetPos;
        const glm::vec3 look(pet.x, _targetTransform->position().y, pet.z);
        if (blend < 1.0f) {
            blend = std::min(blend + engine::Time::deltaTime() * speed, 1.0f);
            const glm::vec3 position = glm::mix(startPosition, targetPos, blend);
            camera->position(position);
            camera->rotation(glm::slerp(startRotation, engine::LookRotation(look - position), blend));
        } else {
            camera->position(targetPos);
            camera->rotation(engine::LookRotation(look - targetPos));
        }
        if (_targetAnimal) {
            const glm::vec3 offset = Flat(targetPos - pet);
            const glm::vec3 forward = YawOnly(_targetAnimal->transform()->rotation()) * glm::vec3(0.0f, 0.0f, 1.0f);
            // Decided once, when the pet first comes within twice the range (1.2 for a range of
            // 0.6). Whether the camera counts as in front, within 30 degrees of the pet's heading,
            // is then fixed for the rest of the approach.
            if (!near && glm::length(offset) < 2.0f * range) {
                near = true;
                const float cosine = glm::length(offset) > 0.0f ? glm::dot(forward, glm::normalize(offset)) : 1.0f;
                // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the
                // clamp.
                inFront = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) < 30.0f;
            }
            if (near) {
                const glm::vec3 direction = inFront || glm::length(offset) == 0.0f ? forward : glm::normalize(offset);
                // Keeps the goal at least range from the pet: with range 0.6, a distance of 0.4
                // becomes 0.6 and 0.9 stays. In front, the goal also swings with the pet's
                // heading. The new x and z take effect on the next frame.
                const glm::vec3 placed = pet + direction * std::max(glm::length(offset), range);
                targetPos.x = placed.x;
                targetPos.z = placed.z;
            }
        }
        co_await engine::NextFrame();
    }
}

// Only the start pose is fixed. The goal is recomputed each frame, so the blend lands correctly
// even if the pet moves or turns meanwhile.
engine::Routine TouchCommunicationCamera::OnChangeCameraSettings() {
    engine::Transform* camera = MainCamera();
    if (camera == nullptr) co_return;
    const glm::vec3 startPosition = camera->position();
    const glm::quat startRotation = camera->rotation();
    float blend = 0.0f;
    bool finish = false;
    for (;;) {
        engine::Transform* target = _targetTransform.get();
        camera = MainCamera();
        if (target == nullptr || camera == nullptr) co_return;
        if (finish) {
            // Stored relative to the pet's root, so the orbit follows the pet as it moves but not
            // the further motion of the framed transform. A routine that is stopped early leaves
            // the former record in place.
            _targetLastPosition = target->position() - PetPosition();
            _targetLastRotation = YawOnly(target->rotation());
            co_return;
        }
        // Only the heading turns the offset, so a target that nods or rolls does not swing the
        // orbit centre.
        _targetPosition = target->position() + YawOnly(target->rotation()) * _relativeOffset;
        const glm::quat rotation = engine::Euler(_relativeRotation + glm::vec3(0.0f, _freeRotationHorizontal, 0.0f));
        const glm::vec3 goal = _targetPosition + rotation * glm::vec3(0.0f, 0.0f, -_relativeRange);
        if (blend < 1.0f) {
            // The floor on ChangingTime prevents a division by zero. At 0.5 s and 0.02 s frames
            // each step adds 0.04, about 25 frames in all.
            blend = std::min(blend + engine::Time::deltaTime() / std::max(ChangingTime, 1e-3f), 1.0f);
            camera->position(glm::mix(startPosition, goal, blend));
            camera->rotation(glm::slerp(startRotation, rotation, blend));
        } else {
            camera->position(goal);
            camera->rotation(rotation);
        }
        // Raising the flag in mid-blend does not cut it short: the routine ends on the frame after
        // blend reaches 1.
        if (_finishedChangeCamera) finish = blend >= 1.0f;
        co_await engine::NextFrame();
    }
}

engine::Routine TouchCommunicationCamera::FreeCameraRotate() {
    for (;;) {
        engine::Transform* camera = MainCamera();
        if (_activeCamera && !_changeRoutine.IsRunning() && camera != nullptr && _targetAnimal) {
            if (_freeRotateCamera) {
                // Holding both buttons cancels out to 0.
                const float turn = (FreeCameraRightRotate ? 1.0f : 0.0f) - (FreeCameraLeftRotate ? 1.0f : 0.0f);
                _freeRotationHorizontal =
                    std::fmod(_freeRotationHorizontal - engine::Time::deltaTime() * CameraRollSpeed * turn, 360.0f);
            }
            engine::Transform* pet = _targetAnimal->transform();
            const glm::vec3 centre = pet->position() + _targetLastPosition + _targetLastRotation * _relativeOffset;
            const glm::quat rotation = engine::Euler(_relativeRotation + glm::vec3(0.0f, _freeRotationHorizontal, 0.0f));
            // The distance grows by up to half when the pet is seen from its side: a range of 0.6
            // stays 0.6 in front or behind, is 0.75 at 30 degrees off and 0.9 at 90.
            const float side = std::sin(glm::radians(_freeRotationHorizontal - Yaw(pet->rotation())));
            camera->position(centre + rotation * glm::vec3(0.0f, 0.0f, -_relativeRange * (1.0f + std::fabs(0.5f * side))));
            camera->rotation(rotation);
        }
        co_await engine::NextFrame();
    }
}

void TouchCommunicationCamera::RegisterType() {
    engine::ComponentRegistry::Register<TouchCommunicationCamera>("TouchCommunicationCamera")
        .Field("StanceSettings",
               [](TouchCommunicationCamera& camera, const nlohmann::json& j) {
                   // Entries beyond the seven are ignored, and stances or keys absent from the
                   // data keep their present values.
                   for (size_t i = 0; i < camera.StanceSettings.size() && i < j.size(); ++i) {
                       StanceSetting& setting = camera.StanceSettings[i];
                       setting.CameraRotation = j[i].value("CameraRotation", setting.CameraRotation);
                       setting.CameraOffset = j[i].value("CameraOffset", setting.CameraOffset);
                       setting.CameraRange = j[i].value("CameraRange", setting.CameraRange);
                   }
               })
        .Field("TargetTransformName", &TouchCommunicationCamera::TargetTransformName)
        .Field("ChangingTime", &TouchCommunicationCamera::ChangingTime)
        .Field("CameraRollSpeed", &TouchCommunicationCamera::CameraRollSpeed)
        .Field("CameraEnableField", &TouchCommunicationCamera::CameraEnableField);
}

}  // namespace Morvane
