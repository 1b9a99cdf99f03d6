// The disc competition's rules: points, ranks, the clock (hidden scores, time-up, a manual quit),
// the opponents' lottery and disc levels, the menu's clock and ranks, the score cards and the
// reward the reward window pays.
#include <set>

#include <gtest/gtest.h>

#include "content/master/Master.h"
#include "disc/DiscMenuController.h"
#include "disc/FlyingDiskController.h"
#include "disc/FlyingDiskGameManager.h"
#include "disc/RewardWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using Match = FlyingDiskGameManager::MatchState;
using Class = FlyingDiskClassSettings::FlyingDiskClass;

namespace {

// Stand-ins for the three competitors' managers: the match only compares them.
const auto* const kPlayer = reinterpret_cast<const FlyingDiskManager*>(0x10);
const auto* const kFirst = reinterpret_cast<const FlyingDiskManager*>(0x20);
const auto* const kSecond = reinterpret_cast<const FlyingDiskManager*>(0x30);

// Builds a match as it stands at the start: the clock at the limit, the player in slot 0 and the
// opponents in slots 1 and 2. The two entries of enemyFinish are set by hand so that AllFinished
// has both opponents to wait for.
Match ThreeCompetitors(float limit = 180.0f) {
    Match m;
    m.remainTime = limit;
    m.Add(kPlayer, 0);
    m.Add(kFirst, 1);
    m.Add(kSecond, 2);
    m.enemyFinish = {false, false};
    return m;
}

// Steps the engine by fixed sixtieths of a second, so that a test's waiting is counted in frames
// and does not depend on how fast the machine runs.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

}  // namespace

// AddPoints answers with the competitor's new total, or with -1 when it refuses the points, so the
// return value alone tells a catch worth nothing (30 stays 30) from a rejected one.
TEST(DiscGameMatch, CatchesAddUpPerCompetitorUntilTimeUpAndOnlyForManagersOfTheMatch) {
    Match m = ThreeCompetitors();
    EXPECT_EQ(m.AddPoints(kPlayer, 10), 10);
    EXPECT_EQ(m.AddPoints(kPlayer, 20), 30);
    EXPECT_EQ(m.AddPoints(kSecond, 5), 5);
    EXPECT_EQ(m.AddPoints(kPlayer, 0), 30) << "a catch worth nothing leaves the total";
    // An address that was never added to the match, so looking it up finds no competitor.
    const auto* stranger = reinterpret_cast<const FlyingDiskManager*>(0x40);
    EXPECT_EQ(m.AddPoints(stranger, 50), -1);
    // The clock is set directly, without Advance: the remaining time by itself closes the scoring,
    // and no time-up step has to come first.
    m.remainTime = 0.0f;
    EXPECT_EQ(m.AddPoints(kFirst, 50), -1) << "a catch after time-up adds nothing";
    // The stored totals are read as well, because a refusal that answered -1 but still added the
    // 50 would pass the check above.
    EXPECT_EQ(m.Find(kFirst)->points, 0);
    EXPECT_EQ(m.Find(kPlayer)->points, 30);
}

// The player's rank is the number of opponents with strictly more points. With 5 against 5 and 10
// the tie does not count and the 10 does, which gives rank 1; with 10 against 10 and 10 nobody is
// ahead, which gives rank 0.
TEST(DiscGameMatch, ThePlayerRanksAboveEveryOpponentWithTheSamePoints) {
    const struct {
        int player, first, second, rank;
    } cases[] = {{0, 0, 0, 0}, {10, 10, 10, 0}, {10, 5, 0, 0}, {5, 10, 0, 1}, {5, 5, 10, 1},
                 {0, 5, 5, 2},  {10, 20, 30, 2}, {30, 30, 40, 1}};
    for (const auto& c : cases) {
        // Each row needs a fresh match, since AddPoints adds to what the competitor already has.
        Match m = ThreeCompetitors();
        m.AddPoints(kPlayer, c.player);
        m.AddPoints(kFirst, c.first);
        m.AddPoints(kSecond, c.second);
        EXPECT_EQ(m.Rank(), c.rank) << c.player << " " << c.first << " " << c.second;
    }
}

