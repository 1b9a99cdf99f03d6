#pragma once
// The icon-grid window every item menu shows its items in: a vertically scrolling grid of icons
// four to a row (MenuScrollRect), a cursor frame over one icon, a description line, decide /
// back / preview buttons and an optional remove button in cell 0. The window owns the shown
// list of icon parameters (sorted by sortPrio), makes icons from the icon template and reuses
// them (grid icon i always shows item i; a shorter list only deactivates the surplus), and
// turns taps and buttons into select / deselect / layer / remove actions reported through its
// callbacks. Besides the grid icons it keeps a second, fixed set of page icons, one per
// position of `_positions`, addressed by item index modulo ICON_COUNT_PER_PAGE.
//
// Each feature brings its own icon behaviour (IMenuIcon) and its own parameter class derived
// from IconParam; the owner (MenuCommon, a layered window) keeps the parameters and hands the
// window shared pointers to them, so counts changed by the owner show on the next refresh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class MenuWindowBase;

// What every item of a menu carries; the menus derive their own parameter classes from it.
struct MenuIconParam {
    virtual ~MenuIconParam() = default;
    int id = 0;
    int count = 0;     // number still available: selecting uses one, deselecting gives it back
    int sortPrio = 0;  // ascending
    bool selected = false;
    std::string name;  // the item's name, which its icon shows only as a picture
    std::string description;
    std::shared_ptr<const engine::Sprite> sprite;
    int price = 0;
    bool isNew = false;
    PaymantType paytype = PaymantType::Point;
};
using MenuIconParamPtr = std::shared_ptr<MenuIconParam>;

// An icon object of a menu. With `remove_check` true the icon refreshes its texts and marks but
// keeps its current picture.
class IMenuIcon {
public:
    virtual ~IMenuIcon() = default;
    virtual engine::RectTransform* transform() = 0;
    virtual engine::Animator* GetAnimator() = 0;
    virtual void SetParam(const MenuIconParam& param, bool remove_check) = 0;
};

// The scroll area holding the grid icons and the remove button. With the remove button shown it
// takes cell 0 and item i cell i + 1; cell k lies in column k mod 4, row k div 4.
class MenuScrollRect : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _removeButton;

    engine::ScrollRect* ScrollView() const { return GetComponent<engine::ScrollRect>(); }
    std::vector<IMenuIcon*>& IconParamList() { return _iconParamList; }
    int SelectIndex = 0;  // not used by the window
    bool IsSelectRemove = false;
    bool IsHaveRemove() const { return _isHaveRemove; }
    void IsHaveRemove(bool value);

    // Cells in use: the active grid icons, plus the remove button when it is shown.
    int CellCount(int itemCount) const { return itemCount + (_isHaveRemove ? 1 : 0); }
    // Content height for `itemCount` items: 2|y| + |height| x (rows - 1), then the view at its top.
    void AutoContentSize(glm::ivec2 segment, const engine::Rect& itemRect, int itemCount);
    // Places the remove button (when shown) and the grid icons in their cells, anchored top left.
    void AutoContentItemsPosition(glm::ivec2 segment, const engine::Rect& itemRect);

private:
    std::vector<IMenuIcon*> _iconParamList;
    bool _isHaveRemove = false;
};

class MenuWindowBase : public engine::Behaviour {
public:
    using IconParam = MenuIconParam;
    static constexpr int COLUMN_COUNT = 4;
    static constexpr int ROW_COUNT_PER_PAGE = 2;
    static constexpr int ICON_COUNT_PER_PAGE = 8;
    static constexpr int NON_SELECTED_ID = -1;
    static constexpr glm::ivec2 kSegment{0, COLUMN_COUNT};

    // Template data.
    engine::Ref<engine::GameObject> _windowObj;
    std::shared_ptr<engine::TemplateAsset> _particlePrefab;
    engine::Ref<engine::GameObject> _particleObj;
    std::vector<engine::Ref<engine::RectTransform>> _positions;
    engine::Ref<engine::Text> _windowText;
    engine::Ref<engine::Text> _emptyText;
    engine::Ref<engine::Text> _descriptionText;
    engine::Ref<engine::Button> _preview;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<MenuScrollRect> _menuScrollRect;
    engine::Rect _itemRect;

