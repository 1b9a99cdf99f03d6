// The room pattern editor, opened from the room's house-setting menu in the real room (the first
// layout's patterns released) and played through its window: the live preview, backing out, and
// buying at exactly the price, one point short and again.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "room/RoomChangeUtil.h"
#include "room/RoomRig.h"
#include "room/decoration/RoomChanger.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;
using Kind = RoomChangeUtil::Target;

// Patterns 1 to 12 are released, and the wallpapers start at id 9, so wallpaper icon i stands for
// pattern 9 + i: icon 1 is pattern 10.
struct PatternRig : RoomRig {
    engine::UIDriver driver;

    // The callback captures the points by value and touches no member, since PatternRig's own
    // members are not constructed yet while the RoomRig constructor runs.
    explicit PatternRig(int points)
        : RoomRig([points] {
              UserData::GetUserData().Data().point = points;
              for (int id = 1; id <= 12; ++id) UserData::SetRoomPatternData({id, static_cast<int32_t>(ItemFlags::IsBuyable)});
          }) {}

    // Looked up afresh on each call, because the RoomChanger exists only while the editor is open.
    // Null before Open and after backing out.
    static RoomChangeFSM* Editor() {
        auto* host = engine::Object::FindObjectOfType<RoomChanger>();
        return host ? host->Fsm() : nullptr;
    }
    static MakeOverController* Window() { return Editor() ? Editor()->Controller() : nullptr; }
    // Waits in two steps: first for the select state with its window, then for the window's text
    // to be on screen, so that a press finds its button. False if either wait runs out.
    bool Open() {
        EXPECT_TRUE(InFreeWithTheMenuOpen());
        Decide(Win::HouseSetting, static_cast<int>(H::ChangeWallPaper));
        return FramesUntil([] { return Editor() && Editor()->CurrentState() == RoomChangeState::Select && Window(); }) &&
               FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("Window_Decide")); });
    }
    // A fatal assertion here leaves only this helper, so the test itself goes on to its next line.
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Press(path)) << path;
        Frames(4);  // a window that opens fades in
    }
    // The kind's window: Window_0 carpet, Window_1 floor, Window_2 wallpaper.
    static std::string Icon(Kind kind, int i) {
        // Icon(Kind::WallPaper, 2) gives "Window_2/Icons/Icon_2".
        return "Window_" + std::to_string(static_cast<int>(kind)) + "/Icons/Icon_" + std::to_string(i);
    }
    // The material painted on the room's first renderer of that kind.
    static std::string Painted(Kind kind) {
        // Reads what is on the renderer and not what is saved, so a preview shows up here while
        // Applied() stays the same. Empty when there is no target, renderer or material.
        auto* target = engine::Object::FindObjectOfType<RoomChangeTarget>();
        if (!target) return "";
        const auto& renderers = kind == Kind::Carpet ? target->_carpetRenderers
                              : kind == Kind::Floor  ? target->_floorRenderers
                                                     : target->_wallRenderers;
        auto material = renderers.empty() || !renderers[0] ? nullptr : renderers[0]->sharedMaterial();
        return material ? material->name() : "";
    }
    // Indexed by Kind, so [2] is the wallpaper.
    static const std::array<int32_t, 3>& Applied() { return UserData::GetUserData().GetActiveRoom()->roomPatternIds; }
};

}  // namespace

TEST(PatternEditor, TheCursorPaintsLiveAndBackingOutRestoresTheAppliedPatterns) {
    PatternRig rig(0);
    // Copied, because Applied() returns a reference into the save and would follow a later change.
    const std::array<int32_t, 3> applied = PatternRig::Applied();
    const std::string wall = PatternRig::Painted(Kind::WallPaper), floor = PatternRig::Painted(Kind::Floor),
                      carpet = PatternRig::Painted(Kind::Carpet);
    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(PatternRig::Editor()->CurrentTarget(), Kind::WallPaper);
    EXPECT_EQ(PatternRig::Window()->FocusedId(), 9);  // the first wallpaper
    rig.Press(PatternRig::Icon(Kind::WallPaper, 2));
    EXPECT_EQ(PatternRig::Painted(Kind::WallPaper), "room01_wall03");
    // A floor previewed, then the carpets: the floor gets its applied pattern back.
    rig.Press("KindButtons/Floor");
    // Changing the kind ends the preview of the one left, so at most one kind differs from the
    // save at a time.
    EXPECT_EQ(PatternRig::Painted(Kind::WallPaper), wall);
    rig.Press(PatternRig::Icon(Kind::Floor, 3));
    EXPECT_EQ(PatternRig::Painted(Kind::Floor), "room01_floor04_carpet");
    rig.Press("KindButtons/Carpet");
    EXPECT_EQ(PatternRig::Painted(Kind::Floor), floor);
    rig.Press(PatternRig::Icon(Kind::Carpet, 1));
    EXPECT_EQ(PatternRig::Painted(Kind::Carpet), "room01_carpet02");
    // The first press on an icon moves the cursor to it, a second press on the same icon decides.
    rig.Press(PatternRig::Icon(Kind::Carpet, 3));
    rig.Press(PatternRig::Icon(Kind::Carpet, 3));  // decided: the payment window, 0 points
    EXPECT_EQ(PatternRig::Window()->CurrentState(), MakeOverController::State::Payment);
    rig.Press("Payment/Pay");  // refused
    EXPECT_EQ(PatternRig::Window()->CurrentState(), MakeOverController::State::Payment);
    // Backing out takes two steps: from the payment to the pattern window, then out of the editor
    // through the carpet window, the kind now open.
    rig.Press("Payment/Back");
    rig.Press("Window_0/Cancel");
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(engine::Object::FindObjectOfType<RoomChanger>(), nullptr);
    EXPECT_EQ(PatternRig::Painted(Kind::Carpet), carpet);
    EXPECT_EQ(PatternRig::Painted(Kind::Floor), floor);
    EXPECT_EQ(PatternRig::Painted(Kind::WallPaper), wall);
    EXPECT_EQ(PatternRig::Applied(), applied);
}

