#pragma once
// KennelFSM: the kennel's state machine (owned and ticked by KennelController). Each visit: the
// first candidates are made in Init and spawned behind the scene switch's curtain; the UI loads;
// each drawn colour is revealed (one respawn of that colour's candidates under the fade plate
// before every further reveal); the detail view shows candidate 0, from which the player picks
// another breed, sex, colour and tail (new candidates), strokes the candidate or adopts it:
// confirmation, name, room (on the first play the birthday instead), then the home room.
// The rules: answers and taps that arrive after the machine left their state are ignored; the
// first play has no way back (no back button, no back key, no room choice); the kennel writes
// nothing until Result.
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "content/param/AnimalColorSetting.h"
#include "core/FSM.h"
#include "engine/GameObject.h"
#include "kennel/KennelController.h"
#include "kennel/UIKennel.h"
#include "pet/body/AnimalUtils.h"
#include "pet/camera/AnimalCameraController.h"
#include "pet/camera/CameraCollider.h"

namespace Morvane {

enum class KennelState {
    Loading = 0, TitleLogo = 1, ConfirmReturn = 2, ReturnRoom = 3, FirstSetup = 4, Tutorial = 5, LoadingKennel = 6,
    GachaAnimation = 7, SelectAnimal = 8, SelectSex = 9, SelectColor = 10, SelectTail = 11, Spawn = 12, Detail = 13,
    Confirm = 14, Touch = 15, NameEntry = 16, RoomSelect = 17, Result = 18, WaitAnimFinished = 19
};
template <>
struct FSMStates<KennelState> {
    static constexpr std::array Members{
        FSM_STATE(KennelState, Loading),       FSM_STATE(KennelState, TitleLogo),      FSM_STATE(KennelState, ConfirmReturn),
        FSM_STATE(KennelState, ReturnRoom),    FSM_STATE(KennelState, FirstSetup),     FSM_STATE(KennelState, Tutorial),
        FSM_STATE(KennelState, LoadingKennel), FSM_STATE(KennelState, GachaAnimation), FSM_STATE(KennelState, SelectAnimal),
        FSM_STATE(KennelState, SelectSex),     FSM_STATE(KennelState, SelectColor),    FSM_STATE(KennelState, SelectTail),
        FSM_STATE(KennelState, Spawn),         FSM_STATE(KennelState, Detail),         FSM_STATE(KennelState, Confirm),
        FSM_STATE(KennelState, Touch),         FSM_STATE(KennelState, NameEntry),      FSM_STATE(KennelState, RoomSelect),
        FSM_STATE(KennelState, Result),        FSM_STATE(KennelState, WaitAnimFinished)};
};

class KennelFSM : public FSM<KennelState> {
public:
    using States = KennelState;
    enum class DetailButton { Decide = 0, Select = 1, TouchComm = 2 };
    enum class SelectStates { Animal = 0, Sex = 1, Color = 2, Tail = 3, Count = 4 };

    // One cat breed: which of its colour categories the player owns.
    struct SelectAnimal {
        Animal animal = Animal::Cat;
        int typeInAnimal = 0;
        bool exclude = true;
        std::vector<bool> colorsIsOpen, colorsIsNew;
    };
    // One candidate.
    struct AnimalParam {
        int uid = 0;
        Animal animal = Animal::Cat;
        int typeInAnimal = 0;
        int colorCategory = -1;
        int color = -1;
        Sex sex = Sex::Male;
        AnimalCharacter character = AnimalCharacter::Fine;
        AnimalCharacterDetail characterDetail = AnimalCharacterDetail::Fine0;
        AnimalTail tailType = AnimalTail::Long;
        int personal = 0;
        int voiceIndex = 0;
        bool isRandomSex = false, isRandomColor = false;
    };
    struct RoomSelectorRoomInfo {
        int _roomId = -1;
        int _roomDataId = 1;
        int _sortNumber = 0;
    };

    static constexpr int CAT_TYPE_COUNT = 8;
    static constexpr float FIELD_OF_VIEW = 45.0f;
    static constexpr float ROOM_EDGE_SIDE = 2.0f, ROOM_EDGE_DEPTH = 1.4f;

    explicit KennelFSM(KennelController* parent);
    ~KennelFSM();

    // The kennel music, looped.
    static void PlayBGM();

    void Init(const KennelController::SceneArg& arg);
    void Terminate();