    std::function<void(int, bool)> _onChangeSelect;
    std::function<void(int, int, bool)> _onChangedTargetId;
    std::function<void(int)> _onChangeAmount;
    int _layer = 0;
    int _layerCount = 0;  // 0 = not layered
    engine::Ref<engine::GameObject> _cursorObj;
    int _defaultId = NON_SELECTED_ID;
    std::function<void(int)> OnChangeLayer;
    std::shared_ptr<engine::TemplateAsset> _iconPrefab;
    std::function<void(int)> _onIconClick;
    std::string RemoveTextID;
    int _selectId = NON_SELECTED_ID;
    int _selectIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> _iconList;
    std::vector<engine::Ref<engine::Animator>> _iconAnimList;
    std::vector<IMenuIcon*> _iconInterfaceList;
    std::vector<MenuIconParamPtr> _iconParamList;
    std::string _emptyDescriptText;
    bool UsedPayment = false;  // shop mode: a count of 0 can be decided; no layers, no decide clip
    bool PressAButton = false;
    bool PressBButton = false;
    std::string _decideClip = "decide";  // a system sound's name; empty = none
    std::function<void()> OnSelectRemoveButton;

    void Init(std::shared_ptr<engine::TemplateAsset> icon_prefab, std::function<void(int, bool)> on_change_select);
    void ChangeParamList(const std::vector<MenuIconParamPtr>& icon_param_list, bool isHaveRemove);
    void ChangeCursorTargetIcon(int select_index, bool change_tab, bool isSelectFirst);
    void ExecMove(int index, bool isSelectFirst);
    bool ExecDecide();
    bool ExecCancle();
    void ExecDoNotDecide();
    void SetDefaultItem();
    void SetupIconButton(std::function<void(int)> moveAction, std::function<void()> decideAction,
                         std::function<void(int)> onDecideRemoved);
    void SetupControlButton(std::function<void()> decideAction, std::function<void()> cancleAction,
                            std::function<void(int)> onDecideRemoved);
    void DoSelectRemoveButton();
    void DoDecideRemoveButton(const std::function<void()>& decideAction, const std::function<void(int)>& onDecideRemoved);
    void UpdateIconParam(int target_id);
    void UpdateIconParam();
    void UpdateAllIconParam();
    void CreateParticle(bool start_button);
    void OutFocus();
    void SetLayer(int layer, std::function<void(int)> on_change_layer);
    void SetLayerCount(int layer_count) { _layerCount = layer_count; }
    bool IsLastLayer() const { return _layerCount == 0 || _layerCount == _layer + 1; }
    void FadeInWindow();
    void FadeOutWindow();
    void SetSelectId(int id) { _selectId = id; }
    int GetSelectId() const { return _selectId; }
    void SetDecideButtonText(const std::string& id);

    int IconsCount() const { return static_cast<int>(_iconParamList.size()); }
    void DefaultId(int id) { _defaultId = id; }
    void DecideClip(std::string clip) { _decideClip = std::move(clip); }
    const MenuIconParam* CursorItem() const;

protected:
    bool HasItem(int index) const { return index >= 0 && index < IconsCount(); }
    IMenuIcon* GridIcon(int index) const;
    void ShowPageIcon(int index, bool remove_check);
    void SetButtonAnim(IMenuIcon* icon, bool highlighted);
    void PlaceCursorOn(engine::RectTransform* target);
    void ShowDescription(const std::string& text);
};

// The window with a row of tabs above the grid and a title per tab.
class MenuWindow : public MenuWindowBase {
public:
    enum class TabAnimState { FadeIn = 0, FadeOut = 1 };
    static const std::vector<std::string> TAB_STATE_NAME_LIST;

    std::vector<engine::Ref<engine::Image>> _tabImages;
    std::vector<engine::Ref<engine::Animator>> _tabAnim;
    int _tabCount = 0;
    int _tabIndex = 0;
    std::function<void(int)> _onChangeTab;
    std::vector<std::string> _tabTextList;

    void Init(std::shared_ptr<engine::TemplateAsset> icon_prefab,
              const std::vector<std::shared_ptr<engine::Sprite>>& tab_sprites, std::function<void(int)> on_change_tab,
              std::function<void(int, bool)> on_change_select, std::vector<std::string> tab_text_list);
    void ChangeTabList(const std::vector<std::shared_ptr<engine::Sprite>>& tab_sprites);
    void ResetTabPosition();
    void MoveTab(int move_val, bool move_cursor);
    void ChangeWinText(const std::string& text);
    void TabTextList(std::vector<std::string> list);
    int SelectTabIndex() const { return _tabIndex; }
    static void SetTabAnim(engine::Animator* anim, TabAnimState state);
    static const std::string& GetTabAnimStateName(TabAnimState state);

protected:
    void Start() override;
};

// The name-to-clip table of the system sounds the menus play ("select", "nonSelectable", ...).
void PlayMenuSE(std::string_view systemSound);

}  // namespace Morvane
