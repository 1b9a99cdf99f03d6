/*
 * Moves the pet's body in answer to touch. Requests either go straight to the animation driver or,
 * for the twist, are gathered in _twistValue and _controlTwist until TwistRoutine uses them in its
 * next frame. A second endless routine turns the gaze to the camera whenever _oculogiricFlag has
 * been left alone long enough, and DoNeck clears that flag to push the gaze back. The approach is
 * a separate move that walks, stops, turns to the camera and then notifies its caller.
 */
#include "care/touch/TouchCommunicationAttachment.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace Morvane {

namespace {
// Without a main camera it returns false and leaves position unset, so callers must test the
// result before using it.
bool MainCameraPosition(glm::vec3& position) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    position = camera->transform()->position();
    return true;
}
}  // namespace

void TouchCommunicationAttachment::OnStart() {
    // The handles are tested so that a repeated start does not leave two loops writing the same
    // animator values.
    if (!_twistControl) _twistControl = StartRoutine(TwistRoutine());
    if (!_oculogiricControl) _oculogiricControl = StartRoutine(OculogiricRoutine());
}

void TouchCommunicationAttachment::DoNeck(glm::vec3 direction) {
    if (_isNoiseAnimation || !_isNeckControl) return;
    // OculogiricRoutine sees the cleared flag in its next pass and holds the gaze back for 3 s.
    // That routine calls the driver directly; going through this method, it would keep cancelling
    // itself.
    _oculogiricFlag = false;
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) driver->DoNeck(direction);
}

void TouchCommunicationAttachment::DoTwist(glm::vec3 direction) {
    if (_isNoiseAnimation) return;
    // Several requests between two passes of TwistRoutine are averaged. Values of 2, 4 and 6 give
    // 2, then (2 * 1 + 4) / 2 = 3, then (3 * 2 + 6) / 3 = 4. A count of 0 means the old value has
    // been used, so it is overwritten.
    if (_controlTwist == 0) {
        _twistValue = direction;
    } else {
        _twistValue = (_twistValue * static_cast<float>(_controlTwist) + direction) / static_cast<float>(_controlTwist + 1);
    }
    ++_controlTwist;
}

void TouchCommunicationAttachment::DoFeeling(float face, float tail) {
    if (_isNoiseAnimation) return;
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        driver->DoFace(face);
        driver->DoTail(tail);
    }
}

void TouchCommunicationAttachment::SetPlayNoiseAnimation(bool noise) {
    if (noise == _isNoiseAnimation) return;
    // Neck and twist must be zeroed before the flag is set, since both methods ignore requests
    // once it is true.
    if (noise) {
        DoNeck(glm::vec3(0.0f));
        DoTwist(glm::vec3(0.0f));
    }
    _isNoiseAnimation = noise;
}

void TouchCommunicationAttachment::SetReactionReflection(bool neck, bool leg) {
    _isNeckControl = neck;
    _isLegupControl = leg;
    // Turning the leg reaction off also puts down a leg that is already raised.
    if (!leg) {
        if (AnimalAnimationCommon* driver = _animalAnimation.get()) driver->DoLegup(AnimalAnimationCommon::LegUpType::LEGUP_NONE);
    }
}

void TouchCommunicationAttachment::OnShout(std::function<void()> finishNotify) {
    // A shout refused here does not call finishNotify.
    if (_isNoiseAnimation) return;
    DoFeeling(0.0f, 0.0f);
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) driver->DoLegup(AnimalAnimationCommon::LegUpType::LEGUP_NONE);
    StartRoutine(ShoutRoutine(std::move(finishNotify)));
}

