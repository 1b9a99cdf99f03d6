// The theme change, opened from the room's house-setting menu in the real room and played
// through its window: what a purchase changes in the room record, the price check, the answer
// no, a refused storage check, and the reload into the new theme's scene.
#include <gtest/gtest.h>

#include "room/RoomRig.h"
#include "core/sound/PlayerNotice.h"
#include "content/master/Master.h"
#include "content/master/RoomParams.h"
#include "room/decoration/RoomThemeChanger.h"
#include "save/FavoritePoint.h"
#include "userdata/Holdings.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;
using State = RoomThemeChangeState;

struct ThemeRig : RoomRig {
    engine::UIDriver driver;
    std::vector<int> terms;  // the term ids the download was asked about
    bool reloaded = false;

    explicit ThemeRig(int tickets, AssetBundleDownloadUIResult storage = AssetBundleDownloadUIResult::Unnecessary)
        : RoomRig([tickets] {
              UserData::GetUserData().Data().tickets[static_cast<size_t>(TicketType::House)] = tickets;
              for (int id = 1; id <= 12; ++id) UserData::SetRoomThemeData({id, static_cast<int32_t>(ItemFlags::IsBuyable)});
              RoomDataAccessor& room = *UserData::GetUserData().GetActiveRoom();
              room.interiorIds = {1, -1, -1, -1};
              room.roomPatternIds = {2, 6, 10};
              room.smallInteriorParams = {{0, 0, 16}};
              room.favoritePointParams = {{1, 0, FavoritePoint::Now() + 3600}};
          }) {
        RoomThemeChangeFSM::simulateDownload = [this, storage](const RoomThemeChangeFSM::Terms& t) {
            terms.push_back(t.at(0)._id);
            return storage;
        };
    }

    static RoomThemeChangeFSM* Editor() {
        auto* host = engine::Object::FindObjectOfType<RoomThemeChanger>();
        return host ? host->Fsm() : nullptr;
    }
    bool Open() {
        EXPECT_TRUE(InFreeWithTheMenuOpen());
        Decide(Win::HouseSetting, static_cast<int>(H::Renovation));
        return FramesUntil([] { return Editor() && Editor()->CurrentState() == State::Window; }) &&
               FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("RoomTheme_Room01")); });
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Press(path)) << path;
        Frames(4);  // a window that opens fades in
    }
    // Focuses the grade of a layout and decides it (two taps on its button).
    void Choose(int layout, int grade) {
        Frames(5);  // the window's fade-in after the pay window
        Press("Layouts/Layout_" + std::to_string(layout - 1));
        // A tap on the focused grade decides it; on another grade it moves the focus there first.
        if (Editor()->GradeIndex() != grade) Press("Window/Grades/Grade_" + std::to_string(grade));
        Press("Window/Grades/Grade_" + std::to_string(grade));
    }
    void PayAndAnswer(bool yes) {
        ASSERT_TRUE(FramesUntil([] { return Editor()->CurrentState() == State::Pay; }));
        Frames(10);  // the pay window's opening
        Press("Payment/Pay");
        Press(yes ? "PopupYesNo/Window/_Layout/Yes" : "PopupYesNo/Window/_Layout/No");
    }
    static RoomDataAccessor& Room() { return *UserData::GetUserData().GetActiveRoom(); }
    static int Achievement(AchievementType type) {
        return UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(type)];
    }
    static int Tickets() { return UserData::GetUserData().Data().tickets[static_cast<size_t>(TicketType::House)]; }
};

}  // namespace