// Advance reports hiding and time-up as events of a single step and not as lasting states, so the
// test counts the steps that carry them over a whole match.
TEST(DiscGameMatch, TheClockHidesTheScoresOnceAndEndsOnceAtZero) {
    Match m = ThreeCompetitors();
    int hidden = 0, timeups = 0, frames = 0;
    float hiddenAt = -1.0f;
    // At 0.1 s a step, 180 s take about 1800 steps; the frame limit is there to end the loop if
    // the clock ever stopped going down.
    while (m.remainTime > 0.0f && frames < 100000) {
        const Match::Step step = m.Advance(0.1f, 30);
        ++frames;
        if (step.hidden) {
            ++hidden;
            // Read after the step, so this is the time left once the threshold has been crossed.
            hiddenAt = m.remainTime;
        }
        if (step.timeup) ++timeups;
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_LT(hiddenAt, 30.0f);
    // One step of 0.1 s from 30 s or just above lands no lower than 29.9; the further tenth leaves
    // room for the rounding that builds up over 1500 subtractions.
    EXPECT_GT(hiddenAt, 29.8f) << "in the frame that crosses 30 s";
    EXPECT_EQ(timeups, 1);
    EXPECT_FLOAT_EQ(m.remainTime, 0.0f);
    // One step more on a finished match: time-up must not be reported again, or whatever follows
    // the end of a match would run twice.
    const Match::Step after = m.Advance(0.1f, 30);
    EXPECT_FALSE(after.timeup || after.hidden);
    EXPECT_FLOAT_EQ(m.remainTime, 0.0f) << "never below 0";

    // This clock starts at 20 s, already below the threshold, so no step ever crosses 30 s from
    // above. Hiding depends on the crossing and not on the time being low.
    Match shortMatch = ThreeCompetitors(20.0f);
    bool everHidden = false;
    while (shortMatch.remainTime > 0.0f) everHidden |= shortMatch.Advance(0.5f, 30).hidden;
    EXPECT_FALSE(everHidden) << "a match shorter than the hidden time never hides";
}

// With manualQuit set, the next Advance drops the clock from 179 s straight to 0. That jump passes
// both the hiding threshold and the end, yet neither may be reported, so a caller can tell a quit
// from a match that ran out.
TEST(DiscGameMatch, AManualQuitStopsTheClockWithoutTimeUp) {
    Match m = ThreeCompetitors();
    m.Advance(1.0f, 30);
    m.manualQuit = true;
    const Match::Step step = m.Advance(1.0f, 30);
    EXPECT_FLOAT_EQ(m.remainTime, 0.0f);
    EXPECT_FALSE(step.timeup);
    EXPECT_FALSE(step.hidden);
    EXPECT_EQ(DiscMenuController::FormatTime(m.remainTime), "0:00.000");
}

// The finish flags are separate from the clock: the full 180 s are still left here, and
// AllFinished looks at the player's flag and those of both opponents.
TEST(DiscGameMatch, EveryCompetitorMustFinishAndAnEmptySlotCountsAsFinished) {
    Match m = ThreeCompetitors();
    m.playerFinish = true;
    EXPECT_FALSE(m.AllFinished());
    m.enemyFinish = {true, false};
    EXPECT_FALSE(m.AllFinished());
    m.enemyFinish = {true, true};
    EXPECT_TRUE(m.AllFinished());
    // A match to which nobody was added, so there is no opponent whose finish could hold it up.
    Match alone;
    alone.playerFinish = true;
    EXPECT_TRUE(alone.AllFinished()) << "without opponent slots the player's finish ends it";
}

// FormatTime writes minutes, two digits of seconds and three of milliseconds. CheckRank answers
// with the place of each competitor, in the order the points were given.
TEST(DiscGameMatch, TheMenuShowsTheClockAndRanksEqualPointsByCompetitorOrder) {
    EXPECT_EQ(DiscMenuController::FormatTime(180.0f), "3:00.000");
    EXPECT_EQ(DiscMenuController::FormatTime(75.5f), "1:15.500");
    // The time is rounded to whole milliseconds before it is split up: 29.9996 s becomes 30000 ms
    // and the carry reaches the seconds. Rounding the fraction alone would leave 1000 ms beside 29
    // s.
    EXPECT_EQ(DiscMenuController::FormatTime(29.9996f), "0:30.000");
    EXPECT_EQ(DiscMenuController::FormatTime(0.042f), "0:00.042");
    using Points = std::array<int, 3>;
    EXPECT_EQ(DiscMenuController::CheckRank({10, 10, 5}), (Points{0, 1, 2}));
    // Entry i is the place of competitor i, not the competitor in place i: the one with 5 points
    // comes last (2), and the two with 10 take 0 and 1 by their order. Equal points never share a
    // place here, unlike in MatchState::Rank.
    EXPECT_EQ(DiscMenuController::CheckRank({5, 10, 10}), (Points{2, 0, 1}));
    EXPECT_EQ(DiscMenuController::CheckRank({0, 0, 0}), (Points{0, 1, 2}));
    EXPECT_EQ(DiscMenuController::CheckRank({1, 3, 2}), (Points{2, 0, 1}));
}

TEST(DiscGameMatch, MusicAndTrophiesGoByClass) {
    EXPECT_EQ(FlyingDiskGameManager::TrophyName(Class::BEGINNER), "st_trophy_00");
    EXPECT_EQ(FlyingDiskGameManager::TrophyName(Class::MASTER), "st_trophy_04");
    // A value beyond the five classes has no music and must give null instead of reading past the
    // known ones.
    EXPECT_EQ(FlyingDiskGameManager::GameMusic(static_cast<Class>(7)), nullptr);
}

// ---- the opponents

struct DiscGameOpponents : userdatatest::UserDataTest {
    // Fills the dog master with eight dogs whose id tells their class by its thousands: 1xxx
    // beginners, 2xxx amateurs, 4xxx professionals, 5xxx masters. No id starts with 3, which
    // leaves the semi-professional class empty.
    void SetUp() override {
        UserDataTest::SetUp();
        Json rows = Json::array(), texts = Json::array();
        // Beginners: two owners; amateurs: one owner only; nobody in the semi-professional class.
        const std::pair<int, const char*> dogs[] = {{1001, "Ken"}, {1002, "Ken"}, {1003, "Mia"}, {1004, "Mia"},
                                                    {2001, "Sora"}, {2002, "Sora"}, {4001, "Rin"}, {5001, "Aki"}};
        for (const auto& [id, owner] : dogs) {
            // The owner stands in the text table and not in the dog's row, and the shared text id
            // joins the two. A wrong id would leave the lottery without the owners it has to
            // compare.
            const std::string textId = "rival_" + std::to_string(id);
            rows.push_back({{"id", id}, {"dogType", 1}, {"textId", textId}});
            texts.push_back({{"id", textId}, {"owner_en", owner}, {"name_en", "Dog " + std::to_string(id)}});
        }
        // A fatal failure in SetUp keeps the test body from running, so no test draws from a
        // master that was not built.
        ASSERT_TRUE(Master::DiscGameDogs::BuildFromJson(Language::en, rows, texts));
    }
};

// The beginners have two owners with two dogs each, so a valid pair is always one of Ken's dogs
// and one of Mia's.
TEST_F(DiscGameOpponents, TheTwoOpponentsComeFromTheClassAndNeverShareAnOwner) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        FlyingDiskGameManager::EnemyParam weak, strong;
        FlyingDiskGameManager::LotteryEnemyDogs(Class::BEGINNER, weak, strong);
        // Both must be checked before the loop goes on, because the next lines read through them.
        ASSERT_TRUE(weak && strong);
        EXPECT_NE(weak->_.owner, strong->_.owner);
        for (const auto& row : {weak, strong}) {
            EXPECT_GE(row->_.id, 1000);
            EXPECT_LT(row->_.id, 2000);
            seen.insert(row->_.id);
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "every beginner is drawn in time";
}

// Both amateur dogs belong to Sora. Once one is drawn, no dog of another owner is left, and the
// second opponent stays empty instead of breaking the owner rule.
TEST_F(DiscGameOpponents, AClassWithoutTwoOwnersGetsNoSecondOpponentAndAnUnknownClassTakesEveryDog) {
    FlyingDiskGameManager::EnemyParam weak, strong;
    FlyingDiskGameManager::LotteryEnemyDogs(Class::AMATUER, weak, strong);
    ASSERT_TRUE(weak);
    EXPECT_EQ(weak->_.owner, "Sora");
    EXPECT_FALSE(strong);
    // The same two variables are passed again while weak still holds Sora's dog, so this also
    // shows that a draw from an empty class clears what the caller had.
    FlyingDiskGameManager::LotteryEnemyDogs(Class::SEMIPROFESSIONAL, weak, strong);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(strong);
    std::set<int> classes;
    for (int draw = 0; draw < 200; ++draw) {
        FlyingDiskGameManager::LotteryEnemyDogs(static_cast<Class>(9), weak, strong);
        ASSERT_TRUE(weak && strong);
        // Dividing by 1000 gives the class digit, so 4001 counts as 4. The possible digits are 1,
        // 2, 4 and 5.
        classes.insert(weak->_.id / 1000);
    }
    EXPECT_GT(classes.size(), 2u);
}

// The range is given in levels counted from 1, both ends included, while the result counts from 0:
// 1 to 3 becomes 0 to 2, and 4 to 4 can give nothing but 3.
TEST(DiscGameLevels, ARangeOfOneToThreeGivesLevelsZeroToTwo) {
    std::set<int> levels;
    for (int draw = 0; draw < 300; ++draw) levels.insert(FlyingDiskGameController::DrawDiscLevel(1, 3));
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(FlyingDiskGameController::DrawDiscLevel(4, 4), 3);
}

// The opponent's row is turned into the loader's parameters. In the accessory list the body item
// comes before the neck item, and slots without an item hold -1.
TEST(DiscGameLevels, AnOpponentLoadsAsADogOfItsRow) {
    DiscGameDogsParam row;
    row.dogType = DogType::LabradorRetriever;
    row.color = 3;
    row.neck = 4;
    row.body = 2;
    const AnimalUtils::DressedLoader::Param p = FlyingDiskGameController::EnemyLoaderParam(row);
    EXPECT_EQ(p.animal, Animal::Dog);
    EXPECT_EQ(p.animalType, static_cast<int>(DogType::LabradorRetriever));
    EXPECT_EQ(p.color, 3);
    EXPECT_EQ(p.AccesoryIds(), (std::array<int, 6>{2, 4, -1, -1, -1, -1}));
}

// ---- the score cards

TEST(DiscGameScoreCard, AHiddenCardKeepsCountingAndShowsTheLastRankWhenRevealed) {
    // The card is put together by hand, with the rank images in the order first, second, third, so
    // that a rank can serve as the index of its image.
    engine::GameObject* object = engine::GameObject::Create("PetInfoPoint");
    auto* card = object->AddComponent<PetInfoPoint>();
    card->_score = engine::Ref<engine::Text>(engine::GameObject::Create("Score", object)->AddComponent<engine::Text>());
    card->_name = engine::Ref<engine::Text>(engine::GameObject::Create("Name", object)->AddComponent<engine::Text>());
    std::vector<engine::GameObject*> images;
    for (const char* r : {"1st", "2nd", "3rd"}) {
        images.push_back(engine::GameObject::Create(r, object));
        card->_rankImg.emplace_back(images.back());
    }
    // The first image stays on, so the check after the reveal shows that the card itself switches
    // it off.
    images[1]->SetActive(false);
    images[2]->SetActive(false);
    Frames(1);
    card->SetName("Momo");
    card->SetPoint(10);
    EXPECT_EQ(card->_score->text(), "10");
    EXPECT_EQ(card->_name->text(), "Momo");

    // Score and rank are hidden separately, so both calls are needed here and both again for the
    // reveal.
    card->HideScore(true);
    card->HideRank(true);
    EXPECT_EQ(card->_score->text(), PetInfoPoint::HIDDEN_SCORE);
    for (auto* image : images) EXPECT_FALSE(image->activeSelf());
    // The card goes on counting behind the placeholder, 10 and 20 making 30. Of the two ranks set
    // meanwhile, the later one must win on the reveal.
    card->AddPoint(20);
    card->SetRank(PetInfoPoint::Rank::Rank_2nd);
    card->SetRank(PetInfoPoint::Rank::Rank_3rd);
    EXPECT_EQ(card->_score->text(), PetInfoPoint::HIDDEN_SCORE) << "hidden scores are not drawn";
    for (auto* image : images) EXPECT_FALSE(image->activeSelf());

    card->HideScore(false);
    card->HideRank(false);
    EXPECT_EQ(card->Point(), 30);
    EXPECT_EQ(card->_score->text(), "30");
    EXPECT_FALSE(images[0]->activeSelf());
    EXPECT_FALSE(images[1]->activeSelf());
    EXPECT_TRUE(images[2]->activeSelf());
}

// ---- the reward

struct DiscGameReward : userdatatest::UserDataTest {
    // The dog that receives the experience. It belongs to the current user data and has to be
    // fetched again after UserData::Init.
    AnimalDataAccessorPtr dog;
    void SetUp() override {
        UserDataTest::SetUp();
        // The daily limit is far above the 30 points of experience a win gives, so it cuts no
        // payment in these tests.
        userdatatest::StoreTable("AnimalControlParam", userdatatest::ControlTable({{"expLimitPerDay", 100000}}));
        // The corrections are zero, so a payment equals the base values of its row.
        userdatatest::StoreTable("LevelTableParam",
                                 Json{{"exp", {1000, 1000}}, {"pointCorrect", {0.0}}, {"ticketCorrect", {0.0}}});
        Json points = Json::array();
        for (int c = 0; c < 5; ++c)
            for (int rank = 0; rank < 3; ++rank)
                points.push_back({{"type", 6}, {"param0", c}, {"param1", rank}, {"expBase", Exp(rank)},
                                  {"pointBase", Points(c, rank)}, {"ticketCount", Tickets(c, rank)}, {"ticketBase", 1.0}});
        userdatatest::StoreTable("PointTableParam", points);
        Json discs = Json::array();
        // Of a level above 0: not among a new game's first discs.
        for (int c = 0; c < 5; ++c) discs.push_back({{"id", 21 + c}, {"lv", 1}, {"durable", Durable(c)}});
        userdatatest::BuildMaster<Master::Disc>(discs);
        dog = FirstPet();
        dog->Data().animal = Animal::Dog;
    }
    // The rows' values, each class and rank its own.
    static int Exp(int rank) { return 30 - 10 * rank; }
    // No two rows share a value: the beginners get 100, 70 and 40, the masters 500, 470 and 440. A
    // payment from the wrong row therefore shows in the amount.
    static int Points(int c, int rank) { return 100 * (c + 1) - 30 * rank; }
    static int Tickets(int c, int rank) { return c + 1 + 5 * rank; }
    static int Durable(int c) { return 6 + c; }
    static UserSaveData& Player() { return UserData::GetUserData().Data(); }
    // Gives 0 for a disc the player does not own, so counts before and after a win can be compared
    // without a special case.
    static int Discs(int id) {
        for (const ToySaveData& d : UserData::GetDiscDataList())
            if (d.id == id) return d.count;
        return 0;
    }
};

// The class level rises from 0 to 1 with the first win and stays there when the same class is won
// again, while points and disc are paid each time.
TEST_F(DiscGameReward, AWinPaysTheRankAndOpensTheNextClassOnce) {
    const int held = Discs(21), points = Player().point;
    const UserData::AddReward first = RewardWindow::PayReward(Class::BEGINNER, dog, 0);
    EXPECT_EQ(first.point, 100);
    EXPECT_EQ(Player().point, points + 100);
    EXPECT_EQ(dog->Data().exp, 30);
    EXPECT_EQ(Player().discGameLv, 1);
    EXPECT_EQ(Discs(21), held + 1);

    RewardWindow::PayReward(Class::BEGINNER, dog, 0);
    EXPECT_EQ(Player().discGameLv, 1) << "a second win opens nothing more";
    EXPECT_EQ(Discs(21), held + 2) << "but gives the victory disc again";
    EXPECT_EQ(Player().point, points + 200);
}

TEST_F(DiscGameReward, OtherRanksPayLessAndTheMasterWinOpensNothing) {
    const size_t discs = UserData::GetDiscDataList().size();
    const int held = Discs(25);
    // Professional is class 3 and third place is rank 2, so the row pays 400 - 60 = 340 points.
    const UserData::AddReward third = RewardWindow::PayReward(Class::PROFESSIONAL, dog, 2);
    EXPECT_EQ(third.point, 340);
    EXPECT_EQ(dog->Data().exp, 10);
    EXPECT_EQ(Player().discGameLv, 0);
    EXPECT_EQ(UserData::GetDiscDataList().size(), discs) << "no disc below the first place";

    // There is no class above master: the win sets its flag and gives disc 25, but the level stays
    // where it was.
    RewardWindow::PayReward(Class::MASTER, dog, 0);
    EXPECT_TRUE(UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::FirstVictoryMaster)));
    EXPECT_EQ(Player().discGameLv, 0);
    EXPECT_EQ(Discs(25), held + 1);
}

