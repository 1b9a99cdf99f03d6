/*
 * Runs the trick training mode from its asset bundle through the buttons on its screens. SetUp
 * loads the bundles and tables, instantiates the VoiceTraining tree and starts the mode on a spy
 * pet, so each test begins on the action list with the pet listening. Taps move the mode between
 * its list, recording and preview states, while yes-no questions and their answers travel as
 * EventNotifier events. Speech is made of samples queued for the microphone, and a recognised
 * trick shows up as calls on the pet's driver.
 */
#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/PermissionUtility.h"
#include "engine/Paths.h"
#include "engine/assets/ObjectTree.h"
#include "engine/audio/Microphone.h"
#include "save/CVoiceUtil.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "voice/CVoiceRecognition.h"
#include "voice/CVoiceScreens.h"
#include "voice/VoiceFixture.h"
#include "voice/VoiceRecognitionAnimal.h"
#include "voice/VoiceWorld.h"
#include "support/TestEnvironment.h"

namespace {

using namespace Morvane;
using EState = CVoiceRecognition::EState;
using Type = EventNotifier::Type;
using voicetest::NameWord;
using voicetest::TickUntil;

class VoiceTrickMode : public ::testing::Test {
protected:
    // The order matters: the streaming assets are chosen before the loader starts, the manifest is
    // there before an asset is requested, and the tables are loaded before the mode that is
    // started last.
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        RegisterGameTypes();
        AssetBundleLoader::Init();
        ASSERT_TRUE(TickUntil([] { return AssetBundleLoader::IsLoadedManifest(); }));
        GameParam::LoadParams(nullptr, false);
        if (auto texts = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam"))
            if (auto table = ReadTableAsset<TextParamSO>(texts->data(), "TextParam")) TextData::Init(Language::en, *table);
        // The constructor initialises SaveData, so it runs ahead of UserData::Init and the
        // tutorial marks below.
        world = std::make_unique<voicetest::VoiceWorld>();
        UserData::Init();
        // The how-to-play pages have been seen in this run.
        UserData::PlayTutorial(TutorialType::Training);
        UserData::PlayTutorial(TutorialType::Training2);
        engine::GameObject::Create("Permission")->AddComponent<PermissionUtility>();
        pet = std::make_unique<voicetest::SpyPet>();
        std::shared_ptr<engine::TemplateAsset> tree;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("voice_recognition", "VoiceTraining",
                                                                 [&tree](auto t) { tree = std::move(t); });
        ASSERT_TRUE(TickUntil([&tree] { return tree != nullptr; }, 300));
        engine::GameObject* instance = engine::ObjectTree::Instantiate(*tree);
        mode = instance->GetComponent<CVoiceRecognition>();
        ASSERT_NE(mode, nullptr);
        mode->StartRecognization(pet->object, nullptr, [this] { ++loaded; }, [this] { ++finished; });
        // AnimalMove() is null until the pet has changed to the voice-commanded move, so the
        // condition tests it before asking whether it listens.
        ASSERT_TRUE(TickUntil([this] { return mode->AnimalMove() && mode->AnimalMove()->IsListening(); }, 300));
        ASSERT_TRUE(mode->m_SelectAction->IsActivated());
    }

    // Fires the click handlers directly, without a pointer event. A null button fails the test,
    // but the assertion only returns from Tap, so the calling test carries on.
    static void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    // Takes an index counted from zero. An index past the end of the list, or an item that is no
    // training icon, gives null, which Tap then reports as a failure.
    engine::Button* IconButton(int index) const {
        auto icons = mode->m_SelectAction->m_ItemWindow->ContentItemList;
        auto* icon = index < static_cast<int>(icons.size()) ? dynamic_cast<UITrainingActionIcon*>(icons[static_cast<size_t>(index)]) : nullptr;
        return icon ? icon->ItemButton() : nullptr;
    }
    // Records through the record screen and answers the question.
    void RecordAndKeep(bool keep) {
        // The samples are queued before the tap so that they are waiting when the recording
        // starts.
        engine::Microphone::QueueSamples(NameWord(), 44100);
        Tap(mode->m_VoiceRecord->m_StartRecordingButton.get());
        // Waits for one question more than were heard so far, so the helper also works after
        // earlier questions.
        const size_t asked = questions.values.size();
        ASSERT_TRUE(TickUntil([&] { return questions.values.size() > asked; }, 900));
        voicetest::Tick(1);
        // The event's argument is the answer: true keeps the recorded voice, false discards it.
        EventNotifier::Notify(Type::UI_OnOutYesNoDialog, keep);
        voicetest::Tick(2);
    }