TEST(ThemeChange, AGradeOfTheSameLayoutKeepsThePatternsEmptiesSmallInteriorsAndCatnipAndReloadsTheRoom) {
    ThemeRig rig(2);
    RoomThemeChangeFSM::startDownload = [&rig](const RoomThemeChangeFSM::Terms& t, std::function<void()>) {
        rig.reloaded = t.at(0)._id == 12;
    };
    const int changes = ThemeRig::Achievement(AchievementType::ThemeChange);
    const userdatatest::Counters counted = userdatatest::AchievementCounters();
    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(ThemeRig::Editor()->ThemeIndex(), 0);
    // The current theme carries the check mark and is not for sale.
    EXPECT_TRUE(ThemeRig::Editor()->CurrentParams().at(0)->selected);
    rig.Press("Window/Grades/Grade_0");
    EXPECT_EQ(ThemeRig::Editor()->CurrentState(), State::Window);

    rig.Choose(1, 1);  // theme 2, two house tickets: exactly what the player holds
    rig.PayAndAnswer(true);
    EXPECT_EQ(ThemeRig::Room().roomDataId, 2);
    EXPECT_EQ(ThemeRig::Room().roomPatternIds, (std::array<int32_t, 3>{2, 6, 10}));
    EXPECT_TRUE(ThemeRig::Room().smallInteriorParams.empty());
    EXPECT_TRUE(ThemeRig::Room().favoritePointParams.empty());
    EXPECT_EQ(ThemeRig::Room().interiorIds, (std::array<int32_t, 4>{1, -1, -1, -1}));
    EXPECT_EQ(ThemeRig::Tickets(), 0);
    EXPECT_EQ(ThemeRig::Achievement(AchievementType::ThemeChange), changes + 1);
    EXPECT_EQ(userdatatest::Changed(counted, userdatatest::AchievementCounters()),
              (userdatatest::Counters{{userdatatest::CounterOf(AchievementType::ThemeChange), 1}}))
        << "a grade of the first layout counts no layout's own achievement";
    EXPECT_EQ(rig.terms, (std::vector<int>{12}));
    // The reload waits 15 frames, then asks the download with the theme's term and loads the room.
    EXPECT_EQ(ThemeRig::Editor()->CurrentState(), State::LoadRoom);
    EXPECT_FALSE(rig.reloaded);
    RoomRig::Frames(16);
    EXPECT_TRUE(rig.reloaded);
}

TEST(ThemeChange, AnotherLayoutResetsThePatternsToItsDefaultsAndCountsItsAchievement) {
    ThemeRig rig(5);
    const int child = ThemeRig::Achievement(AchievementType::ThemeChild);
    const userdatatest::Counters counted = userdatatest::AchievementCounters();
    RoomThemeChangeFSM::startDownload = [](const RoomThemeChangeFSM::Terms&, std::function<void()>) {};  // no reload
    ASSERT_TRUE(rig.Open());
    rig.Choose(3, 0);  // theme 7, one ticket
    rig.PayAndAnswer(true);
    EXPECT_EQ(ThemeRig::Room().roomDataId, 7);
    EXPECT_EQ(ThemeRig::Room().roomPatternIds, (std::array<int32_t, 3>{25, 29, 33}));
    EXPECT_EQ(ThemeRig::Achievement(AchievementType::ThemeChild), child + 1);
    EXPECT_EQ(userdatatest::Changed(counted, userdatatest::AchievementCounters()),
              (userdatatest::Counters{{userdatatest::CounterOf(AchievementType::ThemeChange), 1},
                                      {userdatatest::CounterOf(AchievementType::ThemeChild), 1},
                                      {userdatatest::CounterOf(AchievementType::Finish), 1}}))
        << "the change and the child layout's own (its first clears that layout's achievement), and no other layout's";
    EXPECT_EQ(ThemeRig::Tickets(), 4);
    EXPECT_EQ(rig.terms, (std::vector<int>{31}));
    EXPECT_TRUE(FramesUntil([] { return ThemeRig::Editor()->CurrentState() == State::LoadRoom; }));
}

