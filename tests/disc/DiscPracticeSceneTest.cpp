// Free disc play in the game's own practice scene, entered the way the go-out menu enters it (a
// dog in the room, one unbreakable disc, the disc tutorial read, the random source seeded once):
// taps (the short, low throw), each length of hold up to the longest, and every length mixed, each
// case one frame rate the game runs at and one seed, the player throwing as soon as the disc is in
// the hand; the dog catches in the air nine in ten of the throws the lottery lets through, and none
// of the others. And the practice's rules around a throw: what a swipe while the disc is away
// says, and where the dog waits after a foul or a catch near the foul line.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "DiscScene.h"
#include "core/sound/PlayerNotice.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"
#include "toys/CatchToyCamera.h"
#include "engine/Random.h"
#include "save/ItemSaveData.h"
#include "toys/CatchObjectToy_FlyingDisk.h"

using namespace Morvane;
using Result = CatchObjectToy::RESULTTYPE;

namespace {

const std::string kThrow = "TopGroup/ThrowButton";
const std::string kThrowRange = "ThrowGroup/ThrowRangeButton";
const std::string kTake = "ReceiveGroup/TakeButton";
constexpr int kThrows = 24;

// One throw as the field saw it: its grade, whether it crossed the foul line, and whether the
// dog held it before it had been failed (in the air, before it touched the ground).
struct PracticeThrow {
    Result result = Result::FAILED;
    bool foul = false;
    bool caughtInTheAir = false;
};

struct PracticeScene : disctest::DiscScene {
    explicit PracticeScene(float frameSeconds) : DiscScene(frameSeconds) {
        UserData::SetDiscData(ToySaveData(1, 1, -1, 0));  // durability below 0: it never wears
    }

    static CatchObjectToy_FlyingDisk* Disc() {
        auto* thrower = Find<CatchToyPlayer_FlyingDisk>("FlyingDiskManager(Clone)");
        return thrower ? dynamic_cast<CatchObjectToy_FlyingDisk*>(thrower->CurrentToy()) : nullptr;
    }
    static FlyingDiskManager* Manager() { return Find<FlyingDiskManager>("FlyingDiskManager(Clone)"); }

    // The practice entered the way the go-out menu enters it, the disc tutorial read.
    bool Enter() {
        SceneManagement::LoadFlyingDiskScene();
        return PressWhenShown("UITutorial(Clone)/Window/NextButton");
    }

    // Opens the throw and swipes it, held `hold` seconds; whether the disc flies.
    bool Throw(float hold) {
        // The top menu's throw button opens the throw once the disc is in the hand.
        auto open = [&] {
            // The foul notice takes the touches while it is on the screen.
            if (Usable(kThrowRange) && Shown("Swipe up to throw") && !Shown("Foul!")) return true;
            if (Usable(kThrow)) driver.Press(kThrow);
            return false;
        };
        if (!Until(open, 60.0f)) {
            ADD_FAILURE() << "no throw offered";
            return false;
        }
        driver.Drag(kThrowRange, {0.0f, 0.0f}, std::max(1, static_cast<int>(hold / frame)));
        if (!Until([] { return Disc() && Disc()->IsFlying(); }, 10.0f)) {
            ADD_FAILURE() << "the disc did not fly";
            return false;
        }
        return true;
    }

    // Holds the throw for `hold` seconds and follows the disc until it is back in the hand.
    PracticeThrow ThrowAndTake(float hold) {
        PracticeThrow t;
        if (!Throw(hold)) return t;
        t.result = Disc()->ResultType();
        bool held = false;
        auto back = [&] {
            CatchObjectToy_FlyingDisk* disc = Disc();
            if (!disc) return false;
            t.foul = t.foul || disc->IsFoul();
            if (!held && disc->IsCatched()) {
                held = true;
                t.caughtInTheAir = disc->ResultType() != Result::FAILED;
            }
            // Brought back, the player takes it (the take button is on the screen, fading, from
            // before, so the dog must have held it); a foul or a disc nobody brought is put into
            // the hand.
            auto* thrower = Find<CatchToyPlayer_FlyingDisk>("FlyingDiskManager(Clone)");
            return (held && Usable(kTake)) || (thrower && disc->IsCatchedMine(thrower->HoldPoint()));
        };
        EXPECT_TRUE(Until(back, 60.0f)) << "the disc did not come back";
        if (Usable(kTake)) driver.Press(kTake);
        return t;
    }
};

// How the player swipes: one length of hold for every throw (a tap is a swipe of one frame), or
// every length from a tap to the longest hold and back, so that every distance class comes up.
struct Swipe {
    const char* name;
    std::vector<float> holds;  // seconds, taken in turn
};

const Swipe kSwipes[] = {
    {"Taps", {0.0f}},
    {"Half", {0.5f}},
    {"One", {1.0f}},
    {"OneAndHalf", {1.5f}},
    {"Full", {2.0f}},
    {"EveryLength", {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 1.25f, 0.75f, 0.25f}},
};

using PracticeCase = std::tuple<float, uint32_t, Swipe>;

}  // namespace

