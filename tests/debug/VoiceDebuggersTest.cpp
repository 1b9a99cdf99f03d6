/*
 * Tests the on-screen voice debugging panel and the scene that tries out voice recognition. The
 * panel is driven through static calls that find the live instance themselves, so those tests
 * build panels by hand and read back their text boxes. The scene tests share a fixture that wires
 * up a button canvas and a hidden matching canvas, then runs frames until the voice records are
 * in. From there they press buttons through onClick and watch the effects in the active flags of
 * the canvases and in the events sent through EventNotifier.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/EventNotifier.h"
#include "debug/DebugPetTypes.h"
#include "debug/VoiceDebuggers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PermissionService.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "save/SaveData.h"
#include "voice/CVoiceAnalizer.h"

using namespace Morvane;
using State = CVoiceDebugger::EDebugVoiceState;
using Type = EventNotifier::Type;

namespace {

void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

engine::Text* MakeText(const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Text>(); }

// Wires the four text boxes by hand, since the static calls write into them and the tests read
// them back from there.
CVoiceDebugger* MakePanel() {
    auto* panel = engine::GameObject::Create("VoiceDebugger")->AddComponent<CVoiceDebugger>();
    panel->m_LogBox = MakeText("Log");
    panel->m_StateTextBox = MakeText("State");
    panel->m_ResultLogBox = MakeText("Result");
    panel->m_RangeText = MakeText("Range");
    return panel;
}

// Counts the events of one type from its construction on, and keeps the last bool payload. The
// listener is bound to a weak pointer to owner, which ties it to this object's lifetime. The
// callback captures this, so a Count must stay where it was built and not be copied in its place.
struct Count {
    explicit Count(Type type) {
        EventNotifier::AddListener(type, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [this](const std::any& a) {
            ++count;
            if (const bool* b = std::any_cast<bool>(&a)) last = *b;
        }));
    }
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int count = 0;
    // Starts as true so that a false seen later must have come from an event; a payload that is
    // not a bool leaves it unchanged.
    bool last = true;
};

}  // namespace

TEST(CVoiceDebugger, StaticCallsReachOnlyTheFirstLivePanel) {
    CVoiceDebugger::Log("nowhere");  // no panel: nothing happens
    CVoiceDebugger::ResultLog(true);
    CVoiceDebugger* first = MakePanel();
    CVoiceDebugger* second = MakePanel();
    EXPECT_EQ(CVoiceDebugger::Instance(), first);
    EXPECT_EQ(first->m_MatchCount, 0) << "a result before the panel counts nowhere";

    CVoiceDebugger::Log("one");
    CVoiceDebugger::AddLog("two");
    EXPECT_EQ(first->m_LogBox->text(), "onetwo\n");
    EXPECT_EQ(second->m_LogBox->text(), "");
    CVoiceDebugger::Clear();
    EXPECT_EQ(first->m_LogBox->text(), "");

    // The second panel goes first: its teardown must not clear an instance that belongs to another
    // panel.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(CVoiceDebugger::Instance(), first) << "the second panel going leaves the first";
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(CVoiceDebugger::Instance(), nullptr);
    CVoiceDebugger::StateLog(State::Match);  // must not touch the gone panel
}

TEST(CVoiceDebugger, StateLinesAndTheMatchRate) {
    const std::pair<State, const char*> states[] = {
        {State::Idle, ""}, {State::Recording, "Now Recording"}, {State::Recorded, "Recorded"},
        {State::Match, "Match!"}, {State::Dismatch, "Dismatch!"}};
    CVoiceDebugger* panel = MakePanel();
    for (auto [state, text] : states) {
        CVoiceDebugger::StateLog(state);
        EXPECT_EQ(panel->m_StateTextBox->text(), text);
    }
    // The total is set by hand and ResultLog raises only the match count: two matches among three
    // results show as 2 of 8, or 25%, not 2 of 3.
    panel->m_TotalCount = 8;
    CVoiceDebugger::ResultLog(true);
    CVoiceDebugger::ResultLog(false);
    CVoiceDebugger::ResultLog(true);
    EXPECT_EQ(panel->m_MatchCount, 2);
    EXPECT_EQ(panel->m_ResultLogBox->text(), "Correctness 002/008  [025.00%]");
    EXPECT_EQ(CVoiceDebugger::ResultText(8, 8), "Correctness 008/008  [100.00%]");
    EXPECT_EQ(CVoiceDebugger::ResultText(1, 3), "Correctness 001/003  [033.33%]");
    EXPECT_EQ(CVoiceDebugger::ResultText(2, 0), "Correctness 002/000  [000.00%]") << "no trials set: no rate";
}

TEST(CVoiceDebugger, TheRangeButtonsStayWithinZeroAndTheMaximum) {
    auto* analyser = engine::GameObject::Create("VoiceRecognitionStatic")->AddComponent<CVoiceAnalizer>();
    CVoiceDebugger* panel = MakePanel();
    // The range is a whole number of hundredths, so 30 is shown as 0.30. The maximum has not been
    // set here, so the stop at 30 comes from the panel's initial value.
    CVoiceAnalizer::SetRange(29);
    panel->PlusRange();
    EXPECT_EQ(CVoiceAnalizer::GetRange(), 30);
    panel->PlusRange();
    EXPECT_EQ(CVoiceAnalizer::GetRange(), 30);
    EXPECT_EQ(panel->m_RangeText->text(), "0.30");
    CVoiceAnalizer::SetRange(1);
    panel->MinusRange();
    panel->MinusRange();
    EXPECT_EQ(CVoiceAnalizer::GetRange(), 0);
    EXPECT_EQ(panel->m_RangeText->text(), "0.00");
    panel->m_MaximumRange = 5;
    // One step below the new maximum: the first press reaches 5 and the second has to leave it
    // there.
    CVoiceAnalizer::SetRange(4);
    panel->PlusRange();
    panel->PlusRange();
    EXPECT_EQ(CVoiceAnalizer::GetRange(), 5);
    EXPECT_EQ(panel->m_RangeText->text(), "0.05");
    engine::Object::DestroyImmediate(analyser->gameObject());
}

class VoiceTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::Init();
        RegisterDebugPetTypes();
        buttons = engine::GameObject::Create("Buttons");
        panel = engine::GameObject::Create("MatchingPanel");
        panel->SetActive(false);
        test = engine::GameObject::Create("VoiceRecognitionTest")->AddComponent<VoiceRecognitionTest>();
        test->_buttonCanvas = buttons;
        test->_matchingCanvas = panel;
        test->_matchingUI.micButton = engine::GameObject::Create("Mic", panel)->AddComponent<engine::Button>();
        test->_matchingUI.micGage = engine::GameObject::Create("Gauge", panel)->AddComponent<engine::Image>();
        test->_matchingReturn = engine::GameObject::Create("Return", panel)->AddComponent<engine::Button>();
    }
    // Gives loading at most 600 frames, ten seconds of game time. The fatal assertion at the end
    // returns from this helper only, so a calling test still runs on after a failure.
    void Initialize() {
        // The voice records load on the save thread: each frame waits for its queued jobs.
        for (int i = 0; i < 600 && !test->IsInitialized(); ++i) {
            Tick();
            SaveData::WaitForJobs();
        }
        ASSERT_TRUE(test->IsInitialized());
    }

    engine::GameObject* buttons = nullptr;
    engine::GameObject* panel = nullptr;
    VoiceRecognitionTest* test = nullptr;
};

TEST_F(VoiceTestScene, NothingStartsBeforeTheVoiceTableIsIn) {
    // Called before Initialize on purpose: the request is dropped, not queued, and the same call
    // has to be made again once loading is done.
    test->StartMatching();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(buttons->activeSelf());
    Initialize();
    test->StartMatching();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(buttons->activeSelf());
    test->_matchingReturn->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(VoiceTestScene, AMicPressDuringARecognitionRunStopsItInsteadOfCountingDown) {
    Initialize();
    // The counters must exist before the first press, because a listener hears only what is sent
    // after it was added.
    Count starts(Type::UI_OnStartRecordingRequested), stops(Type::UI_OnStopRecorgingRequested);
    test->StartMatching();
    test->_matchingUI.micButton->onClick.Invoke();
    Tick();
    EXPECT_EQ(starts.count, 1);
    EXPECT_FALSE(starts.last) << "a command, not a voice sample";
    EXPECT_TRUE(test->IsMatchingVoice());
    EXPECT_TRUE(test->_matchingUI.micGage->gameObject()->activeSelf());

    // The same button now takes the other branch, because the run begun by the first press is
    // still active.
    test->_matchingUI.micButton->onClick.Invoke();
    Tick();
    EXPECT_EQ(stops.count, 1);
    EXPECT_EQ(starts.count, 1) << "no second run starts";
    EXPECT_FALSE(test->IsMatchingVoice()) << "the stop ended the run";
    EXPECT_FALSE(test->_matchingUI.micGage->gameObject()->activeSelf());
}

TEST_F(VoiceTestScene, ATrickTemplateWithoutTheTrickModeIsDestroyedAtOnce) {
    Initialize();
    // The template carries nothing but a name, so its instance has no trick mode component for the
    // recording to use.
    test->_training = std::make_shared<engine::TemplateAsset>("NotATrickMode", nlohmann::json{{"name", "NotATrickMode"}});
    test->StartRecording();
    Tick();
    // An instance would carry the template's name with (Clone) appended. The frame before this
    // lookup lets a destruction deferred to the end of the frame take effect.
    EXPECT_EQ(engine::GameObject::Find("NotATrickMode(Clone)"), nullptr);
    EXPECT_TRUE(buttons->activeSelf()) << "the start buttons stay";
}
