#pragma once
// Achievement: the achievements screen, which the room adds to its object "House". The window
// ("ui_achievement"/"UIAchievement") lists the cat's achievements on four tabbed pages (Contact,
// Care, Play, Collection) with their progress, tells the player once about new clears, and turns
// the player points earned by clears into owner levels: the exp bar fills from the exp already
// shown (playerExp) towards the exp earned (playerTargetExp), one level at a time, and each level
// reached hands out its lottery bones and rooms with a reward popup. A rewarded advert adds
// `rewardAdValue` points and then locks itself for `waitTime`.
// The rules: a level's rewards are granted once, when its bar has filled (Skip fills it at once
// with the same result); the next level only animates after its popup was closed; the back key
// belongs to the screen only while no animation, dialog or popup owns it. OnFinished runs once,
// after the closing fade.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/master/ProgressParams.h"
#include "content/param/PlayTables.h"
#include "core/AnimationUtil.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

// One achievement's icon on a page; its animator shows "New", "Clear" and "Select".
class UIAchievementIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _countText;  // optional
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Animator> _animator;

    void Init(const std::string& countText, bool isNew, bool isCleared);
    void DispNewMask(bool on) { SetBool("New", on); }
    void DispCleard(bool on) { SetBool("Clear", on); }
    void DispSelected(bool on) { SetBool("Select", on); }
    void HideNewMask() { SetBool("New", false); }
    // Highlighted selects the icon, Normal deselects it; an inactive icon is left alone.
    void StartButtonAnimation(AnimationUtil::ButtonAnimStates state);
    bool GetBool(const char* name) const;

    static void RegisterType();

protected:
    void Awake() override;

private:
    void SetBool(const char* name, bool on);
};

// The window template's references and tuning.
class UIAchievementParam : public engine::Behaviour {
public:
    int rewardAdValue = 50;                 // player points per advert
    std::vector<int> waitTime{8, 0, 0};     // advert lock: hours, minutes, seconds
    engine::Ref<engine::Animator> window;
    engine::Ref<engine::Text> categoryText, achivementDescriptionText, achivementDescriptionText2,
        achivementDescriptionText2_value, countText;
    engine::Ref<engine::GameObject> clearIcon;
    std::vector<engine::Ref<UIAchievementIcon>> iconOrgs;
    std::vector<engine::Ref<engine::Animator>> tabIcons;
    std::vector<engine::Ref<engine::GameObject>> tabNewIcons;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Text> ownerText, playerLevel;
    engine::Ref<engine::Image> playerPoint;
    engine::Ref<engine::Text> playerExp, rewardADTitle;
    engine::Ref<engine::CanvasGroup> rewardADGroup, rewardADLimitTimeGroup;
    engine::Ref<engine::Button> rewardAD;
    engine::Ref<engine::Text> rewardADText1, rewardADText2, rewardADLimitTime;
    engine::Ref<engine::Button> SkipButton;
    engine::Ref<engine::Animator> RewardPopGroup;
    engine::Ref<engine::RectTransform> RewardPopGroup2;
    engine::Ref<engine::Text> RewardPopLevelUpText, RewardPopOwnerText, PrevLevelText, NextLevelText;
    std::vector<engine::Ref<engine::GameObject>> RewardPopItems;
    std::vector<engine::Ref<engine::Image>> RewardPopItemImages;
    std::vector<std::shared_ptr<engine::Sprite>> RewardPopItemSprites;
    std::vector<engine::Ref<engine::Text>> RewardPopItemTexts;
    engine::Ref<engine::Button> RewardPopButton;

    static void RegisterType();
};

enum class AchievementFSMState { Loading = 0, Tutorial = 1, Notify = 2, Disp = 3, Finish = 4 };
template <>
struct FSMStates<AchievementFSMState> {
    static constexpr std::array Members{FSM_STATE(AchievementFSMState, Loading), FSM_STATE(AchievementFSMState, Tutorial),
                                        FSM_STATE(AchievementFSMState, Notify), FSM_STATE(AchievementFSMState, Disp),
                                        FSM_STATE(AchievementFSMState, Finish)};
};

class Achievement;

