#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <iostream>
#include <map>
#include <iostream>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "startup/AppSystem.h"
#include "core/EventNotifier.h"
#include "startup/GameRegistration.h"
#include "scene/SceneManagement.h"
#include "core/sound/BGMSettingSO.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleLogoController.h"
#include "debug/BootPlayer.h"
#include "engine/AnalyticsService.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SystemInfo.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "kennel/KennelController.h"
#include "debug/PreparedSave.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/AndroidTime.h"
#include "save/SaveData.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"
#include "transfer/SaveDataMigrationController.h"
#include "ui/BackgroundWork.h"
#include "ui/Loading.h"
#include "ui/UIConsole.h"
#include "ui/UITouchEffectManager.h"
#include "support/Frames.h"

using namespace Morvane;
using Source = SaveData::UserDataLoadSource;
using State = TitleFSM::State;

namespace {

using Bytes = std::vector<uint8_t>;
// The screen settings of a new player close through their back button.
constexpr const char* kScreenSettingsDone = "UIScreenSettings(Clone)/Window/BackButton";

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The game from the before-first-scene hook to the title's end, on the built content set.
class TitleFlowTest : public ::testing::Test {
protected:
    engine::UIDriver driver;
    std::vector<State> states;
    bool titleFinished = false;
    bool answering = false;
    std::shared_ptr<int> owner = std::make_shared<int>(0);

