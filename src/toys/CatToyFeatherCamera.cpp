/*
 * Moves the main camera during feather play by hanging it under a rig object and moving that rig.
 * First a start point inside the allowed field is searched with rays and an approach routine leads
 * the rig there while looking at the cat; then a second routine holds the rig at an offset from
 * the cat that depends on the stance. Both write the rig's pose, so starting the stance view stops
 * the approach. Initialize has to run first, because without a rig both routines end at once.
 */
#include "toys/CatToyFeatherCamera.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace Morvane {

namespace {

using Stance = CatToyFeatherCamera::CameraStance;

float Yaw(glm::quat rotation) { return engine::EulerAngles(rotation).y; }

glm::quat YawOnly(glm::quat rotation) { return engine::Euler({0.0f, Yaw(rotation), 0.0f}); }

// Two points that coincide give no direction, and normalising a zero vector would yield invalid
// numbers, so the caller's rotation is used instead.
glm::quat LookFrom(glm::vec3 from, glm::vec3 at, glm::quat fallback) {
    const glm::vec3 d = at - from;
    return glm::length(d) > 1e-5f ? engine::LookRotation(glm::normalize(d)) : fallback;
}

}  // namespace

// ---- the rig

void CatToyFeatherCamera::Initialize() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    _mainCamera = main->transform();
    _rig = engine::GameObject::Create(RIG_NAME);
    // The rig takes the camera's pose before the camera is attached, so the change of parent
    // causes no visible jump.
    _rig->transform()->position(_mainCamera->position());
    _rig->transform()->rotation(_mainCamera->rotation());
    _mainCamera->SetParent(_rig->transform(), true);
}

void CatToyFeatherCamera::LateUpdate() {
    // The offset is applied again each frame, but only while the camera still hangs under this
    // rig; a camera that was moved elsewhere is left alone.
    if (_mainCamera && _rig && _mainCamera->parent() == _rig->transform()) _mainCamera->localPosition(CameraPositionOffset);
}

void CatToyFeatherCamera::OnDestroy() {
    if (!_rig) return;
    if (_mainCamera && _mainCamera->parent() == _rig->transform()) {
        const glm::vec3 position = _rig->transform()->position();
        const glm::quat rotation = _rig->transform()->rotation();
        // The camera must leave the rig before the rig is destroyed, or it would go with it. It
        // ends at the rig's own pose, without CameraPositionOffset.
        _mainCamera->SetParent(nullptr, true);
        _mainCamera->position(position);
        _mainCamera->rotation(rotation);
    }
    engine::Object::Destroy(_rig.get());
}

float CatToyFeatherCamera::GetStandbyRange() const { return std::abs(StandbyPosition.z); }

// The clamp keeps the mix factor in StanceOffset between 0 and 1.
void CatToyFeatherCamera::SetTemptValue(float value) { _temptValue = std::clamp(value, 0.0f, 100.0f); }

// ---- the start point

glm::vec3 CatToyFeatherCamera::StartApproachCamera() {
    engine::GameObject* field = CameraEnableField ? CameraEnableField->gameObject() : nullptr;
    // The field is switched on just for the rays of the search and off again afterwards, so
    // GetStartCameraPosition has to be called between the two.
    if (field) field->SetActive(true);
    const float scale = _targetAnimal ? _targetAnimal->transform()->lossyScale().x : 1.0f;
    const glm::vec3 start = GetStartCameraPosition(GetStandbyRange() * scale);
    if (field) field->SetActive(false);
    StopRoutine(_apporoachCamera);
    _apporoachCamera = StartRoutine(OnApproachCamera(start));
    return start;
}

bool CatToyFeatherCamera::FieldRay(glm::vec3 origin, glm::vec3 direction, engine::RaycastHit& hit) const {
    return CameraEnableField && CameraEnableField->Raycast(engine::Ray(origin, direction), hit, kRayDistance);
}

float CatToyFeatherCamera::HorizontalDistanceToAnimal(glm::vec3 p) const {
    // With no cat, candidates all count as 999 away: they pass any usual range and tie, so the
    // first ray that hits wins.
    if (!_targetAnimal) return 999.0f;
    const glm::vec3 a = _targetAnimal->transform()->position();
    return std::hypot(p.x - a.x, p.z - a.z);
}

// Fans out from baseYaw and keeps the hit closest to the cat that is still at least range away.
// With a range of 2 and hits at 1.5, 3 and 2.4, the one at 2.4 is taken. best supplies the height
// and is untouched when nothing is found, so the caller can pass it to another sweep.
bool CatToyFeatherCamera::Sweep(glm::vec3 origin, float baseYaw, glm::vec3 axis, float range, glm::vec3& best) const {
    bool found = false;
    float bestDistance = 0.0f;
    for (int i = 0; i < kSweepRays; ++i) {
        // +0, +5, -5, +10, -10 ... +95, -95
        const float step = 5.0f * static_cast<float>((i + 1) / 2) * (i % 2 == 1 ? 1.0f : -1.0f);
        const glm::vec3 direction = engine::Euler({0.0f, baseYaw + step, 0.0f}) * axis;
        engine::RaycastHit hit;
        if (!FieldRay(origin, direction, hit)) continue;
        const glm::vec3 candidate(hit.point.x, best.y, hit.point.z);
        const float distance = HorizontalDistanceToAnimal(candidate);
        if (distance < range) continue;
        // The strict comparison lets the earlier ray win a tie, which is the one turned less from
        // the base direction.
        if (!found || distance < bestDistance) {
            found = true;
            bestDistance = distance;
            best = candidate;
        }
    }
    return found;
}

