#pragma once
// The persistent common UI, built in code until templates are instantiated from content: the
// canvas "UICommon" (sort order 100) carrying the six dialogs, each a full-screen object with a
// fade animator ("ui_animator/ui_fade") whose state drives the object's canvas group, and the
// "EventSystem" object (event system + back-key dispatcher). The dialogs' logic (Dialog.h) runs
// over ObjectDialogView, which reads and writes the real labels, buttons and animator, so a
// press on "Yes" arrives through the event system like a finger's. The rule: a dialog is
// visible and takes pointers only while its fade animator is not in "Init" or the out-idle state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/Dialog.h"

namespace Morvane {

using TextLookup = std::function<std::string(const std::string& key)>;

// The alpha of a fade animator's layer-0 state: 0 before and after, rising over "FadeIn",
// 1 while idle, falling over "FadeOut". Drives the canvas group of its object.
class UIFadeGroup : public engine::Behaviour {
public:
    static float FadeAlpha(const engine::Animator& animator);

protected:
    void LateUpdate() override;
};

class ObjectDialogView : public DialogView {
public:
    engine::Ref<engine::Animator> fade;
    engine::Ref<engine::Text> text, yesLabel, noLabel, itemNum;
    engine::Ref<engine::RectTransform> layout;
    engine::Ref<engine::GameObject> nextButton;
    std::vector<engine::Ref<engine::Image>> icons;
    TextLookup texts;

    void ChangeFadeAnim(FadeAnimState state) override;
    void SetTrigger(std::string_view name) override;
    bool IsInState(std::string_view stateName) const override;
    int CurrentStateHash() const override;
    float NormalizedTime() const override;

    void SetText(const std::string& value) override;
    std::string GetText(const std::string& key) const override;
    void PlaySE(std::string_view systemSound) override;
    void SetYesNoLabels(const std::string& yes, const std::string& no) override;
    void SetLayoutHeight(float height) override;
    void SetButtonVisible(bool visible) override;
    int IconCount() const override { return static_cast<int>(icons.size()); }
    void ShowIcon(int index) override;
    void SetItemNum(const std::string& value) override;
};

// Runs one dialog's logic on its object: Start, then one step per frame.
class DialogBehaviour : public engine::Behaviour {
public:
    ObjectDialogView view;
    template <class D>
    D* Make() {
        auto d = std::make_shared<D>(view);
        D* raw = d.get();
        dialog = std::move(d);
        return raw;
    }
    std::shared_ptr<Dialog> dialog;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { dialog.reset(); }
};

class UICommon {
public:
    static constexpr int kSortingOrder = 100;
    // Builds "UICommon" (kept across scene loads) with PopupDialog, PopupYesNo,
    // PopupInformation, PopupTreasure, PopupStart and PopupLoading. The texts come from `texts`
    // (the key itself when empty). Needs AssetBundleLoader::Init for the animator controllers.
    static engine::GameObject* Create(TextLookup texts = {});
    // Builds the kept "EventSystem" object with the event system and the back-key dispatcher.
    static engine::GameObject* CreateEventSystem();
};

}  // namespace Morvane
