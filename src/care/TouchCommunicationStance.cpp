// The touch mode's stance changes and idle actions: step routines of TouchCommunication that
// play the pet's animations through its touch attachment and wait for each to complete.
#include <memory>

#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationAttachment.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Morvane {

namespace {

using Action = AnimalAnimationCommon::Action;

// Runs one animation call and waits for its completion callback.
engine::Routine Await(AnimalAnimationCommon* driver, TouchCommunication::PetPlay play) {
    // Without a driver the wait ends at once, and the caller goes on as if the animation had
    // completed.
    if (driver == nullptr) co_return;
    // The flag is shared with the callback, so a callback that arrives after this routine is gone
    // still writes to live memory. A callback that runs inside play is fine too: the loop then
    // never waits. The driver must call it at some point, or the wait does not end.
    auto done = std::make_shared<bool>(false);
    play(*driver, [done] { *done = true; });
    while (!*done) co_await engine::NextFrame();
}

engine::Routine WaitRandomSeconds() { co_await engine::WaitSeconds(engine::Random::Range(2.0f, 3.0f)); }

}  // namespace

void TouchCommunication::SetStanceParts(TouchCommunicationAttachment* attachment, TouchCommunicationCamera* camera,
                                        TouchCommunicationHumor* humor, AnimalDataAccessorPtr accessor) {
    _communicationAttachment = attachment;
    _communicationCamera = camera;
    _communicationHumor = humor;
    _dataAccessor = std::move(accessor);
}

AnimalAnimationCommon* TouchCommunication::PetAnimation() const {
    TouchCommunicationAttachment* attachment = _communicationAttachment.get();
    return attachment ? attachment->AnimalAnimation() : nullptr;
}

void TouchCommunication::CameraActivate(bool active, bool freeRot) {
    if (TouchCommunicationCamera* camera = _communicationCamera.get()) camera->SetCameraActivate(active, freeRot);
}

void TouchCommunication::Reflection(bool neck, bool leg) {
    if (TouchCommunicationAttachment* attachment = _communicationAttachment.get()) attachment->SetReactionReflection(neck, leg);
}

// Asking for the current stance does nothing unless force is set, which replays it. The camera
// change is opened before the stance routine and closed after it, so the two calls must stay
// paired around the wait. The parts are fetched again afterwards because many frames may have
// passed.
engine::Routine TouchCommunication::ChangeStance(StancePattern stance, bool force) {
    if (!force && stance == _currentStance) co_return;
    if (TouchCommunicationCamera* camera = _communicationCamera.get()) camera->StartChangeCameraSettings(stance, false);
    switch (stance) {
        case StancePattern::STANCE_HIND: co_await ToHindStance(); break;
        case StancePattern::STANCE_STAND: co_await ToIdleStance(); break;
        case StancePattern::STANCE_SIT: co_await ToSitStance(); break;
        case StancePattern::STANCE_LIE: co_await ToLieStance(); break;
        case StancePattern::STANCE_DOWN: co_await ToDownStance(); break;
        case StancePattern::STANCE_SLEEP: co_await ToSleepStance(); break;
        case StancePattern::STANCE_FACEUP: co_await ToFacedupStance(); break;
        case StancePattern::STANCE_NUM: break;
    }
    if (TouchCommunicationHumor* humor = _communicationHumor.get()) humor->ResetHumorSettings(false);
    if (TouchCommunicationCamera* camera = _communicationCamera.get()) camera->EndChangeCameraSettings();
}

// Hind, standing and sitting: the animation, then the stance and the neck (and leg) reactions.
engine::Routine TouchCommunication::ToUprightStance(StancePattern target, bool orbit, PetPlay play) {
    if (!_communicationAttachment) co_return;
    CameraActivate(true, orbit);
    co_await Await(PetAnimation(), std::move(play));
    // Written only once the animation is over, so CurrentStance() still names the old stance
    // during the move.
    _currentStance = target;
    // Hind turns on the neck reaction alone; standing and sitting turn on the leg reaction as
    // well.
    Reflection(true, target != StancePattern::STANCE_HIND);
}

