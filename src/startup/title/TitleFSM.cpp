/*
 * Runs the title from its first templates to the hand-over to the room or the kennel. The handlers
 * are the phases of its states, and a state moves on through RequestNext, often from a callback.
 * Static data and then the save files load in a routine beside the logos; the result lands in
 * _saveDataStat and _userdataSource, which the save wait state reads to go on, ask the player or
 * load again. The screen setting state stores the next scene in _nextLoadScene and the scene wait
 * state starts it. Asynchronous callbacks test _life before they touch the machine.
 */
#include "startup/title/TitleFSM.h"

#include <charconv>
#include <optional>

#include "content/MultiLoader.h"
#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/DevelopmentInfo.h"
#include "core/EventNotifier.h"
#include "download/AssetBundleDLController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Canvas.h"
#include "kennel/KennelController.h"
#include "kennel/KennelFSM.h"
#include "progress/ScreenSettings.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "save/VoiceData.h"
#include "scene/SceneManagement.h"
#include "startup/AppSystem.h"
#include "startup/InitController.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleLogoController.h"
#include "transfer/SaveDataMigrationController.h"
#include "ui/UICommon.h"
#include "ui/Loading.h"
#include "ui/NotationController.h"
#include "ui/SaveFailedNotice.h"

namespace Morvane {
namespace {

// The resident curtain's object, as the start-up load instantiated it.
engine::Canvas* CurtainCanvas() { return CurtainBehaviour::FindCurtainCanvas(); }

// The integer value of a version text; none (a content error, logged) for a text that is not
// a whole decimal integer.
std::optional<int> VersionOf(const std::string& key) {
    const std::string text = TextData::GetText(key);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses "12a", which
    // would otherwise pass as 12. A number too large for int is refused through ec.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    engine::Log::Error("The version text " + key + " is not an integer: \"" + text + "\"");
    return std::nullopt;
}

std::string Lang() { return std::string(LanguageName(AppSystem::Language())); }

}  // namespace

TitleFSM::TitleFSM() : FSM(this) {}

// Accepted version 2 against a current 3 gives true; 3 against 3 gives false, and so does an
// accepted version above the current one.
bool TitleFSM::NoticeIsDue(int acceptedVersion, const std::string& versionKey) {
    const auto current = VersionOf(versionKey);
    return !current || acceptedVersion < *current;  // asking again is the safe side of a legal notice
}

std::vector<FSMHandler<TitleFSM>> TitleFSM::FSMHandlers() {
    using T = TitleFSM;
    // States without an Exec entry leave from their Init or from a callback it sets up:
    // RequestStaticDataLoad moves on at once, ScreenSetting when its screen reports that it is
    // finished.
    return {FSM_HANDLER(T, InitLoading),           FSM_HANDLER(T, ExecLoading),
            FSM_HANDLER(T, InitRequestStaticDataLoad), FSM_HANDLER(T, InitLogo),
            FSM_HANDLER(T, ExecLogo),              FSM_HANDLER(T, InitGuide),
            FSM_HANDLER(T, ExecGuide),             FSM_HANDLER(T, InitWaitSaveDataLoading),
            FSM_HANDLER(T, ExecWaitSaveDataLoading), FSM_HANDLER(T, FinWaitSaveDataLoading),
            FSM_HANDLER(T, InitRestartSaveDataMigration), FSM_HANDLER(T, InitScreenSetting),
            FSM_HANDLER(T, InitWaitSceneLoading),  FSM_HANDLER(T, ExecWaitSceneLoading),
            FSM_HANDLER(T, InitTermsOfService),    FSM_HANDLER(T, ExecTermsOfService),
            FSM_HANDLER(T, InitPrivacyPolicy),     FSM_HANDLER(T, ExecPrivacyPolicy),
            FSM_HANDLER(T, FinPrivacyPolicy),      FSM_HANDLER(T, InitTitleLogo),
            FSM_HANDLER(T, ExecTitleLogo),         FSM_HANDLER(T, InitFinish)};
}

bool TitleFSM::ExistsUserData() { return UserData::ExistsFile(); }

// Takes the tap as well as testing it: the button flag is cleared, so one tap moves one step and
// is not seen again in the next frame. While skipping is disabled the flag is left as it is.
bool TitleFSM::SkipTap() {
    if (!_titleLogo || !_titleLogo->SkipEnable() || !_titleLogo->InputIsButtonDown()) return false;
    _titleLogo->InputIsButtonDown(false);
    return true;
}

// ---- Loading ------------------------------------------------------------------------------------

void TitleFSM::InitLoading() {
    struct Arrived {
        std::shared_ptr<engine::TemplateAsset> title, logo;
    };
    // Shared by the callbacks below, which run after this function has returned.
    auto arrived = std::make_shared<Arrived>();
    // The callbacks keep a raw this, so they carry this weak pointer too. Once the machine is gone
    // it has expired, and they return before using a member.
    std::weak_ptr<int> life = _life;
    MultiLoader join;
    join.Load<engine::TemplateAsset>("ui_title", "UITitle", [arrived](auto t) { arrived->title = t; });
    join.Load<engine::TemplateAsset>("ui_title_logo_" + Lang(), "UITitleLogo_" + Lang() + "_Cat",
                                     [arrived](auto t) { arrived->logo = t; });
    join.OnLoaded([this, life, arrived] {
        if (life.expired()) return;
        FN_FAIL_COND(!arrived->title || !arrived->logo, "The title templates did not load");
        // Built below the controller's object, so the screen is destroyed together with it.
        engine::GameObject* screen = engine::ObjectTree::Instantiate(*arrived->title, Controller->gameObject());
        _titleLogo = screen ? screen->GetComponent<TitleLogoController>() : nullptr;
        FN_FAIL_COND(_titleLogo == nullptr, "UITitle carries no TitleLogoController");
        // The logo template must be in place before the state changes, because the Logo state
        // reads the logo list as soon as it starts.
        _titleLogo->Init(*arrived->logo);
        RequestNext();
    });
    join.Start();
}

void TitleFSM::ExecLoading() { DevelopmentInfo::DispText("Loading", "Title"); }

// ---- RequestStaticDataLoad ------------------------------------------------------------------------

void TitleFSM::InitRequestStaticDataLoad() {
    // The routine has to run beside the Logo state: its first step waits for a logo that only that
    // state shows, so waiting for it here would never end.
    Controller->StartRoutine(LoadStaticData());
    RequestNext();
}

engine::Routine TitleFSM::LoadStaticData() {
    engine::WaitUntil firstLogo([this] { return _isFirstLogoDisp; });
    co_await firstLogo;
    // One more frame gives the logo a chance to be drawn before the loading work begins.
    co_await engine::NextFrame();
    // On a retry the tables are already in place and the first-logo flag is still set, so just the
    // save files are read again.
    if (_isStaticDataLoaded) {
        LoadSaveDataAsync();
        co_return;
    }
    std::weak_ptr<int> life = _life;
    InitController::LoadStaticData([this, life] {
        if (life.expired()) return;
        // ExecLogo waits for this flag, so the logos cannot end before the static data is in. The
        // save load may still be running then; the save wait state deals with that.
        _isStaticDataLoaded = true;
        LoadSaveDataAsync();
    });
}

// ---- Logo ---------------------------------------------------------------------------------------

void TitleFSM::InitLogo() {
    _logoIndex = -1;
    // ExecLogo adds the frame time before it tests it. Starting one frame below zero cancels that
    // first addition when it runs in the same frame: with 0.02 seconds, -0.02 + 0.02 gives 0.
    _logoTime = -engine::Time::deltaTime();
    ShowNextLogo();
}

void TitleFSM::ExecLogo() {
    DevelopmentInfo::DispText("Logo", "Title");
    // Time is counted even while the static data is loading, so a first logo that has already had
    // its share gives way as soon as the load is done.
    _logoTime += engine::Time::deltaTime();
    if (!_isStaticDataLoaded) return;
    const auto count = static_cast<float>(_titleLogo->LogoList().size());
    // The total time is shared evenly: with two logos each gets half of LOGO_TOTAL_WAIT_TIME. When
    // the time is up SkipTap is not called, so a tap is not used up by a change that was due
    // anyway.
    if (_logoTime > LOGO_TOTAL_WAIT_TIME / count || SkipTap()) {
        _logoTime = 0;
        if (!ShowNextLogo()) RequestNext();
    }
}

// Hides the current logo and shows the next, and returns false once the list is used up. From -1
// with two logos, the calls reach index 0, then 1, then 2, which gives false. An empty slot shows
// nothing but still takes its share of the time.
bool TitleFSM::ShowNextLogo() {
    const auto& logos = _titleLogo->LogoList();
    if (_logoIndex >= 0 && _logoIndex < static_cast<int>(logos.size()) && logos[_logoIndex]) logos[_logoIndex]->SetActive(false);
    ++_logoIndex;
    if (_logoIndex >= static_cast<int>(logos.size())) return false;
    if (logos[_logoIndex]) logos[_logoIndex]->SetActive(true);
    // Releases the routine in LoadStaticData. It is set even if the first slot is empty, since the
    // load would otherwise wait forever.
    if (_logoIndex == 0) _isFirstLogoDisp = true;
    return true;
}

// ---- Guide --------------------------------------------------------------------------------------

void TitleFSM::InitGuide() {
    // Starts before the first entry, so that ShowNextGuide hides nothing and moves to index 0.
    _guideIndex = -1;
    ShowNextGuide();
}

void TitleFSM::ExecGuide() {
    DevelopmentInfo::DispText("Save Guide", "Title");
    _guideTime += engine::Time::deltaTime();
    const auto& guides = _titleLogo->Guildes();
    // ShowNextGuide lets the index reach the list's size, and the next frame reads that as the
    // end. With no guides the index is 0 against a size of 0, so the state leaves on its first
    // Exec.
    if (_guideIndex >= static_cast<int>(guides.size())) {
        RequestNext();
        if (!guides.empty() && guides.back()) guides.back()->SetActive(false);
    }
    // In the other branch SkipTap is asked before the guard time, so a tap that comes too early is
    // used up and does not skip the guide later.
    if (_guideTime > GUIDE_TIME) {
        _guideTime = 0;
        ShowNextGuide();
    } else if (SkipTap() && _guideTime > GUIDE_SKIP_GUARD) {
        _guideTime = 0;
        ShowNextGuide();
    }
}

void TitleFSM::ShowNextGuide() {
    const auto& guides = _titleLogo->Guildes();
    if (_guideIndex >= 0 && _guideIndex < static_cast<int>(guides.size()) && guides[_guideIndex])
        guides[_guideIndex]->SetActive(false);
    ++_guideIndex;
    if (_guideIndex < static_cast<int>(guides.size()) && guides[_guideIndex]) guides[_guideIndex]->SetActive(true);
}

// ---- WaitSaveDataLoading ------------------------------------------------------------------------

void TitleFSM::RaiseCurtainUntilFadedOut(std::function<void()> after) {
    // The wait ends in one of two ways: by the curtain's fade-out event, or, without a curtain,
    // through the continuation kept in _afterUncovered.
    engine::Canvas* canvas = CurtainCanvas();
    auto loading = Loading::Instance();
    if (!canvas || !loading) {
        // No curtain to wait for: go on when it would have faded out, once the save load has
        // its outcome or the next scene is ready, never before.
        engine::Log::Warning("The title found no loading curtain");
        // Kept in a member because either FinishCurtain or the scene event below may come first;
        // whichever does runs it, and the other then finds it empty.
        _afterUncovered = std::move(after);
        std::weak_ptr<int> life = _life;
        EventNotifier::AddOneListener(EventNotifier::Type::Scene_OnFinishedLoading, [this, life](const std::any&) {
            if (!life.expired()) GoOnUncovered();
        });
        return;
    }
    // Must be read before the raise below, as it is the order the resident curtain returns to.
    _loadingSort = canvas->sortingOrder();
    canvas->sortingOrder(RAISED_LOADING_SORT);
    loading->StartLoading({});
    std::weak_ptr<int> life = _life;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnFadeOutLoading, [this, life, after](const std::any&) {
        if (life.expired()) return;
        // The canvas is looked up again, since the one found at the start may be gone by now. The
        // order goes back before the continuation runs, so that a later raise stores the normal
        // value and not the raised one.
        if (engine::Canvas* c = CurtainCanvas()) c->sortingOrder(_loadingSort);
        after();
    });
}