    void SetUp() override {
        engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        SetHour(20);
        driver.frame = [this] { Frame(); };
        EventNotifier::AddListener(EventNotifier::Type::Scene_OnFinishedTitleLogo,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                     [this](const std::any&) {
                                                                         titleFinished = true;
                                                                         states.push_back(State::Finish);  // its object goes this frame
                                                                     }));
    }
    static void SetHour(int hour) { engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, hour, 0, 0, 0, 1})); }

    // Ten frames a second keep the logo and guide times short in frames.
    void Frame() {
        if (!answering) {  // the content download's questions, answered as a player would
            answering = true;
            BootPlayer::AnswerDownload(driver);
            answering = false;
        }
        engine::Engine::Tick(0.1f);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (TitleFSM* fsm = Fsm(); fsm && (states.empty() || states.back() != fsm->CurrentState()) && fsm->StateInt() >= 0)
            states.push_back(fsm->CurrentState());
    }
    // `max` frames of the game's own work: frames while loads, saves or transfers are still under
    // way do not count (see support/Frames.h).
    template <class Done>
    bool FramesUntil(Done done, int max = 3000) {
        return testsupport::FramesUntil(done, max, [this] { Frame(); });
    }
    static TitleFSM* Fsm() {
        auto* object = engine::GameObject::Find("TitleController");
        auto* controller = object ? object->GetComponent<TitleController>() : nullptr;
        return controller ? controller->Fsm() : nullptr;
    }
    bool InState(State s) { return Fsm() && Fsm()->CurrentState() == s; }

    // Process start: the hook, then the first built-in scene.
    void Boot() { BootPlayer::Boot(); }
    // Taps the title's tap area until the flow leaves `state`.
    bool TapThrough(State state) {
        return FramesUntil([&] {
            if (!InState(state)) return true;
            driver.Press("InputButton");
            return !InState(state);
        });
    }
    // Logos and guides, tapped through, to the state after the save guides.
    bool ToSaveResult() {
        bool ok = FramesUntil([&] { return InState(State::Logo); }) && TapThrough(State::Logo) && TapThrough(State::Guide);
        if (!ok) ADD_FAILURE() << "title at " << (Fsm() ? Fsm()->StateInt() : -2) << " after " << states.size() << " states";
        return ok;
    }
    // Presses `path` whenever it is shown until the flow leaves `state` (a window still sliding in
    // takes no press).
    bool PressUntilLeft(const std::string& path, State state) {
        return FramesUntil([&] { return InState(state); }) && FramesUntil([&] {
                   if (!InState(state)) return true;
                   if (engine::UIScreen::Find(path)) driver.Press(path);
                   return !InState(state);
               });
    }
    bool PressWhenShown(const std::string& path, int max = 600) {
        // A press that closes its own panel may not find it again to let go; it counts.
        if (!FramesUntil([&] { return engine::UIScreen::Find(path) != nullptr; }, max)) return false;
        driver.Press(path);
        return true;
    }
    // Title logo tapped away; true when the title has finished.
    bool FinishTitle() {
        return FramesUntil([&] { return InState(State::TitleLogo); }) && TapThrough(State::TitleLogo) &&
               FramesUntil([&] { return titleFinished; });
    }

    // A returning player's files: one cat and room, terms and privacy accepted at `accepted`,
    // the day of the files over (so the room's first idle sees a new day).
    void WriteReturningPlayer(int acceptedVersion) {
        RegisterGameTypes();
        AppSystem::Initialize();
        PreparedSave files;
        files.newDay = true;
        files.acceptedTextVersion = acceptedVersion;
        ASSERT_TRUE(files.Write());
        ASSERT_TRUE(std::filesystem::exists(SaveData::GetUserDataMirrorFilePath()));
        engine::Engine::Reset();
        engine::Animator::Reset();
        AssetBundleLoader::Reset();
    }

    // A new process on the same device: every static facade back to its start, the files kept.
    void Restart() {
        using PathOf = std::string (*)();
        const PathOf paths[] = {&SaveData::GetUserDataFilePath, &SaveData::GetUserDataMirrorFilePath,
                                &SaveData::GetUserDataBackupFilePath, &SaveData::GetSystemDataFilePath};
        std::vector<std::pair<PathOf, Bytes>> kept;
        for (PathOf path : paths)
            if (std::filesystem::exists(path())) kept.emplace_back(path, ReadFile(path()));
        testsupport::ResetAll();
        states.clear();
        titleFinished = false;
        SetUp();
        for (const auto& [path, bytes] : kept) {
            std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
            WriteFile(path(), bytes);
        }
    }
    static int TextVersion(const char* key) { return std::stoi(TextData::GetText(key)); }

    // The title's own dialog is up (faded in) with this message.
    bool DialogShows(const std::string& message) {
        bool shown = FramesUntil([&] { return InState(State::WaitSaveDataLoading) && engine::UIScreen::HasText(message); });
        if (!shown) {
            auto* d = Fsm() && Fsm()->View() ? Fsm()->View()->LoadFailedDialog() : nullptr;
            ADD_FAILURE() << "state " << (Fsm() ? Fsm()->StateInt() : -2) << " stat " << (Fsm() ? int(Fsm()->SaveStat()) : -1)
                          << " dialog " << (d ? d->activeInHierarchy() : -1) << " alpha "
                          << (d ? d->GetComponent<engine::CanvasGroup>()->alpha : -1.0f) << " text '"
                          << Fsm()->View()->LoadFailedDialogMainText()->text() << "' fadein "
                          << d->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FadeIn") << " init "
                          << d->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Init") << " idle "
                          << d->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle") << "\n" << engine::UIScreen::Render();
        }
        return shown;
    }
    bool Answer(const char* yesOrNo) { return PressWhenShown(std::string("LoadFailedDialog/") + yesOrNo); }
    template <class Controller>
    Controller* WaitForController() {
        Controller* found = nullptr;
        FramesUntil([&] {
            auto* o = engine::GameObject::Find(Controller::kName);
            found = o ? o->template GetComponent<Controller>() : nullptr;
            return found != nullptr;
        });
        return found;
    }
    int Entries(State s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
};

// Damaged copies of a good save file: cut short, one bit flipped, or empty.
std::vector<std::pair<std::string, Bytes>> Damaged(const Bytes& good) {
    Bytes flipped = good;
    flipped[flipped.size() / 2] ^= 0x04;
    return {{"cut short", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 3))},
            {"bit flip", flipped},
            {"empty", {}}};
}