    // Members are destroyed from last to first, so the pet goes before the world it was created
    // in.
    std::unique_ptr<voicetest::VoiceWorld> world;
    std::unique_ptr<voicetest::SpyPet> pet;
    engine::Ref<CVoiceRecognition> mode;
    int loaded = 0, finished = 0;
    voicetest::Heard<std::string> questions{Type::UI_DispYesNoDialog};
};

TEST_F(VoiceTrickMode, TheDefaultTricksAreListedAndTheCursorChoosesTheTrick) {
    // The loaded callback has already run, exactly once, during SetUp.
    EXPECT_EQ(loaded, 1);
    // The default tricks (items 1 and 2 of the trick table): Sit_Paw and Sit_PawOther.
    EXPECT_EQ(mode->RegisteredActions(), (std::vector<EActions>{EActions::Sit_Paw, EActions::Sit_PawOther}));
    const auto& data = mode->m_SelectAction->ActionData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].Action, EActions::Sit_Paw);
    EXPECT_EQ(data[1].Action, EActions::Sit_PawOther);
    EXPECT_TRUE(data[0].SpriteReference) << "the first offered row's sprite";
    EXPECT_EQ(data[1].SpriteReference, mode->m_SelectAction->m_Sprites[1]);
    EXPECT_FALSE(data[0].IsCheckMark);
    EXPECT_EQ(mode->CurrentAction(), EActions::Sit_Paw) << "the icon under the cursor";
    // The cursor starts on icon 0. Tapping another icon only moves the cursor there; tapping the
    // icon under the cursor decides it. Icon 1 therefore needs two taps from a fresh start and
    // icon 0 only one.
    Tap(IconButton(1));
    EXPECT_EQ(mode->CurrentAction(), EActions::Sit_PawOther);
    EXPECT_TRUE(mode->m_SelectAction->IsActivated()) << "a first tap only moves the cursor";
    Tap(IconButton(1));
    EXPECT_EQ(mode->CurrentState(), EState::VoiceRecord);
}

TEST_F(VoiceTrickMode, ARegisteredCommandMakesThePetPerformTheTrick) {
    Tap(IconButton(1));
    Tap(IconButton(1));
    RecordAndKeep(true);
    EXPECT_EQ(questions.values.size(), 1u);
    const VoiceSaveData* record = VoiceData::Find(EActions::Sit_PawOther);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->animalID, 0) << "a trick's voice belongs to no pet";
    EXPECT_EQ(mode->CurrentState(), EState::SelectAction);
    EXPECT_TRUE(mode->m_SelectAction->ActionData()[1].IsCheckMark);

    // A spoken command with the same word: the pet sits and gives the other paw.
    pet->driver->Clear();
    // NameWord() computes the same samples on each call, so the spoken command is identical to the
    // registered voice.
    engine::Microphone::QueueSamples(NameWord(), 44100);
    // False asks for a command to be recognised, not for a sample to be registered.
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    // The sitting pose is logged before the paw, so the condition searches the whole list instead
    // of looking at its first entry.
    ASSERT_TRUE(TickUntil([&] {
        const auto& calls = pet->driver->calls;
        return std::find(calls.begin(), calls.end(), "OnPawOther") != calls.end();
    }, 900));

    // Deciding the trick again asks first; no keeps the stored voice.
    Tap(IconButton(1));
    // One tap was enough this time, because the cursor still rests on icon 1. The first question
    // was the one after the recording, so this second one comes from deciding a trick that already
    // has a voice.
    EXPECT_EQ(questions.values.size(), 2u);
    EventNotifier::Notify(Type::UI_OnOutYesNoDialog, false);
    EXPECT_EQ(mode->CurrentState(), EState::SelectAction);
    EXPECT_EQ(VoiceData::Find(EActions::Sit_PawOther)->GetSample(), record->GetSample());
}

TEST_F(VoiceTrickMode, NoToTheSuccessQuestionKeepsNothingAndTheRecordScreenOpen) {
    // Icon 0 is under the cursor from the start, so a single tap opens the record screen.
    Tap(IconButton(0));
    EXPECT_EQ(mode->CurrentState(), EState::VoiceRecord);
    RecordAndKeep(false);
    EXPECT_FALSE(CVoiceUtil::IsValid(EActions::Sit_Paw));
    EXPECT_EQ(mode->CurrentState(), EState::VoiceRecord);
    Tap(mode->m_VoiceRecord->m_ReturnButton.get());
    EXPECT_EQ(mode->CurrentState(), EState::SelectAction);
}

TEST_F(VoiceTrickMode, PreviewsAndLeavingTheMode) {
    // Without a voice the preview says so.
    voicetest::Heard<std::string> popups{Type::UI_DispPopUpDialog};
    Tap(mode->m_SelectAction->m_VoicePreviewButton.get());
    EXPECT_EQ(mode->CurrentState(), EState::VoicePreview);
    Tap(mode->m_VoicePreview->m_PlayButton.get());
    EXPECT_EQ(popups.count, 1);
    Tap(mode->m_VoicePreview->m_ReturnButton.get());
    EXPECT_EQ(mode->CurrentState(), EState::SelectAction);
    Tap(mode->m_SelectAction->m_ActionPreviewButton.get());
    EXPECT_EQ(mode->CurrentState(), EState::ActionPreview);
    Tap(mode->m_ActionPreview->m_ReturnButton.get());
    // Return on the action list leaves the mode itself, while return on the other screens only
    // leads back to the list.
    Tap(mode->m_SelectAction->m_ReturnButton.get());
    ASSERT_TRUE(TickUntil([this] { return finished == 1; }, 100));
    // Waited for separately, since the pet's change of move may finish some frames after the
    // finished callback.
    ASSERT_TRUE(TickUntil([this] { return !mode->AnimalMove(); }, 100)) << "the pet left the voice-commanded move";
}

}  // namespace
