/*
 * Runs the birthday entry as a small state machine, from Input through FirstConfirm and
 * SecondConfirm to Finish, drawn by two windows that take turns. Start gives the two template
 * lists their year and month roles, fills them and wires the buttons. OnOk turns the chosen
 * options into birthday, and the confirmation pages print that stored pair without reading the
 * lists again. OnNo leads from either confirmation back to Input. From Finish only OnConfirmOk
 * leads on: it hands control to OnFinished and destroys the object.
 */
#include "kennel/FirstPlaySetup.h"

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "engine/ui/UIScreen.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "kennel/KennelUIParts.h"
#include "engine/assets/ObjectTree.h"
#include "ui/NotationController.h"

namespace Morvane {
namespace {

std::string T(const std::string& id) { return TextData::GetText(id); }

using namespace KennelUIParts;

std::string MonthText(int month) { return T("FirstSetup_Month" + std::to_string(month)); }

}  // namespace

// Entry 0 is the "not selected" text, so entry i stands for thisYear - i + 1: for 2024, entry 1 is
// 2024 and entry 120 is 1905. BirthdayOf reverses this and must change with it.
std::vector<std::string> FirstPlaySetup::YearOptions(int thisYear) {
    std::vector<std::string> options{T("FirstSetup_UnSelectText")};
    const std::string format = T("FirstSetup_YearTextFormat");
    for (int i = 0; i < YEAR_COUNT; ++i) options.push_back(TextData::Fill(format, {std::to_string(thisYear - i)}));
    return options;
}

// With the "not selected" text at entry 0, the option index equals the month number, which is why
// BirthdayOf passes it on unchanged.
std::vector<std::string> FirstPlaySetup::MonthOptions() {
    std::vector<std::string> options{T("FirstSetup_UnSelectText")};
    for (int m = 1; m <= 12; ++m) options.push_back(MonthText(m));
    return options;
}

bool FirstPlaySetup::SwapsLists(Language language) {
    return language == Language::en || language == Language::fr || language == Language::de;
}

// Expects both options to be at least 1, which OnOk checks first. For 2024, year option 25 and
// month option 3 give (2000, 3).
std::pair<int, int> FirstPlaySetup::BirthdayOf(int thisYear, int yearOption, int monthOption) {
    return {thisYear - yearOption + 1, monthOption};
}

std::string FirstPlaySetup::DateText(std::pair<int, int> date) {
    return TextData::Fill(T("FirstSetup_DateTextFormat"), {std::to_string(date.first), MonthText(date.second)});
}

void FirstPlaySetup::Start() {
    // The year is read once, so the list and OnOk's conversion share one base even if the year
    // turns while the window is open.
    _thisYear = engine::Clock::ToCivil(engine::Clock::LocalNow()).year;
    const bool swap = SwapsLists(TextData::language());
    // Only the roles are exchanged, the objects stay where the template puts them, and the
    // captions are exchanged along with the lists. Later code must use _yearList and _monthList
    // instead of the two template fields.
    _yearList = swap ? monthDropDown : yearDropDown;
    _monthList = swap ? yearDropDown : monthDropDown;
    const auto& yearCaption = swap ? birthdayInputMonth : birthdayInputYear;
    const auto& monthCaption = swap ? birthdayInputYear : birthdayInputMonth;

    SetText(birthdayInputWindowTitle, T("FirstSetup_InputTitle"));
    SetText(birthdayInputWindowDiscript, T("FirstSetup_InputDescript"));
    SetText(yearCaption, T("FirstSetup_InputYear"));
    SetText(monthCaption, T("FirstSetup_InputMonth"));
    SetText(birthdayPrivacyPolicyDiscript, T("FirstSetup_PrivacyPolicyDescript"));
    SetText(birthdayPrivacy, T("FirstSetup_PrivacyButton"));
    SetLabel(birthdayOKButton, T("OK"));

    auto fill = [this](const engine::Ref<DropdownEx>& list, std::vector<std::string> options) {
        if (!list) return;
        list->options = std::move(options);
        // The reset to entry 0 sends no change event and the listener is added only afterwards, so
        // filling a list does not play the select sound.
        list->SetValueWithoutNotify(0);
        list->RefreshShownValue();
        list->onValueChanged.RemoveAllListeners();
        list->onValueChanged.AddListener([this](int) {
            RefreshOk();
            Audio::PlaySE(Audio::SystemSE().select);
        });
        list->OnClick = [] { Audio::PlaySE(Audio::SystemSE().select); };
    };
    fill(_yearList, YearOptions(_thisYear));
    fill(_monthList, MonthOptions());
    // Both lists show "Not selected" at first: each is read by the caption beside it.
    if (_yearList) engine::UIScreen::NameControl(*_yearList->gameObject(), T("FirstSetup_InputYear"));
    if (_monthList) engine::UIScreen::NameControl(*_monthList->gameObject(), T("FirstSetup_InputMonth"));

    SetLabel(confirmYesButton, T("Reward_Yes"));
    SetLabel(confirmNoButton, T("Reward_No"));
    SetLabel(confirmOkButton, T("OK"));
    auto wire = [this](const engine::Ref<engine::Button>& button, void (FirstPlaySetup::*action)()) {
        if (!button) return;
        // Earlier listeners are removed first, so one press runs the action once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    wire(birthdayOKButton, &FirstPlaySetup::OnOk);
    wire(privacyButton, &FirstPlaySetup::OnPrivacy);
    wire(confirmYesButton, &FirstPlaySetup::OnYes);
    wire(confirmNoButton, &FirstPlaySetup::OnNo);
    wire(confirmOkButton, &FirstPlaySetup::OnConfirmOk);

    state_ = State::Input;
    RefreshOk();
    Window(birthdayGroup, true);
    Window(confirmGroup, false);
    Show(confirmYesButton, true);
    Show(confirmNoButton, true);
    Show(confirmOkButton, false);
}

// The back key event outlives this window and would otherwise keep a handler bound to a destroyed
// object.
void FirstPlaySetup::OnDestroy() { BindBack(false); }

void FirstPlaySetup::RefreshOk() {
    const bool set = _yearList && _monthList && _yearList->value() != 0 && _monthList->value() != 0;
    if (birthdayOKButton) birthdayOKButton->interactable(set);
}

// _backBound keeps the handler in the event at most once and makes a repeated call harmless. The
// removal uses a newly bound handler, so it relies on two bindings of the same object and method
// comparing equal.
void FirstPlaySetup::BindBack(bool bind) {
    auto handler = AndroidBackKey::Handler::Bind(this, &FirstPlaySetup::OnNo);
    if (bind && !_backBound) AndroidBackKey::AndroidBackKeyEvent.Add(handler);
    if (!bind && _backBound) AndroidBackKey::AndroidBackKeyEvent.Remove(handler);
    _backBound = bind;
}

void FirstPlaySetup::OnOk() {
    // RefreshOk's test is repeated because OnOk is public and can be called without the button.
    if (state_ != State::Input || !_yearList || !_monthList || _yearList->value() == 0 || _monthList->value() == 0) return;
    state_ = State::FirstConfirm;
    birthday = BirthdayOf(_thisYear, _yearList->value(), _monthList->value());
    SetText(confirmTitle, T("FirstSetup_FirstConfirmTitle"));
    SetText(confirmDescription1, T("FirstSetup_FirstConfirmDescript"));
    SetText(confirmDescription2, T("FirstSetup_YourBirthday"));
    SetText(confirmPrintText, DateText(birthday));
    Audio::PlaySE(Audio::SystemSE().decide);
    Window(birthdayGroup, false);
    Window(confirmGroup, true);
    BindBack(true);
}

// Closes the confirmation window, lets middle rewrite its contents and opens it again. With an
// animator the rewrite waits for the closing animation, so the old page does not change before the
// player's eyes; without one it happens within this call.
void FirstPlaySetup::ChangePage(std::function<void()> middle) {
    Window(confirmGroup, false);
    auto step = [this, middle = std::move(middle)] {
        _nowSelected = false;
        middle();
        Window(confirmGroup, true);
    };
    auto* animator = confirmGroup ? confirmGroup->GetComponent<engine::Animator>() : nullptr;
    if (animator) WaitForDesignatedAnim(animator, 0, "Common_Window_E", step);
    else step();
}

void FirstPlaySetup::OnYes() {
    if (state_ == State::FirstConfirm) {
        // _nowSelected stays set until ChangePage's step clears it, and OnNo does nothing in that
        // time.
        _nowSelected = true;
        state_ = State::SecondConfirm;
        Audio::PlaySE(Audio::SystemSE().decide);
        ChangePage([this] {
            SetText(confirmTitle, T("FirstSetup_SecondConfirmTitle"));
            SetText(confirmDescription1, T("FirstSetup_SecondConfirmDescript"));
            SetText(confirmDescription2, T("FirstSetup_YourBirthday"));
            SetText(confirmPrintText, DateText(birthday));
        });
    } else if (state_ == State::SecondConfirm) {
        // The second Yes is final, so the back key is released before the completion page appears.
        BindBack(false);
        _nowSelected = true;
        state_ = State::Finish;
        Audio::PlaySE(Audio::SystemSE().decide);
        ChangePage([this] {
            SetText(confirmTitle, T("FirstSetup_CompleteTitle"));
            SetText(confirmDescription1, T("FirstSetup_CompleteDescript"));
            SetText(confirmDescription2, T("FirstSetup_YourBirthday"));
            SetText(confirmPrintText, DateText(birthday));
            Show(confirmYesButton, false);
            Show(confirmNoButton, false);
            Show(confirmOkButton, true);
        });
    }
}

void FirstPlaySetup::OnNo() {
    if ((state_ != State::FirstConfirm && state_ != State::SecondConfirm) || _nowSelected) return;
    BindBack(false);
    state_ = State::Input;
    Window(confirmGroup, false);
    Window(birthdayGroup, true);
    if (_yearList) _yearList->value(0);
    if (_monthList) _monthList->value(0);
    RefreshOk();
    Audio::PlaySE(Audio::SystemSE().cancel);
}

void FirstPlaySetup::OnConfirmOk() {
    if (state_ != State::Finish || _nowSelected) return;
    Window(confirmGroup, false);
    // The callback is moved out and cleared before it runs, so a second call finds nothing to run.
    auto finished = std::move(OnFinished);
    OnFinished = nullptr;
    if (finished) finished();
    Audio::PlaySE(Audio::SystemSE().decide);
    AnalyticsUtility::EventBirthData(birthday.first, birthday.second);
    engine::Object::Destroy(gameObject());
}

// The state stays Input while the notice is open. Only the birthday window is hidden, so the
// chosen entries are kept.
void FirstPlaySetup::OnPrivacy() {
    if (state_ != State::Input) return;
    Audio::PlaySE(Audio::SystemSE().decide);
    Window(birthdayGroup, false);
    engine::Ref<FirstPlaySetup> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_notation", "UINotation", [self](std::shared_ptr<engine::TemplateAsset> tree) {
        // The load can end after this window is gone, so the callback tests its reference before
        // using it.
        if (!self) return;
        auto* window = tree ? engine::ObjectTree::Instantiate(*tree, self->gameObject()) : nullptr;
        auto* notation = window ? window->GetComponent<NotationController>() : nullptr;
        if (!notation) {
            // Without a notice nothing would ever call its OnFinished, so the input page has to be
            // brought back here.
            Window(self->birthdayGroup, true);
            return;
        }
        notation->OnFinished = [self] {
            if (self) Window(self->birthdayGroup, true);
        };
        notation->Init(T("FirstSetup_PrivacyButton"), T("FirstSetup_PrivacyContent"), std::nullopt, true, false);
    });
}

