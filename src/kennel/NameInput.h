#pragma once
// NameInput: the window in which the player names the cat being adopted (an input page, then a
// confirmation page that turns into the completion message). It drops typed characters that the
// emoji pattern matches, holds the trimmed name in InputName, allows at most 10 UTF-16 code units
// and refuses names in which the language's forbidden-word pattern (package "noword", asset = the
// language's member name) finds a match. The rules: OK stays disabled until the word list has
// arrived (a list that cannot load is skipped, with a warning); presses on a page that is not the
// current state are ignored; OnFinished runs once, then the window's object is destroyed.
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "core/WaitingBehaviour.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class NameInput : public WaitingBehaviour {
public:
    enum class State { Input = 0, Confirm = 1, Finish = 2 };
    static constexpr int NAME_LIMIT = 10;  // UTF-16 code units
    static constexpr const char* NG_WORD_PACKAGE = "noword";

    std::shared_ptr<engine::TextAsset> _emojiPatternAsset;
    engine::Ref<engine::GameObject> _nameInputGroup;
    engine::Ref<engine::Text> _inputTitle, _inputDescription;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Text> _inputFieldEmpty;
    engine::Ref<engine::Button> _inputOkButton;
    engine::Ref<engine::GameObject> _confirmGroup;
    engine::Ref<engine::Text> _confirmTitle, _confirmDescription, _confirmPrintText;
    engine::Ref<engine::Button> _confirmYesButton, _confirmNoButton, _confirmOkButton;

    std::string InputName;
    std::function<void()> OnFinished;

    State state() const { return _state; }
    bool NgWordListArrived() const { return _ngWordArrived; }

    // The name rules, shared with the tests.
    static std::string Trim(const std::string& text);
    static size_t Utf16Length(const std::string& text);
    // Not empty or white space only, at most NAME_LIMIT code units (of the trimmed text).
    static bool CheckFormat(const std::string& name);
    // A regular-expression search anywhere in `text` (both UTF-8); nullopt when the pattern is
    // not a valid expression.
    static std::optional<bool> Search(const std::string& pattern, const std::string& text);

    void OnInputOk();
    void OnConfirmYes();
    void OnConfirmNo();
    void OnConfirmOk();

    static void RegisterType();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool AcceptCharacter(char32_t c);
    void OnValueChanged(const std::string& text);
    void RefreshOk();
    void ResetInputPage();
    void BindBack(bool bind);

    State _state = State::Input;
    std::string _ngWordPattern;
    std::string _emojiPattern;
    std::optional<std::wregex> _emojiRegex;
    bool _ngWordArrived = false;
    bool _backBound = false;
    int _leftOutAt = -1;  // the frame a typed emoji was last left out (said once a frame)
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace Morvane
