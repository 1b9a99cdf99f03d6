#pragma once
// The voice developer tools. CVoiceDebugger is a panel of a voice test scene: a log box, a state
// line, a match-rate line and the analyser's comparison range, which its buttons widen or narrow;
// its static operations do nothing while no panel exists. VoiceRecognitionTest is the voice test
// scene's component: once the voice table and the extra scenes are in, it starts the voice-trick
// mode on the pet, or a plain recognition run behind a count-down. DebugVoiceRecognitionObjects
// holds the voice tuning panels and removes its own object at once, so they never show.
// None of them writes saved state (the voice-trick mode saves what it registers, as it always does).
#include <string>
#include <vector>

#include "ar/ARAssetUI.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class CVoiceAnalizer;

class CVoiceDebugger : public engine::Behaviour {
public:
    enum class EDebugVoiceState { Idle = 0, Recording = 1, Recorded = 2, Match = 3, Dismatch = 4 };

    engine::Ref<engine::Text> m_LogBox, m_ResultLogBox, m_StateTextBox, m_RangeText, m_CurrentAction;
    engine::Ref<engine::Button> m_TestButton, m_SampleClearButton;
    // The buttons the range handlers answer (scene data wires them here).
    engine::Ref<engine::Button> m_PlusRangeButton, m_MinusRangeButton;
    engine::Ref<CVoiceAnalizer> m_VoiceAnalizer;
    int m_MaximumRange = 30;
    int m_MatchCount = 0;
    int m_TotalCount = 0;

    // The first panel created while none lives; none once it is gone.
    static CVoiceDebugger* Instance();
    static void Log(const std::string& text);
    static void AddLog(const std::string& text);
    static void Clear();
    static void StateLog(EDebugVoiceState state);
    static void ResultLog(bool match);
    static std::string StateText(EDebugVoiceState state);
    // "Correctness {0:000}/{1:000}  [{2:000.00}%]"; no trials yet reads as 0 %.
    static std::string ResultText(int matches, int total);
    // The range / 100 as "{0:0.00}".
    static std::string RangeText(int range);

    void PlusRange();
    void MinusRange();

    static void RegisterType();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void ShowRange(int range);
};

class VoiceRecognitionTest : public engine::Behaviour {
public:
    std::vector<std::string> _additionScenes;
    // The pet the voice-trick mode drives; the first pet kept from the room when the scene names none.
    engine::Ref<engine::GameObject> _animal;
    std::shared_ptr<engine::TemplateAsset> _training;
    engine::Ref<engine::GameObject> _buttonCanvas;
    engine::Ref<engine::GameObject> _matchingCanvas;
    AR_Voice _matchingUI;
    engine::Ref<engine::Button> _matchingReturn;
    engine::Ref<engine::GameObject> _animalCamera;
    // The buttons of the two handlers (scene data wires them here).
    engine::Ref<engine::Button> _recordingButton, _matchingButton;

    bool IsInitialized() const { return _isInitialized; }
    bool IsMatchingVoice() const { return _isMatchingVoice; }
    bool IsCountingDown() const { return _matchingCountdown.IsRunning(); }

    void StartRecording();
    void StartMatching();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TakeKeptPet();
    engine::Routine Initialize();
    void OnMicButton();
    engine::Routine MatchingCountdown();
    void OnMatchingEnd(const std::any&);

    engine::RoutineHandle _matchingCountdown;
    bool _isMatchingVoice = false;
    bool _isInitialized = false;
};

class DebugVoiceRecognitionObjects : public engine::Behaviour {
public:
    // The voice tuning panel and the comparison confirm panel.
    engine::Ref<engine::GameObject> _adjuster, _confirmer;

    static void RegisterType();

protected:
    void Awake() override;
};

}  // namespace Morvane
