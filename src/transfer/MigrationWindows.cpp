/*
 * Drives the windows and dialogs of the save transfer, from the choice of upload or download to
 * the result and message dialogs. Constructors fill the fixed texts and hook the buttons where
 * there are any; Open stores the caller's callbacks, sets _isOpen and shows the window; a button
 * or the back key then closes it and reports through a callback. _isOpen drops before the closing
 * animation starts, so presses during that animation are ignored. Callbacks are taken out of their
 * members before the close and called after it, so they may open the next window or the same one
 * again.
 */
#include <cstdio>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "download/DownloadText.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/RectTransform.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationController.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

namespace Morvane {
namespace {

using FSMClass = SaveDataMigrationControllerFSM;
using Fade = AnimationUtil::FadeAnimStates;


// Widgets a template leaves out are skipped, as in Hook and SetText.
void SetInteractable(engine::Button* button, bool value) {
    if (button) button->interactable(value);
}

}  // namespace

// ---- WindowController

FSMClass::WindowController::WindowController(engine::Animator* animator) : _fade(animator) {
    AnimationUtil::ChangeFadeAnim(_fade, Fade::Init);
}

// The registered handler points at this object, so it has to leave the shared event before the
// object is gone, also when the window is destroyed while open. This runs for windows that never
// registered the key too.
FSMClass::WindowController::~WindowController() { RemoveBackKey(); }

// Add and Remove each get a freshly built handler, so removal depends on two handlers of the same
// object and method comparing equal.
AndroidBackKey::Handler FSMClass::WindowController::BackHandler() {
    return AndroidBackKey::Handler::Bind(this, &WindowController::OnBack);
}

void FSMClass::WindowController::FadeIn() { AnimationUtil::ChangeFadeAnim(_fade, Fade::FadeIn); }
void FSMClass::WindowController::FadeOut() { AnimationUtil::ChangeFadeAnim(_fade, Fade::FadeOut); }
void FSMClass::WindowController::RegisterBackKey() { AndroidBackKey::AndroidBackKeyEvent.Add(BackHandler()); }
void FSMClass::WindowController::RemoveBackKey() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler()); }

