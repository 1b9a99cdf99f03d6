#pragma once
// DiscMenuController: the on-screen menu of disc play. A window of the owned discs on four tabs
// (all, short, middle, long) and the disc play's controls: the top buttons (throw, choose a disc,
// leave), the hold-to-throw area with its guide and back button, the stroke and take buttons,
// the camera-turn buttons and the caught distance with its grade banner. It throws nothing
// itself: it writes the thrower's command block and next action, and the thrower and the camera
// call back at their phase changes. DiscMenuIcon is a disc of its grid.
// The rules: every handler acts only in its state (late taps during fades do nothing); the top
// buttons act only while the thrower has no next action; the back key has at most one of the
// menu's handlers at a time; the camera buttons never show in the result state or during a foul.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/master/ItemParams.h"
#include "scene/FlyingDiskClassSettings.h"
#include "toys/CatchObjectToy.h"
#include "toys/ToyMenuCommon.h"
#include "ui/LongTapButton.h"
#include "ui/SmallComponents.h"

namespace Morvane {

class CatchToyCamera;
class CatchToyPlayer_FlyingDisk;
class FlyingDiskGameManager;
class PetInfoPoint;
class RewardWindow;

class DiscMenuController : public ToyMenuCommon {
public:
    struct DiscIconParam : ToyIconParam {
        DiscType type = DiscType::Short;  // the disc's kind (the throw-toy kind above is unused)
        std::string name;                 // set only for the competition's reward disc
    };

    static constexpr const char* EMPTY_TEXT_ID = "ThrowToys_DoNotHaveItem";
    static inline const std::vector<std::string> TAB_TEXT_ID_LIST = {"Disc_Category00", "Disc_Category01",
                                                                      "Disc_Category02", "Disc_Category03"};
    static inline const std::array<const char*, 3> RESULT_TYPE = {"ResultType_Excellent", "ResultType_Success",
                                                                  "ResultType_Failed"};
    static constexpr int CONVENTION_DISC_ID = 21;
    static constexpr float DISP_GREAT_TIME = 1.0f;
    static constexpr float DISP_ADDPOINT_TIME = 1.0f;
    static constexpr int COMPETITORS = 3;
    static constexpr const char* COUNTDOWN_END_STATE = "Anim_End";
    static constexpr const char* OUT_IDLE_STATE = "ui_menu_group_outidle";

    // ---- template data
    engine::Ref<engine::Animator> _gameButton;
    bool Convention = false;
    engine::Ref<engine::Text> _distanceText;
    engine::Ref<engine::GameObject> _grade;
    std::vector<engine::Ref<engine::Animator>> _resultType;
    std::vector<engine::Ref<engine::Text>> _resultTypeText;
    engine::Ref<engine::Button> _topThrowButton;
    engine::Ref<engine::Text> _topThrowText;
    engine::Ref<engine::GameObject> _throwButtonGroup;
    engine::Ref<LongTapButton> _throwRangeButton;
    engine::Ref<engine::Animator> _operationGuideGroup;
    engine::Ref<UIOperationGuide> _operationGuide;
    engine::Ref<engine::Button> _throwBackButton;
    engine::Ref<engine::GameObject> _receiveButtonGroup;
    std::vector<engine::Ref<engine::Button>> _strokButton;
    engine::Ref<engine::Text> _strokText;
    std::vector<engine::Ref<engine::Button>> _takeButton;
    engine::Ref<engine::Text> _takeText;
    engine::Ref<engine::GameObject> _resultButtonGroup;
    engine::Ref<engine::Button> _resultBackButton;
    engine::Ref<engine::GameObject> _camRotateGrp;
    engine::Ref<LongTapButton> _leftCamRotateButton;
    engine::Ref<LongTapButton> _rightCamRotateButton;
    // the competition's displays
    engine::Ref<engine::Animator> _countDown;
    engine::Ref<engine::Text> _addScoreText;
    engine::Ref<engine::Text> _timeLimitText;
    engine::Ref<engine::GameObject> _timeUp;
    engine::Ref<engine::GameObject> _rewardObj;
    engine::Ref<engine::GameObject> _rewardObj2nd;
    engine::Ref<engine::GameObject> _rewardObj3rd;
    std::vector<engine::Ref<PetInfoPoint>> _petInfoPoint;
    engine::Ref<engine::Text> _textTimeup;
    engine::Ref<engine::Text> _textStart;

