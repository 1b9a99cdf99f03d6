#pragma once
// CodeScreen: a plain full-screen panel built in code (a canvas with a message and a row of
// buttons), for the few screens that have no template of their own yet. Each button calls its
// action once per press; the panel's object is kept across scene loads and destroyed by whoever
// owns it; a panel shown before any event system exists carries one of its own. The rule: the
// panel blocks every pointer below it while it exists.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class CodeScreen {
public:
    struct Choice {
        std::string label;
        std::function<void()> action;
    };
    // A kept object `name` with a canvas of `sortingOrder`, the message, and one button per choice.
    static engine::GameObject* Create(const std::string& name, int sortingOrder, const std::string& message,
                                      std::vector<Choice> choices);
};

}  // namespace Morvane
