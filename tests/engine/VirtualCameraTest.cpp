#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"

using namespace engine;

namespace {

VirtualCamera* Make(std::unique_ptr<VirtualCamera>& holder, glm::vec3 pos, float fov, int priority) {
    holder = std::make_unique<VirtualCamera>();
    holder->state.position = pos;
    holder->state.fieldOfView = fov;
    holder->priority(priority);
    return holder.get();
}

}  // namespace

TEST(CameraBrain, BlendsToTheHighestPriorityCameraWithSmoothStep) {
    std::unique_ptr<VirtualCamera> a, b;
    Make(a, {0, 0, 0}, 40.0f, 10);
    CameraBrain brain;
    brain.UpdateBrain(0.1f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), a.get());
    EXPECT_FALSE(brain.IsBlending());  // the first camera is cut to
    EXPECT_EQ(brain.OutputState().fieldOfView, 40.0f);

    Make(b, {10, 0, 0}, 60.0f, 20);
    b->state.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    brain.UpdateBrain(0.1f);  // switch frame: blend starts at weight 0
    EXPECT_EQ(brain.ActiveVirtualCamera(), b.get());
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_NEAR(brain.OutputState().position.x, 0.0f, 1e-5f);
    // Quarter, half and three quarters of the 0.5 s default blend follow 3t^2 - 2t^3.
    const float expected[] = {0.15625f, 0.5f, 0.84375f};
    for (float w : expected) {
        brain.UpdateBrain(0.125f);
        EXPECT_NEAR(brain.OutputState().position.x, 10.0f * w, 1e-4f);
        EXPECT_NEAR(brain.OutputState().fieldOfView, 40.0f + 20.0f * w, 1e-3f);
    }
    brain.UpdateBrain(0.125f);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(brain.OutputState().position, b->state.position);
    EXPECT_NEAR(glm::degrees(glm::angle(brain.OutputState().rotation)), 90.0f, 1e-3f);

    // Disabling the live camera blends back; a cut definition jumps at once.
    brain.defaultBlend = {CameraBlendStyle::Cut, 0.5f};
    b->enabled(false);
    brain.UpdateBrain(0.1f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), a.get());
    EXPECT_EQ(brain.OutputState().position, a->state.position);
    // Equal priorities: the most recently enabled wins; a destroyed live camera is dropped.
    b->priority(10);
    b->enabled(true);
    brain.UpdateBrain(0.1f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), b.get());
    b.reset();
    brain.UpdateBrain(0.1f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), a.get());
}

TEST(CameraBrain, SwitchInTheMiddleOfABlendStartsFromTheCurrentView) {
    std::unique_ptr<VirtualCamera> a, b, c;
    Make(a, {0, 0, 0}, 60.0f, 10);
    CameraBrain brain;
    brain.defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
    brain.UpdateBrain(0.0f);
    Make(b, {10, 0, 0}, 60.0f, 20);
    brain.UpdateBrain(0.0f);
    brain.UpdateBrain(0.5f);
    ASSERT_NEAR(brain.OutputState().position.x, 5.0f, 1e-4f);
    Make(c, {5, 10, 0}, 60.0f, 30);
    brain.UpdateBrain(0.0f);
    EXPECT_NEAR(brain.OutputState().position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(brain.OutputState().position.y, 0.0f, 1e-4f);
    brain.UpdateBrain(0.5f);
    EXPECT_NEAR(brain.OutputState().position.y, 5.0f, 1e-4f);
    brain.UpdateBrain(0.5f);
    EXPECT_EQ(brain.OutputState().position, c->state.position);
}

TEST(BlendListCamera, PlaysItsInstructionsInOrder) {
    std::unique_ptr<VirtualCamera> first, second, third, other;
    Make(first, {0, 0, 0}, 30.0f, 0);
    Make(second, {4, 0, 0}, 50.0f, 0);
    Make(third, {4, 8, 0}, 50.0f, 0);
    Make(other, {-9, 0, 0}, 60.0f, 5);
    BlendListCamera list;  // priority 10 by default
    list.instructions = {{first.get(), {CameraBlendStyle::Cut, 0.0f}, 1.0f},
                         {second.get(), {CameraBlendStyle::EaseInOut, 2.0f}, 3.0f},
                         {third.get(), {CameraBlendStyle::Cut, 0.0f}, 0.0f}};
    CameraBrain brain;
    brain.defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    brain.UpdateBrain(0.0f);
    // Its children are not picked by the brain on their own, even with a higher priority.
    first->priority(50);
    brain.UpdateBrain(0.0f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &list);
    EXPECT_EQ(list.CurrentInstruction(), 0);
    EXPECT_EQ(brain.OutputState().fieldOfView, 30.0f);
    brain.UpdateBrain(1.0f);  // hold of 1 s over: ease into the second camera over 2 s
    EXPECT_EQ(list.CurrentInstruction(), 1);
    EXPECT_TRUE(list.IsBlending());
    EXPECT_NEAR(brain.OutputState().position.x, 0.0f, 1e-5f);
    brain.UpdateBrain(1.0f);
    EXPECT_NEAR(brain.OutputState().position.x, 2.0f, 1e-4f);  // smooth-step(0.5) = 0.5
    EXPECT_NEAR(brain.OutputState().fieldOfView, 40.0f, 1e-3f);
    brain.UpdateBrain(1.0f);
    EXPECT_FALSE(list.IsBlending());
    EXPECT_EQ(brain.OutputState().position, second->state.position);
    brain.UpdateBrain(1.0f);  // 3 s on the second: cut to the third, which holds for good
    EXPECT_EQ(list.CurrentInstruction(), 2);
    EXPECT_EQ(brain.OutputState().position, third->state.position);
    brain.UpdateBrain(100.0f);
    EXPECT_EQ(list.CurrentInstruction(), 2);
    // Going live again restarts the list.
    list.enabled(false);
    brain.UpdateBrain(0.0f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), other.get());
    list.enabled(true);
    brain.UpdateBrain(0.0f);
    EXPECT_EQ(list.CurrentInstruction(), 0);
}
