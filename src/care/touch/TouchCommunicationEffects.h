#pragma once
// The touch mode's feedback: particle effects at the hand (two success effects and the brush
// effect, each driven by a TouchCommunicationEffectControl that can follow a transform or stay at a
// point for a while), the overlay HUD created once on demand, and the vibration pulse trains per
// hand. The rule: a timed effect stops by itself once its time has run out; the vibration values
// are observable state only (nothing here drives a device), and StopVibration is final.
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "care/touch/TouchCommunicationTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class TouchPetController;

class TouchCommunicationEffectControlBase : public engine::Behaviour {
public:
    virtual void Play(engine::Transform* connect, float time);
    virtual void Play(glm::vec3 position, float time);
    virtual void Play();  // a running effect is not restarted
    virtual void Stop();
};

class TouchCommunicationEffectControl : public TouchCommunicationEffectControlBase {
public:
    using TouchCommunicationEffectControlBase::Play;
    void Play(engine::Transform* connect, float time) override;
    void Play(glm::vec3 position, float time) override;
    void Stop() override;

    bool IsFollowing() const { return _follow.IsRunning(); }
    float ContinueTime() const { return _continueTime; }

private:
    engine::Routine Follow(glm::vec3 offset);
    void Place(glm::vec3 position);

    float _continueTime = 0.25f;
    engine::Ref<engine::Transform> _connectTransform;
    glm::vec3 _offsetPosition{0.0f};
    engine::RoutineHandle _follow;
};

class TouchCommunicationEffects : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> SucceedParticle, Succeed2Particle, BrushParticle;

    void SetCommunicationTarget(engine::GameObject* pet);
    void StopAll();
    void CallBrush(glm::vec3 position);    // stays at the latest point, stops 0.25 s after the last call
    void CallSuccess(glm::vec3 position);  // effect 1 for 1 s, effect 2 once

    TouchCommunicationEffectControl* SucceedControl() const { return _succeedControl.get(); }
    TouchCommunicationEffectControl* Succeed2Control() const { return _succeed2Control.get(); }
    TouchCommunicationEffectControl* BrushControl() const { return _brushControl.get(); }

protected:
    void Start() override;

private:
    engine::Ref<TouchCommunicationEffectControl> Create(const std::shared_ptr<engine::TemplateAsset>& particle);

    engine::Ref<TouchCommunicationEffectControl> _succeedControl, _succeed2Control, _brushControl;
    bool _initialized = false;
    engine::Ref<engine::GameObject> _targetAnimal;
};

class TouchCommunicationHUD : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> HUDPrefab;

    void OpenHUD(engine::GameObject* leftHand, engine::GameObject* rightHand, bool handheld);
    void CloseHUD();
    void SetHandheld(bool handheld);
    void SetCommunicationTarget(engine::GameObject* pet, AnimalDataAccessorPtr accessor);
    void SetVisibleExchangeButton(bool show) { _isShowExchangeButton = show; }

    TouchPetController* TouchController() const { return _touchController.get(); }
    bool IsShowExchangeButton() const { return _isShowExchangeButton; }

protected:
    void Start() override { _initialized = true; }
    void Update() override;

private:
    void AssignHands();

    engine::Ref<TouchPetController> _touchController;
    engine::Ref<engine::GameObject> _targetAnimal;
    AnimalDataAccessorPtr _dataAccessor;
    engine::Ref<engine::GameObject> _leftHandObject, _rightHandObject;
    bool _isHandheld = false;
    bool _openUpdate = false;
    bool _isShowExchangeButton = true;
    bool _initialized = false;
};

class TouchCommunicationVibration : public engine::Behaviour {
public:
    struct VibrationSettings {
        glm::vec2 Amplitude{0.0f};
        glm::vec2 Frequency{0.0f};
        float ContinueTime = 0.0f;  // seconds of one pulse
        int LoopCount = 0;          // repeats after the first pulse; negative: endless
        float IntervalTime = 0.0f;  // seconds between pulses
        static VibrationSettings Basic() { return {{0.0f, 0.0f}, {160.0f, 320.0f}, 0.0f, 0, 0.0f}; }
    };

    class VibrationImpl {
    public:
        void Change(const VibrationSettings& setting);
        void Clear();
        void Advance(float dt);

        glm::vec2 Amplitude{0.0f, 0.0f};
        glm::vec2 Frequency{160.0f, 320.0f};

    private:
        VibrationSettings _currentSetting;
        float _continueTime = 0.0f;
        float _intervalTimer = 0.0f;
        int _loopCount = 0;
    };

    VibrationSettings WeakVibSetting = VibrationSettings::Basic();
    VibrationSettings MiddleVibSetting = VibrationSettings::Basic();
    VibrationSettings StrongVibSetting = VibrationSettings::Basic();

    void ChangePatternLeft(TouchCommunicationVibrationPattern pattern) { ChangePattern(_leftVibration, pattern); }
    void ChangePatternRight(TouchCommunicationVibrationPattern pattern) { ChangePattern(_rightVibration, pattern); }
    void ChangePatternBoth(TouchCommunicationVibrationPattern pattern);
    void StopVibration();

    const VibrationImpl& LeftVibration() const { return _leftVibration; }
    const VibrationImpl& RightVibration() const { return _rightVibration; }

protected:
    void Update() override;

private:
    void ChangePattern(VibrationImpl& side, TouchCommunicationVibrationPattern pattern);

    VibrationImpl _leftVibration, _rightVibration;
    bool _isPlay = true;
};

void RegisterTouchCommunicationEffectTypes();

}  // namespace Morvane
