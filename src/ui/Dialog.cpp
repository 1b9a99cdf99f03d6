/*
 * Runs the show and close cycle the dialogs share and ties each popup to its bus events. A display
 * event sets the text and calls PopStart; a button, the back key or a hide event leads to
 * HideStart, and the end of the fade-out raises _onClosedEvent with _onClosedArg. Both fades
 * finish through callbacks in _waits, so Update has to run every frame or a dialog can stay in
 * FadeIn or FadeOut.
 */
#include "ui/Dialog.h"

#include <algorithm>

#include "engine/Log.h"

namespace Morvane {
namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload of
// another type, like a null char pointer, becomes an empty text.
std::string TextArg(const std::any& arg) {
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    if (const auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
    return {};
}

}  // namespace

Dialog::~Dialog() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler()); }

void Dialog::Start() {
    _view.ChangeFadeAnim(FadeAnimState::Init);
    _state = State::Hide;
    _onClosedArg.reset();
    _onClosedEvent = EventNotifier::Type::UI_OnOutDialog;
}

void Dialog::Update() { _waits.Update(); }

void Dialog::PopStart() {
    _view.ComeToFront();
    _view.ChangeFadeAnim(FadeAnimState::FadeIn);
    // Set before the wait starts: if the animator is already in the idle state, the callback runs
    // inside the call and would give up at its FadeIn check.
    _state = State::FadeIn;
    _waits.WaitForDesignatedAnim(IDLE_STATE, [this] {
        // A close during the fade-in leaves this wait pending; the check keeps it from marking a
        // closing dialog as shown.
        if (_state != State::FadeIn) return;
        _state = State::Disp;
        OnDisp();
        AndroidBackKey::AndroidBackKeyEvent.Add(BackHandler());
    });
}

void Dialog::onButton() {
    if (_state != State::Disp || _disableInput) return;
    HideStart();
}

void Dialog::HideStart() {
    if (_state == State::Hide || _state == State::FadeOut) return;  // nothing shown, or closing already
    AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler());
    OnHideStart();
    _view.ChangeFadeAnim(FadeAnimState::FadeOut);
    _state = State::FadeOut;
    _waits.WaitForDesignatedAnim(OUT_STATE, [this] {
        if (_state != State::FadeOut) return;
        // Set before the notification, so a listener that shows this dialog again from the event
        // does not have its new FadeIn state overwritten.
        _state = State::Hide;
        OnHide();
        EventNotifier::Notify(_onClosedEvent, _onClosedArg);
    });
}

// ---- Popup

void Popup::Start() {
    Dialog::Start();
    // Listen calls shared_from_this, so a shared_ptr must already own the dialog when Start runs.
    Listen(EventNotifier::Type::UI_DispPopUpDialog, &Popup::DispDialog);
    Listen(EventNotifier::Type::UI_DispManualCloseDialog, &Popup::DispManualCloseDialog);
    Listen(EventNotifier::Type::UI_CloseManualCloseDialog, &Popup::CloseManualCloseDialog);
}

void Popup::DispDialog(const std::any& text) {
    TextStr(TextArg(text));
    PopStart();
    _disableInput = false;
    _view.PlaySE("openDialog");
}

void Popup::DispManualCloseDialog(const std::any& text) {
    DispDialog(text);
    // Has to follow DispDialog, which clears the flag. While it is set, onButton ignores both the
    // button and the back key.
    _disableInput = true;
}

void Popup::CloseManualCloseDialog(const std::any&) { HideStart(); }

void Popup::OnHideStart() { _view.PlaySE("closeDialog"); }

// ---- PopupYesNo

void PopupYesNo::Start() {
    Dialog::Start();
    Listen(EventNotifier::Type::UI_DispYesNoDialog, &PopupYesNo::DispDialog);
    Listen(EventNotifier::Type::UI_HideYesNoDialog, &PopupYesNo::HideDialog);
    // Comes after Dialog::Start, which resets the closing event to UI_OnOutDialog.
    _onClosedEvent = EventNotifier::Type::UI_OnOutYesNoDialog;
    _view.SetYesNoLabels(_view.GetText("Reward_Yes"), _view.GetText("Reward_No"));
}

