#pragma once
// Dropdown: a control showing the chosen option; a click opens the list of options as a
// scroll view (object "Dropdown List", above every other canvas) with one button per option
// ("Item N: label") and a full-screen blocker below it that closes the list. Choosing an item
// sets the value and closes the list. The rule: onValueChanged is raised only when the value
// changes; subclasses may take the created list through CreateDropdownList.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr int kListSortingOrder = 30000;

    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 40.0f;
    float listHeight = 200.0f;
    UIEvent<int> onValueChanged;

    int value() const { return _value; }
    void value(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(_list); }
    GameObject* list() const { return _list.get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    // Builds the list under `parent` and returns its root (which carries the ScrollRect).
    virtual GameObject* CreateDropdownList(GameObject* parent);
    void OnDisable() override;

private:
    int _value = 0;
    Ref<GameObject> _list, _blocker;
};

}  // namespace engine
