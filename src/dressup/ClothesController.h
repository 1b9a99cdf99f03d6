#pragma once
// The clothes menu, the screen of the dress-up mode: the template "UIClothes" of package
// "ui_clothes", whose root carries ClothesController. Six part buttons (dress, skirt, head,
// glasses, neck, body) over a two-layer icon window: the group layer shows one icon per design
// group of the items the player owns for the current part, split into tabs by item type; deciding
// a group opens the colour layer with the owned items of that group; deciding an item there puts
// it on the current pet or, when the pet already wears it, takes it off. A preview hides the
// window so the player can orbit the camera around the pet.
//
// The menu keeps, for up to three pets, which item each pet has chosen per part: an item chosen
// by another pet shows the used mark and one count less, and an item whose count is 0 cannot be
// chosen, so one owned copy is worn by one pet at a time. It loads and attaches nothing; every
// cursor move and decision goes out through its callbacks (the dress-up mode handles them).
// Exactly one back-key handler is registered at a time, that of the current state.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "core/WaitingBehaviour.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "pet/camera/RotationCameraParameter.h"
#include "ui/menu/LayeredMenuWindow.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

class OffsetRotationCamera;

class ClothesController : public WaitingBehaviour {
public:
    enum class Part { Dress = 0, Skirt = 1, Head = 2, Glass = 3, Neck = 4, Body = 5 };
    enum class Layer { SelectGroup = 0, SelectColor = 1, Count = 2 };
    enum class State { Parent = 0, Window = 1, SubWindow = 2, Preview = 3, Finish = 4 };
    static constexpr int PART_COUNT = 6;
    static constexpr int PET_CAPACITY = 3;
    static constexpr int WINDOW_LAYER = 0;
    static constexpr int CLOTH_COLOR_LAYER = 1;
    static constexpr const char* EMPTY_TEXT = "SubmenuWindow_DoNotHaveItem";
    static constexpr const char* REMOVE_TEXT = "MenuWindow_Remove_Cloth";
    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";

    struct ClothIconParamBase : MenuIconParam {
        bool used = false;  // another pet has this item chosen
    };
    struct ClothGroupIconParam : ClothIconParamBase {
        Part part = Part::Dress;
        int typeIndex = 0;
        std::string group;
    };
    struct ClothIconParam : ClothIconParamBase {
        std::string group;
    };
    using ItemList = std::vector<std::shared_ptr<ClothIconParam>>;
    using Choices = std::array<std::array<int, PART_COUNT>, PET_CAPACITY>;  // per pet, per part: an item id or -1

    ClothesController();
    using GroupList = std::vector<std::shared_ptr<ClothGroupIconParam>>;

    // ---- set in the template
    std::shared_ptr<engine::TemplateAsset> _cursorPrefab;
    std::shared_ptr<engine::TemplateAsset> _menuWindowPrefab;     // the group layer (a MenuWindow)
    std::shared_ptr<engine::TemplateAsset> _subMenuWindowPrefab;  // the colour layer
    std::shared_ptr<engine::TemplateAsset> _iconPrefab;           // one ClothMenuIcon
    std::vector<engine::Ref<engine::GameObject>> _mainMenuButtons;
    std::vector<engine::Ref<engine::GameObject>> _fadeAnim;
    std::vector<std::shared_ptr<engine::Sprite>> _dressTabSprites, _skirtTabSprites, _headTabSprites, _glassTabSprites,
        _neckTabSprites, _bodyTabSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _multiSprites;  // every item and group icon image
    engine::Ref<engine::GameObject> _previewButtonGroup;
    engine::Ref<engine::Button> _previewBackButton;
    engine::Ref<engine::GameObject> _cameraInput;
    RotationCameraParameter _cameraParameter;

    // ---- set by the dress-up mode before start-up
    void OnChangedGroupId(std::function<void()> f) { _onChangedGroupId = std::move(f); }
    void OnChangedTargetId(std::function<void(int, int, bool)> f) { _onChangedTargetId = std::move(f); }
    void OnChangeSelectTarget(std::function<void(int, bool)> f) { _onChangeSelectTarget = std::move(f); }
    void OnChangedParent(std::function<void(int)> f) { _onChangedParent = std::move(f); }
    void OnPressedSwitchButton(std::function<void()> f) { _onPressedSwitchButton = std::move(f); }
    void OnChangedLayer(std::function<void(int)> f) { _onChangedLayer = std::move(f); }
    std::function<void()> OnSelectRemove;
    engine::Ref<OffsetRotationCamera> RotationCamera;