// Ends the wait begun by RaiseCurtainUntilFadedOut. Without a curtain the continuation runs before
// this call returns, so callers must set _saveDataStat first: the continuation reads it to choose
// the next state.
void TitleFSM::FinishCurtain() {
    if (auto loading = Loading::Instance()) loading->FinishLoading({});
    else GoOnUncovered();
}

void TitleFSM::GoOnUncovered() {
    // Moved out and cleared before the call, so a second call does nothing and a continuation
    // stored by the running one is not wiped.
    auto after = std::move(_afterUncovered);
    _afterUncovered = nullptr;
    if (after) after();
}

void TitleFSM::InitWaitSaveDataLoading() {
    // A finished load from the main or mirror file, or a new game, needs no question and no
    // curtain. A backup needs the player's consent, and an unfinished or failed load has to be
    // handled below.
    if (_saveDataStat == SaveDataStat::Finished && _userdataSource != SaveData::UserDataLoadSource::BackupFile) {
        RequestNext();
        return;
    }
    _saveDataLoadingFadeout = false;
    RaiseCurtainUntilFadedOut([this] {
        // Read when the curtain has faded out, by which time the player has answered. Retry leaves
        // Failed here, which sends the flow back to load the save again; the other answers leave
        // Finished.
        if (_saveDataStat == SaveDataStat::Finished) RequestNext();
        else NextStateInt(static_cast<int>(State::RequestStaticDataLoad));
    });
}

