/*
 * Runs the name-calling screens as states of one VoiceCallName parent, which the screens ask to
 * switch from one to another. Setup installs a show/hide hook, binds the buttons and hides the
 * screen; SetActive then runs that hook, and Terminate cuts the link to the parent. Recording is
 * driven through EventNotifier: the call screen counts down and then requests the start, while the
 * record screen requests the start first and announces the end of the count-down later. A finished
 * recording comes back as a result event, which the record screen turns into a yes/no question
 * and, on yes, a registration.
 */
#include "voice/UIVoiceCallNameScreens.h"

#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "progress/tutorial/Tutorial.h"
#include "save/CVoiceUtil.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "voice/CVoiceInputManager.h"
#include "voice/VoiceNoiseAdjuster.h"
#include "voice/VoiceScreenParts.h"

namespace Morvane {

using namespace VoiceScreen;

namespace {

using Type = EventNotifier::Type;
using State = VoiceCallName::UIState;

constexpr const char* kHowToPlay = "Button_Minus_HowToPlay";

void Sound(const engine::AudioClipPtr& clip) { Audio::PlaySE(clip); }

// A tutorial when it is due and has not played on this screen in this mode.
bool TutorialDue(bool& played, TutorialType type) {
    // The flag is set only when the tutorial is really due, so a screen shown too early can still
    // play it on a later visit. A true result also marks it as played, so ask only when about to
    // play it.
    if (played || !UserData::PlayTutorial(type)) return false;
    played = true;
    return true;
}

}  // namespace

// ---- base

void UIVoiceCallNameBase::Setup(VoiceCallName* parent) {
    // The parent is stored first, then the virtual SetDelegate installs the derived screen's hook.
    // Derived Setup methods call this before their closing SetActive(false), which already runs
    // the hook.
    _parent = parent;
    SetDelegate();
}

// Clearing _parent turns the buttons' actions into no-ops, since they test it before switching
// screens; clearing the hook means a later SetActive only toggles the object.
void UIVoiceCallNameBase::Terminate() {
    RemoveBackKey();
    _parent = nullptr;
    _onActivated = nullptr;
}

// The hook runs before _isActivated changes, so code inside it still reads the previous state.
// Work that needs the new state has to happen after SetActive returns.
void UIVoiceCallNameBase::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (_onActivated) _onActivated(active);
    _isActivated = active;
}

void UIVoiceCallNameBase::AddBackKey() {
    AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, &UIVoiceCallNameBase::OnBackButton);
}

// Removal builds a new handler from the same object and method, so both must match what AddBackKey
// bound.
void UIVoiceCallNameBase::RemoveBackKey() {
    AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, &UIVoiceCallNameBase::OnBackButton);
}

// ---- recording screens' shared parts

engine::Routine UIVoiceCallNameRecording::CountDown() { co_await VoiceScreen::CountDown(_countDownObject, _countDownAnimator); }

bool UIVoiceCallNameRecording::InCountDown() const { return VoiceScreen::InCountDown(_countDownAnimator.get()); }

void UIVoiceCallNameRecording::Gauge(float fill) {
    if (_buttonGauge) _buttonGauge->fillAmount = fill;
}

// ---- top menu

void UIVoiceCallNameTop::Setup(VoiceCallName* parent) {
    UIVoiceCallNameBase::Setup(parent);
    Label(_callButtonText.get(), "CallName_Main");
    Label(_registerButtonText.get(), "CallName_Register");
    Bind(_returnButton.get(), [this] { OnBackButton(); });
    Bind(_callButton.get(), [this] {
        if (!_parent) return;
        // Without a valid stored recording for the current action there is nothing to compare a
        // call with, so the player gets a message and stays on the menu.
        if (!CVoiceUtil::IsValid(_parent->CurrentAction())) return Popup("Voice_PleaseRegistVoice");
        Sound(Audio::SystemSE().selectInChild);
        _parent->SwitchUITo(State::CallName);
    });
    Bind(_registerButton.get(), [this] {
        Sound(Audio::SystemSE().selectInChild);
        if (_parent) _parent->SwitchUITo(State::Register);
    });
    SetActive(false);
}

void UIVoiceCallNameTop::SetDelegate() {
    _onActivated = [this](bool on) { on ? AddBackKey() : RemoveBackKey(); };
}