TEST_F(TitleFlowTest, NewPlayerGoesThroughTheFirstKennelAtNoonWithTermsAndALockedSave) {
    Boot();
    EXPECT_FALSE(engine::AnalyticsService::Enabled());  // held back until start-up switches it on
    // No user file: the restore question comes first, then the title.
    ASSERT_TRUE(PressWhenShown("No"));
    ASSERT_TRUE(ToSaveResult());
    EXPECT_TRUE(engine::AnalyticsService::Enabled());
    ASSERT_TRUE(PressUntilLeft(kScreenSettingsDone, State::ScreenSetting));  // the screen settings of a new player
    KennelController* kennel = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        auto* o = engine::GameObject::Find("KennelController");
        kennel = o ? o->GetComponent<KennelController>() : nullptr;
        return kennel != nullptr;
    }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel_noon");  // 20:00, first kennel
    EXPECT_TRUE(kennel->Arg()._fromTitle);
    ASSERT_EQ(kennel->Arg()._gachaItems.size(), 1u);  // the first lottery's colour
    EXPECT_EQ(UserData::GetAnimalColorDataList().size(), 1u);

    // Terms, then privacy policy, each stored at the text table's version.
    ASSERT_TRUE(PressUntilLeft("CloseButton", State::TermsOfService));
    ASSERT_TRUE(PressUntilLeft("CloseButton", State::PrivacyPolicy));
    EXPECT_FALSE(kennel->HasBegun());
    ASSERT_TRUE(FinishTitle());
    EXPECT_TRUE(kennel->HasBegun());
    EXPECT_FALSE(engine::GameObject::Find("TitleController"));
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._termsOfServiceVersion, TextVersion("TermsOfServiceVersion"));
    EXPECT_EQ(SystemData::GetSystemSaveData().Data()._privacyPolicyVersion, TextVersion("PrivacyPolicyVersion"));
    EXPECT_TRUE(UserData::IsLockSave());

    const std::vector<State> expected = {State::Loading,        State::RequestStaticDataLoad, State::Logo,
                                         State::Guide,          State::WaitSaveDataLoading,  State::RestartSaveDataMigration,
                                         State::ScreenSetting,  State::WaitSceneLoading,     State::TermsOfService,
                                         State::PrivacyPolicy,  State::TitleLogo,            State::Finish};
    EXPECT_EQ(states, expected);
}

