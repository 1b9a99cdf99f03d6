#pragma once
// InputField: a line of text typed while the field is focused. A click focuses it (the event
// system selects it); typed characters (Input::inputString) are appended up to
// `characterLimit` code points (0 = no limit), Backspace removes the last one, Return or losing
// the focus ends the edit; onValidateInput may drop typed characters. The rule: onValueChanged is raised for every change of the text,
// onEndEdit once per edit, with the final text.
#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
public:
    int characterLimit = 0;
    Ref<Text> textComponent;   // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    // Asked for each typed character before it is added: false drops it (the rest still goes in).
    std::function<bool(char32_t)> onValidateInput;

    const std::string& text() const { return _text; }
    void text(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool isFocused() const { return _focused; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EndEdit();  // Return: drop the selection, end the edit
    void Append(const std::string& utf8);
    void RemoveLast();
    void Show();
    std::string Limited(const std::string& value) const;

    std::string _text;
    bool _focused = false;
};

}  // namespace engine
