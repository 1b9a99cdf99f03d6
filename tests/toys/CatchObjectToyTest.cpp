/*
 * Checks how catchable toys fly, land, are held, are struck and make sounds, by running the
 * physics frame by frame and reading the toy's body, collider and transform. A typical test places
 * a toy, throws, strikes or catches it, lets frames pass and compares the state. Gravity is set
 * explicitly wherever a test depends on its value. The expected numbers come from the start
 * height, the throw angle and the grip rows that the tests set themselves, so changing one of
 * those means working the others out again.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/sound/AudioSettingSO.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "pet/body/AnimalJostleCollider.h"
#include "ToyWorld.h"

using namespace toytest;
using Morvane::CatchObjectToy;
using Morvane::CatchObjectToy_Capsule;
using Morvane::CatchObjectToy_Sphere;

namespace {

// Leaves out the height, so bouncing does not count as rolling speed or as distance covered.
float Horizontal(glm::vec3 v) { return std::hypot(v.x, v.z); }

}  // namespace

// The expected values fit position + velocity * t with t = 2 * (height + vertical speed) /
// gravity. For power 6 that is 2 * (1.2 + 1.553) / 9.81 = 0.5613, so z = 5.796 * 0.5613 = 3.25 and
// y = 1.2 + 1.553 * 0.5613 = 2.07. This t is not the real time of flight, and the test pins it as
// it is.
TEST(CatchObjectToy, TheLandingEstimateAddsHeightAndVerticalSpeedIntoOneFactor) {
    engine::Physics::gravity({0, -9.81f, 0});
    struct Case {
        float power, ahead, height;
    } cases[] = {{6.0f, 3.25f, 2.07f}, {2.0f, 0.68f, 1.38f}};
    for (const auto& c : cases) {
        auto* ball = MakeToy(glm::vec3(0, 1.2f, 0));
        Frames(1);
        ball->SetThrowPitch(-15.0f);
        ball->ThrowObject(c.power, 1.0f);
        glm::vec3 v = Body(ball)->velocity();
        // 0.2588 and 0.9659 are the sine and cosine of 15 degrees; a negative pitch throws
        // upwards.
        EXPECT_NEAR(v.y, c.power * 0.2588f, 1e-3f);
        EXPECT_NEAR(v.z, c.power * 0.9659f, 1e-3f);
        EXPECT_FALSE(ball->IsCanCatch());
        glm::vec3 estimate = ball->EstimatePosition();
        EXPECT_NEAR(estimate.z, c.ahead, 0.01f) << c.power;
        EXPECT_NEAR(estimate.y, c.height, 0.01f) << "the estimate's height is not the floor";
        EXPECT_NEAR(estimate.x, 0.0f, 1e-4f);
        engine::Object::Destroy(ball->gameObject());
        Frames(1);
    }
    CatchObjectToy* bare = MakeToy(glm::vec3(0));
    // The same throw as the first case, with the velocity given directly: 6 * 0.2588 = 1.553 up
    // and 6 * 0.9659, about 5.796, ahead.
    glm::vec3 p = bare->GetLandingPosition({0, 1.2f, 0}, {0, 1.553f, 5.796f});
    EXPECT_NEAR(p.z, 5.796f * 0.5613f, 0.002f);
    bare->IsCustomGravity = true;  // no gravity at all: nothing to estimate beyond the position
    EXPECT_EQ(bare->GetLandingPosition({1, 2, 3}, {0, 1, 5}), glm::vec3(1, 2, 3));
}

TEST(CatchObjectToy, AThrownBallFliesLandsCatchableAndRollsToRestUnderTheContactDrag) {
    engine::Physics::gravity({0, -9.81f, 0});
    Floor();
    auto* ball = MakeToy(glm::vec3(0, 1.2f, 0));
    Frames(1);
    ball->SetThrowPitch(-15.0f);
    ball->ThrowObject(4.0f, 1.0f);
    auto* body = Body(ball);
    EXPECT_EQ(body->drag, 0.0f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(ball->GetComponent<engine::Collider>()->isTrigger) << "a thrown toy is solid";

    // When the toy does not land in time, the last failed test of the loop still counts up and
    // leaves 601, so the assertion after the loop notices it.
    int frames = 0;
    while (!ball->IsCanCatch() && frames++ < 600) Frames(1);
    ASSERT_LT(frames, 600) << "the ball never touched the floor";
    EXPECT_FLOAT_EQ(body->drag, 0.25f) << "the first contact sets the drag";
    EXPECT_GT(ball->transform()->position().z, 1.0f);
    EXPECT_EQ(ball->EstimatePosition(), ball->transform()->position()) << "after a contact the pets chase the toy itself";

    // Taken at the first contact, so the distance rolled can be told from the distance flown.
    float landedAt = ball->transform()->position().z;
    for (frames = 0; frames < 3600 && Horizontal(body->velocity()) > 0.02f; ++frames) Frames(1);
    ASSERT_LT(frames, 3600) << "the ball never came to rest";
    EXPECT_GT(ball->transform()->position().z, landedAt + 0.5f) << "it rolled on after landing";
    EXPECT_NEAR(ball->transform()->position().y, 0.05f, 0.02f);
    // Solves drag = 0.25 * 1.05^n for n, which must be a whole number. After two later contacts
    // the drag is 0.275625, the ratio 1.1025 and n = 2.
    float contacts = std::log(body->drag / 0.25f) / std::log(1.05f);
    EXPECT_NEAR(contacts, std::round(contacts), 1e-3f) << "every later contact multiplies the drag by 1.05";
    // The throw started above the origin, so the length of the ball's horizontal position is also
    // its distance from the throw.
    EXPECT_NEAR(ball->GetNowFlyingRange(), Horizontal(ball->transform()->position()), 1e-4f);
}

TEST(CatchObjectToy, CatchingReleasingAndStrikingFollowTheHoldRules) {
    engine::Physics::gravity({0, -9.81f, 0});
    Floor();
    auto* ball = MakeToy(glm::vec3(0, 0.05f, 2));
    // Row 2 is the one used by DoCatch(2, ...) below. With the nose at (0, 0.3, 0) this offset
    // puts the held ball at (0, 0.3, 0.1).
    ball->CatchStatus_Dogs[2].catchedPosition = {0, 0, 0.1f};
    engine::GameObject* nose = engine::GameObject::Create("Nose");
    nose->transform()->position({0, 0.3f, 0});
    engine::GameObject* other = engine::GameObject::Create("OtherNose");
    Frames(1);

    // The ball lies at z = 2 and the strike comes from the origin, so away from it means towards
    // positive z.
    ball->DoStrike(glm::vec3(0), 2.5f);
    glm::vec3 v = Body(ball)->velocity();
    EXPECT_NEAR(glm::length(v), 2.5f, 1e-3f);
    EXPECT_GT(v.y, 0.0f) << "a strike knocks the toy upwards";
    EXPECT_GT(v.z, 0.0f) << "away from the striking point";
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 1e-4f) << "lifted by 0.05";

    ASSERT_TRUE(ball->DoCatch(2, nose->transform(), false, false));
    EXPECT_TRUE(Body(ball)->isKinematic);
    EXPECT_TRUE(ball->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_FALSE(ball->DoCatch(6, other->transform(), true, true)) << "a held toy keeps its holder";
    EXPECT_TRUE(ball->IsCatchedMine(nose->transform()));
    EXPECT_FALSE(ball->IsThrow()) << "still gliding into the grip";
    // At 60 frames a second a third of a second is 20 frames; one more takes the glide past its
    // end.
    Frames(21);
    EXPECT_TRUE(ball->IsThrow()) << "a glide takes a third of a second";
    EXPECT_NEAR(glm::distance(ball->transform()->position(), glm::vec3(0, 0.3f, 0.1f)), 0.0f, 1e-4f)
        << "the ball's grip is relative whatever the catch asked";

    glm::vec3 held = ball->transform()->position();
    ball->DoStrike(glm::vec3(0), 3.0f);
    Frames(1);
    EXPECT_EQ(ball->transform()->position(), held) << "a strike on a held toy does nothing";

    // With no holder given the result is false either way, so the check after it is what shows
    // that the first holder was kept.
    EXPECT_FALSE(ball->DoCatch(6, nullptr, true, false));
    EXPECT_TRUE(ball->IsCatched()) << "a held toy is checked first: nothing changes";
    ball->DoRelease();
    EXPECT_FALSE(ball->IsCatched());
    EXPECT_FALSE(Body(ball)->isKinematic);
    // DoRelease has already made the body movable. Setting it kinematic by hand gives the next
    // call something to undo; without this line the last check would prove nothing.
    Body(ball)->isKinematic = true;
    EXPECT_FALSE(ball->DoCatch(6, nullptr, true, false));
    EXPECT_FALSE(Body(ball)->isKinematic) << "a catch with no holder frees the toy";
}

// The toy is held at z = 0 between two neighbours. The chair's box reaches from z = 0.05 to 0.25,
// and the pet's jostle sphere belongs to a joint at z = -0.15 with radius 0.1. Moving the hand to
// z = 3 ends both overlaps, and what was solid before must be solid again while what was a trigger
// stays one.
TEST(CatchObjectToy, AHeldToyTurnsWhatItOverlapsIntoTriggersAndBack) {
    auto* ball = MakeToy(glm::vec3(0, 1, 0), 0.1f);
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform()->position({0, 1, 0});
    engine::GameObject* chair = engine::GameObject::Create("Chair");
    chair->transform()->position({0, 1, 0.15f});
    auto* box = chair->AddComponent<engine::BoxCollider>();
    box->size = {0.2f, 0.2f, 0.2f};
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    engine::GameObject::Create("Spine3", pet)->transform()->localPosition({0, 1, -0.15f});
    engine::GameObject* manager = engine::GameObject::Create("JostleManager", pet);
    manager->AddComponent<Morvane::AnimalJostleColliderManager>();
    engine::GameObject* trigger = engine::GameObject::Create("Jostle", manager);
    auto* jostle = trigger->AddComponent<engine::SphereCollider>();
    jostle->radius = 0.1f;
    jostle->isTrigger = true;
    trigger->AddComponent<Morvane::AnimalJostleCollider>()->JointName = "Spine3";
    ASSERT_TRUE(ball->DoCatch(CatchObjectToy::kHandHolder, hand->transform(), false, true));
    Frames(3);
    EXPECT_TRUE(box->isTrigger) << "the held toy passes through furniture";
    hand->transform()->position({0, 1, 3});
    Frames(3);
    EXPECT_FALSE(box->isTrigger) << "and gives it back its solidity when it leaves";
    EXPECT_TRUE(jostle->isTrigger) << "a pet's jostle trigger is never made solid";
}

// Throws and catches the bone 20 times. It is gripped reversed when its up axis points against the
// up axis of the grip row, and the sideways offset and the roll then change sign: 0.05 becomes
// -0.05 and 30 degrees become -30.
TEST(CatchObjectToy, TheBoneIsHeldEitherWayRoundWithoutChangingTheGripTable) {
    engine::Physics::gravity({0, -9.81f, 0});
    auto* bone = MakeToy<CatchObjectToy_Capsule>(glm::vec3(0, 1, 0));
    bone->CatchStatus_Dogs[1] = {0.4f, {0.05f, 0, 0.1f}, {10, 0, 30}};
    engine::GameObject* nose = engine::GameObject::Create("Nose");
    Frames(1);
    int reversed = 0;
    // A fixed seed makes the series of throws repeatable, so the counts checked at the end do not
    // vary between runs.
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        bone->ThrowObject(2.0f, 1.0f);
        // Read before the catch, because the catch goes on to turn the bone into the grip.
        glm::vec3 up = bone->transform()->up();
        ASSERT_TRUE(bone->DoCatch(1, nose->transform(), true, false));
        glm::vec3 p = bone->GetCatchedRelativePosition();
        bool expectReversed = glm::dot(up, engine::Euler(glm::vec3(10, 0, 30)) * glm::vec3(0, 1, 0)) < 0.0f;
        EXPECT_EQ(bone->IsReverseDirection(), expectReversed);
        EXPECT_FLOAT_EQ(p.x, expectReversed ? -0.05f : 0.05f);
        glm::vec3 angles = engine::EulerAngles(bone->GetCatchedRelativeRotation());
        // Both sides are wrapped because -30 and 330 degrees are the same angle.
        EXPECT_NEAR(engine::WrapDegrees360(angles.z), engine::WrapDegrees360(expectReversed ? -30.0f : 30.0f), 0.01f);
        reversed += expectReversed;
        Frames(2);
        // If a reversed catch wrote its mirrored values back, the next catch would start from -30
        // and mirror the wrong way.
        EXPECT_EQ(bone->CatchStatus_Dogs[1].catchedRotation, glm::vec3(10, 0, 30)) << "the table is template data";
        EXPECT_FLOAT_EQ(bone->GetJawValue(), 0.4f);
        bone->DoRelease();
    }
    // Both directions must occur, otherwise the loop would have tested just one of the branches.
    EXPECT_GT(reversed, 0);
    EXPECT_LT(reversed, 20);
}

TEST(CatchObjectToy, CollisionSoundsPlayOnlyAfterTheToyWasAbove10CentimetresOrWasStruck) {
    using engine::AudioPlayLog;
    engine::Physics::gravity({0, -9.81f, 0});
    auto mixer = engine::AudioMixer::CreateDefault();
    auto resolve = [](const std::string& name) { return engine::AudioClip::Create(name, 100, 1, 1000); };
    // Level 1 has one clip and the throw has its own; level 3 is left out, which the silent toy
    // further down relies on.
    nlohmann::json row = {{"_gameSE", {{"toyLv1", {"bounce"}}, {"toyThrow", "whoosh"}}}};
    auto settings = Morvane::AudioSettingSO::FromJson(row, resolve, mixer);
    settings->OnEnable();
    Floor();
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->position({0, 0.5f, 3});
    wall->AddComponent<engine::BoxCollider>()->size = {4, 1, 0.2f};

    auto* ball = MakeToy(glm::vec3(0, 0.6f, 0));
    ball->SoundType = CatchObjectToy::SOUNDTOY::LEVEL1;
    // The ball starts at 0.6, well above the 10 centimetre limit, and falls about 0.55 in roughly
    // a third of a second, so 60 frames cover the landing.
    Frames(60);
    ASSERT_EQ(AudioPlayLog::Played("bounce").size(), 1u) << "the landing after a drop sounds";
    EXPECT_EQ(AudioPlayLog::Played("bounce")[0].group, "se");

    Body(ball)->velocity({0, 0, 3});  // rolls along the floor into the wall
    // The near face of the wall is at z = 2.9, within reach at speed 3 in these 90 frames. The hit
    // happens close to the floor and must not add a sound.
    Frames(90);
    EXPECT_EQ(AudioPlayLog::Played("bounce").size(), 1u) << "a toy rolling on the floor stays silent";

    ball->DoStrike(ball->transform()->position() + glm::vec3(0, 0, 0.5f), 2.5f);
    // No frame has run since the strike, so the sound comes from the strike itself and not from a
    // later contact.
    EXPECT_EQ(AudioPlayLog::Played("bounce").size(), 2u) << "a strike sounds at once";

    // Placed at rest height so that it does not drop and the strike is the one event that could
    // sound.
    auto* quiet = MakeToy(glm::vec3(1, 0.05f, 0));
    quiet->SoundType = CatchObjectToy::SOUNDTOY::LEVEL3;  // no clips in its list
    Frames(2);
    quiet->DoStrike(glm::vec3(1, 0.05f, -0.5f), 2.5f);
    quiet->SetThrowPitch(-15.0f);
    // The two entries are the bounces of the first ball.
    EXPECT_EQ(AudioPlayLog::Entries().size(), 2u) << "an empty list plays nothing";
    quiet->ThrowObject(2.0f, 1.0f);
    EXPECT_EQ(AudioPlayLog::Played("whoosh").size(), 1u) << "every throw makes the throw sound";
}
