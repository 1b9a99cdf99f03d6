/*
 * Checks how a touch pad turns pointer events into normalised positions and per-frame deltas, and
 * how a two-state button flips its label and raises its events. Two of the pad tests call the
 * handlers by hand, so their numbers depend only on the rectangle given to SetRect; a third sends
 * queued touches through the event system to the same component. A position is the offset from the
 * pivot divided by half the rectangle's size, and a delta is what changed between two Update
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "ui/SwipeInput.h"
#include "ui/SwitchingButton.h"

using namespace Morvane;

namespace {
PointerEventData At(float x, float y) {
    PointerEventData e;
    e.position = {x, y};
    return e;
}
SwipeInput& NewPad() { return *engine::GameObject::Create("pad")->AddComponent<SwipeInput>(); }
}  // namespace

TEST(SwipeInput, NormalisedDragAndPerFrameDelta) {
    SwipeInput& in = NewPad();
    PointerEventData e;
    in.SetRect({100, 100, 200, 100}, {200, 150});  // centred pivot
    int downs = 0, ups = 0, swipes = 0;
    in.OnTapDown = [&](const PointerEventData&) { ++downs; };
    in.OnTapUp = [&](const PointerEventData&) { ++ups; };
    in.OnSwipe = [&](const PointerEventData&) { ++swipes; };

    // The assignment to e is an lvalue, so the handler gets a named event rather than the
    // temporary that At returns.
    in.OnPointerDown(e = At(200, 150));
    EXPECT_TRUE(in.IsHolding());
    EXPECT_EQ(in.StartPosition(), glm::vec2(0, 0));
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));

    in.OnDrag(e = At(250, 150));  // a quarter of the width right of centre
    EXPECT_EQ(in.CurrentPosition(), glm::vec2(0.5f, 0));
    EXPECT_EQ(in.RealCurrentPosition(), glm::vec2(250, 150));
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0.5f, 0));
    in.Update();  // no movement since the last frame
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));
    // This point is 100 and 50 away from the pivot, which are the full half extents, so the
    // position is (1, 1) and the step from (0.5, 0) is (0.5, 1).
    in.OnDrag(e = At(300, 200));
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0.5f, 1.0f));

    in.OnPointerUp(e = At(300, 200));
    EXPECT_FALSE(in.IsHolding());
    EXPECT_EQ(in.CurrentPosition(), glm::vec2(0, 0));
    EXPECT_EQ(in.RealStartPosition(), glm::vec2(0, 0));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(swipes, 2);
}

TEST(SwipeInput, DisableClearsEverything) {
    SwipeInput& in = NewPad();
    PointerEventData e;
    in.SetRect({0, 0, 100, 100}, {50, 50});
    in.OnPointerDown(e = At(60, 50));
    in.OnDrag(e = At(90, 50));
    in.Update();
    // Called in mid-drag, when the start is (60 - 50) / 50 = 0.2, so the zeros below come from the
    // reset and not from an idle pad.
    in.OnDisable();
    EXPECT_FALSE(in.IsHolding());
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));
    EXPECT_EQ(in.StartPosition(), glm::vec2(0, 0));
    SwipeInput& collapsed = NewPad();
    // A rectangle without size gives half extents of zero; the position must still come out as 0,
    // not as infinity or NaN.
    collapsed.SetRect({0, 0, 0, 0}, {0, 0});
    collapsed.OnPointerDown(e = At(5, 5));
    EXPECT_EQ(collapsed.StartPosition(), glm::vec2(0, 0));
}

TEST(SwitchingButton, ClickRaisesTheCurrentSideThenFlips) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* c = engine::UIBuilder::CreateCanvas("C", 0);
    auto* button = engine::UIBuilder::CreateButton("Sound", c->gameObject(), "", {0, 0}, {200, 100});
    auto& b = *button->gameObject()->AddComponent<SwitchingButton>();
    engine::UIDriver driver;
    auto label = [&] { return button->GetComponentInChildren<engine::Text>()->text(); };
    std::string log;
    b.firstOn = true;
    b.onText = "ON";
    b.offText = "OFF";
    b.toOnEvent = [&] { log += "on;"; };
    b.toOffEvent = [&] { log += "off;"; };
    // firstOn and the texts are set before this tick because Start uses them for the first label.
    engine::Engine::Tick();  // Start
    EXPECT_EQ(label(), "ON");
    ASSERT_TRUE(driver.Press("C/Sound"));
    EXPECT_EQ(log, "on;");
    EXPECT_EQ(label(), "OFF");
    ASSERT_TRUE(driver.Press("C/Sound"));
    EXPECT_EQ(log, "on;off;");
    // Two presses have brought the button back to ON, so this call does change the side: the label
    // follows, but neither event is raised.
    b.changeSwitchActive(false);
    EXPECT_EQ(log, "on;off;");  // no event
    EXPECT_EQ(label(), "OFF");
}

TEST(SwipeInput, FollowsRealPointerEventsOnItsRectangle) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas* c = engine::UIBuilder::CreateCanvas("C", 0);
    auto* pad = engine::UIBuilder::CreateImage("Pad", c->gameObject(), {0, 0}, {400, 200});
    auto& in = *pad->gameObject()->AddComponent<SwipeInput>();
    int swipes = 0;
    in.OnSwipe = [&](const PointerEventData&) { ++swipes; };
    engine::Engine::Tick();
    // Touches are only queued here and take effect in the next Tick, so each check on the pad
    // comes after one.
    engine::Input::QueueTouchBegan(0, {540, 960});
    engine::Engine::Tick();
    EXPECT_TRUE(in.IsHolding());
    engine::Input::QueueTouchMoved(0, {640, 960});  // 100 px right of the centre of a 400-wide pad
    engine::Engine::Tick();
    EXPECT_EQ(in.CurrentPosition(), glm::vec2(0.5f, 0));
    EXPECT_EQ(swipes, 1);
    engine::Input::QueueTouchEnded(0, {640, 960});
    engine::Engine::Tick();
    EXPECT_FALSE(in.IsHolding());
}
