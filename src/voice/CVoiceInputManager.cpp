/*
 * Records the player's voice, publishes it for matching and plays voices back. Events from the
 * record button and other UI only set flags; RecordCoroutine, started once and looping for good,
 * waits on them, captures from the microphone, normalises the samples and puts them in
 * s_VoiceSample. It then announces the result and, unless a sample voice was being recorded,
 * passes the buffer to CVoiceAnalizer, whose answer goes out as an event. Preview events run
 * PlayVoice on a stored voice or on the last recording, and both paths mute the mixer while they
 * work.
 */
#include "voice/CVoiceInputManager.h"

#include <algorithm>
#include <cmath>

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
#include "engine/Log.h"
#include "engine/PermissionService.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "save/VoiceData.h"
#include "voice/CVoiceAnalizer.h"

namespace Morvane {

namespace {

using Type = EventNotifier::Type;
using Log = DebugLogManager;

constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";
constexpr const char* kTag = "VoiceRecording_Coroutine";

// Replaced as a whole by each recording and not changed once published, so whoever holds an
// earlier buffer keeps its data.
std::shared_ptr<const std::vector<float>> s_VoiceSample;
engine::Ref<engine::Image> s_RecordingGauge;
engine::Ref<CCommonVoiceUIController> s_waveInstance;

void SetGauge(float fill) {
    if (engine::Image* gauge = s_RecordingGauge.get()) gauge->fillAmount = fill;
}

}  // namespace

std::shared_ptr<const std::vector<float>> CVoiceInputManager::VoiceSample() { return s_VoiceSample; }
engine::Image* CVoiceInputManager::RecordingGauge() { return s_RecordingGauge.get(); }
void CVoiceInputManager::RecordingGauge(engine::Image* gauge) { s_RecordingGauge = gauge; }

bool CVoiceInputManager::Normalize(std::vector<float>& samples, float noise) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // The strict test also stops a silent buffer at noise 0, where the scale would divide by zero.
    // On false the samples stay unscaled. A peak of 0.5 gives a scale of 2, so -0.5 becomes -1 and
    // 0.25 becomes 0.5.
    if (!(peak > noise)) return false;
    const float scale = 1.0f / peak;
    for (float& s : samples) s *= scale;
    return true;
}

void CVoiceInputManager::Start() {
    m_AudioSource = GetComponent<engine::AudioSource>();
    using D = EventNotifier::WeakDelegate;
    // Each event type added here has to be in the list in OnDestroy as well, which removes them
    // one by one.
    EventNotifier::AddListener(Type::UI_OnStartRecordingRequested, D::Bind(this, &CVoiceInputManager::OnStartRecording));
    EventNotifier::AddListener(Type::UI_OnStopRecorgingRequested, D::Bind(this, &CVoiceInputManager::OnStopRecording));
    EventNotifier::AddListener(Type::UI_OnOutCountDown, D::Bind(this, &CVoiceInputManager::OnOutCountDown));
    EventNotifier::AddListener(Type::UI_OnVoicePreviewRequested, D::Bind(this, &CVoiceInputManager::OnPreview));
    EventNotifier::AddListener(Type::UI_OnVoicePreviewRequestedTemp, D::Bind(this, &CVoiceInputManager::OnPreviewTemp));
    StartRoutine(RecordCoroutine());
}

void CVoiceInputManager::OnDestroy() {
    for (Type t : {Type::UI_OnStartRecordingRequested, Type::UI_OnStopRecorgingRequested, Type::UI_OnOutCountDown,
                   Type::UI_OnVoicePreviewRequested, Type::UI_OnVoicePreviewRequestedTemp})
        EventNotifier::RemoveListener(t, this);
}

void CVoiceInputManager::OnStartRecording(const std::any& arg) {
    // The pointer form of any_cast gives null for an empty argument or any type but bool, and both
    // then count as false.
    const bool* sampleVoice = std::any_cast<bool>(&arg);
    const bool sample = sampleVoice && *sampleVoice;
    m_KeepRecordingFlag = true;
    // A sample voice waits for UI_OnOutCountDown before the microphone starts; any other recording
    // counts as past its countdown and starts at once.
    m_CountDownEndFlag = !sample;
    m_IsSampleVoice = sample;
}

void CVoiceInputManager::OnStopRecording(const std::any&) { m_KeepRecordingFlag = false; }
void CVoiceInputManager::OnOutCountDown(const std::any&) { m_CountDownEndFlag = true; }

void CVoiceInputManager::OnPreview(const std::any& arg) {
    if (const EActions* action = std::any_cast<EActions>(&arg)) StartRoutine(PlayVoice(*action));
}

