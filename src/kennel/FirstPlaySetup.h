#pragma once
// FirstPlaySetup: the window in which a new player gives their birth year and month, once, at the
// end of the first adoption: two drop-down lists and a privacy button, then two confirmations and
// a completion message. The year list offers "not selected" and the last 120 years, newest first;
// for en, fr and de the list placed first in the template offers the months. The rules: OK acts
// only with both lists set; "no" (also the back key) returns to the input page with both lists
// cleared, and is ignored while the confirmation page is changing; OnFinished runs once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/text/Language.h"
#include "core/WaitingBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/DropdownEx.h"

namespace Morvane {

class FirstPlaySetup : public WaitingBehaviour {
public:
    enum class State { Input = 0, FirstConfirm = 1, SecondConfirm = 2, Finish = 3 };
    static constexpr int YEAR_COUNT = 120;

    engine::Ref<engine::GameObject> birthdayGroup;
    engine::Ref<DropdownEx> yearDropDown, monthDropDown;
    engine::Ref<engine::Button> birthdayOKButton, privacyButton;
    engine::Ref<engine::Text> birthdayInputWindowTitle, birthdayInputWindowDiscript, birthdayInputYear, birthdayInputMonth,
        birthdayPrivacyPolicyDiscript, birthdayPrivacy;
    engine::Ref<engine::GameObject> confirmGroup;
    engine::Ref<engine::Text> confirmTitle, confirmDescription1, confirmDescription2, confirmPrintText;
    engine::Ref<engine::Button> confirmYesButton, confirmNoButton, confirmOkButton;

    std::function<void()> OnFinished;

    State state() const { return state_; }
    bool nowSelected() const { return _nowSelected; }
    // (year, month 1..12); (0, 0) until the input page's OK.
    std::pair<int, int> GetBirthDay() const { return birthday; }

    // The option texts of the two lists.
    static std::vector<std::string> YearOptions(int thisYear);
    static std::vector<std::string> MonthOptions();
    // en, fr and de put the month list first.
    static bool SwapsLists(Language language);
    // Year option 1 is this year.
    static std::pair<int, int> BirthdayOf(int thisYear, int yearOption, int monthOption);
    static std::string DateText(std::pair<int, int> birthday);

    void OnOk();
    void OnYes();
    void OnNo();
    void OnConfirmOk();
    void OnPrivacy();
    // The lists as they work (after the language's exchange).
    DropdownEx* YearList() const { return _yearList.get(); }
    DropdownEx* MonthList() const { return _monthList.get(); }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshOk();
    void ChangePage(std::function<void()> middle);
    void BindBack(bool bind);

    State state_ = State::Input;
    std::pair<int, int> birthday{0, 0};
    bool _nowSelected = false;
    int _thisYear = 0;
    engine::Ref<DropdownEx> _yearList, _monthList;
    bool _backBound = false;
};

}  // namespace Morvane