glm::vec3 CatToyFeatherCamera::GetStartCameraPosition(float range) {
    engine::Transform* rig = MainCameraParent();
    const glm::vec3 p = rig ? rig->position() : transform()->position();
    if (!CameraEnableField) return p;
    engine::RaycastHit hit;
    // A ray straight down from above that hits the field means the rig already stands within it,
    // and the position stays as it is.
    if (FieldRay({p.x, 2.5f, p.z}, {0.0f, -1.0f, 0.0f}, hit)) return p;
    const glm::vec3 low(p.x, 0.1f, p.z);
    glm::vec3 best = p;  // its y is kept: a candidate is (hit x, rig y, hit z)
    const float rigYaw = rig ? Yaw(rig->rotation()) : 0.0f;
    // The first sweep looks backwards from the rig, so moving away from what the camera sees is
    // preferred; the second, below, looks toward the cat.
    if (Sweep(low, rigYaw, {0.0f, 0.0f, -1.0f}, range, best)) return best;
    float towardCat = rigYaw;
    if (_targetAnimal) {
        const glm::vec3 d = _targetAnimal->transform()->position() - p;
        // The yaw is measured from the z axis: a cat straight along x gives 90 degrees. If the cat
        // is exactly above or below, there is no direction and the rig's yaw stays.
        if (d.x != 0.0f || d.z != 0.0f) towardCat = glm::degrees(std::atan2(d.x, d.z));
    }
    if (Sweep(low, towardCat, {0.0f, 0.0f, 1.0f}, range, best)) return best;
    glm::vec3 toOrigin(-p.x, 0.0f, -p.z);
    // Last resort: a single ray toward the world origin, without the range test. The length check
    // avoids normalising zero when the rig is at the origin.
    if (glm::length(toOrigin) > 0.0f && FieldRay(low, glm::normalize(toOrigin), hit)) return {hit.point.x, p.y, hit.point.z};
    return p;
}

// ---- the approach view

engine::Routine CatToyFeatherCamera::OnApproachCamera(glm::vec3 target) {
    engine::Ref<engine::GameObject> cat = _targetAnimal;
    engine::Transform* rig = MainCameraParent();
    if (!rig) co_return;
    engine::Ref<engine::Transform> spine(cat ? TransformSearch::SearchTransformFromNameInChildren(cat->transform(), LOOK_TARGET_NAME)
                                             : nullptr);
    const float scale = cat ? cat->transform()->lossyScale().x : 1.0f;
    glm::vec3 fromPosition = rig->position();
    glm::quat fromRotation = rig->rotation();
    // The first blend takes half a second; later corrections run at 10, a tenth of a second.
    float blend = 0.0f, speed = 2.0f;
    const float height = scale * StandbyPosition.y;
    const float near = scale * GetStandbyRange();
    bool isNear = false, inFront = false;
    glm::vec3 previous = target;
    for (;;) {
        if (cat) target.y = cat->transform()->position().y + height;
        // A target that moves more than 0.05 after the blend has ended starts a new one from the
        // current pose, so the rig glides there instead of jumping.
        if (blend >= 1.0f && glm::length(target - previous) > 0.05f) {
            fromPosition = rig->position();
            fromRotation = rig->rotation();
            blend = 0.0f;
            speed = 10.0f;
        }
        previous = target;
        const glm::vec3 look = spine ? spine->position() : (cat ? cat->transform()->position() : target + rig->forward());
        if (blend < 1.0f) {
            blend = std::min(blend + speed * engine::Time::deltaTime(), 1.0f);
            rig->position(glm::mix(fromPosition, target, blend));
            rig->rotation(glm::slerp(fromRotation, LookFrom(target, look, fromRotation), blend));
        } else {
            rig->position(target);
            rig->rotation(LookFrom(target, look, rig->rotation()));
        }
        if (cat) {
            const glm::vec3 c = cat->transform()->position();
            glm::vec3 d(target.x - c.x, 0.0f, target.z - c.z);
            const glm::vec3 f = YawOnly(cat->transform()->rotation()) * glm::vec3(0.0f, 0.0f, 1.0f);
            // Decided once, when the cat first comes within twice the standby range, so the chosen
            // side does not flip while the cat turns.
            if (!isNear && glm::length(d) < 2.0f * near) {
                isNear = true;
                // Rounding can push the dot product slightly past 1, where acos has no result,
                // hence the clamp.
                const float cosAngle = glm::length(d) > 0.0f ? glm::dot(f, glm::normalize(d)) : 1.0f;
                inFront = glm::degrees(std::acos(std::clamp(cosAngle, -1.0f, 1.0f))) < 30.0f;
            }
            if (isNear) {
                // If the camera was within 30 degrees of the cat's front, it follows the cat's
                // facing; otherwise it keeps its own direction from the cat.
                const glm::vec3 direction = inFront || glm::length(d) == 0.0f ? f : glm::normalize(d);
                // Never nearer than the standby range: with near at 1.5, a distance of 0.8 becomes
                // 1.5 while 2.5 stays. The new target takes effect on the next pass.
                const glm::vec3 centred = c + direction * std::max(glm::length(d), near);
                target.x = centred.x;
                target.z = centred.z;
            }
        }
        co_await engine::NextFrame();
    }
}

