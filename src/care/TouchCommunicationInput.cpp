// The touch mode's input: the finger becomes two camera rays (the right hand's, and its mirror
// image for the left), a finger down shows the stroking hand, and the right hand's travel over
// the pet's body is cut into stroke units that, while brushing, raise cleanliness.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationCollision.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchCommunicationHands.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationPicking.h"
#include "care/touch/TouchCommunicationSound.h"
#include "ui/menu/PetInfo.h"
#include "content/GameTypes.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "save/UserData.h"

namespace Morvane {

namespace {
constexpr float MAX_TURN_DEGREES = 5.0f;  // a hand turns toward the surface by about this much a frame

// Normalised blend by t, which is 5 degrees over the angle between the two. 90 degrees apart gives
// 5 / 90, about 0.056; 3 degrees apart gives 5 / 5 = 1 and lands on the target. The max also
// prevents a division by zero.
glm::quat TurnToward(const glm::quat& from, const glm::quat& to) {
    const float degrees = glm::degrees(glm::angle(glm::normalize(glm::conjugate(from) * to)));
    const float t = MAX_TURN_DEGREES / std::max(MAX_TURN_DEGREES, degrees);
    // q and -q are the same rotation; without this sign flip the blend could go the long way
    // round.
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}
}  // namespace

// Writes _existTouchPoint and the two ray directions, which the controller and pointer routines
// read. The loop has no exit of its own and runs until its routine is stopped.
engine::Routine TouchCommunication::UpdateGyroCoroutine() {
    for (;;) {
        _existTouchPoint = engine::Input::touchCount() > 0;
        glm::vec3 screen(0.0f, 0.0f, -1.0f);  // behind the camera: the rays miss the pet
        if (_existTouchPoint) {
            screen = glm::vec3(0.0f, 0.0f, 1.0f);
            for (const auto& touch : engine::Input::Touches()) {
                if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
                    screen = glm::vec3(touch.position, 1.0f);
                    break;
                }
            }
        }
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Transform* view = camera->transform();
            const glm::vec3 right = camera->ScreenToWorldPoint(screen) - view->position();
            // The conjugate of the unit view rotation is its inverse: the ray goes into camera
            // space, is mirrored by flipping x, and returns to world space. A local (0.3, 0.1, 1)
            // becomes (-0.3, 0.1, 1) for the left hand.
            glm::vec3 local = glm::conjugate(view->rotation()) * right;
            local.x = -local.x;
            const glm::vec3 left = view->rotation() * local;
            // Normalising a zero vector would give NaN, so a ray without length keeps the last
            // direction.
            if (glm::length(right) > 0.0f) _rightGyro = glm::normalize(right);
            if (glm::length(left) > 0.0f) _leftGyro = glm::normalize(left);
        }
        co_await engine::NextFrame();
    }
}

