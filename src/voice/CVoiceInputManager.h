#pragma once
// CVoiceInputManager: the microphone recorder on the resident voice object, driven by events. A
// start request (UI_OnStartRecordingRequested with a bool: true = a sample to register, which
// waits for the screen's count-down, UI_OnOutCountDown; false = a command, recorded at once)
// records up to 5 s of mono sound at 44100 Hz, or until UI_OnStopRecorgingRequested; the
// recording is normalised so that its loudest sample is 1 and announced (UI_OnVoiceRecorded 1),
// and a command is then recognised by the analyser and announced as Voice_OnActionMatch (0 for
// no match). It also plays a stored voice (UI_OnVoicePreviewRequested with the slot) or the last
// recording (UI_OnVoicePreviewRequestedTemp) back, three times as loud, on its own audio source.
// CCommonVoiceUIController is the sound-wave indicator that screens switch on; CRecordButton is a
// hold-to-talk button (pressed: a command recording starts at once; released: it stops).
// The rules: without the microphone permission nothing is recorded (UI_OnStopRecorgingRequested,
// then UI_OnVoiceRecorded -1); a recording whose loudest sample stays at or below the noise
// threshold is not amplified, and as a sample to register it is announced as failed
// (UI_OnVoiceRecorded 0), since such a voice could never be recognised; each recording fills a
// fresh buffer, so a recording still being analysed is never overwritten.
#include <memory>
#include <vector>

#include "content/EActions.h"
#include "core/EventNotifier.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Morvane {

class CVoiceInputManager : public engine::Behaviour {
public:
    static constexpr const char* kName = "CVoiceInputManager";
    static constexpr int kFrequency = 44100;

    float m_VolumeRate = 20.0f;
    float m_BGMVolume = 0.1f;
    int m_RecordingTime = 5;

    // The last finished recording, normalised (null before the first).
    static std::shared_ptr<const std::vector<float>> VoiceSample();
    // The gauge the active screen registers; filled 0..1 while recording.
    static engine::Image* RecordingGauge();
    static void RecordingGauge(engine::Image* gauge);

    // Normalises in place when the peak lies above the noise threshold; false when it does not.
    static bool Normalize(std::vector<float>& samples, float noise);

    bool IsKeepRecording() const { return m_KeepRecordingFlag; }
    bool IsRecording() const { return _recording; }

    static void RegisterType();
    // Forgets the last recording (tests).
    static void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartRecording(const std::any& arg);
    void OnStopRecording(const std::any& arg);
    void OnOutCountDown(const std::any& arg);
    void OnPreview(const std::any& arg);
    void OnPreviewTemp(const std::any& arg);
    void RecognizeCurrentVoice();

    engine::Routine RecordCoroutine();
    engine::Routine PlayVoice(EActions action);
    engine::Routine PlayVoice(std::vector<float> samples);

    bool m_CountDownEndFlag = false;
    bool m_KeepRecordingFlag = false;
    bool m_IsSampleVoice = false;
    bool _recording = false;
    engine::Ref<engine::AudioSource> m_AudioSource;
};

class CCommonVoiceUIController : public engine::Behaviour {
public:
    static constexpr const char* kName = "CCommonVoiceUIController";

    engine::Ref<engine::GameObject> m_WaveObject;

    static CCommonVoiceUIController* GetInstance();
    static void WaveActivate(bool active);
    static void WaveAnimating(bool animating);

    static void RegisterType();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_WaveAnimator;
};

// Hold to talk: the press asks for a command recording (UI_OnStartRecordingRequested with false,
// recorded at once), the release ends it (UI_OnStopRecorgingRequested); each then runs the scene's
// own event of that button.
class CRecordButton : public engine::Selectable {
public:
    static constexpr const char* kName = "CRecordButton";

    engine::UIEvent<> DownButtonEvent, UpButtonEvent;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    bool IsRecording() const { return m_IsRecording; }

    static void RegisterType();

private:
    bool m_IsRecording = false;
};

}  // namespace Morvane