    // ---- candidates (usable without a scene) ----
    // One record per cat breed from the player's colour list.
    void BuildSelectAnimalParams();
    // Candidates from the current selection, or at random among the owned colours.
    void CreateSpawnAnimalParams();
    // Fixed candidates of a won colour (sex and tail drawn).
    void CreateSpawnAnimalParams(Animal animal, int typeInAnimal, int colorCategory);
    // The rooms a later visit may place the cat in (no pet yet), by sort number.
    static std::vector<RoomSelectorRoomInfo> CollectSelectableRooms();
    // "{Breed}ColorType{n}" of the breed's member name; empty for an animal without one.
    static std::string GetColorTextId(Animal animal, int typeInAnimal, int colorCategory);

    // ---- state handlers ----
    void InitLoading();
    void FinLoading();
    void InitTitleLogo();
    void ExecTitleLogo();
    void InitConfirmReturn();
    void InitFirstSetup();
    void InitTutorial();
    void InitLoadingKennel();
    void InitGachaAnimation();
    void InitSelectAnimal();
    void InitSelectSex();
    void InitSelectColor();
    void InitSelectTail();
    void InitSpawn();
    void InitDetail();
    void FinDetail();
    void InitConfirm();
    void FinConfirm();
    void InitTouch();
    void FinTouch();
    void InitNameEntry();
    void InitRoomSelect();
    void InitResult();

    static std::array<FSMHandler<KennelFSM>, 23> FSMHandlers() {
        return {FSM_HANDLER(KennelFSM, InitLoading),       FSM_HANDLER(KennelFSM, FinLoading),
                FSM_HANDLER(KennelFSM, InitTitleLogo),     FSM_HANDLER(KennelFSM, ExecTitleLogo),
                FSM_HANDLER(KennelFSM, InitConfirmReturn), FSM_HANDLER(KennelFSM, InitFirstSetup),
                FSM_HANDLER(KennelFSM, InitTutorial),      FSM_HANDLER(KennelFSM, InitLoadingKennel),
                FSM_HANDLER(KennelFSM, InitGachaAnimation), FSM_HANDLER(KennelFSM, InitSelectAnimal),
                FSM_HANDLER(KennelFSM, InitSelectSex),     FSM_HANDLER(KennelFSM, InitSelectColor),
                FSM_HANDLER(KennelFSM, InitSelectTail),    FSM_HANDLER(KennelFSM, InitSpawn),
                FSM_HANDLER(KennelFSM, InitDetail),        FSM_HANDLER(KennelFSM, FinDetail),
                FSM_HANDLER(KennelFSM, InitConfirm),       FSM_HANDLER(KennelFSM, FinConfirm),
                FSM_HANDLER(KennelFSM, InitTouch),         FSM_HANDLER(KennelFSM, FinTouch),
                FSM_HANDLER(KennelFSM, InitNameEntry),     FSM_HANDLER(KennelFSM, InitRoomSelect),
                FSM_HANDLER(KennelFSM, InitResult)};
    }

    States State() const { return static_cast<States>(StateInt()); }
    void Request(States next) { NextStateInt(static_cast<int>(next)); }

    // ---- what the tests and the screens read ----
    const std::vector<SelectAnimal>& SelectAnimals() const { return _animalSelectParam; }
    std::vector<SelectAnimal>& SelectAnimalsForEdit() { return _animalSelectParam; }
    const std::vector<AnimalParam>& SpawnAnimalParams() const { return _spawnAnimalParams; }
    const std::vector<AnimalParam>& AnimalParams() const { return _animalParams; }
    const std::vector<engine::Ref<engine::GameObject>>& Animals() const { return _animals; }
    int SpawnPointCount() const { return _spawnPointCount; }
    void SpawnPointCount(int n) { _spawnPointCount = n; }
    bool RandomSpawn() const { return _randomSpawn; }
    int DetailTarget() const { return _detailTarget; }
    int CurrentGachaItem() const { return _currentGachaItems; }
    const std::string& Name() const { return _name; }
    int PlaceRoomKey() const { return _placeRoomKey; }
    bool FinishedSceneLoading() const { return _finishSceneLoading; }
    const std::vector<RoomSelectorRoomInfo>& RoomInfos() const { return _roomInfos; }
    // Provisional selection (cursor positions while selecting).
    int TmpAnimalIndex() const { return _tmpAnimalIndex; }
    int TmpSexIndex() const { return _tmpSexIndex; }
    int TmpColorIndex() const { return _tmpColorIndex; }
    int TmpTailIndex() const { return _tmpTailIndex; }
    const KennelControlParam* ControlParam() const { return _controlParam; }
    AnimalCameraController* AnimalCamera() const { return _animalCamera.get(); }
    CameraCollider* CameraContact() const { return _cameraCollider.get(); }

    // Presses of the selectors (index i of the open selector), decide and back.
    void PressSelectorButton(SelectStates selector, int index);
    void SelectorDecide();
    void SelectorBack();

