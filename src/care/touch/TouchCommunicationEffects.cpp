/*
 * Gives the touch mode its feedback: particles, the overlay and controller vibration. Effect
 * requests go to controls created in Start, each of which can hold its particles at a point or
 * transform for a set time. The overlay is requested by a flag and built in the next Update, with
 * whatever hands and pet data are stored by then. Vibration runs one small pulse timer per hand,
 * advanced each frame, and callers only swap the setting it reads.
 */
#include "care/touch/TouchCommunicationEffects.h"

#include "care/touch/TouchPetController.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Morvane {

// ---- effect controls

void TouchCommunicationEffectControlBase::Play(engine::Transform* connect, float time) {
    (void)connect;
    (void)time;
    Play();
}

void TouchCommunicationEffectControlBase::Play(glm::vec3 position, float time) {
    (void)position;
    (void)time;
    Play();
}

void TouchCommunicationEffectControlBase::Play() {
    auto particles = GetComponentsInChildren<engine::ParticleSystem>(true);
    // The first system stands for the whole effect: while it plays, further calls change nothing,
    // so rapid repeats do not restart the particles.
    if (particles.empty() || particles.front()->isPlaying()) return;
    for (auto* particle : particles) particle->Play(false);
}

void TouchCommunicationEffectControlBase::Stop() {
    for (auto* particle : GetComponentsInChildren<engine::ParticleSystem>(true)) particle->Stop(false);
}

void TouchCommunicationEffectControl::Place(glm::vec3 position) { transform()->position(position); }

void TouchCommunicationEffectControl::Play(engine::Transform* connect, float time) {
    TouchCommunicationEffectControlBase::Play();
    _continueTime = time;
    _offsetPosition = glm::vec3(0.0f);
    // Without a duration the effect is placed once and no follow is started, so no timer here ends
    // it.
    if (time <= 0.0f) {
        Place(connect ? connect->position() : glm::vec3(0.0f));
        return;
    }
    if (_follow.IsRunning()) {
        // The running follow reads _continueTime each frame, so the value set above is enough to
        // prolong it.
        if (_connectTransform.get() == connect) return;  // the same follow goes on with the renewed time
        StopRoutine(_follow);
    }
    _connectTransform = connect;
    // Held 0.15 above the transform's position.
    _follow = StartRoutine(Follow(glm::vec3(0.0f, 0.15f, 0.0f)));
}

void TouchCommunicationEffectControl::Play(glm::vec3 position, float time) {
    TouchCommunicationEffectControlBase::Play();
    _continueTime = time;
    _offsetPosition = position;
    if (time <= 0.0f) {
        Place(position);
        return;
    }
    // A follow that has no transform reads the stored point and time afresh each frame, so it
    // moves to the new point without a restart.
    if (_follow.IsRunning()) return;
    _connectTransform = nullptr;
    _follow = StartRoutine(Follow(glm::vec3(0.0f)));
}

void TouchCommunicationEffectControl::Stop() {
    TouchCommunicationEffectControlBase::Stop();
    if (_follow.IsRunning()) StopRoutine(_follow);
    _follow.reset();
    _connectTransform = nullptr;
}

