#pragma once
// What the interior and small-interior windows share: the item window's buttons (decide, back,
// put away), the preview (the window fades out and the preview's back button in, and back the
// other way), the shop question for a player without items, the finish, and the back key, which
// always has exactly one handler: the open part's (window, preview, or none once finishing).
#include <functional>
#include <string>

#include "ui/menu/MenuCommon.h"

namespace Morvane {

template <class Icon>
class InteriorEditorMenu : public MenuCommon<Icon> {
public:
    // Template data.
    engine::Ref<engine::Animator> _previewButtonGroup;
    engine::Ref<engine::Button> _previewBackButton;

    std::function<void()> OnSelectRemove;

    void SetupWindowButton();
    void SetupPreviewButton();
    void OnWindowBackButton();
    void OnPreviewBackButton();
    // The finish state without a back key, the window fading out, then the finish step routine.
    void ToFinish();
    // Decides the item under the window's cursor.
    virtual void DecideAction() = 0;

protected:
    // Asks `text_id`; yes finishes the window and runs `go_shop`, no leaves the window open.
    void AskShop(const std::string& text_id, std::function<void()> go_shop);
    void SwapBackKey(void (InteriorEditorMenu::*handler)());
    void OnDestroy() override;

private:
    void OnPreviewButton();

    void (InteriorEditorMenu::*_backKey)() = nullptr;
};

}  // namespace Morvane