    // Pet counts outside 1 to 3 are clamped: the chosen-item tables hold three pets.
    void PetMax(int n);
    int PetMax() const { return _petMax; }
    // The pet's ids by AccesoryPosition; kept in part order.
    void SetItem(int pet_num, const std::array<int32_t, 6>& id_list);
    void SetPetTarget(int index);

    // ---- operations
    std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& name) const;
    std::vector<MenuIconParamPtr> GetCurrentGroupParamArray() const;
    const ItemList& GetCurrentParamList() const { return _paramLists[_mainMenuIndex]; }
    void OpenWindow(bool open);
    void CreatePrefab(engine::Ref<engine::GameObject>& ref_obj, const std::shared_ptr<engine::TemplateAsset>& tree,
                      engine::GameObject* parent);
    void MoveMainMenu(int offset, bool update);
    void SetMoveMainMenu(int index);
    void ResetSelect();
    void OnChangeTab(int index);
    void OnChangeSelect(int id, bool selected);
    void OnChangeLayer(int layer);
    virtual void OnChangedTargetGroupBase(int prev_id, int target_id, bool is_new);
    virtual void OnChangedTargetIdBase(int prev_id, int target_id, bool is_new);
    void FinishMode();

    // The state's handlers (each acts only in its own state).
    void OnDecide();
    void OnTabBackButton();
    void OnSubBackButton();
    void OnPreviewButton();
    void OnPreviewBackButton();

    // ---- read by the mode and the tests
    State state() const { return _state; }
    int layer() const { return static_cast<int>(_layer); }
    int mainMenuIndex() const { return _mainMenuIndex; }
    int tabIndex() const { return _tabIndex; }
    const std::string& selectedGroup() const { return _selectedGroup; }
    int SelectedId(int pet, int part) const;
    MenuWindow* tabWindow() const { return _tabWindow.get(); }
    MenuWindowBase* subWindow() const { return _subWindow.get(); }
    const GroupList& groupIcons() const { return _groupIconParamList; }

    static void RegisterTypes();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Choices NoChoices();
    void BuildLists();
    void BuildWindows();
    void BindButtons();
    const std::vector<std::shared_ptr<engine::Sprite>>& TabSprites(int part) const;
    ClothIconParam* FirstItem(int id);
    void ShowPart(int part);
    void SetBackKey(void (ClothesController::*handler)());
    engine::Routine FinishRoutine();

    std::function<void()> _onChangedGroupId;
    std::function<void(int, int, bool)> _onChangedTargetId;
    std::function<void(int, bool)> _onChangeSelectTarget;
    std::function<void(int)> _onChangedParent;
    std::function<void()> _onPressedSwitchButton;
    std::function<void(int)> _onChangedLayer;

    engine::Ref<engine::GameObject> _cursorObj;
    std::unique_ptr<LayeredMenuWindow> _layeredWindow;
    engine::Ref<MenuWindow> _tabWindow;
    engine::Ref<engine::GameObject> _menuWindowObj;
    engine::Ref<MenuWindowBase> _subWindow;
    engine::Ref<engine::GameObject> _buttonsParent;
    std::array<ItemList, PART_COUNT> _paramLists;
    GroupList _groupIconParamList;
    State _state = State::Window;
    Layer _layer = Layer::SelectGroup;
    int _mainMenuIndex = 0;
    int _tabIndex = 0;
    std::string _selectedGroup;
    Choices UsedItem;
    bool _checkSetItem = false;
    int _petMax = 1;
    int _animalIndex = 0;
    Choices _selectedIds;
    bool _initialized = false;
    std::array<std::vector<std::string>, PART_COUNT> _windowTitlesList;
    std::map<std::string, std::shared_ptr<engine::Sprite>> _cacheSprites;
};

// One icon of the clothes menu: its picture, the check mark of the pet's own choice and the used
// mark of another pet's.
class ClothMenuIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::GameObject> _used;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override { return _animator.get(); }
    void SetParam(const MenuIconParam& param, bool remove_check) override;
};

}  // namespace Morvane