class DiscPracticeScene : public ::testing::TestWithParam<PracticeCase> {};

TEST_P(DiscPracticeScene, TheDogCatchesNineInTenOfWhatTheLotteryLetsThroughAndNothingElse) {
    const auto& [fps, seed, swipe] = GetParam();
    PracticeScene scene(1.0f / fps);
    ASSERT_TRUE(scene.Enter()) << "the disc tutorial";
    engine::Random::InitState(seed);
    int passed = 0, caught = 0;
    for (int i = 0; i < kThrows; ++i) {
        const PracticeThrow t = scene.ThrowAndTake(swipe.holds[static_cast<size_t>(i) % swipe.holds.size()]);
        if (HasFailure()) return;
        SCOPED_TRACE(testing::Message() << "throw " << i << ", grade " << static_cast<int>(t.result));
        if (t.foul || t.result == Result::FAILED) {
            EXPECT_FALSE(t.caughtInTheAir) << (t.foul ? "a foul" : "a failed throw") << " is never caught";
            continue;
        }
        ++passed;
        caught += t.caughtInTheAir;
    }
    std::cout << caught << " caught in the air of the " << passed << " the lottery let through\n";
    EXPECT_GT(passed, 0) << "the seed lets nothing through; take another";
    // Nine in ten; a run this short may miss one throw more.
    EXPECT_LE(passed - caught, passed / 10 + 1) << "the dog caught fewer than nine in ten of what the lottery let through";
}

namespace {

std::string CaseName(const testing::TestParamInfo<PracticeCase>& info) {
    return std::to_string(static_cast<int>(std::get<0>(info.param))) + "fps_seed" + std::to_string(std::get<1>(info.param)) +
           "_" + std::get<2>(info.param).name;
}

const auto kFrameRates = ::testing::Values(60.0f, 30.0f, 10.0f);

// Taps, every length mixed and each single length, each at four seeds.
const auto kSeeds = ::testing::Values(1u, 2u, 3u, 11u);

}  // namespace

