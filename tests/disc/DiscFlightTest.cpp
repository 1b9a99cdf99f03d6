/*
 * Drives a thrown disc through its scripted flight one engine frame at a time and checks what it
 * reports on the way. Each test fills the global disc table first, makes a disc, sets pitch or
 * shift where it needs them and then throws, because the throw turns those settings into the
 * flight. Flight progress runs from minus half the flown length, through zero at the peak, to the
 * catch point on the way down. The later tests follow a disc out of the foul circle and onto a
 * floor, where the rigidbody takes over.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "pet/body/motion/ShibaDogDatas.h"
#include "toys/CatchObjectToy_FlyingDisk.h"

using Morvane::CatchObjectToy_FlyingDisk;
using Morvane::ShibaDogDatas;
using Result = Morvane::CatchObjectToy::RESULTTYPE;

namespace {

// Time passes only through these ticks, 60 to the simulated second, so the loops below that stop
// at 600 frames give up after ten seconds.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Height is left out because the foul circle is measured on the ground plane, around the world
// origin.
float Horizontal(glm::vec3 v) { return std::hypot(v.x, v.z); }

// A disc row without random spread, so that a throw's length is distance x power exactly.
void DiscRow(int id, float distance) {
    DiscParam row;
    row.id = id;
    row.distance = distance;
    row.verticalSlide = 0.0f;
    row.horizontalSlide = 0.0f;
    Master::Disc::Build(Morvane::Language::en, {row}, nullptr);
}

// The collider, rigidbody and audio source go on before the disc component. The frame at the end
// lets the engine run the new object once before a test throws it.
CatchObjectToy_FlyingDisk* MakeDisc(int id, glm::vec3 position, float yaw = 0.0f) {
    engine::GameObject* object = engine::GameObject::Create("Disc");
    object->transform()->SetPositionAndRotation(position, engine::Euler({0, yaw, 0}));
    object->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    object->AddComponent<engine::Rigidbody>();
    object->AddComponent<engine::AudioSource>();
    auto* disc = object->AddComponent<CatchObjectToy_FlyingDisk>();
    disc->SetToyID(id);
    // Foul circle of 15 m and warning circle of 10 m, the radii the foul test below relies on.
    disc->SetFoulRange(15.0f, 10.0f);
    Frames(1);
    return disc;
}

// The box is 1 m thick and centred at y = -0.5, so its top face lies at y = 0. It reaches 40 m
// from the origin along x and z.
void Floor() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {80, 1, 80};
}

}  // namespace

TEST(DiscFlight, AShortThrowFliesAsThreeMetresAndIsCatchableFromTheStart) {
    DiscRow(1, 1.0f);
    const glm::vec3 start(0, 1.2f, 0);
    auto* disc = MakeDisc(1, start);
    disc->SetThrowPitch(15.0f);
    disc->ThrowObject(2.0f, Result::SUCCESS, 1.0f);
    EXPECT_TRUE(disc->IsShortRange());
    EXPECT_NEAR(disc->GetFlySpeed(), 0.35f * 3.0f + 0.6f, 1e-5f) << "a length below 3 is flown as 3";
    // Progress starts at minus half the flown length: power 2 x distance 1 gives 2, raised to 3,
    // hence -1.5.
    EXPECT_NEAR(disc->PassedTime(), -1.5f, 1e-5f);
    EXPECT_TRUE(disc->IsCanCatch());
    EXPECT_LT(glm::distance(disc->ParabolaPosition(disc->PassedTime()), start), 1e-4f) << "the flight starts in the hand";
    const glm::vec3 target = disc->EstimatePosition();
    EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(target.y, 1.0f, false)) << "the catch point is at a jump's height";
    // A short throw can be caught at once, so the estimate already covers the whole time to the
    // catch point instead of the time to the peak.
    EXPECT_NEAR(disc->EstimateTime(), disc->TotalTime(), 1e-6f);
    EXPECT_GT(target.z, 3.0f) << "the catch point lies beyond the far end, on the way down";
    EXPECT_TRUE(disc->GetComponent<engine::Rigidbody>()->isKinematic) << "the scripted flight moves a kinematic trigger";
    EXPECT_TRUE(disc->GetComponent<engine::Collider>()->isTrigger);
}

TEST(DiscFlight, ALongThrowIsCatchableOnlyPastItsPeakAndReachesTheCatchPointOnTime) {
    DiscRow(2, 1.25f);
    auto* disc = MakeDisc(2, {0, 1.2f, 0});
    EXPECT_FLOAT_EQ(disc->GetBaseThrowRange(4.0f), 5.0f);
    disc->SetThrowPitch(15.0f);
    disc->ThrowObject(4.0f, Result::SUCCESS, 1.0f);
    EXPECT_FALSE(disc->IsShortRange());
    // The length is 4 x 1.25 = 5. The sum used for the short throw would give 0.35 x 5 + 0.6 =
    // 2.35 here, but 2.0 is expected.
    EXPECT_FLOAT_EQ(disc->GetFlySpeed(), 2.0f);
    EXPECT_FALSE(disc->IsCanCatch());
    EXPECT_EQ(disc->EstimatePosition(), disc->PeakPosition()) << "before the peak the dogs run for the peak";
    EXPECT_NEAR(disc->EstimateTime(), 2.5f / 2.0f, 1e-5f) << "seconds to the peak";
    // Taken before any frame runs, so it is the full time from the hand to the catch point; the
    // last check subtracts the elapsed frames from it.
    const float toCatch = disc->TotalTime();
    int frames = 0;
    while (!disc->IsCanCatch() && frames < 600) Frames(1), ++frames;
    // 1.25 s is 75 frames; the tolerance of one and a half frames allows for the peak falling
    // between two ticks.
    EXPECT_NEAR(frames / 60.0f, 1.25f, 1.5f / 60.0f) << "the peak comes after H / time scale seconds";
    EXPECT_GE(disc->PassedTime(), 0.0f);
    // Past the peak the estimate changes its goal, from seconds to the peak to seconds left until
    // the catch point.
    EXPECT_NEAR(disc->EstimateTime(), toCatch - frames / 60.0f, 1e-3f);
}

TEST(DiscFlight, TheCatchPointIsAtAJumpHeightEvenWhereTheSearchStepsPassOverItsWindow) {
    // A long throw for a large dog: one search step of the descent is longer than the 6 cm window
    // of the height the dog can take.
    DiscRow(1, 1.0f);
    // Seventeen throws with powers from 4 to 6 in steps of 0.125, the dog's scale alternating
    // between 1.0 and 1.6. The small steps shift where the search samples fall relative to the
    // height window.
    for (int i = 0; i <= 16; ++i) {
        const float power = 4.0f + 0.125f * static_cast<float>(i), scale = i % 2 == 0 ? 1.0f : 1.6f;
        auto* disc = MakeDisc(1, {0.12f, 1.2f, 0.45f});
        disc->SetThrowPitch(15.0f);
        disc->ThrowObject(power, Result::SUCCESS, scale);
        const glm::vec3 target = disc->CatchPoint();
        const float h = target.y;
        EXPECT_TRUE(ShibaDogDatas::CheckHeightArea(h, scale, false)) << "power " << power << " scale " << scale << " height " << h;
        EXPECT_GT(h, 0.0f);
        // The strongest throw has power 6 and starts at z = 0.45, so its far end is at about 6.45;
        // 10 leaves room for the descent beyond it.
        EXPECT_LT(target.z, 10.0f) << "the catch point lies on the way down, not past the ground";
        engine::Object::Destroy(disc->gameObject());
        Frames(1);
    }
}

TEST(DiscFlight, ADiscWithoutItsRowFliesThePowerStraightAndWarnsOncePerThrow) {
    Master::Disc::Build(Morvane::Language::en, {}, nullptr);
    auto* disc = MakeDisc(7, {0, 1.2f, 0}, 90.0f);
    // Capturing starts before the range query and stays open over the throw, so the single warning
    // expected below covers both calls.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(disc->GetBaseThrowRange(5.0f), 5.0f);
    disc->ThrowObject(5.0f, Result::SUCCESS, 1.0f);
    // The text says that the flying disc's master data does not exist, followed by the toy id, 7.
    EXPECT_EQ(log.Count("フライングディクスのマスターデータが存在しません : 7"), 1);
    // Without a row the power itself is the length: 5, so progress starts at -2.5.
    EXPECT_NEAR(disc->PassedTime(), -2.5f, 1e-5f);
    const glm::vec3 peak = disc->PeakPosition();
    EXPECT_NEAR(peak.z, 0.0f, 1e-3f) << "no sideways deviation: the flight keeps the disc's heading (+x)";
    EXPECT_GT(peak.x, 2.0f);
}

TEST(DiscFlight, TheDiscBanksByItsShiftRateAndSpinsWhileItFlies) {
    DiscRow(1, 1.0f);
    const struct {
        float rate;
    } cases[] = {{0.5f}, {-0.5f}, {1.0f}};
    for (const auto& c : cases) {
        auto* disc = MakeDisc(1, {0, 1.2f, 0});
        disc->SetThrowShift(0.0f, c.rate);
        disc->ThrowObject(2.0f, Result::SUCCESS, 1.0f);
        Frames(1);
        // The disc's own up axis is compared with the world's. Spinning about that axis leaves it
        // unchanged, so the angle is the bank alone. It carries no sign, which is why the
        // expectation takes the absolute rate: 0.5 and -0.5 both give 10 degrees.
        const glm::vec3 up = disc->transform()->rotation() * glm::vec3(0, 1, 0);
        // Rounding can push the component slightly past 1, where acos would return NaN.
        const float tilt = glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
        EXPECT_NEAR(tilt, std::abs(c.rate) * 20.0f, 0.05f) << "20 degrees of bank per unit of rate, rate " << c.rate;
        engine::Object::Destroy(disc->gameObject());
        Frames(1);
    }
}

TEST(DiscFlight, CrossingTheFoulLineMakesAFoulOnceWithTheLastPositionInside) {
    DiscRow(1, 1.0f);
    // From z = 13 a throw of power 2 is flown as 3 m, so its far end is near z = 16, past the 15 m
    // line.
    auto* disc = MakeDisc(1, {0, 1.2f, 13.0f});
    disc->SetThrowPitch(15.0f);
    disc->ThrowObject(2.0f, Result::SUCCESS, 1.0f);
    EXPECT_FALSE(disc->IsFoul());
    // The disc already stands beyond the 10 m warning circle, yet the flag is down until frames
    // have run after the throw.
    EXPECT_FALSE(disc->IsWarningFoul()) << "cleared by the throw";
    int frames = 0;
    while (!disc->IsFoul() && frames < 600) Frames(1), ++frames;
    ASSERT_TRUE(disc->IsFoul());
    const glm::vec3 foul = disc->FoulPosition();
    EXPECT_LT(Horizontal(foul), 15.0f) << "the foul position is the last one inside the circle";
    EXPECT_GE(Horizontal(disc->transform()->position()), 15.0f);
    EXPECT_TRUE(disc->IsWarningFoul());
    // The disc goes on moving outside the circle during these frames, and the recorded position
    // must not follow it.
    Frames(5);
    EXPECT_EQ(disc->FoulPosition(), foul) << "a flight is a foul once";
}

TEST(DiscFlight, ALandedDiscHandsOverToPhysicsAndEveryLaterBounceSlowsItMore) {
    engine::Physics::gravity({0, -9.81f, 0});
    Floor();
    DiscRow(1, 1.0f);
    auto* disc = MakeDisc(1, {0, 1.2f, 0});
    disc->SetThrowPitch(15.0f);
    disc->ThrowObject(2.0f, Result::FAILED, 1.0f);
    auto* body = disc->GetComponent<engine::Rigidbody>();
    int frames = 0;
    while (!disc->IsTouchGround() && frames < 900) Frames(1), ++frames;
    ASSERT_TRUE(disc->IsTouchGround()) << "the flight never reached the floor";
    EXPECT_FALSE(disc->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(disc->IsFlying());
    EXPECT_NEAR(glm::length(body->velocity()), 3.0f, 0.35f) << "it leaves the parabola at 3 m/s";
    // Once landed there is no catch point ahead, so the estimate is wherever the disc is now.
    EXPECT_EQ(disc->EstimatePosition(), disc->transform()->position());
    // Leaving the parabola and the first physical contact are separate events, so the drag may
    // still be zero here. The loop ends in the frame that sets it.
    for (frames = 0; frames < 600 && body->drag == 0.0f; ++frames) Frames(1);
    EXPECT_FLOAT_EQ(body->drag, 0.25f) << "the first contact sets the drag";
    // Calling the handler directly gives exactly two more contacts, with no frame in between to
    // add others: 0.25 x 1.05 x 1.05 = 0.275625.
    const engine::Collision bounce{};
    disc->OnCollisionEnterInternal(bounce);
    disc->OnCollisionEnterInternal(bounce);
    EXPECT_NEAR(body->drag, 0.25f * 1.05f * 1.05f, 1e-5f) << "every later contact multiplies it by 1.05";
}
