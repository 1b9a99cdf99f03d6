#pragma once
// DiscMenu: the older, reduced disc menu of free play. The owned discs on the disc menu's four
// tabs and the selected-disc button, nothing else: no throw, receive, camera or competition
// controls and no link to the thrower. Nothing in the game creates it; a menu template may carry
// it. The rules: opening and closing the list check no state (closing returns to Game, opening
// goes back to the state before); the end always reports the free-play disc menu out.
#include <string>
#include <vector>

#include "disc/DiscMenuController.h"
#include "toys/ToyMenuCommon.h"

namespace Morvane {

class DiscMenu : public ToyMenuCommon {
public:
    using DiscIconParam = DiscMenuController::DiscIconParam;
    static constexpr const char* EMPTY_TEXT_ID = "Meal_DoNotHaveItem";

    engine::Ref<engine::Animator> _gameButton;

    // Closes (true) or opens (false) the disc list.
    void SwitchFade(bool fade);
    void FinishThrowMode();
    void FadeWindow();
    void OnChangeSelect(int id, bool selected) override;
    engine::Routine FinishModeCoroutine() override;

    static void RegisterType();

protected:
    void Start() override;
    std::span<const ToySaveData> OwnedToys() const override;
    std::optional<ToyRow> Row(int id) const override;
    void InitIconList() override;
    bool InTab(const ToyIconParam& p, int tab) const override { return DiscMenuController::InDiscTab(p, tab); }
    const std::vector<std::string>& TabTextIds() const override { return DiscMenuController::TAB_TEXT_ID_LIST; }
    const char* EmptyTextId() const override { return EMPTY_TEXT_ID; }

private:
    void OnWindowDecide();
    void OnWindowBack();
    engine::RoutineHandle _finishRoutine;
};

}  // namespace Morvane
