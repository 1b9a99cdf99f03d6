/*
 * Runs a text window from opening to removal. Init fills the texts, starts the opening and wires
 * the close button and, outside the title flow, the back key to the same OnFinishButton. That
 * handler lets one Finish routine through, which plays the sound, waits for the animator and
 * destroys the object.
 */
#include "ui/NotationController.h"

#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "ui/UICommon.h"

namespace Morvane {

namespace {

AndroidBackKey::Handler BackHandler(NotationController* self) {
    return AndroidBackKey::Handler::Bind(self, &NotationController::OnFinishButton);
}

}  // namespace

NotationController::NotationController() {
    // Names other than "decide" play the cancel sound.
    playSE = [](std::string_view name) {
        const auto& se = Audio::SystemSE();
        Audio::PlaySE(name == "decide" ? se.decide : se.cancel);
    };
}

NotationController::~NotationController() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this)); }

void NotationController::OnDestroy() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this)); }

void NotationController::Init(const std::string& title, const std::string& context,
                              const std::optional<std::string>& close, bool isDispWindow, bool isFromTitle) {
    if (_notationTitle) _notationTitle->text(title);
    if (_notationText) _notationText->text(context);
    if (_notationFinish) _notationFinish->text(close ? *close : UICommon::GetText("Option_StaticText_Finish"));
    AnimationUtil::ChangeWindowAnim(_notationWindow.get(), isDispWindow);
    _textTransform = engine::Ref<engine::RectTransform>(_notationText ? _notationText->rectTransform() : nullptr);
    // The resize needs a routine, so an inactive window is filled without its scroll content being
    // resized.
    if (isActiveAndEnabled()) StartRoutine(ResetContentSize());
    if (_colseButton) {
        // Cleared first, so a repeated Init leaves one close handler on the button.
        _colseButton->onClick.RemoveAllListeners();
        _colseButton->onClick.AddListener(engine::Delegate<>::Bind(this, &NotationController::OnFinishButton));
    }
    if (!isFromTitle) AndroidBackKey::AndroidBackKeyEvent.Add(BackHandler(this));
    IsFromTitle = isFromTitle;
}

engine::Routine NotationController::ResetContentSize() {
    co_await engine::NextFrame();  // the body has laid out its text
    if (!_scrollView || !_scrollView->content || !_notationText) co_return;
    _scrollView->content->SetSizeWithCurrentAnchors(1, _notationText->preferredHeight());
    _scrollView->verticalNormalizedPosition(1.0f);
}

void NotationController::OnFinishButton() {
    // Dropped before the guard, so the back key stops reaching this window as soon as a close is
    // asked for.
    AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this));
    if (_finishing || !isActiveAndEnabled()) return;
    _finishing = true;
    StartRoutine(Finish());
}

engine::Routine NotationController::Finish() {
    if (playSE) playSE(IsFromTitle ? "decide" : "cancel");
    AnimationUtil::ChangeWindowAnim(_notationWindow.get(), false);
    engine::Ref<engine::Animator> window = _notationWindow;
    // The predicate holds its own reference to the animator. A window that is missing or destroyed
    // during the slide counts as closed, so the wait still ends.
    engine::WaitUntil closed([window] { return !window || window->GetCurrentAnimatorStateInfo(0).IsName(CLOSED_STATE); });
    co_await closed;
    // Called while the object still exists; its removal is requested afterwards.
    if (OnFinished) OnFinished();
    engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
