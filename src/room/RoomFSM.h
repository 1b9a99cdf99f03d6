#pragma once
// RoomFSM: the home room's main state machine. It builds the room in three loading states (the
// room itself, the large and small interiors, the pets), branches once (back from the title, the
// first arrival from the first kennel, or straight to Free) and then lives in Free, the idle
// state that dispatches the sub-modes. The rule that matters: menu commands never change the
// state themselves; they write a pending state into _nextState and Free's per-frame handler
// applies it, and every sub-mode's finish requests Free again, whose entry checks run anew.
//
// The handlers live in several sources: RoomFSM.cpp (set-up, loading, start-up branch, music
// and pet camera), RoomFSMFree.cpp (Free and its checks), RoomFSMTutorial.cpp (the first-visit
// and release tutorials), RoomFSMModes.cpp (the sub-modes) and RoomFSMCommands.cpp (the main
// menu and its commands).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/FSM.h"
#include "core/analytics/AnalyticsUserData.h"
#include "download/AssetBundleDLFSM.h"
#include "download/DownloadTerms.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ComputeShader.h"
#include "save/AnimalDataAccessor.h"
#include "save/RoomDataAccessor.h"
#include "save/UserData.h"

namespace engine {
class Camera;
class TemplateAsset;
}  // namespace engine

namespace Morvane {

class RoomController;
class MenuController;
class RoomCameraController;
class CameraCollider;
class AnimalCameraController;
class SmallInteriorLocatorParent;
class InteriorChanger;
class SmallInteriorChanger;
class FavoritePointEditor;
class CaptureMenu;
struct HideAndSeekInteriorData;

enum class RoomFSMState : int {
    LoadRoom = 0,
    LoadInterior = 1,
    LoadAnimals = 2,
    TitleLogo = 3,
    Tutorial = 4,
    Tutorial2nd = 5,
    TutorialNotice = 6,
    LoginBonus = 7,
    TouchCommunication = 8,
    Meal = 9,
    Water = 10,
    ThrowToy = 11,
    Feather = 12,
    Shopping = 13,
    Traning = 14,
    Hotel = 15,
    FosterParent = 16,
    ConfirmHideAndSeek = 17,
    HideAndSeek = 18,
    House = 19,
    Animal = 20,
    Free = 21,
    InfoAtFree = 22,
    InfoStorageOver = 23,
    Camera = 24,
    Save = 25,
};

template <>
struct FSMStates<RoomFSMState> {
    static constexpr std::array Members{
        FSM_STATE(RoomFSMState, LoadRoom),          FSM_STATE(RoomFSMState, LoadInterior),
        FSM_STATE(RoomFSMState, LoadAnimals),       FSM_STATE(RoomFSMState, TitleLogo),
        FSM_STATE(RoomFSMState, Tutorial),          FSM_STATE(RoomFSMState, Tutorial2nd),
        FSM_STATE(RoomFSMState, TutorialNotice),    FSM_STATE(RoomFSMState, LoginBonus),
        FSM_STATE(RoomFSMState, TouchCommunication), FSM_STATE(RoomFSMState, Meal),
        FSM_STATE(RoomFSMState, Water),             FSM_STATE(RoomFSMState, ThrowToy),
        FSM_STATE(RoomFSMState, Feather),           FSM_STATE(RoomFSMState, Shopping),
        FSM_STATE(RoomFSMState, Traning),           FSM_STATE(RoomFSMState, Hotel),
        FSM_STATE(RoomFSMState, FosterParent),      FSM_STATE(RoomFSMState, ConfirmHideAndSeek),
        FSM_STATE(RoomFSMState, HideAndSeek),       FSM_STATE(RoomFSMState, House),
        FSM_STATE(RoomFSMState, Animal),            FSM_STATE(RoomFSMState, Free),
        FSM_STATE(RoomFSMState, InfoAtFree),        FSM_STATE(RoomFSMState, InfoStorageOver),
        FSM_STATE(RoomFSMState, Camera),            FSM_STATE(RoomFSMState, Save),
    };
};

// A number in at least two digits ("01", "12", "123"), as the room's content names take it.
std::string TwoDigits(int value);

class RoomFSM : public FSM<RoomFSMState> {
public:
    using States = RoomFSMState;
    enum class ShoppingType : int { Food = 0, Toy = 1, Interior = 2, Dress = 3 };
    enum class HouseConfType : int {
        Interior = 0, Pattern = 1, Theme = 2, Achievement = 3, Option = 4, Screen = 5, Credit = 6,
        License = 7, CashClear = 8, Migration = 10, SmallInterior = 11, Matatabi = 12
    };
    enum class AnimalConfType : int { Accesory = 0, Stencil = 1 };