// Takes the back key away while a tutorial holds the menu. The check on _isActivated matters for
// unlocking: a hidden menu would otherwise get its handler back and react to the key behind
// another screen.
void UIVoiceCallNameTop::PlayTutorialLock(bool isLock) {
    if (!_isActivated) return;
    isLock ? RemoveBackKey() : AddBackKey();
}

void UIVoiceCallNameTop::OnBackButton() {
    Sound(Audio::SystemSE().back);
    if (_parent) _parent->BackToMainMenu();
}

// ---- call screen

void UIVoiceCallNameCall::Setup(VoiceCallName* parent) {
    UIVoiceCallNameBase::Setup(parent);
    _backState = static_cast<int>(State::TopMenu);
    if (_countDownObject) _countDownAnimator = _countDownObject->GetComponent<engine::Animator>();
    Bind(_returnButton.get(), [this] { OnBackButton(); });
    Bind(_startButton.get(), [this] { OnStart(); });
    SetActive(false);
}

void UIVoiceCallNameCall::SetDelegate() {
    _onActivated = [this](bool on) {
        if (!on) return RemoveBackKey();
        // During the tutorial both buttons are hidden, and its end callback shows them again. The
        // callback tests the reference first because the screen may be gone by then.
        if (TutorialDue(_isTutorialPlayed, TutorialType::CallNameStartCall)) {
            Show(_returnButton.get(), false);
            Show(_startButton.get(), false);
            engine::Ref<UIVoiceCallNameCall> self(this);
            Tutorial::Play(TutorialType::CallNameStartCall, [self] {
                if (!self) return;
                Show(self->_returnButton.get(), true);
                Show(self->_startButton.get(), true);
            }, {}, kHowToPlay);
        } else {
            Show(_returnButton.get(), true);
            Show(_startButton.get(), true);
        }
        Reset();
        // The record screen hands over its own gauge in the same way, so this has to be repeated
        // at every show rather than done once in Setup.
        CVoiceInputManager::RecordingGauge(_buttonGauge.get());
        AddBackKey();
    };
}

// Puts the flags and the display back to idle but leaves a running count-down routine alone; a
// caller that may interrupt one must stop it first, as OnBackButton does.
void UIVoiceCallNameCall::Reset() {
    _isInputting = false;
    _isCountdown = false;
    Show(_countDownObject.get(), false);
    Wave(false);
    Gauge(0.0f);
    StopListening();
}

void UIVoiceCallNameCall::StopListening() {
    EventNotifier::RemoveListener(Type::UI_OnStopRecorgingRequested,
                                  EventNotifier::WeakDelegate::Bind(this, &UIVoiceCallNameCall::NotifyEndVoice));
}

// One button serves three situations: during the count-down a press is ignored, so a second
// routine cannot start; during a call it requests the stop; otherwise it starts a new count-down.
void UIVoiceCallNameCall::OnStart() {
    if (_isCountdown) return;
    if (_isInputting) {
        EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);  // the player ends the call early
        return;
    }
    Sound(Audio::SystemSE().selectInChild);
    WithMicrophone(*this, [this] {
        RemoveBackKey();
        _countdownProc = StartRoutine(CountDownAndCall());
    });
}

// The stop listener is added before the start is requested, so a stop raised right after the start
// is not missed. The handle is emptied at the end because the routine is done and OnBackButton
// should have nothing left to stop.
engine::Routine UIVoiceCallNameCall::CountDownAndCall() {
    _isCountdown = true;
    co_await CountDown();
    _isCountdown = false;
    Wave(true);
    Gauge(0.0f);
    EventNotifier::AddListener(Type::UI_OnStopRecorgingRequested,
                               EventNotifier::WeakDelegate::Bind(this, &UIVoiceCallNameCall::NotifyEndVoice));
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    _isInputting = true;
    _countdownProc = engine::RoutineHandle();
}

// Runs for the stop event whoever raised it: the player's second press, the back button, or the
// object being disabled. It removes its own listener, so each call has to add it again in
// CountDownAndCall.
void UIVoiceCallNameCall::NotifyEndVoice(const std::any&) {
    Wave(false);
    Gauge(0.0f);
    StopListening();
    _isInputting = false;
}

void UIVoiceCallNameCall::OnBackButton() {
    // The routine is stopped first, or it would go on to request a recording after the player has
    // left. Reset then clears _isInputting before the switch, so OnDisable does not request a
    // second stop.
    StopRoutine(_countdownProc);
    if (_isInputting) EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
    Reset();
    Sound(Audio::SystemSE().back);
    if (_parent) _parent->SwitchUITo(State::TopMenu);
}