engine::Routine TouchCommunicationAttachment::TwistRoutine() {
    while (!_animalAnimation) co_await engine::NextFrame();
    engine::Animator* animator = MyAnimator();
    if (animator == nullptr) co_return;
    const int idLR = engine::Animator::StringToHash("TouchBodyLR");
    const int idUD = engine::Animator::StringToHash("TouchBodyUD");
    const int idFB = engine::Animator::StringToHash("TouchBodyFB");
    // Starts from the animator's present values so that the pose does not jump.
    float lr = animator->GetFloat(idLR), ud = animator->GetFloat(idUD), fb = animator->GetFloat(idFB);
    glm::vec3 begin(0.0f);
    bool sliding = false;
    float quiet = 0.0f, step = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        animator = MyAnimator();
        if (animator == nullptr) co_return;
        const float dt = engine::Time::deltaTime();
        // No request has arrived since the last pass. A gap of up to 0.1 s keeps the pose and the
        // stroke's origin; after that the twist eases back to zero. Requests ignored during a
        // noise animation count as a gap too.
        if (_controlTwist == 0) {
            quiet += dt;
            if (quiet > 0.1f) {
                _twistValue = glm::vec3(0.0f);
                lr = AnimalAnimationCommon::ChangeValueStep(lr, 0.0f, step);
                fb = AnimalAnimationCommon::ChangeValueStep(fb, 0.0f, step);
                ud = AnimalAnimationCommon::ChangeValueStep(ud, 0.0f, step);
                sliding = false;
            } else {
                // Restarting from zero makes the movement after a gap begin softly: step then
                // grows by Step per second, up to StepMax.
                step = 0.0f;
            }
        } else if (sliding) {
            quiet = 0.0f;
            // The lean is the distance from the stroke's origin: begun at 0.3 and now at 0.8, it
            // aims for 0.5.
            lr = AnimalAnimationCommon::ChangeValueStep(lr, _twistValue.x - begin.x, step);
            ud = AnimalAnimationCommon::ChangeValueStep(ud, _twistValue.y - begin.y, step);
            fb = AnimalAnimationCommon::ChangeValueStep(fb, _twistValue.z - begin.z, step);
        } else {
            quiet = 0.0f;
            // The first touch becomes the origin, so it causes no lean by itself. The exception is
            // a z of 1 or more either way: its origin is 0, so a z of 1 leans by the full 1, while
            // a z of 0.4 starts at no lean.
            begin = glm::vec3(_twistValue.x, _twistValue.y, std::abs(_twistValue.z) >= 1.0f ? 0.0f : _twistValue.z);
            sliding = true;
            step = TwistStepSetting.StepMax;
        }
        animator->SetFloat(idLR, lr);
        animator->SetFloat(idUD, ud);
        animator->SetFloat(idFB, fb);
        step = std::min(step + TwistStepSetting.Step * dt, TwistStepSetting.StepMax);
        // Closes the averaging; the next DoTwist starts a new one.
        _controlTwist = 0;
    }
}

engine::Routine TouchCommunicationAttachment::OculogiricRoutine() {
    float rate = 0.0f, lookTime = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // Skips the timers as well, so the countdown to the next gaze stands still during a noise
        // animation.
        if (_isNoiseAnimation) continue;
        const float dt = engine::Time::deltaTime();
        if (_oculogiricFlag) {
            // rate is both countdown and strength. From -3 it takes 3 s to reach 0, then one more
            // second to grow to a full gaze at 1; below 0 the neck is left alone.
            rate = std::min(rate + dt, 1.0f);
            glm::vec3 camera;
            AnimalAnimationCommon* driver = _animalAnimation.get();
            if (rate > 0.0f && driver != nullptr && MainCameraPosition(camera)) {
                glm::vec2 look = driver->GetNeckParameter(camera);
                driver->DoNeck(glm::vec3(look.x * rate, look.y * rate, 0.0f));
                lookTime += dt;
                if (lookTime > 4.0f) {
                    // After more than 4 s of looking, the gaze rests for 5 s.
                    rate = -5.0f;
                    lookTime = 0.0f;
                }
            }
        } else {
            rate = -3.0f;
            lookTime = 0.0f;
        }
        // Set again at the end of each pass, so a DoNeck call holds the gaze back just once unless
        // it is repeated.
        _oculogiricFlag = _isNeckControl && OculogyricCamera;
    }
}