TEST_F(DiscGameReward, TheWindowPaysAfterItsBannerAndShowsTheRewardOrNothingWithoutARecord) {
    engine::GameObject* object = engine::GameObject::Create("Reward1st");
    auto* window = object->AddComponent<RewardWindow>();
    auto text = [object](const char* name) {
        return engine::Ref<engine::Text>(engine::GameObject::Create(name, object)->AddComponent<engine::Text>());
    };
    window->_conventionLevelText = text("Heading");
    window->_addMoney = text("Money");
    window->_addTicket = text("Ticket");
    window->_discName = text("DiscName");
    // The banner starts switched off and is the single entry of the ranking list, so it belongs to
    // rank 0.
    engine::GameObject* banner = engine::GameObject::Create("Banner", object);
    banner->AddComponent<DiscResultAnimation>();
    banner->SetActive(false);
    window->_resultRanking = {engine::Ref<engine::GameObject>(banner)};
    Frames(1);

    int shown = 0;
    window->SetReward(Class::BEGINNER, dog, 0, "Champion disc 1", nullptr, [&shown] { ++shown; });
    Frames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(banner->activeSelf()) << "the banner is put away once it has played";
    EXPECT_EQ(window->_addMoney->text(), "100");
    EXPECT_EQ(window->_addTicket->text(), std::to_string(Tickets(0, 0)));
    EXPECT_EQ(window->_discName->text(), "Champion disc 1");
    EXPECT_EQ(Player().discGameLv, 1);
    const int points = Player().point;

    // Without a dog's record the callback must still come, or whoever waits for the window would
    // hang. Rank 1 has no banner in the list here, and that must not hold it up either.
    window->SetReward(Class::BEGINNER, nullptr, 1, "", nullptr, [&shown] { ++shown; });
    Frames(2);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(window->_addMoney->text(), "0");
    EXPECT_FALSE(window->_discName->gameObject()->activeSelf());
    EXPECT_EQ(Player().point, points) << "nothing is paid without a record";
}

