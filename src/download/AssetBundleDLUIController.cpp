/*
 * Drives the download screen: a progress bar and two dialogs that each wait for one button press.
 * Opening a dialog fills its texts, attaches a listener to its button and then shows it; the press
 * runs CloseDialog, which calls the caller's callback and undoes those steps. No member records
 * whether a dialog is open: that is read back from the active flag of its root object, so Awake
 * has to hide the roots before the first open.
 */
#include "download/AssetBundleDLUIController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

// Uses the object's own active flag; a missing part counts as not shown.
bool Shown(const engine::Component* part) { return part != nullptr && part->gameObject()->activeSelf(); }

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->text(value);
}

}  // namespace

// Builds a fresh record on each call. Without a config table, or with one that is not a single
// record, the minimum show time stays 0 seconds.
AssetBundleDownloadConfigParamSO AssetBundleDLUIController::Config() const {
    AssetBundleDownloadConfigParamSO config;
    if (_config && _config->IsSingleRecord()) config.downloadMinimumShowSec = _config->data().value("downloadMinimumShowSec", 0.0f);
    return config;
}

void AssetBundleDLUIController::Awake() {
    Show(_dialog_parent.get(), false);
    Show(_messageDialog.Root(), false);
    Show(_downloadSizeInformDialog.Root(), false);
    Show(_progress_ui.Root(), false);
}

void AssetBundleDLUIController::OpenProgressUI() {
    if (_progress_ui.Root() == nullptr) return;
    Show(_progress_ui.Root(), true);
    if (auto* slider = _progress_ui.ProgressSlider()) slider->value(0.0f);
    SetText(_progress_ui.StatusText(), "");
}

// Leaves visibility alone, so OpenProgressUI has to come first; the ratio reaches the slider
// unclamped.
void AssetBundleDLUIController::UpdateProgressUI(float ratio, const std::string& statusText) {
    if (_progress_ui.Root() == nullptr) return;
    if (auto* slider = _progress_ui.ProgressSlider()) slider->value(ratio);
    SetText(_progress_ui.StatusText(), statusText);
}

bool AssetBundleDLUIController::IsMessageDialogOpen() const { return Shown(_messageDialog.Root()); }

bool AssetBundleDLUIController::IsDownloadSizeInformDialogOpen() const { return Shown(_downloadSizeInformDialog.Root()); }

void AssetBundleDLUIController::CloseDialog(engine::RectTransform* root, engine::Text* message, engine::Button* button,
                                            engine::Text* buttonText, const std::function<void()>& onClose) {
    // The callback runs while the root is still active, so a callback that reopens the same dialog
    // is refused. It must also come before RemoveAllListeners, because onClose refers to the copy
    // held inside the listener being removed.
    if (onClose) onClose();
    SetText(message, "");
    SetText(buttonText, "");
    // Without this, the press after a reopen would run the old callback as well as the new one.
    if (button != nullptr) button->onClick.RemoveAllListeners();
    Show(root, false);
    Show(_dialog_parent.get(), false);
}

void AssetBundleDLUIController::OpenMessageDialog(const std::string& messageText, const std::string& buttonText,
                                                  std::function<void()> onClose) {
    auto& d = _messageDialog;
    // Checked before anything is written, so a refused open leaves the visible texts and the
    // pending callback as they were, and the new onClose is never called.
    FN_FAIL_COND(Shown(d.Root()), "多重オープンは想定外");
    SetText(d.MessageText(), messageText);
    SetText(d.ButtonText(), buttonText);
    if (auto* button = d.Button()) {
        engine::Ref<AssetBundleDLUIController> self(this);
        // The controller is looked up through the Ref at press time; if that gives null, the press
        // does nothing and the callback is not called.
        button->onClick.AddListener([self, onClose] {
            if (auto* s = self.get()) {
                auto& m = s->_messageDialog;
                s->CloseDialog(m.Root(), m.MessageText(), m.Button(), m.ButtonText(), onClose);
            }
        });
    }
    Show(_dialog_parent.get(), true);
    Show(d.Root(), true);
}

void AssetBundleDLUIController::OpenDownloadSizeInformDialog(const std::string& messageText, const std::string& alertText,
                                                             const std::string& buttonText, std::function<void()> onClose) {
    auto& d = _downloadSizeInformDialog;
    FN_FAIL_COND(Shown(d.Root()), "多重オープンは想定外");
    SetText(d.MessageText(), messageText);
    // CloseDialog does not clear this text; each open overwrites it, so an empty alertText is what
    // blanks an old alert.
    SetText(d.AlertText(), alertText);
    SetText(d.ButtonText(), buttonText);
    if (auto* button = d.Button()) {
        engine::Ref<AssetBundleDLUIController> self(this);
        button->onClick.AddListener([self, onClose] {
            if (auto* s = self.get()) {
                auto& m = s->_downloadSizeInformDialog;
                s->CloseDialog(m.Root(), m.MessageText(), m.Button(), m.ButtonText(), onClose);
            }
        });
    }
    Show(_dialog_parent.get(), true);
    Show(d.Root(), true);
}

void AssetBundleDLUIController::Register() {
    using C = AssetBundleDLUIController;
    // Nested fields go through accessors because one member pointer cannot reach into a struct
    // member. The auto& return type hands back the field itself, where plain auto would give a
    // copy.
    engine::ComponentRegistry::Register<C>("AssetBundleDLUIController")
        .Field("_config", &C::_config)
        .FieldAt("_progress_ui._root", [](C& c) -> auto& { return c._progress_ui._root; })
        .FieldAt("_progress_ui._progressSlider", [](C& c) -> auto& { return c._progress_ui._progressSlider; })
        .FieldAt("_progress_ui._statusText", [](C& c) -> auto& { return c._progress_ui._statusText; })
        .Field("_dialog_parent", &C::_dialog_parent)
        .FieldAt("_messageDialog._root", [](C& c) -> auto& { return c._messageDialog._root; })
        .FieldAt("_messageDialog._messageText", [](C& c) -> auto& { return c._messageDialog._messageText; })
        .FieldAt("_messageDialog._button", [](C& c) -> auto& { return c._messageDialog._button; })
        .FieldAt("_messageDialog._buttonText", [](C& c) -> auto& { return c._messageDialog._buttonText; })
        .FieldAt("_downloadSizeInformDialog._root", [](C& c) -> auto& { return c._downloadSizeInformDialog._root; })
        .FieldAt("_downloadSizeInformDialog._messageText", [](C& c) -> auto& { return c._downloadSizeInformDialog._messageText; })
        .FieldAt("_downloadSizeInformDialog._alertText", [](C& c) -> auto& { return c._downloadSizeInformDialog._alertText; })
        .FieldAt("_downloadSizeInformDialog._button", [](C& c) -> auto& { return c._downloadSizeInformDialog._button; })
        .FieldAt("_downloadSizeInformDialog._buttonText", [](C& c) -> auto& { return c._downloadSizeInformDialog._buttonText; });
}
