// The toy-hold check on the build's content: six dogs in a row, each holding the same item at its
// nose with its jaw opened by the item's value for that breed, stepped through with the keys.
#include <gtest/gtest.h>

#include "BuiltContent.h"

#include <string>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "debug/DeveloperTypes.h"
#include "debug/ToyHoldCheck.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "startup/GameRegistration.h"

using namespace Morvane;

namespace {

TEST(ToyHoldCheck, ItemStepsWrapBothWays) {
    struct Case {
        int index, step, count, want;
    };
    // Stepping back from 0 of 3 has to give 2, while a plain C++ remainder of -1 by 3 would be -1.
    // A single item steps to itself, and an empty list gives 0 without dividing by zero.
    const Case cases[] = {{0, 1, 3, 1}, {2, 1, 3, 0}, {0, -1, 3, 2}, {1, -1, 3, 0}, {0, 1, 1, 0}, {0, -1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ToyHoldCheck::StepItem(c.index, c.step, c.count), c.want) << c.index << " " << c.step << " of " << c.count;
}

class ToyHold : public ::testing::Test {
protected:
    void SetUp() override {
        debugtest::UseBuiltContent();
        // The item tables are loaded before the check is created, because it picks its first item
        // from their ids.
        Master::ThrowToy::Init(Language::en, "throw_toy", nullptr, false);
        Master::Disc::Init(Language::en, "disc", nullptr, false);
        // At least two entries of each kind are needed, or the first, the second and the last item
        // would be the same and the stepping tests would prove nothing.
        ASSERT_GE(Master::ThrowToy::GetIds().size(), 2u);
        ASSERT_GE(Master::Disc::GetIds().size(), 2u);
        check = engine::GameObject::Create("ToyHoldCheck")->AddComponent<ToyHoldCheck>();
        // Waits for the first toy as well as for the end of loading, since Loading() on its own
        // could be false before loading has begun.
        ASSERT_TRUE(debugtest::TickUntil([this] { return check->_toys[0] && !check->Loading(); }));
    }
    void Press(engine::KeyCode key) {
        engine::Input::QueueKeyPress(key);
        engine::Engine::Tick(1.0f / 60.0f);
        engine::Engine::Tick(1.0f / 60.0f);
        ASSERT_TRUE(debugtest::TickUntil([this] { return !check->Loading(); }));
        // One more frame after loading, so that the new items are held and the jaws are set before
        // anything is compared.
        engine::Engine::Tick(1.0f / 60.0f);
    }
    // Every pet holds its own copy of the item at its nose, its jaw opened by the item's value.
    void ExpectHeld(int id) {
        EXPECT_EQ(check->ItemId(), id);
        // Copies made from a prefab carry its name with "(Clone)" added, so the object's name
        // tells which model was loaded.
        const std::string model = (check->IsDisc() ? Master::Disc::GetParam(id)->_.GetPrefabName()
                                                   : Master::ThrowToy::GetParam(id)->_.GetPrefabName()) + "(Clone)";
        for (int i = 0; i < ToyHoldCheck::ANIMAL_COUNT; ++i) {
            CatchObjectToy* toy = check->_toys[static_cast<size_t>(i)].get();
            ASSERT_NE(toy, nullptr) << i;
            EXPECT_EQ(toy->gameObject()->name(), model) << i;
            EXPECT_TRUE(toy->IsCatchedMine(check->_animalHolds[static_cast<size_t>(i)].get())) << "pet " << i;
            auto* animator = check->_animals[static_cast<size_t>(i)]->GetComponent<engine::Animator>();
            ASSERT_NE(animator, nullptr);
            // The jaw value is asked of each pet's own toy, because it differs by breed. Comparing
            // all six with one number would be wrong.
            EXPECT_FLOAT_EQ(animator->GetFloat(ToyHoldCheck::JAW_FLOAT), toy->GetJawValue()) << "pet " << i;
        }
        for (int i = 1; i < ToyHoldCheck::ANIMAL_COUNT; ++i)
            EXPECT_NE(check->_toys[0].get(), check->_toys[static_cast<size_t>(i)].get());
    }
    ToyHoldCheck* check = nullptr;
};

TEST_F(ToyHold, SixDogsInARowHoldTheItemAndTheKeysStepThroughToysAndDiscs) {
    for (int i = 0; i < ToyHoldCheck::ANIMAL_COUNT; ++i) {
        engine::GameObject* pet = check->_animals[static_cast<size_t>(i)].get();
        ASSERT_NE(pet, nullptr) << i;
        // The pets stand half a unit apart, the last at x = 2.5. Multiples of 0.5 have exact float
        // values, so comparing with == works.
        EXPECT_EQ(pet->transform()->position(), glm::vec3(0.5f * static_cast<float>(i), 0.0f, 0.0f));
        ASSERT_TRUE(check->_animalHolds[static_cast<size_t>(i)]) << "pet " << i << " has a nose";
        EXPECT_EQ(check->_animalHolds[static_cast<size_t>(i)]->name(), "Nose");
    }
    const std::vector<int> toys = Master::ThrowToy::GetIds();
    const std::vector<int> discs = Master::Disc::GetIds();
    ExpectHeld(toys.front());
    Press(engine::KeyCode::A);
    ExpectHeld(toys[1]);
    // From the second toy, the first Q goes back to the first one and the second Q wraps round to
    // the last.
    Press(engine::KeyCode::Q);
    Press(engine::KeyCode::Q);
    ExpectHeld(toys.back());  // before the first: the last
    // Z changes the kind and starts at its first item, although the last toy was held before.
    // Going back to toys further down starts at the first again, so the position is not kept per
    // kind.
    Press(engine::KeyCode::Z);
    EXPECT_TRUE(check->IsDisc());
    ExpectHeld(discs.front());
    // Keeps the bare pointer to compare identity: R must leave the very same object in place, not
    // load an equal copy.
    CatchObjectToy* held = check->_toys[2].get();
    Press(engine::KeyCode::R);
    EXPECT_EQ(check->_toys[2].get(), held) << "R keeps the items";
    ExpectHeld(discs.front());
    Press(engine::KeyCode::Z);
    EXPECT_FALSE(check->IsDisc());
    ExpectHeld(toys.front());
}

}  // namespace
