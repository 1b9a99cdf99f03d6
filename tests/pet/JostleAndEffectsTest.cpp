// Jostle colliders pushing overlapping pets apart, and the experience and level-up effects.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "pet/PetFixture.h"
#include "pet/body/PetEffects.h"
#include "pet/body/AnimalJostleCollider.h"
#include "save/UserData.h"

using namespace Morvane;
using pettest::PackedPets;

namespace {

// Loads the packed jostle manager once per test and builds simple pets around it. Their overlaps
// follow from the x positions alone, since two spheres of radius 0.5 touch at a distance of 1.
class Jostle : public PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        bool done = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("jostle_manager", "JostleManager", [&](auto asset) {
            jostle = asset;
            done = true;
        });
        // The callback also runs with an empty asset when nothing could be loaded, so both the
        // flag and the pointer are checked.
        ASSERT_TRUE(FramesUntil([&] { return done; }) && jostle);
    }
    // A pet body with one bone and the jostle colliders, at x; its hips collider is replaced by
    // a sphere of radius 0.5 so overlaps are easy to state.
    engine::GameObject* Pet(const std::string& name, float x) {
        auto* pet = engine::GameObject::Create(name);
        pet->transform()->position({x, 0, 0});
        auto* body = pet->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, so physics does not move the body and any change of
        // position comes from the jostle push.
        body->isKinematic = true;
        body->useGravity = false;
        engine::GameObject::Create("Hips", pet);
        engine::GameObject* manager = engine::Instantiate(jostle, pet);
        // Done before the first frame, while the colliders are still children of the manager;
        // after it they hang under their bones and this loop would miss them.
        for (int i = 0; i < manager->transform()->childCount(); ++i) {
            auto* collider = manager->transform()->GetChild(i)->gameObject();
            collider->GetComponent<engine::SphereCollider>()->radius = 0.5f;
        }
        return pet;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(0.02);  // one physics step a frame
    }
    std::shared_ptr<engine::TemplateAsset> jostle;
};

}  // namespace