engine::Routine TouchCommunicationEffectControl::Follow(glm::vec3 offset) {
    // The position is written before the time is reduced: 0.25 s with 0.1 s frames places the
    // effect three times and stops it on the fourth frame.
    while (_continueTime > 0.0f) {
        engine::Transform* connect = _connectTransform.get();
        Place((connect ? connect->position() : _offsetPosition) + offset);
        _continueTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Calls the base version on purpose, as this class's own Stop would stop the very routine that
    // is running here.
    TouchCommunicationEffectControlBase::Stop();
    _connectTransform = nullptr;
}

// ---- effects

engine::Ref<TouchCommunicationEffectControl> TouchCommunicationEffects::Create(
    const std::shared_ptr<engine::TemplateAsset>& particle) {
    // An unset template gives an empty control, which is why the callers below test for null.
    if (!particle) return nullptr;
    engine::GameObject* effect = engine::Instantiate(particle, gameObject());
    return effect ? effect->AddComponent<TouchCommunicationEffectControl>() : nullptr;
}

void TouchCommunicationEffects::Start() {
    _succeedControl = Create(SucceedParticle);
    _succeed2Control = Create(Succeed2Particle);
    _brushControl = Create(BrushParticle);
    // Silences whatever the fresh instances may have begun to play, so that effects appear only on
    // request.
    StopAll();
    _initialized = true;
}

void TouchCommunicationEffects::SetCommunicationTarget(engine::GameObject* pet) {
    StopAll();
    _targetAnimal = pet;
}

void TouchCommunicationEffects::StopAll() {
    for (auto* control : {_succeedControl.get(), _succeed2Control.get(), _brushControl.get()})
        if (control) control->Stop();
}

void TouchCommunicationEffects::CallBrush(glm::vec3 position) {
    // Each call renews the quarter second, so the brush effect lasts as long as strokes keep
    // coming and ends 0.25 s after the last.
    if (auto* brush = _brushControl.get()) brush->Play(position, 0.25f);
}

void TouchCommunicationEffects::CallSuccess(glm::vec3 position) {
    // The first effect is held at the point for a second, while the second is placed there once
    // and left to itself.
    if (auto* first = _succeedControl.get()) first->Play(position, 1.0f);
    if (auto* second = _succeed2Control.get()) second->Play(position, 0.0f);
}

// ---- HUD

void TouchCommunicationHUD::OpenHUD(engine::GameObject* leftHand, engine::GameObject* rightHand, bool handheld) {
    _leftHandObject = leftHand;
    _rightHandObject = rightHand;
    _isHandheld = handheld;
    _openUpdate = true;
}

// Does its work only on the first frame after OpenHUD. The hands and the pet's data are handed
// over before SetupButton is called.
void TouchCommunicationHUD::Update() {
    if (!_openUpdate) return;
    if (HUDPrefab) {
        engine::GameObject* overlay = engine::Instantiate(HUDPrefab, gameObject());
        _touchController = overlay ? overlay->GetComponentInChildren<TouchPetController>(true) : nullptr;
        HUDPrefab.reset();  // one overlay per touch mode
        if (TouchPetController* controller = _touchController.get()) {
            AssignHands();
            if (_dataAccessor) controller->PetStatusFillIn(_dataAccessor);
            controller->SetupButton();
        }
    }
    _openUpdate = false;
}

void TouchCommunicationHUD::AssignHands() {
    TouchPetController* controller = _touchController.get();
    if (controller == nullptr) return;
    // In handheld mode both slots get the right hand object, so the left slot drives the same
    // hand.
    controller->LeftHandObj = _isHandheld ? _rightHandObject : _leftHandObject;
    controller->RightHandObj = _rightHandObject;
}

void TouchCommunicationHUD::CloseHUD() {
    if (TouchPetController* controller = _touchController.get()) {
        controller->HideAllWindow();
        controller->LeftHandObj = nullptr;
        controller->RightHandObj = nullptr;
    }
    // Also cancels an OpenHUD that Update has not yet acted on.
    _openUpdate = false;
}

void TouchCommunicationHUD::SetHandheld(bool handheld) {
    _isHandheld = handheld;
    // Has no effect before the overlay exists. Update assigns the hands from the stored flag once
    // it is built.
    AssignHands();
}

void TouchCommunicationHUD::SetCommunicationTarget(engine::GameObject* pet, AnimalDataAccessorPtr accessor) {
    _targetAnimal = pet;
    _dataAccessor = std::move(accessor);
    // The accessor has been moved into the member, so the parameter must not be read from here on.
    // If there is no overlay yet, Update passes the data on when it creates one.
    if (_initialized && _touchController && _dataAccessor) _touchController->PetStatusFillIn(_dataAccessor);
}

// ---- vibration

void TouchCommunicationVibration::VibrationImpl::Change(const VibrationSettings& setting) {
    // The timers are left alone, so a pulse or pause in progress runs out before the new setting
    // is used. The loop count is copied because Advance counts it down.
    _currentSetting = setting;
    _loopCount = setting.LoopCount;
}

void TouchCommunicationVibration::VibrationImpl::Clear() {
    _currentSetting = VibrationSettings{};
    _intervalTimer = 0.0f;
    // Advance silences the motor only as a pulse runs out, so a tiny remainder is left for it to
    // use up. With 0 here that step would be skipped and the amplitude would stay as it is.
    _continueTime = 0.001f;  // the running pulse ends on the next frame
    _loopCount = 0;
}

// Each frame does one of three things: run down the pulse, run down the pause, or start the next
// pulse. The pause timer is set with the pulse but counts only after it has ended.
void TouchCommunicationVibration::VibrationImpl::Advance(float dt) {
    if (_continueTime > 0.0f) {
        _continueTime -= dt;
        if (_continueTime <= 0.0f) {
            Amplitude = glm::vec2(0.0f);
            Frequency = glm::vec2(160.0f, 320.0f);
        }
    } else if (_intervalTimer >= 0.0f) {
        _intervalTimer -= dt;
    } else if (_currentSetting.ContinueTime != 0.0f) {
        _continueTime = _currentSetting.ContinueTime;
        Amplitude = _currentSetting.Amplitude;
        Frequency = _currentSetting.Frequency;
        // The count is of repeats, not pulses: a LoopCount of 2 gives three pulses, the last one
        // starting when the count is 0. A negative count is never reduced, so it repeats until the
        // setting is changed or cleared.
        if (_loopCount != 0) {
            _intervalTimer = _currentSetting.IntervalTime;
            if (_loopCount > 0) --_loopCount;
        } else {
            _intervalTimer = 0.0f;
            _currentSetting = VibrationSettings{};
        }
    }
}

void TouchCommunicationVibration::ChangePattern(VibrationImpl& side, TouchCommunicationVibrationPattern pattern) {
    // While play is off each request turns into IDLE, so callers need not check the state
    // themselves.
    if (!_isPlay) pattern = TouchCommunicationVibrationPattern::IDLE;
    switch (pattern) {
        case TouchCommunicationVibrationPattern::IDLE: side.Change(VibrationSettings::Basic()); break;
        case TouchCommunicationVibrationPattern::WEAK: side.Change(WeakVibSetting); break;
        case TouchCommunicationVibrationPattern::MIDDLE: side.Change(MiddleVibSetting); break;
        case TouchCommunicationVibrationPattern::STRONG: side.Change(StrongVibSetting); break;
    }
}

void TouchCommunicationVibration::ChangePatternBoth(TouchCommunicationVibrationPattern pattern) {
    ChangePatternLeft(pattern);
    ChangePatternRight(pattern);
}

void TouchCommunicationVibration::StopVibration() {
    // Clearing both sides lets the next Update silence them, and turning play off keeps later
    // pattern requests from starting them again.
    _leftVibration.Clear();
    _rightVibration.Clear();
    _isPlay = false;
}

void TouchCommunicationVibration::Update() {
    const float dt = engine::Time::deltaTime();
    _leftVibration.Advance(dt);
    _rightVibration.Advance(dt);
}

void RegisterTouchCommunicationEffectTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TouchCommunicationEffectControl>("TouchCommunicationEffectControl");
    ComponentRegistry::Register<TouchCommunicationEffects>("TouchCommunicationEffects")
        .Field("SucceedParticle", &TouchCommunicationEffects::SucceedParticle)
        .Field("Succeed2Particle", &TouchCommunicationEffects::Succeed2Particle)
        .Field("BrushParticle", &TouchCommunicationEffects::BrushParticle);
    ComponentRegistry::Register<TouchCommunicationHUD>("TouchCommunicationHUD")
        .Field("HUDPrefab", &TouchCommunicationHUD::HUDPrefab);
    using Vibration = TouchCommunicationVibration;
    // Builds one loader per setting from a member pointer, so the three strengths share the same
    // parsing. A key missing from the data keeps the value the setting already has.
    auto setting = [](Vibration::VibrationSettings Vibration::*member) {
        return std::function<void(Vibration&, const nlohmann::json&)>([member](Vibration& v, const nlohmann::json& j) {
            Vibration::VibrationSettings& s = v.*member;
            s.Amplitude = j.value("Amplitude", s.Amplitude);
            s.Frequency = j.value("Frequency", s.Frequency);
            s.ContinueTime = j.value("ContinueTime", s.ContinueTime);
            s.LoopCount = j.value("LoopCount", s.LoopCount);
            s.IntervalTime = j.value("IntervalTime", s.IntervalTime);
        });
    };
    ComponentRegistry::Register<Vibration>("TouchCommunicationVibration")
        .Field("WeakVibSetting", setting(&Vibration::WeakVibSetting))
        .Field("MiddleVibSetting", setting(&Vibration::MiddleVibSetting))
        .Field("StrongVibSetting", setting(&Vibration::StrongVibSetting));
}

}  // namespace Morvane