void UIVoiceCallNameCall::OnDisable() {
    // Switched off, the count-down stops with the object; a call being recorded ends at once.
    _isCountdown = false;
    if (_isInputting) EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
}

void UIVoiceCallNameCall::Terminate() {
    // A screen torn down in the middle of a call still has its stop listener registered, since
    // otherwise only NotifyEndVoice or Reset removes it.
    StopListening();
    UIVoiceCallNameBase::Terminate();
}

// ---- register screen

void UIVoiceCallNameRegister::Setup(VoiceCallName* parent) {
    UIVoiceCallNameBase::Setup(parent);
    _backState = static_cast<int>(State::TopMenu);
    Label(_recordButtonText.get(), "CallName_RegisterStart");
    Label(_previewButtonText.get(), "Voice_VoicePreview");
    // This listener stays from Setup to Terminate and hears the answers to other screens' dialogs
    // too; _asking and _isActivated in OnOutDialog filter those out.
    EventNotifier::AddListener(Type::UI_OnOutYesNoDialog,
                               EventNotifier::WeakDelegate::Bind(this, &UIVoiceCallNameRegister::OnOutDialog));
    Bind(_returnButton.get(), [this] { OnBackButton(); });
    Bind(_recordButton.get(), [this] { OnRecord(); });
    Bind(_previewButton.get(), [this] { OnPreview(); });
    SetActive(false);
}

void UIVoiceCallNameRegister::SetDelegate() {
    _onActivated = [this](bool on) {
        if (!on) return RemoveBackKey();
        // Only the object is hidden for the tutorial; the screen still counts as shown, because
        // SetActive sets _isActivated after this hook. The end callback checks that flag so that
        // the object does not reappear once the player has moved to another screen.
        if (TutorialDue(_isTutorialPlayed, TutorialType::CallNameRecording)) {
            gameObject()->SetActive(false);
            engine::Ref<UIVoiceCallNameRegister> self(this);
            Tutorial::Play(TutorialType::CallNameRecording, [self] {
                if (self && self->_isActivated) self->gameObject()->SetActive(true);
            }, {}, kHowToPlay);
        }
        AddBackKey();
    };
}

// With a name already stored the player is asked first, otherwise recording opens directly.
// _asking is set before the question goes out so that its answer is accepted, and the back key is
// off while the question is open.
void UIVoiceCallNameRegister::OnRecord() {
    if (!_parent) return;
    if (CVoiceUtil::IsValid(_parent->CurrentAction())) {
        _asking = true;
        RemoveBackKey();
        Ask("Voice_RegistedDialog");
        return;
    }
    Sound(Audio::SystemSE().selectInChild);
    _parent->SwitchUITo(State::VoiceRecord);
}

void UIVoiceCallNameRegister::OnOutDialog(const std::any& arg) {
    if (!_isActivated || !_asking || !_parent) return;
    _asking = false;
    // The pointer form of any_cast gives null when the payload is not a bool, so an unexpected
    // payload counts as "no" instead of throwing. "No" keeps this screen and restores the back
    // key; "yes" leaves it.
    const bool* yes = std::any_cast<bool>(&arg);
    if (yes && *yes) {
        _parent->SwitchUITo(State::VoiceRecord);
    } else {
        AddBackKey();
    }
}

void UIVoiceCallNameRegister::OnPreview() {
    if (!_parent) return;
    if (!CVoiceUtil::IsValid(_parent->CurrentAction())) return Popup("Voice_PleaseRegistVoice");
    Sound(Audio::SystemSE().selectInChild);
    // The preview screen is shared with the record screen, so the way back is set before each
    // switch to it. The temporary flag is not raised here, and the stored recording is played.
    _parent->SetVoicePreviewReturnState(State::Register);
    _parent->SwitchUITo(State::VoicePreview);
}

void UIVoiceCallNameRegister::OnBackButton() {
    Sound(Audio::SystemSE().back);
    if (_parent) _parent->SwitchUITo(State::TopMenu);
}

void UIVoiceCallNameRegister::Terminate() {
    EventNotifier::RemoveListener(Type::UI_OnOutYesNoDialog, this);
    UIVoiceCallNameBase::Terminate();
}

// ---- record screen

