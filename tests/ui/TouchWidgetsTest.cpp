/*
 * Exercises three touch widgets in a running engine: a button that repeats while held, a dropdown
 * that ticks as its list scrolls, and a card view that snaps to the nearest item. Queued touches
 * or a UIDriver supply the input, Engine::Tick moves time on by a frame, and listeners count what
 * the widgets raise. The card tests share SwipeRig, which builds the view and records each index
 * change. Some steps set the scroll position directly, so that the expected index or alpha can be
 * worked out from exact numbers.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "ui/DropdownEx.h"
#include "ui/LongTapButton.h"
#include "ui/SwipeScrollView.h"

using namespace Morvane;
using engine::UIBuilder;

namespace {

// Makes the event system along with the canvas, since queued touches need one to reach a widget.
engine::Canvas* Screen() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return UIBuilder::CreateCanvas("C", 0);
}

}  // namespace

TEST(LongTapButton, RaisesOncePerHeldFrameFromThePressAndNoneAfter) {
    auto* button = UIBuilder::CreateButton<LongTapButton>("Feed", Screen()->gameObject(), "Feed", {0, 0}, {200, 100});
    int taps = 0, downs = 0, ups = 0, clicks = 0;
    button->LongTapEvent.AddListener([&] { ++taps; });
    button->onTapDown.AddListener([&] { ++downs; });
    button->onTapUp.AddListener([&] { ++ups; });
    button->onClick.AddListener([&] { ++clicks; });
    engine::Engine::Tick();
    // The frame in which the press arrives already counts as held, so ten ticks after this give
    // ten taps and not nine.
    engine::Input::QueueTouchBegan(0, {540, 960});
    for (int frame = 0; frame < 10; ++frame) engine::Engine::Tick();  // held for 10 frames
    EXPECT_TRUE(button->IsPress());
    EXPECT_EQ(taps, 10);
    engine::Input::QueueTouchEnded(0, {540, 960});
    for (int frame = 0; frame < 5; ++frame) engine::Engine::Tick();
    EXPECT_EQ(taps, 10);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1);  // still a button

    engine::Input::QueueTouchBegan(0, {540, 960});
    engine::Engine::Tick();
    // The second press has had one tick, which makes the eleventh tap; the five ticks after the
    // disabling must add none, although the touch never ended.
    button->enabled(false);  // disabled while held: the repeat stops and it is no longer held
    for (int frame = 0; frame < 5; ++frame) engine::Engine::Tick();
    EXPECT_EQ(taps, 11);
    EXPECT_FALSE(button->IsPress());
}

TEST(DropdownEx, TicksOncePerEntryHeightScrolledAndCallsOnClick) {
    engine::UIDriver driver;
    auto* image = UIBuilder::CreateImage("Breed", Screen()->gameObject(), {0, 0}, {300, 60});
    auto* dropdown = image->gameObject()->AddComponent<DropdownEx>();
    // Set before the list is opened, because the opened list's StepOffset is checked against it
    // below.
    dropdown->itemHeight = 40;
    for (int i = 0; i < 20; ++i) dropdown->options.push_back("breed " + std::to_string(i));
    int ticks = 0, clicks = 0;
    dropdown->playTick = [&] { ++ticks; };
    dropdown->OnClick = [&] { ++clicks; };
    ASSERT_TRUE(driver.Press("Breed"));
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(dropdown->DropdownList(), nullptr);
    EXPECT_FLOAT_EQ(dropdown->StepOffset(), 40.0f);
    auto* content = dropdown->DropdownList()->content.get();
    // 100 / 40 = 2.5, so the list passes two whole entries in one frame; the step jumps to 2 but
    // only one tick sounds.
    content->anchoredPosition({0, 100});  // 100 units in one frame
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(dropdown->StepIndex(), 2);
    content->anchoredPosition({0, 115});  // less than an entry from step 2 (80)
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 1);
    // 125 - 80 = 45 is more than one entry height, so the step becomes 3 (at 120) and the second
    // tick sounds.
    content->anchoredPosition({0, 125});
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dropdown->StepIndex(), 3);
}

namespace {

// A row of cards, each as wide as the viewport, so one card fills the view at rest. OnIndexChanged
// captures this, so a rig must stay where it was constructed and not be copied or moved.
struct SwipeRig {
    engine::UIDriver driver;
    SwipeScrollView* view = nullptr;
    std::vector<SwipeScrollItem*> items;
    std::vector<int> changes;

    explicit SwipeRig(int count) {
        engine::Canvas* canvas = Screen();
        engine::RectTransform* viewport = UIBuilder::CreateRect("Cards", canvas->gameObject(), {0, 0}, {200, 100});
        viewport->gameObject()->AddComponent<engine::Image>();
        auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
        engine::RectTransform* content = UIBuilder::CreateRect("Content", viewport->gameObject(), {0, 0}, {200, 100});
        // With anchors and pivot on the left edge, the content grows to the right as items are
        // added, and its left end stays put.
        content->anchorMin({0, 0.5f});
        content->anchorMax({0, 0.5f});
        content->pivot({0, 0.5f});
        scroll->content = engine::Ref<engine::RectTransform>(content);
        view = viewport->gameObject()->AddComponent<SwipeScrollView>();
        view->OnIndexChanged = [this](int i) { changes.push_back(i); };
        for (int i = 0; i < count; ++i) {
            auto* card = UIBuilder::CreateRect("Card", content->gameObject(), {0, 0}, {200, 100});
            card->anchorMin({0, 0.5f});
            card->anchorMax({0, 0.5f});
            card->pivot({0, 0.5f});
            items.push_back(card->gameObject()->AddComponent<SwipeScrollItem>());
            view->AddItem(items.back(), items.back());
        }
    }
    // Moves the content first and then reports a drag with a default event, so the index has to
    // come from the scroll position and not from the pointer.
    void DragTo(float position) {
        view->NormalizedPosition(position);
        engine::PointerEventData e;
        view->OnDrag(e);
    }
};

}  // namespace

TEST(SwipeScrollView, LaysOutItemsAndPicksTheNearestWhileDragging) {
    SwipeRig rig(5);
    EXPECT_FLOAT_EQ(rig.view->StepLength(), 0.25f);
    EXPECT_FLOAT_EQ(rig.view->GetScrollRect()->content->WorldRect().width, 1000.0f);
    EXPECT_FALSE(rig.view->GetScrollRect()->inertia);
    EXPECT_EQ(rig.items[3]->itemTransform()->anchoredPosition(), glm::vec2(600, 0));
    struct Case { float position; int index; };
    // The index is the position divided by the step of 0.25, rounded with halves going to the even
    // side: 0.375 gives 1.5 and so 2, 0.125 gives 0.5 and so 0, 0.9 gives 3.6 and so 4, 0.62 gives
    // 2.48 and so 2.
    for (Case c : {Case{0.375f, 2}, Case{0.125f, 0}, Case{0.9f, 4}, Case{0.62f, 2}}) {
        rig.DragTo(c.position);
        EXPECT_EQ(rig.view->CurrentIndex(), c.index) << c.position;
    }
    // Each drag lands on another index than the one before it, so each leaves exactly one entry.
    EXPECT_EQ(rig.changes, (std::vector<int>{2, 0, 4, 2}));

    rig.view->SetFocusIndex(2);
    EXPECT_FLOAT_EQ(rig.items[2]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(rig.items[1]->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(rig.items[3]->alpha(), 0.0f);
    rig.DragTo(0.625f);  // halfway between 2 and 3
    EXPECT_NEAR(rig.items[2]->alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(rig.items[3]->alpha(), 0.5f, 1e-4);
    // At 0.625 the view is two and a half steps away from item 0, which would be hidden if fading
    // were still on.
    rig.view->FadeEnabled(false);
    EXPECT_FLOAT_EQ(rig.items[0]->alpha(), 1.0f);
    rig.view->SetFocusIndex(7);  // outside: ignored
    EXPECT_EQ(rig.view->CurrentIndex(), 2);
}

TEST(SwipeScrollView, ReleaseGlidesOntoTheCurrentItemAndOneItemStaysPut) {
    SwipeRig rig(5);
    engine::Engine::Tick();
    ASSERT_TRUE(rig.driver.Drag("Cards", {-250, 0}, 5));  // 250 of 800 hidden units: 1.25 steps
    EXPECT_EQ(rig.view->CurrentIndex(), 1);
    // The limit of 300 frames turns a glide that never ends into a failed check below instead of a
    // hang.
    for (int i = 0; i < 300 && rig.view->IsGliding(); ++i) engine::Engine::Tick();
    EXPECT_FALSE(rig.view->IsGliding());
    EXPECT_NEAR(rig.view->NormalizedPosition(), 0.25f, 1e-5);

    // The second rig makes objects with the same names, so the engine is emptied first; nothing of
    // the first rig is read after this.
    engine::Engine::Reset();
    SwipeRig single(1);
    EXPECT_FLOAT_EQ(single.view->StepLength(), 0.0f);
    // With a single item the step is 0, so the index cannot come from a division by it and has to
    // stay 0 wherever the content is.
    single.DragTo(0.8f);
    EXPECT_EQ(single.view->CurrentIndex(), 0);
}
