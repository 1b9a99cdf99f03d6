/*
 * Runs the toy chase frame by frame with a headless cat and a headless dog, then tests the parts
 * that need no motion: the speed lottery, the count of likes and the rewards. The chase tests
 * share a fixture that installs the move, waits until it is ready and returns it; the test then
 * hands over a toy with a callback that reports the end of the chase. The reward tests store small
 * tables first, call GiveReward directly and compare what the pet's record or the user's holdings
 * gained. The chase and lottery tests seed the random generator before they draw.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/master/ItemParams.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "pet/PetMotionFixture.h"
#include "save/AnimalDataAccessor.h"
#include "toys/CatchToyAnimal.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"
#include "toys/CatToyFeatherAnimal.h"
#include "userdata/Holdings.h"
#include "userdata/UserDataFixture.h"
#include "ToyWorld.h"

using Morvane::Animal;
using Morvane::AnimalDataAccessor;
using Morvane::CatchToyAnimal;
using Morvane::CatchToyMoveSettings;
using pettest::FramesUntil;
using pettest::HeadlessPet;

namespace {

// Owns the record that the installed move works with. It stays null until Install has run, so a
// test calls Install before it touches the record or the move.
class ToyChasingPet : public pettest::PetMotionTest {
protected:
    // A pet with a nose bone, its record, and the toy-chasing move installed at its position.
    CatchToyAnimal* Install(HeadlessPet& pet, Animal animal, int breed) {
        // The nose hangs under the pet object because the dog test later looks it up there by
        // name, to check who holds the toy.
        engine::GameObject* nose = engine::GameObject::Create("Nose", pet.object);
        nose->transform()->localPosition({0, 0.2f, 0.25f});
        record = std::make_shared<AnimalDataAccessor>(7);
        record->Data().animal = animal;
        record->Data().typeInAnimal = breed;
        CatchToyAnimal* move = nullptr;
        // The lambda writes to the local move by reference, so Install has to keep ticking until
        // it has run.
        pet.manager->ChangeAnimalMove<CatchToyAnimal>([&](CatchToyAnimal* m) {
            move = m;
            m->SetCatchToyAnimal(record, 0, glm::vec3(0));
        });
        // The null check comes first because the move does not exist until the change callback has
        // fired. This is an EXPECT because a gtest ASSERT cannot be used in a function that
        // returns a value; callers check the returned pointer with ASSERT_NE.
        EXPECT_LT(FramesUntil([&] { return move && move->IsReadyCatch(); }), 120);
        pettest::Frames(30);
        return move;
    }
    std::shared_ptr<AnimalDataAccessor> record;
};

}  // namespace

TEST_F(ToyChasingPet, ACatChasesTheLyingToyPouncesStrikesItAwayOnceAndAsksForANewDraw) {
    engine::Random::InitState(3);
    toytest::Floor();
    HeadlessPet pet;
    CatchToyAnimal* cat = Install(pet, Animal::Cat, 0);
    ASSERT_NE(cat, nullptr);
    // The ball lies about 2 m from the pet's base, so the cat has to run before it can strike.
    auto* ball = toytest::MakeToy(glm::vec3(0.3f, 0.05f, 2.0f));
    pettest::Frames(2);

    // A counter rather than a flag, so that a finish reported twice would fail the check for
    // exactly 1.
    int finished = 0;
    bool relottery = false;
    cat->DecideCatchToy(ball, nullptr, [&](engine::GameObject* who, bool again) {
        EXPECT_EQ(who, pet.object);
        ++finished;
        relottery = again;
    });
    // The wait ends on the first frame that reports the strike, so the speed below is read before
    // the ball has had time to slow down.
    int frames = FramesUntil([&] { return cat->IsPunched(); }, 900);
    ASSERT_LE(frames, 900) << "the cat never struck the toy";
    EXPECT_FALSE(ball->IsCatched()) << "a cat never catches";
    EXPECT_GT(glm::length(toytest::Body(ball)->velocity()), 2.0f) << "the strike knocks the ball away";
    // The strike and the end of the chase are separate events: the finish callback may come some
    // frames later and gets its own limit.
    ASSERT_LE(FramesUntil([&] { return finished > 0; }, 300), 300);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(relottery) << "a chase without the toy asks the play for a new draw";
    EXPECT_TRUE(cat->IsPunched());
}

TEST_F(ToyChasingPet, ADogPicksTheToyUpAfterThePickupHasRunAndCarriesItBackToItsBase) {
    engine::Random::InitState(5);
    toytest::Floor();
    HeadlessPet pet("Dog");
    CatchToyAnimal* dog = Install(pet, Animal::Dog, 2);
    ASSERT_NE(dog, nullptr);
    auto* ball = toytest::MakeToy(glm::vec3(0.0f, 0.05f, 1.8f));
    // Index 2 is the breed given to Install, so this is the entry the dog has to pick. Its 0.35 is
    // the value expected back from GetJawValue at the end.
    ball->CatchStatus_Dogs[2] = {0.35f, {0, -0.05f, 0.05f}, {0, 0, 0}};
    pettest::Frames(2);

    int finished = 0, caught = 0;
    // Starts as true, the opposite of the expected result, so the check for false passes only if
    // the callback has written it.
    bool relottery = true;
    // Adds 1 only when the event names this ball, so an event for another toy would leave the
    // count short.
    dog->RegisterCatchedEvent([&](engine::GameObject*, Morvane::CatchObjectToy* toy) { caught += toy == ball; });
    dog->DecideCatchToy(ball, nullptr, [&](engine::GameObject*, bool again) {
        ++finished;
        relottery = again;
    });
    // A negative time means not seen yet. The predicate below runs again and again, and the sign
    // test makes it keep the first moment of each event.
    float pickupAt = -1.0f, caughtAt = -1.0f;
    int frames = FramesUntil([&] {
        if (pickupAt < 0.0f && pet.In("Idle_PickUp")) pickupAt = engine::Time::time();
        if (caughtAt < 0.0f && ball->IsCatched()) caughtAt = engine::Time::time();
        return finished > 0;
    }, 1800);
    ASSERT_LE(frames, 1800) << "the dog never came back";
    ASSERT_GE(pickupAt, 0.0f) << "a lying toy is picked up";
    ASSERT_GE(caughtAt, 0.0f);
    // Both times are sampled once per frame, so their difference may fall one frame short: the
    // bound is 0.43 - 0.0167, about 0.413 s. There is no upper bound here.
    EXPECT_GT(caughtAt - pickupAt, 0.43f - 1.0f / 60.0f) << "the mouth closes 0.43 s into the pickup";
    EXPECT_EQ(caught, 1);
    EXPECT_FALSE(relottery);
    EXPECT_TRUE(ball->IsCatchedMine(pet.object->transform()->FindDeep("Nose"))) << "carried in the mouth";
    EXPECT_LT(glm::length(pet.Position() - glm::vec3(0)), 0.3f) << "back at its base";
    EXPECT_FLOAT_EQ(dog->GetJawValue(), 0.35f);
    // Letting go has to clear both sides: the ball no longer counts as caught and the dog no
    // longer follows it.
    dog->DoReleaseObject();
    EXPECT_FALSE(ball->IsCatched());
    EXPECT_EQ(dog->FollowToy(), nullptr);
}

TEST(CatchToyMoveSettings, TheSpeedPatternLotteryFollowsTheWeightsOfTheLevelsTable) {
    CatchToyMoveSettings settings;
    // Each pattern holds a speed range, a shout flag and a pounce chance in percent. The two
    // ranges do not overlap, so the returned speed alone tells which pattern was drawn.
    settings.MovePatternTable = {{{1.0f, 1.2f}, true, 100.0f}, {{2.0f, 2.5f}, false, 0.0f}};
    // Each entry is a pattern index and its weight. Pattern 1 has 3 of the total 4, so about 3000
    // of the 4000 draws should be fast.
    settings.MoveSettingsTable_Lv0 = {{0, 1.0f}, {1, 3.0f}};
    settings.MoveSettingsTable_Lv4 = {{1, 1.0f}, {5, 1.0f}};  // pattern 5 does not exist
    engine::Random::InitState(11);
    int fast = 0, shouts = 0, pounces = 0;
    for (int i = 0; i < 4000; ++i) {
        bool shout, pounce;
        float mps = settings.GetMoveParameter(-3, shout, pounce);  // clamped to level 0
        if (mps >= 2.0f) {
            ++fast;
            EXPECT_LE(mps, 2.5f);
            EXPECT_FALSE(shout || pounce);
        } else {
            EXPECT_GE(mps, 1.0f);
            EXPECT_LE(mps, 1.2f);
            shouts += shout;
            pounces += pounce;
        }
    }
    // The spread of such a share over 4000 draws is about 0.007, so 0.03 leaves room for chance
    // but would still catch equal weights, which give 0.5.
    EXPECT_NEAR(fast / 4000.0, 0.75, 0.03) << "weights 1 : 3";
    EXPECT_EQ(shouts, 4000 - fast);
    EXPECT_EQ(pounces, 4000 - fast) << "a 100 % pounce always pounces";

    int fallback = 0;
    for (int i = 0; i < 2000; ++i) {
        bool shout, pounce;
        float mps = settings.GetMoveParameter(9, shout, pounce);  // clamped to level 4
        if (mps < 2.0f) {
            ++fallback;
            EXPECT_GE(mps, 0.5f);
            EXPECT_LE(mps, 1.0f);
            EXPECT_FALSE(shout || pounce);
        }
    }
    // The entry for the missing pattern keeps its weight in the draw: 1 of 2, so about 1000 of the
    // 2000 draws end in the fallback.
    EXPECT_NEAR(fallback / 2000.0, 0.5, 0.04) << "a missing pattern falls back to 0.5..1 m/s";

    for (int level : {1, 2, 3}) {  // empty tables
        float mps = settings.GetMoveParameter(level);
        EXPECT_GE(mps, 0.5f);
        EXPECT_LE(mps, 1.0f);
    }
}

TEST(CatchToyAnimal, LikesCountTheFavouriteThrowTheTopLevelAndTheToysTypeAndFeature) {
    using Morvane::ThrowToyType;
    using Morvane::ToyFeature;
    using Morvane::ToyThrowType;
    // The toy is the same in each case, a Ball with Sound; the favourites, the level and the throw
    // flag vary. The first case scores throw, type and feature, which makes 3; the last one adds
    // the top level for 4.
    struct Case {
        ToyThrowType favouriteThrow;
        ThrowToyType favouriteType;
        ToyFeature favouriteFeature;
        int lv;
        // True matches a favourite throw of Normal and false one of High, as the first three cases
        // show by changing one value at a time.
        bool posiNega;
        int likes;
    } cases[] = {
        {ToyThrowType::Normal, ThrowToyType::Ball, ToyFeature::Sound, 1, true, 3},
        {ToyThrowType::Normal, ThrowToyType::Ball, ToyFeature::Sound, 1, false, 2},
        {ToyThrowType::High, ThrowToyType::Ball, ToyFeature::Sound, 1, false, 3},
        {ToyThrowType::High, ThrowToyType::Bone, ToyFeature::Simple, 5, true, 1},
        {ToyThrowType::High, ThrowToyType::Bone, ToyFeature::Simple, 7, true, 1},  // clamped to 4
        {ToyThrowType::High, ThrowToyType::Bone, ToyFeature::Simple, 4, true, 0},
        {ToyThrowType::Normal, ThrowToyType::Ball, ToyFeature::Sound, 6, true, 4},
    };
    for (const auto& c : cases) {
        Morvane::AnimalSaveData record;
        record.favoriteToyThrow = c.favouriteThrow;
        record.favoriteToyType = c.favouriteType;
        record.favoriteToyFeature = c.favouriteFeature;
        ThrowToyParam toy;
        toy.lv = c.lv;
        toy.type = ThrowToyType::Ball;
        toy.feature = ToyFeature::Sound;
        EXPECT_EQ(CatchToyAnimal::CountLikes(record, toy, c.posiNega), c.likes) << "lv " << c.lv;
    }
}

namespace {

using Morvane::Json;

// Gives the reward tests the user data fixture and a short way to write a row that pays
// experience.
struct ThrowRewards : userdatatest::UserDataTest {
    // A matching row pays expBase plus expAdd for each like, before the mood factor is applied.
    static Json Row(int type, int param0, int expBase, int expAdd) {
        return {{"type", type}, {"param0", param0}, {"param1", 0}, {"expBase", expBase}, {"expAdd", expAdd}};
    }
};

}  // namespace

TEST_F(ThrowRewards, TheCurrentPetEarnsTheToyRowOfItsClampedLevelAndThePraiseRowWhenStroked) {
    // The limit here and the level thresholds below are far above the 198 experience earned in
    // this test, so neither gets in the way of the sums.
    userdatatest::StoreTable("AnimalControlParam", userdatatest::ControlTable({{"expLimitPerDay", 100000}}));
    userdatatest::StoreTable("LevelTableParam", Json{{"exp", {100000, 100000}}, {"pointCorrect", {0.5}}, {"ticketCorrect", {0.0}}});
    userdatatest::StoreTable("PointTableParam", Json::array({Row(1, 4, 10, 2), Row(5, 0, 100, 0)}));
    auto record = FirstPet();
    record->Data().mood = Morvane::AnimalMood::Good;  // factor 1.5
    record->Data().favoriteToyThrow = Morvane::ToyThrowType::Normal;
    record->Data().favoriteToyType = Morvane::ThrowToyType::Ball;
    record->Data().favoriteToyFeature = Morvane::ToyFeature::Sound;
    ThrowToyParam toy;
    toy.lv = 7;  // level 4: one like, and the row of param0 4
    toy.type = Morvane::ThrowToyType::Ball;
    toy.feature = Morvane::ToyFeature::Simple;

    auto* move = engine::GameObject::Create("Pet")->AddComponent<CatchToyAnimal>();
    move->SetCatchToyAnimal(record, 0, glm::vec3(0));
    // The three flags are the throw flag used by CountLikes, whether the pet was stroked, and
    // whether it brought the toy. The last one is false here, and even the stroke pays no
    // experience.
    move->GiveReward(toy, true, true, false);
    EXPECT_EQ(record->Data().exp, 0) << "a pet that did not bring the toy earns no points";
    move->GiveReward(toy, true, false, true);
    // The likes are the Normal throw, the Ball type and the top level; the feature differs. That
    // gives 1.5 x 16 = 24.
    EXPECT_EQ(record->Data().exp, 24) << "1.5 x (10 + 3 likes x 2)";
    move->GiveReward(toy, true, true, true);
    // The record adds up over the calls: 24 from before, 24 for the toy again and 1.5 x 100 for
    // the praise row, 198 in all.
    EXPECT_EQ(record->Data().exp, 24 + 24 + 150) << "stroked as well: the praise row";

    auto* stranger = engine::GameObject::Create("Stray")->AddComponent<CatchToyAnimal>();
    stranger->GiveReward(toy, true, true, true);  // no record: no rewards, no crash
    EXPECT_EQ(stranger->GetAnimalType(), Morvane::CatchObjectToy::kHandHolder);
}

// Each toy, disc or feather level pays its own row of its own kind (a level above five the fifth
// row), and a stroke adds the praise row to a toy or disc; every row pays different points, so a row
// read for the wrong level or kind shows.
TEST_F(ThrowRewards, EachToyDiscAndFeatherLevelPaysItsOwnKindsRowAndAStrokeAddsThePraiseRow) {
    // With zero corrections a payout equals the row's pointBase, so the expected values need no
    // factor.
    userdatatest::StoreTable("LevelTableParam", Json{{"exp", {100000, 100000}}, {"pointCorrect", {0.0}}, {"ticketCorrect", {0.0}}});
    const int praise = 1000;
    // Toys pay 1 to 16, feathers 20 to 60, discs 100 to 500 and praise 1000, so no two rows share
    // a value and a sum with praise still shows which row was read.
    auto toyPoints = [](int row) { return 1 << row; };
    auto discPoints = [](int row) { return 100 * (row + 1); };
    auto featherPoints = [](int row) { return 20 + 10 * row; };
    Json rows = Json::array({{{"type", 5}, {"param0", 0}, {"param1", 0}, {"pointBase", praise}}});
    for (int row = 0; row < 5; ++row) {
        rows.push_back({{"type", 1}, {"param0", row}, {"param1", 0}, {"pointBase", toyPoints(row)}});
        rows.push_back({{"type", 4}, {"param0", row}, {"param1", 0}, {"pointBase", discPoints(row)}});
        rows.push_back({{"type", 3}, {"param0", row}, {"param1", 0}, {"pointBase", featherPoints(row)}});
    }
    userdatatest::StoreTable("PointTableParam", rows);
    const std::pair<int, int> levels[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 4}};  // level, row
    Json feathers = Json::array();
    // Feather ids are 30 plus the level, so an id can't be mistaken for a level. GiveReward takes
    // the id for a feather, which is why the master rows must exist before the loop.
    for (const auto& level : levels) feathers.push_back({{"id", 30 + level.first}, {"lv", level.first}});
    userdatatest::BuildMaster<Master::Feather>(feathers);
    auto record = FirstPet();
    auto* cat = engine::GameObject::Create("Cat")->AddComponent<CatchToyAnimal>();
    cat->SetCatchToyAnimal(record, 0, glm::vec3(0));
    auto* dog = engine::GameObject::Create("Dog")->AddComponent<Morvane::CatchToyAnimal_FlyingDisk>();
    dog->SetCatchToyAnimal(record, 0, glm::vec3(0));
    auto* teased = engine::GameObject::Create("Teased")->AddComponent<Morvane::CatToyFeatherAnimal>();
    teased->SetFeatherAnimal(nullptr, record);
    for (auto [lv, row] : levels) {
        // Comparing the holdings before and after one call leaves out what earlier calls paid, and
        // a change in another slot would fail the comparison too.
        const userdatatest::Slots before = userdatatest::Held();
        teased->GiveReward(30 + lv);
        EXPECT_EQ(userdatatest::Changed(before, userdatatest::Held()), (userdatatest::Slots{{"points", featherPoints(row)}}))
            << "feather of level " << lv;
        for (bool stroke : {false, true}) {
            const std::string where = "level " + std::to_string(lv) + (stroke ? ", stroked" : "");
            ThrowToyParam toy;
            toy.lv = lv;
            userdatatest::Slots held = userdatatest::Held();
            cat->GiveReward(toy, true, stroke, true);
            EXPECT_EQ(userdatatest::Changed(held, userdatatest::Held()),
                      (userdatatest::Slots{{"points", toyPoints(row) + (stroke ? praise : 0)}}))
                << "toy, " << where;
            DiscParam disc;
            disc.lv = lv;
            // A new snapshot is needed because the toy has just paid. For level 7 with a stroke
            // the toy gives 16 + 1000 and the disc 500 + 1000.
            held = userdatatest::Held();
            dog->GiveReward(disc, true, stroke, true);
            EXPECT_EQ(userdatatest::Changed(held, userdatatest::Held()),
                      (userdatatest::Slots{{"points", discPoints(row) + (stroke ? praise : 0)}}))
                << "disc, " << where;
        }
    }
}