// ---- the stance view

float CatToyFeatherCamera::StanceBlendSpeed(Stance from, Stance to) {
    if (to == Stance::STANCE_AVOIDANCE) return 15.0f;
    if (from == Stance::STANCE_AVOIDANCE) return to == Stance::STANCE_STANDBY ? 2.0f : 15.0f;
    return 10.0f;  // standby and tempt, either way
}

glm::vec3 CatToyFeatherCamera::StanceOffset(Stance stance) const {
    switch (stance) {
        // The view slides toward the avoidance position as the cat gets more tempted; a value of
        // 50 is halfway. The rotation is not mixed this way.
        case Stance::STANCE_TEMPT: return glm::mix(TemptPosition, AvoidancePosition, _temptValue / 100.0f);
        case Stance::STANCE_AVOIDANCE: return AvoidancePosition;
        case Stance::STANCE_STANDBY: break;
    }
    return StandbyPosition;
}

glm::quat CatToyFeatherCamera::StanceRotation(Stance stance) const {
    switch (stance) {
        case Stance::STANCE_TEMPT: return engine::Euler(TemptRotation);
        case Stance::STANCE_AVOIDANCE: return engine::Euler(AvoidanceRotation);
        case Stance::STANCE_STANDBY: break;
    }
    return engine::Euler(StandbyRotation);
}

void CatToyFeatherCamera::StartFeatherCamera() {
    // Stops the approach and any earlier stance routine, since two routines writing the rig would
    // fight over its pose.
    StopRoutine(_apporoachCamera);
    StopRoutine(_featherCamera);
    _featherCamera = StartRoutine(OnFeatherCamera());
}

engine::Routine CatToyFeatherCamera::OnFeatherCamera() {
    engine::Transform* rig = MainCameraParent();
    if (!rig) co_return;
    _cameraStance = _nextStance = Stance::STANCE_STANDBY;
    glm::vec3 fromPosition = rig->position();
    glm::quat fromRotation = rig->rotation();
    float blend = 0.0f;
    _blendSpeed = 2.0f;
    while (_targetAnimal) {
        // A new stance starts its blend from wherever the rig is now, so a change in the middle of
        // a blend does not jump.
        if (_nextStance != _cameraStance) {
            _blendSpeed = StanceBlendSpeed(_cameraStance, _nextStance);
            fromPosition = rig->position();
            fromRotation = rig->rotation();
            blend = 0.0f;
            _cameraStance = _nextStance;
        }
        engine::Transform* cat = _targetAnimal->transform();
        // The half turn makes the offsets relative to a viewer facing the cat: for a cat with no
        // rotation, an offset of (0, 1, -2) lands at (0, 1, 2), in front of it. The offset is also
        // scaled with the cat.
        const glm::quat frame = engine::Euler({0.0f, 180.0f, 0.0f}) * cat->rotation();
        const glm::vec3 goalPosition = cat->position() + (frame * StanceOffset(_cameraStance)) * cat->lossyScale().x;
        const glm::quat goalRotation = frame * StanceRotation(_cameraStance);
        if (blend < 1.0f) {
            // The goal is computed anew each frame, so the blend ends on the cat's present place
            // even if it moved meanwhile.
            blend = std::min(blend + _blendSpeed * engine::Time::deltaTime(), 1.0f);
            rig->position(glm::mix(fromPosition, goalPosition, blend));
            rig->rotation(glm::slerp(fromRotation, goalRotation, blend));
        } else {
            rig->position(goalPosition);
            rig->rotation(goalRotation);
        }
        co_await engine::NextFrame();
    }
}

// ---- registration

void CatToyFeatherCamera::RegisterType() {
    using C = CatToyFeatherCamera;
    engine::ComponentRegistry::Register<C>("CatToyFeatherCamera")
        .Field("StandbyPosition", &C::StandbyPosition)
        .Field("StandbyRotation", &C::StandbyRotation)
        .Field("TemptPosition", &C::TemptPosition)
        .Field("TemptRotation", &C::TemptRotation)
        .Field("AvoidancePosition", &C::AvoidancePosition)
        .Field("AvoidanceRotation", &C::AvoidanceRotation)
        .Field("CameraEnableField", &C::CameraEnableField)
        .Field("CameraPositionOffset", &C::CameraPositionOffset);
}

}  // namespace Morvane
