#pragma once
// Several icon-grid windows stacked as the layers of one menu: deciding on a layer opens the
// next one, cancelling (or deciding on the last layer) goes back one. The clothes screens use two
// layers, the clothes group and its colours. The owner initialises each window itself and adds
// them in order; the layered window lives as long as its owner.
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

class LayeredMenuWindow {
public:
    explicit LayeredMenuWindow(std::function<void(int)> on_change_layer) : _onChangeLayer(std::move(on_change_layer)) {}
    // The window never outlives its owner, but layers hand its OnChangeLayer on: they keep a weak
    // handle to it.
    LayeredMenuWindow(const LayeredMenuWindow&) = delete;
    LayeredMenuWindow& operator=(const LayeredMenuWindow&) = delete;

    void AddSubWindow(MenuWindowBase* sub_window);
    // The colour layer's title.
    static void WindowNameColor(MenuWindowBase* sub_window);
    void OnChangeLayer(int layer);

    void ChangeCursorTargetIcon(int select_index, bool change_tab, bool isSelectFirst);
    void OutFocus();
    void SetSelectId(int id);
    int GetSelectId() const;
    void ChangeParamList(const std::vector<MenuIconParamPtr>& icon_param_list, bool isHaveRemove);

    int GetActiveLayer() const;
    const std::vector<engine::Ref<MenuWindowBase>>& GetSubWindow() const { return _subWindows; }
    MenuWindowBase* GetActiveWindow() const { return _activeWindow.get(); }

private:
    std::vector<engine::Ref<MenuWindowBase>> _subWindows;
    engine::Ref<MenuWindowBase> _activeWindow;
    std::function<void(int)> _onChangeLayer;
    std::shared_ptr<LayeredMenuWindow*> _self = std::make_shared<LayeredMenuWindow*>(this);
};

}  // namespace Morvane