// Every class and rank pays its own row, the tickets into the kind the room chose for the
// competition; a win adds that class's own victory disc, new and unworn, and sets that class's own
// flag only.
TEST_F(DiscGameReward, EachClassAndRankPaysItsRowIntoTheChosenTicketKindAndAWinItsOwnDiscAndFlag) {
    using userdatatest::Slots;
    for (int c = 0; c < 5; ++c)
        for (int rank = 0; rank < 3; ++rank) {
            // Starts each of the fifteen cases from new user data, since levels, flags and discs
            // from the case before would change what a win does.
            UserData::Init();
            dog = FirstPet();
            dog->Data().animal = Animal::Dog;
            // Mixes class and rank so that neither alone decides the kind: class 2 in second place
            // gives 3 % 3 = 0.
            const int kind = (c + rank) % 3;
            // The kind is chosen before the holdings are recorded, so the choice itself cannot
            // show up as a change.
            UserData::GameRewardTicket(static_cast<TicketType>(kind));
            const Slots before = userdatatest::Held();
            const UserData::AddReward reward = RewardWindow::PayReward(static_cast<Class>(c), dog, rank);
            // The complete list of expected changes; anything else that moved fails the
            // comparison. Class 2 in second place expects 270 points, 8 tickets of kind 0 and 20
            // experience.
            Slots paid{{"points", Points(c, rank)},
                       {"ticket " + std::to_string(kind), Tickets(c, rank)},
                       {"exp " + std::to_string(dog->Id()), Exp(rank)}};
            if (rank == 0) {
                const std::string disc = "disc " + std::to_string(21 + c);
                paid[disc] = 1;
                paid[disc + " durability"] = Durable(c);
            }
            const std::string where = "class " + std::to_string(c) + ", rank " + std::to_string(rank);
            EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), paid) << where;
            EXPECT_EQ(reward.point, Points(c, rank)) << where;
            EXPECT_EQ(reward.ticketType, static_cast<TicketType>(kind)) << where;
            EXPECT_EQ(reward.ticketCount, Tickets(c, rank)) << where;
            for (int f = 0; f < 5; ++f)
                EXPECT_EQ(UserData::GetUserData().IsOnEventFlag(Bits(UserData::GAME_VICTORY_FLAGS[static_cast<size_t>(f)])),
                          rank == 0 && f == c)
                    << where << ", flag of class " << f;
            // A win raises the level by one step from 0, whichever class was won: a professional
            // win also gives 1, not 4. The master win gives none.
            EXPECT_EQ(Player().discGameLv, rank == 0 && c < 4 ? 1 : 0) << where;
        }
}