void TitleFSM::ExecWaitSaveDataLoading() {
    // Set once the outcome has been acted on. Without it a new dialog would be started in each
    // frame until the player answers.
    if (_saveDataLoadingFadeout) return;
    switch (_saveDataStat) {
        case SaveDataStat::Failed:
            // Yes starts a new game, no tries the load again.
            Controller->StartRoutine(OpenUserDataLoadFailedDialogCoroutine([this] { StartNewGame(); }, [this] { Retry(); }));
            break;
        case SaveDataStat::Finished:
            if (_userdataSource == SaveData::UserDataLoadSource::BackupFile) {
                Controller->StartRoutine(
                    OpenUserDataLoadedWithBackupFileDialogCoroutine([this] { UseBackup(); }, [this] { Retry(); }));
            } else {
                _titleLogo->SkipEnable(true);
                _saveDataStat = SaveDataStat::Finished;
                FinishCurtain();
            }
            break;
        // Returns before the flag is set, so the next frame looks again until the load has an
        // outcome.
        case SaveDataStat::BeforeLoad: return;
    }
    _saveDataLoadingFadeout = true;
}

void TitleFSM::FinWaitSaveDataLoading() {
    // Cleared on leaving, so that after a retry the state waits for the new outcome and does not
    // act on the old one.
    _saveDataStat = SaveDataStat::BeforeLoad;
    _saveDataLoadingFadeout = false;
    _userdataSource = SaveData::UserDataLoadSource::None;
}