// Start-up keeps the loading animation and the touch ripple: the animation shows over the logos
// until the save files have an outcome, then fades and its object goes; the ripple stays for the
// run and marks every new touch. The wipe belongs to the room: none in the title or the kennel.
TEST_F(TitleFlowTest, StartUpLoadingAnimationShowsUntilTheSaveOutcomeAndTheRippleStays) {
    Boot();
    auto loadingAnim = [] { return engine::GameObject::Find("UILoadingAnim(Clone)"); };
    auto ripples = [] {
        auto* o = engine::GameObject::Find("UITouchEffectManager(Clone)");
        auto* m = o ? o->GetComponent<UITouchEffectManager>() : nullptr;
        return m ? static_cast<int>(m->PoolSize()) : -1;
    };
    ASSERT_TRUE(PressWhenShown("No"));
    ASSERT_TRUE(FramesUntil([&] { return InState(State::Logo); }));
    EXPECT_FALSE(engine::GameObject::Find("Init"));  // the first scene's controller is gone, they stay
    ASSERT_TRUE(loadingAnim());
    EXPECT_TRUE(loadingAnim()->activeInHierarchy());  // on screen
    EXPECT_GT(loadingAnim()->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    ASSERT_GE(ripples(), 0);
    EXPECT_FALSE(ShortLoading::Instance());

    ASSERT_TRUE(TapThrough(State::Logo) && TapThrough(State::Guide));
    ASSERT_TRUE(Fsm()->View()->SkipEnable());
    ASSERT_TRUE(FramesUntil([&] { return loadingAnim() == nullptr; }, 20));  // its fade-out, then gone
    ASSERT_TRUE(PressUntilLeft(kScreenSettingsDone, State::ScreenSetting));
    ASSERT_TRUE(WaitForController<KennelController>());
    EXPECT_FALSE(loadingAnim());
    EXPECT_FALSE(ShortLoading::Instance());
    EventNotifier::Notify(EventNotifier::Type::UI_StartWipe);  // reaches nobody
    EXPECT_EQ(EventNotifier::PersistentCount(EventNotifier::Type::UI_StartWipe), 0u);

    // Across the scene switch the ripple manager is still there and a new touch plays a ripple.
    int before = ripples();
    ASSERT_GE(before, 1);  // the taps so far made ripples
    engine::Input::QueueTouchBegan(7, {300, 400});
    engine::Input::QueueTouchBegan(8, {500, 600});
    Frame();
    auto* manager = engine::GameObject::Find("UITouchEffectManager(Clone)")->GetComponent<UITouchEffectManager>();
    ASSERT_GE(ripples(), 2);
    int playing = 0;
    for (const auto& ripple : manager->Pool()) {
        glm::vec3 p = ripple->transform()->position();
        if (!ripple->IsStopped() && ((p.x == 300 && p.y == 400) || (p.x == 500 && p.y == 600))) ++playing;
    }
    EXPECT_EQ(playing, 2);
}

TEST_F(TitleFlowTest, ReturningPlayerGoesToTheRoomOfTheHourWithoutScreenSettingsOrTerms) {
    WriteReturningPlayer(1000000);
    SetHour(7);
    Boot();
    ASSERT_TRUE(ToSaveResult());
    RoomController* room = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        auto* o = engine::GameObject::Find("RoomController");
        room = o ? o->GetComponent<RoomController>() : nullptr;
        return room != nullptr;
    }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_morning");
    EXPECT_TRUE(room->Arg()._fromTitle);
    EXPECT_FALSE(room->Arg()._fromFirstKennel);
    UserData::LockSave();  // as a new game leaves it: the room's first idle on a new day frees it
    ASSERT_TRUE(FramesUntil([&] { return room->IsReady(); }));
    EXPECT_TRUE(ShortLoading::Instance());  // the room's wipe is in place once the room is ready
    // The room's common content: the fixed cameras of "RoomCommon" and the pets' places.
    EXPECT_EQ(room->Fsm()->roomCameras().size(), 3u);
    EXPECT_EQ(room->Fsm()->spawnPoints().size(), 3u);
    ASSERT_TRUE(FinishTitle());
    EXPECT_TRUE(room->HasBegun());
    ASSERT_TRUE(FramesUntil([&] { return room->Fsm()->CurrentState() != RoomFSM::States::TitleLogo; }));
    EXPECT_FALSE(engine::GameObject::Find("UILoadingAnim(Clone)"));
    EXPECT_FALSE(engine::GameObject::Find("SaveDataMigration"));
    EXPECT_EQ(std::count(states.begin(), states.end(), State::ScreenSetting), 1);
    EXPECT_FALSE(UserData::IsLockSave());
    // Loaded from the main file, which was copied over the backup.
    EXPECT_EQ(ReadFile(SaveData::GetUserDataBackupFilePath()), ReadFile(SaveData::GetUserDataFilePath()));
}

// The in-room wipe lives with the room scene: it covers the screen before the caller goes on,
// opens again by itself, and goes with the room.
TEST_F(TitleFlowTest, TheRoomsWipeCoversOpensAndGoesWithTheRoom) {
    WriteReturningPlayer(1000000);
    Boot();
    ASSERT_TRUE(ToSaveResult());
    ASSERT_TRUE(FinishTitle());
    ASSERT_TRUE(ShortLoading::Instance());
    auto* wipe = engine::GameObject::Find("UIShortLoading(Clone)/ShortLoading");
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->scene(), engine::SceneManager::GetActiveScene());
    auto* group = wipe->GetComponent<engine::CanvasGroup>();
    float alphaWhenCovered = -1;
    int calls = 0;
    ShortLoading::StartWipe([&] {
        ++calls;
        alphaWhenCovered = group->alpha;
    });
    Frame();
    EXPECT_EQ(calls, 0);  // never in the frame it was asked for
    ASSERT_TRUE(FramesUntil([&] { return calls > 0; }, 20));
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(alphaWhenCovered, 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return wipe->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("wipe_open"); }, 20));
    Frame();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(WaitForController<KennelController>());
    EXPECT_FALSE(ShortLoading::Instance());
    EXPECT_FALSE(engine::GameObject::Find("UIShortLoading(Clone)"));
    EXPECT_EQ(EventNotifier::PersistentCount(EventNotifier::Type::UI_StartWipe), 0u);
    EXPECT_TRUE(engine::GameObject::Find("UITouchEffectManager(Clone)"));  // kept across the switches
}