class AchievementFSM : public FSM<AchievementFSMState> {
public:
    using State = AchievementFSMState;
    static constexpr int COLUMN_CNT = 4;
    static constexpr int PAGE_CNT = 4;
    static constexpr std::array<const char*, 2> PLAYER_POINT_ITEM_ARRAY{"PlayerPoint_Bone", "PlayerPoint_Room"};
    static constexpr std::array<const char*, PAGE_CNT> PAGE_TEXT_IDS{"AchievementPage_Contact", "AchievementPage_Care",
                                                                      "AchievementPage_Play", "AchievementPage_Collection"};
    static constexpr float GAUGE_SPEED = 20.0f;  // exp per second of the bar animation
    static constexpr const char* OUT_STATE = "ui_menu_group_outidle";

    AchievementFSM(Achievement* parent, std::function<void()> onFinished);
    ~AchievementFSM();

    void InitLoading();
    void InitTutorial();
    void InitNotify();
    void InitDisp();
    void InitFinish();
    static std::array<FSMHandler<AchievementFSM>, 5> FSMHandlers() {
        return {FSM_HANDLER(AchievementFSM, InitLoading), FSM_HANDLER(AchievementFSM, InitTutorial),
                FSM_HANDLER(AchievementFSM, InitNotify), FSM_HANDLER(AchievementFSM, InitDisp),
                FSM_HANDLER(AchievementFSM, InitFinish)};
    }

    void ShowPage(int page);
    void OnIconClick(int index);
    void OnBack();
    void OnRewardAD();
    void OnCloseRewardPop();

    // ---- the level rules, on GameParam.PlayerPointParam
    // The level an exp value is in (the last row whose exp is not above it); null without rows.
    static const PlayerPointParam* LevelOf(int exp);
    // The level after `row`; null at the highest level.
    static const PlayerPointParam* NextLevelOf(const PlayerPointParam& row);
    // The rows listed for the cat, by page, each page in `pos` order.
    static std::array<std::vector<AchievementParam>, PAGE_CNT> ListedRows();
    // Content height of a page of n rows.
    static float ContentHeight(int rows);

    int page() const { return _page; }
    int cursorPos() const { return _cursorPos; }
    UIAchievementParam* controlParam() const { return _controlParam.get(); }
    const std::vector<std::pair<AchievementParam, engine::Ref<UIAchievementIcon>>>& PageIcons(int page) const;

private:
    void Build(const std::shared_ptr<engine::TemplateAsset>& windowTemplate);
    void SetupControls();
    void UpdateCursor(int c, bool force);
    void UpdatePageBadges();
    bool PageHasNew(int page) const;
    void ExpUpdate();
    bool DispBar();
    // The exp bar's animation (a step routine on the screen's component): v from `from` up to
    // `to` out of `outOf` at the gauge speed while the Skip button is shown, then `completed`.
    engine::Routine BarAnimation(int level, float from, float to, float outOf, std::function<void()> completed);
    // The advert button's lock: off until the stored lock end, counting down meanwhile.
    engine::Routine AdvertLock();
    void LevelUp(PlayerPointParam prev, PlayerPointParam next);
    void ShowRewardPop(const PlayerPointParam& prev, const PlayerPointParam& next);
    void StartLock();
    void RegisterBack(void (AchievementFSM::*handler)());
    void DeregisterBack();
    void Finished();

    Achievement* _parent;
    std::function<void()> _onFinished;
    int _page = -1;
    int _prevPage = -1;
    int _cursorPos = 0;
    engine::Ref<UIAchievementParam> _controlParam;
    ObjectManage _objMng;
    std::array<std::vector<AchievementParam>, PAGE_CNT> _masterData;
    engine::Ref<engine::AudioSource> SEAudioSource;
    std::map<int, std::vector<std::pair<AchievementParam, engine::Ref<UIAchievementIcon>>>> _achievementList;
    void (AchievementFSM::*_backHandler)() = nullptr;
    engine::RoutineHandle _barRoutine, _lockRoutine;
    bool _finishing = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class Achievement : public WaitingBehaviour {
public:
    std::function<void()> OnFinished;

    AchievementFSM* Machine() const { return _fsm.get(); }
    ~Achievement() override;

    static void RegisterTypes();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<AchievementFSM> _fsm;
};

}  // namespace Morvane
