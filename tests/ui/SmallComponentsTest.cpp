/*
 * Tests two small UI components: touch ripples drawn from a pool, and a root rectangle fitted to
 * the screen's safe area. The ripple test queues touches and ticks the engine, then compares pool
 * size, positions and stopped state. The screen test sets a screen size and a safe area, then fits
 * first a bare layout and then a real component.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/Engine.h"
#include "engine/render/RenderTypes.h"
#include "ui/UICommon.h"
#include "ui/UITouchEffectManager.h"

using namespace Morvane;
using engine::Input;

TEST(UITouchEffectManager, OneRipplePerNewTouchPooled) {
    engine::RegisterRenderTypes();
    UICommon::RegisterTypes();
    auto* manager = engine::GameObject::Create("TouchEffect")->AddComponent<UITouchEffectManager>();
    engine::GameObject* prefab = engine::GameObject::Create("ripple");
    prefab->transform()->position({0, 0, -5});
    auto* particle = prefab->AddComponent<engine::ParticleSystem>();
    // No looping and a life of a tenth of a second let a ripple stop by itself, which is what
    // makes it available again.
    particle->loop = false;
    particle->playOnAwake = false;
    particle->duration = particle->startLifetime = 0.1f;
    manager->_touchEffectPrefab = engine::Ref<UITouchEffect>(prefab->AddComponent<UITouchEffect>());
    // The template is only a source for copies, so it is switched off and does not play as a
    // ripple itself.
    prefab->SetActive(false);

    // Three touches beginning in the same frame need three ripples at once, so the pool grows to 3
    // in touch order.
    Input::QueueTouchBegan(0, {10, 20});
    Input::QueueTouchBegan(1, {30, 40});
    Input::QueueTouchBegan(2, {50, 60});
    engine::Engine::Tick();
    ASSERT_EQ(manager->PoolSize(), 3u);
    const auto& pool = manager->Pool();
    EXPECT_EQ(pool[1]->transform()->position(), glm::vec3(30, 40, -5));  // its own z kept
    EXPECT_EQ(pool[1]->transform()->parent(), manager->transform());
    EXPECT_FALSE(pool[1]->IsStopped());

    Input::QueueTouchMoved(0, {15, 20});
    engine::Engine::Tick();  // moving touches make no ripple
    EXPECT_EQ(manager->PoolSize(), 3u);

    for (int i = 0; i < 30; ++i) engine::Engine::Tick();  // every ripple has played out
    EXPECT_TRUE(pool[0]->IsStopped());
    // One finger lifts while another lands. Only the landing one needs a ripple, and it takes the
    // first stopped entry, index 0.
    Input::QueueTouchEnded(0, {15, 20});
    Input::QueueTouchBegan(3, {70, 80});
    engine::Engine::Tick();
    EXPECT_EQ(manager->PoolSize(), 3u);  // reused the first stopped one
    EXPECT_EQ(pool[0]->transform()->position(), glm::vec3(70, 80, -5));
    EXPECT_FALSE(pool[0]->IsStopped());
    // Entry 0 is playing again by now, so the search moves on to entry 1.
    Input::QueueTouchBegan(4, {90, 90});
    engine::Engine::Tick();
    EXPECT_EQ(manager->PoolSize(), 3u);  // the second was stopped too
    EXPECT_EQ(pool[1]->transform()->position(), glm::vec3(90, 90, -5));
}

TEST(UIAdaptiveScreen, RootStaysClearOfTheUnsafeBands) {
    engine::Screen::SetSize(1080, 2400);
    // The safe area starts 60 above the bottom and is 2260 high, so it ends at 2320 and leaves 80
    // free at the top. On a root stretched over the screen this becomes offsets of 60 and -80.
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
    // Added after the rectangle it has to fit. No tick follows, so the check below shows that the
    // fit happens on creation.
    screen->AddComponent<UIAdaptiveScreen>();
    auto* rt = dynamic_cast<engine::RectTransform*>(screen->transform());
    EXPECT_EQ(rt->WorldRect(), (engine::Rect{0, 60, 1080, 2400 - 60 - 80}));
}