TEST_F(TitleFlowTest, MirrorStandsInForADamagedMainFileAndBecomesTheBackup) {
    WriteReturningPlayer(1000000);
    const Bytes good = ReadFile(SaveData::GetUserDataFilePath());
    for (const auto& [name, bad] : Damaged(good)) {
        SCOPED_TRACE(name);
        Restart();
        WriteFile(SaveData::GetUserDataFilePath(), bad);
        std::filesystem::remove(SaveData::GetUserDataBackupFilePath());
        Boot();
        ASSERT_TRUE(ToSaveResult());
        ASSERT_TRUE(WaitForController<RoomController>());
        EXPECT_FALSE(engine::GameObject::Find("TitleController")->GetComponentInChildren<TitleLogoController>()->LoadFailedDialog()->GetComponent<engine::CanvasGroup>()->alpha > 0);
        EXPECT_EQ(ReadFile(SaveData::GetUserDataBackupFilePath()), good);  // the mirror's bytes
        ASSERT_TRUE(FinishTitle());
    }
}

TEST_F(TitleFlowTest, OnlyTheBackupReadsTheBackupQuestionUsesItOrRetries) {
    WriteReturningPlayer(1000000);
    const Bytes good = ReadFile(SaveData::GetUserDataFilePath());
    const Bytes bad = Damaged(good)[1].second;
    WriteFile(SaveData::GetUserDataBackupFilePath(), good);
    WriteFile(SaveData::GetUserDataFilePath(), bad);
    WriteFile(SaveData::GetUserDataMirrorFilePath(), bad);
    Boot();
    ASSERT_TRUE(ToSaveResult());
    const std::string question = TextData::GetText("Title_LoadFailed_TryBackup_Message");
    ASSERT_TRUE(DialogShows(question));
    // "No": the files are read again, with the logos and guides again.
    ASSERT_TRUE(Answer("No"));
    ASSERT_TRUE(FramesUntil([&] { return Entries(State::Logo) == 2; }));
    ASSERT_TRUE(TapThrough(State::Logo) && TapThrough(State::Guide));
    ASSERT_TRUE(DialogShows(question));
    ASSERT_TRUE(Answer("Yes"));
    RoomController* room = WaitForController<RoomController>();
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->Arg()._fromTitle);
    ASSERT_TRUE(FinishTitle());
    // The backup is used as it is: the main file is not repaired from it, saving stays open.
    EXPECT_EQ(ReadFile(SaveData::GetUserDataFilePath()), bad);
    EXPECT_FALSE(UserData::IsLockSave());
    EXPECT_EQ(Entries(State::ScreenSetting), 1);
    EXPECT_FALSE(UserData::GetUserData().GetRoomDatas().empty());
}