    // ---- called by the HUD
    void FirstSelectedId(int id) { _firstSelectedId = id; }
    int FirstSelectedId() const { return _firstSelectedId; }
    int SelectId() const { return _selectId; }
    void SwitchFade(bool fade);
    void FinishThrowMode();
    void SetDistance(float metres);
    void DispResultType(CatchObjectToy::RESULTTYPE result);
    // the competition
    void SelectDiskClass(FlyingDiskClassSettings::FlyingDiskClass gameClass);
    void SetPetName(int competitor, const std::string& name);
    void StartCountDown();
    void SetTimer(float seconds);
    void SetPoint(int competitor, int total);
    void HiddenPoint();
    void DispTimeUp(bool show);
    void DispResult();
    void DispReward(const AnimalDataAccessorPtr& accessor, int rank, std::function<void()> shownNotify);

    // ---- layouts (also bound to the thrower's and the camera's callbacks)
    void InitTopState();
    void InitThrowState();
    void InitWindowState();
    void InitReceiveState(bool stroke);
    void InitResultState(bool waitTimeup);
    void FadeWindow();

    CatchObjectToy::RESULTTYPE CatchResult() const { return _catchResult; }
    CatchToyPlayer_FlyingDisk* Player() const { return _catchToyPlayer.get(); }

    // The distance's text: metres with two decimals and "m".
    static std::string FormatDistance(float metres);
    // The clock's text: minutes, seconds and milliseconds ("3:00.000").
    static std::string FormatTime(float seconds);
    // The rank of each competitor (0 best) by points; equal points: the lower index ranks better.
    static std::array<int, COMPETITORS> CheckRank(const std::array<int, COMPETITORS>& points);
    const std::array<int, COMPETITORS>& Points() const { return _point; }
    static bool InDiscTab(DiscType type, int tab) { return tab == 0 || static_cast<int>(type) + 1 == tab; }
    // The tab filter of a disc menu's list: tab 0 every disc, tabs 1 to 3 short, middle, long.
    static bool InDiscTab(const ToyIconParam& p, int tab);
    // A disc of a disc menu's list from its master row (none without one); `menu` gives the sprite.
    static std::shared_ptr<DiscIconParam> DiscIcon(const MenuCommonBase& menu, int id, int count, int durable);
    // The player's discs with a count of at least 1, in the order of the owned list.
    static void ListOwnedDiscs(const MenuCommonBase& menu, IconList& list);

    engine::Routine FinishModeCoroutine() override;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    std::span<const ToySaveData> OwnedToys() const override;
    std::optional<ToyRow> Row(int id) const override;
    void InitIconList() override;
    bool InTab(const ToyIconParam& p, int tab) const override;
    const std::vector<std::string>& TabTextIds() const override { return TAB_TEXT_ID_LIST; }

private:
    bool TopReady() const;
    bool Foul() const;
    void SetBackKey(bool top, bool window, bool throwing);
    void ShowCameraButtons(bool show);
    void ClearCameraFocus();
    void BindButtons();
    void BindCameraButtons();
    engine::Routine DispGreatCoroutine();
    engine::Routine DispAddPointCoroutine();
    void StartConvention();
    void UpdateRanks();
    void OnResultButton();

    void OnTopThrow();
    void OnSelect();
    void OnTopBackButton();
    void OnWindowBackButton();
    void OnWindowDecide();
    void OnThrowPress();
    void SayWhenNothingToThrow() const;
    void OnThrowRelease();
    void OnThrowBackButton();
    void OnStroke();
    void OnTake();
    void OnFoulEvent();
    void OnFinishDialog();
    void OnFinishDialogBack();

    int _firstSelectedId = -1;
    CatchObjectToy::RESULTTYPE _catchResult = CatchObjectToy::RESULTTYPE::FAILED;
    FlyingDiskClassSettings::FlyingDiskClass _discClass = FlyingDiskClassSettings::FlyingDiskClass::BEGINNER;
    engine::Ref<engine::GameObject> _distance;
    engine::Ref<CatchToyPlayer_FlyingDisk> _catchToyPlayer;
    engine::Ref<CatchToyCamera> _catchToyCamera;
    engine::RoutineHandle _greatRoutine, _finishRoutine, _addPointRoutine;
    bool isGame = false;
    engine::Ref<engine::Animator> _addScore;
    int _prevScore = 0;
    engine::Ref<engine::GameObject> _timeLimit;
    engine::Ref<RewardWindow> _rewardWindow, _rewardWindow2nd, _rewardWindow3rd;
    DiscIconParam _rewardParam;
    std::array<int, COMPETITORS> _point{};
    std::array<std::string, COMPETITORS> _petName;
    engine::Ref<FlyingDiskGameManager> _gameManager;
};

// One disc of the disc menu's grid.
class DiscMenuIcon : public ToyMenuIcon {};

}  // namespace Morvane