// Earlier listeners are dropped, so a press runs one action even when a new controller is built on
// the same widgets. The actions here capture this, so the controller must live as long as the
// button can be pressed.
void FSMClass::WindowController::Hook(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void FSMClass::WindowController::SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

// Takes a text id and looks it up; SetText shows its argument as it is.
void FSMClass::WindowController::SetKeyText(engine::Text* text, const std::string& key) { SetText(text, TextData::GetText(key)); }

// ---- Mode window

FSMClass::ModeSelectWindowController::ModeSelectWindowController(UIParam::ModeSelectWindow& window)
    : WindowController(window._animator.get()), _window(window) {
    SetKeyText(window._titleText.get(), "Migration_Title");
    SetKeyText(window._decideButtonText.get(), "Window_Decide");
    // The cursor exists only if both the prefab and the upload button are there, so later code
    // tests _cursor before using it. It starts under the upload button, the mode Open selects.
    if (window._cursorPrefab && window._uploadButton)
        _cursor = engine::Instantiate(window._cursorPrefab.get(), window._uploadButton->gameObject());
    if (_cursor) _cursor->SetActive(true);
    Hook(window._uploadButton.get(), [this] { Press(SelectMode::Upload); });
    Hook(window._downloadButton.get(), [this] { Press(SelectMode::Download); });
    // Decide does not test _isOpen itself, so the test belongs here; Press makes it for the other
    // two buttons.
    Hook(window._decideButton.get(), [this] {
        if (_isOpen) Decide();
    });
    Hook(window._backButton.get(), [this] { OnBack(); });
}

void FSMClass::ModeSelectWindowController::Open(std::function<void(SelectMode)> onDecide, std::function<void()> onBack) {
    _onDecide = std::move(onDecide);
    _onBack = std::move(onBack);
    _isOpen = true;
    // Each opening starts at Upload again, whatever was chosen before, and without the select
    // sound, since the player has pressed nothing yet.
    Select(SelectMode::Upload, false);
    FadeIn();
    RegisterBackKey();
}

// Keeps _select, the description and the cursor in step, so a mode change should go through here.
// One cursor object moves between the two buttons; if the chosen button is missing, the text still
// changes and the cursor stays where it was.
void FSMClass::ModeSelectWindowController::Select(SelectMode mode, bool sound) {
    _select = mode;
    const bool upload = mode == SelectMode::Upload;
    SetKeyText(_window._descriptionText.get(), upload ? "Migration_UploadDescription" : "Migration_DownloadDescription");
    engine::Button* under = upload ? _window._uploadButton.get() : _window._downloadButton.get();
    if (_cursor && under) _cursor->transform()->SetParent(under->gameObject()->transform(), false);
    if (sound) Audio::PlaySE(Audio::SystemSE().select);
}

// The first press on the other mode only selects it, and a press on the selected mode decides.
// After Open, one press on Upload decides at once, while Download takes two.
void FSMClass::ModeSelectWindowController::Press(SelectMode mode) {
    if (!_isOpen) return;
    if (_select == mode) Decide();
    else Select(mode, true);
}

// Close clears _onDecide, so the callback is copied first. It runs with the window already closed:
// if it calls Open again, the new callbacks are not wiped by this close. No member is read after
// it.
void FSMClass::ModeSelectWindowController::Decide() {
    auto onDecide = _onDecide;
    const SelectMode mode = _select;
    Close();
    if (onDecide) onDecide(mode);
    Audio::PlaySE(Audio::SystemSE().next);
}

// Reached from both the back button and the back key, so the _isOpen test sits here and not in the
// button's lambda.
void FSMClass::ModeSelectWindowController::OnBack() {
    if (!_isOpen) return;
    auto onBack = _onBack;
    Close();
    if (onBack) onBack();
    Audio::PlaySE(Audio::SystemSE().back);
}

// Also releases what the callbacks captured. Code that still needs one must copy it before calling
// this.
void FSMClass::ModeSelectWindowController::Close() {
    RemoveBackKey();
    _onDecide = nullptr;
    _onBack = nullptr;
    _isOpen = false;
    FadeOut();
}

// ---- Notice window

FSMClass::AttentionWindowController::AttentionWindowController(UIParam::AttentionWindow& window,
                                                               SaveDataMigrationController& parent)
    : WindowController(nullptr), _window(window), _parent(parent) {
    // This window opens and closes through ChangeWindowAnim, not through the base's fade; that is
    // why the base got a null animator and FadeIn and FadeOut are not used here. False is the
    // closed state.
    AnimationUtil::ChangeWindowAnim(window._animator.get(), false);
    SetKeyText(window._titleText.get(), "MigrationUpload_Title");
    SetKeyText(window._attentionText.get(), "MigrationUpload_Description");
    SetKeyText(window._agreeText.get(), "MigrationUpload_Agree");
    SetKeyText(window._decideButtonText.get(), "Window_Decide");
    parent.StartLayout(window);
    Hook(window._checkBoxButton.get(), [this] {
        if (!_isOpen) return;
        // A press toggles the agreement; only ticking the box makes a sound, unticking is silent.
        SetAgree(!_isAgree);
        if (_isAgree) Audio::PlaySE(Audio::SystemSE().select);
    });
    Hook(window._decideButton.get(), [this] {
        // Tests the agreement itself as well, so the decision does not rest on the button's
        // interactable state alone.
        if (!_isOpen || !_isAgree) return;
        auto onDecide = _onDecide;
        Close();
        if (onDecide) onDecide();
        Audio::PlaySE(Audio::SystemSE().decide);
    });
    Hook(window._backButton.get(), [this] { OnBack(); });
}

// The flag, the check mark and the decide button must agree, so _isAgree is changed only here.
void FSMClass::AttentionWindowController::SetAgree(bool agree) {
    _isAgree = agree;
    if (_window._checkBoxAnimator) _window._checkBoxAnimator->SetBool("Active", agree);
    SetInteractable(_window._decideButton.get(), agree);
}

void FSMClass::AttentionWindowController::Open(std::function<void()> onDecide, std::function<void()> onBack) {
    _onDecide = std::move(onDecide);
    _onBack = std::move(onBack);
    _isOpen = true;
    // Agreement does not carry over from an earlier opening: the box starts unticked and the
    // decide button off.
    SetAgree(false);
    AnimationUtil::ChangeWindowAnim(_window._animator.get(), true);
    RegisterBackKey();
}

void FSMClass::AttentionWindowController::OnBack() {
    if (!_isOpen) return;
    auto onBack = _onBack;
    Close();
    if (onBack) onBack();
    Audio::PlaySE(Audio::SystemSE().back);
}

void FSMClass::AttentionWindowController::Close() {
    RemoveBackKey();
    _onDecide = nullptr;
    _onBack = nullptr;
    _isOpen = false;
    AnimationUtil::ChangeWindowAnim(_window._animator.get(), false);
}

// ---- Password window

FSMClass::PasswordInputWindowController::PasswordInputWindowController(UIParam::PasswordInputWindow& window)
    : WindowController(window._animator.get()), _window(window) {
    SetKeyText(window._titleText.get(), "MigrationPasswordInput_Title");
    SetKeyText(window._descriptionText.get(), "MigrationPasswordInput_Description");
    SetKeyText(window._passwordLabelText.get(), "Migration_Password");
    SetKeyText(window._decideButtonText.get(), "Window_Decide");
    if (auto* input = window._passwordValueInput.get()) {
        input->SetTextWithoutNotify("");
        input->characterLimit = PASSWORD_LENGTH;
        // While typing, only the button follows the text: any non-empty text enables it. _password
        // is taken when the edit ends, in the next listener.
        input->onValueChanged.AddListener([this](const std::string& text) { SetInteractable(_window._decideButton.get(), !text.empty()); });
        input->onEndEdit.AddListener([this](const std::string& text) {
            _password = text;
            SetInteractable(_window._decideButton.get(), !text.empty());
        });
    }
    // The field was cleared without a notification, so no listener has set the button; it is
    // switched off by hand.
    SetInteractable(window._decideButton.get(), false);
    Hook(window._decideButton.get(), [this] {
        if (_isOpen) Decide();
    });
    Hook(window._backButton.get(), [this] { OnBack(); });
}

// Neither this nor Close clears the field or _password, so a window opened again still holds the
// last entry.
void FSMClass::PasswordInputWindowController::Open(std::function<void(const std::string&)> onDecide,
                                                   std::function<void()> onInvalid, std::function<void()> onBack) {
    _onDecide = std::move(onDecide);
    _onInvalid = std::move(onInvalid);
    _onBack = std::move(onBack);
    _isOpen = true;
    FadeIn();
    RegisterBackKey();
}

void FSMClass::PasswordInputWindowController::Decide() {
    // A decide pressed while the field still has the focus ends its edit first.
    if (auto* input = _window._passwordValueInput.get(); input && input->isFocused()) input->DeactivateInputField();
    // The button only showed that some text was there; the real check is here. An invalid password
    // leaves the window open with its callbacks and back key in place, so the player can correct
    // it and decide again.
    if (!SaveDataMigration::Utility::CheckPasswordValid(_password)) {
        if (_onInvalid) _onInvalid();
        return;
    }
    auto onDecide = _onDecide;
    // The callback takes a reference; a local copy keeps its value fixed even if _password changes
    // during the call.
    const std::string password = _password;
    Close();
    if (onDecide) onDecide(password);
    Audio::PlaySE(Audio::SystemSE().decide);
}

void FSMClass::PasswordInputWindowController::OnBack() {
    if (!_isOpen) return;
    auto onBack = _onBack;
    Close();
    if (onBack) onBack();
    Audio::PlaySE(Audio::SystemSE().back);
}

void FSMClass::PasswordInputWindowController::Close() {
    RemoveBackKey();
    _onDecide = nullptr;
    _onInvalid = nullptr;
    _onBack = nullptr;
    _isOpen = false;
    FadeOut();
}

// ---- Finished-upload window

FSMClass::UploadedWindowController::UploadedWindowController(UIParam::UploadedWindow& window)
    : WindowController(window._animator.get()), _window(window) {
    SetKeyText(window._titleText.get(), "MigrationUploaded_Title");
    SetKeyText(window._description1Text.get(), "MigrationUploaded_Description01");
    SetKeyText(window._description2Text.get(), "MigrationUploaded_Description02");
    SetKeyText(window._migrationCodeLabelText.get(), "Migration_MigrationCode");
    SetKeyText(window._passwordLabelText.get(), "Migration_Password");
    SetKeyText(window._expirationDateLabelText.get(), "Migration_ExpirationDate");
}

// Only shows the result: it takes no callback and registers no back key. The values are set before
// the fade, so the window does not appear with old ones.
void FSMClass::UploadedWindowController::Open(const std::string& code, const std::string& password,
                                              const engine::CivilTime& expiry) {
    char date[32];
    // Zero-padded year, month and day: 7 March 2031 gives 2031/03/07. snprintf cuts off anything
    // beyond the buffer and still ends the string.
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", expiry.year, expiry.month, expiry.day);
    SetText(_window._migrationCodeValueText.get(), code);
    SetText(_window._passwordValueText.get(), password);
    SetText(_window._expirationDateValueText.get(), date);
    _isOpen = true;
    FadeIn();
    Audio::PlaySE(Audio::SystemSE().openDialog);
}

// ---- Code window

FSMClass::CodeInputWindowController::CodeInputWindowController(UIParam::CodeInputWindow& window)
    : WindowController(window._animator.get()), _window(window) {
    SetKeyText(window._titleText.get(), "MigrationDownload_Title");
    SetKeyText(window._descriptionText.get(), "MigrationDownload_Description");
    SetKeyText(window._migrationCodeLabelText.get(), "Migration_MigrationCode");
    SetKeyText(window._passwordLabelText.get(), "Migration_Password");
    SetKeyText(window._decideButtonText.get(), "Window_Decide");
    if (auto* code = window._migrationCodeValueInput.get()) {
        code->SetTextWithoutNotify("");
        code->characterLimit = 0;
        // Uses the text being typed, because _code changes only when the edit ends.
        code->onValueChanged.AddListener([this](const std::string& text) { UpdateDecide(text); });
        code->onEndEdit.AddListener([this](const std::string& text) {
            _code = text;
            UpdateDecide(text);
        });
    }
    if (auto* password = window._passwordValueInput.get()) {
        password->SetTextWithoutNotify("");
        password->characterLimit = PASSWORD_LENGTH;
        // The password never enables or disables the button; an edit of it just checks the last
        // finished code again.
        password->onValueChanged.AddListener([this](const std::string&) { UpdateDecide(_code); });
        password->onEndEdit.AddListener([this](const std::string& text) {
            _password = text;
            UpdateDecide(_code);
        });
    }
    // Decide starts disabled, since both fields were cleared without a notification.
    UpdateDecide("");
    Hook(window._decideButton.get(), [this] {
        if (_isOpen) Decide();
    });
    Hook(window._backButton.get(), [this] { OnBack(); });
}

void FSMClass::CodeInputWindowController::UpdateDecide(const std::string& code) {
    SetInteractable(_window._decideButton.get(), !code.empty());
}

void FSMClass::CodeInputWindowController::Open(std::function<void(const std::string&, const std::string&)> onDecide,
                                               std::function<void()> onBack) {
    _onDecide = std::move(onDecide);
    _onBack = std::move(onBack);
    _isOpen = true;
    FadeIn();
    RegisterBackKey();
}

void FSMClass::CodeInputWindowController::Decide() {
    // Either field can still have the focus, and _code and _password are filled only at the end of
    // an edit, so both edits are ended before the values are read.
    for (auto* input : {_window._migrationCodeValueInput.get(), _window._passwordValueInput.get()})
        if (input && input->isFocused()) input->DeactivateInputField();
    // Tested again because ending the edit can have changed _code. An empty code leaves the window
    // open without a message. The password is not checked here and goes to the callback as
    // entered, even if empty.
    if (_code.empty()) return;
    auto onDecide = _onDecide;
    const std::string code = _code, password = _password;
    Close();
    if (onDecide) onDecide(code, password);
    Audio::PlaySE(Audio::SystemSE().decide);
}

void FSMClass::CodeInputWindowController::OnBack() {
    if (!_isOpen) return;
    auto onBack = _onBack;
    Close();
    if (onBack) onBack();
    Audio::PlaySE(Audio::SystemSE().back);
}

// The entered code and password stay in their members and fields; only the callbacks are dropped.
void FSMClass::CodeInputWindowController::Close() {
    RemoveBackKey();
    _onDecide = nullptr;
    _onBack = nullptr;
    _isOpen = false;
    FadeOut();
}

// ---- Size window

FSMClass::DownloadSizeInformWindowController::DownloadSizeInformWindowController(UIParam::DownloadSizeInformWindow& window)
    : WindowController(window._animator.get()), _window(window) {
    SetKeyText(window._alertText.get(), "AssetBundle_WiFi_Alert");
    SetKeyText(window._decideButtonText.get(), "OK");
    Hook(window._decideButton.get(), [this] {
        if (_isOpen) Decide();
    });
}

// Megabytes of 1024 * 1024 bytes, with a floor of 0.1 so that a small download does not look like
// none: 5242880 bytes give 5.0, 50000 bytes (about 0.048) give 0.1, and exactly 0 gives 0.
float FSMClass::DownloadSizeInformWindowController::CalcDownloadSizeMB(std::int64_t sizeBytes) {
    if (sizeBytes == 0) return 0.0f;
    return std::max(static_cast<float>(sizeBytes) / 1024.0f / 1024.0f, 0.1f);
}

// The size goes into the description's placeholder. No back key is registered, so the decide
// button is the only answer this window takes.
void FSMClass::DownloadSizeInformWindowController::Open(std::int64_t sizeBytes, std::function<void()> onDecide) {
    SetText(_window._descriptionText.get(), DownloadText::Get("MigrationDownloadConfirm_Description",
                                                              {DownloadText::Number(CalcDownloadSizeMB(sizeBytes))}));
    _onDecide = std::move(onDecide);
    _isOpen = true;
    FadeIn();
}

void FSMClass::DownloadSizeInformWindowController::Decide() {
    // A moved-from std::function has an unspecified value, hence the explicit null on the next
    // line. Both come before the call, so a callback that opens this window again keeps its new
    // _onDecide.
    auto onDecide = std::move(_onDecide);
    _onDecide = nullptr;
    _isOpen = false;
    FadeOut();
    if (onDecide) onDecide();
    Audio::PlaySE(Audio::SystemSE().decide);
}

// ---- Dialogs

FSMClass::NoButtonDialogController::NoButtonDialogController(UIParam::CommonDialog& dialog)
    : WindowController(dialog._animator.get()), _dialog(dialog) {}

// The dialog has no button to end it, so whoever opens it must also call Close.
void FSMClass::NoButtonDialogController::Open(const std::string& text) {
    SetText(_dialog._descriptionText.get(), text);
    _isOpen = true;
    FadeIn();
    Audio::PlaySE(Audio::SystemSE().openDialog);
}

// Does not test _isOpen: a call on a closed dialog still asks for the fade-out.
void FSMClass::NoButtonDialogController::Close() {
    _isOpen = false;
    FadeOut();
}

FSMClass::OkButtonDialogController::OkButtonDialogController(UIParam::CommonDialog& dialog)
    : WindowController(dialog._animator.get()), _dialog(dialog) {
    SetKeyText(dialog._positiveButtonText.get(), "OK");
    Hook(dialog._positiveButton.get(), [this] {
        if (_isOpen) Decide();
    });
}

// An empty onClose is allowed; the dialog then just closes on OK.
void FSMClass::OkButtonDialogController::Open(const std::string& text, std::function<void()> onClose) {
    _isOpen = true;
    _onClose = std::move(onClose);
    SetText(_dialog._descriptionText.get(), text);
    FadeIn();
    Audio::PlaySE(Audio::SystemSE().openDialog);
}

// The button's lambda tests _isOpen before calling this. The dialog is fully closed when onClose
// runs, so onClose can show another message in it.
void FSMClass::OkButtonDialogController::Decide() {
    auto onClose = std::move(_onClose);
    _onClose = nullptr;
    _isOpen = false;
    FadeOut();
    if (onClose) onClose();
    Audio::PlaySE(Audio::SystemSE().decide);
}

FSMClass::YesNoButtonDialogController::YesNoButtonDialogController(UIParam::CommonDialog& dialog)
    : WindowController(dialog._animator.get()), _dialog(dialog) {
    SetKeyText(dialog._positiveButtonText.get(), "Reward_Yes");
    SetKeyText(dialog._negativeButtonText.get(), "Reward_No");
    // No _isOpen test in these two lambdas, because Answer makes it for both.
    Hook(dialog._positiveButton.get(), [this] { Answer(true); });
    Hook(dialog._negativeButton.get(), [this] { Answer(false); });
}

void FSMClass::YesNoButtonDialogController::Open(const std::string& text, std::function<void(bool)> onClose) {
    _isOpen = true;
    _onClose = std::move(onClose);
    SetText(_dialog._descriptionText.get(), text);
    FadeIn();
    Audio::PlaySE(Audio::SystemSE().openDialog);
}

// The first answer wins: after Yes, a press on No during the fade finds _isOpen false and does
// nothing, so onClose gets one answer per opening.
void FSMClass::YesNoButtonDialogController::Answer(bool yes) {
    if (!_isOpen) return;
    auto onClose = std::move(_onClose);
    _onClose = nullptr;
    _isOpen = false;
    FadeOut();
    if (onClose) onClose(yes);
    Audio::PlaySE(yes ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
}

FSMClass::WorkingDialogController::WorkingDialogController(UIParam::CommonDialog& dialog)
    : WindowController(dialog._animator.get()), _dialog(dialog) {}

// Works like the no-button dialog but opens without a sound; it too stays until its opener calls
// Close.
void FSMClass::WorkingDialogController::Open(const std::string& text) {
    SetText(_dialog._descriptionText.get(), text);
    _isOpen = true;
    FadeIn();
}

void FSMClass::WorkingDialogController::Close() {
    _isOpen = false;
    FadeOut();
}

}  // namespace Morvane