TEST_F(TitleFlowTest, NoReadableFileOffersANewGameOrARetry) {
    WriteReturningPlayer(1000000);
    const Bytes good = ReadFile(SaveData::GetUserDataFilePath());
    const Bytes bad = Damaged(good)[0].second;
    for (const auto& path : {SaveData::GetUserDataFilePath(), SaveData::GetUserDataMirrorFilePath(),
                             SaveData::GetUserDataBackupFilePath()})
        WriteFile(path, bad);
    Boot();
    ASSERT_TRUE(ToSaveResult());
    const std::string failed = TextData::GetText("Title_LoadFailed_Message");
    ASSERT_TRUE(DialogShows(failed));
    // Retry while the files are still damaged: the question again.
    ASSERT_TRUE(Answer("No"));
    ASSERT_TRUE(FramesUntil([&] { return Entries(State::Logo) == 2; }));
    ASSERT_TRUE(TapThrough(State::Logo) && TapThrough(State::Guide));
    ASSERT_TRUE(DialogShows(failed));
    // New game: a fresh lottery, the screen settings, the first kennel, saving locked.
    ASSERT_TRUE(Answer("Yes"));
    ASSERT_TRUE(PressUntilLeft(kScreenSettingsDone, State::ScreenSetting));
    KennelController* kennel = WaitForController<KennelController>();
    ASSERT_TRUE(kennel);
    EXPECT_EQ(kennel->Arg()._gachaItems.size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel_noon");
    ASSERT_TRUE(PressUntilLeft("CloseButton", State::TermsOfService));
    ASSERT_TRUE(PressUntilLeft("CloseButton", State::PrivacyPolicy));
    ASSERT_TRUE(FinishTitle());
    EXPECT_TRUE(UserData::IsLockSave());
}

TEST_F(TitleFlowTest, AFileWithoutARoomCountsAsUnreadable) {
    RegisterGameTypes();
    AppSystem::Initialize();
    UserData::Init();
    UserData::GetUserData().Data().point = 777;  // readable, but no room: rejected
    SaveData::Init();
    bool saved = false;
    UserData::SaveAsync([&](bool ok) { saved = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(saved);
    UserData::Init();
    engine::Engine::Reset();
    engine::Animator::Reset();
    AssetBundleLoader::Reset();
    Boot();
    ASSERT_TRUE(ToSaveResult());
    EXPECT_TRUE(DialogShows(TextData::GetText("Title_LoadFailed_Message")));
    EXPECT_EQ(Fsm()->SaveStat(), TitleFSM::SaveDataStat::Failed);
    // The new game starts from nothing of the rejected file.
    ASSERT_TRUE(Answer("Yes"));
    ASSERT_TRUE(PressUntilLeft(kScreenSettingsDone, State::ScreenSetting));
    ASSERT_TRUE(WaitForController<KennelController>());
    UserFileRecords fresh;
    fresh.Init();
    EXPECT_EQ(UserData::GetUserData().Data().point, fresh.userData.Data().point);
    EXPECT_NE(UserData::GetUserData().Data().point, 777);
}

// Without the loading curtain the title still waits for the save load's outcome and the next
// scene before it goes on.
TEST_F(TitleFlowTest, WithoutACurtainTheTitleStillWaitsForTheLoadAndTheScene) {
    WriteReturningPlayer(1000000);
    Boot();
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("UILoading(Clone)") != nullptr; }));
    engine::Object::Destroy(engine::GameObject::Find("UILoading(Clone)"));
    ASSERT_TRUE(ToSaveResult());
    auto* room = WaitForController<RoomController>();
    ASSERT_TRUE(room);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_night");
    ASSERT_TRUE(FinishTitle());
    EXPECT_TRUE(room->HasBegun());
}

