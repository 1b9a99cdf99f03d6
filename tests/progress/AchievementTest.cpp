/*
 * Drives the achievements screen from outside, through button paths and the back key, and checks
 * its texts, icons and badges against the saved player data. A rig comes first in each test: it
 * registers the types, creates the shared UI and fills the level and achievement tables that the
 * screen reads. A test then writes the save, opens the screen and lets time pass in driver
 * seconds. Save, tables and clock are global, so what a test puts there is seen by the screen
 * directly, without being handed over.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/AndroidBackKey.h"
#include "core/CAdService.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/UIScreen.h"
#include "progress/Achievement.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "ui/UITexts.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using userdatatest::StoreTable;

namespace {

// The achievements screen as the room opens it, over a small level table (bones at 2 and 3,
// rooms at 3 and 4) and achievement rows on every page.
struct AchievementRig {
    engine::UIDriver driver;
    int finished = 0;
    Achievement* screen = nullptr;

    // The order matters: types are registered before objects are created, the advert settings
    // stand before the advert service that goes by them, and the user data is initialised before
    // its tables are stored and its counters set.
    AchievementRig() {
        RegisterGameTypes();
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        engine::Settings::Set("adverts.game_id", "1");
        // An advert is over after one second here, so the two seconds a test waits after agreeing
        // to it are enough.
        engine::Settings::Set("adverts.show_seconds", 1.0);
        engine::GameObject::Create("CAdService")->AddComponent<CAdService>();
        uitest::UseTexts({{"Achievement_NotifyNew", "New achievements cleared!"},
                          {"AchievementPage_Contact", "Contact"},
                          {"AchievementPage_Collection", "Collection"},
                          {"PlayerPoint_Bone", "Lottery bones"},
                          {"PlayerPoint_Room", "You can now keep cats in {0} rooms!"},
                          {"PlayerPoint_MAX", "MAX"},
                          {"PlayerPointAD_Confirm", "Watch a video?"},
                          {"Reward_Yes", "Yes"},
                          {"Reward_No", "No"},
                          {"OK", "OK"},
                          {"Achievement_Description2", "Clear bonus"},
                          {"PlayerPointAD_Title", "Bonus points"},
                          {"PlayerPoint_Get", "owner points"},
                          {"PlayerPoint_OwnerLV", "Owner Lv"},
                          {"PlayerPoint_LevelUp", "Owner level up!"}});
        bool created = false;
        UICommon::Create([&](engine::GameObject*) { created = true; });
        // UICommon is created asynchronously. The loop gives it up to 30 ticks and stops early
        // once the callback has set the flag, and the tick after it lets the new objects run once
        // before they are used.
        for (int i = 0; i < 30 && !created; ++i) engine::Engine::Tick();
        engine::Engine::Tick();
        UserData::Init();
        // exp is the total at which a level begins, not the step from the level before. The
        // thresholds 0, 50, 100, 150 and 300 mean that 149 is still level 3 and 150 is level 4.
        // bone and room are what is granted on reaching that level.
        StoreTable("PlayerPointParam", Json::array({{{"lv", 1}, {"exp", 0}, {"bone", 0}, {"room", 0}},
                                                    {{"lv", 2}, {"exp", 50}, {"bone", 2}, {"room", 0}},
                                                    {{"lv", 3}, {"exp", 100}, {"bone", 1}, {"room", 1}},
                                                    {{"lv", 4}, {"exp", 150}, {"bone", 0}, {"room", 1}},
                                                    {{"lv", 5}, {"exp", 300}, {"bone", 1}, {"room", 0}}}));
        Json rows = Json::array();
        // Builds a row whose texts and points follow from its id: row 6 is described by text a6
        // and is worth 60 points. A test can therefore name the expected value from the id alone.
        auto row = [&](int id, int page, int pos, int type, int count, int animal, int icon) {
            rows.push_back({{"id", id}, {"page", page}, {"pos", pos}, {"type", type}, {"count", count}, {"targetAnimal", animal},
                            {"icon", "ui_achievement_" + std::to_string(icon)}, {"textId", "a" + std::to_string(id)},
                            {"playerPoint", 10 * id}});
        };
        for (int i = 0; i < 6; ++i) row(1 + i, 0, 6 - i, 1, 1000 * (i + 1), 1, i % 4);  // listed in reverse
        // targetAnimal is 0 for dogs, 1 for cats and 2 for both, so this row and the next differ
        // in whether the cat's screen lists them.
        row(7, 0, 7, 1, 100000, 0, 0);   // dog only: never listed
        row(8, 0, -1, 1, 100000, 2, 0);  // both animals, without an icon
        row(9, 1, 0, 7, 10, 1, 1);
        row(10, 2, 0, 19, 10, 1, 2);
        row(11, 3, 0, 23, 10, 1, 3);
        Json texts = Json::array();
        for (int id = 1; id <= 11; ++id) texts.push_back({{"id", "a" + std::to_string(id)}, {"description_en", "Do thing " + std::to_string(id)}});
        // Uses EXPECT because a fatal googletest assertion returns from its function and cannot be
        // used in a constructor. A failed build is recorded, and the test goes on.
        EXPECT_TRUE(Master::Achievement::BuildFromJson(Language::en, rows, texts));
        // Progress for the type that rows 1 to 8 share. It is beyond row 1's target of 1000 and
        // short of the 2000 that row 2 asks for.
        UserData::GetUserData().Data().achievementCounters[1] = 1234;
    }

    void Open() {
        auto* house = engine::GameObject::Create("House");
        screen = house->AddComponent<Achievement>();
        // Set before any frame runs, so an early close is counted as well. The handler keeps a
        // pointer to the rig, which must outlive the screen, and it holds the house by reference
        // so that a second call does not destroy it twice.
        screen->OnFinished = [this, ref = engine::Ref<engine::GameObject>(house)] {
            ++finished;
            if (ref) engine::Object::Destroy(ref.get());
        };
        driver.Seconds(1.0f);
    }
    // Valid only after Open, since screen is null until then. Ui relies on it in the same way.
    AchievementFSM& Fsm() const { return *screen->Machine(); }
    UIAchievementParam& Ui() const { return *Fsm().controlParam(); }
    // Returns the live save record and not a copy, so a test may write through it before opening
    // and read the screen's changes from it afterwards.
    static UserSaveData& Player() { return UserData::GetUserData().Data(); }
    void Press(const std::string& path) {
        std::string why;
        // A button that cannot be pressed fails with the driver's reason, and the test continues.
        // The half second afterwards lets popups and page changes settle before the next check.
        EXPECT_TRUE(driver.Press(path, &why)) << path << ": " << why;
        driver.Seconds(0.5f);
    }
};

}  // namespace

TEST(AchievementRules, LevelsOfExpAndPagesOfTheCatsRows) {
    AchievementRig rig;
    for (auto [exp, lv] : {std::pair{0, 1}, {49, 1}, {50, 2}, {149, 3}, {150, 4}, {4650, 5}})
        EXPECT_EQ(AchievementFSM::LevelOf(exp)->lv, lv) << exp;
    // At 150 the pet owner is level 4 and the next threshold is 300. The top level has no next
    // one, so callers must be ready for null.
    EXPECT_EQ(AchievementFSM::NextLevelOf(*AchievementFSM::LevelOf(150))->exp, 300);
    EXPECT_EQ(AchievementFSM::NextLevelOf(*AchievementFSM::LevelOf(300)), nullptr);
    for (auto [n, height] : {std::pair{1, 250.0f}, {4, 250.0f}, {5, 475.0f}, {9, 700.0f}})
        EXPECT_FLOAT_EQ(AchievementFSM::ContentHeight(n), height) << n;
    // Needs no open screen, only the tables the rig has built. Row 8 comes first because its pos
    // is -1, and the others follow from pos 1 (row 6) to pos 6 (row 1).
    const auto pages = AchievementFSM::ListedRows();
    std::vector<int> contact;
    for (const auto& r : pages[0]) contact.push_back(r.id);
    EXPECT_EQ(contact, (std::vector<int>{8, 6, 5, 4, 3, 2, 1}));  // by pos; the dog row left out
    EXPECT_EQ(pages[3].size(), 1u);
}

TEST(Achievement, PagesPlaceTheirIconsInFourColumnsAndTheCursorShowsTheRowAndMarksItSeen) {
    AchievementRig rig;
    // With this bit set the screen goes straight to its popup and list, so the steps below can
    // count on what they meet.
    UserData::GetUserData().Data().tutorialFlags |= static_cast<int32_t>(TutorialType::Achievement);
    int highest = 0;
    // Done before the screen opens, so the clear is already waiting as new. Of all rows only row 1
    // has its target within 1234.
    UserData::CheckAchievement(AchievementType::Touch, 1234, highest);  // clears row 1 (target 1000)
    rig.Open();
    EXPECT_TRUE(engine::UIScreen::HasText("New achievements cleared!"));
    rig.Press("PopupDialog/Window/_NextButton");
    EXPECT_EQ(rig.Fsm().StateInt(), static_cast<int>(AchievementFSMState::Disp));
    UIAchievementParam& ui = rig.Ui();
    const auto& icons = rig.Fsm().PageIcons(0);
    ASSERT_EQ(icons.size(), 6u);  // the row without an icon only counts in the height
    // Seven listed rows fill two lines of four: 250 for the first and 225 for the second.
    EXPECT_FLOAT_EQ(ui.scrollView->content->sizeDelta().y, 475.0f);
    const std::pair<float, float> places[] = {{140, -125}, {375, -125}, {610, -125}, {845, -125}, {140, -350}, {375, -350}};
    for (size_t k = 0; k < icons.size(); ++k) {
        auto* rect = dynamic_cast<engine::RectTransform*>(icons[k].second->transform());
        EXPECT_EQ(rect->anchoredPosition(), glm::vec2(places[k].first, places[k].second)) << k;
    }
    EXPECT_EQ(icons[0].first.id, 6);
    // The cursor starts on row 6, whose target is 6000, so the counter is shown in full. On row 1
    // further down the same counter is cut to the target and reads 1,000/1,000.
    EXPECT_EQ(ui.countText->text(), "1,234/6,000");
    EXPECT_EQ(ui.achivementDescriptionText2_value->text(), "+60P");
    EXPECT_TRUE(icons[0].second->GetBool("Select"));

    // Row 1 (the last icon) is the only new one: its page badge stays lit until the cursor leaves it.
    EXPECT_TRUE(ui.tabNewIcons[0]->activeSelf());
    EXPECT_TRUE(icons[5].second->GetBool("New"));
    rig.Press("Content/Icon_5");
    EXPECT_EQ(rig.Fsm().cursorPos(), 5);
    EXPECT_EQ(ui.countText->text(), "1,000/1,000");
    EXPECT_TRUE(ui.clearIcon->activeSelf());
    EXPECT_TRUE(ui.tabNewIcons[0]->activeSelf());
    // Moving the cursor away is what marks row 1 as seen. Since it was the page's only new row,
    // the badge on the tab goes out together with the one on the icon.
    rig.Press("Content/Icon_1");
    EXPECT_FALSE(ui.tabNewIcons[0]->activeSelf());
    EXPECT_FALSE(icons[5].second->GetBool("New"));
    EXPECT_FALSE(icons[0].second->GetBool("Select"));
    EXPECT_FALSE(ui.clearIcon->activeSelf());

    rig.Press("Tabs/Tab_3");
    EXPECT_EQ(rig.Fsm().page(), 3);
    EXPECT_EQ(ui.categoryText->text(), "Collection");
    // The icons of the page left behind are switched off but kept, which is why the reference
    // taken earlier can still be used here and after the return to page 0.
    EXPECT_FALSE(icons[0].second->gameObject()->activeSelf());
    EXPECT_TRUE(ui.tabIcons[3]->GetBool("Tab_Active"));
    EXPECT_FALSE(ui.tabIcons[0]->GetBool("Tab_Active"));
    rig.Press("Tabs/Tab_0");
    EXPECT_TRUE(icons[0].second->gameObject()->activeSelf());

    rig.driver.Back();
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    // The closed screen must have taken its back key handler with it; one left behind would answer
    // a later back press.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(Achievement, EachLevelUpToTheTargetFillsGrantsItsRewardsAndWaitsForItsPopup) {
    AchievementRig rig;
    UserSaveData& player = rig.Player();
    player.tutorialFlags |= static_cast<int32_t>(TutorialType::Achievement);
    // playerExp still lags behind this target, and the screen makes up the difference. It stops at
    // 50, 100 and 150 for a popup each and then runs the last 20 without one.
    player.playerTargetExp = 170;  // levels 2, 3 and 4, then 20 of the 150 to level 5
    player.gachaBone = 1;
    const size_t rooms = UserData::GetRoomDatas().size();
    rig.Open();
    UIAchievementParam& ui = rig.Ui();
    EXPECT_EQ(ui.playerLevel->text(), "1");
    EXPECT_TRUE(ui.SkipButton->gameObject()->activeSelf());
    // Together with the second spent in Open this makes 2 seconds, or 40 of the 50 needed. The
    // saved value stays 0 meanwhile, because the fill is only written once a level is reached.
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(player.playerExp, 0);  // 20 exp a second: still filling
    rig.driver.Seconds(2.0f);
    EXPECT_EQ(player.playerExp, 50);
    // One bone held plus the two for level 2. The reward is granted when the level is reached,
    // before its popup is closed.
    EXPECT_EQ(player.gachaBone, 3);
    EXPECT_TRUE(ui.RewardPopItems[0]->activeSelf());
    EXPECT_FALSE(ui.RewardPopItems[1]->activeSelf());
    // The popup grows with its reward lines: 677 for one line here, 916 for the bone and room
    // lines of level 3.
    EXPECT_FLOAT_EQ(ui.RewardPopGroup2->sizeDelta().y, 677.0f);
    EXPECT_EQ(ui.RewardPopItemTexts[0]->text(), "Lottery bones");
    EXPECT_EQ(ui.NextLevelText->text(), "2");
    rig.driver.Seconds(3.0f);
    EXPECT_EQ(player.playerExp, 50);  // the next level waits for the popup

    rig.driver.Back();  // closes the popup
    // Skipping jumps to the next level only, from 50 to 100, and not to the target of 170. Each
    // level therefore still grants its own reward and shows its own popup.
    rig.Press("SkipButton");
    EXPECT_EQ(player.playerExp, 100);
    EXPECT_EQ(player.roomExpandCount, 1);
    EXPECT_EQ(UserData::GetRoomDatas().size(), rooms + 1);  // one empty room record
    EXPECT_FLOAT_EQ(ui.RewardPopGroup2->sizeDelta().y, 916.0f);
    // The number shown is one more than roomExpandCount: 1 gives 2 rooms here, and 2 gives 3 rooms
    // at the next level.
    EXPECT_EQ(ui.RewardPopItemTexts[1]->text(), "You can now keep cats in 2 rooms!");
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::MenuInfoKennelDialog)));

    rig.Press("RewardPopButton");
    rig.Press("SkipButton");
    EXPECT_EQ(player.playerExp, 150);
    EXPECT_EQ(player.roomExpandCount, 2);
    EXPECT_EQ(ui.RewardPopItemTexts[0]->text(), "You can now keep cats in 3 rooms!");  // the room line comes first
    // The lines are filled from the top without gaps. Level 4 grants no bone, so the room text
    // moves up to index 0 and the second line is hidden.
    EXPECT_FALSE(ui.RewardPopItems[1]->activeSelf());
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);  // the popup's

    rig.Press("RewardPopButton");
    // The remaining 20 points take one second at this speed. No level lies between 150 and 170, so
    // no popup interrupts them.
    rig.driver.Seconds(2.0f);
    EXPECT_EQ(player.playerExp, 170);
    EXPECT_EQ(ui.playerLevel->text(), "4");
    // Shown relative to the current level: 170 - 150 = 20 gained, of 300 - 150 = 150 needed for
    // level 5.
    EXPECT_EQ(ui.playerExp->text(), "20/150");
    EXPECT_FALSE(ui.SkipButton->gameObject()->activeSelf());
    // 3 after level 2 plus 1 for level 3; level 4 adds none.
    EXPECT_EQ(player.gachaBone, 4);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);  // the screen's back again
    rig.driver.Back();
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
}

TEST(Achievement, TheAdvertAddsItsPointsAndLocksItselfUntilTheWaitIsOverAndTheLockIsSaved) {
    AchievementRig rig;
    UserSaveData& player = rig.Player();
    player.tutorialFlags |= static_cast<int32_t>(TutorialType::Achievement);
    player.playerExp = player.playerTargetExp = 4650;  // the highest level, and the cap
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
    // The clock now moves only when Advance is called, not with the driver's seconds, so the end
    // of the wait can be compared exactly.
    engine::Clock::SetFixed(start);
    rig.Open();
    UIAchievementParam& ui = rig.Ui();
    EXPECT_EQ(ui.playerExp->text(), "MAX");
    EXPECT_TRUE(ui.rewardAD->interactable());
    EXPECT_EQ(ui.rewardADText1->text(), "50P");

    rig.Press("RewardADButton");
    EXPECT_TRUE(engine::UIScreen::HasText("Watch a video?"));
    rig.Press("No");
    // Declining must remove the dialog's own back handler and leave just the screen's.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);

    // Checked before the advert is watched, so the reservation found afterwards can only come from
    // watching it.
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    rig.Press("RewardADButton");
    rig.Press("Yes");
    rig.driver.Seconds(2.0f);
    EXPECT_EQ(player.playerTargetExp, 4650);  // no gain at the cap, so only the lock reserves the save
    EXPECT_EQ(UserData::GetUserData().PlayerExpFromADLimitTime(), start + std::chrono::hours(8));
    EXPECT_TRUE(UserData::IsReservedAutoSave());
    EXPECT_FALSE(ui.rewardAD->interactable());
    EXPECT_FLOAT_EQ(ui.rewardADLimitTimeGroup->alpha, 1.0f);
    EXPECT_EQ(ui.rewardADLimitTime->text(), "08:00:00");
    // 7:58:55 of the 8 hours have passed, which leaves 1 minute 5 seconds. Two minutes more go 55
    // seconds past the end, and the button must unlock by itself while the screen stays open.
    engine::Clock::Advance(std::chrono::hours(7) + std::chrono::minutes(58) + std::chrono::seconds(55));
    rig.driver.Seconds(0.1f);
    EXPECT_EQ(ui.rewardADLimitTime->text(), "00:01:05");
    engine::Clock::Advance(std::chrono::minutes(2));
    rig.driver.Seconds(0.1f);
    EXPECT_TRUE(ui.rewardAD->interactable());
    EXPECT_FLOAT_EQ(ui.rewardADGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(ui.rewardADLimitTimeGroup->alpha, 0.0f);
    // The fixed time is global and would otherwise carry over into tests that run later in the
    // same process.
    engine::Clock::UseSystem();
}

// Below the cap the watched advert adds its owner points, and only those.
TEST(Achievement, TheAdvertBelowTheCapAddsItsOwnerPointsAndNothingElse) {
    AchievementRig rig;
    UserSaveData& player = rig.Player();
    player.tutorialFlags |= static_cast<int32_t>(TutorialType::Achievement);
    player.playerExp = player.playerTargetExp = 4000;  // the highest level, below the cap
    rig.Open();
    // Taken after opening, so anything the screen changes on its way in is not blamed on the
    // advert.
    const userdatatest::Slots before = userdatatest::Held();
    rig.Press("RewardADButton");
    rig.Press("Yes");
    rig.driver.Seconds(2.0f);
    // Compares everything the player holds, not just the points. A bone, a room or any other gain
    // beside the 50 would add an entry and fail.
    EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), (userdatatest::Slots{{"owner points", 50}}));
    EXPECT_EQ(player.playerExp, 4050) << "the bar shows the new points";
}