TEST(PatternEditor, BuyingAtExactlyThePriceGoesThroughOnePointShortIsRefusedAndBuyingAgainCostsAgain) {
    // 600 pays for the first pattern exactly, and the 899 left are one short of the next one's
    // 900.
    PatternRig rig(600 + 899);
    // Read beforehand, as the test checks the increase and not the total.
    const int achieved = UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(AchievementType::WallpaperChange)];
    ASSERT_TRUE(rig.Open());
    MakeOverController* window = PatternRig::Window();
    // The applied wallpaper cannot be bought: deciding it does nothing.
    rig.Press(PatternRig::Icon(Kind::WallPaper, 0));
    EXPECT_EQ(window->CurrentState(), MakeOverController::State::Window);
    rig.Press(PatternRig::Icon(Kind::WallPaper, 1));
    rig.Press(PatternRig::Icon(Kind::WallPaper, 1));
    ASSERT_EQ(window->CurrentState(), MakeOverController::State::Payment);
    EXPECT_EQ(window->_paymentText->text(), "600");
    // Taken while the price can be paid, so it is the normal colour that must return after the
    // warning one.
    const glm::vec4 templateColour = window->_paymentText->color;
    rig.Press("Payment/Pay");
    EXPECT_EQ(window->CurrentState(), MakeOverController::State::Window);
    EXPECT_EQ(UserData::GetUserData().Data().point, 899);
    EXPECT_EQ(PatternRig::Applied()[2], 10);
    // 899 points for a 900 one: red, and the pay button refuses.
    rig.Press(PatternRig::Icon(Kind::WallPaper, 2));
    rig.Press(PatternRig::Icon(Kind::WallPaper, 2));
    EXPECT_EQ(window->_paymentText->color, window->_warningPrice);
    rig.Press("Payment/Pay");
    EXPECT_EQ(window->CurrentState(), MakeOverController::State::Payment);
    EXPECT_EQ(UserData::GetUserData().Data().point, 899);
    rig.Press("Payment/Back");
    // The save is written directly here, so the window is told the new balance separately.
    UserData::GetUserData().Data().point = 1800;
    window->Money(1800);
    // This one costs 1200: 1800 - 1200 leaves 600, which the last purchase uses up.
    rig.Press(PatternRig::Icon(Kind::WallPaper, 3));
    rig.Press(PatternRig::Icon(Kind::WallPaper, 3));
    EXPECT_EQ(window->_paymentText->color, templateColour);
    rig.Press("Payment/Pay");
    // Buying icon 3 replaced pattern 10 as the applied one, so pattern 10 can be bought again.
    rig.Press(PatternRig::Icon(Kind::WallPaper, 1));
    rig.Press(PatternRig::Icon(Kind::WallPaper, 1));
    rig.Press("Payment/Pay");  // pattern 10 once more: 600 again
    EXPECT_EQ(UserData::GetUserData().Data().point, 0);
    EXPECT_EQ(PatternRig::Applied()[2], 10);
    // Three purchases went through (icons 1, 3 and 1); the refused one does not count.
    EXPECT_EQ(UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(AchievementType::WallpaperChange)],
              achieved + 3);
    // Cancelling repaints the applied pattern, which is now the bought pattern 10.
    rig.Press("Window_2/Cancel");
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(PatternRig::Painted(Kind::WallPaper), "room01_wall02");  // the bought one stays
}