void PopupYesNo::DispDialog(const std::any& arg) {
    // A close without a yes or no, such as by the back key, reports false.
    _onClosedArg = false;
    std::string text = TextArg(arg);
    TextStr(text);
    auto crs = std::count(text.begin(), text.end(), '\r');
    auto lfs = std::count(text.begin(), text.end(), '\n');
    // Taking the larger count makes "\r\n" one break rather than two: "a\r\nb" gives 1 and the
    // height 330, "a\nb\nc" gives 2 and the height 400.
    _view.SetLayoutHeight(std::max(crs, lfs) <= 1 ? LAYOUT_HEIGHT_SHORT : LAYOUT_HEIGHT_TALL);
    PopStart();
    _view.PlaySE("openDialog");
    _canTap = true;
}

void PopupYesNo::onYesNoButton(bool isDecide) {
    if (_state != State::Disp || !_canTap) return;
    _canTap = false;
    _selected = isDecide;
    _onClosedArg = isDecide;
    HideStart();
    _view.PlaySE(isDecide ? "decide" : "cancel");
}

void PopupYesNo::HideDialog(const std::any&) {
    // Checked before the argument is written, so a hide request during the fade-out cannot change
    // the answer about to be sent.
    if (_state == State::Hide || _state == State::FadeOut) return;
    _onClosedArg = _selected;
    HideStart();
}

// ---- PopupInformation

void PopupInformation::Start() {
    Dialog::Start();
    Listen(EventNotifier::Type::UI_DispInformation, &PopupInformation::DispDialog);
    Listen(EventNotifier::Type::UI_DispInformationWithoutButton, &PopupInformation::DispDialogWithoutButton);
    Listen(EventNotifier::Type::UI_HideInformation, &PopupInformation::HideDialog);
}

void PopupInformation::DispDialog(const std::any& text) {
    TextStr(TextArg(text));
    if (_disp) return;  // already shown: only the text changes
    _disp = true;
    PopStart();
    _view.PlaySE("openWarning");
    _view.SetButtonVisible(true);
}

void PopupInformation::DispDialogWithoutButton(const std::any& text) {
    DispDialog(text);
    // Comes after DispDialog, which turns the button on for a fresh display; a notice that is
    // already up loses its button here.
    _view.SetButtonVisible(false);
}

void PopupInformation::HideDialog(const std::any&) {
    if (!_disp) return;
    HideStart();  // clears _disp
    _view.PlaySE("closeDialog");
}

// ---- PopupTreasure

void PopupTreasure::Start() {
    Dialog::Start();
    Listen(EventNotifier::Type::UI_DispGetTreasure, &PopupTreasure::DispDialog);
    Listen(EventNotifier::Type::UI_HideGetTreasure, &PopupTreasure::HideDialog);
    TextStr(_view.GetText("Dialog_GetTreasure"));
}

void PopupTreasure::DispDialog(const std::any& arg) {
    // Set again on each display, because an item with id 4 may have left the other text behind.
    TextStr(_view.GetText("Dialog_GetTreasure"));
    if (const auto* info = std::any_cast<TreasureInfo>(&arg)) {
        if (info->itemID >= 0 && info->itemID < _view.IconCount()) _view.ShowIcon(info->itemID);
        _view.SetItemNum(std::to_string(info->itemNum));
        if (info->itemID == ITEM_CATPOWDER_ID) TextStr(_view.GetText("Dialog_GetCatPowder"));
    }
    _disp = true;
    PopStart();
}

void PopupTreasure::HideDialog(const std::any&) {
    if (!_disp) return;
    HideStart();
}

// ---- PopupStart

void PopupStart::Start() {
    Dialog::Start();
    Listen(EventNotifier::Type::UI_DispStartDialog, &PopupStart::DispDialog);
    TextStr(_view.GetText("Walk_StartDialog"));
}

void PopupStart::DispDialog(const std::any&) { PopStart(); }

// ---- PopupLoading

void PopupLoading::Start() {
    Dialog::Start();
    Listen(EventNotifier::Type::UI_DispLoadingDialog, &PopupLoading::DispDialog);
    Listen(EventNotifier::Type::UI_HideLoadingDialog, &PopupLoading::HideDialog);
    _onClosedEvent = EventNotifier::Type::UI_OnOutDialog;
}

void PopupLoading::DispDialog(const std::any& text) {
    TextStr(TextArg(text));
    PopStart();
    _view.PlaySE("openDialog");
}

void PopupLoading::HideDialog(const std::any&) {
    // HideStart ignores these states by itself; returning here also keeps the closing sound from
    // playing.
    if (state() == State::Hide || state() == State::FadeOut) return;
    HideStart();
    _view.PlaySE("closeDialog");
}

}  // namespace Morvane
