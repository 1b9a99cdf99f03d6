// The touch mode's input: the finger becomes two camera rays (the right hand's, and its mirror
// image for the left), a finger down shows the stroking hand, and the right hand's travel over
// the pet's body is cut into stroke units that, while brushing, raise cleanliness.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationCollision.h"
#include "care/touch/TouchCommunicationHands.h"
#include "care/touch/TouchCommunicationPicking.h"
#include "content/GameTypes.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "save/UserData.h"

namespace Morvane {

namespace {
constexpr float MAX_TURN_DEGREES = 5.0f;  // a hand turns toward the surface by about this much a frame

glm::quat TurnToward(const glm::quat& from, const glm::quat& to) {
    const float degrees = glm::degrees(glm::angle(glm::normalize(glm::conjugate(from) * to)));
    const float t = MAX_TURN_DEGREES / std::max(MAX_TURN_DEGREES, degrees);
    const glm::quat target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + target * t);
}
}  // namespace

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
            glm::vec3 local = glm::conjugate(view->rotation()) * right;
            local.x = -local.x;
            const glm::vec3 left = view->rotation() * local;
            if (glm::length(right) > 0.0f) _rightGyro = glm::normalize(right);
            if (glm::length(left) > 0.0f) _leftGyro = glm::normalize(left);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TouchCommunication::UpdateControllerCoroutine() {
    if (!_hands) co_return;
    for (;;) {
        if (_pauseTouch) {
            _hands->OnNone();
        } else if (_existTouchPoint) {
            _hands->OnStrokeNormal(true);
            if (!_rightStroke) {
                _rightStroke = true;
                _hasLastPosition = false;  // a new touch starts its own stroke
            }
        } else {
            _hands->OnNone();
            _rightStroke = false;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine TouchCommunication::UpdatePointerTouchCoroutine() {
    if (!_collision) co_return;
    glm::vec3 hitPosition(0.0f);
    glm::quat hitRotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::quat lastLeft = hitRotation, lastRight = hitRotation;
    for (;;) {
        if (!_pauseTouch && !(_picking && _picking->IsPickingNow())) {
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
            place(_leftGyro, lastLeft, true);
            const bool rightHit = place(_rightGyro, lastRight, false);
            if (_picking && _hands) {
                engine::Transform *left = nullptr, *right = nullptr;
                _hands->GetHandTransform(left, right);
                _picking->IsCheek(left, right, true);
            }
            if (_rightStroke && rightHit) {
                engine::Transform* hand = nullptr;
                if (_hands && _hands->GetValidHandTransform(hand)) {
                    CountStrokeUnit(*hand);
                } else {
                    _hasLastPosition = false;
                    _travelledDistance = 0.0f;
                }
            }
        }
        co_await engine::NextFrame();
    }
}

void TouchCommunication::CountStrokeUnit(engine::Transform& hand) {
    const glm::vec3 position = hand.position();
    if (_hasLastPosition) {
        _travelledDistance += glm::distance(position, _lastPosition);
        const float unit = BrushingRangeUnit * (_targetAnimal ? _targetAnimal->transform()->lossyScale().x : 1.0f);
        if (_travelledDistance >= unit) {
            _travelledDistance = 0.0f;
            if (_isBrush) {
                CleanAnimalBody(BrushingCleanUnit / 100.0f);
                // The full-clean moment, rewarded once a run.
                if (_isCleanAction && !_isAfterBrushing && !_fullCleanRewarded && _dataAccessor) {
                    _fullCleanRewarded = true;
                    StartRoutine(BrushingAfter());
                    UserData::AddPoints(_dataAccessor->Id(), PointActionType::Touch, RewardLevel(), 0, 0, 1.0f,
                                        nullptr);
                    IncreaseCommunicationContinuationCount();
                }
            }
        }
    }
    _lastPosition = position;
    _hasLastPosition = true;
}

}  // namespace Morvane
