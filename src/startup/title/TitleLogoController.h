#pragma once
// TitleLogoController: the title screen's view on the template "UITitle": the opening logos, the
// save guide pages, the background, the screen-wide tap area and the title's own two-button
// dialog. Init builds the screen around the language's title logo. The rule: a tap counts only
// while skipping is enabled (IsSkip consumes it); taps before that stay pending.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/LongTapButton.h"

namespace Morvane {

class TitleLogoController : public engine::Behaviour {
public:
    static constexpr const char* kName = "TitleLogoController";

    std::vector<engine::Ref<engine::GameObject>> _logoList;
    std::vector<engine::Ref<engine::GameObject>> _guides;
    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::Text> _guildText;
    std::vector<engine::Ref<engine::Text>> _chargeGuilde;
    engine::Ref<engine::Text> _cautionStatementText;
    engine::Ref<LongTapButton> _inputButton;
    engine::Ref<engine::GameObject> _loadFailedDialog;
    engine::Ref<engine::Button> _loadFailedDialogYesButton, _loadFailedDialogNoButton;
    engine::Ref<engine::Text> _loadFailedDialogYesButtonText, _loadFailedDialogNoButtonText;
    engine::Ref<engine::Text> _loadFailedDialogMainText, _loadFailedDialogAlertText;

    void Init(const engine::TemplateAsset& titleLogoPrefab);

    bool SkipEnable() const { return _skipEnable; }
    // True also hides the start-up loading animation when one exists.
    void SkipEnable(bool value);
    bool InputIsButtonDown() const { return _inputIsButtonDown; }
    void InputIsButtonDown(bool value) { _inputIsButtonDown = value; }
    bool IsSkip();

    const std::vector<engine::Ref<engine::GameObject>>& LogoList() const { return _logoList; }
    const std::vector<engine::Ref<engine::GameObject>>& Guildes() const { return _guides; }
    engine::GameObject* BG() const { return _bg.get(); }
    engine::GameObject* Title() const { return _title.get(); }
    void Title(engine::GameObject* value) { _title = engine::Ref<engine::GameObject>(value); }
    engine::GameObject* LoadFailedDialog() const { return _loadFailedDialog.get(); }
    engine::Button* LoadFailedDialogYesButton() const { return _loadFailedDialogYesButton.get(); }
    engine::Button* LoadFailedDialogNoButton() const { return _loadFailedDialogNoButton.get(); }
    engine::Text* LoadFailedDialogMainText() const { return _loadFailedDialogMainText.get(); }
    engine::Text* LoadFailedDialogAlertText() const { return _loadFailedDialogAlertText.get(); }
    engine::Animator* LoadFailedDialogAnimator() const;

    static void Register();

private:
    bool _skipEnable = false;
    bool _inputIsButtonDown = false;
    engine::Ref<engine::GameObject> _title;
};

}  // namespace Morvane
