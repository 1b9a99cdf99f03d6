#pragma once
// Three screens of the voice-trick mode: CUIVoiceRecord records a spoken command for the current
// trick and registers it (pet id 0), CUIVoicePreview plays the stored or the fresh recording,
// CUIActionPreview turns the camera onto the pet so the player can try commands on it.
// The rules: registering counts one Traning achievement and saves the voice files and the user
// file; the fresh recording's preview returns to the record screen, which asks again; a shown
// screen keeps its back-key handler registered.
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "voice/CVoiceRecognition.h"

namespace Morvane {

class VoiceNoiseAdjuster;

class CUIVoiceRecord : public CVoiceUI {
public:
    enum class EDialogKind { RecordSuccess = 0, RecordFailure = 1 };

    engine::Ref<engine::Button> m_ReturnButton, m_StartRecordingButton, m_StopRecordingButton, m_VoicePreviewButton;
    engine::Ref<VoiceNoiseAdjuster> _voiceNoiseAdjuster;
    engine::Ref<engine::GameObject> m_ButtonPlayImage;
    engine::Ref<engine::Image> m_ButtonGauge;
    engine::Ref<engine::GameObject> m_CountDownObject;

    void SetUp(CVoiceRecognition* parent) override;
    void Terminate() override;
    void SetDelegate() override;
    bool IsRecorded() const { return m_IsRecorded; }

protected:
    void OnBackButton() override;

private:
    void Shown();
    void Listen(bool on);
    void OnStartRecording(const std::any& arg);
    void OnStopRecording(const std::any& arg);
    void OnVoiceRecorded(const std::any& arg);
    void OnAnswer(bool yes);
    engine::Routine CountDown();

    engine::Ref<engine::Animator> m_CountDownAnimator;
    bool m_IsRecorded = false;
    bool _listening = false;
    bool _isTutorialPlayed = false;
    int _question = 0;
    CVoiceRecognition::EState _state = CVoiceRecognition::EState::SelectAction;
};

class CUIVoicePreview : public CVoiceUI {
public:
    engine::Ref<engine::Button> m_ReturnButton, m_PlayButton;

    void SetUp(CVoiceRecognition* parent) override;
    void SetDelegate() override;
    void SetReturnState(CVoiceRecognition::EState state) { m_ReturnState = state; }

protected:
    void OnBackButton() override;

private:
    CVoiceRecognition::EState m_ReturnState = CVoiceRecognition::EState::SelectAction;
};

class CUIActionPreview : public CVoiceUI {
public:
    engine::Ref<engine::Button> m_ReturnButton;
    float m_RotateSpeed = 20.0f;

    void SetUp(CVoiceRecognition* parent) override;
    void SetDelegate() override;

protected:
    void OnBackButton() override;
};

void RegisterVoiceScreens();

}  // namespace Morvane