// ---- the save-file load -------------------------------------------------------------------------

void TitleFSM::LoadSaveDataAsync() {
    // A save that cannot be written is told to the player once; play goes on.
    SaveData::SetWriteFailedHandler(&SaveFailedNotice::Show);
    SaveData::Init();
    // Without a user file there is nothing to wait for: the outcome is set within this call, with
    // both notices and the screen settings due.
    if (!ExistsUserData()) {
        isOpenTermsOfService = isOpenPrivacyPolicy = true;
        _titleLogo->SkipEnable(true);
        UserData::KeepTimeSnapShot();
        isOpenScreenSetting = true;
        _saveDataStat = SaveDataStat::Finished;
        _userdataSource = SaveData::UserDataLoadSource::None;
        UserData::LockSave();
        return;
    }
    std::weak_ptr<int> life = _life;
    // The system record comes first, since it holds the accepted notice versions. The user data
    // load starts in its callback whether or not the record could be read.
    SystemData::LoadAsync([this, life](bool loaded) {
        if (life.expired()) return;
        if (loaded) {
            const SystemSaveData& system = SystemData::GetSystemSaveData().Data();
            isOpenTermsOfService = NoticeIsDue(system._termsOfServiceVersion, "TermsOfServiceVersion");
            isOpenPrivacyPolicy = NoticeIsDue(system._privacyPolicyVersion, "PrivacyPolicyVersion");
        } else {
            isOpenTermsOfService = isOpenPrivacyPolicy = true;
        }
        // No callback is given, so the title does not wait for the voice data or learn its result.
        VoiceData::LoadAsync(nullptr);
        UserData::Init();
        // A copy needs at least one room to be accepted; OnUserDataLoaded repeats the test on the
        // data that arrives.
        UserData::LoadAsync([](SaveData::UserDataLoadSource) { return !UserData::GetUserData().GetRoomDatas().empty(); },
                            [this, life](bool result, SaveData::UserDataLoadSource source) {
                                if (!life.expired()) OnUserDataLoaded(result, source);
                            });
    });
}

