/*
 * Keeps a chosen index into the options and builds the open list from ordinary UI objects. A click
 * calls Show, which puts a full-size blocker under the root canvas and the list under the dropdown
 * itself. Picking an item sets the value and closes the list, while a click on the blocker just
 * closes it. _list and _blocker refer to the open pair, and Hide removes both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

RectTransform* AddRect(GameObject* o) { return o->AddComponent<RectTransform>(); }

}  // namespace

void Dropdown::SetValueWithoutNotify(int v) {
    // An empty option list gives 0, which also keeps clamp from getting an upper limit of -1.
    _value = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::value(int v) {
    int old = _value;
    SetValueWithoutNotify(v);
    // Compares after clamping: with three options and index 2 chosen, value(9) ends at 2 again and
    // notifies nobody.
    if (_value != old) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // With no options, index 0 fails the test and the caption is emptied.
    if (captionText) captionText->text(_value < static_cast<int>(options.size()) ? options[_value] : "");
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

GameObject* Dropdown::CreateDropdownList(GameObject* parent) {
    GameObject* list = GameObject::Create("Dropdown List", parent);
    auto* rt = AddRect(list);
    // Both anchors lie on the dropdown's lower edge and the pivot is the list's top, so the list
    // hangs below at the same width.
    rt->anchorMin({0.0f, 0.0f});
    rt->anchorMax({1.0f, 0.0f});
    rt->pivot({0.5f, 1.0f});
    rt->anchoredPosition({0.0f, 0.0f});
    rt->sizeDelta({0.0f, listHeight});
    auto* canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder(kListSortingOrder);
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;

    GameObject* viewport = GameObject::Create("Viewport", list);
    AddRect(viewport)->Stretch();
    GameObject* content = GameObject::Create("Content", viewport);
    auto* crt = AddRect(content);
    crt->anchorMin({0.0f, 1.0f});
    crt->anchorMax({1.0f, 1.0f});
    crt->pivot({0.5f, 1.0f});
    // The content is as tall as all items together, which can exceed listHeight; the ScrollRect
    // moves it inside the viewport.
    crt->sizeDelta({0.0f, itemHeight * static_cast<float>(options.size())});
    scroll->viewport = Ref<RectTransform>(dynamic_cast<RectTransform*>(viewport->transform()));
    scroll->content = Ref<RectTransform>(crt);

    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i], content);
        auto* irt = AddRect(item);
        irt->anchorMin({0.0f, 1.0f});
        irt->anchorMax({1.0f, 1.0f});
        irt->pivot({0.5f, 1.0f});
        // Items are stacked downwards from the top: with an itemHeight of 20, item 2 sits at -40.
        irt->anchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        irt->sizeDelta({0.0f, itemHeight});
        item->AddComponent<Image>();
        auto* button = item->AddComponent<Button>();
        // The listener holds a Ref, not a raw pointer, so it can tell when the dropdown is gone.
        Ref<Dropdown> self(this);
        button->onClick.AddListener([self, i] {
            if (!self) return;
            self->value(i);
            // Hide comes last because it destroys the list this button belongs to.
            self->Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item);
        AddRect(label)->Stretch();
        label->AddComponent<Text>()->text((i == _value ? "* " : "") + options[i]);
    }
    return list;
}

void Dropdown::Show() {
    // While a list is open, another click on the dropdown does nothing.
    if (_list) return;
    Canvas* root = nullptr;
    if (auto* c = GetComponentInParent<Canvas>()) root = c->rootCanvas();
    if (root) {
        GameObject* blocker = GameObject::Create("Blocker", root->gameObject());
        AddRect(blocker)->Stretch();
        auto* canvas = blocker->AddComponent<Canvas>();
        canvas->overrideSorting = true;
        // One below the list, so the list's items stay above the blocker and receive their clicks.
        // The image is fully transparent.
        canvas->sortingOrder(kListSortingOrder - 1);
        blocker->AddComponent<Image>()->color = glm::vec4(0.0f);
        Ref<Dropdown> self(this);
        blocker->AddComponent<Button>()->onClick.AddListener([self] {
            if (self) self->Hide();
        });
        _blocker = Ref<GameObject>(blocker);
    }
    _list = Ref<GameObject>(CreateDropdownList(gameObject()));
}

void Dropdown::Hide() {
    if (_list) Object::Destroy(_list.get());
    if (_blocker) Object::Destroy(_blocker.get());
    // Clearing the references here lets Show open a new list straight away.
    _list.reset();
    _blocker.reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs under the root canvas, so disabling the dropdown would not take it away;
    // left there, it would go on covering the UI.
    Hide();
}

}  // namespace engine
