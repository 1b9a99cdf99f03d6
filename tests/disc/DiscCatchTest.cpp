// A dog playing disc on a field of its own, thrown to by the computer thrower of the competition's
// template (random power, side angle and curve): every throw the success lottery lets through is
// caught in the air, every failed one is struck away, at every frame rate the game runs at, and
// the share of catches follows the lottery. Around it: where the chase can reach, when the
// computer thrower counts as ready, and the line each throw is logged with.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "content/AssetBundleLoader.h"
#include "core/fpsViewer.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalUtils.h"
#include "room/RoomBoot.h"
#include "toys/CatchObjectToy_FlyingDisk.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"

using namespace Morvane;
using Result = CatchObjectToy::RESULTTYPE;

namespace {

// One throw as the field saw it: its grade and planned range when it left the hand, whether it
// crossed the foul line, and the catches the manager reported for it with their points.
struct Throw {
    Result result = Result::FAILED;
    float baseRange = 0.0f;
    bool foul = false;
    std::vector<int> points;
    float caughtRange = 0.0f;
};

// A field with a floor, the start scene's frame-rate meter and the main camera, a shiba and the
// competition template, whose first opponent side (its manager and computer thrower) plays with
// the dog at the given frame length.
struct DiscField {
    float frame;
    engine::GameObject* dog = nullptr;
    FlyingDiskManager* manager = nullptr;
    CatchToyPlayer_FlyingDisk* thrower = nullptr;
    std::shared_ptr<std::vector<Throw>> throws = std::make_shared<std::vector<Throw>>();

    explicit DiscField(float frameSeconds) : frame(frameSeconds) {
        roomtest::BootStaticData();
        engine::Random::InitState(7);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->position({0, 1.2f, -3.0f});
        engine::GameObject::Create("Meter")->AddComponent<fpsViewer>();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->transform()->position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {80, 1, 80};

        AnimalUtils::Loader loader;
        bool loaded = false;
        loader.LoadAnimalsAsync({{Animal::Dog, 0, 0}}, [&loaded] { loaded = true; });
        Until([&] { return loaded; }, 600);
        dog = loader.Instantiate(0);
        std::shared_ptr<engine::TemplateAsset> tree;
        bool arrived = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("flying_disk_game_manager", "FlyingDiskGameManager",
                                                                 [&](std::shared_ptr<engine::TemplateAsset> t) {
                                                                     tree = std::move(t);
                                                                     arrived = true;
                                                                 });
        Until([&] { return arrived; }, 600);
        engine::GameObject* game = tree ? engine::Instantiate(tree) : nullptr;
        engine::GameObject* side = game ? engine::GameObject::Find("EnemyDisk0") : nullptr;
        manager = side ? side->GetComponent<FlyingDiskManager>() : nullptr;
        thrower = side ? side->GetComponent<CatchToyPlayer_FlyingDisk>() : nullptr;
    }

    // The chance the success lottery gives a throw of planned range `range` for a dog of disc
    // level `level`: a uniform roll from 1 to 100 plus the level row's bonus for the range's
    // class reaching the success score.
    float SuccessChance(int level, float range) const {
        const FlyingDiskClassSettings* settings = manager->Settings();
        const DiscSuccessCollectionParam* row = manager->SuccessTable() ? manager->SuccessTable()->RowForLevel(level) : nullptr;
        if (!settings || !row) return 0.0f;
        const float needed = settings->SuccessValue - row->Bonus(settings->GetClass(range));
        return std::clamp((100.0f - needed) / 99.0f, 0.0f, 1.0f);
    }

    template <class Done>
    bool Until(Done done, int max) {
        for (int i = 0; i < max && !done(); ++i) engine::Engine::Tick(frame);
        return done();
    }

    // A disc of row 1 thrown from `from` along `direction` with `power`, graded SUCCESS, for the dog.
    CatchObjectToy_FlyingDisk* ThrowDisc(glm::vec3 from, glm::vec3 direction, float power) {
        engine::GameObject* object = engine::GameObject::Create("Disc");
        object->transform()->SetPositionAndRotation(from, engine::LookRotation(direction));
        object->AddComponent<engine::SphereCollider>()->radius = 0.1f;
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::AudioSource>();
        auto* disc = object->AddComponent<CatchObjectToy_FlyingDisk>();
        disc->SetToyID(1);
        disc->SetFoulRange(100.0f, 90.0f);
        Until([] { return false; }, 1);
        disc->SetThrowPitch(15.0f);
        disc->ThrowObject(power, Result::SUCCESS, dog->transform()->lossyScale().x);
        return disc;
    }