void TitleFSM::OnUserDataLoaded(bool result, SaveData::UserDataLoadSource source) {
    using Source = SaveData::UserDataLoadSource;
    std::weak_ptr<int> life = _life;
    // The copy's own result is ignored: a backup that could not be written does not hold back a
    // save that was read.
    auto ready = [this, life](bool) {
        if (!life.expired()) OnUserDataReady();
    };
    if (result && !UserData::GetUserData().GetRoomDatas().empty()) {
        _userdataSource = source;
        // A good main or mirror file is copied to the backup before the flow goes on. Data that
        // came from the backup has nothing to copy and is ready at once.
        switch (source) {
            case Source::MainFile: UserData::CopyMainToBackupFileAsync(ready); return;
            case Source::MirrorFile: UserData::CopyMirrorToBackupFileAsync(ready); return;
            case Source::BackupFile: ready(true); return;
            case Source::None: break;
        }
    }
    // Reached when the load failed, the data has no room or no source is given. Failed makes the
    // save wait state open its dialog.
    _titleLogo->SkipEnable(true);
    UserData::KeepTimeSnapShot();
    _saveDataStat = SaveDataStat::Failed;
}

void TitleFSM::OnUserDataReady() {
    _titleLogo->SkipEnable(true);
    UserData::KeepTimeSnapShot();
    isOpenScreenSetting = false;
    _saveDataStat = SaveDataStat::Finished;
    UserData::MendRoomThemes();
    // Bring the pets up to date for the time away (seconds to whole minutes, -1 gives 0).
    const int64_t previous = UserData::DiffTimeSnapShotPreviousPlay() / 60;
    // Whole minutes only: 150 seconds count as 2 and 59 seconds as 0.
    const int64_t sinceStart = UserData::DiffTimeSnapShot() / 60;
    for (const auto& animal : UserData::GetAnimalDatas()) {
        if (!animal) continue;
        animal->CalcTimeParam(previous, true);
        animal->CalcTimeParamFromStart(sinceStart);
    }
}

