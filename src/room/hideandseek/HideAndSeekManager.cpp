/*
 * Runs the long steps of a hide-and-seek round as frame-by-frame routines: load the spots, hide
 * the pet, watch the camera until it is found, and put it back. Each public Start* call wraps one
 * routine, whose completion callback lets the caller choose the next step. The phases share the
 * drawn hide point, from which the detection steps take the pet's position, and the found flag set
 * by the button. Load and hide also share one routine handle, which the finish step waits on
 * before it tears anything down. The approach camera here is separate and is driven by its own
 * per-frame call.
 */
#include "room/hideandseek/HideAndSeekManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/AssetBundleLoader.h"
#include "content/GameTypes.h"
#include "core/AppUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/assets/DataAssets.h"
#include "progress/tutorial/Tutorial.h"
#include "room/MenuController.h"
#include "room/hud/CaptureMenu.h"
#include "save/UserData.h"
#include "ui/Loading.h"
#include "ui/SwipeInput.h"

namespace Morvane {

namespace {

using Action = HideAndSeekManager::Action;

// Calling an empty std::function throws, so a caller may pass no callback at all.
void Notify(const Action& action) {
    if (action) action();
}

// Opens the room's wipe; the latch is set once it covers the screen (at once without a wipe).
CallbackLatch OpenWipe() {
    CallbackLatch covered;
    if (auto wipe = ShortLoading::Instance()) wipe->OpenWipe(covered.Done());
    else covered.Done()();
    return covered;
}

// Passes no callback: the routines report their end without waiting for the wipe to finish
// clearing.
void CloseWipe() {
    if (auto wipe = ShortLoading::Instance()) wipe->CloseWipe(nullptr);
}

// A missing key reads as 0 and does not keep the member's default. An object holding only x and y
// therefore gives a window of zero width and height.
engine::Rect ReadRect(const nlohmann::json& j) {
    return {j.value("x", 0.0f), j.value("y", 0.0f), j.value("width", 0.0f), j.value("height", 0.0f)};
}

nlohmann::json WriteRect(const engine::Rect& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

}  // namespace

// ---- the approach camera

void HideAndSeekApproachCamera::Init(const Parameter& parameter) {
    _target = parameter.target;
    _speed = parameter.speed;
    _moveMin = parameter.moveMin;
    _moveMax = parameter.moveMax;
    _isInitialized = true;
}

// Without a swipe source the drag is zero, so the camera still turns to the target but stays where
// it is.
void HideAndSeekApproachCamera::Exec(const SwipeInput* swipe) {
    Exec(swipe ? swipe->Delta() : glm::vec2(0.0f), engine::Time::deltaTime());
}

void HideAndSeekApproachCamera::Exec(glm::vec2 dragDelta, float deltaTime) {
    if (!_isInitialized || !_target) return;
    engine::Transform* self = transform();
    // Turning first makes forward() point at the target, so the drag below moves along the line to
    // the pet. Positive dragDelta.y goes closer: a drag of 10 at speed 0.5 over 0.02 s moves 0.1
    // units.
    self->LookAt(_target->position());
    const glm::vec3 candidate = self->position() + self->forward() * (dragDelta.y * _speed * deltaTime);
    // The box refuses a whole step and does not clamp it: if one axis would leave, no axis moves.
    // The turn made above stays. The bounds themselves are allowed.
    for (int axis = 0; axis < 3; ++axis)
        if (candidate[axis] < _moveMin[axis] || candidate[axis] > _moveMax[axis]) return;
    self->position(candidate);
}

// ---- the manager

std::string HideAndSeekManager::LocatorsName(int roomId) {
    // The longest int takes 11 characters, so the name needs at most 35 bytes with its terminator.
    // Ids below 10 get a leading zero, and larger ones keep their digits: 12 gives
    // "Room12HideAndSeekLocators".
    char name[48];
    std::snprintf(name, sizeof name, "Room%02dHideAndSeekLocators", roomId);
    return name;
}

// OnHide waits for this flag before it draws a hide point. The found flag is cleared here and not
// at the start of the found phase.
void HideAndSeekManager::Start() {
    _isInitialized = true;
    _isFoundAnimal = false;
}

void HideAndSeekManager::StartLoad(int roomId, Action finishNotify) {
    // Load and hide share this one handle, and StartHide replaces it. The load must have ended by
    // then, or OnFinish would no longer wait for it.
    _hiding = StartRoutine(OnLoad(roomId, std::move(finishNotify)));
}

void HideAndSeekManager::StartHide(engine::Camera* camera, engine::GameObject* animal, AnimalDataAccessorPtr record,
                                   int roomGrade, std::vector<HideAndSeekInteriorData> interiors, Action finishNotify) {
    _hiding = StartRoutine(OnHide(engine::Ref<engine::Camera>(camera), engine::Ref<engine::GameObject>(animal),
                                  std::move(record), roomGrade, std::move(interiors), std::move(finishNotify)));
}

// The handle is not kept for this phase, nor for approach and found, so OnFinish does not wait for
// them. Their callbacks can still arrive after a finish was asked for.
void HideAndSeekManager::StartSeek(engine::Camera* camera, MenuController* menu, Action finishNotify) {
    StartRoutine(OnSeek(engine::Ref<engine::Camera>(camera), engine::Ref<MenuController>(menu), std::move(finishNotify)));
}

void HideAndSeekManager::StartApproach(engine::Camera* camera, MenuController* menu, Action finishNotify) {
    StartRoutine(OnApproach(engine::Ref<engine::Camera>(camera), engine::Ref<MenuController>(menu), std::move(finishNotify)));
}

void HideAndSeekManager::StartFound(engine::Camera* camera, MenuController* menu, Action finishNotify) {
    StartRoutine(OnFound(engine::Ref<engine::Camera>(camera), engine::Ref<MenuController>(menu), std::move(finishNotify)));
}

// Must not be stored in _hiding: OnFinish waits until that handle stops running and would wait for
// itself forever.
void HideAndSeekManager::StartFinish(Action finishNotify) { StartRoutine(OnFinish(std::move(finishNotify))); }

engine::Routine HideAndSeekManager::OnLoad(int roomId, Action finishNotify) {
    const std::string name = LocatorsName(roomId);
    // The asset load starts only after the tutorial has been closed, so the two waits add up.
    if (UserData::PlayTutorial(TutorialType::HideAndSeek)) {
        const CallbackLatch closed;
        Tutorial::Play(TutorialType::HideAndSeek, closed.Done(), {}, "Button_Minus_HowToPlay");
        while (!closed) co_await engine::NextFrame();
    }
    const CallbackLatch loaded;
    // The result sits in a shared heap slot because the callback may run after this function has
    // suspended. Both the callback and the routine own the slot.
    auto asset = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(kPackage, name, [done = loaded.Done(), asset](std::shared_ptr<engine::TemplateAsset> t) {
        *asset = std::move(t);
        // Set after the asset is stored, since the waiting loop reads the slot as soon as the
        // latch is set.
        done();
    });
    while (!loaded) co_await engine::NextFrame();
    // A failed load is not an error here: the locator list stays empty, so no room spot can be
    // drawn, but an interior still can. The callback runs either way.
    if (*asset) _points = engine::Instantiate(*asset);
    _animalLocators.clear();
    if (_points)
        for (HideAndSeekAnimalLocator* locator : _points->GetComponentsInChildren<HideAndSeekAnimalLocator>(true))
            _animalLocators.emplace_back(locator);
    Notify(finishNotify);
}

engine::Routine HideAndSeekManager::OnHide(engine::Ref<engine::Camera> camera, engine::Ref<engine::GameObject> animal,
                                           AnimalDataAccessorPtr record, int roomGrade,
                                           std::vector<HideAndSeekInteriorData> interiors, Action finishNotify) {
    // With no pet no hide point is made, yet the callback still runs so that the caller is not
    // left waiting. It can tell the cases apart with HasHidePoint.
    if (!animal) {
        Notify(finishNotify);
        co_return;
    }
    while (!_isInitialized) co_await engine::NextFrame();
    _hidePoint = LotteryHidePoint(interiors, roomGrade, _interiorData);
    if (!_hidePoint) {
        Notify(finishNotify);
        co_return;
    }
    co_await engine::NextFrame();
    // The wipe and the hiding run side by side; the camera is turned only after both latches are
    // set.
    const CallbackLatch covered = OpenWipe();
    const CallbackLatch hidden = HideWith(animal.get(), record);
    while (!hidden) co_await engine::NextFrame();
    if (_hidePoint && _hidePoint->GetType() == HidePointType::Interior && !_hidePoint->TargetAnimal()) {
        // No hiding model for that interior: the pet hides at a spot of the room instead.
        const CallbackLatch emptied;
        _hidePoint->FinishHideAndSeek(emptied.Done());
        while (!emptied) co_await engine::NextFrame();
        // Cleared so that the second hiding and InteriorData() no longer see the interior that was
        // given up. The new draw may return null; HideWith then completes at once, the camera is
        // left alone and HasHidePoint is false.
        _interiorData = {};
        _hidePoint = CreateAnimalHidePoint(roomGrade);
        const CallbackLatch hiddenAgain = HideWith(animal.get(), record);
        while (!hiddenAgain) co_await engine::NextFrame();
    }
    while (!covered) co_await engine::NextFrame();
    // The screen is covered by now, so the player does not see the view jump, which would give
    // away the direction of the pet.
    if (camera && GetRetargetTransform()) TurnCameraAway(camera.get());
    CloseWipe();
    Notify(finishNotify);
}

// When there is no point or no pet the latch is set immediately, so a routine waiting on it cannot
// hang.
CallbackLatch HideAndSeekManager::HideWith(engine::GameObject* animal, const AnimalDataAccessorPtr& record) {
    CallbackLatch hidden;
    if (_hidePoint && animal) _hidePoint->HideAnimal(animal, record, _interiorData, hidden.Done());
    else hidden.Done()();
    return hidden;
}

void HideAndSeekManager::TurnCameraAway(engine::Camera* camera) {
    engine::Transform* view = camera->transform();
    glm::vec3 d = GetRetargetTransform()->position() - view->position();
    // Dropping the height keeps the new view level, whether the pet is above or below the camera.
    d.y = 0.0f;
    // With the pet straight above or below, nothing horizontal is left and normalizing would
    // divide by zero, so a fixed direction stands in.
    if (glm::length(d) < 1e-4f) d = glm::vec3(0.0f, 0.0f, 1.0f);
    const float from = _initializeCameraAngleRange;
    // The turn is measured from the direction of the pet. A range of 90 gives 90 to 270 degrees,
    // so the pet starts at the side or behind. A range of 0 gives 0 to 0, since fmod turns 360
    // into 0, and the camera faces the pet.
    const float to = std::fmod(360.0f - _initializeCameraAngleRange, 360.0f);
    const float turn = engine::Random::Range(from, to);
    view->rotation(engine::LookRotation(glm::normalize(d), glm::vec3(0.0f, 1.0f, 0.0f)) *
                   glm::angleAxis(glm::radians(turn), glm::vec3(0.0f, 1.0f, 0.0f)));
}

engine::Routine HideAndSeekManager::OnSeek(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu,
                                           Action finishNotify) {
    engine::Transform* target = GetRetargetTransform();
    // Nothing to seek counts as a finished phase: the callback runs at once.
    if (!camera || !_hidePoint || !target) {
        Notify(finishNotify);
        co_return;
    }
    _camera = camera;
    _isSeeking = true;
    const glm::vec3 p = target->position();
    float sighted = 0.0f;
    while (camera) {
        const bool inView = DetectSeekCameraViewport(*camera, p);
        // Evaluated into its own variable, not inside the && below, so that the arrows are updated
        // even in frames where the viewport test fails.
        const bool inAngle = TrackTarget(*camera, menu.get(), p);
        // The time must be unbroken: one frame outside either window puts it back to 0. With a
        // limit of 1 s and frames of 0.25 s, four good frames in a row are needed.
        sighted = inView && inAngle ? sighted + engine::Time::deltaTime() : 0.0f;
        if (sighted >= _seekCameraTime) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    _isSeeking = false;
    Notify(finishNotify);
}

engine::Routine HideAndSeekManager::OnApproach(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu,
                                               Action finishNotify) {
    engine::Transform* target = GetRetargetTransform();
    // Unlike the seek, this exit does not run the callback, so the phase does not advance by
    // itself.
    if (!camera || !target) co_return;  // nothing to approach: the player leaves by the exit
    _isApproaching = true;
    const glm::vec3 p = target->position();
    while (camera) {
        const bool near = DetecteApproachCameraDistance(*camera, p);
        const bool inView = DetectApproachCameraViewport(*camera, p);
        const bool inAngle = TrackTarget(*camera, menu.get(), p);
        PlaceAttention(camera.get(), menu.get(), p);
        // No holding time here: a single frame that meets all three conditions ends the approach.
        // By default that means 1 to 2 units away and inside the middle fifth of the view on both
        // axes.
        if (near && inView && inAngle) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    _isApproaching = false;
    Notify(finishNotify);
}

engine::Routine HideAndSeekManager::OnFound(engine::Ref<engine::Camera> camera, engine::Ref<MenuController> menu,
                                            Action finishNotify) {
    engine::Transform* target = GetRetargetTransform();
    const glm::vec3 p = target ? target->position() : glm::vec3(0.0f);
    while (true) {
        if (camera) PlaceAttention(camera.get(), menu.get(), p);
        // Ends on the flag set by FoundAnimal(), not on the camera, so losing the camera does not
        // end the wait. A flag that is already set ends it in the first pass.
        if (DetectFoundInput()) break;
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    Notify(finishNotify);
}

engine::Routine HideAndSeekManager::OnFinish(Action finishNotify) {
    // Left while the spots load or the pet hides: that work ends first, so nothing is left behind.
    while (_hiding.IsRunning()) co_await engine::NextFrame();
    // The spots can go before the pet is restored because a room hide point has its own object
    // with a copied pose. The locator references are dropped along with them.
    if (_points) engine::Object::Destroy(_points.get());
    _points.reset();
    _animalLocators.clear();
    // Nothing was hidden, so there is nothing to restore and the screen is not wiped.
    if (!_hidePoint) {
        Notify(finishNotify);
        co_return;
    }
    const CallbackLatch covered = OpenWipe();
    while (!covered) co_await engine::NextFrame();
    const CallbackLatch restored;
    // Tested again because frames have passed while the wipe was closing and the reference may
    // have emptied meanwhile.
    if (_hidePoint) _hidePoint->FinishHideAndSeek(restored.Done());
    else restored.Done()();
    while (!restored) co_await engine::NextFrame();
    CloseWipe();
    Notify(finishNotify);
}

HidePointBase* HideAndSeekManager::LotteryHidePoint(const std::vector<HideAndSeekInteriorData>& interiors, int roomGrade,
                                                    HideAndSeekInteriorData& interiorData) {
    std::vector<HideAndSeekInteriorData> favorites;
    for (const auto& entry : interiors)
        if (entry.isFavorite) favorites.push_back(entry);
    // One favourite is enough to rule out the room spots and the other interiors; with several,
    // one of them is drawn.
    if (!favorites.empty()) return CreateInteriorHidePoint(AppUtils::RandomValue(favorites), interiorData);
    const auto type = static_cast<HidePointType>(engine::Random::Range(0, 3));
    // An interior draw with no interiors falls through to a room spot. The reverse does not
    // happen: if no room spot qualifies, the result is null even when interiors exist.
    if (type == HidePointType::Interior && !interiors.empty())
        return CreateInteriorHidePoint(AppUtils::RandomValue(interiors), interiorData);
    return CreateAnimalHidePoint(roomGrade);
}

HidePointBase* HideAndSeekManager::CreateAnimalHidePoint(int roomGrade) {
    const int level = UserData::GetHideAndSeekLevel();
    std::vector<HideAndSeekAnimalLocator*> spots;
    // A spot qualifies from its own level upwards: at player level 3, spots of level 1, 2 and 3
    // pass, if the room grade fits as well.
    for (const auto& locator : _animalLocators)
        if (locator && locator->Level() <= level && locator->IsValidGrade(roomGrade)) spots.push_back(locator.get());
    if (spots.empty()) return nullptr;
    engine::Transform* spot = AppUtils::RandomValue(spots)->transform();
    engine::GameObject* object = engine::GameObject::Create("HidePoint_Animal");
    // The pose is copied and the point is not attached to the spot, so it outlives the locator
    // set.
    object->transform()->SetPositionAndRotation(spot->position(), spot->rotation());
    auto* point = object->AddComponent<HidePoint_Animal>();
    point->IsNeedDestroy(true);
    return point;
}

HidePointBase* HideAndSeekManager::CreateInteriorHidePoint(const HideAndSeekInteriorData& entry,
                                                           HideAndSeekInteriorData& interiorData) {
    interiorData = entry;
    engine::Transform* place = nullptr;
    // A marker under the owner takes precedence over the entry's own locator. With neither, the
    // object keeps the pose it was created with; the result is not null in any of these cases.
    if (entry.pointOwner)
        if (auto* marker = entry.pointOwner->GetComponentInChildren<HideAndSeekInteriorLocator>(true)) place = marker->transform();
    if (!place && entry.locator) place = entry.locator->transform();
    engine::GameObject* object = engine::GameObject::Create("HidePoint_Interior");
    if (place) object->transform()->SetPositionAndRotation(place->position(), place->rotation());
    auto* point = object->AddComponent<HidePoint_Interior>();
    point->IsNeedDestroy(true);
    return point;
}

// Null both without a hide point and when the point holds no pet; OnHide uses the second case to
// notice an interior that could not hide it.
engine::Transform* HideAndSeekManager::GetRetargetTransform() const {
    engine::GameObject* target = _hidePoint ? _hidePoint->TargetAnimal() : nullptr;
    return target ? target->transform() : nullptr;
}

float HideAndSeekManager::TargetAngle(const engine::Camera& camera, glm::vec3 position) const {
    const glm::dvec3 forward(camera.transform()->forward());
    const glm::dvec3 to = glm::dvec3(position) - glm::dvec3(camera.transform()->position());
    const glm::dvec3 normal = glm::cross(forward, to);
    // atan2 of the cross and dot products gives 0 to 180 degrees and stays accurate near 0, where
    // acos would lose digits. This is the full angle, height included; only the sign comes from
    // the horizontal side. Looking along +Z, a target at (1, 0, 1) gives 45 and one at (-1, 0, 1)
    // gives -45.
    const double angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(forward, to)));
    return static_cast<float>(normal.y < 0.0 ? -angle : angle);
}

// The plain test, without the arrow update that TrackTarget adds.
bool HideAndSeekManager::DetectSeekCameraAngle(const engine::Camera& camera, glm::vec3 position) const {
    return WithinSeekAngle(TargetAngle(camera, position));
}

bool HideAndSeekManager::WithinSeekAngle(float angle) const {
    // A window bound is met within float noise: the positions are floats, the bound is exact.
    constexpr float kBoundNoise = 1e-4f;
    return std::fabs(angle) <= _seekCameraAngle + kBoundNoise;
}

bool HideAndSeekManager::TrackTarget(const engine::Camera& camera, MenuController* menu, glm::vec3 position) {
    const float angle = TargetAngle(camera, position);
    UpdateSeekArrowState(menu, angle);
    return WithinSeekAngle(angle);
}

bool HideAndSeekManager::DetectSeekCameraViewport(const engine::Camera& camera, glm::vec3 position) const {
    return DetectCameraViewport(camera, _seekViewportRect, position);
}

bool HideAndSeekManager::DetecteApproachCameraDistance(const engine::Camera& camera, glm::vec3 position) const {
    const float distance = glm::length(camera.transform()->position() - position);
    return distance >= _minApproachCameraDistance && distance <= _maxApproachCameraDistance;
}

bool HideAndSeekManager::DetectApproachCameraViewport(const engine::Camera& camera, glm::vec3 position) const {
    return DetectCameraViewport(camera, _approachViewportRect, position);
}

bool HideAndSeekManager::DetectCameraViewport(const engine::Camera& camera, const engine::Rect& rect, glm::vec3 position) {
    const glm::vec3 v = camera.WorldToViewportPoint(position);
    // Edges count as inside; the default seek window spans 0.25 to 0.75 on both axes. The depth
    // v.z is not looked at, so this test alone does not say that the point is in front of the
    // camera. Seek and approach pair it with the angle test.
    return v.x >= rect.x && v.x <= rect.x + rect.width && v.y >= rect.y && v.y <= rect.y + rect.height;
}

void HideAndSeekManager::UpdateSeekArrowState(MenuController* menu, float angle) {
    const float a = std::fabs(angle);
    ArrowState state = ArrowState::None;
    // The arrow is fast near the target and slow far from it. With the defaults of 5 and 30
    // degrees, 3 shows none, 12 gives RFast and -40 gives LSlow.
    if (a >= _seekCameraAngle) {
        const bool fast = a < _seekCameraNearAngle;
        if (angle > 0.0f) state = fast ? ArrowState::RFast : ArrowState::RSlow;
        else state = fast ? ArrowState::LFast : ArrowState::LSlow;
    }
    // The HUD is touched only when the state changes, though this runs every frame of the seek and
    // approach. The new state is recorded even without a HUD, so CurrentArrowState() still reports
    // it.
    if (state == _arrowState) return;
    _arrowState = state;
    CaptureMenu* hud = menu ? menu->GetCaptureMenu() : nullptr;
    if (!hud) return;
    switch (state) {
        case ArrowState::None:
            hud->SetHideAndSeekArrowL("Off", "");
            hud->SetHideAndSeekArrowR("Off", "");
            break;
        case ArrowState::LSlow:
        case ArrowState::LFast:
            hud->SetHideAndSeekArrowL(state == ArrowState::LSlow ? "Slow" : "Fast", "Off");
            hud->SetHideAndSeekArrowR("Off", "");
            break;
        case ArrowState::RSlow:
        case ArrowState::RFast:
            hud->SetHideAndSeekArrowL("Off", "");
            hud->SetHideAndSeekArrowR(state == ArrowState::RSlow ? "Slow" : "Fast", "Off");
            break;
    }
}

// The camera must not be null, as it is dereferenced unchecked; both callers test it first. A
// missing menu or HUD is skipped.
void HideAndSeekManager::PlaceAttention(engine::Camera* camera, MenuController* menu, glm::vec3 position) {
    if (CaptureMenu* hud = menu ? menu->GetCaptureMenu() : nullptr) hud->SetPositionForHideAndSeekButton(*camera, position);
}

void HideAndSeekManager::RegisterType() {
    using M = HideAndSeekManager;
    // The strings, not the C++ members, name the fields, so renaming a member leaves its key as it
    // is. The dotted keys need a reader and a writer because a member pointer cannot reach into
    // the nested struct; the rectangles need them for their JSON form.
    engine::ComponentRegistry::Register<HideAndSeekManager>("HideAndSeekManager")
        .Field("_seekCameraAngle", &M::_seekCameraAngle)
        .Field("_seekCameraNearAngle", &M::_seekCameraNearAngle)
        .Field("_seekCameraTime", &M::_seekCameraTime)
        .Field("_minApproachCameraDistance", &M::_minApproachCameraDistance)
        .Field("_maxApproachCameraDistance", &M::_maxApproachCameraDistance)
        .Field("_seekViewportRect", [](M& m, const nlohmann::json& j) { m._seekViewportRect = ReadRect(j); },
               [](const M& m) { return WriteRect(m._seekViewportRect); })
        .Field("_approachViewportRect", [](M& m, const nlohmann::json& j) { m._approachViewportRect = ReadRect(j); },
               [](const M& m) { return WriteRect(m._approachViewportRect); })
        .Field("_approachCameraParameter.speed",
               [](M& m, const nlohmann::json& j) { m._approachCameraParameter.speed = j.get<float>(); },
               [](const M& m) { return nlohmann::json(m._approachCameraParameter.speed); })
        .Field("_approachCameraParameter.moveMin",
               [](M& m, const nlohmann::json& j) { m._approachCameraParameter.moveMin = j.get<glm::vec3>(); },
               [](const M& m) { return nlohmann::json(m._approachCameraParameter.moveMin); })
        .Field("_approachCameraParameter.moveMax",
               [](M& m, const nlohmann::json& j) { m._approachCameraParameter.moveMax = j.get<glm::vec3>(); },
               [](const M& m) { return nlohmann::json(m._approachCameraParameter.moveMax); })
        .Field("_initializeCameraAngleRange", &M::_initializeCameraAngleRange);
}

}  // namespace Morvane
