/*
 * Implements the record screen and the two preview screens, which talk to the recorder mainly
 * through events. On the record screen a start request leads to the count-down, whose end lets the
 * recorder begin; the recorder's result then opens a question, and the answer stores the voice,
 * keeps the screen open or returns to the selection. A preview of a fresh recording interrupts
 * that question, and coming back replays the successful result so that it is asked again.
 */
#include "voice/CVoiceScreens.h"

#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "progress/tutorial/Tutorial.h"
#include "save/CVoiceUtil.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "save/VoiceData.h"
#include "voice/CVoiceAnalizer.h"
#include "voice/CVoiceInputManager.h"
#include "voice/VoiceNoiseAdjuster.h"
#include "voice/VoiceScreenParts.h"

namespace Morvane {

using namespace VoiceScreen;
using Type = EventNotifier::Type;
using EState = CVoiceRecognition::EState;

// ---- record screen

void CUIVoiceRecord::SetUp(CVoiceRecognition* parent) {
    CVoiceUI::SetUp(parent);
    CVoiceInputManager::RecordingGauge(m_ButtonGauge.get());
    if (m_CountDownObject) m_CountDownAnimator = m_CountDownObject->GetComponent<engine::Animator>();
    Bind(m_ReturnButton.get(), [this] { OnBackButton(); });
    Show(m_VoicePreviewButton.get(), false);
    LabelChild(m_VoicePreviewButton.get(), "Voice_VoicePreview");
    Bind(m_VoicePreviewButton.get(), [this] {
        if (!m_Parent) return;
        // Raised before the dialog is hidden, so an answer caused by the hiding no longer matches.
        // If question 3 was open, the counter is now 4, and the question asked on return becomes
        // 5.
        ++_question;  // the open question is asked again on the way back
        EventNotifier::Notify(Type::UI_HideYesNoDialog);
        m_Parent->IsTempPreview = true;
        m_Parent->SetVoicePreviewReturnState(EState::VoiceRecord);
        m_Parent->SwitchUITo(EState::VoicePreview);
    });
    Bind(m_StartRecordingButton.get(), [this] {
        // The player cannot leave with the back key during the count-down and the recording. The
        // event also reaches this screen's own OnStartRecording.
        RemoveBackKey();
        EventNotifier::Notify(Type::UI_OnStartRecordingRequested, true);
    });
    Bind(m_StopRecordingButton.get(), [this] {
        // During the count-down the recorder has not begun, so there is nothing to stop yet.
        if (!InCountDown(m_CountDownAnimator.get())) EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
    });
    SetActive(false);
}

void CUIVoiceRecord::SetDelegate() {
    m_OnActivated = [this](bool on) {
        if (!on) {
            Show(m_StartRecordingButton.get(), false);
            Show(m_StopRecordingButton.get(), true);
            Show(_voiceNoiseAdjuster.get(), false);
            Show(m_VoicePreviewButton.get(), false);
            Listen(false);
            RemoveBackKey();
            return;
        }
        // The gauge is a single static slot shared by the screens, so this one claims it again at
        // each showing.
        CVoiceInputManager::RecordingGauge(m_ButtonGauge.get());
        // While the tutorial plays, the screen has neither listeners nor the back key; Shown adds
        // them when it ends.
        if (!_isTutorialPlayed && UserData::PlayTutorial(TutorialType::Training2)) {
            _isTutorialPlayed = true;
            Show(m_StopRecordingButton.get(), false);
            engine::Ref<CUIVoiceRecord> self(this);
            Tutorial::Play(TutorialType::Training2, [self] {
                // The tutorial may end after this screen was hidden or destroyed.
                if (self && self->m_IsActivated) self->Shown();
            }, {}, "Button_Minus_HowToPlay");
            return;
        }
        Shown();
    };
}

// The preview button stays hidden here; a successful UI_OnVoiceRecorded brings it up.
void CUIVoiceRecord::Shown() {
    Show(m_StartRecordingButton.get(), true);
    Show(m_StopRecordingButton.get(), false);
    Show(_voiceNoiseAdjuster.get(), true);
    Show(m_VoicePreviewButton.get(), false);
    Listen(true);
    AddBackKey();
}

void CUIVoiceRecord::Listen(bool on) {
    using D = EventNotifier::WeakDelegate;
    const std::pair<Type, D> listeners[] = {
        {Type::UI_OnStartRecordingRequested, D::Bind(this, &CUIVoiceRecord::OnStartRecording)},
        {Type::UI_OnStopRecorgingRequested, D::Bind(this, &CUIVoiceRecord::OnStopRecording)},
        {Type::UI_OnVoiceRecorded, D::Bind(this, &CUIVoiceRecord::OnVoiceRecorded)}};
    // _listening makes repeated calls harmless. It changes only after the loop, because the three
    // entries must all be tested against the old value.
    for (const auto& [type, d] : listeners) {
        if (on && !_listening) EventNotifier::AddListener(type, d);
        if (!on && _listening) EventNotifier::RemoveListener(type, d);
    }
    _listening = on;
}

engine::Routine CUIVoiceRecord::CountDown() {
    co_await VoiceScreen::CountDown(m_CountDownObject, m_CountDownAnimator);
    EventNotifier::Notify(Type::UI_OnOutCountDown);  // the recorder starts
    Wave(true);
}

// The bool of the request is not read: while this screen is active, each start request goes
// through the count-down.
void CUIVoiceRecord::OnStartRecording(const std::any&) {
    if (!m_IsActivated) return;
    WithMicrophone(*this, [this] {
        StartRoutine(CountDown());
        Show(m_StartRecordingButton.get(), false);
        Show(m_StopRecordingButton.get(), true);
        Show(m_ButtonPlayImage.get(), false);
        Show(m_ReturnButton.get(), false);
        Show(_voiceNoiseAdjuster.get(), false);
    });
}

// Undoes the button changes made by OnStartRecording and empties the gauge.
void CUIVoiceRecord::OnStopRecording(const std::any&) {
    if (!m_IsActivated) return;
    Wave(false);
    Show(m_StartRecordingButton.get(), true);
    Show(m_ButtonPlayImage.get(), true);
    Show(m_ReturnButton.get(), true);
    Show(_voiceNoiseAdjuster.get(), true);
    Show(m_StopRecordingButton.get(), false);
    if (m_ButtonGauge) m_ButtonGauge->fillAmount = 0.0f;
}

void CUIVoiceRecord::OnVoiceRecorded(const std::any& arg) {
    if (!m_IsActivated) return;
    RemoveBackKey();
    const int32_t* value = std::any_cast<int32_t>(&arg);
    // An argument of another type counts as 0, a failed recording.
    const int32_t result = value ? *value : 0;
    m_IsRecorded = result == 1;
    // With -1 nothing was recorded, so a permission message takes the place of the question.
    if (result == -1) {
        PermissionUtility* permission = PermissionUtility::Instance();
        PermissionMessage(permission ? static_cast<int>(permission->IsHasMicrophonePermission()) : 0);
    } else {
        const int question = ++_question;
        engine::Ref<CUIVoiceRecord> self(this);
        // The listener is added before the question opens, so no answer is missed. It remembers
        // its own number: if listeners for questions 3 and 5 are both waiting, one answer reaches
        // both, but only number 5 acts on it.
        EventNotifier::AddOneListener(Type::UI_OnOutYesNoDialog, [self, question](const std::any& a) {
            const bool* yes = std::any_cast<bool>(&a);
            if (self && self->_question == question && self->m_IsActivated) self->OnAnswer(yes && *yes);
        });
        Ask(result == 1 ? "Voice_RegistSuccess" : "Voice_RegistFailure");
    }
    Show(m_VoicePreviewButton.get(), m_IsRecorded);
}

// After a good recording, yes stores it and no stays here for another try. After a failed one, no
// returns to the selection and yes leaves the screen as it is.
void CUIVoiceRecord::OnAnswer(bool yes) {
    if (!m_Parent) return;
    if (m_IsRecorded && yes) {
        if (auto sample = CVoiceInputManager::VoiceSample())
            CVoiceAnalizer::RegistVoice(m_Parent->CurrentAction(), *sample, 0);
        // The voice is registered before the switch because the selection screen works out its
        // check marks while it is being shown.
        m_Parent->SwitchUITo(EState::SelectAction);
        UserData::AddAchievementCount(AchievementType::Traning, 1);
        VoiceData::SaveAsync(nullptr);
        UserData::DoAutoSave();
    } else if (m_IsRecorded) {
        Show(m_VoicePreviewButton.get(), false);
        AddBackKey();
    } else if (!yes) {
        m_Parent->SwitchUITo(EState::SelectAction);
    }
}

void CUIVoiceRecord::OnBackButton() {
    Audio::PlaySE(Audio::SystemSE().back);
    if (m_Parent) m_Parent->SwitchUITo(_state);
}

void CUIVoiceRecord::Terminate() {
    Listen(false);
    CVoiceUI::Terminate();
    SystemData::SaveAsync(nullptr);  // keeps the noise level set on this screen
}

// ---- voice preview

void CUIVoicePreview::SetUp(CVoiceRecognition* parent) {
    CVoiceUI::SetUp(parent);
    Bind(m_ReturnButton.get(), [this] { OnBackButton(); });
    Bind(m_PlayButton.get(), [this] {
        if (!m_Parent) return;
        // The temporary case is tested first: a recording not yet registered must be playable even
        // when the trick has no stored voice.
        if (m_Parent->IsTempPreview) return EventNotifier::Notify(Type::UI_OnVoicePreviewRequestedTemp);
        if (!CVoiceUtil::IsValid(m_Parent->CurrentAction())) return Popup("Voice_PleaseRegistVoice");
        EventNotifier::Notify(Type::UI_OnVoicePreviewRequested, m_Parent->CurrentAction());
    });
    SetActive(false);
}

void CUIVoicePreview::SetDelegate() {
    m_OnActivated = [this](bool on) {
        CCommonVoiceUIController::WaveActivate(on);
        if (on) AddBackKey();
    };
}

void CUIVoicePreview::OnBackButton() {
    RemoveBackKey();
    Audio::PlaySE(Audio::SystemSE().back);
    if (!m_Parent) return;
    // The switch has to come before the event below. The record screen ignores results while it is
    // inactive, so in the reverse order the question would not come back.
    m_Parent->SwitchUITo(m_ReturnState);
    if (m_Parent->IsTempPreview) {
        // Cleared so that the next preview opened from the selection plays the stored voice.
        m_Parent->IsTempPreview = false;
        EventNotifier::Notify(Type::UI_OnVoiceRecorded, int32_t{1});
    }
}

// ---- action preview

void CUIActionPreview::SetUp(CVoiceRecognition* parent) {
    CVoiceUI::SetUp(parent);
    Bind(m_ReturnButton.get(), [this] { OnBackButton(); });
    SetActive(false);
}

void CUIActionPreview::SetDelegate() {
    m_OnActivated = [this](bool on) {
        if (on) AddBackKey();
        // The handler already runs once from SetUp, when the controller may not have built its
        // camera, hence the null test. Showing the screen starts the camera movement and hiding it
        // stops it.
        if (OffsetRotationCamera* camera = m_Parent ? m_Parent->RotationCamera() : nullptr) camera->StartMove(on, glm::vec3(0.0f));
    };
}

void CUIActionPreview::OnBackButton() {
    RemoveBackKey();
    Audio::PlaySE(Audio::SystemSE().back);
    if (m_Parent) m_Parent->SwitchUITo(EState::SelectAction);
}

void RegisterVoiceScreens() {
    using engine::ComponentRegistry;
    using R = CUIVoiceRecord;
    // The strings are the keys for supplied field values and have to stay in step with that data.
    ComponentRegistry::Register<R>("CUIVoiceRecord")
        .Field("m_ReturnButton", &R::m_ReturnButton)
        .Field("m_StartRecordingButton", &R::m_StartRecordingButton)
        .Field("_voiceNoiseAdjuster", &R::_voiceNoiseAdjuster)
        .Field("m_StopRecordingButton", &R::m_StopRecordingButton)
        .Field("m_ButtonPlayImage", &R::m_ButtonPlayImage)
        .Field("m_ButtonGauge", &R::m_ButtonGauge)
        .Field("m_CountDownObject", &R::m_CountDownObject)
        .Field("m_VoicePreviewButton", &R::m_VoicePreviewButton);
    ComponentRegistry::Register<CUIVoicePreview>("CUIVoicePreview")
        .Field("m_ReturnButton", &CUIVoicePreview::m_ReturnButton)
        .Field("m_PlayButton", &CUIVoicePreview::m_PlayButton);
    ComponentRegistry::Register<CUIActionPreview>("CUIActionPreview")
        .Field("m_ReturnButton", &CUIActionPreview::m_ReturnButton)
        .Field("m_RotateSpeed", &CUIActionPreview::m_RotateSpeed);
}

}  // namespace Morvane
