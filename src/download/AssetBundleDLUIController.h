#pragma once
// The download screen: a progress bar with a status text, a message dialog with one button and a
// download-size dialog with one button, shown over a common backdrop. The texts come from its
// callers, already looked up. Any part may be missing from the template; operations on a
// missing part do nothing.
//
// The one rule that matters: a dialog holds one pending callback. A second open while it shows
// is refused with an error log, and closing calls the callback before the dialog is hidden.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

// The screen's tuning record.
struct AssetBundleDownloadConfigParamSO {
    float downloadMinimumShowSec = 0.0f;  // least time the full bar stays after the last file
};

class AssetBundleDLUIController : public engine::Behaviour {
public:
    struct ProgressUI {
        engine::RectTransform* Root() const { return _root.get(); }
        engine::Slider* ProgressSlider() const { return _progressSlider.get(); }
        engine::Text* StatusText() const { return _statusText.get(); }
        engine::Ref<engine::RectTransform> _root;
        engine::Ref<engine::Slider> _progressSlider;
        engine::Ref<engine::Text> _statusText;
    };
    struct MessageDialog {
        engine::RectTransform* Root() const { return _root.get(); }
        engine::Text* MessageText() const { return _messageText.get(); }
        engine::Button* Button() const { return _button.get(); }
        engine::Text* ButtonText() const { return _buttonText.get(); }
        engine::Ref<engine::RectTransform> _root;
        engine::Ref<engine::Text> _messageText;
        engine::Ref<engine::Button> _button;
        engine::Ref<engine::Text> _buttonText;
    };
    struct DownloadSizeInformDialog {
        engine::RectTransform* Root() const { return _root.get(); }
        engine::Text* MessageText() const { return _messageText.get(); }
        engine::Text* AlertText() const { return _alertText.get(); }
        engine::Button* Button() const { return _button.get(); }
        engine::Text* ButtonText() const { return _buttonText.get(); }
        engine::Ref<engine::RectTransform> _root;
        engine::Ref<engine::Text> _messageText;
        engine::Ref<engine::Text> _alertText;
        engine::Ref<engine::Button> _button;
        engine::Ref<engine::Text> _buttonText;
    };

    std::shared_ptr<engine::TableAsset> _config;  // single record {"downloadMinimumShowSec": s}
    ProgressUI _progress_ui;
    engine::Ref<engine::RectTransform> _dialog_parent;
    MessageDialog _messageDialog;
    DownloadSizeInformDialog _downloadSizeInformDialog;

    AssetBundleDownloadConfigParamSO Config() const;

    void OpenProgressUI();
    void UpdateProgressUI(float ratio, const std::string& statusText);
    void OpenMessageDialog(const std::string& messageText, const std::string& buttonText, std::function<void()> onClose);
    void OpenDownloadSizeInformDialog(const std::string& messageText, const std::string& alertText,
                                      const std::string& buttonText, std::function<void()> onClose);

    bool IsMessageDialogOpen() const;
    bool IsDownloadSizeInformDialogOpen() const;

    // Registers the component and its fields ("_progress_ui._root", ...) for templates.
    static void Register();

protected:
    void Awake() override;

private:
    void CloseDialog(engine::RectTransform* root, engine::Text* message, engine::Button* button, engine::Text* buttonText,
                     const std::function<void()>& onClose);
};
