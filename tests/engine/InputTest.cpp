/*
 * Checks that queued input events become visible only when Input::NewFrame() starts a frame, and
 * how long each state then lasts. A test queues events, starts a frame and reads the state for
 * that frame. Began, Ended, key-down and key-up each last one frame, while a held key or a resting
 * touch carries on. All calls are static, so the queue and the state are shared by the whole
 * program.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

using namespace engine;

TEST(Input, TouchPhasesAdvanceOneFrameAtATime) {
    Input::QueueTouchBegan(3, {10, 20});
    Input::QueueTouchBegan(7, {50, 60});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing until the frame starts
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);  // touch order is the order they began
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    Input::QueueTouchMoved(3, {15, 20});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the last frame: 15 - 10 = 5 in x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Input::QueueTouchEnded(3, {15, 20});
    Input::NewFrame();
    // An ended touch is still listed for this one frame, so that readers can see it end. The next
    // frame drops it, and finger 7 moves up to index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
}

// The phase stays Began so that no reader misses the start of the touch, while the position is
// already the latest one.
TEST(Input, BeganAndMovedInOneFrameStaysBegan) {
    Input::QueueTouchBegan(0, {1, 1});
    Input::QueueTouchMoved(0, {4, 5});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(4, 5));
}

TEST(Input, KeyDownIsSeenForOneFrameOnly) {
    // One press covers two frames: down and held in the first, up in the second, with no release
    // queued by the caller.
    Input::QueueKeyPress(KeyCode::Escape);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::HasQueued());
}

TEST(Input, HeldKeyGoesDownOnce) {
    Input::QueueKeyDown(KeyCode::Space);
    // A repeated down for a key already held must not count as a new press.
    Input::QueueKeyDown(KeyCode::Space);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::QueueKeyUp(KeyCode::Space);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST(Input, TwoPressesInARowAreTwoDowns) {
    Input::QueueKeyPress(KeyCode::Escape);
    Input::NewFrame();
    // Queued when the first press is due to be released. The second down wins this frame and the
    // release follows one frame later.
    Input::QueueKeyPress(KeyCode::Escape);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, MouseAndTypedText) {
    Input::QueueMouseMove({30, 40});
    Input::QueueMouseButton(0, true);
    Input::QueueText("ab");
    Input::QueueText("c");
    Input::NewFrame();
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 40));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::inputString(), "abc");
    Input::QueueMouseButton(0, false);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Typed text belongs to a single frame and does not pile up.
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST(Input, BadRequestsAreRefusedNotFatal) {
    Input::QueueTouchMoved(9, {1, 1});  // never began
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // With no touches, an index out of range gives a touch whose finger id is 0. That is also a
    // real finger id, so callers have to check touchCount() first.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}
