/*
 * Keeps a list of windows of which one is active, and passes cursor, selection and list calls to
 * that one. Each window gets its list index as its layer and a callback that leads back to
 * OnChangeLayer, which fades the old window out and the new one in. The first window added becomes
 * active without a fade.
 */
#include "ui/menu/LayeredMenuWindow.h"

#include "content/text/TextData.h"

namespace Morvane {

void LayeredMenuWindow::AddSubWindow(MenuWindowBase* sub_window) {
    if (!sub_window) return;
    const int layer = static_cast<int>(_subWindows.size());
    // The callback holds only a weak handle, so a layer that fires after this object is destroyed
    // does nothing.
    std::weak_ptr<LayeredMenuWindow*> self = _self;
    sub_window->SetLayer(layer, [self](int next) {
        if (auto owner = self.lock()) (*owner)->OnChangeLayer(next);
    });
    _subWindows.emplace_back(sub_window);
    // Earlier windows were told a smaller count, so the new one goes to all of them: adding a
    // third window sends 3 to each.
    for (const auto& window : _subWindows)
        if (window) window->SetLayerCount(layer + 1);
    if (!_activeWindow) _activeWindow = engine::Ref<MenuWindowBase>(sub_window);
}

void LayeredMenuWindow::WindowNameColor(MenuWindowBase* sub_window) {
    if (sub_window && sub_window->_windowText) sub_window->_windowText->text(TextData::GetText("Clothes_SecondCategory00"));
}

void LayeredMenuWindow::OnChangeLayer(int layer) {
    if (layer < 0 || layer >= static_cast<int>(_subWindows.size())) {
        engine::Log::Error("LayeredMenuWindow: no layer " + std::to_string(layer));
        return;
    }
    if (_activeWindow) _activeWindow->FadeOutWindow();
    _activeWindow = _subWindows[layer];
    if (_activeWindow) _activeWindow->FadeInWindow();
    // Called last, so the listener already sees the new active window.
    if (_onChangeLayer) _onChangeLayer(layer);
}

void LayeredMenuWindow::ChangeCursorTargetIcon(int select_index, bool change_tab, bool isSelectFirst) {
    if (_activeWindow) _activeWindow->ChangeCursorTargetIcon(select_index, change_tab, isSelectFirst);
}
void LayeredMenuWindow::OutFocus() {
    if (_activeWindow) _activeWindow->OutFocus();
}
void LayeredMenuWindow::SetSelectId(int id) {
    if (_activeWindow) _activeWindow->SetSelectId(id);
}
int LayeredMenuWindow::GetSelectId() const { return _activeWindow ? _activeWindow->GetSelectId() : MenuWindowBase::NON_SELECTED_ID; }
void LayeredMenuWindow::ChangeParamList(const std::vector<MenuIconParamPtr>& icon_param_list, bool isHaveRemove) {
    if (_activeWindow) _activeWindow->ChangeParamList(icon_param_list, isHaveRemove);
}
int LayeredMenuWindow::GetActiveLayer() const { return _activeWindow ? _activeWindow->_layer : 0; }

}  // namespace Morvane