    // The scene-ready signal: set by the controller, raised at most once per visit.
    std::function<void()> onSceneReady;

private:
    void SetupUITemplate(const std::shared_ptr<engine::TemplateAsset>& tree);
    void OnLoadStepDone();
    void RaiseSceneReady();
    void AfterLoadingKennel();
    void SpawnJoin();
    void FinishSpawn();
    void AttachCandidateMinds();
    void UpdatePetInfo();
    void DetailBack();
    void StartDetailCamera();
    void StopDetailCamera();
    void BindCameraHold(LongTapButton* button, bool AnimalCameraController::RotateCtrl::*flag);
    void EndTouch();
    void OnDetailButton(DetailButton button);
    void StartSelector(SelectStates selector, engine::GameObject* group, const std::vector<engine::Ref<engine::Button>>& buttons,
                       int provisional);
    bool SelectorChangeCheck(SelectStates selector, int index, int oldIndex);
    void SelectorDecideStep(SelectStates selector);
    void SelectorBackStep(SelectStates selector);
    void RedrawColorIcons();
    void ClearColorNew(int category);
    void SetCheckMark(SelectStates selector, engine::Button* onto);
    void ShowCheckMarks(bool show);
    void SetSelectorTitle(const std::string& titleId, const std::string& description);
    int& ProvisionalIndex(SelectStates selector);
    const std::vector<engine::Ref<engine::Button>>* SelectorButtons(SelectStates selector) const;
    void OpenRoomConfirm();
    void SelectRoom(int index);
    std::shared_ptr<const engine::Sprite> RoomPreview(int themeId) const;
    void BindBack(void (KennelFSM::*method)());
    void UnbindBack();
    std::shared_ptr<const AnimalColorSetting> ColorTable(int typeInAnimal) const;
    int SelectAnimalIndex(Animal animal, int typeInAnimal) const;
    void WaitThen(engine::GameObject* animated, std::function<void()> then);
    // A callback that runs only while the machine lives and is still in `state`.
    std::function<void()> InState(States state, std::function<void()> action);
    std::function<void()> Alive(std::function<void()> action);

    KennelController* _parent;
    bool _fromTitle = false;
    bool _finishTitle = false;
    std::vector<KennelController::GachaItem> _gachaItems;
    int _currentGachaItems = 0;

    std::vector<engine::Ref<engine::GameObject>> _spawnPoints;
    int _spawnPointCount = 0;
    engine::Ref<CameraCollider> _cameraCollider;
    engine::Ref<AnimalCameraController> _animalCamera;

    std::shared_ptr<engine::TemplateAsset> _kennelTemplate;
    engine::Ref<engine::GameObject> _kennelUI;
    KennelControlParam* _controlParam = nullptr;
    std::shared_ptr<engine::TemplateAsset> _touchCommunicationTemplate;
    std::array<engine::Ref<engine::GameObject>, 4> _checkMarks;
    std::vector<engine::Ref<engine::Button>> _detailButtons;

    std::vector<SelectAnimal> _animalSelectParam;
    std::vector<AnimalParam> _spawnAnimalParams, _animalParams;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    AnimalUtils::Loader _animalLoader;
    bool _randomSpawn = true;
    Animal _animal = Animal::Cat, _tmpAnimal = Animal::Cat;
    int _typeInAnimal = 0, _tmpTypeInAnimal = 0;
    int _selectAnimalIndex = 0, _selectSexIndex = 2, _selectColorIndex = 0, _selectTailIndex = 2;
    int _tmpAnimalIndex = 0, _tmpSexIndex = 0, _tmpColorIndex = 0, _tmpTailIndex = 0;
    int _prevAnimalIndex = 0;
    SelectStates nowSelect = SelectStates::Count;
    bool selectWait = false;
    bool _firstSelect = true;
    std::shared_ptr<const AnimalColorSetting> _colorTable;
    engine::GameObject* _colorSelector = nullptr;
    const std::vector<engine::Ref<engine::Button>>* _colorSelectButtons = nullptr;
    int _spawnedCnt = 0;

    int _detailTarget = 0;
    int _detailSelectIndex = 0;
    bool _playedTutorial = false;
    engine::Ref<engine::GameObject> _tutorialObj;

    engine::Ref<engine::GameObject> _touchObject;

    std::string _name;
    int _selectRoomIndex = 0;
    int _placeRoomKey = -1;
    std::vector<RoomSelectorRoomInfo> _roomInfos;

    bool _finishSceneLoading = false;
    bool _praparedSpawn2Next = false;
    bool _firstSpawn = true;
    int _pendingLoads = 0;
    void (KennelFSM::*_backMethod)() = nullptr;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Morvane
