// The led pet outliving its walk manager (a scene replaced under a running walk, or a walk loop
// that destroys one manager before the next): the collider list it was lent is the manager's,
// so once the manager is gone the pet stops reading it.
#include <gtest/gtest.h>

#include "LedPetWorld.h"
#include "engine/GameObject.h"
#include "pet/PetMotionFixture.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayManager.h"

namespace {

using ledpettest::LedPetWorld;

class LedPetManager : public pettest::PetMotionTest {};

TEST_F(LedPetManager, OnceTheManagerIsGoneThePetNoLongerReadsItsColliderList) {
    LedPetWorld world;
    world.TakeOver();
    Morvane::WalkwayAnimal* animal = world.animal;
    ASSERT_EQ(animal->GetSceneColliders(), &world.colliders);
    engine::Object::DestroyImmediate(world.walkManager);
    EXPECT_EQ(animal->GetSceneColliders(), nullptr);
    const size_t listed = world.colliders.size();
    animal->AddSceneCollider(world.floorCollider);
    ledpettest::Frames(30);  // walking on without ground following
    EXPECT_EQ(world.colliders.size(), listed);
    EXPECT_TRUE(world.pet.object->IsAlive());
}

}  // namespace
