#pragma once
// TitleFSM: the title flow, once per process after the boot download. It builds the title
// screen, shows the logos (the static data loads while the first is up, and no logo advances
// before it is in), the save guide pages while the save files load, the load-failed or backup
// question, an interrupted transfer, the screen settings of a new player, the switch to the first
// kennel or the room under the curtain, the terms and privacy policy when their accepted versions
// are older, and the title logo until a tap. The rule that matters: a new game locks saving; the
// title never unlocks it.
#include <functional>
#include <memory>
#include <string>

#include "core/FSM.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/SaveData.h"

namespace Morvane {

class TitleController;
class TitleLogoController;
class NotationController;

enum class TitleState {
    Loading = 0, RequestStaticDataLoad = 1, Logo = 2, Guide = 3, WaitSaveDataLoading = 4,
    RestartSaveDataMigration = 5, ScreenSetting = 6, WaitSceneLoading = 7, TermsOfService = 8,
    PrivacyPolicy = 9, TitleLogo = 10, Finish = 11
};

template <>
struct FSMStates<TitleState> {
    static constexpr std::array Members{
        FSM_STATE(TitleState, Loading),          FSM_STATE(TitleState, RequestStaticDataLoad),
        FSM_STATE(TitleState, Logo),             FSM_STATE(TitleState, Guide),
        FSM_STATE(TitleState, WaitSaveDataLoading), FSM_STATE(TitleState, RestartSaveDataMigration),
        FSM_STATE(TitleState, ScreenSetting),    FSM_STATE(TitleState, WaitSceneLoading),
        FSM_STATE(TitleState, TermsOfService),   FSM_STATE(TitleState, PrivacyPolicy),
        FSM_STATE(TitleState, TitleLogo),        FSM_STATE(TitleState, Finish)};
};
static_assert(FSMStates<TitleState>::Members.size() == 12);

class TitleFSM : public FSM<TitleState> {
public:
    using State = TitleState;
    enum class SaveDataStat { BeforeLoad = 0, Finished = 1, Failed = 2 };

    static constexpr float LOGO_TOTAL_WAIT_TIME = 3.0f;
    static constexpr float GUIDE_TIME = 7.0f;
    static constexpr float GUIDE_SKIP_GUARD = 0.25f;
    static constexpr int RAISED_LOADING_SORT = 2000;
    static constexpr int BOOT_DOWNLOAD_SORT = 2001;

    TitleFSM();

    TitleController* Controller = nullptr;
    std::function<void()> OnFinished;

    void LoadSaveDataAsync();
    static bool ExistsUserData();
    // Whether the terms or privacy notice of the text `versionKey` must be shown to a player who
    // accepted `acceptedVersion`: when the text's version is newer, or is not an integer.
    static bool NoticeIsDue(int acceptedVersion, const std::string& versionKey);
    void ToKennel();
    void ToRoom();
    engine::Routine OpenLoadFailedDialogCoroutine(std::string message_text, std::string alert_text,
                                                  std::function<void()> on_yes, std::function<void()> on_no);
    engine::Routine OpenUserDataLoadFailedDialogCoroutine(std::function<void()> on_yes, std::function<void()> on_no);
    engine::Routine OpenUserDataLoadedWithBackupFileDialogCoroutine(std::function<void()> on_yes,
                                                                    std::function<void()> on_no);

    // Read-outs for the owner and tests.
    State CurrentState() const { return static_cast<State>(StateInt()); }
    SaveDataStat SaveStat() const { return _saveDataStat; }
    SaveData::UserDataLoadSource UserDataSource() const { return _userdataSource; }
    bool ToKennelScene() const { return _toKennel; }
    bool OpensTermsOfService() const { return isOpenTermsOfService; }
    bool OpensPrivacyPolicy() const { return isOpenPrivacyPolicy; }
    bool OpensScreenSetting() const { return isOpenScreenSetting; }
    bool StaticDataLoaded() const { return _isStaticDataLoaded; }
    int LogoIndex() const { return _logoIndex; }
    int GuideIndex() const { return _guideIndex; }
    TitleLogoController* View() const { return _titleLogo; }
    NotationController* Notation() const { return _termsOfService; }

    void InitLoading();
    void ExecLoading();
    void InitRequestStaticDataLoad();
    void InitLogo();
    void ExecLogo();
    void InitGuide();
    void ExecGuide();
    void InitWaitSaveDataLoading();
    void ExecWaitSaveDataLoading();
    void FinWaitSaveDataLoading();
    void InitRestartSaveDataMigration();
    void InitScreenSetting();
    void InitWaitSceneLoading();
    void ExecWaitSceneLoading();
    void InitTermsOfService();
    void ExecTermsOfService();
    void InitPrivacyPolicy();
    void ExecPrivacyPolicy();
    void FinPrivacyPolicy();
    void InitTitleLogo();
    void ExecTitleLogo();
    void InitFinish();
    static std::vector<FSMHandler<TitleFSM>> FSMHandlers();

private:
    void RequestNext() { NextStateInt(StateInt() + 1); }
    bool SkipTap();
    bool ShowNextLogo();
    void ShowNextGuide();
    engine::Routine LoadStaticData();
    void RaiseCurtainUntilFadedOut(std::function<void()> after);
    void FinishCurtain();
    void GoOnUncovered();  // what waited for a curtain that does not exist
    void OnUserDataLoaded(bool result, SaveData::UserDataLoadSource source);
    void OnUserDataReady();
    void StartNewGame();
    void Retry();
    void UseBackup();
    void LoadNotation();
    void OpenNotation(const char* title, const char* body, const char* versionKey, bool terms);

    bool _toKennel = false;
    int _logoIndex = 0;
    float _logoTime = 0;
    std::function<void()> _nextLoadScene;
    TitleLogoController* _titleLogo = nullptr;
    bool _isFirstLogoDisp = false;
    bool _isStaticDataLoaded = false;
    int _guideIndex = -1;
    float _guideTime = 0;
    SaveDataStat _saveDataStat = SaveDataStat::BeforeLoad;
    bool _saveDataLoadingFadeout = false;
    SaveData::UserDataLoadSource _userdataSource = SaveData::UserDataLoadSource::None;
    bool isOpenScreenSetting = false;
    int _loadingSort = 50;
    std::function<void()> _afterUncovered;
    bool isLoaded = false;
    bool isOpenTermsOfService = false;
    NotationController* _termsOfService = nullptr;
    std::shared_ptr<engine::TemplateAsset> NotationObject;
    bool isOpenPrivacyPolicy = false;
    // The machine's own life: callbacks of loads and dialogs hold it weakly.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Morvane