    struct SpawnPoint {
        glm::vec3 pos{0.0f};
        glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct SmallInteriorObjectParam {
        SmallInteriorParam p;
        engine::Ref<engine::GameObject> obj;
    };

    static constexpr float FOV_IN_ROOM = 45.0f;
    static const std::array<EventFlags, 5> TROPHY_EVENT_FLAGS;

    RoomFSM();
    ~RoomFSM();

    void Init(RoomController* parent);
    void Terminate();

    // Set-up and loading (RoomFSM.cpp).
    void InitLoadRoom();
    void InitLoadInterior();
    void InitLoadAnimals();
    void FinLoadAnimals();
    void InitTitleLogo();
    void ExecTitleLogo();
    // Tutorials (RoomFSMTutorial.cpp).
    void InitTutorial();
    void InitTutorial2nd();
    // Free and its notices (RoomFSMFree.cpp).
    void InitLoginBonus();
    void InitFree();
    void ExecFree();
    void FinFree();
    // Sub-modes (RoomFSMModes.cpp).
    void InitTouchCommunication();
    void InitMeal();
    void InitWater();
    void InitThrowToy();
    void InitFeather();
    void InitShopping();
    void InitTraning();
    void InitHotel();
    void InitFosterParent();
    void InitConfirmHideAndSeek();
    void FinConfirmHideAndSeek();
    void InitHideAndSeek();
    void FinHideAndSeek();
    void InitHouse();
    void InitAnimal();
    void InitCamera();

    static std::vector<FSMHandler<RoomFSM>> FSMHandlers();

    // Music: a fresh draw from the room tracks when `redraw`, then the last chosen track loops.
    static void PlayRoomBGM(bool redraw);
    // The title music, remembered as the room's music so that it goes on in the room.
    static void PlayTitleBGM();
    static engine::AudioClipPtr CurrentBGM();

    // The pet camera on the selected pet (created on first use), field of view 45.
    void StartAnimalCamera();
    void StopAnimalCamera();
    // Obstruction fading off for the pet at that index, or for all when below 0.
    void IgnoreAlphaOff(int ignore_alpha_target);
    void SetEnableAnimalRenderers(bool enable);
    // With more than one pet: the selection moves by `move` (wrapping), the camera follows.
    void ChangeTargetAnimal(int move);
    void SetAnimalDataInfo();

    // The menu: its instance from the loaded template, and the flags of its commands
    // (RoomFSMCommands.cpp).
    void CreateMainMenuUI();
    void SetMainMenuFlags();
    void OnOutCommCommandWindow(const std::any& arg);
    void OnGoOutCommandWindow(const std::any& arg);
    void OnOutShopCommandWindow(const std::any& arg);
    void OnOutPetSetCommandWindow(const std::any& arg);
    void OnOutHouseSetCommandWindow(const std::any& arg);
    void UI_OnPressedSaveButton(const std::any& arg);
    void UI_OnPressedCallButton(const std::any& arg);
    void UI_OnPressedViewModeButton(const std::any& arg);
    // The menu's competition preview of a class: its reward money and ticket count.
    void OnDispGameReward(int game_class);
    TicketType GetDiscGameTicket(int game_class) const;
    // The outing question; yes runs to_next, no reopens the menu (the machine stays in Free).
    void GoOutConfirm(const std::string& message_text_id, std::function<void()> to_next);
    void ReopenMainMenu();
    // The content download check before an outing or a screen: `go` at once or when the download
    // has finished; on a storage shortage (the check has shown its dialog) `onStorageError`.
    void CheckDownloadThenGo(AssetBundleDownloadTiming timing, std::function<void()> go,
                             std::function<void()> onStorageError);
    // The check itself (the download controller's by default; tests set their own).
    static inline std::function<AssetBundleDownloadUIResult(AssetBundleDownloadTiming, std::function<void()>)>
        checkDownload;

    // Hide-and-seek's question and its camera (RoomFSMModes.cpp).
    void ChangeCameraConfrimHideAndSeek();
    void ResumeCameraConfirmHideAndSeek();
    void PopupConfirmHideAndSeekDialog();

    // The ends of the shop, house-setting and dress-up sub-modes (RoomFSMHouse.cpp).
    void OnFinishedShopping();
    void OnFinishedHouse();
    void OnFinishAnimal();
    void OnStorageErrorBeforeDownload();

    // A callback that calls f(machine, arguments...) while this machine lives and does nothing
    // once it has gone (features and loaders may call back after a scene switch).
    template <class F>
    auto Guard(F f) const {
        return [weak = std::weak_ptr<RoomFSM*>(_self), f](auto&&... args) {
            if (auto p = weak.lock(); p && *p) f(**p, std::forward<decltype(args)>(args)...);
        };
    }