// The terms and the privacy policy open exactly when their accepted version is older than the
// text table's, each on its own.
TEST_F(TitleFlowTest, TermsOpenExactlyWhenTheirAcceptedVersionIsOlder) {
    WriteReturningPlayer(0);
    const int current = 1;  // the content's "TermsOfServiceVersion" and "PrivacyPolicyVersion"
    struct Case {
        int terms, privacy;
        bool termsShown, privacyShown;
    };
    const Case cases[] = {{current, current, false, false}, {current - 1, current, true, false},
                          {current, current - 1, false, true}, {current + 1, current + 5, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.terms) + "/" + std::to_string(c.privacy));
        Restart();
        SaveData::Init();
        SystemData::GetSystemSaveData().Data()._termsOfServiceVersion = c.terms;
        SystemData::GetSystemSaveData().Data()._privacyPolicyVersion = c.privacy;
        SystemData::SaveAsync(nullptr);
        SaveData::WaitForJobs();
        SaveData::Reset();
        SystemData::Reset();
        Boot();
        ASSERT_TRUE(ToSaveResult());
        ASSERT_TRUE(FramesUntil([&] { return InState(State::TermsOfService); }));
        ASSERT_EQ(TextVersion("TermsOfServiceVersion"), current);
        EXPECT_EQ(Fsm()->OpensTermsOfService(), c.termsShown);
        EXPECT_EQ(Fsm()->OpensPrivacyPolicy(), c.privacyShown);
        int windows = 0;
        ASSERT_TRUE(FramesUntil([&] {
            if (engine::GameObject::Find("UINotation(Clone)") && engine::UIScreen::Find("CloseButton")) {
                ++windows;
                PressUntilLeft("CloseButton", Fsm()->CurrentState());
            }
            return InState(State::TitleLogo);
        }));
        EXPECT_EQ(windows, int(c.termsShown) + int(c.privacyShown));
        ASSERT_TRUE(FinishTitle());
        // Accepting stores the current version; an already newer one is left alone.
        EXPECT_EQ(SystemData::GetSystemSaveData().Data()._termsOfServiceVersion, c.termsShown ? current : c.terms);
        EXPECT_EQ(SystemData::GetSystemSaveData().Data()._privacyPolicyVersion, c.privacyShown ? current : c.privacy);
    }
}

TEST(TitleNotice, AVersionTextThatIsNotAnIntegerAsksAgain) {
    struct Case {
        const char* text;
        int accepted;
        bool due;
    };
    for (const Case& c : {Case{"3", 3, false}, Case{"3", 2, true}, Case{"3", 4, false}, Case{"", 0, true},
                          Case{"v2", 5, true}, Case{"2a", 2, true}, Case{"99999999999", 0, true}}) {
        testsupport::LoadEnglishTexts({{"TermsOfServiceVersion", c.text}});
        engine::LogCapture log;
        EXPECT_EQ(TitleFSM::NoticeIsDue(c.accepted, "TermsOfServiceVersion"), c.due) << c.text << " / " << c.accepted;
    }
}

// The pets are brought up to date for the time since the saved play.
TEST_F(TitleFlowTest, PetsCatchUpOnTheTimeAwayAfterTheLoad) {
    WriteReturningPlayer(1000000);
    engine::Clock::Advance(std::chrono::hours(10));
    engine::LogCapture log;
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    Boot();
    ASSERT_TRUE(ToSaveResult());
    ASSERT_TRUE(WaitForController<RoomController>());
    EXPECT_TRUE(log.Contains("Time passes 600 minutes."));
}

// Untouched, the three logos share 3 s and each of the three guide pages stays 7 s.
TEST_F(TitleFlowTest, LogosAndGuidePagesKeepTheirTimesUntouched) {
    Boot();
    ASSERT_TRUE(PressWhenShown("No"));
    std::map<State, double> entered;
    double staticData = -1;
    ASSERT_TRUE(FramesUntil([&] {
        if (TitleFSM* fsm = Fsm()) {
            entered.try_emplace(fsm->CurrentState(), engine::Time::time());
            if (staticData < 0 && fsm->StaticDataLoaded()) staticData = engine::Time::time();
        }
        return InState(State::ScreenSetting);
    }));
    ASSERT_TRUE(entered.count(State::Logo) && entered.count(State::Guide) && entered.count(State::WaitSaveDataLoading));
    // The first logo stays at least its second and until the static data is in; the others 1 s.
    const double firstLogoEnds = std::max(entered[State::Logo] + 1.0, staticData);
    EXPECT_NEAR(entered[State::Guide] - firstLogoEnds, 2.0, 0.35);
    EXPECT_NEAR(entered[State::WaitSaveDataLoading] - entered[State::Guide], 21.0, 0.45);
}

