/*
 * Feeds queued touches to the pinch component and checks the scale, the change per frame and the
 * start and end callbacks. Touches take effect at Input::NewFrame, so each step queues, starts a
 * new frame and then calls Update by hand.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/PinchInOut.h"

using namespace Morvane;
using engine::Input;

TEST(PinchInOut, ScaleFollowsTheFingerDistance) {
    PinchInOut& pinch = *engine::GameObject::Create("pinch")->AddComponent<PinchInOut>();
    int starts = 0, ends = 0;
    pinch.OnStart = [&] { ++starts; };
    pinch.OnEnd = [&] { ++ends; };

    Input::QueueTouchBegan(0, {100, 100});
    Input::NewFrame();
    pinch.Update();
    // One finger is not a pinch; it takes two.
    EXPECT_FALSE(pinch.IsInputing());

    Input::QueueTouchBegan(1, {200, 100});  // 100 apart
    Input::NewFrame();
    pinch.Update();
    EXPECT_TRUE(pinch.IsInputing());
    EXPECT_EQ(starts, 1);
    // The distance when the second finger lands, here 100, is the base for all later scales, so
    // the pinch starts at 1.
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.0f);

    Input::QueueTouchMoved(1, {250, 100});  // 150 apart
    Input::NewFrame();
    pinch.Update();
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.5f);
    EXPECT_FLOAT_EQ(pinch.Delta(), 0.5f);  // first delta measured from 1

    Input::NewFrame();  // both resting
    pinch.Update();
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.5f);
    EXPECT_FLOAT_EQ(pinch.Delta(), 0.0f);

    Input::QueueTouchMoved(1, {220, 100});
    Input::NewFrame();
    pinch.Update();
    // 120 apart over the base of 100 gives 1.2, and the delta is 1.2 - 1.5 = -0.3.
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.2f);
    EXPECT_NEAR(pinch.Delta(), -0.3f, 1e-6);

    Input::QueueTouchEnded(1, {220, 100});
    Input::NewFrame();
    pinch.Update();  // an ending touch is neither moving nor resting: nothing changes
    EXPECT_TRUE(pinch.IsInputing());
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.2f);

    Input::NewFrame();  // one finger left
    pinch.Update();
    EXPECT_FALSE(pinch.IsInputing());
    // Ending the pinch puts the scale back to 1 and the delta to 0, so the last zoom is not kept
    // here.
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.0f);
    EXPECT_FLOAT_EQ(pinch.Delta(), 0.0f);
    EXPECT_EQ(ends, 1);
    Input::NewFrame();
    pinch.Update();
    EXPECT_EQ(ends, 1);  // OnEnd once
}

// Both fingers land on the same point, so the base distance is 0 and there is nothing to divide
// by. The scale stays 1 even when they are 30 apart.
TEST(PinchInOut, FingersStartingOnOnePointNeverDivideByZero) {
    PinchInOut& pinch = *engine::GameObject::Create("pinch")->AddComponent<PinchInOut>();
    Input::QueueTouchBegan(0, {50, 50});
    Input::QueueTouchBegan(1, {50, 50});
    Input::NewFrame();
    pinch.Update();
    Input::QueueTouchMoved(1, {80, 50});
    Input::NewFrame();
    pinch.Update();
    EXPECT_FLOAT_EQ(pinch.GetScale(), 1.0f);
}
