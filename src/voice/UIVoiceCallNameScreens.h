#pragma once
// The five screens of name calling: the top menu (call or register), the call screen (a call is
// recorded and recognised), the register screen (record a new name or hear the stored one), the
// record screen (record the name, hear it, keep it) and the preview screen (play the stored name
// or the recording just made). They drive the recorder by events; the count-down object's
// animator holds "Countdown_In" while the bool "In" is set.
// The rules: a shown screen keeps its back-key handler registered and a hidden one none; each
// screen's tutorial plays at most once per mode; nothing is recorded without the microphone
// permission (the permission messages say why).
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "voice/VoiceCallName.h"

namespace Morvane {

class VoiceNoiseAdjuster;

// What the call and record screens share: the count-down, the wave display and the gauge.
class UIVoiceCallNameRecording : public UIVoiceCallNameBase {
public:
    engine::Ref<engine::Image> _buttonGauge;
    engine::Ref<engine::GameObject> _countDownObject;

protected:
    // Shows the count-down object and waits while its animator holds "Countdown_In".
    engine::Routine CountDown();
    bool InCountDown() const;
    void Gauge(float fill);

    engine::Ref<engine::Animator> _countDownAnimator;
};

class UIVoiceCallNameTop : public UIVoiceCallNameBase {
public:
    engine::Ref<engine::Button> _returnButton, _callButton, _registerButton;
    engine::Ref<engine::Text> _callButtonText, _registerButtonText;
    bool _isCheckValidVoiceInEditor = false;

    void Setup(VoiceCallName* parent) override;
    void SetDelegate() override;
    void PlayTutorialLock(bool isLock);

protected:
    void OnBackButton() override;
};

class UIVoiceCallNameCall : public UIVoiceCallNameRecording {
public:
    engine::Ref<engine::Button> _returnButton, _startButton;

    void Setup(VoiceCallName* parent) override;
    void SetDelegate() override;
    void Terminate() override;
    void NotifyEndVoice(const std::any& arg);
    bool IsInputting() const { return _isInputting; }
    bool IsCountdown() const { return _isCountdown; }

protected:
    void OnBackButton() override;
    void OnDisable() override;

private:
    void OnStart();
    engine::Routine CountDownAndCall();
    void StopListening();
    void Reset();

    bool _isInputting = false;
    bool _isCountdown = false;
    engine::RoutineHandle _countdownProc;
    bool _isTutorialPlayed = false;
};

class UIVoiceCallNameRegister : public UIVoiceCallNameBase {
public:
    engine::Ref<engine::Button> _returnButton, _recordButton, _previewButton;
    engine::Ref<engine::Text> _recordButtonText, _previewButtonText;
    bool _isCheckValidVoiceInEditor = false;

    void Setup(VoiceCallName* parent) override;
    void SetDelegate() override;
    void Terminate() override;

protected:
    void OnBackButton() override;

private:
    void OnRecord();
    void OnPreview();
    void OnOutDialog(const std::any& arg);

    bool _asking = false;
    bool _isTutorialPlayed = false;
};

class UIVoiceCallNameRecord : public UIVoiceCallNameRecording {
public:
    engine::Ref<engine::Button> _returnButton, _startRecordingButton, _stopRecordingButton, _voicePreviewButton;
    engine::Ref<VoiceNoiseAdjuster> _voiceNoiseAdjuster;
    engine::Ref<engine::GameObject> _buttonPlayImage;

    void Setup(VoiceCallName* parent) override;
    void SetDelegate() override;
    void Terminate() override;
    bool IsRecorded() const { return _isRecorded; }

protected:
    void OnBackButton() override;

private:
    void Listen(bool on);
    void ShowIdle();
    void OnStartButton();
    void OnStopButton();
    void OnPreviewButton();
    void OnStartRecording(const std::any& arg);
    void OnStopRecording(const std::any& arg);
    void OnVoiceRecorded(const std::any& arg);
    void OnOutDialog(bool yes);
    engine::Routine CountDownAndRecord();

    bool _isRecorded = false;
    bool _listening = false;
    bool _isTutorialPlayed = false;
    // Each asked question answers once; a question the screen no longer waits for is ignored.
    int _question = 0;
};

class UIVoiceCallNamePreview : public UIVoiceCallNameBase {
public:
    engine::Ref<engine::Button> _returnButton, _playButton;

    void Setup(VoiceCallName* parent) override;
    void SetDelegate() override;
    void SetReturnState(VoiceCallName::UIState state) { _backState = static_cast<int>(state); }

protected:
    void OnBackButton() override;

private:
    void OnPlay();
};

void RegisterVoiceCallNameScreens();

}  // namespace Morvane
