#pragma once
// The interior editor's window ("ui_set_interior"/"UISetInterior"): four slot buttons (the
// room's interior slots) over the item window of the owned large interiors, on four tabs (all,
// rest, exercise, toys). An icon's count is the copies owned and not standing in any slot; the
// current slot's item is the window's selection, so deciding another item swaps it, deciding it
// removes it. A player who owns no interior at all is asked whether to visit the interior shop.
#include <functional>
#include <vector>

#include "content/master/RoomParams.h"
#include "core/EventNotifier.h"
#include "room/decoration/InteriorEditorMenu.h"

namespace Morvane {

class InteriorMenuController;

struct InteriorIconParam : MenuIconParam {
    InteriorType type = InteriorType::Exercise;
    Animal targetAnimal = Animal::Cat;
};

class InteriorIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _check;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Animator> _animator;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override { return _animator.get(); }
    void SetParam(const MenuIconParam& param, bool remove_check) override;
};

class InteriorMenuController : public InteriorEditorMenu<InteriorIconParam> {
public:
    static constexpr const char* EMPTY_TEXT_ID = "Interior_DoNotHaveItem";
    static inline const std::vector<std::string> TAB_TEXT_ID_LIST{"Interior_Category00", "Interior_Category02",
                                                                  "Interior_Category01", "Interior_Category03"};
    static constexpr int NON_SELECTED_ID = -1;

    void OnChangeSelectTarget(std::function<void(int, bool)> f) { _onChangeSelectTarget = std::move(f); }

    void SetItem(const std::vector<int>& id_list);
    void ResetSelect();
    void HideAllWindow();

    void OnChangeTab(int index) override;
    void OnChangeSelect(int id, bool selected) override;
    void ChangeAnimMainMenuButton(int select_index) override;
    engine::Routine FinishModeCoroutine() override;
    void DecideAction() override;

    const std::vector<int>& UsedItem() const { return _usedItem; }
    static bool TabFilter(const InteriorIconParam& icon, int tab);

protected:
    void Start() override;

private:
    void BuildIcons();
    void SetupMainMenuButton();
    void OnSlotButton(int slot);

    std::function<void(int, bool)> _onChangeSelectTarget;
    std::vector<int> _usedItem;
    bool _checkSetItem = false;
    bool _ownsInterior = false;
};

}  // namespace Morvane