engine::Routine TouchCommunication::ToHindStance() {
    co_await ToUprightStance(StancePattern::STANCE_HIND, false, [](AnimalAnimationCommon& d, Action f) { d.OnHind(std::move(f)); });
}

engine::Routine TouchCommunication::ToIdleStance() {
    co_await ToUprightStance(StancePattern::STANCE_STAND, true, [](AnimalAnimationCommon& d, Action f) { d.OnIdle(std::move(f)); });
}

engine::Routine TouchCommunication::ToSitStance() {
    co_await ToUprightStance(StancePattern::STANCE_SIT, true, [](AnimalAnimationCommon& d, Action f) { d.OnSit(std::move(f)); });
}

// Lying and lying down play the same animation; they differ in their tables and framing.
engine::Routine TouchCommunication::ToLyingStance(StancePattern target) {
    if (!_communicationAttachment) co_return;
    CameraActivate(true, true);
    // The reactions go off before the animation and stay off in the lying, sleeping and face-up
    // stances; the next upright stance turns them on again.
    Reflection(false, false);
    co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLie(2, std::move(f)); });
    _currentStance = target;
}

engine::Routine TouchCommunication::ToLieStance() { co_await ToLyingStance(StancePattern::STANCE_LIE); }
engine::Routine TouchCommunication::ToDownStance() { co_await ToLyingStance(StancePattern::STANCE_DOWN); }

engine::Routine TouchCommunication::ToSleepStance() {
    if (!_communicationAttachment) co_return;
    CameraActivate(true, true);
    Reflection(false, false);
    // From face-up the pet first goes back through the lying animation; from other stances sleep
    // is played directly.
    if (_currentStance == StancePattern::STANCE_FACEUP)
        co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLie(2, std::move(f)); });
    co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnSleep(std::move(f)); });
    _currentStance = StancePattern::STANCE_SLEEP;
}

engine::Routine TouchCommunication::ToFacedupStance() {
    if (!_communicationAttachment) co_return;
    CameraActivate(true, true);
    Reflection(false, false);
    // Face-up starts from lying, so other stances play the lying animation first: from standing
    // two animations are awaited, from STANCE_LIE or STANCE_DOWN one. _currentStance keeps the old
    // value through both.
    if (_currentStance != StancePattern::STANCE_LIE && _currentStance != StancePattern::STANCE_DOWN)
        co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLie(2, std::move(f)); });
    co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnFacedup(std::move(f)); });
    _currentStance = StancePattern::STANCE_FACEUP;
}

// ---- idle actions

int TouchCommunication::LotteryNoiseAnimation(const std::vector<float>& weights, float total) {
    if (weights.empty()) return -1;
    // With weights 43, 33, 33, a total of 109 and a draw of 60, the remainder goes 17, then -16,
    // so index 1 is chosen. A total above the sum of the weights would leave a share of draws that
    // return -1.
    float r = engine::Random::Range(0.0f, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0.0f) return static_cast<int>(i);
    }
    return -1;
}

// The indices must match the cases in the OnNoiseAnimation_ routines. Stances other than hind,
// standing and sitting get no weights, so the draw returns -1 and nothing plays.
TouchCommunication::NoiseWeights TouchCommunication::GetNoiseWeights(StancePattern stance,
                                                                     const AnimalDataAccessor* accessor) {
    if (stance == StancePattern::STANCE_HIND) {
        // A missing record is treated like a cat here: index 0 is the only choice.
        if (accessor == nullptr || accessor->Data().animal == Animal::Cat) return {{100.0f}, 100.0f};
        return {{50.0f, 50.0f}, 100.0f};
    }
    if (stance != StancePattern::STANCE_STAND && stance != StancePattern::STANCE_SIT) return {};
    NoiseWeights w{{33.0f, 33.0f, 33.0f}, 99.0f};
    if (accessor != nullptr && accessor->Data().full >= 0.65f) {
        w.weights[0] = 43.0f;
        // The total must grow with the weight. Left at 99 with weights 43, 33, 33, the last index
        // would keep only 23 of its 33. With full at 0.7 and clean at 0.5 both raises apply: 43,
        // 43, 33 and a total of 119.
        w.total += 10.0f;
    }
    if (accessor != nullptr && accessor->Data().clean < 0.65f) {
        w.weights[1] = 43.0f;
        w.total += 10.0f;
    }
    return w;
}

