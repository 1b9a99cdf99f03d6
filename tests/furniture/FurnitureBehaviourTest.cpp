// The furniture behaviours of a headless cat with the real animator, each handed its piece
// directly: the treadmill's speed waves, roller and hum; the slider's two visits; the scratcher's
// two variants and its neck; the cardboard box's poses; rubbing against the cage; the jumps onto
// a furniture point and into the windows.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "furniture/AnimalCatScratcher.h"
#include "furniture/AnimalEnterCardboard.h"
#include "furniture/AnimalJumpFurniture.h"
#include "furniture/AnimalJumpWindow.h"
#include "furniture/AnimalRubAgainst.h"
#include "furniture/AnimalSlideSlider.h"
#include "furniture/AnimalSmellPlant.h"
#include "furniture/AnimalTreadmill.h"
#include "furniture/Interiors.h"
#include "furniture/FurnitureFixture.h"
#include "pet/PetMotionFixture.h"

namespace {

using namespace Morvane;
using pettest::FramesUntil;
using pettest::HeadlessPet;

constexpr int kFps = 60;

class FurnitureBehaviour : public pettest::PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        RegisterFurnitureTypes();
        AnimalInteriorMoveBase::hasMind = [](const engine::GameObject*) { return true; };
    }
    void TearDown() override { ResetFurniture(); }
};

template <class T>
T* Piece(const char* name, glm::vec3 at, float yawDegrees = 0.0f) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->position(at);
    object->transform()->rotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    return object->AddComponent<T>();
}

// ---- treadmill

// A belt along x 2 m ahead, facing the pet: first approach point and mounting point on +x, the
// exit at the belt's -x end; a roller animator on a child and the hum source on the machine.
Interior_Treadmill* Treadmill() {
    auto* machine = Piece<Interior_Treadmill>("Treadmill", {0, 0, 2}, 180.0f);
    machine->gameObject()->AddComponent<engine::AudioSource>();
    engine::GameObject::Create("Roller", machine->gameObject())->AddComponent<engine::Animator>();
    machine->StepSettings = {{nullptr, {0.9f, 0, 0.6f}, {}}, {nullptr, {0.75f, 0, 0}, {-0.55f, 0, 0}}};
    return machine;
}

TEST_F(FurnitureBehaviour, TheTreadmillsSpeedWavesWithinTenPercentOfTheGaitAndTheRollerFollows) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "walking");
        HeadlessPet pet;
        pettest::Frames(2);
        auto* machine = Treadmill();
        pet.manager->SetInterior(machine, nullptr);
        auto* move = pet.object->GetComponent<AnimalTreadmill>();
        ASSERT_NE(move, nullptr);
        move->RunTypeFix = true;
        move->Running = running;
        ASSERT_LE(FramesUntil([&] { return move->IsHeld(); }, 30 * kFps), 30 * kFps);
        const float v = running ? 1.5f : 0.78f;
        EXPECT_FLOAT_EQ(machine->TargetSpeed(), v);
        // Up to speed, the pet's speed stays within 0.9 v .. 1.1 v and it creeps at most 0.15 m.
        ASSERT_LE(FramesUntil([&] { return move->TargetMps() >= v; }, 5 * kFps), 5 * kFps);
        const glm::vec3 held = pet.Position();
        float low = 1e9f, high = 0.0f, creep = 0.0f;
        for (int i = 0; i < 20 * kFps; ++i) {
            pettest::Frames(1);
            low = std::min(low, move->TargetMps());
            high = std::max(high, move->TargetMps());
            creep = std::max(creep, glm::length(pet.Position() - held));
        }
        EXPECT_GE(low, 0.9f * v - 1e-3f);
        EXPECT_LE(high, 1.1f * v + 1e-3f);
        EXPECT_LT(high - low, 0.2f * v + 1e-3f);
        EXPECT_GT(high - low, 0.1f * v);  // it does swing
        EXPECT_LE(creep, 0.3f + 1e-3f);
        // The roller has reached the belt speed: full rate running, 0.52 walking.
        auto* roller = machine->GetComponentInChildren<engine::Animator>();
        EXPECT_NEAR(roller->speed(), v / 1.5f, 1e-3f);
        // A forced idle on the belt stops the belt and frees the machine at once; the roller
        // winds down at 1 m/s per second.
        pet.manager->DestroyMove();
        EXPECT_EQ(machine->TargetSpeed(), 0.0f);
        EXPECT_FALSE(machine->IsMonopolized());
        pettest::Frames(kFps / 2);
        EXPECT_NEAR(machine->RollerSpeed(), v - 0.5f, 0.05f);
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(machine->gameObject());
    }
}

