/*
 * Gathers a set of buttons, orders them by the number in their names, connects their clicks to a
 * listener and shows one of them as selected. Listener types are entered beforehand in a table
 * shared by all selectors, keyed by type name, which stands in for looking up methods by name at
 * run time. Start does the gathering, sorting and binding once; after that, index changes and
 * enabling only refresh the look. The registration must therefore come before Start.
 */
#include "ui/ButtonSelector.h"

#include <algorithm>

#include "core/AnimationUtil.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

namespace {

// Created on first use, so registering works however early it is called.
std::map<std::string, ButtonSelector::ListenerType>& Table() {
    static std::map<std::string, ButtonSelector::ListenerType> table;
    return table;
}

// "<Word>_<number>" -> (Word, number); number -1 when the second piece is not a number.
std::pair<std::string, int> Split(const std::string& name) {
    size_t us = name.find('_');
    if (us == std::string::npos) return {name, -1};
    std::string word = name.substr(0, us);
    std::string rest = name.substr(us + 1);
    rest = rest.substr(0, rest.find('_'));
    // "Mode_2" and "Mode_2_x" both give 2. "Mode_2b" gives -1 because stoi stops before the "b";
    // "Mode_" and a number too large for int make it throw and give -1 too.
    try {
        size_t used = 0;
        int n = std::stoi(rest, &used);
        return {word, used == rest.size() ? n : -1};
    } catch (const std::exception&) {
        return {word, -1};
    }
}

}  // namespace

void ButtonSelector::RegisterListener(const std::string& fullTypeName, ListenerType type) {
    Table()[fullTypeName] = std::move(type);
}

void ButtonSelector::Reset() { Table().clear(); }

int ButtonSelector::NumberOf(const std::string& name) { return Split(name).second; }

void ButtonSelector::Start() {
    std::vector<engine::Button*> found =
        _buttonParent ? _buttonParent->GetComponentsInChildren<engine::Button>(true)
                      : engine::Object::FindObjectsOfType<engine::Button>(true);
    // Buttons without a number count as -1 and come first; the stable sort keeps equal numbers in
    // the order found.
    std::stable_sort(found.begin(), found.end(), [](engine::Button* a, engine::Button* b) {
        return NumberOf(a->gameObject()->name()) < NumberOf(b->gameObject()->name());
    });
    _buttons.clear();
    for (auto* b : found) _buttons.emplace_back(b);
    // An index set before Start was stored unchecked, as the number of buttons was not known yet.
    if (_index >= static_cast<int>(_buttons.size())) _index = 0;
    Bind();
    _started = true;
    UpdateSelectedButton();
}

void ButtonSelector::Bind() {
    if (!_listener) return;
    auto type = Table().find(_listenTypeFullName);
    FN_FAIL_COND(type == Table().end(), "ButtonSelector: no listener type '" + _listenTypeFullName + "'");
    engine::Component* listener = type->second.find ? type->second.find(*_listener) : nullptr;
    FN_FAIL_COND(!listener, "ButtonSelector: '" + _listener->name() + "' has no " + _listenTypeFullName);
    const ListenerType* listenerType = &type->second;
    // With a field name set, the clicks go to an object held by the listener. The field's entry
    // gives that object's type name, used to find its methods, and a function that fetches it.
    if (!_listenFieldName.empty()) {
        auto field = type->second.fields.find(_listenFieldName);
        FN_FAIL_COND(field == type->second.fields.end(),
                     "ButtonSelector: " + _listenTypeFullName + " has no field '" + _listenFieldName + "'");
        auto held = Table().find(field->second.first);
        listener = field->second.second(*listener);
        FN_FAIL_COND(!listener || held == Table().end(), "ButtonSelector: field '" + _listenFieldName + "' holds no listener");
        listenerType = &held->second;
    }
    engine::Ref<engine::Component> target(listener);
    for (auto& ref : _buttons) {
        engine::Button* button = ref.get();
        if (!button) continue;
        // Cleared before the method lookup, so a button without a matching method ends up with no
        // click action.
        button->onClick.RemoveAllListeners();
        auto [word, number] = Split(button->gameObject()->name());
        // "Mode_2" calls the method registered as "OnClickMode" with 2.
        auto method = listenerType->methods.find("OnClick" + word);
        if (method == listenerType->methods.end()) continue;
        auto call = method->second;
        button->onClick.AddListener([target, call, number = number] {
            // Tested at each click, since the listener may be gone by then.
            if (target) call(*target.get(), number);
        });
    }
}

void ButtonSelector::SetIndex(int index) {
    if (!_started) {
        _index = index;
        return;
    }
    // Once started, an index out of range is ignored and the selection stays.
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    _index = index;
    UpdateSelectedButton();
}

void ButtonSelector::SetButtonText(int index, const std::string& text) {
    if (index < 0 || index >= static_cast<int>(_buttons.size()) || !_buttons[index]) return;
    if (auto* label = _buttons[index]->GetComponentInChildren<engine::Text>(true)) label->text(text);
}

void ButtonSelector::UpdateSelectedButton() {
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        engine::Button* b = _buttons[i].get();
        if (!b) continue;
        // The selected look is the button animator's "Highlighted" state; the others are "Normal".
        AnimationUtil::ChangeButtonAnim(b->GetComponent<engine::Animator>(), i == _index
                                                                                 ? AnimationUtil::ButtonAnimStates::Highlighted
                                                                                 : AnimationUtil::ButtonAnimStates::Normal);
    }
}

void ButtonSelector::OnEnable() {
    // Skipped before Start, when the buttons are not gathered yet; Start sets the look itself.
    if (_started) UpdateSelectedButton();
}

}  // namespace Morvane
