/*
 * Tests the loading curtain, the short wipe and the loading animation against an animator view
 * that is stepped by hand. A frame is view.Step() followed by the component's Update(), so the
 * component sees the animator's new state. Requests come in as notifier events or direct calls,
 * and the answers return some frames later as events or callbacks. The tests check how often and
 * how late those answers come and which state the animator ends in.
 */
#include <gtest/gtest.h>

#include "AnimatorView.h"
#include "core/EventNotifier.h"
#include "ui/Loading.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {
// Logs each watched event with the frame it came in. The listeners capture this object's address,
// so it must not be copied or moved once Watch has been called.
struct Counter {
    std::vector<std::pair<Type, int>> seen;  // (event, frame)
    int frame = 0;
    std::vector<std::shared_ptr<int>> owners;
    void Watch(Type t) {
        // The listener is bound to a weak pointer, so something must hold the owner; the owners
        // vector does so for as long as the Counter lives.
        auto owner = std::make_shared<int>(0);
        owners.push_back(owner);
        EventNotifier::AddListener(t, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                       [this, t](const std::any&) { seen.push_back({t, frame}); }));
    }
};
}  // namespace

TEST(Loading, CurtainEventsPairAndNeverInTheRequestFrame) {
    uitest::AnimatorView view;
    auto curtain = std::make_shared<Loading>(view);
    curtain->Init();
    EXPECT_EQ(Loading::Instance(), curtain);
    Counter c;
    c.Watch(Type::UI_OnFadeInLoading);
    c.Watch(Type::UI_OnFadeOutLoading);

    EventNotifier::Notify(Type::Scene_StartLoading);
    curtain->Update();  // same frame: not yet
    EXPECT_TRUE(c.seen.empty());
    // The Counter's own field is the loop variable, so events are stamped with the current frame
    // without extra code.
    for (c.frame = 1; c.frame < 20; ++c.frame) { view.Step(); curtain->Update(); }
    ASSERT_EQ(c.seen.size(), 1u);
    EXPECT_EQ(c.seen[0].first, Type::UI_OnFadeInLoading);

    EventNotifier::Notify(Type::Scene_OnFinishedLoading);
    for (; c.frame < 40; ++c.frame) { view.Step(); curtain->Update(); }
    ASSERT_EQ(c.seen.size(), 2u);
    EXPECT_EQ(c.seen[1].first, Type::UI_OnFadeOutLoading);
    EXPECT_TRUE(view.IsInState("ui_menu_group_outidle"));
}

// Both requests arrive before the first Update, so the finish must not cancel the start: each
// still gets its own event.
TEST(Loading, QuickSuccessionRaisesBoth) {
    uitest::AnimatorView view;
    auto curtain = std::make_shared<Loading>(view);
    curtain->Init();
    Counter c;
    c.Watch(Type::UI_OnFadeInLoading);
    c.Watch(Type::UI_OnFadeOutLoading);
    EventNotifier::Notify(Type::Scene_StartLoading);
    EventNotifier::Notify(Type::Scene_OnFinishedLoading);
    for (c.frame = 1; c.frame < 30; ++c.frame) { view.Step(); curtain->Update(); }
    ASSERT_EQ(c.seen.size(), 2u);
}

TEST(ShortLoading, WipeCoversCallsBackAndOpensByItself) {
    uitest::AnimatorView view("ui_short_loading/ui_wipe.controller.json");
    auto wipe = std::make_shared<ShortLoading>(view);
    wipe->Init();
    int first = 0, second = 0;
    ShortLoading::StartWipe([&] { ++first; EXPECT_TRUE(view.IsInState("wipe_closed") || view.IsInState("wipe_in")); });
    ShortLoading::StartWipe([&] { ++second; });  // before the cover: both called by the first 78
    // Stops at the first callback, so the second count is read right after the update that ran the
    // first.
    for (int i = 0; i < 20 && first == 0; ++i) { view.Step(); wipe->Update(); }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Nothing asks for the opening here; more frames alone bring the wipe to wipe_open, and the
    // callback is not repeated.
    for (int i = 0; i < 40; ++i) { view.Step(); wipe->Update(); }
    EXPECT_TRUE(view.IsInState("wipe_open"));
    EXPECT_EQ(first, 1);

    bool closed = false;
    // Unlike StartWipe above, this call leaves the animator in wipe_closed after its 20 frames.
    wipe->OpenWipe([&] { closed = true; });
    for (int i = 0; i < 20; ++i) { view.Step(); wipe->Update(); }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(view.IsInState("wipe_closed"));
}

TEST(ShortLoading, NoWipeObjectCallsBackAtOnce) {
    {
        uitest::AnimatorView view("ui_short_loading/ui_wipe.controller.json");
        auto wipe = std::make_shared<ShortLoading>(view);
        wipe->Init();
    }  // destroyed with its scene
    // The static instance does not keep the wipe alive: once the last shared pointer is gone, it
    // reads as null and the wipe's listener is gone too.
    EXPECT_EQ(ShortLoading::Instance(), nullptr);
    EXPECT_EQ(EventNotifier::PersistentCount(Type::UI_StartWipe), 0u);
    bool called = false;
    ShortLoading::StartWipe([&] { called = true; });
    EXPECT_TRUE(called);
    // The callback ran directly, so no one-shot listener may stay behind to fire on a later wipe.
    EXPECT_EQ(EventNotifier::OneShotCount(Type::UI_OnFadeInWipe), 0u);
}

TEST(LoadingAnim, HideDestroysAfterTheFadeOut) {
    uitest::AnimatorView view;
    int destroyed = 0;
    LoadingAnim anim(view, [&] { ++destroyed; });
    anim.ReStart();
    for (int i = 0; i < 15; ++i) { view.Step(); anim.Update(); }
    EXPECT_TRUE(view.IsInState("ui_menu_group_idle"));
    anim.Hide();
    // Hide only starts the fade; the removal callback comes from a later Update.
    EXPECT_EQ(destroyed, 0);
    view.Step();
    anim.Update();
    anim.Hide();  // asked again while fading: one fade-out, one removal
    for (int i = 0; i < 15; ++i) { view.Step(); anim.Update(); }
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(anim.Hiding());
}