INSTANTIATE_TEST_SUITE_P(Taps, DiscPracticeScene, ::testing::Combine(kFrameRates, kSeeds, ::testing::Values(kSwipes[0])),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(EveryLength, DiscPracticeScene,
                         ::testing::Combine(kFrameRates, kSeeds, ::testing::Values(kSwipes[5])), CaseName);
INSTANTIATE_TEST_SUITE_P(Holds, DiscPracticeScene,
                         ::testing::Combine(kFrameRates, kSeeds, ::testing::Values(kSwipes[1], kSwipes[2], kSwipes[3], kSwipes[4])),
                         CaseName);

// A swipe while the disc is away throws nothing and says why: while the disc is still in the air
// it is not back in the hand yet; once the dog has caught it, the dog still has it.
TEST(DiscPracticeRules, ASwipeWhileTheDiscIsAwaySaysWhetherTheDogHasItOrItIsStillOnItsWay) {
    PracticeScene scene(1.0f / 60.0f);
    ASSERT_TRUE(scene.Enter()) << "the disc tutorial";
    std::vector<std::string> said;
    PlayerNotice::SetListener([&said](const std::string& line) { said.push_back(line); });
    auto swipe = [&] {
        said.clear();
        scene.driver.Drag(kThrowRange, {0.0f, 0.0f}, 1);
        return said;
    };
    engine::Random::InitState(2);
    bool heard = false;
    for (int i = 0; i < 10 && !heard && !testing::Test::HasFailure(); ++i) {
        ASSERT_TRUE(scene.Throw(0.0f));
        CatchObjectToy_FlyingDisk* disc = PracticeScene::Disc();
        CatchToyAnimal_FlyingDisk* dog = PracticeScene::Manager()->CurrentAnimal();
        ASSERT_TRUE(dog);
        const std::vector<std::string> inTheAir = swipe();
        ASSERT_TRUE(disc->IsFlying()) << "the disc is in the air for longer than a swipe";
        EXPECT_EQ(inTheAir, std::vector<std::string>{"the press did nothing: the disc is not back in your hand yet"});
        if (!scene.Until([&] { return dog->HoldsToy() || disc->IsTouchGround(); }, 20.0f)) break;
        if (dog->HoldsToy()) {
            EXPECT_EQ(swipe(), std::vector<std::string>{"the press did nothing: the dog still has the disc; take it first"});
            heard = true;
        }
        auto* thrower = PracticeScene::Find<CatchToyPlayer_FlyingDisk>("FlyingDiskManager(Clone)");
        ASSERT_TRUE(scene.Until([&] {
            if (PracticeScene::Usable(kTake)) scene.driver.Press(kTake);
            return disc->IsCatchedMine(thrower->HoldPoint());
        }, 60.0f)) << "the disc did not come back";
    }
    PlayerNotice::SetListener(nullptr);
    EXPECT_TRUE(heard) << "the dog caught none of ten throws";
}

// After a foul, and after a catch near the foul line, the view glides back to a new throw place
// while the player may already throw: the dog takes its place by that new throw place at once,
// not by where the view still stands.
TEST(DiscPracticeRules, AfterAFoulOrANearFoulCatchTheDogTakesItsPlaceByTheNewThrowPlace) {
    PracticeScene scene(1.0f / 60.0f);
    ASSERT_TRUE(scene.Enter()) << "the disc tutorial";
    FlyingDiskManager* manager = PracticeScene::Manager();
    ASSERT_TRUE(manager);
    auto* view = manager->GetComponent<CatchToyCamera>();
    CatchToyAnimal_FlyingDisk* dog = manager->CurrentAnimal();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(view && dog && camera);
    ASSERT_TRUE(scene.Until([] { return PracticeScene::Usable(kThrow) && PracticeScene::Disc(); }, 60.0f)) << "no disc in the hand";
    const float scale = dog->transform()->lossyScale().x;
    // Where the dog's place is by the new throw place, and where it would be by the view.
    auto check = [&] {
        const glm::vec3 byNew = manager->GetCurrentAnimalBasePosition(view->ReversePosition(), view->ReverseRotation(), scale);
        const glm::vec3 byView =
            manager->GetCurrentAnimalBasePosition(camera->transform()->position(), camera->transform()->rotation(), scale);
        ASSERT_GT(glm::distance(byNew, byView), 0.5f) << "the new throw place is where the view stands";
        EXPECT_LT(glm::distance(dog->BasePosition(), byNew), 1e-3f) << "the dog's place is not by the new throw place";
    };

    {
        SCOPED_TRACE("a catch near the foul line: the view stands inside it, facing out");
        camera->transform()->SetPositionAndRotation({0.0f, 1.2f, manager->WarningFoulRange + 2.0f}, glm::quat(1, 0, 0, 0));
        manager->WarningFoulPosition(PracticeScene::Disc());
        EXPECT_LT(std::abs(glm::length(view->ReversePosition() * glm::vec3(1, 0, 1)) - (manager->WarningFoulRange + 1.5f)), 0.01f)
            << "the new throw place is not where the view stands, half a metre further in";
        check();
    }
    {
        SCOPED_TRACE("a foul: the disc crossed the line far from the view");
        engine::GameObject* object = engine::GameObject::Create("FoulDisc");
        object->transform()->position({0.0f, 1.2f, manager->FoulRange - 1.5f});
        object->AddComponent<engine::SphereCollider>()->radius = 0.1f;
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::AudioSource>();
        auto* disc = object->AddComponent<CatchObjectToy_FlyingDisk>();
        disc->SetToyID(1);
        scene.Frame();
        disc->SetFoulRange(manager->FoulRange, manager->WarningFoulRange);
        disc->ThrowObject(3.0f, Result::SUCCESS, 1.0f);
        ASSERT_TRUE(scene.Until([disc] { return disc->IsFoul(); }, 10.0f));
        camera->transform()->SetPositionAndRotation({0.0f, 1.2f, 0.0f}, glm::quat(1, 0, 0, 0));
        bool done = false;
        manager->FoulProcess(disc, [&] {
            done = true;
            check();
        });
        EXPECT_TRUE(scene.Until([&done] { return done; }, 10.0f)) << "the foul did not end";
    }
}
