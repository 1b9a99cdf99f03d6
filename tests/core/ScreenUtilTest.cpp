#include <gtest/gtest.h>

#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

#include <string>
#include <vector>

using namespace Morvane;

TEST(ScreenUtil, InsetsInReferenceUnitsFollowTheScreenShape) {
    struct Case {
        int width, height;
        engine::Rect safe;
        float topNative, bottomNative, top, bottom;
    };
    const Case cases[] = {
        // Taller than 9:16: scaled by the width (1080 / 1080 = 1).
        {1080, 2400, {0, 50, 1080, 2250}, 100, 50, 100, 50},
        // Wider than 9:16: scaled by the height (1920 / 2048).
        {1536, 2048, {0, 0, 1536, 1984}, 64, 0, 60, 0},
        // Exactly 9:16 at double size: either rule gives 0.5.
        {2160, 3840, {0, 20, 2160, 3780}, 40, 20, 20, 10},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safe);
        EXPECT_FLOAT_EQ(ScreenUtil::safeTop_native(), c.topNative) << c.width;
        EXPECT_FLOAT_EQ(ScreenUtil::safeBottom_native(), c.bottomNative) << c.width;
        EXPECT_FLOAT_EQ(ScreenUtil::safeTop(), c.top) << c.width;
        EXPECT_FLOAT_EQ(ScreenUtil::safeBottom(), c.bottom) << c.width;
        EXPECT_FLOAT_EQ(ScreenUtil::safeArea_H(), c.safe.height);
    }
}

// The canvas search starts at the parent, climbs at most 15 levels and ends at the root.
TEST(ScreenUtil, ParentCanvasIsTheNearestWithinFifteenLevelsAbove) {
    auto* root = engine::GameObject::Create("root");
    auto* rootCanvas = root->AddComponent<engine::Canvas>();
    std::vector<engine::GameObject*> chain{root};
    for (int i = 1; i <= 20; ++i) {
        auto* child = engine::GameObject::Create("level" + std::to_string(i));
        child->transform()->SetParent(chain.back()->transform());
        chain.push_back(child);
    }
    EXPECT_EQ(ScreenUtil::getParentCanvas(chain[15]), rootCanvas);  // 15 levels up: found
    EXPECT_EQ(ScreenUtil::getParentCanvas(chain[16]), nullptr);     // 16 levels up: too far
    EXPECT_EQ(ScreenUtil::getParentCanvas(root), nullptr);          // its own canvas does not count
    auto* near = chain[10]->AddComponent<engine::Canvas>();
    EXPECT_EQ(ScreenUtil::getParentCanvas(chain[16]), near);
    EXPECT_EQ(ScreenUtil::getParentCanvas(chain[10]), rootCanvas);
    EXPECT_EQ(ScreenUtil::getParentCanvas(nullptr), nullptr);
}
