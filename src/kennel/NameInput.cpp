/*
 * Carries a typed name through three states, with _state deciding which button presses count. Each
 * typed character is filtered, the field's text is trimmed into InputName, and RefreshOk derives
 * the OK button from that name, the state and the arrival of the word list. OK tests the name
 * against the word pattern and opens the confirmation page; No, or the back key, returns to an
 * emptied input page, while Yes reopens the same window with the completion message, whose OK
 * hands control to OnFinished. State changes come before the calls that read them.
 */
#include "kennel/NameInput.h"

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "kennel/KennelUIParts.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/TextLayout.h"

namespace Morvane {
namespace {

// Patterns and tested text both pass through here, so they are compared in the same form. Each
// code point becomes one wide character; with a 32-bit wchar_t, as on Android, a character above
// U+FFFF stays a single unit for the regex.
std::wstring Wide(const std::string& utf8) {
    std::wstring out;
    for (char32_t c : engine::TextLayout::Decode(utf8)) out.push_back(static_cast<wchar_t>(c));
    return out;
}

bool IsSpace(char32_t c) {
    // The range from tab to carriage return covers the line breaks too, and 0x3000 is the
    // full-width space of East Asian keyboards. The zero-width space 0x200B lies just past the
    // 0x200A bound and counts as a visible character.
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

using namespace KennelUIParts;


std::string T(const char* id) { return TextData::GetText(id); }

}  // namespace

std::string NameInput::Trim(const std::string& text) {
    auto cps = engine::TextLayout::Decode(text);
    // Both ends move over code points, not bytes, so no multi-byte character is cut. With two
    // spaces, "Tama" and one space, b goes from 0 to 2 and e from 7 to 6. For spaces only, b meets
    // e and the result is empty.
    size_t b = 0, e = cps.size();
    while (b < e && IsSpace(cps[b])) ++b;
    while (e > b && IsSpace(cps[e - 1])) --e;
    std::string out;
    for (size_t i = b; i < e; ++i) out += engine::TextLayout::Encode(cps[i]);
    return out;
}

size_t NameInput::Utf16Length(const std::string& text) {
    size_t units = 0;
    // Characters above U+FFFF take a surrogate pair in UTF-16: "ab" followed by U+20BB7 gives 1 +
    // 1 + 2 = 4.
    for (char32_t c : engine::TextLayout::Decode(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

bool NameInput::CheckFormat(const std::string& name) {
    const std::string trimmed = Trim(name);
    // Spaces around the name don't use up the limit. Ten plain letters pass and eleven fail; five
    // characters above U+FFFF make 10 units and pass, six make 12 and fail.
    return !trimmed.empty() && Utf16Length(trimmed) <= static_cast<size_t>(NAME_LIMIT);
}

std::optional<bool> NameInput::Search(const std::string& pattern, const std::string& text) {
    try {
        // Compiles the pattern on each call, which suits the single check per OK press. The search
        // itself can also throw regex_error, so it stays inside the try.
        return std::regex_search(Wide(text), std::wregex(Wide(pattern)));
    } catch (const std::regex_error&) {
        return std::nullopt;
    }
}

void NameInput::Awake() {
    const std::string language(LanguageName(TextData::language()));
    // The load can finish after this component is gone. The weak pointer expires along with _life,
    // and the callback tests it before touching any member.
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TextAsset>(NG_WORD_PACKAGE, language, [this, life, language](std::shared_ptr<engine::TextAsset> asset) {
        if (life.expired()) return;
        if (asset) _ngWordPattern = asset->text();
        else engine::Log::Warning("The forbidden-word list \"" + language + "\" did not load: names are not checked");
        // Set even when the load failed; otherwise OK would stay disabled for good. The pattern is
        // then still empty and OnInputOk skips the word check.
        _ngWordArrived = true;
        RefreshOk();
    });
    _emojiPattern = _emojiPatternAsset ? _emojiPatternAsset->text() : std::string();
    // An empty expression would match every character: no pattern, no filter.
    if (!_emojiPattern.empty()) {
        try {
            // Compiled once here because AcceptCharacter uses it for each typed character. If
            // compiling throws, the optional stays empty and typed characters are all accepted.
            _emojiRegex.emplace(Wide(_emojiPattern));
        } catch (const std::regex_error&) {
            engine::Log::Error("The name window's emoji pattern is not a valid expression");
        }
    }
}

void NameInput::Start() {
    SetText(_inputTitle, T("NameInput_InputTitle"));
    SetText(_inputDescription, TextData::Fill(T("NameInput_InputDescript"), {std::to_string(NAME_LIMIT)}));
    SetText(_inputFieldEmpty, T("NameInput_EmptyInput"));
    SetLabel(_inputOkButton, T("OK"));
    SetLabel(_confirmYesButton, T("Reward_Yes"));
    SetLabel(_confirmNoButton, T("Reward_No"));
    SetLabel(_confirmOkButton, T("OK"));
    if (_inputField) {
        // These callbacks are in place before ResetInputPage below writes to the field.
        _inputField->onValidateInput = [this](char32_t c) { return AcceptCharacter(c); };
        _inputField->onValueChanged.RemoveAllListeners();
        _inputField->onValueChanged.AddListener([this](const std::string& text) { OnValueChanged(text); });
    }
    auto wire = [this](const engine::Ref<engine::Button>& button, void (NameInput::*action)()) {
        if (!button) return;
        // Clearing first leaves exactly one listener, so a press runs its action once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, action] { (this->*action)(); });
    };
    wire(_inputOkButton, &NameInput::OnInputOk);
    wire(_confirmYesButton, &NameInput::OnConfirmYes);
    wire(_confirmNoButton, &NameInput::OnConfirmNo);
    wire(_confirmOkButton, &NameInput::OnConfirmOk);
    ResetInputPage();
    Window(_nameInputGroup, true);
    Window(_confirmGroup, false);
}

// Takes the handler, which refers to this object, off the shared back-key event if the window goes
// away while the confirmation page is open.
void NameInput::OnDestroy() { BindBack(false); }

bool NameInput::AcceptCharacter(char32_t c) {
    if (!_emojiRegex) return true;
    // The pattern sees one code point at a time, so an expression that needs a sequence of several
    // can't match here.
    const std::wstring one(1, static_cast<wchar_t>(c));
    if (!std::regex_search(one, *_emojiRegex)) return true;
    // The pattern drops control characters (a tab) as well as emoji: the notice names which.
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (_leftOutAt != engine::Time::frameCount())
        PlayerNotice::Say(control ? "control characters are left out of a name" : "emoji are left out of a name");
    // Stored for each dropped character: pasting five emoji in one frame gives one notice, and the
    // next frame can give another.
    _leftOutAt = engine::Time::frameCount();
    return false;
}

void NameInput::OnValueChanged(const std::string& text) {
    // Only InputName is trimmed; the field keeps the spaces as typed, so a space between two words
    // can still be entered.
    InputName = Trim(text);
    RefreshOk();
    // The disabled OK is all the screen shows of why.
    if (InputName.empty() && !text.empty()) PlayerNotice::Say("a name of spaces only is empty: OK stays disabled");
    else if (Utf16Length(InputName) > static_cast<size_t>(NAME_LIMIT))
        PlayerNotice::Say("a name has at most " + std::to_string(NAME_LIMIT) + " characters: OK stays disabled");
}

void NameInput::RefreshOk() {
    // Depends on three things that change separately, so it has to be called again after a change
    // to _state, _ngWordArrived or InputName.
    if (_inputOkButton) _inputOkButton->interactable(_state == State::Input && _ngWordArrived && CheckFormat(InputName));
}

void NameInput::ResetInputPage() {
    if (_inputField) {
        _inputField->text("");
        _inputField->interactable(true);
    }
    // Cleared directly, so the result doesn't depend on whether setting the field's text raises
    // onValueChanged.
    InputName.clear();
    RefreshOk();
}

void NameInput::BindBack(bool bind) {
    auto handler = AndroidBackKey::Handler::Bind(this, &NameInput::OnConfirmNo);
    // _backBound keeps this to one registration at a time, and repeated calls with the same value
    // change nothing.
    if (bind && !_backBound) AndroidBackKey::AndroidBackKeyEvent.Add(handler);
    if (!bind && _backBound) AndroidBackKey::AndroidBackKeyEvent.Remove(handler);
    _backBound = bind;
}

void NameInput::OnInputOk() {
    // Repeats the conditions of RefreshOk, so the rules hold even if this is called without the
    // button.
    if (_state != State::Input || !_ngWordArrived || !CheckFormat(InputName)) return;
    if (!_ngWordPattern.empty()) {
        const auto found = Search(_ngWordPattern, InputName);
        if (!found) engine::Log::Warning("The forbidden-word list is not a valid expression: the name is not checked");
        // A match leaves the state at Input and the typed name in place for editing. An invalid
        // pattern gives nullopt, which counts as no match, and the name goes on to confirmation.
        if (found.value_or(false)) {
            EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, T("NG_Word_Prompt"));
            return;
        }
    }
    _state = State::Confirm;
    RefreshOk();
    if (_inputField) _inputField->interactable(false);
    SetText(_confirmTitle, T("NameInput_ConfirmTitle"));
    SetText(_confirmDescription, T("NameInput_ConfirmDescript"));
    SetText(_confirmPrintText, InputName);
    Audio::PlaySE(Audio::SystemSE().decide);
    Window(_nameInputGroup, false);
    Window(_confirmGroup, true);
    Show(_confirmYesButton, true);
    Show(_confirmNoButton, true);
    Show(_confirmOkButton, false);
    BindBack(true);
}

void NameInput::OnConfirmNo() {
    // The back key runs this as well as the No button.
    if (_state != State::Confirm) return;
    BindBack(false);
    _state = State::Input;
    Window(_confirmGroup, false);
    Window(_nameInputGroup, true);
    Audio::PlaySE(Audio::SystemSE().cancel);
    // Comes after the state is back to Input. It empties the name and makes the field editable
    // again, so the player types from the start.
    ResetInputPage();
}

void NameInput::OnConfirmYes() {
    if (_state != State::Confirm) return;
    BindBack(false);
    // Set before the closing animation, so a second press on Yes or No during it is ignored.
    _state = State::Finish;
    Audio::PlaySE(Audio::SystemSE().decide);
    Window(_confirmGroup, false);
    auto* animator = _confirmGroup ? _confirmGroup->GetComponent<engine::Animator>() : nullptr;
    auto completion = [this] {
        SetText(_confirmTitle, T("NameInput_CompleteTitle"));
        SetText(_confirmDescription, TextData::Fill(T("NameInput_CompleteDescript"), {InputName}));
        SetText(_confirmPrintText, InputName);
        Show(_confirmYesButton, false);
        Show(_confirmNoButton, false);
        Show(_confirmOkButton, true);
        Window(_confirmGroup, true);
    };
    // The texts and buttons change only after the wait on the closing animation, so the player
    // doesn't see the question turn into the message. Without an animator there is nothing to wait
    // for.
    if (animator) WaitForDesignatedAnim(animator, 0, "Common_Window_E", completion);
    else completion();
}

void NameInput::OnConfirmOk() {
    if (_state != State::Finish) return;
    Window(_confirmGroup, false);
    Audio::PlaySE(Audio::SystemSE().decide);
    // Moved to a local so that the callback no longer depends on this object once Destroy is
    // called. A moved-from std::function has an unspecified value, hence the explicit null; a
    // second press then finds nothing to run.
    auto finished = std::move(OnFinished);
    OnFinished = nullptr;
    engine::Object::Destroy(gameObject());
    if (finished) finished();
}

void NameInput::RegisterType() {
    // The strings are the keys under which the references are registered, separate from the member
    // names: renaming a member doesn't change its key.
    engine::ComponentRegistry::Register<NameInput>("NameInput")
        .Field("_emojiPatternAsset", &NameInput::_emojiPatternAsset)
        .Field("_nameInputGroup", &NameInput::_nameInputGroup)
        .Field("_inputTitle", &NameInput::_inputTitle)
        .Field("_inputDescription", &NameInput::_inputDescription)
        .Field("_inputField", &NameInput::_inputField)
        .Field("_inputFieldEmpty", &NameInput::_inputFieldEmpty)
        .Field("_inputOkButton", &NameInput::_inputOkButton)
        .Field("_confirmGroup", &NameInput::_confirmGroup)
        .Field("_confirmTitle", &NameInput::_confirmTitle)
        .Field("_confirmDescription", &NameInput::_confirmDescription)
        .Field("_confirmPrintText", &NameInput::_confirmPrintText)
        .Field("_confirmYesButton", &NameInput::_confirmYesButton)
        .Field("_confirmNoButton", &NameInput::_confirmNoButton)
        .Field("_confirmOkButton", &NameInput::_confirmOkButton);
}

}  // namespace Morvane