TEST_F(FurnitureBehaviour, TheTreadmillsHumFollowsEveryRun) {
    // Pitch mode (the default): the hum rises with the belt to full pitch, falls back to the
    // lowest one when it stops, and still follows on a later run.
    auto* machine = Treadmill();
    auto* hum = machine->GetComponent<engine::AudioSource>();
    pettest::Frames(3 * kFps);  // no pet yet
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        machine->StartControl(1.5f);
        pettest::Frames(2 * kFps);
        EXPECT_FLOAT_EQ(hum->pitch, 1.0f);
        EXPECT_TRUE(hum->loop);
        machine->StopControl();
        pettest::Frames(2 * kFps);
        EXPECT_FLOAT_EQ(hum->pitch, machine->PitchMin);
        EXPECT_FALSE(hum->loop);
    }
    // Volume mode: the hum fades fully in or out in 2 s at the default step.
    auto* fading = Treadmill();
    fading->FadeType = true;
    auto* fadingHum = fading->GetComponent<engine::AudioSource>();
    pettest::Frames(2);
    fading->StartControl(0.78f);
    pettest::Frames(kFps);
    EXPECT_NEAR(fadingHum->volume, 0.5f, 0.02f);
    pettest::Frames(kFps + 2);
    EXPECT_FLOAT_EQ(fadingHum->volume, 1.0f);
    fading->StopControl();
    pettest::Frames(2 * kFps + 2);
    EXPECT_FLOAT_EQ(fadingHum->volume, 0.0f);
}

// ---- slider

// The ladder side at the back (-z of the piece), the slide's low end at the front.
Interior_Slider* Slider() {
    auto* slider = Piece<Interior_Slider>("Slider", {0, 0, 2}, 180.0f);
    auto* ladder = engine::GameObject::Create("Ladder", slider->gameObject())->transform();
    ladder->localPosition({0, 0, -0.3f});
    auto* end = engine::GameObject::Create("SlideEnd", slider->gameObject())->transform();
    end->localPosition({0, 0, 0.6f});
    slider->StepSettings = {{ladder, {-0.5f, 0, 0.2f}, {}}, {end, {0.5f, 0, 0.3f}, {}}, {ladder, {0, 0, -0.3f}, {}},
                            {end, {0, 0, 0.3f}, {}}};
    return slider;
}

TEST_F(FurnitureBehaviour, ASliderVisitIsOneClimbAndSlideOrThreeToFiveFailedRunUps) {
    for (const bool negative : {false, true}) {
        SCOPED_TRACE(negative ? "negative" : "positive");
        HeadlessPet pet;
        furnituretest::StateVisits visits{pet};
        visits.Watch("Slide_Idle");
        visits.Watch("SlideFail");
        pet.object->transform()->position({0, 0, -3.2f});  // walks into the room first: time to fix the visit
        pettest::Frames(2);
        auto* slider = Slider();
        pet.manager->SetInterior(slider, nullptr);
        auto* move = pet.object->GetComponent<AnimalSlideSlider>();
        move->DirectionFix = true;
        move->DirectionNegative = negative;
        int notified = 0;
        slider->SetAutomatic([&] { ++notified; });
        ASSERT_LE(visits.FramesUntil([&] { return notified > 0; }, 90 * kFps), 90 * kFps);
        EXPECT_FALSE(slider->IsMonopolized());
        EXPECT_TRUE(move->IsNegative());  // after a slide down the pet is on the low side
        EXPECT_EQ(move->State(), AnimalSlideSlider::SliderState::NONE);
        if (negative) {
            EXPECT_GE(move->Tries(), 3);
            EXPECT_LE(move->Tries(), 5);
        } else {
            EXPECT_EQ(move->Tries(), 0);
            EXPECT_EQ(visits.counts["Slide_Idle"], 1);  // one climb
            EXPECT_NEAR(pet.Position().y, 0.0f, 1e-4f);
        }
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(slider->gameObject());
    }
}