void TitleFSM::StartNewGame() {
    // A copy that was read but refused (no room) is still in the records: a new game starts
    // from the new-game record, not from it.
    UserData::Init();
    UserData::LotteryAnimalColorFirst(1);
    std::weak_ptr<int> life = _life;
    // The download may outlast the machine, hence the _life test. Until this runs _saveDataStat is
    // still Failed, but _saveDataLoadingFadeout keeps the wait state from opening the dialog
    // again.
    auto afterDownload = [this, life] {
        if (life.expired()) return;
        isOpenTermsOfService = isOpenPrivacyPolicy = true;
        _titleLogo->SkipEnable(true);
        UserData::KeepTimeSnapShot();
        isOpenScreenSetting = true;
        _saveDataStat = SaveDataStat::Finished;
        FinishCurtain();
        UserData::LockSave();
    };
    if (AssetBundleDLController::Instance()) {
        AssetBundleDLController::StartBootAssetBundleDownloadUI(BOOT_DOWNLOAD_SORT, afterDownload);
    } else {
        engine::Log::Warning("No content download controller: the new game goes on without a download pass");
        afterDownload();
    }
}

void TitleFSM::Retry() {
    // Skipping stays off until the new load has its outcome, which turns it on again.
    _titleLogo->SkipEnable(false);
    // This is the signal to the curtain's continuation to go back and load again. It must be
    // written here, because after a backup load the state is Finished.
    _saveDataStat = SaveDataStat::Failed;
    FinishCurtain();
}

// OnUserDataReady has already prepared the backup's data, so just the state and the curtain are
// left to settle.
void TitleFSM::UseBackup() {
    _titleLogo->SkipEnable(true);
    _saveDataStat = SaveDataStat::Finished;
    FinishCurtain();
}

// ---- the title's dialog -------------------------------------------------------------------------

engine::Routine TitleFSM::OpenLoadFailedDialogCoroutine(std::string message_text, std::string alert_text,
                                                        std::function<void()> on_yes, std::function<void()> on_no) {
    struct Answer {
        bool close = false, result_yes = false, finish = false;
    };
    // Shared between the routine, the button listeners and the animation callback, so it stays
    // alive for whichever of them ends last.
    auto answer = std::make_shared<Answer>();
    TitleLogoController* view = _titleLogo;
    if (auto* text = view->LoadFailedDialogMainText()) text->text(TextData::GetText(message_text));
    if (auto* text = view->LoadFailedDialogAlertText()) text->text(TextData::GetText(alert_text));
    AnimationUtil::ChangeFadeAnim(view->LoadFailedDialogAnimator(), AnimationUtil::FadeAnimStates::FadeIn);
    engine::Button* yes = view->LoadFailedDialogYesButton();
    engine::Button* no = view->LoadFailedDialogNoButton();
    if (yes) yes->onClick.AddListener([answer] { answer->close = answer->result_yes = true; });
    if (no) no->onClick.AddListener([answer] {
        answer->close = true;
        answer->result_yes = false;
    });
    engine::WaitUntil closed([answer] { return answer->close; });
    co_await closed;

    // The same buttons serve the next opening after a retry; listeners left on them would pile up.
    // Removing them now also means taps during the fade-out change nothing.
    if (yes) yes->onClick.RemoveAllListeners();
    if (no) no->onClick.RemoveAllListeners();
    answer->finish = false;
    engine::Animator* fade = AnimationUtil::ChangeFadeAnim(view->LoadFailedDialogAnimator(), AnimationUtil::FadeAnimStates::FadeOut);
    // Gives the animator a frame to enter the fade-out before its end is waited for.
    co_await engine::NextFrame();
    if (fade) Controller->WaitForAnim(fade, 0, [answer] { answer->finish = true; });
    else answer->finish = true;
    engine::WaitUntil finished([answer] { return answer->finish; });
    co_await finished;
    // The answer is acted on after the fade-out, so the dialog is closed before a download or the
    // curtain's end begins.
    if (answer->result_yes) {
        if (on_yes) on_yes();
    } else if (on_no) {
        on_no();
    }
}

// The callbacks are taken by value because the routine outlives the statement that starts it;
// references to the caller's temporaries would dangle.
engine::Routine TitleFSM::OpenUserDataLoadFailedDialogCoroutine(std::function<void()> on_yes, std::function<void()> on_no) {
    co_await OpenLoadFailedDialogCoroutine("Title_LoadFailed_Message", "Title_LoadFailed_Alert", std::move(on_yes),
                                           std::move(on_no));
}