void UIVoiceCallNameRecord::Setup(VoiceCallName* parent) {
    UIVoiceCallNameBase::Setup(parent);
    _backState = static_cast<int>(State::Register);
    if (_countDownObject) _countDownAnimator = _countDownObject->GetComponent<engine::Animator>();
    Show(_voicePreviewButton.get(), false);
    LabelChild(_voicePreviewButton.get(), "Voice_VoicePreview");
    Bind(_returnButton.get(), [this] { OnBackButton(); });
    Bind(_startRecordingButton.get(), [this] { OnStartButton(); });
    Bind(_stopRecordingButton.get(), [this] { OnStopButton(); });
    Bind(_voicePreviewButton.get(), [this] { OnPreviewButton(); });
    SetActive(false);
}

// The state in which a recording can be started. It is entered on show, or only after the
// tutorial, so until then the screen neither hears recorder events nor handles the back key.
void UIVoiceCallNameRecord::ShowIdle() {
    Show(_startRecordingButton.get(), true);
    Show(_stopRecordingButton.get(), false);
    Show(_voiceNoiseAdjuster.get(), true);
    Show(_voicePreviewButton.get(), false);
    Listen(true);
    AddBackKey();
}

void UIVoiceCallNameRecord::SetDelegate() {
    _onActivated = [this](bool on) {
        if (!on) {
            Show(_startRecordingButton.get(), false);
            Show(_stopRecordingButton.get(), true);
            Show(_voiceNoiseAdjuster.get(), false);
            Show(_voicePreviewButton.get(), false);
            Listen(false);
            RemoveBackKey();
            return;
        }
        CVoiceInputManager::RecordingGauge(_buttonGauge.get());
        if (TutorialDue(_isTutorialPlayed, TutorialType::CallNameRecordingStart)) {
            // The hide branch above leaves the stop button switched on, so it is turned off here
            // while the tutorial runs; without a tutorial ShowIdle does this.
            Show(_stopRecordingButton.get(), false);
            engine::Ref<UIVoiceCallNameRecord> self(this);
            Tutorial::Play(TutorialType::CallNameRecordingStart, [self] {
                // If the player left during the tutorial, ShowIdle would add listeners and a
                // back-key handler to a hidden screen, hence the test.
                if (self && self->_isActivated) self->ShowIdle();
            }, {}, kHowToPlay);
        } else {
            ShowIdle();
        }
    };
}

// Adds or removes the three recorder listeners as a group. Calling it twice with the same value
// changes nothing, and _listening is updated only after the loop because all three entries must be
// judged by the old value.
void UIVoiceCallNameRecord::Listen(bool on) {
    using D = EventNotifier::WeakDelegate;
    const std::pair<Type, D> listeners[] = {
        {Type::UI_OnStartRecordingRequested, D::Bind(this, &UIVoiceCallNameRecord::OnStartRecording)},
        {Type::UI_OnStopRecorgingRequested, D::Bind(this, &UIVoiceCallNameRecord::OnStopRecording)},
        {Type::UI_OnVoiceRecorded, D::Bind(this, &UIVoiceCallNameRecord::OnVoiceRecorded)}};
    for (const auto& [type, d] : listeners) {
        if (on && !_listening) EventNotifier::AddListener(type, d);
        if (!on && _listening) EventNotifier::RemoveListener(type, d);
    }
    _listening = on;
}

// Only sends the request; this screen reacts to it in OnStartRecording like any other listener.
void UIVoiceCallNameRecord::OnStartButton() {
    RemoveBackKey();
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, true);
}

void UIVoiceCallNameRecord::OnStartRecording(const std::any&) {
    if (!_isActivated) return;
    Sound(Audio::SystemSE().selectInChild);
    // The return button is hidden and the back key is already off, so the player cannot leave
    // between the start and the result. Hiding the start button prevents a second count-down.
    WithMicrophone(*this, [this] {
        StartRoutine(CountDownAndRecord());
        Show(_startRecordingButton.get(), false);
        Show(_stopRecordingButton.get(), true);
        Show(_buttonPlayImage.get(), false);
        Show(_returnButton.get(), false);
        Show(_voiceNoiseAdjuster.get(), false);
    });
}

engine::Routine UIVoiceCallNameRecord::CountDownAndRecord() {
    co_await CountDown();
    EventNotifier::Notify(Type::UI_OnOutCountDown);  // the recorder starts
    Wave(true);
}

void UIVoiceCallNameRecord::OnStopButton() {
    // The recorder starts only on UI_OnOutCountDown, so a stop during the count-down would come
    // before there is anything to stop.
    if (_countDownAnimator && !InCountDown()) EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
}

