#pragma once
// One command window of the room's main menu: its command buttons by command index, the lock
// caption of each command (the caption's parent object is the lock mark, laid out beside the
// button), the back and decide buttons, the window name and description texts, the layout
// slots and, filled by the menu, which command buttons are shown.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class MenuWindowParam : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> positions;
    std::vector<engine::Ref<engine::Button>> item;  // a null entry: no command of that index
    std::vector<engine::Ref<engine::Text>> lockText;
    engine::Ref<engine::Button> back;
    engine::Ref<engine::Button> decide;
    engine::Ref<engine::Text> windowName;
    engine::Ref<engine::Text> menuDiscription;
    std::vector<bool> arrangement;

    // Shown buttons (and their lock marks) close up into the first slots in command order;
    // hidden ones stay where they are. Lock marks then draw above their neighbours.
    void ReArrangement();

    int CommandCount() const { return static_cast<int>(item.size()); }
    engine::Button* Item(int index) const;
    // The lock mark of a command: the parent object of its caption.
    engine::GameObject* LockMark(int index) const;
};

}  // namespace Morvane
