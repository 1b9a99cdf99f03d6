/*
 * Runs the buttons of an interior menu as a small state machine: Window and Preview lead to each
 * other, and Window leads to Finish. The handlers for preview and back check _state first, so a
 * press that comes late is ignored. Each change of state also moves the Android back key to the
 * matching handler through SwapBackKey.
 */
#include "room/decoration/InteriorEditorMenu.h"

#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "room/decoration/InteriorMenuController.h"
#include "room/decoration/SmallInteriorMenuController.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
using State = MenuCommonBase::State;
}  // namespace

template <class Icon>
void InteriorEditorMenu<Icon>::SetupWindowButton() {
    this->SetupWindowButtons([this] { DecideAction(); }, [this] { OnWindowBackButton(); }, [this] {
        // OnSelectRemove is read at the press, so its owner may assign it after the buttons are
        // wired.
        if (OnSelectRemove) OnSelectRemove();
    });
}

template <class Icon>
void InteriorEditorMenu<Icon>::SetupPreviewButton() {
    if (this->_menuWindow && this->_menuWindow->_preview)
        this->_menuWindow->_preview->onClick.AddListener([this] { OnPreviewButton(); });
    if (_previewBackButton) _previewBackButton->onClick.AddListener([this] { OnPreviewBackButton(); });
}

template <class Icon>
void InteriorEditorMenu<Icon>::OnPreviewButton() {
    if (this->_state != State::Window) return;
    this->ChangeState(State::Preview);
    this->ChangeFade(Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::FadeIn);
    PlayMenuSE("next");
    SwapBackKey(&InteriorEditorMenu::OnPreviewBackButton);
}

template <class Icon>
void InteriorEditorMenu<Icon>::OnPreviewBackButton() {
    if (this->_state != State::Preview) return;
    this->ChangeState(State::Window);
    AnimationUtil::ChangeFadeAnim(_previewButtonGroup.get(), Fade::FadeOut);
    this->ChangeFade(Fade::FadeIn);
    PlayMenuSE("back");
    SwapBackKey(&InteriorEditorMenu::OnWindowBackButton);
}

template <class Icon>
void InteriorEditorMenu<Icon>::OnWindowBackButton() {
    if (this->_state != State::Window) return;
    PlayMenuSE("cancel");
    ToFinish();
}

template <class Icon>
void InteriorEditorMenu<Icon>::ToFinish() {
    // Leaving Window and Preview first makes the back and preview handlers ignore further presses
    // during the fade.
    this->ChangeState(State::Finish);
    SwapBackKey(nullptr);
    this->ChangeFade(Fade::FadeOut);
    this->StartRoutine(this->FinishModeCoroutine());
}

template <class Icon>
void InteriorEditorMenu<Icon>::AskShop(const std::string& text_id, std::function<void()> go_shop) {
    engine::Ref<InteriorEditorMenu> self(this);
    // The listener is added before the dialog is requested, so the answer cannot come too early.
    // It holds a Ref because the menu may be gone by then.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [self, go_shop = std::move(go_shop)](const std::any& answer) {
        if (!self) return;
        // The pointer form of any_cast gives null for another type, which counts as a no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (!yes || !*yes) return self->SwapBackKey(&InteriorEditorMenu::OnWindowBackButton);
        self->ToFinish();
        if (go_shop) go_shop();
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText(text_id));
}

template <class Icon>
void InteriorEditorMenu<Icon>::OnDestroy() {
    // The event outlives the menu and holds a handler bound to this, so it must be taken off here.
    SwapBackKey(nullptr);
    MenuCommonBase::OnDestroy();
}

template <class Icon>
void InteriorEditorMenu<Icon>::SwapBackKey(void (InteriorEditorMenu::*handler)()) {
    // Removal rebuilds the delegate from _backKey, so only this method should write that field.
    // Removing before adding keeps at most one handler subscribed; nullptr leaves none.
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, _backKey);
    _backKey = handler;
    if (_backKey) AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, _backKey);
}

// The member templates are defined in this source file, so a menu with another icon type needs its
// own line here to link.
template class InteriorEditorMenu<InteriorIconParam>;
template class InteriorEditorMenu<SmallInteriorIconParam>;

}  // namespace Morvane
