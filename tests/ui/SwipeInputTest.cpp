#include <gtest/gtest.h>

#include "ui/SwipeInput.h"
#include "ui/SwitchingButton.h"

using namespace Morvane;

TEST(SwipeInput, NormalisedDragAndPerFrameDelta) {
    SwipeInput in;
    in.SetRect({100, 100, 200, 100}, {200, 150});  // centred pivot
    int downs = 0, ups = 0, swipes = 0;
    in.OnTapDown = [&](const PointerEventData&) { ++downs; };
    in.OnTapUp = [&](const PointerEventData&) { ++ups; };
    in.OnSwipe = [&](const PointerEventData&) { ++swipes; };

    in.OnPointerDown({{200, 150}});
    EXPECT_TRUE(in.IsHolding());
    EXPECT_EQ(in.StartPosition(), glm::vec2(0, 0));
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));

    in.OnDrag({{250, 150}});  // a quarter of the width right of centre
    EXPECT_EQ(in.CurrentPosition(), glm::vec2(0.5f, 0));
    EXPECT_EQ(in.RealCurrentPosition(), glm::vec2(250, 150));
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0.5f, 0));
    in.Update();  // no movement since the last frame
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));
    in.OnDrag({{300, 200}});
    in.Update();
    EXPECT_EQ(in.Delta(), glm::vec2(0.5f, 1.0f));

    in.OnPointerUp({{300, 200}});
    EXPECT_FALSE(in.IsHolding());
    EXPECT_EQ(in.CurrentPosition(), glm::vec2(0, 0));
    EXPECT_EQ(in.RealStartPosition(), glm::vec2(0, 0));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(swipes, 2);
}

TEST(SwipeInput, DisableClearsEverything) {
    SwipeInput in;
    in.SetRect({0, 0, 100, 100}, {50, 50});
    in.OnPointerDown({{60, 50}});
    in.OnDrag({{90, 50}});
    in.Update();
    in.OnDisable();
    EXPECT_FALSE(in.IsHolding());
    EXPECT_EQ(in.Delta(), glm::vec2(0, 0));
    EXPECT_EQ(in.StartPosition(), glm::vec2(0, 0));
    SwipeInput collapsed;
    collapsed.SetRect({0, 0, 0, 0}, {0, 0});
    collapsed.OnPointerDown({{5, 5}});
    EXPECT_EQ(collapsed.StartPosition(), glm::vec2(0, 0));
}

TEST(SwitchingButton, ClickRaisesTheCurrentSideThenFlips) {
    SwitchingButton b;
    std::string label, log;
    b.firstOn = true;
    b.onText = "ON";
    b.offText = "OFF";
    b.toOnEvent = [&] { log += "on;"; };
    b.toOffEvent = [&] { log += "off;"; };
    b.setLabel = [&](const std::string& t) { label = t; };
    b.Start();
    EXPECT_EQ(label, "ON");
    b.OnClick();
    EXPECT_EQ(log, "on;");
    EXPECT_EQ(label, "OFF");
    b.OnClick();
    EXPECT_EQ(log, "on;off;");
    b.changeSwitchActive(false);
    EXPECT_EQ(log, "on;off;");  // no event
    EXPECT_EQ(label, "OFF");
}
