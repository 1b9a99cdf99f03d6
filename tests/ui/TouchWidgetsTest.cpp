#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "ui/DropdownEx.h"
#include "ui/LongTapButton.h"

using namespace Morvane;
using engine::UIBuilder;

namespace {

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
    button->enabled(false);  // disabled while held: the repeat stops and it is no longer held
    for (int frame = 0; frame < 5; ++frame) engine::Engine::Tick();
    EXPECT_EQ(taps, 11);
    EXPECT_FALSE(button->IsPress());
}

TEST(DropdownEx, TicksOncePerEntryHeightScrolledAndCallsOnClick) {
    engine::UIDriver driver;
    auto* image = UIBuilder::CreateImage("Breed", Screen()->gameObject(), {0, 0}, {300, 60});
    auto* dropdown = image->gameObject()->AddComponent<DropdownEx>();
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
    content->anchoredPosition({0, 100});  // 100 units in one frame
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(dropdown->StepIndex(), 2);
    content->anchoredPosition({0, 115});  // less than an entry from step 2 (80)
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 1);
    content->anchoredPosition({0, 125});
    engine::Engine::Tick();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(dropdown->StepIndex(), 3);
}
