/*
 * Turns the camera's heading and the pet's place on the route into a steering angle, and button
 * flags into calls on the pet. After StartWalkway two routines run side by side: one measures
 * progress along the current route segment and steers, the other consumes commands until the walk
 * ends. They share _quitAction, which the command side raises and the steering side checks after
 * each frame's wait. The pet has to be set first, and both routines wait until the route is
 * initialized.
 */
#include "walk/WalkwayAnimalController.h"

#include <algorithm>
#include <cmath>

#include "core/AndroidBackKey.h"
#include "engine/ComponentRegistry.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayHUD.h"
#include "walk/WalkwayRopeLead.h"
#include "walk/WalkwayRouteManager.h"

namespace Morvane {

namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Unsigned angle in degrees, 0 to 180; callers take the sign from the cross product. A near-zero
// vector gives 0, and the clamp keeps rounding from pushing acos outside its domain.
float AngleBetween(glm::vec3 a, glm::vec3 b) {
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

float Yaw(const engine::Transform& t) { return t.eulerAngles().y; }

}  // namespace

void WalkwayAnimalController::Start() {
    _walkwayHUD = GetComponentInChildren<WalkwayHUD>();
    _walkwayLead = GetComponent<WalkwayRopeLead>();
    _initialized = true;
}

void WalkwayAnimalController::OnDestroy() {
    if (_backKeyRegistered) AndroidBackKey::AndroidBackKeyEvent -= engine::Delegate<>::Bind(this, &WalkwayAnimalController::OnQuitButton);
    _backKeyRegistered = false;
}

// Only raises a flag that CommandStep acts on later; returning to the foreground does not clear
// it.
void WalkwayAnimalController::OnApplicationPause(bool paused) {
    if (paused) _isGamePause = true;
}

void WalkwayAnimalController::OnApplicationFocus(bool focused) {
    if (!focused) _isGamePause = true;
}

void WalkwayAnimalController::SetWalkwayAnimal(WalkwayAnimal* animal) {
    _walkwayAnimal = animal;
    StartRoutine(OnSetWalkwayAnimal());
}

engine::Routine WalkwayAnimalController::OnSetWalkwayAnimal() {
    while (!_initialized) co_await engine::NextFrame();
    // While this is false StartWalkway only stores its callback, so setting the pet is what makes
    // a start possible.
    _quitAction = true;
}

void WalkwayAnimalController::SetWalkwayRoute(WalkwayRouteManager* route, float startRange) {
    _walkwayRouteManager = route;
    _startRouteRange = startRange;
    StartRoutine(OnInitializeRoute());
}

engine::Routine WalkwayAnimalController::OnInitializeRoute() {
    while (!IsInitialized()) co_await engine::NextFrame();
    WalkwayRouteManager* route = _walkwayRouteManager.get();
    _maxRouteIndex = route->GetRoutePointNum();
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    _currentRouteIndex = route->GetRoutePoint(_startRouteRange, 0.0f, position, rotation);
    if (WalkwayAnimal* animal = _walkwayAnimal.get()) animal->transform()->SetPositionAndRotation(position, rotation);
}

bool WalkwayAnimalController::IsInitialized() const {
    WalkwayRouteManager* route = _walkwayRouteManager.get();
    return _initialized && route && route->IsInitialized();
}

// With five points, index 4 is followed by 0 on a loop and by 4 itself otherwise. The second case
// makes a segment of zero length, where progress stays 0 and no distance is gained.
int WalkwayAnimalController::NextIndex(int index) const {
    int next = index + 1;
    if (next >= _maxRouteIndex) next = WalkwayLoop ? 0 : _maxRouteIndex - 1;
    return next;
}

engine::Transform* WalkwayAnimalController::GetCurrentPoint() const {
    WalkwayRouteManager* route = _walkwayRouteManager.get();
    return route ? route->GetTransformAtIndex(_currentRouteIndex) : transform();
}

engine::Transform* WalkwayAnimalController::GetNextPoint() const {
    WalkwayRouteManager* route = _walkwayRouteManager.get();
    return route ? route->GetTransformAtIndex(NextIndex(_currentRouteIndex)) : transform();
}

glm::vec3 WalkwayAnimalController::GetTargetPosition() const { return GetCurrentPoint()->position(); }

engine::Transform* WalkwayAnimalController::MainCameraTransform() const {
    WalkwayAnimal* animal = _walkwayAnimal.get();
    return animal ? animal->MainCameraTransform() : nullptr;
}

void WalkwayAnimalController::StartWalkway(std::function<void()> finishNotify) {
    _finishNotify = std::move(finishNotify);
    if (!_quitAction) return;
    _isGamePause = false;
    // The routines count as running from here on, so a second call only replaces the callback.
    _quitAction = false;
    StartRoutine(ConductControl());
    StartRoutine(ActionControl());
    _pauseConduct = false;
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->SetOperationCamera(false);
    if (WalkwayRopeLead* lead = _walkwayLead.get()) lead->ResumeConduct();
}

void WalkwayAnimalController::PauseConduct() {
    _pauseConduct = true;
    // Frozen here so that turning the camera during the pause does not steer the pet; ConductStep
    // uses this yaw until ResumeConduct.
    if (engine::Transform* group = MainCameraTransform()) _pauseCameraYaw = Yaw(*group);
    if (WalkwayRopeLead* lead = _walkwayLead.get()) lead->PauseConduct();
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->SetOperationCamera(true);
}

void WalkwayAnimalController::ResumeConduct() {
    if (WalkwayRopeLead* lead = _walkwayLead.get()) lead->ResumeConduct();
    _pauseConduct = false;
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->SetOperationCamera(false);
}

// ---- the conduct routine ------------------------------------------------------------------------

void WalkwayAnimalController::SetupSegment() {
    WalkwayRouteManager* route = _walkwayRouteManager.get();
    engine::Transform* current = route->GetTransformAtIndex(_currentRouteIndex);
    engine::Transform* next = route->GetTransformAtIndex(NextIndex(_currentRouteIndex));
    _segment.current = current;
    _segment.next = next;
    // Height is dropped, so the length is horizontal. The values cached here belong to one segment
    // and must be renewed whenever _currentRouteIndex moves on.
    _segment.vector = Flat(next->position() - current->position());
    _segment.length = glm::length(_segment.vector);
    _segment.inverse = glm::inverse(current->rotation());
    _segment.localOrigin = _segment.inverse * current->position();
}

// Position in the current point's frame: x is the sideways offset, positive to the right, and z
// the distance along the point's own forward axis.
glm::vec3 WalkwayAnimalController::LocalPosition(glm::vec3 position) const {
    return _segment.inverse * position - _segment.localOrigin;
}

// A z of 3 on a length of 4 gives 0.75. Places behind the start count as 0 and places past the end
// as 1.
float WalkwayAnimalController::SegmentProgress(glm::vec3 local) const {
    return _segment.length > 0.0f ? std::clamp(local.z / _segment.length, 0.0f, 1.0f) : 0.0f;
}

// Signed degrees from the segment's direction to the attracting position, positive to the right.
// The size is capped at 0.8 * ConductMax, also while dashing: a ConductMax of 50 allows at most
// 40.
float WalkwayAnimalController::AttractOffset(glm::vec3 petPosition) const {
    WalkwayAnimal* animal = _walkwayAnimal.get();
    if (_pauseConduct || _quitAction || !animal || !animal->IsAttractPosition()) return 0.0f;
    glm::vec3 v = Flat(animal->GetAttractPosition(_segment.vector) - petPosition);
    float offset = std::min(AngleBetween(_segment.vector, v), 0.8f * ConductMax);
    return glm::cross(_segment.vector, v).y < 0.0f ? -offset : offset;
}

// Between the edges, attraction bends the heading by up to `rate` degrees, reached at 25: with
// rate 40, an attract of 10 adds 16. Beyond an edge only attraction back toward the road counts.
// Without it the heading turns inward in proportion to the overshoot, so 0.5 past the right edge
// at rate 40 subtracts 20.
float WalkwayAnimalController::CorrectHeading(float heading, float attract, float side, float rate) const {
    float edge = kEdgeShare * RoadWidth;
    if (std::abs(side) < edge) return heading + rate * std::clamp(attract, -25.0f, 25.0f) / 25.0f;
    if (side >= edge) {  // beyond the right edge
        if (attract < 0.0f) return heading + rate * std::max(attract, -25.0f) / 25.0f;
        return heading - rate * (side - edge);
    }
    if (attract > 0.0f) return heading + rate * std::min(attract, 25.0f) / 25.0f;  // beyond the left edge
    return heading - rate * (side + edge);
}

// Signed share of a half turn from the pet's forward to the heading, positive to the right. Going
// through sine and cosine removes the wrap at 360: facing 0 with heading 350 gives -10 / 180,
// about -0.056, before the limit.
float WalkwayAnimalController::ConductFromHeading(glm::vec3 forward, float heading) {
    float h = glm::radians(heading);
    glm::vec3 target(std::sin(h), 0.0f, std::cos(h));
    glm::vec3 flat = Flat(forward);
    float angle = AngleBetween(flat, target) / 180.0f;
    if (glm::cross(flat, target).y < 0.0f) angle = -angle;
    return std::clamp(angle, -kConductLimit, kConductLimit);
}

void WalkwayAnimalController::ConductStep(float& q0) {
    WalkwayAnimal* animal = _walkwayAnimal.get();
    glm::vec3 petPosition = animal->transform()->position();
    if (WalkwayHUD* hud = _walkwayHUD.get()) hud->SetOperationHandheld(true);

    float attract = AttractOffset(petPosition);
    float heading = Yaw(*animal->transform());
    if (_pauseConduct) heading = _pauseCameraYaw;
    else if (engine::Transform* group = MainCameraTransform()) heading = Yaw(*group);
    float rate = animal->IsActionDash() ? DashConductMax : ConductMax;
    glm::vec3 local = LocalPosition(petPosition);
    // A road width of zero switches off attraction as well as the edge correction.
    if (RoadWidth > 0.0f) heading = CorrectHeading(heading, attract, local.x, rate);
    _conductAngle = ConductFromHeading(animal->transform()->forward(), heading);

    float q = SegmentProgress(local);
    _lastMoveRange = 0.0f;
    _checkPositionSide = RoadWidth > 0.0f ? local.x / RoadWidth : 0.0f;
    _checkPositionPercentage = q;
    float gained = 0.0f;
    // The rest of the old segment is counted before SetupSegment replaces its length. Going from
    // 0.9 of a 4 m segment to 0.1 of a 5 m one yields 0.4 + 0.5 = 0.9 m. One step advances by one
    // point at most.
    if (q >= 1.0f) {
        gained = (1.0f - q0) * _segment.length;
        _currentRouteIndex = NextIndex(_currentRouteIndex);
        SetupSegment();
        local = LocalPosition(petPosition);
        q = SegmentProgress(local);
        _checkPositionSide = RoadWidth > 0.0f ? local.x / RoadWidth : 0.0f;
        _checkPositionPercentage = q;
        q0 = 0.0f;
    }
    // Negative when the pet has moved back along the segment.
    _lastMoveRange = gained + _segment.length * (q - q0);
    q0 = q;

    if (WalkwayRopeLead* lead = _walkwayLead.get()) {
        // Route height beside the pet, interpolated between both points: from 2 to 4 at q 0.25
        // gives 2.5.
        float from = _segment.current ? _segment.current->position().y : 0.0f;
        float to = _segment.next ? _segment.next->position().y : from;
        lead->ControlRopeLead(0.0f, local.x, from + q * (to - from));
    }
}

engine::Routine WalkwayAnimalController::ConductControl() {
    while (!IsInitialized()) co_await engine::NextFrame();
    _maxRouteIndex = _walkwayRouteManager->GetRoutePointNum();
    // A single point makes no segment, so steering ends here while ActionControl still runs.
    if (_maxRouteIndex < 2) co_return;
    ConductMax = std::clamp(ConductMax, 0.0f, 90.0f);
    DashConductMax = std::clamp(DashConductMax, 0.0f, 90.0f);
    SetupSegment();
    // The progress of the frame before the first: where the pet stands now, so the first frame
    // gains nothing.
    float q0 = 0.0f;
    if (WalkwayAnimal* animal = _walkwayAnimal.get()) q0 = SegmentProgress(LocalPosition(animal->transform()->position()));
    for (;;) {
        if (!_walkwayAnimal || !_walkwayRouteManager) {
            _lastMoveRange = 0.0f;
            co_return;
        }
        ConductStep(q0);
        co_await engine::NextFrame();
        // Checked right after the wait, so no further step runs once the walk has ended. The range
        // is zeroed so that the last frame's distance does not linger.
        if (_quitAction) {
            _lastMoveRange = 0.0f;
            co_return;
        }
    }
}

// ---- the command routine --------------------------------------------------------------------------

engine::Routine WalkwayAnimalController::ActionControl() {
    while (!IsInitialized()) co_await engine::NextFrame();
    _quitAction = false;
    if (!_backKeyRegistered) AndroidBackKey::AndroidBackKeyEvent += engine::Delegate<>::Bind(this, &WalkwayAnimalController::OnQuitButton);
    _backKeyRegistered = true;
    while (CommandStep()) co_await engine::NextFrame();
    EndAction();
}

// Returning false ends the walk. One-shot flags are cleared as they are consumed, while DashHold
// repeats the dash call each frame until DashReset arrives.
bool WalkwayAnimalController::CommandStep() {
    WalkwayAnimal* animal = _walkwayAnimal.get();
    if (!animal) return false;
    WalkControllerCommand& c = _command;
    if (c.Action) {
        c.Action = false;
        animal->CallDiscoveryActionControl();
    }
    if (c.DashHold) animal->CallDashActionControl();
    if (c.DashReset) {
        c.DashHold = false;
        c.DashReset = false;
        animal->ResetDashActionControl();
    }
    if (c.Rest) {
        c.Rest = false;
        if (_isGamePause) {
            _isGamePause = false;
            animal->CallRestActionControl(true);
        } else {
            animal->CallFinishActionControl();  // outside a pause the button ends point actions
        }
    } else if (_isGamePause && animal->GetRestState() != WalkwayAnimal::RestState::REST && animal->IsRestAction()) {
        // An app pause leads to a rest without a button press. While IsRestAction refuses, the
        // flag stays set and is tried again next frame.
        _isGamePause = false;
        animal->CallRestActionControl(true);
    }
    if (c.ScreenTap) {
        animal->SetIndicateTarget(c.ScreenTapPosition);
        c.ScreenTap = false;
    }
    if (c.Quit) {
        c.Quit = false;
        if (!animal->IsActionRest()) return false;
        animal->CallRestActionControl(false);  // during a rest the back key ends the rest
    }
    // The request stays pending until the purpose is achieved, and only then ends the walk.
    if (_quitPurpose && animal->IsAchievedPurpose()) {
        _quitPurpose = false;
        return false;
    }
    return true;
}

void WalkwayAnimalController::EndAction() {
    if (_backKeyRegistered) AndroidBackKey::AndroidBackKeyEvent -= engine::Delegate<>::Bind(this, &WalkwayAnimalController::OnQuitButton);
    _backKeyRegistered = false;
    // Raised before the callback, which therefore already finds the walk ended.
    _quitAction = true;
    if (_finishNotify) _finishNotify();
}

void WalkwayAnimalController::RegisterType() {
    engine::ComponentRegistry::Register<WalkwayAnimalController>("WalkwayAnimalController")
        .Field("WalkwayLoop", &WalkwayAnimalController::WalkwayLoop)
        .Field("RoadWidth", &WalkwayAnimalController::RoadWidth)
        .Field("ConductMax", &WalkwayAnimalController::ConductMax)
        .Field("DashConductMax", &WalkwayAnimalController::DashConductMax);
}

}  // namespace Morvane
