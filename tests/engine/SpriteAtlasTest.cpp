/*
 * Puts an atlas of two sprites into the static registry, then looks up atlas and sprites by name,
 * with hits and misses.
 */
#include <gtest/gtest.h>

#include "engine/ui/SpriteAtlas.h"

using namespace engine;

TEST(SpriteAtlas, FindsSpritesByNameAndAtlasesByTheirName) {
    auto food = std::make_shared<Sprite>("icon_food", 64, 64, "icons");
    auto toy = std::make_shared<Sprite>("icon_toy", 64, 64, "icons");
    SpriteAtlas::Register(std::make_shared<SpriteAtlas>("icons", std::vector<SpriteAtlas::SpritePtr>{food, toy}));
    auto atlas = SpriteAtlas::Find("icons");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("icon_toy"), toy);
    EXPECT_EQ(atlas->GetSprite("icon_food(Clone)"), food);
    EXPECT_EQ(atlas->GetSprite("icon_bed"), nullptr);
    EXPECT_EQ(SpriteAtlas::Find("menus"), nullptr);
    // The registry is static and outlives the test body, so it is emptied here.
    SpriteAtlas::Reset();
    EXPECT_EQ(SpriteAtlas::Find("icons"), nullptr);
}