TEST(ThemeChange, OneTicketShortIsRefusedAnswerNoKeepsThePayWindowAndAFullDeviceChangesNothing) {
    ThemeRig rig(1, AssetBundleDownloadUIResult::StorageError);
    ASSERT_TRUE(rig.Open());
    rig.Choose(1, 2);  // theme 3, three tickets
    ASSERT_TRUE(FramesUntil([] { return ThemeRig::Editor()->CurrentState() == State::Pay; }))
        << ThemeRig::Editor()->GradeIndex() << " " << static_cast<int>(ThemeRig::Editor()->CurrentState()) << "\n"
        << engine::UIScreen::Render();
    RoomRig::Frames(10);
    std::vector<std::string> said;
    PlayerNotice::SetListener([&said](const std::string& line) { said.push_back(line); });
    rig.Press("Payment/Pay");
    PlayerNotice::SetListener(nullptr);
    EXPECT_TRUE(rig.questions.empty());
    EXPECT_EQ(said, std::vector<std::string>{"refused: not enough tickets"}) << "the refusal names what is short";
    rig.driver.Back();
    ASSERT_TRUE(FramesUntil([] { return ThemeRig::Editor()->CurrentState() == State::Window; }));

    rig.Choose(2, 0);  // theme 4, one ticket
    rig.PayAndAnswer(false);
    EXPECT_EQ(ThemeRig::Editor()->CurrentState(), State::Pay);
    rig.Press("Payment/Pay");
    rig.Press("PopupYesNo/Window/_Layout/Yes");  // the device has no room for it
    EXPECT_FALSE(rig.popups.empty());
    EXPECT_EQ(ThemeRig::Editor()->CurrentState(), State::Pay);
    EXPECT_EQ(ThemeRig::Room().roomDataId, 1);
    EXPECT_EQ(ThemeRig::Room().roomPatternIds, (std::array<int32_t, 3>{2, 6, 10}));
    EXPECT_EQ(ThemeRig::Room().smallInteriorParams.size(), 1u);
    EXPECT_EQ(ThemeRig::Tickets(), 1);
    rig.driver.Back();
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
}

// The pay window's price is red exactly when the player cannot pay it; a theme that is paid
// neither in points nor in tickets shows the template's colour.
TEST(ThemeChange, ThePriceIsRedOnlyWhenThePlayerCannotPayIt) {
    ThemeRig rig(1);
    UserData::GetUserData().Data().point = 50;
    // Theme 4 (layout 2, grade A) paid neither way, theme 7 (layout 3, grade A) for 50 points.
    std::vector<RoomThemeParam> rows;
    for (int id : Master::RoomTheme::GetIds()) {
        RoomThemeParam row = Master::RoomTheme::GetParam(id)->_;
        if (id == 4) row.payment = PaymantType::NonBuyable;
        if (id == 7) {
            row.payment = PaymantType::Point;
            row.price = 50;
        }
        rows.push_back(row);
    }
    auto texts = std::make_shared<ParamSO<RoomThemeTextParam>>();
    texts->Params() = Master::RoomTheme::TextList();
    Master::RoomTheme::Build(Language::en, rows, texts);
    ASSERT_TRUE(rig.Open());
    engine::Text* price = nullptr;
    engine::GameObject::ForEachObject([&](engine::GameObject* o) {
        if (o->name() == "Price" && o->parent() && o->parent()->name() == "Payment") price = o->GetComponent<engine::Text>();
        return price == nullptr;
    }, true);
    ASSERT_NE(price, nullptr);
    const glm::vec4 drawn = price->color;
    ASSERT_NE(drawn, glm::vec4(1, 0, 0, 1));

    const struct {
        int layout, grade;
        const char* what;
        bool red;
    } cases[] = {{1, 2, "three tickets, one held", true}, {2, 0, "paid neither way", false}, {3, 0, "exactly the points held", false},
                 {1, 1, "two tickets, one held", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.Choose(c.layout, c.grade);
        ASSERT_TRUE(FramesUntil([] { return ThemeRig::Editor()->CurrentState() == State::Pay; }));
        RoomRig::Frames(10);
        EXPECT_EQ(price->color, c.red ? glm::vec4(1, 0, 0, 1) : drawn);
        rig.driver.Back();
        ASSERT_TRUE(FramesUntil([] { return ThemeRig::Editor()->CurrentState() == State::Window; }));
    }
}