void UIVoiceCallNameRecord::OnStopRecording(const std::any&) {
    if (!_isActivated) return;
    Wave(false);
    Show(_startRecordingButton.get(), true);
    Show(_stopRecordingButton.get(), false);
    Show(_buttonPlayImage.get(), true);
    Show(_returnButton.get(), true);
    Show(_voiceNoiseAdjuster.get(), true);
    Gauge(0.0f);
}

// A result of 1 means a usable recording and 0 a failed one; both lead to a question. Other
// values, such as 2, show the permission message. The payload must be exactly int32_t, as any_cast
// does not convert; another type counts as 0.
void UIVoiceCallNameRecord::OnVoiceRecorded(const std::any& arg) {
    if (!_isActivated) return;
    const int32_t* value = std::any_cast<int32_t>(&arg);
    const int32_t result = value ? *value : 0;
    _isRecorded = result == 1;
    if (result == 1 || result == 0) {
        RemoveBackKey();
        // The number ties an answer to its question. Example: the first recording asks question 1,
        // opening the preview raises the counter to 2, and coming back asks question 3. A listener
        // left from question 1 then compares 1 with 3 and does nothing.
        const int question = ++_question;
        engine::Ref<UIVoiceCallNameRecord> self(this);
        EventNotifier::AddOneListener(Type::UI_OnOutYesNoDialog, [self, question](const std::any& a) {
            const bool* yes = std::any_cast<bool>(&a);
            if (self && self->_question == question && self->_isActivated) self->OnOutDialog(yes && *yes);
        });
        Ask(result == 1 ? "Voice_RegistSuccess" : "Voice_RegistFailure");
    } else {
        PermissionUtility* permission = PermissionUtility::Instance();
        PermissionMessage(permission ? static_cast<int>(permission->IsHasMicrophonePermission()) : 0);
    }
    Show(_voicePreviewButton.get(), _isRecorded);
}

// After a good recording, "yes" registers it and returns to the register screen, while "no" stays
// here without the preview button. If registering fails, the recording no longer counts and the
// player stays. After a failed recording, "no" leaves and "yes" stays for another try.
void UIVoiceCallNameRecord::OnOutDialog(bool yes) {
    if (!_parent) return;
    if (_isRecorded) {
        if (yes) {
            if (_parent->RegisterName()) {
                _parent->SwitchUITo(State::Register);
            } else {
                _isRecorded = false;
                Show(_voicePreviewButton.get(), false);
                Popup("Voice_RegistFailure");
                AddBackKey();
            }
        } else {
            Show(_voicePreviewButton.get(), false);
            AddBackKey();
        }
    } else if (!yes) {
        _parent->SwitchUITo(State::Register);
    }
}

void UIVoiceCallNameRecord::OnPreviewButton() {
    if (!_parent) return;
    // The counter goes up before the dialog is hidden, so an answer caused by the hiding is
    // already out of date.
    ++_question;  // the open question is answered again when the player comes back
    EventNotifier::Notify(Type::UI_HideYesNoDialog);
    _parent->SetTempPreview(true);
    _parent->SetVoicePreviewReturnState(State::VoiceRecord);
    _parent->SwitchUITo(State::VoicePreview);
}

void UIVoiceCallNameRecord::OnBackButton() {
    Sound(Audio::SystemSE().back);
    if (_parent) _parent->SwitchUITo(State::Register);
}

void UIVoiceCallNameRecord::Terminate() {
    // Safe to call when the screen is already hidden, because _listening is then false and nothing
    // is removed twice.
    Listen(false);
    UIVoiceCallNameBase::Terminate();
    SystemData::SaveAsync(nullptr);  // keeps the noise level set on this screen
}

// ---- preview screen

void UIVoiceCallNamePreview::Setup(VoiceCallName* parent) {
    UIVoiceCallNameBase::Setup(parent);
    Bind(_returnButton.get(), [this] { OnBackButton(); });
    Bind(_playButton.get(), [this] { OnPlay(); });
    SetActive(false);
}

void UIVoiceCallNamePreview::SetDelegate() {
    _onActivated = [this](bool on) {
        CCommonVoiceUIController::WaveActivate(on);
        if (on) AddBackKey();
    };
}

void UIVoiceCallNamePreview::OnPlay() {
    if (!_parent) return;
    // The temporary event carries no argument because the fresh recording does not belong to an
    // action yet; the stored one is requested by its action.
    if (_parent->IsTempPreview()) return EventNotifier::Notify(Type::UI_OnVoicePreviewRequestedTemp);
    if (!CVoiceUtil::IsValid(_parent->CurrentAction())) return Popup("Voice_PleaseRegistVoice");
    EventNotifier::Notify(Type::UI_OnVoicePreviewRequested, _parent->CurrentAction());
}

