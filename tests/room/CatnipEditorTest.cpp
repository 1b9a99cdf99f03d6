// The catnip editor, opened from the room's house-setting menu in the real room (the first
// theme's grade-A points, optionally a bed in slot 0) and played through its window.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Clock.h"
#include "room/RoomRig.h"
#include "room/decoration/FavoritePointEditor.h"
#include "room/decoration/UIMatatabiController.h"
#include "save/FavoritePoint.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;
using Location = FavoritePoint::LocationType;

// Holds the room, the UI driver and the achievement baseline for one test. The static readers look
// the editor up afresh on each call, so they keep no pointer to an editor that has since closed.
struct CatnipRig : RoomRig {
    engine::UIDriver driver;
    int usedBefore = 0;

    // The lambda goes to the base as its setup and captures by value. `furnish` changes the active
    // room's save data and may be left empty, which the check before the call allows for.
    explicit CatnipRig(int stock, const std::function<void(RoomDataAccessor&)>& furnish = {})
        : RoomRig([stock, furnish] {
              // Time is frozen at the present moment, so rest times such as "01:00:00" and stored
              // ends such as Now() + 3600 can be compared exactly, however many frames a test
              // runs.
              engine::Clock::SetFixed(engine::Clock::UtcNow());
              UserSaveData& player = UserData::GetUserData().Data();
              player.catPowder = stock;
              if (furnish) furnish(*UserData::GetUserData().GetActiveRoom());
          }) {
        // Taken once the base is built, as a baseline: the tests compare the counter with this
        // value, not with zero.
        usedBefore = Achievements();
    }
    // Gives the system clock back, so the frozen time does not leak into the next test.
    ~CatnipRig() { engine::Clock::UseSystem(); }

    static int Achievements() {
        return UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(AchievementType::UseCatPowder)];
    }
    // Null while no editor exists; Open() polls this until one appears, and the first test uses
    // the same lookup to see it gone.
    static FavoritePointFSM* Editor() {
        auto* host = engine::Object::FindObjectOfType<FavoritePointEditor>();
        return host ? host->Fsm() : nullptr;
    }
    // Goes from the free room through the house-setting menu and any tutorial pages, then waits
    // until the editor is in Select and the rest-time label is on screen. A timeout reports both
    // state machines and the rendered screen, and returns false so that the caller can stop.
    bool Open() {
        EXPECT_TRUE(InFreeWithTheMenuOpen());
        Decide(Win::HouseSetting, static_cast<int>(H::Matatabi));
        PageThroughTutorial(driver);
        const bool open = FramesUntil([] {
            return Editor() && Editor()->CurrentState() == FavoritePointState::Select &&
                   engine::UIScreen::HasText(TextData::GetText("MatatabiRestTime"));
        });
        if (!open)
            ADD_FAILURE() << "room " << static_cast<int>(Fsm()->CurrentState()) << " editor " << (Editor() != nullptr)
                          << " state " << (Editor() ? static_cast<int>(Editor()->CurrentState()) : -1) << "\n"
                          << engine::UIScreen::Render();
        return open;
    }
    // A failed ASSERT leaves just this function, not the calling test, so later checks in the test
    // still run.
    void Press(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(driver.Press(path)) << path;
            Frames(4);  // a window that opens fades in
        }
    }
    static std::string Shown(engine::Text* text) { return text ? text->text() : ""; }
    // Null without an editor. Count(), Rest() and Counter() dereference the result unchecked, so
    // call them only after Open() has succeeded.
    static UIMatatabiController* Window() { return Editor() ? Editor()->_uiCtrl.get() : nullptr; }
    static std::string Count() { return Shown(Window()->_countText.get()); }
    static std::string Rest() { return Shown(Window()->_restTimeText.get()); }
    static std::string Counter() { return Shown(Window()->_locationIndexText.get()); }
    // The offered point shown now: its list (interior or locator) and index.
    static std::pair<Location, int> ShownPoint() {
        // The list is told by address: a shown parameter lying between the first and last element
        // of the interior vector is an interior, anything else a locator point. The empty check
        // comes first because front() and back() are undefined on an empty vector.
        FavoritePointFSM* fsm = Editor();
        const FavoritePointParam* shown = fsm->_pointParams.at(static_cast<size_t>(fsm->_locateIndex));
        const auto& interiors = *fsm->_existsInteriorParams;
        const bool interior = !interiors.empty() && shown >= &interiors.front() && shown <= &interiors.back();
        return {interior ? Location::Interior : Location::SmallInterior, shown->index};
    }
};

