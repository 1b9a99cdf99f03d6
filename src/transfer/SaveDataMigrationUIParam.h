/*
 * Holds references only: the component has no behaviour of its own beyond registering its fields,
 * and the code that runs the screens reads the widgets from here. Grouping them by window lets
 * different windows use the same member name, such as _decideButton, without a clash. The member
 * names also serve as registered names, so a change here has to be matched in RegisterType.
 */
#pragma once
// The widgets of the transfer screens, all set in the object template "TakeOverCode": the
// full-screen mask, six windows and four dialogs, each a plain record of references.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class SaveDataMigrationUIParam : public engine::Behaviour {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    struct ModeSelectWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _titleText, _descriptionText;
        Ref<engine::Button> _uploadButton, _downloadButton, _decideButton;
        Ref<engine::Text> _decideButtonText;
        Ref<engine::Button> _backButton;
        Ref<engine::GameObject> _cursorPrefab;  // the selection cursor's template
    };
    // The check box has its own animator, apart from the window's, so its state can change without
    // touching the window's animation.
    struct AttentionWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _titleText, _attentionText;
        Ref<engine::ScrollRect> _scrollView;
        Ref<engine::Text> _agreeText;
        Ref<engine::Animator> _checkBoxAnimator;
        Ref<engine::Button> _checkBoxButton, _decideButton;
        Ref<engine::Text> _decideButtonText;
        Ref<engine::Button> _backButton;
    };
    struct PasswordInputWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _titleText, _descriptionText, _passwordLabelText;
        Ref<engine::InputField> _passwordValueInput;
        Ref<engine::Button> _decideButton;
        Ref<engine::Text> _decideButtonText;
        Ref<engine::Button> _backButton;
    };
    // Shows results only: the code, password and date values are plain texts here, not input
    // fields, and the record has no button.
    struct UploadedWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _titleText, _description1Text, _description2Text, _migrationCodeLabelText,
            _migrationCodeValueText, _passwordLabelText, _passwordValueText, _expirationDateLabelText,
            _expirationDateValueText;
    };
    // Both values are typed in, hence two input fields, each with its own label.
    struct CodeInputWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _titleText, _descriptionText, _migrationCodeLabelText;
        Ref<engine::InputField> _migrationCodeValueInput;
        Ref<engine::Text> _passwordLabelText;
        Ref<engine::InputField> _passwordValueInput;
        Ref<engine::Button> _decideButton;
        Ref<engine::Text> _decideButtonText;
        Ref<engine::Button> _backButton;
    };
    struct DownloadSizeInformWindow {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _descriptionText, _alertText;
        Ref<engine::Button> _decideButton;
        Ref<engine::Text> _decideButtonText;
    };
    // One shape for all four dialogs. The type does not tell which of the two buttons a given
    // dialog uses.
    struct CommonDialog {
        Ref<engine::Animator> _animator;
        Ref<engine::Text> _descriptionText;
        Ref<engine::Button> _positiveButton;
        Ref<engine::Text> _positiveButtonText;
        Ref<engine::Button> _negativeButton;
        Ref<engine::Text> _negativeButtonText;
    };

    Ref<engine::GameObject> _maskImage;
    ModeSelectWindow _modeSelectWindow;
    AttentionWindow _attentionWindow;
    PasswordInputWindow _passwordInputWindow;
    UploadedWindow _uploadedWindow;
    CodeInputWindow _codeInputWindow;
    DownloadSizeInformWindow _downloadSizeInformWindow;
    // These names form the first half of the registered names, such as
    // "_okButtonDialog._positiveButton"; renaming a member changes them too.
    CommonDialog _noButtonDialog, _okButtonDialog, _ynButtonDialog, _workingDialog;

    static void RegisterType();
};

}  // namespace Morvane
