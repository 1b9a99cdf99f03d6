/*
 * Sets up the title view and hands taps to whoever runs the title flow. Init adds the title logo
 * under this object, leaves only the background showing, fills in the texts, hooks the tap area
 * and puts the two-button dialog into its hidden state. From then on the tap callbacks write one
 * press flag, which IsSkip reads and clears once SkipEnable has been switched on. References the
 * template left unset are passed over.
 */
#include "startup/title/TitleLogoController.h"

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "ui/UICommon.h"

namespace Morvane {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// Replaces the first "{0}", which is three characters long: "Title_ChargeGuilde{0}" with 2 becomes
// "Title_ChargeGuilde2". A format without the mark comes back unchanged.
std::string Format(std::string format, int value) {
    auto at = format.find("{0}");
    if (at != std::string::npos) format.replace(at, 3, std::to_string(value));
    return format;
}

}  // namespace

void TitleLogoController::Register() {
    using T = TitleLogoController;
    // _title has no entry because Init creates the logo at run time.
    engine::ComponentRegistry::Register<T>(kName)
        .Field("_logoList", &T::_logoList)
        .Field("_guides", &T::_guides)
        .Field("_bg", &T::_bg)
        .Field("_guildText", &T::_guildText)
        .Field("_chargeGuilde", &T::_chargeGuilde)
        .Field("_cautionStatementText", &T::_cautionStatementText)
        .Field("_inputButton", &T::_inputButton)
        .Field("_loadFailedDialog", &T::_loadFailedDialog)
        .Field("_loadFailedDialogYesButton", &T::_loadFailedDialogYesButton)
        .Field("_loadFailedDialogNoButton", &T::_loadFailedDialogNoButton)
        .Field("_loadFailedDialogYesButtonText", &T::_loadFailedDialogYesButtonText)
        .Field("_loadFailedDialogNoButtonText", &T::_loadFailedDialogNoButtonText)
        .Field("_loadFailedDialogMainText", &T::_loadFailedDialogMainText)
        .Field("_loadFailedDialogAlertText", &T::_loadFailedDialogAlertText);
}

void TitleLogoController::Init(const engine::TemplateAsset& titleLogoPrefab) {
    // The logo has to exist before the steps below, which hide it and look up its start label.
    Title(engine::ObjectTree::Instantiate(titleLogoPrefab, gameObject()));
    for (const auto& logo : _logoList) Show(logo, false);
    for (const auto& guide : _guides) Show(guide, false);
    Show(_title, false);
    Show(_bg, true);

    if (_guildText) _guildText->text(TextData::GetText("Title_SaveGuilde"));
    for (size_t i = 0; i < _chargeGuilde.size(); ++i)
        if (_chargeGuilde[i]) _chargeGuilde[i]->text(TextData::GetText(Format("Title_ChargeGuilde{0}", static_cast<int>(i))));
    if (_cautionStatementText) _cautionStatementText->text(TextData::GetText("Title_CautionStatement"));
    if (_title)
        if (engine::Transform* label = TransformSearch::SearchTransformFromNameInChildren(_title->transform(), "txt_press_any_button"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->text(TextData::GetText("Title_StartButton"));

    if (_inputButton) {
        // Goes last among its siblings, so that a title logo just added beside it does not end up
        // in front of the tap area.
        _inputButton->transform()->SetAsLastSibling();
        engine::Ref<TitleLogoController> self(this);
        // Clearing first keeps a second Init from stacking another listener on the button.
        _inputButton->onTapDown.RemoveAllListeners();
        _inputButton->onTapDown.AddListener([self] {
            if (self) self->_inputIsButtonDown = true;
        });
        // The release takes the flag back, so a press counts only if IsSkip is asked while the
        // button is still held.
        _inputButton->onTapUp.RemoveAllListeners();
        _inputButton->onTapUp.AddListener([self] {
            if (self) self->_inputIsButtonDown = false;
        });
    }

    if (_loadFailedDialog) {
        _loadFailedDialog->SetActive(true);
        // Just switched on, the animator is already in its hidden state; a trigger for the state
        // it is in would stay pending and pull a later fade-in back.
        engine::Animator* fade = LoadFailedDialogAnimator();
        if (fade && !fade->GetCurrentAnimatorStateInfo(0).IsName("Init"))
            AnimationUtil::ChangeFadeAnim(fade, AnimationUtil::FadeAnimStates::Init);
        // Done after the tap area was moved, so where both share a parent the dialog ends up in
        // front and its buttons stay reachable.
        if (engine::Transform* parent = _loadFailedDialog->transform()->parent()) parent->SetAsLastSibling();
    }
    if (_loadFailedDialogYesButtonText) _loadFailedDialogYesButtonText->text(TextData::GetText("Reward_Yes"));
    if (_loadFailedDialogNoButtonText) _loadFailedDialogNoButtonText->text(TextData::GetText("Reward_No"));
    if (_loadFailedDialogMainText) _loadFailedDialogMainText->text(TextData::GetText("Title_LoadFailed_Message"));
    if (_loadFailedDialogAlertText) _loadFailedDialogAlertText->text(TextData::GetText("Title_LoadFailed_Alert"));
}

engine::Animator* TitleLogoController::LoadFailedDialogAnimator() const {
    return _loadFailedDialog ? _loadFailedDialog->GetComponent<engine::Animator>() : nullptr;
}

// Switching off changes only the flag; a press already recorded is kept in both directions.
void TitleLogoController::SkipEnable(bool value) {
    _skipEnable = value;
    if (!value) return;
    if (LoadingAnim* anim = CurtainBehaviour::FindLoadingAnim()) anim->Hide();
}

// Returns before touching the press flag while skipping is off. When it is on, the flag is cleared
// on reading, so one press skips one step even if this is asked every frame.
bool TitleLogoController::IsSkip() {
    if (!_skipEnable) return false;
    bool down = _inputIsButtonDown;
    _inputIsButtonDown = false;
    return down;
}

}  // namespace Morvane
