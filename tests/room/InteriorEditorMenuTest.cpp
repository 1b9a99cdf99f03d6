// The steps the interior and small-interior windows share, played in the real room through each
// window: the preview and its way back (its own button or the back key), and the back key
// closing the window and the editor back to Free.
#include <gtest/gtest.h>

#include "room/RoomRig.h"
#include "room/decoration/InteriorChanger.h"
#include "room/decoration/SmallInteriorChanger.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;
using MenuState = MenuCommonBase::State;

struct Editor {
    H command;
    MenuCommonBase* (*menu)();
    bool (*open)();
};

const Editor kEditors[] = {
    {H::InteriorLayout, [] { return static_cast<MenuCommonBase*>(engine::Object::FindObjectOfType<InteriorMenuController>()); },
     [] { return engine::Object::FindObjectOfType<InteriorChanger>() != nullptr; }},
    {H::SmallInteriorLayout,
     [] { return static_cast<MenuCommonBase*>(engine::Object::FindObjectOfType<SmallInteriorMenuController>()); },
     [] { return engine::Object::FindObjectOfType<SmallInteriorChanger>() != nullptr; }},
};

struct MenuRig : RoomRig {
    engine::UIDriver driver;
    MenuRig()
        : RoomRig([] {
              const int32_t flags = static_cast<int32_t>(ItemFlags::Counted) | static_cast<int32_t>(ItemFlags::IsBuyable);
              for (int id : {1, 16}) UserData::SetInteriorData({id, 1, flags});  // a bed and a plant
          }) {}
    bool Open(const Editor& e) {
        if (!InFreeWithTheMenuOpen()) return false;
        Decide(Win::HouseSetting, static_cast<int>(e.command));
        return FramesUntil([&e] { return e.menu() && e.menu()->_state == MenuState::Window; });
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Press(path)) << path;
        Frames(3);
    }
};

// Opens the editor, goes into the preview and back by its button, into it again and back by the
// back key (the editor stays), then closes the editor by the back key.
void PreviewThenClose(const Editor& e) {
    MenuRig rig;
    ASSERT_TRUE(rig.Open(e));
    RoomRig::Frames(30);  // the window's fade-in
    rig.Press("Window/Preview");
    EXPECT_EQ(e.menu()->_state, MenuState::Preview);
    rig.Press("PreviewGroup/Back");
    EXPECT_EQ(e.menu()->_state, MenuState::Window);
    rig.Press("Window/Preview");
    ASSERT_EQ(e.menu()->_state, MenuState::Preview);
    rig.driver.Back();
    RoomRig::Frames(3);
    EXPECT_EQ(e.menu()->_state, MenuState::Window);
    EXPECT_TRUE(e.open());
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_FALSE(e.open());
    EXPECT_FALSE(e.menu());
}

}  // namespace

TEST(InteriorEditorMenus, TheInteriorWindowsPreviewComesBackByItsButtonOrTheBackKeyAndTheBackKeyThenCloses) {
    PreviewThenClose(kEditors[0]);
}

TEST(InteriorEditorMenus, TheSmallInteriorWindowsPreviewComesBackByItsButtonOrTheBackKeyAndTheBackKeyThenCloses) {
    PreviewThenClose(kEditors[1]);
}
