#pragma once
// MenuController: the home room's main-menu HUD. Five parent buttons open five command windows;
// a decision fades the HUD out and ends in events of EventNotifier: first
// UI_OnSelectCommCommandButton, then, once the parent-button group has left its idle state, the
// window's own event, both with the chosen command boxed as the window's enum. The menu starts
// nothing itself: the room's state machine hears the events. It also hosts the side buttons
// (view mode, AR, call, save), the lock and notice marks the room sets, the pet status card
// carousel, the camera-mode controls and the competition reward preview.
//
// The rules that matter: every return to the Parent state (and every InitMenuWindow) writes the
// reserved auto-save; the back key belongs to exactly one owner at a time (the room's exit
// handler in Parent, OnWindowBackButton while a window is open, OnRewardNoButton in the
// preview, OnCameraBackButton in the camera and hide-and-seek states, nobody while fading out).
#include <any>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "content/GameTypes.h"
#include "core/analytics/AnalyticsUserData.h"
#include "core/AndroidBackKey.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "room/MenuWindowParam.h"
#include "room/hud/CaptureMenu.h"
#include "room/hud/PetInfoManager.h"
#include "room/camera/FreeCamera.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

class AnimalCameraController;
class ViewModeFSM;

class MenuController : public engine::Behaviour {
public:
    enum class MenuState { Parent = 0, Window = 1, Camera = 2, HideAndSeek = 3, Save = 4, Reward = 5, TransitionFade = 6 };
    enum class Window { Communication = 0, GoOut = 1, Shopping = 2, HouseSetting = 3, PetSetting = 4 };
    enum class Communication { Storoke = 0, Brushing, Meal, Water, Throw, CatTease, Training, Hotel, FosterParent };
    enum class GoOut {
        Walk = 0, Frisbee, Kennel, FrisbeeConvention, FrisbeeConvention01, FrisbeeConvention02, FrisbeeConvention03,
        FrisbeeConvention04, Hotel, FosterParent
    };
    enum class Shopping { FoodShop = 0, ClothesShop, ToyShop, InteriorShop };
    enum class HouseSetting { DressUp = 0, CharmPoint, InteriorLayout, SmallInteriorLayout, Renovation, ChangeWallPaper, Matatabi };
    enum class PetSetting { Option = 0, Screen = 1, Credit = 2, License = 3, CashClear = 4, Migration = 6 };

    static constexpr int WINDOW_COUNT = 5;
    static constexpr int CLASS_COUNT = 5;
    static constexpr int GOOUT_DIFF = 3;
    static constexpr int BIGINAR_DISC_ID = 21;
    static constexpr std::array<const char*, CLASS_COUNT> HEADER_NAME_CONVENTION{
        "HeaderName_FrisbeeConvention_0", "HeaderName_FrisbeeConvention_1", "HeaderName_FrisbeeConvention_2",
        "HeaderName_FrisbeeConvention_3", "HeaderName_FrisbeeConvention_4"};
    static constexpr const char* CONVENTION_REWARD = "Convention_Reward00";
    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";
    static constexpr float CURSOR_ANIM_SPEED = 2.5f;
    static constexpr float CALL_BUTTON_WAIT = 5.0f;

    // ---- HUD parts (template data)
    engine::Ref<engine::GameObject> _parentGroup;
    std::vector<engine::Ref<engine::Button>> _parentButtons;  // one per Window
    std::vector<engine::Ref<MenuWindowParam>> _windows;       // one per Window
    engine::Ref<engine::GameObject> _sideGroup;
    engine::Ref<engine::Button> _caretakerButton;  // view mode
    engine::Ref<engine::Button> _arButton;
    engine::Ref<engine::Button> _actionButton;  // call
    engine::Ref<engine::Button> _saveButton;    // its first child: the achievement mark
    std::shared_ptr<engine::TemplateAsset> _cursorPrefab;
    engine::Ref<engine::GameObject> _petInfoParent;
    std::shared_ptr<engine::TemplateAsset> _petInfoPrefab;
    // The competition reward preview.
    engine::Ref<engine::GameObject> _rewardObj;
    engine::Ref<engine::Text> _rewardHeader, _rewardDiscName, _rewardMoney, _rewardTicketCount;
    engine::Ref<engine::Text> _rewardDescription, _rewardYesText, _rewardNoText;
    engine::Ref<engine::Image> _rewardDisc, _rewardTicket;
    std::vector<std::shared_ptr<engine::Sprite>> _rewardDiscSprites;  // per class
    std::vector<std::shared_ptr<engine::Sprite>> _ticketSprites;      // per TicketType
    // The camera-mode HUD.
    engine::Ref<engine::GameObject> _cameraGrp;
    engine::Ref<engine::Button> _cameraBackButton, _prevCamChangeButton, _nextCamChangeButton, _cameraHideButton;
    engine::Ref<engine::GameObject> _cameraHideGroup;
    engine::Ref<engine::GameObject> _cameraFrendsModeGroup, _cameraFixedModeGroup, _cameraFreeModeGroup;
    engine::Ref<engine::Toggle> _freeCamRotateToggle, _freeCamTrackToggle, _freeCamVerticalToggle;
    std::vector<engine::Ref<engine::GameObject>> _freeCamNavigation;  // one per FreeCamera::CtrlMode
    std::vector<engine::Ref<engine::Text>> _camRotateGuide, _camTrackGuide, _camVerticalGuide, _camScaleGuide;
    engine::Ref<engine::Text> _cameraTitle;
    // The camera input area (drag and pinch trackers); the room switches it on for camera work.
    engine::Ref<engine::GameObject> cameraInput;

