/*
 * Gives the voice test scenes a debug panel, a component that runs recordings and recognition, and
 * a holder that removes itself. The panel's static calls go through one stored instance and write
 * to that panel's text boxes, whichever panel's button was pressed. The test component first runs
 * a start-up routine, and its two button handlers return early until that routine has raised the
 * ready flag. A recognition run is then steered by one microphone button: the first press counts
 * down and asks for recording, the next asks for the stop. The stop event, not the button, puts
 * the screen and the flags back.
 */
#include "debug/VoiceDebuggers.h"

#include <algorithm>
#include <cstdio>

#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/AsyncOperation.h"
#include "engine/Scene.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"
#include "save/VoiceData.h"
#include "voice/CVoiceAnalizer.h"
#include "voice/CVoiceInputManager.h"
#include "voice/CVoiceRecognition.h"
#include "voice/VoiceScreenParts.h"

namespace Morvane {

using Type = EventNotifier::Type;
using VoiceScreen::Bind;
using VoiceScreen::Show;

namespace {
// Returns the slot by reference, since Awake and OnDestroy assign through it. As a function-local
// static it is built on first use, so a log call made before any panel exists finds an empty slot.
engine::Ref<CVoiceDebugger>& StoredDebugger() {
    static engine::Ref<CVoiceDebugger> instance;
    return instance;
}
}  // namespace

// ---- CVoiceDebugger

CVoiceDebugger* CVoiceDebugger::Instance() { return StoredDebugger().get(); }

// The first panel keeps the slot. A second one still binds its own buttons and uses its own
// maximum, but the range text it causes appears on the stored panel.
void CVoiceDebugger::Awake() {
    if (!StoredDebugger()) StoredDebugger() = this;
}

void CVoiceDebugger::Start() {
    Bind(m_PlusRangeButton.get(), [this] { PlusRange(); });
    Bind(m_MinusRangeButton.get(), [this] { MinusRange(); });
}

// Only the stored panel's end clears it: a second panel going must not orphan the first.
void CVoiceDebugger::OnDestroy() {
    if (StoredDebugger().get() == this) StoredDebugger() = nullptr;
}

// Replaces the whole box and adds no line break, so an AddLog that follows continues on the same
// line: Log("a") and then AddLog("b") leave "ab" and a break.
void CVoiceDebugger::Log(const std::string& text) {
    if (CVoiceDebugger* d = Instance(); d && d->m_LogBox) d->m_LogBox->text(text);
}

void CVoiceDebugger::AddLog(const std::string& text) {
    if (CVoiceDebugger* d = Instance(); d && d->m_LogBox) d->m_LogBox->text(d->m_LogBox->text() + text + "\n");
}

void CVoiceDebugger::Clear() { Log(""); }

// Idle leaves the switch and yields an empty text, so logging it blanks the state line. A value
// outside the enum ends the same way.
std::string CVoiceDebugger::StateText(EDebugVoiceState state) {
    switch (state) {
        case EDebugVoiceState::Recording: return "Now Recording";
        case EDebugVoiceState::Recorded: return "Recorded";
        case EDebugVoiceState::Match: return "Match!";
        case EDebugVoiceState::Dismatch: return "Dismatch!";
        case EDebugVoiceState::Idle: break;
    }
    return "";
}

void CVoiceDebugger::StateLog(EDebugVoiceState state) {
    if (CVoiceDebugger* d = Instance(); d && d->m_StateTextBox) d->m_StateTextBox->text(StateText(state));
}

std::string CVoiceDebugger::ResultText(int matches, int total) {
    // The cast comes before the division; with whole numbers 3 / 4 would be 0. Here 3 of 4 gives
    // 75.0, printed as "Correctness 003/004  [075.00%]".
    const double rate = total != 0 ? static_cast<double>(matches) / total * 100.0 : 0.0;
    char text[96];
    std::snprintf(text, sizeof text, "Correctness %03d/%03d  [%06.2f%%]", matches, total, rate);
    return text;
}

void CVoiceDebugger::ResultLog(bool match) {
    CVoiceDebugger* d = Instance();
    if (!d) return;
    // Counted before the box is checked, so a panel without a result box still keeps its tally. A
    // miss changes no count and only redraws the line.
    if (match) ++d->m_MatchCount;
    if (d->m_ResultLogBox) d->m_ResultLogBox->text(ResultText(d->m_MatchCount, d->m_TotalCount));
}

// Divides as a double to keep the fraction: 5 becomes "0.05" and 30 becomes "0.30".
std::string CVoiceDebugger::RangeText(int range) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(range) / 100.0);
    return text;
}