// Only the template's fields are registered; _yearList and _monthList are derived from them in
// Start.
void FirstPlaySetup::RegisterType() {
    using F = FirstPlaySetup;
    engine::ComponentRegistry::Register<F>("FirstPlaySetup")
        .Field("birthdayGroup", &F::birthdayGroup)
        .Field("yearDropDown", &F::yearDropDown)
        .Field("monthDropDown", &F::monthDropDown)
        .Field("birthdayOKButton", &F::birthdayOKButton)
        .Field("privacyButton", &F::privacyButton)
        .Field("birthdayInputWindowTitle", &F::birthdayInputWindowTitle)
        .Field("birthdayInputWindowDiscript", &F::birthdayInputWindowDiscript)
        .Field("birthdayInputYear", &F::birthdayInputYear)
        .Field("birthdayInputMonth", &F::birthdayInputMonth)
        .Field("birthdayPrivacyPolicyDiscript", &F::birthdayPrivacyPolicyDiscript)
        .Field("birthdayPrivacy", &F::birthdayPrivacy)
        .Field("confirmGroup", &F::confirmGroup)
        .Field("confirmTitle", &F::confirmTitle)
        .Field("confirmDescription1", &F::confirmDescription1)
        .Field("confirmDescription2", &F::confirmDescription2)
        .Field("confirmPrintText", &F::confirmPrintText)
        .Field("confirmYesButton", &F::confirmYesButton)
        .Field("confirmNoButton", &F::confirmNoButton)
        .Field("confirmOkButton", &F::confirmOkButton);
}

}  // namespace Morvane