    // ---- set by the room
    std::vector<bool> CommunicationClosedFlags, GoOutClosedFlags, ShoppingClosedFlags, HouseSettingClosedFlags;
    // Disc play and the competitions are offered in the go-out window only with a dog in the room
    // (set before InitMenuWindow); a competition also needs the dog selected when it is chosen.
    bool OffersDiscPlay = false;
    std::function<void(int)> OnDispReward;  // fills the reward preview's values of a class
    // What the back key does in the Parent state: the room's exit question unless set otherwise.
    AndroidBackKey::Handler roomExitHandler;

    bool isDisplay = true;
    std::function<void()> onExitCamera;

    // ---- called by the room's state machine
    void InitPetInfo(int petCount);
    void InitMenuWindow();
    void ChangeRewardTicket(int classIndex, TicketType type);
    void SwitchActiveNotifierIcon(bool active, int parentIndex, int childIndex);
    void SwitchActiveAchievementNotifierIcon(bool active);
    void SwitchActiveTrophyIcon(bool active, int classIndex);
    void SetupWindowButtonLock();
    void StartTutorial();
    void FinishTutorial();
    void UpdateAnimalStatus();
    void Hide();
    void ChangeMenuState(MenuState state);
    // The pet rig follows the camera input area: drag turns it, pinch moves it along its track.
    void OnFreeCameraInput(AnimalCameraController* camera);

    int GameRewardPoint() const { return _gameRewardPoint; }
    void GameRewardPoint(int v) { _gameRewardPoint = v; }
    int GameRewardTicketCount() const { return _gameRewardTicketCount; }
    void GameRewardTicketCount(int v) { _gameRewardTicketCount = v; }
    SwipeInput* GetSwipeInput() const { return _swipeInput.get(); }
    PinchInOut* GetTouchInput() const { return _touchInput.get(); }
    PetInfoManager* PetinfoManager() const { return _petInfo.get(); }
    // The capture controls and hide-and-seek HUD beside the menu; null when the HUD has none.
    CaptureMenu* GetCaptureMenu() const { return _captureMenu.get(); }

    // ---- the camera view mode (bound by ViewMode.Init)
    void SetupChangeCameraButton(ViewModeFSM* fsm);
    void SetFreeCamNavigation(FreeCamera::CtrlMode mode);
    void OnCameraBackButton();
    // Shows one of the three mode groups (the others fade out); none for the automatic camera.
    void ShowCameraModeGroup(engine::GameObject* group);
    void HideCameraModeGroups() { ShowCameraModeGroup(nullptr); }

    // ---- the controls' handlers
    void OnParentButton(int index);
    void OnCommandButton(int index);
    void SetChildIndex(int index);
    void OnDecideButton();
    void OnWindowBackButton();
    void OnViewModeButton();
    void OnARButton();
    void OnCallButton();
    void OnSaveButton();
    void OnHideCameraButton();
    void OnRewardYesButton();
    void OnRewardNoButton();

    // ---- read by the room and the tests
    MenuState State() const { return _state; }
    int ParentIndex() const { return _parentIndex; }
    int ChildIndex() const { return _childIndex; }
    bool IsTutorial() const { return _tutorial; }
    bool IsClosedContent(int parentIndex, int childIndex) const;
    const std::vector<engine::Ref<engine::GameObject>>& OtherFades() const { return _otherFades; }
    engine::GameObject* Cursor() const { return _cursor.get(); }
    // The command of a window boxed as that window's enum.
    static std::any BoxCommand(int parentIndex, int childIndex);
    // The event a decision in that window raises.
    static int WindowEvent(int parentIndex);

    static void RegisterType();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MenuWindowParam* Win(int index) const;
    const std::vector<bool>* ClosedFlags(int parentIndex) const;
    void BindControls();
    void SetupWindows();
    void SwitchWindow(bool open, bool resetChild, bool mute);
    void OpenFromParent(int index);
    void MoveCursor(engine::Button* target);
    void RefreshDescription();
    void NameButtons();
    void SetParentButtonsNormal();
    void SetPetInfoInput(bool enabled);
    void Decide();
    void SelectCommandButton();
    void DispReward();
    engine::Routine FadeMyHome(std::function<void()> fadeOutAction);
    void StartFade(std::function<void()> fadeOutAction);
    engine::Routine ReenableCallButton();
    void OnTutorialFirstTouch(const std::any& arg);
    void ReplaceBackKey(const AndroidBackKey::Handler& from, const AndroidBackKey::Handler& to);
    void OnCameraEntered();
    void SetupCaptureMenu();
    bool CameraHudUsable() const { return _state == MenuState::Camera && isDisplay; }

    AndroidBackKey::Handler WindowBackHandler();
    AndroidBackKey::Handler RewardNoHandler();
    AndroidBackKey::Handler CameraBackHandler();

    MenuState _state = MenuState::Parent;
    int _parentIndex = 0;
    int _childIndex = 0;
    int _petCount = 0;
    bool _initialized = false;
    bool _tutorial = false;
    int _tutorialStep = -1;
    int _gameRewardPoint = 0;
    int _gameRewardTicketCount = 0;
    std::array<TicketType, CLASS_COUNT> _ticketTypes{};
    std::array<std::shared_ptr<engine::Sprite>, CLASS_COUNT> _ticketIcons{};
    std::vector<engine::Ref<engine::GameObject>> _otherFades;
    engine::Ref<engine::GameObject> _cursor;
    engine::Ref<PetInfoManager> _petInfo;
    engine::Ref<CaptureMenu> _captureMenu;
    engine::Ref<SwipeInput> _swipeInput;
    engine::Ref<PinchInOut> _touchInput;
    engine::RoutineHandle _callWait;
};

}  // namespace Morvane
