#pragma once
// The console's item menu (`menu food` in `fennigo run` / `fennigo play`): the kit's item window
// over the food rows with the player's held counts, tab 0 the dry foods and tab 1 the wet ones,
// on a canvas of its own. A tap moves the cursor, a tap on the cursor icon (or the decide button)
// decides, the back button or the back key closes it. The game's own menus (meal, shops,
// dress-up) derive from MenuCommon in their screens; this one lets the kit be seen and pressed
// before they exist.
#include <functional>

#include "ui/menu/MenuCommon.h"

namespace Morvane {

class ConsoleItemMenu : public MenuCommon<MenuIconParam> {
public:
    static constexpr const char* kObjectName = "ItemMenu";
    // Loads the templates and opens the menu over the current screen; `opened` gets it (null
    // when a template is missing) once it shows.
    static void Open(std::function<void(ConsoleItemMenu*)> opened);

    void FinishMode() override;

private:
    void Build();
};

}  // namespace Morvane