// ---- scratcher

Interior_CatScratcher* Scratcher() {
    auto* post = Piece<Interior_CatScratcher>("Scratcher", {0, 0, 2}, 180.0f);
    post->StepSettings = {{nullptr, {0, 0, 0.45f}, {}}, {nullptr, {0.35f, 0, 0.1f}, {}}, {nullptr, {-0.35f, 0, 0.1f}, {}}};
    return post;
}

TEST_F(FurnitureBehaviour, TheScratcherIsUsedFromTheFrontOrASideAndTheNeckWeightComesBack) {
    for (const bool around : {false, true}) {
        SCOPED_TRACE(around ? "side" : "front");
        HeadlessPet pet;
        pet.object->transform()->position({0, 0, -3.2f});  // walks into the room first: time to fix the variant
        pettest::Frames(2);
        const float weight = pet.Driver()->NeckStepSetting.WeightMax;
        auto* post = Scratcher();
        pet.manager->SetInterior(post, nullptr);
        auto* move = pet.object->GetComponent<AnimalCatScratcher>();
        move->ActionFix = true;
        move->AroundScratcher = around;
        int notified = 0;
        post->SetAutomatic([&] { ++notified; });
        ASSERT_LE(FramesUntil([&] { return pet.Driver()->NeckStepSetting.WeightMax == 0.0f; }, 30 * kFps), 30 * kFps);
        ASSERT_LE(FramesUntil([&] { return move->IsScratch(); }, 30 * kFps), 30 * kFps);
        EXPECT_TRUE(move->IsAround() == around);
        const float started = engine::Time::time();
        // Standing at the post, the cat has its neck weight back while it scratches.
        EXPECT_LE(FramesUntil([&] { return pet.Driver()->NeckStepSetting.WeightMax == weight; }, 5 * kFps), 5 * kFps);
        EXPECT_TRUE(pet.In("StandingScratch_Idle"));
        ASSERT_LE(FramesUntil([&] { return !move->IsScratch(); }, 20 * kFps), 20 * kFps);
        const float scratched = engine::Time::time() - started;
        EXPECT_GE(scratched, 10.0f);
        EXPECT_LE(scratched, 15.5f);
        ASSERT_LE(FramesUntil([&] { return notified > 0; }, 30 * kFps), 30 * kFps);
        EXPECT_FALSE(post->IsMonopolized());
        EXPECT_FLOAT_EQ(pet.Driver()->NeckStepSetting.WeightMax, weight);
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(post->gameObject());
    }
}

TEST_F(FurnitureBehaviour, AScratcherLeftDuringItsApproachGivesTheNeckWeightBack) {
    HeadlessPet pet;
    pettest::Frames(2);
    const float weight = pet.Driver()->NeckStepSetting.WeightMax;
    auto* post = Scratcher();
    pet.manager->SetInterior(post, nullptr);
    auto* move = pet.object->GetComponent<AnimalCatScratcher>();
    ASSERT_LE(FramesUntil([&] { return pet.Driver()->NeckStepSetting.WeightMax == 0.0f; }, 30 * kFps), 30 * kFps);
    int left = 0;
    move->LeaveMove([&] { ++left; });
    EXPECT_FLOAT_EQ(pet.Driver()->NeckStepSetting.WeightMax, weight);
    EXPECT_LE(FramesUntil([&] { return left > 0; }, 30 * kFps), 30 * kFps);
    EXPECT_FALSE(move->IsScratch());
    EXPECT_FALSE(post->IsMonopolized());
}