void CVoiceInputManager::OnPreviewTemp(const std::any&) {
    StartRoutine(PlayVoice(s_VoiceSample ? *s_VoiceSample : std::vector<float>()));
}

void CVoiceInputManager::RecognizeCurrentVoice() {
    const bool started = CVoiceAnalizer::RecognizeVoice(s_VoiceSample.get(), [](EActions action) {
        // Sent for a miss too, with Stand_Idle as the action, so listeners have to tell the two
        // apart.
        EventNotifier::Notify(Type::Voice_OnActionMatch, action);
        Log::addLog("VoiceRecording", action != EActions::Stand_Idle ? "success match" : "miss   match", 10.0f,
                    Log::logType::def);
    });
    if (!started) engine::Log::Warning("まだ前の解析してる");
}

engine::Routine CVoiceInputManager::RecordCoroutine() {
    const auto devices = engine::Microphone::devices();
    // Picked once, before the loop, and used for every recording of this component.
    const std::string device = devices.empty() ? std::string() : devices.front();
    Log::addLog(kTag, "not Recording", -1.0f, Log::logType::def);
    for (;;) {
        while (!m_KeepRecordingFlag) co_await engine::NextFrame();
        while (!m_CountDownEndFlag) co_await engine::NextFrame();

        if (!engine::PermissionService::HasUserAuthorizedPermission(kRecordAudio))
            engine::PermissionService::RequestUserPermission(kRecordAudio);
        // Read again straight after asking: a permission not granted by now counts as refused for
        // this attempt, and the next start request tests it anew.
        if (!engine::PermissionService::HasUserAuthorizedPermission(kRecordAudio)) {
            engine::Log::Warning("MicroPhone not found or permission denied.");
            // OnStopRecording listens to this event and clears m_KeepRecordingFlag. With that flag
            // and the countdown flag both left set, the loop would try again on every frame.
            EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
            EventNotifier::Notify(Type::UI_OnVoiceRecorded, int32_t{-1});
            co_await engine::NextFrame();
            Log::addLog(kTag, "not Recording", -1.0f, Log::logType::def);
            continue;
        }

        m_CountDownEndFlag = false;
        Audio::MuteMixer(m_BGMVolume);
        float elapsed = 0.0f;
        engine::AudioClipPtr clip = engine::Microphone::Start(device, false, m_RecordingTime, kFrequency);
        if (engine::AudioSource* source = m_AudioSource.get()) source->clip = clip;
        SetGauge(0.0f);
        Log::addLog(kTag, "now Recording...", -1.0f, Log::logType::def);
        _recording = true;
        // Three things end a recording: a stop request, the microphone finishing, or summed frame
        // time. With m_RecordingTime 3 the last one acts at 4 seconds, a second of slack for a
        // microphone that still reports recording.
        while (m_KeepRecordingFlag && engine::Microphone::IsRecording(device) &&
               elapsed < static_cast<float>(m_RecordingTime + 1)) {
            // Half way through the recording time the gauge shows 0.5; the limit holds it at 1
            // during the extra second.
            SetGauge(std::min(elapsed / static_cast<float>(m_RecordingTime), 1.0f));
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        _recording = false;
        engine::Log::Info("TotalTime : " + std::to_string(elapsed));
        SetGauge(1.0f);
        Log::addLog("VoiceRecording_Coroutine_end", "end Recording!", 10.0f, Log::logType::def);
        // Also clears m_KeepRecordingFlag through OnStopRecording. After a recording that ran to
        // its time limit the flag would otherwise stay set, and the loop would pass its first wait
        // without a new request.
        EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
        engine::Microphone::End(device);
        Audio::UnmuteMixer();

        // A fresh buffer: the analyser may still hold the previous one. The clip is silent
        // wherever the microphone wrote nothing.
        auto samples = std::make_shared<std::vector<float>>();
        // Without a clip the buffer stays empty, Normalize finds a peak of 0 and returns false,
        // and the steps below still run.
        if (clip) {
            samples->resize(static_cast<size_t>(clip->samples()) * static_cast<size_t>(clip->channels()));
            clip->GetData(*samples, 0);
        }
        CVoiceAnalizer* analyser = CVoiceAnalizer::Instance();
        const bool voiced = Normalize(*samples, analyser ? analyser->Noise() : 0.0f);
        // Published before the event below, so a listener that reads VoiceSample() gets this
        // recording. A recording that was too quiet is published too, unscaled.
        s_VoiceSample = samples;
        // The result is 0 only for a sample voice that was too quiet, and -1 above for a missing
        // permission. Any other recording gives 1, even a quiet one, and goes on to matching.
        EventNotifier::Notify(Type::UI_OnVoiceRecorded, int32_t{m_IsSampleVoice && !voiced ? 0 : 1});
        if (!m_IsSampleVoice) RecognizeCurrentVoice();
        Log::addLog(kTag, "not Recording", -1.0f, Log::logType::def);
    }
}

engine::Routine CVoiceInputManager::PlayVoice(EActions action) {
    engine::Log::Info("Play Voice");
    const VoiceSaveData* record = VoiceData::Find(action);
    if (!record) co_return;
    co_await PlayVoice(record->GetSample());
}

engine::Routine CVoiceInputManager::PlayVoice(std::vector<float> samples) {
    engine::AudioSource* source = m_AudioSource.get();
    if (!source || samples.empty()) co_return;
    CVoiceAnalizer* analyser = CVoiceAnalizer::Instance();
    const float amp = analyser ? analyser->PlayViceAmp() : 1.0f;
    std::vector<float> stereo(samples.size() * 2);
    // Each mono sample fills both channels. With an amplification of 3, 0.2 becomes 0.6, while 0.5
    // would become 1.5 and is held at 1.
    for (size_t i = 0; i < samples.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = std::clamp(samples[i] * amp, -1.0f, 1.0f);
    source->clip = engine::AudioClip::FromSamples("", std::move(stereo), 2, kFrequency);
    Audio::MuteMixer(m_BGMVolume);
    CCommonVoiceUIController::WaveAnimating(true);
    source->Play();
    while (m_AudioSource && m_AudioSource->isPlaying()) co_await engine::NextFrame();
    // Reached both when the clip has ended and when the source has gone during the wait, so the
    // animation and the mute are undone either way.
    CCommonVoiceUIController::WaveAnimating(false);
    Audio::UnmuteMixer();
    // Fetched again, because the pointer taken at the top may no longer be valid after the frames
    // spent waiting.
    if (engine::AudioSource* s = m_AudioSource.get()) s->clip = nullptr;
}

void CVoiceInputManager::Reset() {
    s_VoiceSample.reset();
    s_RecordingGauge = nullptr;
}

void CVoiceInputManager::RegisterType() {
    engine::ComponentRegistry::Register<CVoiceInputManager>(kName)
        .Field("m_VolumeRate", &CVoiceInputManager::m_VolumeRate)
        .Field("m_BGMVolume", &CVoiceInputManager::m_BGMVolume)
        .Field("m_RecordingTime", &CVoiceInputManager::m_RecordingTime);
}

// ---- CCommonVoiceUIController

CCommonVoiceUIController* CCommonVoiceUIController::GetInstance() { return s_waveInstance.get(); }

void CCommonVoiceUIController::Awake() {
    // The latest controller to wake takes over, unlike CVoiceAnalizer, where the first one stays.
    s_waveInstance = this;
    if (engine::GameObject* wave = m_WaveObject.get()) m_WaveAnimator = wave->GetComponent<engine::Animator>();
}

void CCommonVoiceUIController::WaveActivate(bool active) {
    CCommonVoiceUIController* self = GetInstance();
    if (self && self->m_WaveObject) self->m_WaveObject->SetActive(active);
}

void CCommonVoiceUIController::WaveAnimating(bool animating) {
    CCommonVoiceUIController* self = GetInstance();
    // Does nothing without a controller or an animator, so PlayVoice can call it whether or not
    // the wave display exists.
    if (self && self->m_WaveAnimator) self->m_WaveAnimator->SetBool("Active", animating);
}

void CCommonVoiceUIController::RegisterType() {
    engine::ComponentRegistry::Register<CCommonVoiceUIController>(kName).Field("m_WaveObject",
                                                                             &CCommonVoiceUIController::m_WaveObject);
}

// ---- CRecordButton

void CRecordButton::OnPointerDown(engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    m_IsRecording = true;
    // False asks for a recording that starts without a countdown and is matched against the stored
    // voices when it ends.
    EventNotifier::Notify(EventNotifier::Type::UI_OnStartRecordingRequested, false);
    DownButtonEvent.Invoke();
}

void CRecordButton::OnPointerUp(engine::PointerEventData& e) {
    Selectable::OnPointerUp(e);
    m_IsRecording = false;
    // If the time limit has already ended the recording, this only clears a flag that is already
    // clear.
    EventNotifier::Notify(EventNotifier::Type::UI_OnStopRecorgingRequested);
    UpButtonEvent.Invoke();
}

void CRecordButton::RegisterType() { engine::ComponentRegistry::Register<CRecordButton>(kName).Extends<engine::Selectable>(); }

}  // namespace Morvane
