#pragma once
// The AR screen's furniture menu: a one-page icon window of the small interiors the player owns,
// without tabs, payment or preview. Choosing one reports it (the AR screen then shows that
// furniture around the pet); choosing it again, or the window's remove button, gives it up. It
// reports only through its callbacks; while `isLock` is set (a chosen furniture loads) decide
// and back are refused.
#include <functional>
#include <memory>
#include <vector>

#include "ui/menu/MenuCommon.h"

namespace Morvane {

// An icon entry of the menu; the AR screen fills id, count, sortPrio, description and selected.
struct ARInteriorIconParam : MenuIconParam {};

class ARInteriorMenuController : public MenuCommon<ARInteriorIconParam> {
public:
    using ARInteriorIconParam = Morvane::ARInteriorIconParam;
    static constexpr const char* EMPTY_TEXT_ID = "Interior_DoNotHaveItem";
    static constexpr const char* REMOVE_TEXT_ID = "MenuWindow_Remove_Interior";
    static constexpr const char* TITLE_TEXT_ID = "Interior_Category04";
    static constexpr const char* kIdleState = "ui_menu_group_idle";

    std::function<void(int)> OnClickMoveButton;  // never raised
    std::function<void(int, bool)> OnChangeSelectTarget;
    std::function<void()> OnFadeOut;
    std::function<void()> OnSelectRemove;

    bool isLock() const { return _isLock; }
    void isLock(bool value) { _isLock = value; }

    void Init(const std::vector<std::shared_ptr<ARInteriorIconParam>>& icons, int select_id);
    void UpdateIconList();
    void SetSelectId(int id);
    void ResetSelectIcon();
    void DecideAction();
    void OnWindowBackButton();

    void OnChangeSelect(int id, bool selected) override;
    engine::Routine FinishModeCoroutine() override;

protected:
    void OnDestroy() override;

private:
    void ToFinish();
    void SetBackKey(bool registered);

    bool _isLock = false;
    bool _backKeyRegistered = false;
};

}  // namespace Morvane
