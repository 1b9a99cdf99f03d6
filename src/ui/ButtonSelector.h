#pragma once
// A row of numbered buttons bound by name to a listener. Buttons are named "<Word>_<number>"
// (e.g. "Speed_2"): they are ordered by the number, one of them is selected, and a click calls
// the listener's handler "OnClick<Word>" with the number. The listener is a component named by
// its type's full name on the listener object, or, when a field name is given, the listener that
// field of that component holds. The rule: the binding goes through an explicit table of
// listener types (RegisterListener), never through reflection; an unknown type or handler binds
// nothing and logs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class ButtonSelector : public engine::Behaviour {
public:
    // What the table knows of one listener type.
    struct ListenerType {
        // The component of this type on an object (null when it has none).
        std::function<engine::Component*(engine::GameObject&)> find;
        // Field name -> (full type name of the listener it holds, the listener).
        std::map<std::string, std::pair<std::string, std::function<engine::Component*(engine::Component&)>>> fields;
        // Handler name ("OnClickSpeed") -> call with the button's number.
        std::map<std::string, std::function<void(engine::Component&, int)>> methods;
    };
    static void RegisterListener(const std::string& fullTypeName, ListenerType type);
    static void Reset();

    std::vector<engine::Ref<engine::Button>> _buttons;
    int _index = 0;
    engine::Ref<engine::GameObject> _buttonParent;
    engine::Ref<engine::GameObject> _listener;
    std::string _listenTypeFullName;
    std::string _listenFieldName;

    void SetIndex(int index);
    void SetButtonText(int index, const std::string& text);
    void UpdateSelectedButton();
    // The number a button name carries ("Speed_2" -> 2; -1 when it has none).
    static int NumberOf(const std::string& name);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Bind();
    bool _started = false;
};

}  // namespace Morvane
