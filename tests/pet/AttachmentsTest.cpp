// Move attachments (the neck look), the idle-sit move and the preview chaser.
#include <gtest/gtest.h>

#include "pet/PetMotionFixture.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/body/motion/ChaseAnimal.h"

using namespace Morvane;
using namespace pettest;

class Attachments : public PetMotionTest {};

TEST_F(Attachments, EachMoveInstallsItsAttachmentOnceStartedAndTheNeckFollowsItsTarget) {
    HeadlessPet pet;
    engine::GameObject* toy = engine::GameObject::Create("Toy");
    // Equal x and z put the toy 45 degrees to the right of a pet that faces +z.
    toy->transform()->position({2, 0.3f, 2});
    pet.manager->ChangeAnimalMove<AnimalAnimationNeck>();
    Frames(3);
    auto* look = dynamic_cast<AnimalAnimationNeck*>(AnimalMoveCommon::CurrentMove(pet.object));
    ASSERT_NE(look, nullptr);
    ASSERT_NE(dynamic_cast<AnimalAnimationNeckAttachment*>(look->AnimalAnimationAttachment()), nullptr);
    // A pet carries one attachment at a time, and each move puts its own in place of the last.
    EXPECT_EQ(pet.object->GetComponents<AnimalAnimationAttachment>().size(), 1u);

    look->StartNeckToLocation(toy->transform());
    Frames(120);
    EXPECT_GT(pet.animator->GetFloat("NeckHorizontal"), 0.3f) << "a target front right turns the head right";
    EXPECT_TRUE(pet.Driver()->IsNeckMove());

    // Noise affects the driver's neck layer and not the look itself, so IsNeckMove turns false
    // although StopNeck has not been called.
    look->SetNeckNoise(true);  // the looks go on, the neck layer fades out
    Frames(120);
    EXPECT_FALSE(pet.Driver()->IsNeckMove());
    look->SetNeckNoise(false);
    look->StopNeck();
    // The head eases back over several frames; the wait is long enough for the parameter to come
    // to rest at 0.
    Frames(180);
    EXPECT_FLOAT_EQ(pet.animator->GetFloat("NeckHorizontal"), 0.0f);

    pet.manager->ChangeAnimalMove<AnimalMoveIdleSit>();
    // The look move may need some frames to leave, so the test waits for the new move and then
    // gives it two more to install its attachment.
    FramesUntil([&] { return dynamic_cast<AnimalMoveIdleSit*>(AnimalMoveCommon::CurrentMove(pet.object)); }, 60);
    Frames(2);
    auto attachments = pet.object->GetComponents<AnimalAnimationAttachment>();
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(dynamic_cast<AnimalAnimationNeckAttachment*>(attachments[0]), nullptr) << "the plain attachment replaced it";
    Frames(60);
    EXPECT_TRUE(pet.In("Blend_Sit"));
}

TEST_F(Attachments, TheNeckCallsOfALookMoveDoNothingBeforeItsAttachmentExists) {
    HeadlessPet pet;
    AnimalAnimationNeck* look = nullptr;
    pet.manager->ChangeAnimalMove<AnimalAnimationNeck>([&](AnimalAnimationNeck* m) { look = m; });
    // After one frame the move exists but its attachment does not, which is the gap this test
    // needs; more frames would close it.
    Frames(1);
    ASSERT_NE(look, nullptr);
    look->StartNeckToMainCamera();
    look->StopNeck();
    EXPECT_EQ(look->AnimalAnimationAttachment(), nullptr);
}

TEST_F(Attachments, TheChaserFollowsTheSpineBoneOnThePetsGroundAndTurnsWithIt) {
    engine::GameObject* pet = engine::GameObject::Create("Cat");
    // The inner call creates Hips under the pet first, so Spine3 is a grandchild and has to be
    // found by a deep search.
    engine::GameObject* spine = engine::GameObject::Create("Spine3", engine::GameObject::Create("Hips", pet));
    spine->transform()->localPosition({0.1f, 0.4f, 0.2f});
    pet->transform()->position({1, 0.5f, 0});
    pet->transform()->eulerAngles({0, 30, 0});
    auto* chaser = engine::GameObject::Create("AnimalChaser")->AddComponent<ChaseAnimal>();
    chaser->Target(pet->transform());
    chaser->Offset({0, 1, 0});
    Frames(1);
    glm::vec3 bone = spine->transform()->position();
    glm::vec3 at = chaser->transform()->position();
    EXPECT_NEAR(at.x, bone.x, 1e-4f);
    // Height is the pet's 0.5 plus the offset's 1. The bone's own height of 0.9 plays no part,
    // while x and z do come from the bone.
    EXPECT_NEAR(at.y, 1.5f, 1e-4f);
    EXPECT_NEAR(at.z, bone.z, 1e-4f);
    // The pet's yaw of 30 plus a fixed 220.
    EXPECT_NEAR(chaser->transform()->eulerAngles().y, 250.0f, 1e-2f);

    auto* lost = engine::GameObject::Create("AnimalChaser2")->AddComponent<ChaseAnimal>();
    lost->transform()->position({5, 5, 5});
    // A target without the spine bone leaves the chaser where it was.
    lost->Target(engine::GameObject::Create("NoBones")->transform());
    Frames(1);
    EXPECT_EQ(lost->transform()->position(), glm::vec3(5, 5, 5));
}