engine::Routine TitleFSM::OpenUserDataLoadedWithBackupFileDialogCoroutine(std::function<void()> on_yes,
                                                                          std::function<void()> on_no) {
    co_await OpenLoadFailedDialogCoroutine("Title_LoadFailed_TryBackup_Message", "Title_LoadFailed_TryBackup_Alert",
                                           std::move(on_yes), std::move(on_no));
}

// ---- RestartSaveDataMigration, ScreenSetting ----------------------------------------------------

void TitleFSM::InitRestartSaveDataMigration() {
    std::weak_ptr<int> life = _life;
    const int self = StateInt();
    // The state is compared too, so a late or repeated call cannot push a later state forward.
    auto next = [this, life, self] {
        if (!life.expired() && StateInt() == self) RequestNext();
    };
    // False means no migration is to be resumed, and the flow goes on at once; otherwise the state
    // stays until next is called.
    if (!SaveDataMigrationController::CheckStartAsRestart(next)) RequestNext();
}

void TitleFSM::InitScreenSetting() {
    // A returning player skips the settings and goes to the room; a new player goes to the kennel
    // once the settings are finished.
    if (!isOpenScreenSetting) {
        _nextLoadScene = [this] { ToRoom(); };
        RequestNext();
        return;
    }
    // A new player has read no settings file: the record's screen settings are applied first, so
    // that the screen starts from the steps actually in effect.
    SystemData::GetSystemSaveData().SetScreenSettings();
    engine::GameObject* object = engine::GameObject::Create("ScreenSetting");
    engine::Object::DontDestroyOnLoad(object);
    auto* settings = object->AddComponent<ScreenSettings>();
    engine::Ref<engine::GameObject> ref(object);
    std::weak_ptr<int> life = _life;
    // Shared by copies of the callback, so a second finish neither destroys the object again nor
    // skips a state.
    auto first = std::make_shared<bool>(true);
    settings->OnFinished = [this, life, ref, first] {
        if (!*first || life.expired()) return;
        *first = false;
        if (ref) engine::Object::Destroy(ref.get());
        _nextLoadScene = [this] { ToKennel(); };
        RequestNext();
    };
}

// ---- WaitSceneLoading ---------------------------------------------------------------------------

void TitleFSM::InitWaitSceneLoading() {
    // The state stays until the curtain has faded out; meanwhile ExecWaitSceneLoading starts the
    // scene load.
    RaiseCurtainUntilFadedOut([this] { RequestNext(); });
}

void TitleFSM::ExecWaitSceneLoading() {
    if (!_nextLoadScene) return;
    // Taken out and cleared before the call, so the load starts once although Exec runs again in
    // later frames.
    auto load = std::move(_nextLoadScene);
    _nextLoadScene = nullptr;
    load();
}

void TitleFSM::ToKennel() {
    // Remembered for ExecTitleLogo, which picks the kennel's or the room's music by it.
    _toKennel = true;
    KennelController::SceneArg arg;
    arg._fromTitle = true;
    // Each drawn colour goes both into the user data and into the scene's argument. With no draw
    // result the list is left unfilled.
    if (const auto* drawn = UserData::FirstAnimalColorLotteryResult()) {
        for (const AnimalColorSaveData& entry : *drawn) {
            UserData::SetAnimalColorData(entry);
            arg._gachaItems.push_back({entry._animal, entry._type_in_animal, entry._color_index});
        }
    }
    SceneManagement::LoadFirstKennelScene(arg);
}

void TitleFSM::ToRoom() {
    RoomController::SceneArg arg;
    arg._fromTitle = true;
    SceneManagement::LoadRoomScene(arg);
}

// ---- TermsOfService, PrivacyPolicy --------------------------------------------------------------