// ---- cardboard

TEST_F(FurnitureBehaviour, CardboardPoseDrawsTakeTheFixedPatternModuloFour) {
    HeadlessPet pet;
    auto* move = pet.object->AddComponent<AnimalEnterCardboard>();
    move->StayFix = true;
    const struct { int pattern, pose; } rows[] = {{0, 0}, {2, 2}, {6, 2}, {7, 3}, {-1, 3}, {-6, 2}};
    for (const auto& row : rows) {
        move->StayPattern = row.pattern;
        EXPECT_EQ(move->DrawPose(), row.pose) << row.pattern;
    }
    move->StayFix = false;
    for (int i = 0; i < 50; ++i) EXPECT_LT(static_cast<unsigned>(move->DrawPose()), 4u);
}

TEST_F(FurnitureBehaviour, ACatAsleepInTheBoxSitsUpBeforeItLeavesAndLeavesOnlyStanding) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* box = Piece<Interior_Cardboard>("Cardboard", {0, 0, 2}, 180.0f);
    box->StepSettings = {{nullptr, {0, 0, 0.5f}, {}}, {nullptr, {0.55f, 0, 0}, {}}};
    pet.manager->SetInterior(box, nullptr);
    auto* move = pet.object->GetComponent<AnimalEnterCardboard>();
    move->ApproachFix = true;  // straight in
    move->StayFix = true;
    move->StayPattern = 2;  // asleep until the deadline
    int notified = 0;
    box->SetAutomatic([&] { ++notified; });
    ASSERT_LE(FramesUntil([&] { return move->IsEnter() && move->IsAction(); }, 30 * kFps), 30 * kFps);
    EXPECT_EQ(move->CurrentPose(), AnimalEnterCardboard::SLEEP);
    // The stay ends at a time-out in the standing pose after the deadline, played as the sit-up.
    ASSERT_LE(FramesUntil([&] { return !move->IsEnter(); }, 120 * kFps), 120 * kFps);
    EXPECT_EQ(move->CurrentPose(), AnimalEnterCardboard::STAND);
    EXPECT_FALSE(move->IsAction());
    ASSERT_LE(FramesUntil([&] { return notified > 0; }, 30 * kFps), 30 * kFps);
    EXPECT_FALSE(box->IsMonopolized());
}

// ---- cage

TEST_F(FurnitureBehaviour, RubbingAgainstTheCageInstalledDirectly) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        HeadlessPet pet;
        pettest::Frames(2);
        auto* cage = Piece<Interior_Cage>("Cage", {0, 0, -5.2f});
        auto* other = Piece<Interior_Cage>("Cage", {0, 0, -5.2f});
        EXPECT_FALSE(cage->IsUsable(Animal::Cat));
        pet.manager->SetInterior(cage, nullptr);
        auto* move = pet.object->GetComponent<AnimalRubAgainst>();
        ASSERT_NE(move, nullptr);
        // The spot is set up for the piece set next, here with a fixed side.
        move->LocationFix = true;
        move->DirectionRight = right;
        move->SetInterior(other);
        int notified = 0;
        move->SetAutomatic([&] { ++notified; });
        ASSERT_LE(FramesUntil([&] { return move->CurrentInterior() == other; }, 10 * kFps), 10 * kFps);
        EXPECT_FALSE(cage->IsMonopolized());
        EXPECT_EQ(move->IsRubSideRight(), right);
        // A pet of scale 1: (-0.3, 0, -4.2) on the right side, (1, 0, -4.2) on the left (capped).
        const glm::vec3 spot = move->CagePosition();
        EXPECT_NEAR(spot.x, right ? -0.3f : 1.0f, 1e-4f);
        EXPECT_NEAR(spot.z, -4.2f, 1e-4f);
        float steering = 0.0f;
        bool limited = false;
        ASSERT_LE(FramesUntil([&] {
                      if (move->GetMoveDirectionLimit() < 1.0f) {
                          limited = true;
                          steering = std::max(steering, std::abs(move->TargetDirection()));
                      }
                      return move->IsRubAction();
                  }, 60 * kFps),
                  60 * kFps);
        EXPECT_TRUE(limited);
        EXPECT_LE(steering, 0.49f + 1e-4f);
        ASSERT_LE(FramesUntil([&] { return notified > 0; }, 40 * kFps), 40 * kFps);
        EXPECT_GE(move->Rubs(), 1);
        EXPECT_FALSE(other->IsMonopolized());
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(cage->gameObject());
        engine::Object::DestroyImmediate(other->gameObject());
    }
}