// The device counts as held in the hand. A finger down strokes with the right hand.
engine::Routine TouchCommunication::UpdateControllerCoroutine() {
    if (!_hands) co_return;
    using HumorType = TouchCommunicationHumor::TouchHumorType;
    for (;;) {
        if (_hud) _hud->SetHandheld(true);
        TouchCommunicationHumor* humor = _communicationHumor.get();
        // A pause leaves _rightStroke and the humor type as they were, so a finger held through it
        // resumes the same stroke without a humor reset.
        if (_pauseTouch) {
            _hands->OnNone();
        } else if (_existTouchPoint) {
            _hands->OnStrokeNormal(true);
            // A new touch goes on from where the last stroke ended: its first frame on the body
            // adds the whole jump from there.
            _rightStroke = true;
            // Only the step out of IDLE resets the humor data, so a held finger does not reset it
            // again in later frames.
            if (humor && humor->CurrentHumorType() == HumorType::IDLE) {
                humor->CurrentHumorType(HumorType::RIGHT_STROKE);
                humor->ResetHumorData(true);
            }
        } else {
            _hands->OnNone();
            _rightStroke = false;
            if (humor) {
                humor->CurrentHumorType(HumorType::IDLE);
                humor->ResetHumorData(true);
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TouchCommunication::UpdatePointerTouchCoroutine() {
    if (!_collision) co_return;
    using HumorType = TouchCommunicationHumor::TouchHumorType;
    glm::vec3 hitPosition(0.0f);
    glm::quat hitRotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::quat lastLeft = hitRotation, lastRight = hitRotation;
    for (;;) {
        if (!_pauseTouch && !(_picking && _picking->IsPickingNow())) {
            // Both calls share hitPosition and hitRotation, so the left hand must be placed before
            // the right ray is cast. Each hand turns from its own last rotation; on a miss
            // hitRotation is used as it stands, without the turn limit.
            auto place = [&](const glm::vec3& direction, glm::quat& last, bool left) {
                const bool hit = _collision->IsTouchCollider(direction, hitPosition, hitRotation);
                const glm::quat rotation = hit ? TurnToward(last, hitRotation) : hitRotation;
                if (_hands) {
                    if (left) _hands->SetLeftHandForm(hitPosition, rotation, glm::vec3(0.0f), false);
                    else _hands->SetRightHandForm(hitPosition, rotation, glm::vec3(0.0f), false);
                }
                last = rotation;
                return hit;
            };
            const bool leftHit = place(_leftGyro, lastLeft, true);
            const bool rightHit = place(_rightGyro, lastRight, false);
            engine::Transform *left = nullptr, *right = nullptr;
            if (_hands) _hands->GetHandTransform(left, right);
            if (_communicationHumor)
                _communicationHumor->NearestReaction(leftHit ? left : nullptr, rightHit ? right : nullptr);
            if (_picking) {
                _picking->IsCheek(left, right, true);
                _picking->IsIK(right);
            }
            // The humor component's type decides which hand counts; without that component
            // _rightStroke stands in, and only the right hand can stroke.
            const HumorType type = _communicationHumor ? _communicationHumor->CurrentHumorType()
                                                       : (_rightStroke ? HumorType::RIGHT_STROKE : HumorType::IDLE);
            if ((type == HumorType::RIGHT_STROKE && rightHit) || (type == HumorType::LEFT_STROKE && leftHit)) {
                engine::Transform* hand = nullptr;
                if (_hands && _hands->GetValidHandTransform(hand)) {
                    CountStrokeUnit(*hand);
                } else {
                    // With no valid hand the path is broken off: the next stroke frame only
                    // records a start position, so the gap adds no travel.
                    _hasLastPosition = false;
                    _travelledDistance = 0.0f;
                }
            }
        }
        co_await engine::NextFrame();
    }
}

// Counts at most one unit a call and drops the distance beyond it. With a range of 0.05 at scale
// 1, two moves of 0.03 make 0.06: one unit, then a restart from 0, not 0.01. At scale 2 the unit
// is 0.1.
void TouchCommunication::CountStrokeUnit(engine::Transform& hand) {
    const glm::vec3 position = hand.position();
    if (_hasLastPosition) {
        _travelledDistance += glm::distance(position, _lastPosition);
        const float unit = BrushingRangeUnit * (_targetAnimal ? _targetAnimal->transform()->lossyScale().x : 1.0f);
        if (_travelledDistance >= unit) {
            _travelledDistance = 0.0f;
            if (_isBrush) BrushUnit(position);
            else if (_sound) _sound->CallStroke();
        }
    }
    _lastPosition = position;
    _hasLastPosition = true;
}

void TouchCommunication::BrushUnit(glm::vec3 position) {
    if (_effects) _effects->CallBrush(position);
    CleanAnimalBody(BrushingCleanUnit / 100.0f);
    const bool cleanMoment = _isCleanAction && !_isAfterBrushing;
    if (!cleanMoment && _sound) _sound->CallBrush();
    // The full-clean moment, rewarded once a run.
    if (cleanMoment && !_fullCleanRewarded && _dataAccessor) {
        // Set on the first rewarded unit, so later units of the same moment skip this block.
        _fullCleanRewarded = true;
        if (_effects) _effects->CallSuccess(position);
        if (_sound) _sound->CallBrushSuccess();
        StartRoutine(BrushingAfter());
        // The level is read before the continuation count goes up, so this reward is paid at the
        // level reached so far.
        UserData::AddPoints(_dataAccessor->Id(), PointActionType::Touch, RewardLevel(), 0, 0, 1.0f, nullptr);
        IncreaseCommunicationContinuationCount();
    }
    if (_isCleanAction)
        if (PetInfo* info = PetCard()) info->DispStateFullEffect(PetInfo::StateFullType::Clean);
}

}  // namespace Morvane
