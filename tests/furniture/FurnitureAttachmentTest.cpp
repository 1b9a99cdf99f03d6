// The jump adjustment of the furniture attachment: its table, the out-of-order calls and the
// whole movement when the animation is already past its window.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "furniture/AnimalAnimationFurnitureAttachment.h"
#include "pet/PetMotionFixture.h"

namespace {

using namespace Morvane;
using Attachment = AnimalAnimationFurnitureAttachment;

TEST(FurnitureAttachment, JumpAdjustmentTable) {
    const glm::vec3 diff(0.6f, 1.5f, 0.8f);  // horizontal length 1
    struct Row {
        Attachment::JumpAdjust got;
        float height, upFront, downFront;
        glm::vec2 up, down;
    };
    const Row rows[] = {
        {Attachment::CatTowerAdjust(diff, 2.0f), 1.5f - 0.38f, (1 - 0.346f) * 2, (1 - 0.274f) * 2, {0.37f, 0.47f}, {0.45f, 0.55f}},
        {Attachment::WindowAdjust(diff, 0.5f), 1.5f - 0.75f, (1 - 0.374f) * 0.5f, (1 - 0.465f) * 0.5f, {0.35f, 0.5f}, {0.4f, 0.6f}},
        {Attachment::CatTowerAdjust(diff, 0.0f), 1.5f - 0.38f, 0.0f, 0.0f, {0.37f, 0.47f}, {0.45f, 0.55f}},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(row.got.height, row.height, 1e-5f);
        EXPECT_NEAR(row.got.upFront, row.upFront, 1e-5f);
        EXPECT_NEAR(row.got.downFront, row.downFront, 1e-5f);
        EXPECT_EQ(row.got.up, row.up);
        EXPECT_EQ(row.got.down, row.down);
    }
}

class FurnitureAttachmentRun : public pettest::PetMotionTest {};

TEST_F(FurnitureAttachmentRun, PastTheWindowTheWholeMoveIsAppliedAndUndoneAlongTheTravel) {
    pettest::HeadlessPet pet("Cat", 1.0f, false);
    auto* attachment = pet.object->AddComponent<Attachment>();
    pettest::Frames(300);  // the idle state has looped: its progress is past every window
    const glm::vec3 start = pet.Position();
    engine::LogCapture log;
    attachment->JumpdownCatTower();  // nothing to go down from
    EXPECT_TRUE(log.Contains("乗る前に降りの調整呼び出されてる"));
    EXPECT_FALSE(attachment->IsAdjusting());

    attachment->JumpupCatTower(glm::vec3(0, 1.0f, 1.0f), 1.0f);
    const glm::vec3 up = pet.Position();
    EXPECT_NEAR(up.y - start.y, 1.0f - 0.38f, 1e-4f);
    EXPECT_NEAR(up.z - start.z, 1.0f - 0.346f, 1e-4f);  // facing +z
    pettest::Frames(5);
    EXPECT_EQ(pet.Position(), up);  // waits for the jump down
    attachment->JumpupWindow(glm::vec3(0, 2.0f, 1.0f), 1.0f);  // replaces the running one
    EXPECT_TRUE(log.Contains("降りる前に乗りの調整呼び出されてる"));
    const glm::vec3 windowUp = pet.Position();
    EXPECT_NEAR(windowUp.y - up.y, 2.0f - 0.75f, 1e-4f);
    attachment->JumpdownCatTower();
    EXPECT_TRUE(log.Contains("乗りが窓で降りがタワー呼び出されてる"));
    pettest::Frames(2);
    EXPECT_FALSE(attachment->IsAdjusting());
    EXPECT_NEAR(pet.Position().y, up.y, 1e-4f);
    EXPECT_NEAR(pet.Position().z, windowUp.z - (1.0f - 0.465f), 1e-4f);  // back towards where it came from
}

}  // namespace
