// The hold-to-talk button on the resident recorder, and the two persistent tuning overlays.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Scene.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/Microphone.h"
#include "engine/ui/UITypes.h"
#include "voice/VoiceTuningOverlays.h"
#include "voice/VoiceTypes.h"
#include "voice/VoiceWorld.h"

namespace {

using Morvane::CRecordButton;
using Morvane::VoiceRecognitionAdjust;
using Morvane::VoiceRecognitionCompConfirm;
using Type = Morvane::EventNotifier::Type;
using voicetest::Heard;
using voicetest::Tick;
using voicetest::TickUntil;

// Follows one press from the button's events through the resident recorder to the recorded event,
// checking the immediate effects before any frame runs and the recorder's own work over the frames
// after.
TEST(RecordButton, HoldingItRecordsACommandAtOnceAndLettingGoEndsTheRecording) {
    voicetest::VoiceWorld world;
    Heard<bool> started{Type::UI_OnStartRecordingRequested};
    Heard<int32_t> recorded{Type::UI_OnVoiceRecorded};
    auto* button = engine::GameObject::Create("Mic")->AddComponent<CRecordButton>();
    int downs = 0, ups = 0;
    button->DownButtonEvent.AddListener([&] { ++downs; });
    button->UpButtonEvent.AddListener([&] { ++ups; });
    // Queued ahead of the press, so the recorder has a word to take in as soon as it starts.
    engine::Microphone::QueueSamples(voicetest::NameWord(), 44100);
    Tick();

    engine::PointerEventData press;
    button->OnPointerDown(press);
    EXPECT_TRUE(button->IsRecording());
    EXPECT_EQ(started.values, (std::vector<bool>{false})) << "a command, not a sample to register";
    EXPECT_EQ(downs, 1);
    // Ten frames are a sixth of a second, too short for a count-down to pass unnoticed.
    ASSERT_TRUE(TickUntil([&] { return world.recorder->IsRecording(); }, 10)) << "no count-down to wait for";

    button->OnPointerUp(press);
    EXPECT_FALSE(button->IsRecording());
    EXPECT_EQ(ups, 1);
    // Letting go withdraws the keep-recording state at once; the recording itself ends and is
    // announced during the frames that follow.
    EXPECT_FALSE(world.recorder->IsKeepRecording());
    ASSERT_TRUE(TickUntil([&] { return !recorded.values.empty(); }, 60)) << "letting go ends the recording early";
    EXPECT_EQ(recorded.values, (std::vector<int32_t>{1}));
}

// The overlay on its object, with a label "Text" reading "old" (the confirmation's text).
std::shared_ptr<engine::TemplateAsset> OverlayTemplate(const char* type) {
    // The two overlays name their label field differently, so the type decides which field refers
    // to the child object "Text".
    nlohmann::json fields = nlohmann::json::object();
    if (std::string(type) == VoiceRecognitionCompConfirm::kName) fields["_confirmText"] = {{"$ref", "Text"}};
    else fields["_noiseText"] = {{"$ref", "Text"}};
    return std::make_shared<engine::TemplateAsset>(
        type, nlohmann::json{{"name", type},
                             {"components", {{{"type", type}, {"fields", fields}}}},
                             {"children", {{{"name", "Text"}, {"components", {{{"type", "Text"}, {"fields", {{"text", "old"}}}}}}}}}});
}

template <class Overlay>
void OneAtATimeAcrossSceneLoads(const char* type) {
    engine::RegisterUITypes();
    Morvane::RegisterVoiceTypes();
    auto tree = OverlayTemplate(type);
    // Without a template nothing is created, and the slot stays free for the real call below.
    Overlay::Create(nullptr);
    EXPECT_EQ(Overlay::Instance(), nullptr);
    Overlay::Create(tree);
    Overlay* first = Overlay::Instance();
    ASSERT_NE(first, nullptr) << type;
    // The second call finds the slot taken. Counting the components over the objects shows that no
    // extra overlay was made, which Instance() alone could not tell.
    Overlay::Create(tree);
    int overlays = 0;
    engine::GameObject::ForEachObject([&](engine::GameObject* o) {
        overlays += o->GetComponent<Overlay>() != nullptr;
        return true;
    }, true);
    EXPECT_EQ(overlays, 1) << "a second one is not created while one exists";

    // The next scene adds nothing of its own, so the instance found after loading can only be the
    // one created before.
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) { return true; });
    ASSERT_TRUE(engine::SceneManager::LoadScene("Next"));
    Tick();
    EXPECT_EQ(Overlay::Instance(), first) << "it outlives the scene load";
}

TEST(TuningOverlays, EachIsOneAtATimeAcrossSceneLoadsAndClosingFreesTheSlot) {
    // The helper leaves its overlay open, so the checks below work on that same instance.
    OneAtATimeAcrossSceneLoads<VoiceRecognitionAdjust>("VoiceRecognitionAdjust");
    EXPECT_EQ(VoiceRecognitionAdjust::Instance()->_noiseText->text(), "old") << "the adjuster shows nothing of its own";
    VoiceRecognitionAdjust::Instance()->CloseAdjuster();
    // A frame passes before the slot is checked, giving the closed overlay time to go.
    Tick();
    EXPECT_EQ(VoiceRecognitionAdjust::Instance(), nullptr);

    OneAtATimeAcrossSceneLoads<VoiceRecognitionCompConfirm>("VoiceRecognitionCompConfirm");
    VoiceRecognitionCompConfirm* confirm = VoiceRecognitionCompConfirm::Instance();
    ASSERT_TRUE(confirm->_confirmText);
    // The template's label read "old", so the empty text shows that the confirmation cleared it,
    // whereas the adjuster left its label alone.
    EXPECT_EQ(confirm->_confirmText->text(), "") << "the confirmation text starts empty";
    EXPECT_EQ(confirm->_viewLine, 50);
    confirm->CloseConfirm();
    Tick();
    EXPECT_EQ(VoiceRecognitionCompConfirm::Instance(), nullptr);
    Morvane::VoiceRecognitionCompConfirm::Create(OverlayTemplate("VoiceRecognitionCompConfirm"));
    EXPECT_NE(VoiceRecognitionCompConfirm::Instance(), nullptr) << "once closed, a new one can be made";
}

}  // namespace