    void Play(int level, float seconds) {
        manager->SetResetLocationMode(false);
        manager->SetEnemyParameter(nullptr, level);
        manager->SetGameDiskIds({1, 2, 3});
        manager->AddFlyingDiskAnimal(CatchToyAnimalData(dog, nullptr), nullptr);
        auto list = throws;
        manager->StartFlyingDisk(true, [list, this](FlyingDiskManager*, int points) {
            if (list->empty()) return;
            list->back().points.push_back(points);
            if (CatchObjectToy* disc = thrower->CurrentToy()) list->back().caughtRange = disc->GetCatchedRange();
        }, nullptr);
        ASSERT_TRUE(Until([this] { return manager->IsReadyStart(); }, 600));
        manager->SetGameTutiroal(false);
        manager->StartGameToyPlayer();
        bool flying = false;
        const int frames = static_cast<int>(seconds / frame);
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Tick(frame);
            auto* disc = dynamic_cast<CatchObjectToy_FlyingDisk*>(thrower->CurrentToy());
            if (!disc) continue;
            if (disc->IsFlying() && !flying) {
                Throw t;
                t.result = disc->ResultType();
                t.baseRange = disc->GetBaseThrowRange(thrower->CurrentThrowRange());
                throws->push_back(t);
            }
            flying = disc->IsFlying();
            if (!throws->empty()) throws->back().foul = throws->back().foul || disc->IsFoul();
        }
    }
};

}  // namespace

class DiscCatch : public ::testing::TestWithParam<float> {};