int TouchCommunication::DrawNoise(StancePattern stance) const {
    NoiseWeights w = GetNoiseWeights(stance, _dataAccessor.get());
    return LotteryNoiseAnimation(w.weights, w.total);
}

// _isNoiseAnimation stays set from here to the end, so a second call during a running idle action
// returns at once.
engine::Routine TouchCommunication::OnNoiseAnimation() {
    TouchCommunicationAttachment* attachment = _communicationAttachment.get();
    if (_isNoiseAnimation || attachment == nullptr) co_return;
    _isNoiseAnimation = true;
    attachment->SetPlayNoiseAnimation(true);
    co_await engine::WaitSeconds(0.5);
    // The stance is read after the half-second wait, so a change completed in that time picks the
    // new stance's actions.
    switch (_currentStance) {
        case StancePattern::STANCE_STAND: co_await OnNoiseAnimation_Stand(); break;
        case StancePattern::STANCE_SIT: co_await OnNoiseAnimation_Sit(); break;
        case StancePattern::STANCE_HIND: co_await OnNoiseAnimation_Hind(); break;
        default: break;
    }
    if (TouchCommunicationAttachment* still = _communicationAttachment.get()) still->SetPlayNoiseAnimation(false);
    _isNoiseAnimation = false;
}

engine::Routine TouchCommunication::OnNoiseAnimation_Stand() {
    switch (DrawNoise(StancePattern::STANCE_STAND)) {
        case 0: co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnStretch(std::move(f)); }); break;
        case 1: co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnShake(std::move(f)); }); break;
        case 2: co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnTiltHead(std::move(f)); }); break;
        default: break;
    }
}

engine::Routine TouchCommunication::OnNoiseAnimation_Sit() {
    const int result = DrawNoise(StancePattern::STANCE_SIT);
    if (result == 0) {
        co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnYawn(std::move(f)); });
        co_return;
    }
    // Index 0 needs no record, but the other two depend on the animal, so without a record they
    // play nothing.
    if ((result != 1 && result != 2) || !_dataAccessor) co_return;
    if (_dataAccessor->Data().animal == Animal::Cat) {
        if (result == 1) {
            co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLickbody(std::move(f)); });
        } else {
            co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLickHand(std::move(f)); });
        }
        co_await WaitRandomSeconds();
        // Returns the pet to the sitting pose after the licking, matching _currentStance, which
        // did not change.
        co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnSit(std::move(f)); });
    } else if (result == 1) {
        co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnScratch(std::move(f)); });
    } else {
        // DoTail takes no completion callback, so this action is timed by a deadline 2 to 3
        // seconds ahead and repeated once a frame. The driver is looked up each time, and a frame
        // without one is skipped.
        const float until = engine::Time::time() + engine::Random::Range(2.0f, 3.0f);
        while (engine::Time::time() < until) {
            if (AnimalAnimationCommon* driver = PetAnimation()) driver->DoTail(2.0f);
            co_await engine::NextFrame();
        }
    }
}

engine::Routine TouchCommunication::OnNoiseAnimation_Hind() {
    switch (DrawNoise(StancePattern::STANCE_HIND)) {
        case 0: co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnAppeal(std::move(f)); }); break;
        case 1:
            co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnLickWall(std::move(f)); });
            co_await WaitRandomSeconds();
            // Goes back to the hind pose, since _currentStance is still STANCE_HIND.
            co_await Await(PetAnimation(), [](AnimalAnimationCommon& d, Action f) { d.OnHind(std::move(f)); });
            break;
        default: break;
    }
}

}  // namespace Morvane