void CVoiceDebugger::ShowRange(int range) {
    if (CVoiceDebugger* d = Instance(); d && d->m_RangeText) d->m_RangeText->text(RangeText(range));
}

// One step is 0.01 in the shown text. The minimum caps the new value: with a maximum of 30, a
// range of 30 stays 30, and one of 40 set elsewhere drops to 30. The text is read back from the
// analyser, so it shows what is really in force.
void CVoiceDebugger::PlusRange() {
    CVoiceAnalizer::SetRange(std::min(CVoiceAnalizer::GetRange() + 1, m_MaximumRange));
    ShowRange(CVoiceAnalizer::GetRange());
}

// Stops at 0, so the range is never set below zero from here.
void CVoiceDebugger::MinusRange() {
    CVoiceAnalizer::SetRange(std::max(CVoiceAnalizer::GetRange() - 1, 0));
    ShowRange(CVoiceAnalizer::GetRange());
}

void CVoiceDebugger::RegisterType() {
    using D = CVoiceDebugger;
    // The strings are the names under which scene data reaches the members, so renaming a member
    // must not change its string unless the scene data changes too. m_MatchCount is left out and
    // starts at 0.
    engine::ComponentRegistry::Register<D>("CVoiceDebugger")
        .Field("m_LogBox", &D::m_LogBox)
        .Field("m_ResultLogBox", &D::m_ResultLogBox)
        .Field("m_StateTextBox", &D::m_StateTextBox)
        .Field("m_RangeText", &D::m_RangeText)
        .Field("m_CurrentAction", &D::m_CurrentAction)
        .Field("m_TestButton", &D::m_TestButton)
        .Field("m_SampleClearButton", &D::m_SampleClearButton)
        .Field("m_PlusRangeButton", &D::m_PlusRangeButton)
        .Field("m_MinusRangeButton", &D::m_MinusRangeButton)
        .Field("m_VoiceAnalizer", &D::m_VoiceAnalizer)
        .Field("m_MaximumRange", &D::m_MaximumRange)
        .Field("m_TotalCount", &D::m_TotalCount);
}

// ---- VoiceRecognitionTest

void VoiceRecognitionTest::Start() {
    // A pet named by the scene takes precedence over the room's. The buttons are bound before
    // Initialize has finished, which is why both handlers check _isInitialized themselves.
    if (!_animal) TakeKeptPet();
    Bind(_recordingButton.get(), [this] { StartRecording(); });
    Bind(_matchingButton.get(), [this] { StartMatching(); });
    StartRoutine(Initialize());
}

// The room parks and hides its pets when it ends; the kept first pet stands at this object's place.
void VoiceRecognitionTest::TakeKeptPet() {
    // Only the first entry is looked at: if it is gone, no pet is taken, even when later entries
    // still live.
    if (AnimalUtils::_inRoomAnimals.empty() || !AnimalUtils::_inRoomAnimals[0]) return;
    _animal = AnimalUtils::_inRoomAnimals[0];
    if (auto* view = _animal->GetComponent<AnimalController>()) view->SetEnabled(true);
    _animal->transform()->position(transform()->position());
    _animal->transform()->rotation(transform()->rotation());
}