engine::Routine TouchCommunicationAttachment::ShoutRoutine(std::function<void()> finishNotify) {
    _shouting = true;
    glm::vec3 forward = transform()->forward();
    glm::vec3 toCamera(0.0f);
    glm::vec3 camera;
    if (MainCameraPosition(camera)) {
        toCamera = camera - transform()->position();
        // Height is dropped, so a camera above the pet does not add to the turn.
        toCamera.y = 0.0f;
    }
    float turn = 0.0f;
    // Normalizing a zero vector would give invalid numbers; without a camera or a direction the
    // pet shouts with no turn.
    if (glm::length(toCamera) > 0.0f && glm::length(forward) > 0.0f) {
        toCamera = glm::normalize(toCamera);
        float cosine = std::clamp(glm::dot(glm::normalize(forward), toCamera), -1.0f, 1.0f);
        float a = std::clamp(glm::degrees(std::acos(cosine)), -90.0f, 90.0f);
        float sign = glm::cross(forward, toCamera).y < 0.0f ? -1.0f : 1.0f;
        // The full turn is reached at 45 degrees already: 22.5 gives 0.5, and 45 or more gives 1.
        // The sign tells on which side the camera is.
        turn = std::min(2.0f * a / 90.0f, 1.0f) * sign;
    }
    if (AnimalAnimationCommon* driver = _animalAnimation.get()) {
        driver->OnShout(false, turn, [this] { _shouting = false; });
    } else {
        // With no driver there is no callback to clear the flag, and the wait below would never
        // end.
        _shouting = false;
    }
    while (_shouting) co_await engine::NextFrame();
    if (finishNotify) finishNotify();
}

TouchCommunicationAttachment* TouchCommunicationAnime::GetAnimationAttachment() const {
    // Null before the move is initialized, or when the attachment is of another type; callers must
    // check.
    if (!_initialized) return nullptr;
    return dynamic_cast<TouchCommunicationAttachment*>(AnimalAnimationAttachment());
}

engine::Routine TouchCommunicationApproach::OnStartApproach(glm::vec3 targetPos, bool pounce, float mps,
                                                            float nearRange, std::function<void()> finishNotify) {
    while (!_animalAnimation) co_await engine::NextFrame();
    if (mps > 0.0f) {
        SetSpeedAtMps(mps);
        while (true) {
            float range, angle;
            glm::vec3 cross;
            ToTargetParameter(targetPos, range, angle, cross);
            // Range and direction are measured anew each frame, so the pet keeps correcting its
            // course on the way.
            SetTargetDirection(angle, cross.y < 0.0f);
            if (pounce) {
                if (range <= nearRange) {
                    SuddenBreak();
                    break;
                }
            } else if (range <= EstimateStopRange(0.0f) + nearRange) {
                break;
            }
            co_await engine::NextFrame();
        }
    }
    co_await OnWaitStopped(true);
    glm::vec3 camera;
    if (mps > 0.0f && MainCameraPosition(camera)) co_await OnTurnTarget(camera, 5.0f, nullptr);
    // The turn sets the pet moving again, so it must come to rest once more before the caller is
    // told.
    co_await OnWaitStopped(true);
    if (finishNotify) finishNotify();
}

void TouchCommunicationApproach::StartApproach(glm::vec3 targetPos, bool pounce, float mps, float nearRange,
                                               std::function<void()> finishNotify) {
    // Two approaches at once would both steer the pet. The one stopped here never reaches its
    // finishNotify.
    if (_moveRoutine) StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(OnStartApproach(targetPos, pounce, mps, nearRange, std::move(finishNotify)));
}

void RegisterTouchCommunicationAnimationTypes() {
    engine::ComponentRegistry::Register<TouchCommunicationAttachment>("TouchCommunicationAttachment");
    engine::ComponentRegistry::Register<TouchCommunicationAnime>("TouchCommunicationAnime");
    engine::ComponentRegistry::Register<TouchCommunicationApproach>("TouchCommunicationApproach");
}

}  // namespace Morvane