// A returning player's way from the boot download through the title into the room, as a script.
constexpr const char* kReturningPlayerThroughTheTitle =
    "expect \"Download 0.1 MB of data?\"\n"
    "press OK\n"
    "expect \"The game saves automatically.\"\n"
    "press InputButton\n"
    "expect \"This game is free to play.\"\n"
    "press InputButton\n"
    "expect \"Take a break now and then while playing.\"\n"
    "press InputButton\n"
    "expect \"Tap to start\"\n"  // straight after the guides: no screen settings, no terms
    "press InputButton\n"
    "expect-not \"Tap to start\"\n";

// The terminal front end on the booted game, as `fennigo run` drives it: a returning player sees
// neither the restore question nor the screen settings nor the terms, and taps through the title
// into the room of the hour.
TEST_F(TitleFlowTest, TheConsoleTakesAReturningPlayerThroughTheTitleIntoTheRoom) {
    WriteReturningPlayer(1000000);
    SetHour(7);
    BootPlayer player;
    BootPlayer::Boot();
    std::ostringstream out, err;
    UIConsole console(out, [&player] { player.Frame(); });
    const std::string script = std::string("expect-not \"restore\"\n") + kReturningPlayerThroughTheTitle;
    ASSERT_EQ(console.RunText(script, err), 0) << err.str();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_morning");
    auto* room = engine::GameObject::Find("RoomController");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->GetComponent<RoomController>()->HasBegun());
}

// A save whose first room has a room theme the content has no row for (a damaged or a foreign
// file), written by the game's own save code over a returning player's files, the catnip in
// stock changed too so that the test sees the rest of the file kept.
void GiveTheRoomAThemeTheContentLacks(int theme, int catPowder) {
    UserFileRecords records;
    bool loaded = false, saved = false;
    SaveData::Init();
    SaveData::LoadUserDataAsync(
        records, [&](Source) { return !records.userData.Data().roomDatas.empty(); },
        [&](bool ok, Source) { loaded = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(loaded);
    records.userData.Data().roomDatas.at(0)->roomDataId = theme;
    records.userData.Data().roomDatas.at(0)->roomPatternIds = {9999, 9999, 9999};  // that theme's
    records.userData.Data().catPowder = catPowder;
    SaveData::SaveUserDataAsync(records, [&](bool ok) { saved = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(saved);
}

// The room of such a save loads with the first theme instead of asking for a scene that does not
// exist for ever: the player reads once that the saved theme is not in the game, the log names
// the room, and the rest of the save (the cat, the catnip) is kept.
TEST_F(TitleFlowTest, ARoomThemeTheContentLacksLoadsTheFirstThemeAndKeepsTheRest) {
    WriteReturningPlayer(1000000);
    GiveTheRoomAThemeTheContentLacks(99, 7);
    SetHour(7);
    BootPlayer player;
    BootPlayer::Boot();
    std::ostringstream out, err;
    UIConsole console(out, [&player] { player.Frame(); });
    const std::string script = std::string(kReturningPlayerThroughTheTitle) +
        "expect-logged 1 \"room: Free\"\n"
        "expect-said 1 \"" + UserData::kRoomThemeMended + "\"\n"
        "expect-logged 1 \"room 0 has the room theme 99, which the content lacks; it takes the first theme (1)\"\n"
        "expect-logged 0 \"No room theme row\"\n";
    ASSERT_EQ(console.RunText(script, err), 0) << err.str() << out.str();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_morning");
    RoomDataAccessorPtr room = UserData::GetRoomData(0);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomDataId, DEFAULT_ROOM_ID);
    EXPECT_EQ(room->roomPatternIds, RoomDataAccessor().roomPatternIds);  // the first theme's defaults
    ASSERT_TRUE(room->InRoomAnimalData());
    EXPECT_EQ(room->InRoomAnimalData()->Data().name, "Mike");
    EXPECT_EQ(UserData::GetUserData().Data().catPowder, 7);
}

}  // namespace
