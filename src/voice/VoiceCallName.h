#pragma once
// VoiceCallName: name calling, a room mode. The player records the pet's name in their own voice
// (one sample in the pet's name slot of the voice table) and then calls the pet: a call is a new
// recording that the recogniser compares with every stored voice, and any match makes the pet
// react (VoiceCallNameAnimal) and pays the call's points, one Action achievement count and the
// training analytics. The mode shows one of its five screens at a time (UIVoiceCallName*), holds
// the pet away from its mind for its whole life and keeps a fixed camera on it.
// The rules: loadedNotify runs once the entry wipe covers the screen, finishNotify once when the
// mode ends (the top screen's return, or the pet walking away); after the end no screen answers
// the back key. A pet for which no name slot is free (all 26 held by other pets) has no name
// to call, and storing a recording for it fails with the failure message: nothing is stored.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "content/EActions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/AnimalDataAccessor.h"
#include "voice/VoiceCallNameParameter.h"

namespace Morvane {

class OffsetRotationCamera;
class VoiceCallNameAnimal;
class VoiceCallName;
class UIVoiceCallNameTop;
class UIVoiceCallNameCall;
class UIVoiceCallNameRegister;
class UIVoiceCallNameRecord;
class UIVoiceCallNamePreview;

// The base of the five screens: shown and hidden through SetActive, which runs the screen's
// own handler (installed by SetDelegate).
class UIVoiceCallNameBase : public engine::Behaviour {
public:
    virtual void Setup(VoiceCallName* parent);
    virtual void Terminate();
    virtual void SetDelegate() {}
    void SetActive(bool active);
    bool IsActivated() const { return _isActivated; }
    // Takes the screen's back-key handler off the back key.
    void RemoveBackKey();

protected:
    void AddBackKey();
    virtual void OnBackButton() {}

    VoiceCallName* _parent = nullptr;
    std::function<void(bool)> _onActivated;
    int _backState = 0;
    bool _isActivated = false;
};

class VoiceCallName : public engine::Behaviour {
public:
    static constexpr const char* kName = "VoiceCallName";
    static constexpr const char* kSucceedBone = "Spine2";
    enum class UIState { TopMenu = 0, CallName = 1, Register = 2, VoiceRecord = 3, VoicePreview = 4, None = 5 };

    std::shared_ptr<const VoiceCallNameParameter> _parameter;
    std::shared_ptr<engine::TemplateAsset> _succeedParticle;
    engine::Ref<UIVoiceCallNameTop> _topMenu;
    engine::Ref<UIVoiceCallNameCall> _callMenu;
    engine::Ref<UIVoiceCallNameRegister> _registerMenu;
    engine::Ref<UIVoiceCallNameRecord> _voiceRecord;
    engine::Ref<UIVoiceCallNamePreview> _voicePreview;
    std::shared_ptr<engine::TemplateAsset> _petinfoPrefab;
    engine::Ref<engine::GameObject> _petinfoRoot;
    glm::vec3 _relativePosition{0.0f};
    glm::vec3 _relativeRotation{0.0f};
    engine::Ref<engine::GameObject> _inputRange;

    void StartVoiceCallName(engine::GameObject* targetAnimal, AnimalDataAccessorPtr accessor,
                            std::function<void()> loadedNotify, std::function<void()> finishNotify);

    void SwitchUITo(UIState state);
    UIState CurrentState() const { return _currentState; }
    int AnimalID() const { return _accessor ? _accessor->Data().id : 0; }
    EActions CurrentAction() const { return _targetAction; }
    // Whether the name slot is a slot of the voice table (false when none was free).
    bool HasNameSlot() const;
    bool IsTempPreview() const { return _isTempPreview; }
    void SetTempPreview(bool on) { _isTempPreview = on; }
    void SetVoicePreviewReturnState(UIState state);
    void BackToMainMenu() { _isBackToMenu = true; }
    void SetCameraEnable(bool enable);

    // Stores the last recording as the pet's name and saves it; false when the pet has no slot.
    bool RegisterName();
    void NotifyMatchResult(bool isMatch);

    VoiceCallNameAnimal* AnimalMove() const;
    engine::GameObject* TargetAnimal() const { return _targetAnimal.get(); }
    bool IsRunning() const { return _running; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OnStartVoiceCallName(std::function<void()> loadedNotify);
    engine::Routine OnCameraControll();
    engine::Routine OnCallSucceedParticle();
    void ResetCamera();
    void PetStatusFillIn();
    UIVoiceCallNameBase* ScreenOf(UIState state) const;
    void ForEachScreen(const std::function<void(UIVoiceCallNameBase&)>& f) const;

    std::function<void()> _finishNotify;
    engine::Ref<engine::GameObject> _targetAnimal;
    engine::Ref<VoiceCallNameAnimal> _animalMove;
    AnimalDataAccessorPtr _accessor;
    EActions _targetAction = EActions::Sit_Idle;
    engine::Ref<UIVoiceCallNameBase> _currentUI;
    UIState _currentState = UIState::None;
    engine::Ref<engine::GameObject> _petinfoInstance;
    bool _isTempPreview = false;
    bool _isBackToMenu = false;
    bool _isTutorialWait = false;
    bool _running = false;
    engine::Ref<OffsetRotationCamera> _rotationCamera;
    engine::Ref<engine::GameObject> _particleInstance;
};

}  // namespace Morvane