int64_t Now() { return FavoritePoint::Now(); }

}  // namespace

TEST(CatnipEditor, TwentyFourUsesFillADayTheTwentyFifthIsRefusedAndTheRoomStoresTheUsedPoints) {
    CatnipRig rig(30);
    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(CatnipRig::Counter(), "1/2");  // the first room's two grade-A points
    EXPECT_EQ(CatnipRig::Count(), "×30");
    EXPECT_EQ(CatnipRig::Rest(), "00:00:00");
    const auto first = CatnipRig::ShownPoint();
    EXPECT_EQ(first.first, Location::SmallInterior);

    rig.Press("MainWindow/Use");
    EXPECT_EQ(CatnipRig::Rest(), "01:00:00");
    // With the first press this makes 24 uses: 30 - 24 leaves 6, and 24 × 3600 s = 86400 s, the
    // full day.
    rig.Press("MainWindow/Use", 23);
    EXPECT_EQ(CatnipRig::Count(), "×6");
    EXPECT_EQ(CatnipRig::Rest(), "24:00:00");  // the hours do not wrap at a day
    rig.Press("MainWindow/Use");               // the 25th
    // The refusal opens a popup and takes no catnip; it has to be closed with OK before the main
    // window is used again.
    EXPECT_EQ(CatnipRig::Window()->CurrentState(), UIMatatabiController::State::Popup);
    EXPECT_TRUE(engine::UIScreen::HasText(TextData::GetText("MatatabiNotUsable")));
    EXPECT_EQ(CatnipRig::Count(), "×6");
    rig.Press("Popup/OK");
    EXPECT_EQ(CatnipRig::Window()->CurrentState(), UIMatatabiController::State::Window);

    rig.Press("MainWindow/Next");
    EXPECT_EQ(CatnipRig::Counter(), "2/2");
    const auto second = CatnipRig::ShownPoint();
    EXPECT_NE(second, first);
    EXPECT_EQ(CatnipRig::Rest(), "00:00:00");
    // One hour on the second point must leave the first point's 24 hours alone, which the return
    // to it checks.
    rig.Press("MainWindow/Use");
    rig.Press("MainWindow/Next");  // round to the first again
    EXPECT_EQ(CatnipRig::Counter(), "1/2");
    EXPECT_EQ(CatnipRig::ShownPoint(), first);
    EXPECT_EQ(CatnipRig::Rest(), "24:00:00");
    // Prev from the first point wraps round to the last.
    rig.Press("MainWindow/Prev");
    EXPECT_EQ(CatnipRig::Counter(), "2/2");

    rig.Press("BackButton");
    // 25 uses clear an achievement: its notice comes first.
    ASSERT_TRUE(FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("AchievementNotify")); }))
        << engine::UIScreen::Render();
    RoomRig::Frames(5);  // its fade-in
    rig.Press("PopupDialog/Window/_NextButton");
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen()) << engine::UIScreen::Render();
    EXPECT_EQ(engine::Object::FindObjectOfType<FavoritePointEditor>(), nullptr);
    const UserSaveData& player = UserData::GetUserData().Data();
    // 30 - 24 - 1 = 5; the refused press cost nothing.
    EXPECT_EQ(player.catPowder, 5);
    EXPECT_GT(CatnipRig::Achievements(), rig.usedBefore);  // the counter stops at its highest step
    // Small-interior points in locator order, each with its own end.
    std::vector<FavoritePoint::SaveData> expected;
    for (const auto& [point, limit] : {std::pair{first, Now() + 86400}, std::pair{second, Now() + 3600}})
        expected.push_back({static_cast<int32_t>(point.first), point.second, limit});
    // Which of the two points is shown first is not assumed, so the expected list is sorted by
    // index before the comparison.
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    EXPECT_EQ(UserData::GetUserData().GetActiveRoom()->favoritePointParams, expected);
    EXPECT_GT(rig.saves, 0);
}