// Runs in a fixed order: voice table, extra scenes one by one, cameras, then the ready flag. Each
// wait suspends the routine, so frames go on while files and scenes load.
engine::Routine VoiceRecognitionTest::Initialize() {
    VoiceData::Init();
    auto reported = std::make_shared<bool>(false);
    // The reported value is ignored; the first report of either kind ends the wait. The flag is
    // shared with the callback, so a report that comes after the routine has gone still writes to
    // living memory.
    VoiceData::LoadAsync([reported](bool) { *reported = true; });
    engine::WaitUntil firstFile([reported] { return *reported; });
    co_await firstFile;
    for (const std::string& name : _additionScenes) {
        // A scene that is already in is not loaded a second time, and one whose load cannot be
        // started is passed over, so neither holds up the rest of the list.
        if (engine::SceneManager::IsSceneLoaded(name)) continue;
        auto load = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        if (!load) continue;
        engine::WaitUntil loaded([load] { return load->isDone(); });
        co_await loaded;
    }
    engine::Camera* main = engine::Camera::main();
    // Done after the loads, so cameras brought in by the extra scenes are covered too. The whole
    // camera object is switched off, with whatever else sits on it.
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera != main) camera->gameObject()->SetActive(false);
    _isInitialized = true;
}

// Makes the voice-trick screen from its template and hands it the pet. If the template lacks the
// recognition component, the new instance is destroyed and the buttons stay visible, so the tester
// is not left on an empty screen.
void VoiceRecognitionTest::StartRecording() {
    if (!_isInitialized || !_training) return;
    engine::GameObject* instance = engine::ObjectTree::Instantiate(*_training);
    if (!instance) return;
    CVoiceRecognition* mode = instance->GetComponent<CVoiceRecognition>();
    if (!mode) {
        engine::Object::Destroy(instance);
        return;
    }
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    // With no pet in a room the record is null, and the mode is started with that null.
    AnimalDataAccessorPtr record = ids.empty() ? nullptr : UserData::GetAnimalData(ids[0]);
    engine::Ref<engine::GameObject> screen(instance), buttons = _buttonCanvas;
    // The closing callback holds its own references to the screen and the buttons instead of this
    // component, and checks the screen first because it may already have been destroyed.
    mode->StartRecognization(_animal.get(), record, [] {}, [screen, buttons] {
        if (screen) engine::Object::Destroy(screen.get());
        Show(buttons.get(), true);
    });
    Show(_buttonCanvas.get(), false);
}

// Only prepares and shows the canvas; nothing is recorded until the microphone button is pressed.
// Count-down and wave start hidden, and the gauge is handed to the input manager.
void VoiceRecognitionTest::StartMatching() {
    if (!_isInitialized || !_matchingCanvas) return;
    Show(_matchingUI.CountDown.get(), false);
    Show(_matchingUI.WaveAnim.get(), false);
    Show(_matchingUI.micGage.get(), true);
    CVoiceInputManager::RecordingGauge(_matchingUI.micGage.get());
    Bind(_matchingUI.micButton.get(), [this] { OnMicButton(); });
    Show(_matchingCanvas.get(), true);
    Bind(_matchingReturn.get(), [this] {
        Show(_buttonCanvas.get(), true);
        // Leaving during the count-down must stop it; otherwise it would run on and ask for
        // recording behind the closed canvas.
        if (_matchingCountdown.IsRunning()) StopRoutine(_matchingCountdown);
        _matchingCountdown.reset();
        Show(_matchingCanvas.get(), false);
    });
    Show(_buttonCanvas.get(), false);
}

// Presses during a count-down are ignored, so two count-downs cannot overlap. Both the start and
// the stop of a run go through the same routine.
void VoiceRecognitionTest::OnMicButton() {
    if (_matchingCountdown.IsRunning()) return;
    _matchingCountdown = StartRoutine(MatchingCountdown());
}

