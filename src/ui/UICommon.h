#pragma once
// The persistent common UI, instantiated from the content templates: "UICommon" (the canvas of
// order 100 carrying the six dialogs, each a full-screen object with a fade animator whose state
// drives the object's canvas group, each in front of whatever shows when it opens) and
// "UILoading" (the scene curtain), plus the "EventSystem"
// object (event system + back-key dispatcher); the in-room wipe "UIShortLoading" is made by the room,
// in its scene. The dialogs' logic
// (Dialog.h) runs over ObjectDialogView, which reads and writes the real labels, buttons and
// animator, so a press on "Yes" arrives through the event system like a finger's. The rule: a
// cover is visible and takes pointers only while its animator is not in a hidden state.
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
#include "ui/Loading.h"

namespace Morvane {

// The alpha of a fade animator's layer-0 state: 0 while hidden ("Init", the out-idle state,
// "wipe_open"), rising over "FadeIn" / "wipe_in", falling over "FadeOut" / "wipe_out", else 1.
// Drives the canvas group of its object while the animator is enabled.
class UIFadeGroup : public engine::Behaviour {
public:
    static float FadeAlpha(const engine::Animator& animator);

protected:
    void LateUpdate() override;
};

// A FadeView over an object's animator.
class ObjectFadeView : public virtual FadeView {
public:
    engine::Ref<engine::Animator> fade;

    void ChangeFadeAnim(FadeAnimState state) override;
    void SetTrigger(std::string_view name) override;
    bool IsInState(std::string_view stateName) const override;
    int CurrentStateHash() const override;
    float NormalizedTime() const override;
};

// The dialog's object carries a canvas of its own, drawn in the order of the dialogs' canvas; when,
// as the dialog opens, another canvas that shows something sorts at or above that (a window),
// the dialog's canvas takes an order of its own just above the highest of them.
class ObjectDialogView : public DialogView, public ObjectFadeView {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> text, yesLabel, noLabel, itemNum;
    engine::Ref<engine::RectTransform> layout;
    engine::Ref<engine::GameObject> nextButton;
    std::vector<engine::Ref<engine::Image>> icons;

    using ObjectFadeView::ChangeFadeAnim;
    void SetText(const std::string& value) override;
    std::string GetText(const std::string& key) const override;
    void PlaySE(std::string_view systemSound) override;
    void SetYesNoLabels(const std::string& yes, const std::string& no) override;
    void SetLayoutHeight(float height) override;
    void SetButtonVisible(bool visible) override;
    int IconCount() const override { return static_cast<int>(icons.size()); }
    void ShowIcon(int index) override;
    void SetItemNum(const std::string& value) override;
    void ComeToFront() override;
};

// Runs one dialog's logic on its object. `kind` names the dialog class ("Popup", "PopupYesNo",
// "PopupInformation", "PopupTreasure", "PopupStart", "PopupLoading"); the reference fields name
// its parts; its buttons are hooked when it wakes. Start, then one step per frame.
class DialogBehaviour : public engine::Behaviour {
public:
    std::string kind;
    engine::Ref<engine::Text> text, itemNum;
    engine::Ref<engine::Button> nextButton, yesButton, noButton;
    engine::Ref<engine::RectTransform> layout;
    std::vector<engine::Ref<engine::Image>> icons;

    Dialog* dialog() const { return _dialog.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _dialog.reset(); }

private:
    ObjectDialogView _view;
    std::shared_ptr<Dialog> _dialog;
};

// Runs a screen cover on its object: `kind` "Loading" (the scene curtain), "ShortLoading" (the
// in-room wipe) or "LoadingAnim" (the start-up loading animation, which destroys its object
// once hidden).
class CurtainBehaviour : public engine::Behaviour {
public:
    std::string kind;

    // The curtain starts listening (Loading / ShortLoading Init); its start does it otherwise.
    // A second call does nothing.
    void InitCurtain();
    // The scene-switch curtain's logic, when this is one.
    const std::shared_ptr<Loading>& loading() const { return _loading; }
    // The loading animation's logic, when this is one.
    LoadingAnim* loadingAnim() const { return _loadingAnim.get(); }
    // The first live loading animation; null when there is none.
    static LoadingAnim* FindLoadingAnim();
    // The canvas of the scene-switch curtain; null when there is none.
    static engine::Canvas* FindCurtainCanvas();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ObjectFadeView _view;
    std::shared_ptr<Loading> _loading;
    std::shared_ptr<ShortLoading> _wipe;
    std::unique_ptr<LoadingAnim> _loadingAnim;
    bool _inited = false;
};

class UICommon {
public:
    // Registers the UI kit's components for object trees ("UIFadeGroup", "DialogBehaviour",
    // "CurtainBehaviour", "NotationController") with the engine's UI types.
    static void RegisterTypes();
    using Created = std::function<void(engine::GameObject*)>;
    // Loads the template "ui_common"/"UICommon" (with its dependencies) and instantiates it as
    // the kept object "UICommon" (the six dialogs on a canvas of order 100); `done` gets it (null
    // when it failed) from the loader's delivery on a later frame. Needs AssetBundleLoader::Init.
    static void Create(Created done);
    // The same for "uiloading"/"UILoading" (the scene curtain).
    static void CreateLoading(Created done);
    // Loads "ui_short_loading"/"UIShortLoading" and gives the in-room wipe as an object of the
    // current scene (it goes with the scene), already listening; null when it failed.
    static void CreateShortLoading(Created done);
    // Loads "ui_notation"/"UINotation" and gives a new notation window (not kept: it removes
    // itself once closed); null when it failed.
    static void CreateNotation(Created done);
    // A template already loaded (e.g. the resident templates of the start-up load), as a kept
    // object named `name`.
    static engine::GameObject* InstantiateKept(const engine::TemplateAsset& tree, const std::string& name);
    // Builds the kept "EventSystem" object with the event system and the back-key dispatcher.
    static engine::GameObject* CreateEventSystem();

    // The dialogs' texts: the text table (TextData).
    static std::string GetText(const std::string& key);
};

}  // namespace Morvane