TEST_F(Jostle, CollidersFollowTheirBonesOrStepAside) {
    auto* pet = Pet("Tama", 0);
    Frames(1);
    // Only "Hips" exists: that collider moved under it, the others switched themselves off.
    auto* hips = pet->transform()->FindDeep("Hips");
    ASSERT_EQ(hips->childCount(), 1);
    EXPECT_EQ(hips->GetChild(0)->gameObject()->name(), "JostleHips");
    EXPECT_FALSE(hips->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(pet->transform()->FindDeep("JostleHead")->gameObject()->activeSelf());
    // The test never creates this object; the jostle colliders bring it into the scene themselves.
    EXPECT_TRUE(engine::GameObject::Find(WholeJostleColliderManager::OBJECT_NAME));
}

TEST_F(Jostle, TwoStandingPetsArePushedApartEqually) {
    auto* a = Pet("A", 0.0f);
    auto* b = Pet("B", 0.9f);  // overlapping by 0.1
    Frames(5);
    // The distance of 0.9 is 0.1 short of touching, and each pet takes half: -0.05 and 0.95 are
    // exactly 1 apart.
    EXPECT_NEAR(a->transform()->position().x, -0.05f, 1e-4);
    EXPECT_NEAR(b->transform()->position().x, 0.95f, 1e-4);
    EXPECT_FLOAT_EQ(a->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(a->transform()->position().z, 0.0f);
}

TEST_F(Jostle, AWalkingPetGivesWayMoreThanAStandingOne) {
    auto* standing = Pet("Standing", 0.0f);
    auto* walker = Pet("Walker", 3.0f);
    Frames(3);  // both settle apart: nobody moves any more
    // This jump is the only thing that sets the two pets apart, which is why they have to be at
    // rest first. Of the 0.13 overlap the walker gives way by 0.10 and the standing pet by 0.03,
    // which again leaves them 1 apart.
    walker->transform()->position({0.87f, 0, 0});  // walked into the other, overlapping by 0.13
    Frames(2);  // measured in one frame, applied in the same or the next
    EXPECT_NEAR(walker->transform()->position().x, 0.97f, 1e-4);
    EXPECT_NEAR(standing->transform()->position().x, -0.03f, 1e-4);
}

TEST_F(Jostle, PushesAccumulatePerAxis) {
    auto* pet = Pet("Tama", 0.0f);
    auto* manager = pet->GetComponentInChildren<AnimalJostleColliderManager>();
    struct Case {
        float first, second, kept;
    };
    // Pushes of the same sign keep the larger one and do not add up: 0.02 and 0.05 give 0.05.
    // Opposite pushes are averaged: 0.04 and -0.02 give 0.01. A zero does not count as a push, so
    // 0 and -0.03 keep -0.03 and not half of it.
    for (const Case& c : {Case{0.02f, 0.05f, 0.05f}, Case{0.04f, -0.02f, 0.01f}, Case{0.0f, -0.03f, -0.03f},
                          Case{-0.06f, 0.0f, -0.06f}, Case{-0.02f, -0.01f, -0.02f}}) {
        manager->JostleImpulse({c.first, 5.0f, 0.0f});
        manager->JostleImpulse({c.second, 5.0f, c.first});
        EXPECT_FLOAT_EQ(manager->impulse().x, c.kept);
        EXPECT_FLOAT_EQ(manager->impulse().y, 0.0f);  // never pushed up or down
        EXPECT_FLOAT_EQ(manager->impulse().z, c.first);
        // The frame uses up the stored impulse. Without it the 0.05 of the first case would still
        // be there and distort the second.
        Frames(1);
    }
    EXPECT_EQ(manager->GetAnimalName(), "Tama");
}

TEST_F(Jostle, ColliderSurfaceRaysAndPairsOfOnePet) {
    auto* pet = Pet("Tama", 0.0f);
    Frames(1);
    auto* collider = pet->transform()->FindDeep("JostleHips")->gameObject()->GetComponent<engine::SphereCollider>();
    float range = -1;
    glm::vec3 normal(1);
    // Height is ignored, so the 7 does not matter: the level distance of 1.5 less the radius of
    // 0.5 gives 1.0, and the normal points from the collider to the asking point.
    ASSERT_TRUE(WholeJostleColliderManager::RayCollider(collider, {1.5f, 7.0f, 0.0f}, range, normal));
    EXPECT_NEAR(range, 1.0f, 1e-5);
    EXPECT_NEAR(normal.x, 1.0f, 1e-5);
    EXPECT_FALSE(WholeJostleColliderManager::RayCollider(collider, {3.0f, 0.0f, 0.0f}, range, normal));  // beyond 2 m
    EXPECT_FALSE(WholeJostleColliderManager::RayCollider(collider, {0.0f, 1.0f, 0.0f}, range, normal));  // straight above
    // A miss overwrites the results of the earlier hit with zeros, so the return value has to be
    // checked before range and normal are used.
    EXPECT_EQ(range, 0.0f);
    EXPECT_EQ(normal, glm::vec3(0.0f));
    // A pet's colliders never push each other.
    auto* second = engine::GameObject::Create("Extra", collider->gameObject()->transform()->parent()->gameObject());
    second->AddComponent<engine::SphereCollider>()->isTrigger = true;
    // The extra sphere shares the hips' parent and so overlaps the first one fully; if the two
    // were not recognised as one pet's, the pet would be shoved away from 0.
    second->AddComponent<AnimalJostleCollider>()->JointName = "Hips";
    Frames(3);
    EXPECT_NEAR(pet->transform()->position().x, 0.0f, 1e-6);
}

TEST_F(PackedPets, ExperienceHeartsAndTheLevelUpEffectOverTheInRoomPet) {
    ASSERT_TRUE(FramesUntil([] { return true; }));
    UserData::Init();
    auto record = UserData::AddAnimalData(-1);
    engine::GameObject* pet = LoadPet(Animal::Cat, 0);
    ASSERT_TRUE(pet);
    pet->transform()->position({1, 0, 2});
    std::function<void()> instantiate;
    bool fixed = false;
    AssetBundleLoader::LoadFixedBundle([&] { fixed = true; }, false, instantiate);
    // No frame runs between the load and this check, so the callback has to come before
    // LoadFixedBundle returns.
    ASSERT_TRUE(fixed && AnimalEffect::ExpS && AnimalEffect::LvUp);

    auto count = [](const std::string& name) {
        int n = 0;
        // Instances carry the template's name with (Clone) appended. Returning true keeps the walk
        // going through all objects.
        engine::GameObject::ForEachObject([&](engine::GameObject* o) { n += o->name() == name + "(Clone)"; return true; }, true);
        return n;
    };
    AnimalEffect::PlayExpEffect(record->Id(), 23);
    EXPECT_EQ(count("ef_expHeart_S"), 0);  // the pet is not in the scene's list yet
    // The effects find their pet through this list, so the same call that did nothing before now
    // has a place to appear.
    AnimalUtils::_inRoomAnimals = {engine::Ref<engine::GameObject>(pet)};
    engine::LogCapture log;
    AnimalEffect::PlayExpEffect(record->Id(), 23);
    // A large heart stands for 10 points and a small one for 1: 23 gives two large and three
    // small.
    EXPECT_EQ(count("ef_expHeart_S"), 3);
    EXPECT_EQ(count("ef_expHeart_L"), 2);
    EXPECT_TRUE(log.Contains("S:3  L:2"));
    AnimalEffect::PlayExpEffect(record->Id() + 1, 10);  // another pet id: nothing
    EXPECT_EQ(count("ef_expHeart_L"), 2);

    // The experience rule's hook plays them too; the level-up effect follows the pet.
    PetCareEffects::playExpEffect(record->Id(), 10);
    // Ten points add one large heart to the two from before. The earlier ones still count because
    // no frame has run since they were made.
    EXPECT_EQ(count("ef_expHeart_L"), 3);
    AnimalEffect::PlayLvupEffect(record->Id());
    engine::Transform* head = pet->transform()->FindDeep("Head");
    // The pet moves after the effect has started, so the effect can match the head's new position
    // only if it follows it during the tick.
    pet->transform()->position({-2, 0, 0});
    engine::Engine::Tick();
    auto* effect = engine::GameObject::Find("ef_levelUp(Clone)");
    ASSERT_TRUE(effect);
    glm::vec3 expected = head->position();
    EXPECT_NEAR(effect->transform()->position().x, expected.x, 1e-5);
    EXPECT_NEAR(effect->transform()->position().y, expected.y, 1e-5);
}