    // Notices of Free (RoomFSMFree.cpp).
    void DispInfoAtFreeMessage(const std::string& message);
    void DispInfoAtFree(const std::string& text_id);
    void DispInfoStorageOverDialog();
    std::optional<std::string> GetVeryBadMoodAnimalText();
    std::optional<std::string> GetAnimalHungerText();
    std::optional<std::string> GetAnimalHungerText(const std::string& hungerTextID, const std::string& thirstyTextID);
    std::optional<std::string> GetThrowAnimalsHungerText();
    bool CheckContentsRelease();
    bool CheckAnimalContentsRelease(const AnimalDataAccessorPtr& animal);
    bool CheckAchievement();
    bool CheckHideAndSeek();
    static void ExitApplication();
    // ExitApplication as the back key's handler (one identity, so it can be added and removed).
    static const AndroidBackKey::Handler& ExitApplicationHandler();

    // The release tutorials (RoomFSMTutorial.cpp).
    void PlayFoodShopTutorial();
    void PlayClothShopTutorial();
    void PlayInteriorShopTutorial();
    void PlayRoomThemeTutorial();

    // Requests Free, creates the main menu and (outside the first tutorial) draws the music.
    void StartFree();
    // The sub-mode protocol's common end: the menu reopens (unless handing over), Free again.
    void ReturnToFree(bool reopenMenu = true);
    // A pending state for Free to apply.
    void SetNextState(States state) { _nextState = state; }
    void Request(States state) { NextStateInt(static_cast<int>(state)); }
    States CurrentState() const { return static_cast<States>(StateInt()); }
    States RequestedState() const { return static_cast<States>(NextStateInt()); }

    // The review question after the seventh active day (the start-up sets it to the app's own).
    static inline std::function<void(std::function<void()>)> requestReview;
    // Whoever shuts the application down on the exit question's yes (the engine's quit by default).
    static inline std::function<void()> quitApplication;
    static void Reset();

    // Read by the sub-modes and the tests.
    RoomController* parent() const { return _parent; }
    const std::vector<engine::Ref<engine::GameObject>>& animals() const { return _animals; }
    const std::vector<int>& animalIds() const { return _animalIds; }
    int animalSelectIndex() const { return _animalSelectIndex; }
    void animalSelectIndex(int index) { _animalSelectIndex = index; }
    States nextState() const { return _nextState; }
    MenuController* mainMenu() const;
    AnimalCameraController* animalCamera() const;
    const std::vector<SpawnPoint>& spawnPoints() const { return _spawnPoints; }
    const std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT>& interiorList() const { return _interiorList; }
    const std::vector<SmallInteriorObjectParam>& smallInteriorObjectParams() const { return _smallInteriorObjectParams; }
    const std::vector<engine::Ref<RoomCameraController>>& roomCameras() const { return _roomCameras; }
    bool fromTitle() const { return _fromTitle; }
    bool firstRoom() const { return _firstRoom; }
    bool existDog() const { return _existDog; }
    bool existCat() const { return _existCat; }
    bool tutorial() const { return _tutorial; }
    bool tutorial2nd() const { return _tutorial2nd; }
    bool isCheckedAchievement() const { return _isCheckedAchievement; }
    bool initMenuWindow() const { return _initMenuWindow; }
    TicketType discGameBeginnerRewardTicket() const { return _discGameBeginnerRewardTicket; }