void UIVoiceCallNamePreview::OnBackButton() {
    // The hide branch of this screen's hook only stops the wave, so the back-key handler is
    // removed here.
    RemoveBackKey();
    Sound(Audio::SystemSE().back);
    if (!_parent) return;
    // The switch must come before the result event: the record screen adds its listeners when
    // shown and ignores results while inactive. Sending 1 again makes it repeat the question and
    // show the preview button. The flag is cleared so that the next preview plays the stored
    // recording.
    _parent->SwitchUITo(static_cast<State>(_backState));
    if (_parent->IsTempPreview()) {
        _parent->SetTempPreview(false);
        EventNotifier::Notify(Type::UI_OnVoiceRecorded, int32_t{1});
    }
}

// ---- registration

void RegisterVoiceCallNameScreens() {
    using engine::ComponentRegistry;
    // Ties the field names to the members they fill. Running state such as _isRecorded or
    // _question is left out and starts from its default in the class.
    ComponentRegistry::Register<UIVoiceCallNameTop>("UIVoiceCallNameTop")
        .Field("_returnButton", &UIVoiceCallNameTop::_returnButton)
        .Field("_callButton", &UIVoiceCallNameTop::_callButton)
        .Field("_callButtonText", &UIVoiceCallNameTop::_callButtonText)
        .Field("_registerButton", &UIVoiceCallNameTop::_registerButton)
        .Field("_registerButtonText", &UIVoiceCallNameTop::_registerButtonText)
        .Field("_isCheckValidVoiceInEditor", &UIVoiceCallNameTop::_isCheckValidVoiceInEditor);
    // The gauge and count-down members are inherited, so their address has the type of a pointer
    // to a member of UIVoiceCallNameRecording. Naming the field type explicitly lets it convert to
    // a member of the registered class.
    ComponentRegistry::Register<UIVoiceCallNameCall>("UIVoiceCallNameCall")
        .Field("_returnButton", &UIVoiceCallNameCall::_returnButton)
        .Field("_startButton", &UIVoiceCallNameCall::_startButton)
        .Field<engine::Ref<engine::Image>>("_buttonGauge", &UIVoiceCallNameCall::_buttonGauge)
        .Field<engine::Ref<engine::GameObject>>("_countDownObject", &UIVoiceCallNameCall::_countDownObject);
    ComponentRegistry::Register<UIVoiceCallNameRegister>("UIVoiceCallNameRegister")
        .Field("_returnButton", &UIVoiceCallNameRegister::_returnButton)
        .Field("_recordButton", &UIVoiceCallNameRegister::_recordButton)
        .Field("_recordButtonText", &UIVoiceCallNameRegister::_recordButtonText)
        .Field("_previewButton", &UIVoiceCallNameRegister::_previewButton)
        .Field("_previewButtonText", &UIVoiceCallNameRegister::_previewButtonText)
        .Field("_isCheckValidVoiceInEditor", &UIVoiceCallNameRegister::_isCheckValidVoiceInEditor);
    ComponentRegistry::Register<UIVoiceCallNameRecord>("UIVoiceCallNameRecord")
        .Field("_returnButton", &UIVoiceCallNameRecord::_returnButton)
        .Field("_startRecordingButton", &UIVoiceCallNameRecord::_startRecordingButton)
        .Field("_voiceNoiseAdjuster", &UIVoiceCallNameRecord::_voiceNoiseAdjuster)
        .Field("_stopRecordingButton", &UIVoiceCallNameRecord::_stopRecordingButton)
        .Field("_buttonPlayImage", &UIVoiceCallNameRecord::_buttonPlayImage)
        .Field<engine::Ref<engine::Image>>("_buttonGauge", &UIVoiceCallNameRecord::_buttonGauge)
        .Field<engine::Ref<engine::GameObject>>("_countDownObject", &UIVoiceCallNameRecord::_countDownObject)
        .Field("_voicePreviewButton", &UIVoiceCallNameRecord::_voicePreviewButton);
    ComponentRegistry::Register<UIVoiceCallNamePreview>("UIVoiceCallNamePreview")
        .Field("_returnButton", &UIVoiceCallNamePreview::_returnButton)
        .Field("_playButton", &UIVoiceCallNamePreview::_playButton);
}

}  // namespace Morvane