void TitleFSM::LoadNotation() {
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_notation", "UINotation", [this, life](auto tree) {
        if (life.expired()) return;
        FN_FAIL_COND(!tree, "The notation window template did not load");
        // The template is stored before the flag is raised, since the Exec handlers open the
        // window from it as soon as they see the flag.
        NotationObject = tree;
        isLoaded = true;
    });
}

void TitleFSM::InitTermsOfService() {
    isLoaded = false;
    if (!isOpenTermsOfService) {
        RequestNext();
        return;
    }
    LoadNotation();
}

void TitleFSM::OpenNotation(const char* title, const char* body, const char* versionKey, bool terms) {
    // Cleared first, so that Exec does not open another window in the next frame while this one is
    // up.
    isLoaded = false;
    engine::GameObject* window = engine::ObjectTree::Instantiate(*NotationObject);
    FN_FAIL_COND(window == nullptr, "The notation window could not be built");
    engine::Object::DontDestroyOnLoad(window);
    window->transform()->SetAsLastSibling();
    _termsOfService = window->GetComponent<NotationController>();
    FN_FAIL_COND(_termsOfService == nullptr, "UINotation carries no NotationController");
    _termsOfService->Init(TextData::GetText(title), TextData::GetText(body), TextData::GetText("TermsOfService_Decide"),
                          true, true);
    std::weak_ptr<int> life = _life;
    // Shared by copies of the callback, so just the first finish records the version and moves on.
    auto first = std::make_shared<bool>(true);
    std::string key = versionKey;
    _termsOfService->OnFinished = [this, life, first, key, terms] {
        if (!*first || life.expired()) return;
        *first = false;
        _termsOfService = nullptr;
        SystemSaveData& system = SystemData::GetSystemSaveData().Data();
        // An unreadable version leaves the accepted one, so the notice is asked again.
        if (auto version = VersionOf(key)) (terms ? system._termsOfServiceVersion : system._privacyPolicyVersion) = *version;
        // The state does not wait for the write: no callback is given and the next line moves on.
        SystemData::SaveAsync(nullptr);
        RequestNext();
    };
}

void TitleFSM::ExecTermsOfService() {
    if (isLoaded) OpenNotation("TermsOfService_Title", "TermsOfService_Context", "TermsOfServiceVersion", true);
}

void TitleFSM::InitPrivacyPolicy() {
    isLoaded = false;
    if (!isOpenPrivacyPolicy) {
        RequestNext();
        return;
    }
    // The template is still held if the terms were shown, and then it is used again; it is loaded
    // here if they were not due.
    if (!NotationObject) LoadNotation();
    else isLoaded = true;
}

void TitleFSM::ExecPrivacyPolicy() {
    if (isLoaded) OpenNotation("FirstSetup_PrivacyButton", "FirstSetup_PrivacyContent", "PrivacyPolicyVersion", false);
}

void TitleFSM::FinPrivacyPolicy() {
    // Both notices are done, so the template they shared can be released.
    NotationObject.reset();
    if (_titleLogo && _titleLogo->BG()) _titleLogo->BG()->SetActive(false);
}

// ---- TitleLogo, Finish --------------------------------------------------------------------------

void TitleFSM::InitTitleLogo() {
    if (_titleLogo->Title()) _titleLogo->Title()->SetActive(true);
    RoomFSM::PlayTitleBGM();
}

void TitleFSM::ExecTitleLogo() {
    DevelopmentInfo::DispText("Title Logo", "Title");
    // There is no time limit here: the title logo stays until a tap is accepted.
    if (!SkipTap()) return;
    RequestNext();
    if (_titleLogo->Title()) _titleLogo->Title()->SetActive(false);
    if (_toKennel) KennelFSM::PlayBGM();
    else RoomFSM::PlayRoomBGM(true);
}

void TitleFSM::InitFinish() {
    // Sent before OnFinished, because the controller's callback destroys the object that owns this
    // machine. Nothing that uses a member should follow that call.
    EventNotifier::Notify(EventNotifier::Type::Scene_OnFinishedTitleLogo, std::any{});
    if (OnFinished) OnFinished();
}

}  // namespace Morvane