    ShoppingType _selectShoppingType = ShoppingType::Food;
    HouseConfType _selectHouseConfType = HouseConfType::Interior;
    AnimalConfType _selectAnimalConfType = AnimalConfType::Accesory;
    bool _isBrush = false;
    engine::Ref<engine::GameObject> _shoppingObj, _houseObj, _confObj;

private:
    // ---- commands and outings (RoomFSMCommands.cpp)
    bool DecidedInFree() const;
    using Check = std::function<std::optional<std::string>()>;
    bool PassChecks(std::initializer_list<Check> checks);
    Check Hunger(const char* hungerTextID, const char* thirstyTextID);
    Check Mood();
    static Check Require(bool holds, const char* textId);
    bool SelectedIs(Animal animal) const;
    void SetHouseConf(HouseConfType type);
    void SetAnimalConf(AnimalConfType type);
    void GoOutWalk(int targetAnimalRoomIndex);
    void GoOutDisc();
    void GoOutDiscGame(int game_class);
    void GoOutKennel();
    // ---- the sub-modes' common steps (RoomFSMModes.cpp)
    engine::GameObject* SelectedAnimal() const;
    AnimalDataAccessorPtr AnimalDataAt(int index) const;
    void BackToMenu(const engine::Ref<engine::GameObject>& instance);
    void LoadModeTemplate(const std::string& package, const std::string& name,
                          std::function<void(RoomFSM&, std::shared_ptr<engine::TemplateAsset>)> start,
                          std::function<void(RoomFSM&)> onMissing = nullptr);
    // The template's instance and the feature's component on it; without the component the
    // instance goes again (null) and the caller ends its mode.
    template <class C>
    C* StartInstance(const std::shared_ptr<engine::TemplateAsset>& tree, engine::Ref<engine::GameObject>& instance,
                     engine::GameObject* parent = nullptr) {
        instance = InstantiateMode(tree, parent);
        C* component = instance ? instance->GetComponentInChildren<C>(true) : nullptr;
        if (!component) DropInstance(instance);
        return component;
    }
    static engine::GameObject* InstantiateMode(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* parent);
    static void DropInstance(engine::Ref<engine::GameObject>& instance);
    void FinishHotel(const engine::Ref<engine::GameObject>& instance);
    std::vector<HideAndSeekInteriorData> HidingPlaces(int grade) const;
    CaptureMenu* Capture() const;
    // ---- shops, editors and dress-up (RoomFSMHouse.cpp)
    template <class Shop>
    Shop* AddShop();
    void DownloadThenShop(AssetBundleDownloadTiming timing, std::function<void(RoomFSM&)> open);
    void ResetCameraForEditor();
    void OpenNotation(const char* titleId, const char* textId);
    void StartInteriorChanger();
    void OnFinishedInterior(const std::array<int32_t, SAVE_INTERIOR_CNT>& before, InteriorChanger* editor);
    void HandOverToInteriorShop();
    void StartSmallInteriorChanger();
    void OnFinishedSmallInterior(SmallInteriorChanger* editor);
    void StartFavoritePoint();
    void OnFinishedFavoritePoint(FavoritePointEditor* editor);

    // A persistent listener that calls `handler` while this machine lives.
    EventNotifier::WeakDelegate Listener(void (RoomFSM::*handler)(const std::any&));
    void OnFinishTitle(const std::any&);
    void TakeMainCamera();
    void OnLoadedRoomCommon();
    void OnInteriorsArranged(const std::vector<engine::GameObject*>& interiors);
    void OnAnimalsLoaded();
    void ApplyStencil();
    void LoadAccessories();
    void StartFirstState();
    void PlaceAtSpawnPoint(engine::GameObject* animal, int index) const;
    void ShowCleanValues();
    AnimalDataAccessorPtr SelectedAnimalData() const;
    bool StartCareTutorial();
    // Requests Free with the menu to reopen, while this machine lives (a dialog's or tutorial's end).
    std::function<void()> BackToFreeWithMenu();
    void PlayReleaseTutorial(TutorialType type, const std::string& titleTextId, const std::string& sprite,
                             std::function<void()> selectTarget, States target);

    RoomController* _parent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::array<engine::Ref<engine::GameObject>, SAVE_INTERIOR_CNT> _interiorList{};
    std::shared_ptr<engine::TemplateAsset> _mainUiTemplate;
    engine::Ref<engine::GameObject> _mainUi;
    engine::Ref<MenuController> _mainMenu;
    std::vector<int> _animalIds;
    int _animalCnt = 0;
    int _animalSelectIndex = 0;
    States _nextState = States::Free;
    engine::Ref<engine::Camera> _camera;
    glm::vec3 _initCameraPos{0.0f};
    glm::quat _initCameraRot{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<engine::Ref<RoomCameraController>> _roomCameras;
    bool _fromTitle = false, _finishTitle = false, _firstRoom = false, _existDog = false, _existCat = false;
    engine::ComputeShaderPtr _cs;
    engine::Ref<CameraCollider> _cameraCollider;
    TicketType _discGameBeginnerRewardTicket = TicketType::House;
    engine::Ref<SmallInteriorLocatorParent> _smallInteriorLocatorParent;
    std::vector<SmallInteriorObjectParam> _smallInteriorObjectParams;
    std::vector<SpawnPoint> _spawnPoints;
    std::string _room_common_asset_bundle_name;
    std::function<void()> _onRoomCommonLoaded;
    int _roomCommonHook = 0;
    bool _tutorial = false, _tutorial2nd = false;
    int _checkMinutes = -1;
    bool _initMenuWindow = false;
    bool _isCheckedAchievement = false;
    engine::Ref<AnimalCameraController> _animalCamera;
    // Held by the loaders' callbacks: they do nothing once the machine has gone.
    std::shared_ptr<RoomFSM*> _self = std::make_shared<RoomFSM*>(this);
};

}  // namespace Morvane