TEST_P(DiscCatch, TheLotterysThrowsAreCaughtWithTheirClassPointsAndFailedOnesNever) {
    const float fps = GetParam();
    constexpr int kLevel = 3;
    DiscField field(1.0f / fps);
    ASSERT_TRUE(field.manager && field.thrower && field.dog) << "the competition template or the dog did not load";
    field.Play(kLevel, 400.0f);
    const FlyingDiskClassSettings* settings = field.manager->Settings();
    ASSERT_NE(settings, nullptr);

    int thrown = 0, caught = 0, passed = 0;
    float expected = 0.0f, variance = 0.0f;
    for (const Throw& t : *field.throws) {
        SCOPED_TRACE(testing::Message() << "grade " << static_cast<int>(t.result) << ", planned range " << t.baseRange);
        EXPECT_LE(t.points.size(), 1u) << "one catch at most per throw";
        if (t.foul || t.result == Result::FAILED) {
            EXPECT_TRUE(t.points.empty()) << (t.foul ? "a foul" : "a failed throw") << " is never caught";
            if (t.foul) continue;
        }
        ++thrown;
        const float p = field.SuccessChance(kLevel, t.baseRange);
        expected += p;
        variance += p * (1.0f - p);
        if (t.result != Result::FAILED) ++passed;
        if (t.points.empty()) continue;
        ++caught;
        const int classPoints = FlyingDiskManager::CATCH_POINTS[static_cast<int>(settings->GetClass(t.caughtRange))];
        EXPECT_EQ(t.points[0], t.result == Result::EXCELLENT ? 2 * classPoints : classPoints)
            << "the caught distance's class, doubled when excellent (caught at " << t.caughtRange << ")";
    }
    ASSERT_GE(thrown, 20) << "the dog kept too few throws going";
    // What the lottery lets through the dog reaches: nine in ten at least (a disc that leaves the
    // field is a foul and counts neither way).
    EXPECT_GE(static_cast<float>(caught), 0.9f * static_cast<float>(passed))
        << caught << " caught of the " << passed << " the lottery let through";
    // The catches follow the lottery: within three standard deviations of the share it lets through.
    EXPECT_NEAR(static_cast<float>(caught), expected, 3.0f * std::sqrt(variance) + 1.0f)
        << caught << " caught of the " << passed << " the lottery let through, " << thrown << " throws";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscCatch, ::testing::Values(60.0f, 30.0f, 10.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// After each catch a computer thrower goes to stand behind its dog. Where that is beyond the
// warning range it comes inside the circle facing the middle, as after a near-foul (its next
// throw would go out of the field), and a dog past the foul line takes it no further out than
// just inside the line; nearer in it faces its dog.
TEST(DiscThrowLocation, AComputerThrowerBehindItsDogBeyondTheWarningRangeStandsInsideTheCircleFacingTheMiddle) {
    DiscField field(1.0f / 60.0f);
    ASSERT_TRUE(field.manager && field.thrower && field.dog) << "the competition template or the dog did not load";
    FlyingDiskManager* manager = field.manager;
    manager->SetEnemyParameter(nullptr, 3);
    manager->AddFlyingDiskAnimal(CatchToyAnimalData(field.dog, nullptr), nullptr);
    manager->StartFlyingDisk(true, nullptr, nullptr);
    ASSERT_TRUE(field.Until([manager] { return manager->IsReadyStart(); }, 600));
    ASSERT_NE(manager->CurrentAnimal(), nullptr);
    const glm::vec3 bearing = glm::normalize(glm::vec3(3.0f, 0.0f, 4.0f));
    auto horizontal = [](glm::vec3 v) {
        v.y = 0.0f;
        return v;
    };
    const float inside = manager->FoulRange - 0.2f - 0.5f;  // just inside the line, a step towards the middle
    const struct {
        float dog;
        bool turnsToTheMiddle;
    } cases[] = {{5.0f, false}, {manager->WarningFoulRange + 2.5f, true}, {manager->FoulRange + 10.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "the dog " << c.dog << " m out");
        engine::Transform* t = manager->transform();
        t->SetPositionAndRotation(bearing * (c.dog - 4.0f) + glm::vec3(0.0f, t->position().y, 0.0f), engine::LookRotation(bearing));
        manager->CurrentAnimal()->transform()->position(bearing * c.dog);
        manager->FixedResetLocation();
        const glm::vec3 place = horizontal(t->position());
        const glm::vec3 facing = glm::normalize(horizontal(t->rotation() * glm::vec3(0.0f, 0.0f, 1.0f)));
        EXPECT_GT(glm::dot(glm::normalize(place), bearing), 0.999f) << "on the dog's bearing";
        if (!c.turnsToTheMiddle) {
            EXPECT_LT(glm::length(place), c.dog) << "behind its dog";
            EXPECT_GT(glm::dot(facing, bearing), 0.999f) << "facing its dog";
            continue;
        }
        EXPECT_LE(glm::length(place), inside + 1e-3f) << "inside the circle";
        EXPECT_GT(glm::dot(facing, -bearing), 0.999f) << "facing the middle";
    }
}

TEST(DiscCatchReach, ADiscThatPassesTheMouthBetweenTwoFramesIsWithinReach) {
    const glm::vec3 mouth(0.0f, 0.64f, 0.0f), forward(0.0f, 0.0f, 1.0f);
    // A disc falling 40 cm in one frame (a tenth of a second) past the mouth's height: neither
    // end is within the 8 cm window, the way between them is, unless it passes beyond the reach
    // (0.4 m ahead, 0.2 m beside or behind).
    const struct {
        glm::vec3 from, to;
        bool reached;
    } cases[] = {
        {{0.0f, 0.84f, 0.3f}, {0.0f, 0.44f, 0.3f}, true},
        {{0.0f, 0.84f, 0.5f}, {0.0f, 0.44f, 0.5f}, false},
        {{0.3f, 0.84f, 0.0f}, {0.3f, 0.44f, 0.0f}, false},
        {{0.15f, 0.84f, 0.0f}, {0.15f, 0.44f, 0.0f}, true},
        {{0.0f, 0.84f, 0.3f}, {0.0f, 0.75f, 0.3f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(CatchToyAnimal_FlyingDisk::InReach(c.to, mouth, forward));
        EXPECT_EQ(CatchToyAnimal_FlyingDisk::SweptInReach(c.from, c.to, mouth, mouth, forward), c.reached)
            << c.from.x << " " << c.from.z;
    }
    // The modelled mouth of a jump reaches the table's reach and catch height at the catch moment.
    const CatchToyAnimal_FlyingDisk::JumpPath path{{0.0f, 0.3f, 0.0f}, {0.0f, 0.0f, 2.0f}, 0.0f, 0.544f, 0.642f};
    const glm::vec3 atCatch = path.Mouth(0.2f, 0.2f), later = path.Mouth(0.5f, 0.2f), start = path.Mouth(0.0f, 0.2f);
    EXPECT_NEAR(atCatch.z, 0.544f, 1e-5f);
    EXPECT_NEAR(atCatch.y, 0.642f, 1e-5f);
    EXPECT_EQ(later, atCatch) << "then the mouth stays";
    EXPECT_NEAR(start.y, 0.3f, 1e-5f);
    EXPECT_NEAR(start.z, 0.0f, 1e-5f);
}

// The dog alone with the opponent side's manager, standing at its place; none when it did not
// get there.
CatchToyAnimal_FlyingDisk* SettleDog(DiscField& field) {
    if (!field.manager || !field.thrower || !field.dog) {
        ADD_FAILURE() << "the competition template or the dog did not load";
        return nullptr;
    }
    FlyingDiskManager* manager = field.manager;
    manager->SetResetLocationMode(false);
    manager->SetEnemyParameter(nullptr, 3);
    manager->SetGameDiskIds({1});
    manager->AddFlyingDiskAnimal(CatchToyAnimalData(field.dog, nullptr), nullptr);
    manager->StartFlyingDisk(true, nullptr, nullptr);
    if (!field.Until([manager] { return manager->IsReadyStart(); }, 600)) return nullptr;
    auto* move = field.dog->GetComponent<CatchToyAnimal_FlyingDisk>();
    if (move && !field.Until([move] { return move->IsAtBase(); }, 1200)) {
        ADD_FAILURE() << "the dog did not settle at its place";
        return nullptr;
    }
    return move;
}

// The dog alone with the opponent side's manager at one frame rate, settled at its place and
// then sent to another along its heading (`ahead`).
class DiscDogOnTheMove : public ::testing::TestWithParam<float> {
protected:
    DiscField field{1.0f / GetParam()};
    CatchToyAnimal_FlyingDisk* move = nullptr;
    glm::vec3 ahead{0.0f};

    // Whether it walks to the place `metres` ahead.
    bool SendDog(float metres) {
        move = SettleDog(field);
        if (!move) return false;
        engine::Transform* t = field.dog->transform();
        ahead = glm::normalize(glm::vec3(t->forward().x, 0.0f, t->forward().z));
        move->SetBasePosition(t->position() + ahead * metres);
        return field.Until([this] { return move->CurrentMps() > 1.0f; }, 600);
    }
};

// A dog already on the move when the disc goes up behind it (it was still walking to its place)
// keeps running and turns as it runs: only a dog that stands, or is about to, stops to turn round
// on the spot, and one at running speed brought to a stand for it loses the time the turn saves.
class DiscDogTurn : public DiscDogOnTheMove {};

TEST_P(DiscDogTurn, ADogOnTheMoveTurnsForADiscBehindItWithoutStopping) {
    ASSERT_TRUE(SendDog(10.0f)) << "the dog did not set off for a place 10 m ahead";

    // A long throw from 2 m behind it, back the way it came: the catch point lies far behind it.
    engine::Transform* dog = field.dog->transform();
    CatchObjectToy_FlyingDisk* disc = field.ThrowDisc(dog->position() - ahead * 2.0f + glm::vec3(0.0f, 1.2f, 0.0f), -ahead, 6.0f);
    ASSERT_LT(glm::dot(disc->CatchPoint() - dog->position(), ahead), -3.0f) << "the catch point lies behind the dog";
    move->DecideCatchToy(disc, nullptr, [](engine::GameObject*, bool) {});

    // From the throw until the jump is near, it never comes to a stand.
    float slowest = move->CurrentMps();
    field.Until([&] {
        if (disc->IsTouchGround() || disc->IsCatched() || disc->TimeToCatchPoint() < 0.6f) return true;
        slowest = std::min(slowest, move->CurrentMps());
        return false;
    }, 1200);
    EXPECT_GT(slowest, CatchToyAnimal_FlyingDisk::TURN_ROUND_MPS) << "the running dog stopped to turn on the spot";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscDogTurn, ::testing::Values(60.0f, 10.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// A dog still walking to its place when the disc goes up off to its side runs for the disc
// alone: the walk to its place is its running action and ends with the throw (it neither steers
// the dog on to the place, nor stops it there, nor reports it back before it has the disc), and
// the dog catches the disc in the air.
class DiscDogOnItsWay : public DiscDogOnTheMove {};

TEST_P(DiscDogOnItsWay, ADogWalkingToItsPlaceWhenTheDiscGoesUpRunsForTheDiscAndCatchesIt) {
    ASSERT_TRUE(SendDog(3.0f)) << "the dog did not set off for a place 3 m ahead";
    EXPECT_TRUE(move->IsActionRunning()) << "the walk to its place is not the dog's running action";

    // A throw from where it is, out to the side it is walking past.
    engine::Transform* dog = field.dog->transform();
    const glm::vec3 heading = glm::normalize(glm::vec3(dog->forward().x, 0.0f, dog->forward().z));
    const glm::vec3 side(heading.z, 0.0f, -heading.x);
    CatchObjectToy_FlyingDisk* disc = field.ThrowDisc(dog->position() + glm::vec3(0.0f, 1.2f, 0.0f), side, 4.0f);
    ASSERT_GT(glm::dot(disc->CatchPoint() - dog->position(), side), 2.0f) << "the catch point lies off to the dog's side";
    bool back = false;
    move->DecideCatchToy(disc, nullptr, [&back](engine::GameObject*, bool) { back = true; });

    field.Until([&] { return disc->IsTouchGround() || disc->IsCatched(); }, 1200);
    EXPECT_TRUE(disc->IsCatched() && disc->ResultType() != Result::FAILED) << "the disc was not caught in the air";
    EXPECT_FALSE(back) << "the dog was reported back before it had the disc";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscDogOnItsWay, ::testing::Values(60.0f, 10.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });


// Whether the chase can reach a throw's catch point at all, told from where the dog stands as the
// disc leaves the hand: a dog beside the thrower can; one set down beyond the edge of that reach,
// off to the side of the catch point and facing it, cannot, and misses the disc indeed, however
// little beyond it stands.
struct ReachCase {
    const char* name;
    float beyondEdge;  // metres beyond the edge of the reach the dog is set down; NAN: it stays beside the thrower
    bool reaches;
};

class DiscChaseReach : public ::testing::TestWithParam<std::tuple<float, ReachCase>> {
protected:
    DiscField field{1.0f / std::get<0>(GetParam())};
    glm::vec3 start{0.0f};

    // The dog set down `metres` from the catch point, off to the side of the flight, facing it.
    void PlaceDog(const CatchObjectToy_FlyingDisk& disc, float metres) {
        const glm::vec3 point = disc.CatchPoint();
        const glm::vec3 flight = glm::normalize(glm::vec3(point.x - start.x, 0.0f, point.z - start.z));
        const glm::vec3 side(flight.z, 0.0f, -flight.x);
        const glm::vec3 at = glm::vec3(point.x, field.dog->transform()->position().y, point.z) + side * metres;
        field.dog->transform()->SetPositionAndRotation(at, engine::LookRotation(-side));
    }
    // How far off the side of the catch point the chase still reaches it (to a centimetre).
    float Edge(const CatchObjectToy_FlyingDisk& disc, const CatchToyAnimal_FlyingDisk& move) {
        float in = 0.0f, out = 60.0f;
        while (out - in > 0.01f) {
            const float mid = 0.5f * (in + out);
            PlaceDog(disc, mid);
            (move.ChaseReaches(disc) ? in : out) = mid;
        }
        return in;
    }
};

TEST_P(DiscChaseReach, ADogBeyondTheEdgeOfTheChasesReachMissesTheDisc) {
    const ReachCase c = std::get<1>(GetParam());
    CatchToyAnimal_FlyingDisk* move = SettleDog(field);
    ASSERT_NE(move, nullptr);
    // A 6 m throw from a metre beside the dog, along its heading.
    engine::Transform* dog = field.dog->transform();
    const glm::vec3 heading = glm::normalize(glm::vec3(dog->forward().x, 0.0f, dog->forward().z));
    start = dog->position() + glm::vec3(heading.z, 0.0f, -heading.x);
    CatchObjectToy_FlyingDisk* disc = field.ThrowDisc(start + glm::vec3(0.0f, 1.2f, 0.0f), heading, 6.0f);
    if (!std::isnan(c.beyondEdge)) {
        const float edge = Edge(*disc, *move);
        ASSERT_GT(edge, 1.0f) << "the chase reaches nowhere";
        PlaceDog(*disc, edge + c.beyondEdge);
    }
    EXPECT_EQ(move->ChaseReaches(*disc), c.reaches);
    move->DecideCatchToy(disc, nullptr, [](engine::GameObject*, bool) {});
    field.Until([&] { return disc->IsTouchGround() || disc->IsCatched(); }, 1200);
    const bool caught = disc->IsCatched() && disc->ResultType() != Result::FAILED;
    if (!c.reaches) EXPECT_FALSE(caught) << "a disc the chase could not reach was caught in the air";
    if (std::isnan(c.beyondEdge)) EXPECT_TRUE(caught) << "the dog beside the thrower did not catch the disc";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DiscChaseReach,
                         ::testing::Combine(::testing::Values(60.0f, 10.0f),
                                            ::testing::Values(ReachCase{"beside_the_thrower", NAN, true},
                                                              ReachCase{"just_beyond_the_edge", 0.3f, false},
                                                              ReachCase{"far_beyond_the_edge", 20.0f, false})),
                         [](const testing::TestParamInfo<std::tuple<float, ReachCase>>& info) {
                             return std::to_string(static_cast<int>(std::get<0>(info.param))) + "fps_" + std::get<1>(info.param).name;
                         });

// A computer thrower is counted ready (the competition's countdown waits for that) only once its
// first disc is in its hand: while that disc's load is held back it is not, and when the load
// arrives it holds the disc.
TEST(DiscComputerThrower, IsReadyOnlyOnceItsFirstDiscIsInItsHand) {
    DiscField field(1.0f / 60.0f);
    ASSERT_TRUE(field.manager && field.thrower && field.dog) << "the competition template or the dog did not load";
    FlyingDiskManager* manager = field.manager;
    manager->SetEnemyParameter(nullptr, 3);
    manager->SetGameDiskIds({1, 2, 3});
    manager->AddFlyingDiskAnimal(CatchToyAnimalData(field.dog, nullptr), nullptr);
    manager->StartFlyingDisk(true, nullptr, nullptr);
    ASSERT_TRUE(field.Until([manager] { return manager->IsReadyStart(); }, 600));
    auto inHand = [&field] {
        const CatchObjectToy* disc = field.thrower->CurrentToy();
        return disc && disc->IsCatchedMine(field.thrower->HoldPoint());
    };
    AssetBundleLoader::HoldDeliveries(true);
    manager->SetGameTutiroal(false);  // the rules are read: the thrower starts and draws its first disc
    int readyEmptyHanded = 0, ready = 0;
    for (int i = 0; i < 120; ++i) {
        engine::Engine::Tick(field.frame);
        ready += manager->IsThrowerPrepared();
        readyEmptyHanded += manager->IsThrowerPrepared() && !inHand();
    }
    EXPECT_EQ(ready, 0) << "ready while its first disc's load is held back";
    AssetBundleLoader::HoldDeliveries(false);
    ASSERT_TRUE(field.Until([manager] { return manager->IsThrowerPrepared(); }, 600)) << "never ready";
    EXPECT_TRUE(inHand()) << "ready without its disc in its hand";
    EXPECT_EQ(readyEmptyHanded, 0);
}

// The log line a throw ends with: a disc the dog holds while the lottery's grade stands is caught
// at its caught distance; one it picked up from the ground (the grade lost on landing) is not;
// one it does not hold is not caught, or out of the chase's reach when its catch point was.
struct ThrowLog : CatchToyPlayer_FlyingDisk {
    using CatchToyPlayer_FlyingDisk::LogThrowOutcome;
};

TEST(DiscThrowLog, ACatchIsLoggedOnlyForADiscTheDogHoldsWithItsGradeStanding) {
    const struct {
        const char* name;
        bool held, landed, outOfReach;
        const char* line;
    } cases[] = {
        {"caught in the air", true, false, false, "disc play: throw graded SUCCESS, fair, caught at "},
        {"picked up from the ground", true, true, false, "disc play: throw graded SUCCESS, fair, not caught"},
        {"not held", false, false, false, "disc play: throw graded SUCCESS, fair, not caught"},
        {"not held, out of reach", false, false, true, "disc play: throw graded SUCCESS, fair, out of the chase's reach"},
    };
    DiscField field(1.0f / 60.0f);
    CatchToyAnimal_FlyingDisk* move = SettleDog(field);
    ASSERT_NE(move, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* dog = field.dog->transform();
        CatchObjectToy_FlyingDisk* disc = field.ThrowDisc(dog->position() + glm::vec3(0.0f, 1.2f, 0.0f), dog->forward(), 4.0f);
        move->DecideCatchToy(disc, nullptr, [](engine::GameObject*, bool) {});
        if (c.landed) disc->CatchFailed();
        if (c.held) move->DoCatchedObject();
        ASSERT_EQ(move->HoldsToy(), c.held);
        engine::LogCapture log;
        ThrowLog::LogThrowOutcome(*disc, Result::SUCCESS, move, c.outOfReach);
        EXPECT_EQ(log.Count("disc play: throw graded"), 1);
        EXPECT_EQ(log.Count(c.line), 1) << "the line is not \"" << c.line << "...\"";
        move->DoReleaseObject();
        engine::Object::Destroy(disc->gameObject());
        engine::Engine::Tick(field.frame);
    }
}
