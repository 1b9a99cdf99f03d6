/*
 * Drives game start-up in the engine's own frames and checks what is in place after each stage. It
 * covers the language taken from the device, the controller that follows the first scene, the
 * static data load in its blocking and callback forms, and the objects the first scene leaves
 * behind for the run. The tests share global engine state, so they register the game types before
 * creating game components and tick the engine by hand. The files on disk steer which controller
 * comes next, and objects are looked up by name to see which way the flow went.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "content/AssetBundleManager.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "core/EventNotifier.h"
#include "startup/InitController.h"
#include "core/sound/Audio.h"
#include "core/sound/AudioSettingSO.h"
#include "core/sound/BGMSettingSO.h"
#include "core/sound/VoiceSettingSO.h"
#include "startup/title/TitleLogoController.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "content/AssetBundleLoader.h"
#include "ui/Loading.h"
#include "ui/UICommon.h"
#include "ui/UITouchEffectManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SystemInfo.h"
#include "engine/ui/UIScreen.h"
#include "save/SaveData.h"
#include "transfer/SaveDataMigrationController.h"
#include "support/Frames.h"

using namespace Morvane;
using engine::SystemLanguage;

namespace {

// Four system languages have a game language of their own; the other seven, Unknown included, fall
// back to English.
TEST(AppSystemStart, LanguageAndPackageVariantFromTheSystemLanguage) {
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::French, Language::fr},     {SystemLanguage::German, Language::de},
        {SystemLanguage::Japanese, Language::jp},   {SystemLanguage::English, Language::en},
        {SystemLanguage::Chinese, Language::en},    {SystemLanguage::Korean, Language::en},
        {SystemLanguage::Italian, Language::en},    {SystemLanguage::Spanish, Language::en},
        {SystemLanguage::Portuguese, Language::en}, {SystemLanguage::Turkish, Language::en},
        {SystemLanguage::Unknown, Language::en}};
    for (const auto& [system, language] : cases) {
        engine::SystemInfo::SetSystemLanguage(system);
        // Must follow the language setting above, as the game's language is worked out from it
        // during this call.
        AppSystem::Initialize();
        EXPECT_EQ(AppSystem::Language(), language) << int(system);
        // Comparing the whole list shows that each initialization replaces the variant: after
        // French and then German it holds the German name alone, not both.
        EXPECT_EQ(AssetBundles::AssetBundleManager::ActiveVariants(), std::vector<std::string>{std::string(LanguageName(language))});
    }
    // The device's locale names the language when nothing is set.
    EXPECT_EQ(engine::SystemInfo::FromLocale("de_DE.UTF-8"), SystemLanguage::German);
    // A bare language code is enough, without a region or an encoding. "C.UTF-8" below names no
    // language and gives Unknown, which the table above turns into English.
    EXPECT_EQ(engine::SystemInfo::FromLocale("ja"), SystemLanguage::Japanese);
    EXPECT_EQ(engine::SystemInfo::FromLocale("C.UTF-8"), SystemLanguage::Unknown);
}

// What follows the first scene, by the files on the device.
class NextControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        AppSystem::Initialize();
    }
    // Creates the folders first, since an output stream does not make them. The temporary stream
    // closes at the end of its statement, so the file is complete on return. Its content is a
    // single "x", no readable save, so tests using it depend on the file being there, not on what
    // it holds.
    static void Touch(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    // One tick is all the controller gets: it has to choose the next step and remove its own
    // object within that frame.
    void RunInitController() {
        engine::GameObject::Create("Init")->AddComponent<InitController>();
        engine::Engine::Tick();
    }
    // The two lookups tell the routes apart: the transfer screens and the download controller are
    // separate named objects.
    static bool Panel() { return engine::GameObject::Find(SaveDataMigrationController::kObjectName) != nullptr; }
    static bool DownloadController() { return engine::GameObject::Find(InitController::kDownloadControllerName) != nullptr; }
};

TEST_F(NextControllerTest, AnyUserFileGoesStraightToTheDownloadController) {
    for (auto path : {SaveData::GetUserDataFilePath, SaveData::GetUserDataMirrorFilePath, SaveData::GetUserDataBackupFilePath}) {
        // Clears the file of the previous pass, so that exactly one of the three exists and has to
        // be sufficient alone.
        std::filesystem::remove_all(SaveData::GetDataDirectoryPath());
        engine::Engine::Reset();
        Touch(path());
        RunInitController();
        EXPECT_FALSE(Panel()) << path();
        EXPECT_TRUE(DownloadController()) << path();
        EXPECT_FALSE(engine::GameObject::Find("Init"));  // the first controller is gone
    }
}

TEST_F(NextControllerTest, WithoutAUserFileTheTransferScreensComeFirst) {
    using State = SaveDataMigrationControllerFSM::State;
    engine::UIDriver driver;
    // Looks the object up anew on every call, because it is destroyed when the screens close and a
    // kept pointer would dangle.
    auto screens = [] {
        auto* object = engine::GameObject::Find(SaveDataMigrationController::kObjectName);
        return object ? object->GetComponent<SaveDataMigrationController>() : nullptr;
    };
    // Tests the state before running a frame, so a state already reached costs none. The object,
    // its component and its state machine are checked in that order, as any of them may not exist
    // yet. The limit of 200 frames turns a stuck flow into a failure instead of a hang.
    auto runUntil = [&](State state) {
        for (int i = 0; i < 200; ++i) {
            if (screens() && screens()->fsm() && screens()->fsm()->CurrentState() == state) return true;
            driver.Frames(1);
        }
        return false;
    };
    // No interrupted download: the restore question, then (whatever the answer) the download.
    RunInitController();
    EXPECT_FALSE(DownloadController());
    EXPECT_FALSE(engine::GameObject::Find("Init"));
    ASSERT_TRUE(runUntil(State::DownloadConfirm));
    // Gives the dialog time to finish opening, as a window still moving in takes no press.
    driver.Frames(30);
    ASSERT_TRUE(driver.Press("YesNoButtonDialog/NegativeButton"));
    driver.Frames(3);
    EXPECT_FALSE(Panel());
    EXPECT_TRUE(DownloadController());

    // An interrupted download whose work file does not read: the code is asked again, and
    // backing out of the code window goes on to the download.
    engine::Engine::Reset();
    // The fixture's set-up ran once, before the first half, so the types are registered again
    // after the engine reset.
    RegisterGameTypes();
    const std::string work = SaveDataMigrationControllerFSM::MigrationDownloadWork::FilePath();
    Touch(work);
    RunInitController();
    ASSERT_TRUE(runUntil(State::DownloadInput));
    // The unreadable work file has already been deleted by the time the code window asks.
    EXPECT_FALSE(std::filesystem::exists(work));
    driver.Frames(30);
    ASSERT_TRUE(driver.Press("CodeInputWindow/BackButton"));
    driver.Frames(3);
    EXPECT_FALSE(Panel());
    EXPECT_TRUE(DownloadController());
}

}  // namespace

namespace {

// Walks tables of field names and member pointers, so a clip field added to a table is checked
// without a change here. A failure prints the group and field, such as "bgm." and the name.
template <class T>
void ExpectEveryClip(const ClipFields<T>& fields, const T& record, const char* what) {
    for (const auto& [name, member] : fields.single) EXPECT_TRUE(record.*member) << what << "." << name;
    for (const auto& [name, member] : fields.lists) {
        // An empty list needs its own check, because the loop below would pass over it without
        // testing anything.
        EXPECT_FALSE((record.*member).empty()) << what << "." << name;
        for (const auto& clip : record.*member) EXPECT_TRUE(clip) << what << "." << name;
    }
}

// The content set names a clip for every sound the game asks for, and start-up enables it all:
// music from its own package, sounds, mixer groups and voices from the resident settings object.
void ExpectSoundSettingsEnabled() {
    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // statement.
    ASSERT_TRUE(BGMSettingSO::Current());
    ExpectEveryClip(BGMSettingSO::BgmFields(), Audio::BGM(), "bgm");
    ASSERT_TRUE(AudioSettingSO::Current());
    ExpectEveryClip(AudioSettingSO::SystemSeFields(), Audio::SystemSE(), "systemSE");
    ExpectEveryClip(AudioSettingSO::GameSeFields(), Audio::GameSE(), "gameSE");
    ExpectEveryClip(AudioSettingSO::EnvironmentFields(), Audio::Environment(), "environment");
    ExpectEveryClip(AudioSettingSO::JingleFields(), Audio::Jingle(), "jingle");
    ExpectEveryClip(AudioSettingSO::AnimalSeFields(), Audio::AnimalSE(), "animalSE");
    const auto& mixer = Audio::Mixer();
    for (const auto& group : {mixer.master, mixer.bgm, mixer.se, mixer.animal}) {
        // Stops before the group is dereferenced on the next line.
        ASSERT_TRUE(group);
        EXPECT_TRUE(group->audioMixer());
    }
    auto voices = VoiceSettingSO::impl();
    ASSERT_TRUE(voices);
    ASSERT_FALSE(voices->catVoiceList.empty());
    for (const auto& v : voices->catVoiceList) {
        for (const auto& clip : {v->shout[0], v->shout[1], v->shout[2], v->down, v->sneese, v->stamp, v->threat, v->tiltHead})
            EXPECT_TRUE(clip);
    }
    // The sleep voices are a list, checked here for having entries, while drink and lick are
    // single clips.
    EXPECT_TRUE(voices->catCommon.drink && voices->catCommon.lick && !voices->catCommon.sleep.empty());
}

// Without a callback every step blocks: all is in place when the call returns.
TEST(StaticData, WithoutACallbackEverythingIsInPlaceOnReturn) {
    RegisterGameTypes();
    AppSystem::Initialize();
    // No tick follows before the checks, so any step put off to a later frame would show up as
    // missing.
    InitController::LoadStaticData(nullptr);
    EXPECT_FALSE(Master::Food::Map().empty());
    EXPECT_FALSE(Master::RoomTheme::Map().empty());
    EXPECT_TRUE(GameParam::TutorialParam());
    EXPECT_TRUE(engine::GameObject::Find("UICommon(Clone)"));
    EXPECT_TRUE(engine::GameObject::Find("UILoading(Clone)"));
    for (const char* resident : {"PushNotification(Clone)", "SettingsPrefab(Clone)", "VoiceRecognitionStatic(Clone)"})
        EXPECT_TRUE(engine::GameObject::Find(resident)) << resident;
    EXPECT_TRUE(engine::GameObject::Find("EventSystem"));
    ExpectSoundSettingsEnabled();
}

// The scene-switch curtain listens from its creation: a switch asked for in the frame the
// resident objects appear still covers the screen.
TEST(StaticData, TheLoadingCurtainAnswersASwitchAskedInItsFirstFrame) {
    RegisterGameTypes();
    AppSystem::Initialize();
    bool covered = false, initialized = false;
    // The listener holds this by weak pointer, so the local has to stay alive until the last
    // check.
    auto owner = std::make_shared<int>(0);
    EventNotifier::AddListener(EventNotifier::Type::UI_OnFadeInLoading,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any&) { covered = true; }));
    InitController::LoadStaticData([&] { initialized = true; });
    // Stops as soon as the curtain object appears, so that the notification below is sent before
    // the curtain has had another frame to set itself up.
    ASSERT_TRUE(testsupport::FramesUntil([] { return engine::GameObject::Find("UILoading(Clone)") != nullptr; }, 400,
                                         [] { engine::Engine::Tick(0.05f); }));
    ASSERT_TRUE(initialized);
    ASSERT_TRUE(Loading::Instance());
    EventNotifier::Notify(EventNotifier::Type::Scene_StartLoading);
    // Covering the screen takes time: 200 counted frames of 0.05 s allow 10 s of game time.
    EXPECT_TRUE(testsupport::FramesUntil([&] { return covered; }, 200, [] { engine::Engine::Tick(0.05f); }));
}

// With one, the join completes on later frames and the callback runs once.
TEST(StaticData, WithACallbackItCompletesOnALaterFrame) {
    RegisterGameTypes();
    AppSystem::Initialize();
    int calls = 0;
    // Starts at the value that fails, so the check below passes only if the callback ran and found
    // no resident object.
    bool residentAtCallback = true;
    InitController::LoadStaticData([&] {
        ++calls;
        residentAtCallback = engine::GameObject::Find("UICommon(Clone)") != nullptr;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::GameObject::Find("EventSystem"));  // right after the join starts
    ASSERT_TRUE(testsupport::FramesUntil([&] { return calls > 0; }, 400, [] { engine::Engine::Tick(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(residentAtCallback);  // the resident objects come after the callback
    // No further tick is asked for after the callback was seen, so the objects must appear in the
    // same frame, just after it.
    EXPECT_TRUE(engine::GameObject::Find("UICommon(Clone)"));
    EXPECT_FALSE(Master::LoginBonus::Map().empty());
    ExpectSoundSettingsEnabled();
}

// The first scene keeps one loading animation and one touch-ripple manager for the run; the
// title's skip hides the animation, whose object goes once its fade-out has played.
TEST(FirstScene, KeepsTheLoadingAnimationUntilTheTitleSkipsAndTheRippleForTheRun) {
    RegisterGameTypes();
    AppSystem::Initialize();
    AssetBundleLoader::LoadSceneAsync("Init", nullptr, false);
    // Waits at most 20 ticks of 0.1 s, 2 s of game time, and ends early once the animation exists.
    for (int i = 0; i < 20 && !engine::GameObject::Find("UILoadingAnim(Clone)"); ++i) engine::Engine::Tick(0.1f);
    engine::Engine::Tick(0.1f);
    EXPECT_FALSE(engine::GameObject::Find("InitController"));
    // Switching to another scene shows that the animation and the ripple manager outlive the scene
    // that made them.
    engine::SceneManager::LoadScene("empty");
    engine::Engine::Tick(0.1f);
    ASSERT_EQ(engine::Object::FindObjectsOfType<UITouchEffectManager>().size(), 1u);
    ASSERT_TRUE(CurtainBehaviour::FindLoadingAnim());
    auto* anim = engine::GameObject::Find("UILoadingAnim(Clone)");
    ASSERT_TRUE(anim);
    EXPECT_GT(anim->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);  // shown from the start

    engine::Input::QueueTouchBegan(0, {120, 340});
    // The queued touch is handled in this tick; the first touch makes one ripple, playing at the
    // touched point.
    engine::Engine::Tick(0.1f);
    auto* ripples = engine::Object::FindObjectOfType<UITouchEffectManager>();
    ASSERT_EQ(ripples->PoolSize(), 1u);
    EXPECT_FALSE(ripples->Pool()[0]->IsStopped());
    EXPECT_EQ(glm::vec2(ripples->Pool()[0]->transform()->position()), glm::vec2(120, 340));

    auto* title = engine::GameObject::Create("Title")->AddComponent<TitleLogoController>();
    title->SkipEnable(false);  // only clears the flag
    // One second is as long as the real fade-out below is given, so a hide started by mistake
    // would have removed the object by now.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.1f);
    ASSERT_TRUE(engine::GameObject::Find("UILoadingAnim(Clone)"));
    title->SkipEnable(true);
    engine::Engine::Tick(0.1f);
    EXPECT_TRUE(engine::GameObject::Find("UILoadingAnim(Clone)"));  // fading out
    title->SkipEnable(true);  // again while it fades: still one fade-out
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.1f);
    EXPECT_FALSE(engine::GameObject::Find("UILoadingAnim(Clone)"));
    EXPECT_FALSE(CurtainBehaviour::FindLoadingAnim());
    title->SkipEnable(true);  // nothing left to hide
    // The flag is still set when there is no animation left to hide.
    EXPECT_TRUE(title->SkipEnable());
    EXPECT_EQ(engine::Object::FindObjectsOfType<UITouchEffectManager>().size(), 1u);
}

}  // namespace
