/*
 * Edits a string from typed characters while focused and mirrors it into the text component and
 * placeholder. Typing goes from Update through Append or RemoveLast to `text`, which applies the
 * limit and raises onValueChanged. Focus normally comes and goes through the event system's
 * selection, whose callbacks set and clear `_focused`.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLayout.h"

namespace engine {

std::string InputField::Limited(const std::string& value) const {
    // Counts code points, not bytes: with a limit of 3, "héllo" becomes "hél", which is 4 bytes in
    // UTF-8.
    if (characterLimit <= 0 || TextLayout::CodePointCount(value) <= static_cast<size_t>(characterLimit)) return value;
    std::string out;
    int n = 0;
    for (char32_t c : TextLayout::Decode(value)) {
        if (n++ == characterLimit) break;
        out += TextLayout::Encode(c);
    }
    return out;
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    _text = Limited(value);
    Show();
}

void InputField::text(const std::string& value) {
    std::string v = Limited(value);
    if (v == _text) return;
    _text = v;
    Show();
    onValueChanged.Invoke(_text);
}

void InputField::Show() {
    if (textComponent) textComponent->text(_text);
    if (placeholder) placeholder->enabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());  // calls OnSelect
        return;
    }
    // Reached when there is no event system or the field is already selected, since OnSelect would
    // not be called then.
    _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a second call, such as the one in EndEdit after OnDeselect,
    // returns early and onEndEdit is raised once.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::EndEdit() {
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);  // calls OnDeselect
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() {
    if (isActiveAndEnabled() && IsInteractable()) _focused = true;
}
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Append(const std::string& utf8) {
    std::string next = _text;
    for (char32_t c : TextLayout::Decode(utf8)) {
        // Tested before the validator, which is therefore not asked about characters that no
        // longer fit.
        if (characterLimit > 0 && TextLayout::CodePointCount(next) >= static_cast<size_t>(characterLimit)) break;
        if (onValidateInput && !onValidateInput(c)) continue;
        next += TextLayout::Encode(c);
    }
    text(next);
}

void InputField::RemoveLast() {
    // Works on code points so that a multi-byte character is removed whole.
    auto cps = TextLayout::Decode(_text);
    if (cps.empty()) return;
    cps.pop_back();
    std::string next;
    for (char32_t c : cps) next += TextLayout::Encode(c);
    text(next);
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    std::string chunk;
    for (char32_t c : TextLayout::Decode(Input::inputString())) {
        if (c == U'\b') {
            // Pending characters go in first to keep the typing order: "ab", backspace, "c" typed
            // into an empty field gives "ac". Return likewise commits them before ending the edit,
            // and whatever follows it is ignored.
            Append(chunk);
            chunk.clear();
            RemoveLast();
        } else if (c == U'\n' || c == U'\r') {
            Append(chunk);
            chunk.clear();
            EndEdit();
            return;
        } else {
            chunk += TextLayout::Encode(c);
        }
    }
    Append(chunk);
    if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLast();
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit();
}

}  // namespace engine