TEST(CatnipEditor, ALargeInteriorIsOfferedAfterTheSmallPointsAndStoredFirst) {
    // Slot 0 holds interior 1 and -1 leaves the other slots empty, so one interior joins the two
    // small points: "1/3".
    CatnipRig rig(3, [](RoomDataAccessor& room) { room.interiorIds = {1, -1, -1, -1}; });
    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(CatnipRig::Counter(), "1/3");
    FavoritePointFSM* fsm = CatnipRig::Editor();
    ASSERT_EQ(fsm->_existsInteriorParams->size(), 1u);
    // Visit every point: the bed's slot is among them, framed by slot 0's camera.
    bool bedSeen = false;
    // Three steps through three points visit each once, and catnip is used at the bed alone.
    for (int i = 0; i < 3; ++i) {
        if (CatnipRig::ShownPoint() == std::pair{Location::Interior, 0}) {
            bedSeen = true;
            rig.Press("MainWindow/Use");
        }
        rig.Press("MainWindow/Next");
    }
    // Without this check, a bed that was never offered would show up only as a confusing failure
    // in the saved list.
    EXPECT_TRUE(bedSeen);
    rig.Press("BackButton");
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    const auto& saved = UserData::GetUserData().GetActiveRoom()->favoritePointParams;
    // The two points passed over without a use leave no entry.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (FavoritePoint::SaveData{0, 0, Now() + 3600}));
    EXPECT_EQ(CatnipRig::Achievements(), rig.usedBefore + 1);
    // The bed now counts twice in the pets' furniture choice.
    std::vector<engine::GameObject*> slots;
    for (const auto& o : RoomRig::Fsm()->interiorList()) slots.push_back(o.get());
    EXPECT_EQ(FavoritePoint::GetFavoriteInteriorList(slots), (std::vector<engine::GameObject*>{slots[0]}));
}

TEST(CatnipEditor, WithoutCatnipTheUseButtonSaysSoAndLeavingKeepsTheSavedListAsItWas) {
    const std::vector<FavoritePoint::SaveData> saved = {{1, 0, 100}, {1, 1, 0}};  // long expired
    CatnipRig rig(0, [saved](RoomDataAccessor& room) { room.favoritePointParams = saved; });
    ASSERT_TRUE(rig.Open());
    rig.Press("MainWindow/Use");
    EXPECT_TRUE(engine::UIScreen::HasText(TextData::GetText("MatatabiNotHave")));
    rig.Press("Popup/OK");
    rig.Press("BackButton");
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    // Leaving without a successful use neither drops the expired entries nor rewrites them.
    EXPECT_EQ(UserData::GetUserData().GetActiveRoom()->favoritePointParams, saved);
    EXPECT_EQ(CatnipRig::Achievements(), rig.usedBefore);
}

TEST(CatnipEditor, RestTimeShowsHoursMinutesAndSecondsWithoutWrappingTheHours) {
    // 3661 s is 1 h + 1 min + 1 s; 86399 s and 86400 s sit on either side of a full day, where a
    // wrapping clock would fall back to "00:00:00".
    const std::pair<int64_t, const char*> cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"},
                                                     {86399, "23:59:59"}, {86400, "24:00:00"}};
    for (const auto& [rest, text] : cases) EXPECT_EQ(UIMatatabiController::RestTimeText(rest), text) << rest;
}