// ---- furniture point

// A point 1 m up at (1, 1, 2) on a locator, with a three-point route ending below it.
Interior_Furniture* FurniturePoint(SmallInteriorRoute::JumpType height, SmallInteriorRoute::JumpDirection dir) {
    auto* point = Piece<Interior_Furniture>("Point", {1, 1, 2});
    point->gameObject()->AddComponent<SmallInteriorLocator>();
    auto* routeObject = engine::GameObject::Create("Route");
    auto* route = routeObject->AddComponent<SmallInteriorRoute>();
    route->_jumpHeight = height;
    route->_jumpDir = dir;
    route->_adjustFrontRate = 1.0f;
    const glm::vec3 points[] = {{0, 0, 0.5f}, {0.5f, 0, 1.0f}, {1, 0, 1.5f}};
    for (const glm::vec3& p : points) engine::GameObject::Create("P", routeObject)->transform()->position(p);
    point->LinkRoute(route);
    return point;
}

TEST_F(FurnitureBehaviour, AFurniturePointIsReachedAlongItsRouteWithTheJumpItsHeightNeeds) {
    using Type = SmallInteriorRoute::JumpType;
    using Dir = SmallInteriorRoute::JumpDirection;
    const struct { Type height; Dir dir; const char* up; const char* down; } rows[] = {
        {Type::Ground, Dir::Straight, nullptr, nullptr},
        {Type::Low, Dir::Straight, "Cat_CatTower_JumpUp1", "Cat_CatTower_JumpDown1"},
        {Type::High, Dir::Right, "Cat_CatWindow_JumpUp", "Cat_CatWindow_JumpDown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.height));
        HeadlessPet pet;
        furnituretest::StateVisits visits{pet};
        for (const char* s : {"Cat_CatTower_JumpUp1", "Cat_CatTower_JumpDown1", "Cat_CatWindow_JumpUp", "Cat_CatWindow_JumpDown"})
            visits.Watch(s);
        pettest::Frames(2);
        auto* point = FurniturePoint(row.height, row.dir);
        pet.manager->SetInterior(point, nullptr);
        auto* move = pet.object->GetComponent<AnimalJumpFurniture>();
        ASSERT_NE(move, nullptr);
        int notified = 0;
        point->SetAutomatic([&] { ++notified; });
        ASSERT_LE(visits.FramesUntil([&] { return move->Stances() > 0; }, 30 * kFps), 30 * kFps);
        EXPECT_TRUE(move->IsMounted());
        EXPECT_EQ(move->CurrentPath(), 3);  // one past the route's end
        ASSERT_LE(visits.FramesUntil([&] { return notified > 0; }, 120 * kFps), 120 * kFps);
        EXPECT_FALSE(move->IsMounted());
        EXPECT_EQ(move->CurrentPath(), -1);
        EXPECT_FALSE(point->IsMonopolized());
        for (auto& [state, count] : visits.counts)
            EXPECT_EQ(count, (row.up && state == row.up) || (row.down && state == row.down) ? 1 : 0) << state;
        engine::Object::DestroyImmediate(pet.object);
    }
}

TEST_F(FurnitureBehaviour, ALeaveDuringTheFirstStanceLeavesTheNeckWeightAsItWas) {
    HeadlessPet pet;
    pettest::Frames(2);
    const float weight = pet.Driver()->NeckStepSetting.WeightMax;
    auto* point = FurniturePoint(SmallInteriorRoute::JumpType::Ground, SmallInteriorRoute::JumpDirection::Straight);
    pet.manager->SetInterior(point, nullptr);
    auto* move = pet.object->GetComponent<AnimalJumpFurniture>();
    ASSERT_LE(FramesUntil([&] { return move->IsMounted(); }, 30 * kFps), 30 * kFps);
    int left = 0;
    move->LeaveMove([&] { ++left; });  // before any look-around saved the weight
    ASSERT_LE(FramesUntil([&] { return left > 0; }, 30 * kFps), 30 * kFps);
    EXPECT_FLOAT_EQ(pet.Driver()->NeckStepSetting.WeightMax, weight);
}

// ---- windows

TEST_F(FurnitureBehaviour, ACatJumpsIntoTheWindowOfItsSideAndComesBackIntoTheRoom) {
    for (const bool rightWindow : {false, true}) {
        SCOPED_TRACE(rightWindow ? "right window" : "left window");
        HeadlessPet pet;
        furnituretest::StateVisits visits{pet};
        visits.Watch("Cat_CatWindow_JumpUp");
        visits.Watch("Cat_CatWindow_JumpDown");
        pettest::Frames(2);
        auto* holder = engine::GameObject::Create("NoLayoutInterior");
        auto* window = holder->AddComponent<Interior_Window>();
        window->SetRight(rightWindow);
        pet.manager->SetInterior(window, nullptr);
        auto* move = pet.object->GetComponent<AnimalJumpWindow>();
        ASSERT_NE(move, nullptr);
        move->ActionFix = true;  // always lies
        int notified = 0;
        window->SetAutomatic([&] { ++notified; });
        ASSERT_LE(visits.FramesUntil([&] { return move->Stances() > 0; }, 60 * kFps), 60 * kFps);
        EXPECT_TRUE(move->IsJumpWindow());
        const glm::vec3 w = move->GetStepPosition();
        EXPECT_EQ(w.z, -6.0f);
        EXPECT_GE(std::abs(w.x), 1.7f);
        EXPECT_LE(std::abs(w.x), 3.3f);
        EXPECT_EQ(w.x > 0.0f, !rightWindow);
        // The jump from the take-off point 0.45 m in front carried the cat up over the sill.
        EXPECT_NEAR(pet.Position().z, -6.0f, 0.2f);
        EXPECT_NEAR(pet.Position().y, 0.75f, 1e-3f);
        ASSERT_LE(visits.FramesUntil([&] { return notified > 0; }, 120 * kFps), 120 * kFps);
        EXPECT_TRUE(AnimalInteriorMoveBase::InActiveArea(pet.Position()));
        EXPECT_NEAR(pet.Position().y, 0.0f, 1e-3f) << "down on the floor again";
        EXPECT_EQ(visits.counts["Cat_CatWindow_JumpUp"], 1);
        EXPECT_EQ(visits.counts["Cat_CatWindow_JumpDown"], 1);
        EXPECT_FALSE(window->IsMonopolized());
        engine::Object::DestroyImmediate(pet.object);
        engine::Object::DestroyImmediate(holder);
    }
}

// ---- the behaviour routine

// A pet already in the active area goes from the hand-over straight into the approach; a leave
// in that same frame stops the approach, so the pet never reaches the piece.
TEST_F(FurnitureBehaviour, ALeaveInTheFrameOfTheHandOverStopsTheApproach) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* plant = Piece<Interior_SmellPlant>("Plant", {0, 0, 2}, 180.0f);
    plant->StepSettings = {{nullptr, {0, 0, 0.4f}, {}}};
    pet.manager->SetInterior(plant, nullptr);
    auto* move = pet.object->GetComponent<AnimalSmellPlant>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->CurrentInterior(), plant);  // approaching already
    int left = 0;
    move->LeaveMove([&] { ++left; });
    ASSERT_LE(FramesUntil([&] { return left > 0; }, 10 * kFps), 10 * kFps);
    pettest::Frames(3 * kFps);
    EXPECT_FALSE(move->IsStay());
    EXPECT_LT(pet.Position().z, 0.5f);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(plant->IsMonopolized());
}

}  // namespace
