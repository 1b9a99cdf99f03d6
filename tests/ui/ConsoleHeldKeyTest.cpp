// A key held down from a script keeps acting until it is let go: the console moves on after the
// one frame that puts it down (a screen that changes while the key is held would never settle)
// and waits for the screen to settle after the release.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "support/TestEnvironment.h"
#include "ui/UIConsole.h"

namespace {

// Counts the frames its key is held, on screen.
struct HeldCounter : engine::Behaviour {
    engine::Text* text = nullptr;
    int held = 0;
    void Update() override {
        if (!engine::Input::GetKey(engine::KeyCode::P)) return;
        ++held;
        text->text(std::to_string(held));
    }
};

TEST(UIConsole, AKeyHeldDownIsNotWaitedForAndItsReleaseSettles) {
    testsupport::ResetAll();
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Counter", 0);
    auto* counter = canvas->gameObject()->AddComponent<HeldCounter>();
    counter->text = engine::UIBuilder::CreateText("Held", canvas->gameObject(), "0", {0, 0}, {400, 100});
    std::ostringstream out, err;
    Morvane::UIConsole console(out);
    ASSERT_EQ(console.RunText("key P down\nwait 20\nkey P up\nexpect \"21\"\n", err), 0) << err.str() << out.str();
    EXPECT_EQ(counter->held, 21);  // the frame it went down, then the twenty waited
    EXPECT_EQ(out.str().find("still changing"), std::string::npos) << out.str();
}

}  // namespace
