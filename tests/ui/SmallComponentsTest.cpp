#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITouchEffectManager.h"

using namespace Morvane;
using engine::Input;

namespace {
struct FakeRipple : UITouchEffect {
    bool playing = false;
    glm::vec3 pos{0, 0, -5};
    int plays = 0;
    bool IsStopped() const override { return !playing; }
    void Play() override { playing = true; ++plays; }
    glm::vec3 position() const override { return pos; }
    void position(glm::vec3 p) override { pos = p; }
};
}  // namespace

TEST(UITouchEffectManager, OneRipplePerNewTouchPooled) {
    std::vector<std::shared_ptr<FakeRipple>> made;
    UITouchEffectManager manager([&] { made.push_back(std::make_shared<FakeRipple>()); return made.back(); });
    Input::QueueTouchBegan(0, {10, 20});
    Input::QueueTouchBegan(1, {30, 40});
    Input::QueueTouchBegan(2, {50, 60});
    Input::NewFrame();
    manager.Update();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[1]->pos, glm::vec3(30, 40, -5));  // its own z kept

    Input::QueueTouchMoved(0, {15, 20});
    Input::NewFrame();
    manager.Update();  // moving touches make no ripple
    EXPECT_EQ(manager.PoolSize(), 3u);

    made[1]->playing = false;  // finished
    Input::QueueTouchEnded(0, {15, 20});
    Input::QueueTouchBegan(3, {70, 80});
    Input::NewFrame();
    manager.Update();
    EXPECT_EQ(manager.PoolSize(), 3u);  // reused the stopped one
    EXPECT_EQ(made[1]->pos, glm::vec3(70, 80, -5));
    EXPECT_EQ(made[1]->plays, 2);
}

TEST(UIAdaptiveScreen, RootStaysClearOfTheUnsafeBands) {
    engine::Screen::SetSize(1080, 2400);
    engine::Screen::SetSafeArea({0, 60, 1080, 2400 - 60 - 80});
    engine::RectLayout root{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    UIAdaptiveScreen::Fit(root);
    EXPECT_FLOAT_EQ(root.offsetMin().y, 60.0f);
    EXPECT_FLOAT_EQ(root.offsetMax().y, -80.0f);
    EXPECT_FLOAT_EQ(root.offsetMin().x, 0.0f);
    EXPECT_FLOAT_EQ(root.offsetMax().x, 0.0f);

    // As a component: its own rectangle is fitted when the object is created.
    engine::GameObject* canvas = engine::GameObject::Create("Room");
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* screen = engine::GameObject::Create("Root", canvas);
    screen->AddComponent<engine::RectTransform>()->Stretch();
    screen->AddComponent<UIAdaptiveScreen>();
    auto* rt = dynamic_cast<engine::RectTransform*>(screen->transform());
    EXPECT_EQ(rt->WorldRect(), (engine::Rect{0, 60, 1080, 2400 - 60 - 80}));
}