engine::Routine VoiceRecognitionTest::MatchingCountdown() {
    // Second press: a run is under way, so only the stop is requested. OnMatchingEnd, which
    // listens for that event, does the clean-up and clears the flag.
    if (_isMatchingVoice) {
        EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
        _matchingCountdown.reset();
        co_return;
    }
    // Without a count-down animator the run starts straight away.
    if (engine::Animator* countdown = _matchingUI.CountDown.get()) {
        co_await VoiceScreen::CountDown(countdown->gameObject(), _matchingUI.CountDown);
    }
    if (engine::Animator* wave = _matchingUI.WaveAnim.get()) {
        wave->gameObject()->SetActive(true);
        wave->SetBool("Active", true);
    }
    // OnMatchingEnd hides the gauge, so each run has to show it again, emptied of the last level.
    if (engine::Image* gauge = _matchingUI.micGage.get()) {
        gauge->fillAmount = 0.0f;
        gauge->gameObject()->SetActive(true);
    }
    // Added before recording is requested, so the listener is in place for the whole run.
    EventNotifier::AddListener(Type::UI_OnStopRecorgingRequested,
                               EventNotifier::WeakDelegate::Bind(this, &VoiceRecognitionTest::OnMatchingEnd));
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);  // a command, not a sample
    _isMatchingVoice = true;
    _matchingCountdown.reset();
}

// Answers the stop event whoever raised it. Removing the listener here keeps later runs from
// stacking up copies, as MatchingCountdown adds one each time.
void VoiceRecognitionTest::OnMatchingEnd(const std::any&) {
    if (engine::Animator* wave = _matchingUI.WaveAnim.get()) {
        wave->gameObject()->SetActive(false);
        wave->SetBool("Active", false);
    }
    Show(_matchingUI.micGage.get(), false);
    EventNotifier::RemoveListener(Type::UI_OnStopRecorgingRequested,
                                  EventNotifier::WeakDelegate::Bind(this, &VoiceRecognitionTest::OnMatchingEnd));
    _isMatchingVoice = false;
}

// Covers destruction in the middle of a run, when OnMatchingEnd has not yet taken the listener
// away.
void VoiceRecognitionTest::OnDestroy() {
    EventNotifier::RemoveListener(Type::UI_OnStopRecorgingRequested,
                                  EventNotifier::WeakDelegate::Bind(this, &VoiceRecognitionTest::OnMatchingEnd));
}

void VoiceRecognitionTest::RegisterType() {
    using V = VoiceRecognitionTest;
    // A single member pointer cannot reach inside _matchingUI, so its parts are registered through
    // small accessors under dotted names.
    engine::ComponentRegistry::Register<V>("VoiceRecognitionTest")
        .Field("_additionScenes", &V::_additionScenes)
        .Field("_animal", &V::_animal)
        .Field("_training", &V::_training)
        .Field("_buttonCanvas", &V::_buttonCanvas)
        .Field("_matchingCanvas", &V::_matchingCanvas)
        .FieldAt("_matchingUI.micButton", [](V& v) -> auto& { return v._matchingUI.micButton; })
        .FieldAt("_matchingUI.micGage", [](V& v) -> auto& { return v._matchingUI.micGage; })
        .FieldAt("_matchingUI.WaveAnim", [](V& v) -> auto& { return v._matchingUI.WaveAnim; })
        .FieldAt("_matchingUI.CountDown", [](V& v) -> auto& { return v._matchingUI.CountDown; })
        .Field("_matchingReturn", &V::_matchingReturn)
        .Field("_animalCamera", &V::_animalCamera)
        .Field("_recordingButton", &V::_recordingButton)
        .Field("_matchingButton", &V::_matchingButton);
}

// ---- DebugVoiceRecognitionObjects

void DebugVoiceRecognitionObjects::Awake() { engine::Object::Destroy(gameObject()); }

void DebugVoiceRecognitionObjects::RegisterType() {
    using O = DebugVoiceRecognitionObjects;
    // The object is destroyed in Awake, but its type and two references are still registered so
    // that scene data naming them can be read.
    engine::ComponentRegistry::Register<O>("DebugVoiceRecognitionObjects")
        .Field("_adjuster", &O::_adjuster)
        .Field("_confirmer", &O::_confirmer);
}

}  // namespace Morvane
