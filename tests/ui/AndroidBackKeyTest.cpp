/*
 * Sends Escape presses through the engine's input queue and checks which back-key handlers run and
 * in what order. Handlers append a letter to a log string, so the log's text is the call order.
 * The handler set is static and shared by the tests, and the expectations count on it being empty
 * when a test begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AndroidBackKey.h"
#include "engine/Input.h"

using namespace Morvane;

namespace {
struct Screen {
    std::string* log;
    char name;
    void OnBack() { *log += name; }
    // Binds object and method, so two handlers made from the same screen compare equal; adding
    // again and removing with -= both depend on that.
    AndroidBackKey::Handler Handler() { return AndroidBackKey::Handler::Bind(this, &Screen::OnBack); }
};

// A queued key is seen only after NewFrame. The second NewFrame ends the press, so the next call
// counts as a new one. Returns whether a handler was called.
bool Press() {
    engine::Input::QueueKeyPress(engine::KeyCode::Escape);
    engine::Input::NewFrame();
    bool called = AndroidBackKey::CheckBackKey();
    engine::Input::NewFrame();
    return called;
}
}  // namespace

TEST(AndroidBackKey, RegistrationOrderAndDuplicates) {
    std::string log;
    Screen a{&log, 'A'}, b{&log, 'B'};
    auto& ev = AndroidBackKey::AndroidBackKeyEvent;
    ev += a.Handler();
    ev += a.Handler();
    EXPECT_EQ(ev.Count(), 1);
    EXPECT_TRUE(Press());
    EXPECT_EQ(log, "A");

    log.clear();
    ev += b.Handler();
    ev += a.Handler();  // A, B, A -> B, A
    Press();
    EXPECT_EQ(log, "BA");

    log.clear();
    Screen never{&log, 'N'};
    ev -= never.Handler();  // never added: nothing changes
    ev -= b.Handler();
    Press();
    EXPECT_EQ(log, "A");
}

TEST(AndroidBackKey, NoPressOrNoHandlerDoesNothing) {
    std::string log;
    Screen a{&log, 'A'};
    EXPECT_FALSE(Press());  // no handler
    AndroidBackKey::AndroidBackKeyEvent += a.Handler();
    engine::Input::NewFrame();
    EXPECT_FALSE(AndroidBackKey::CheckBackKey());  // no key this frame
    engine::Input::QueueKeyDown(engine::KeyCode::Return);
    engine::Input::NewFrame();
    EXPECT_FALSE(AndroidBackKey::CheckBackKey());
    EXPECT_EQ(log, "");
}

TEST(AndroidBackKey, HandlersChangingTheSetAffectOnlyTheNextPress) {
    std::string log;
    auto& ev = AndroidBackKey::AndroidBackKeyEvent;
    Screen b{&log, 'B'};
    AndroidBackKey::Handler self;
    // Captured by reference, since the handler has to name itself to be removed. The first press
    // runs the set as it stood, S then C; the change leaves C, B for the second.
    self = [&] {
        log += 'S';
        ev -= self;          // removes itself
        ev += b.Handler();   // and adds another
    };
    ev += self;
    Screen c{&log, 'C'};
    ev += c.Handler();
    Press();
    EXPECT_EQ(log, "SC");  // C still called, B not yet
    log.clear();
    Press();
    EXPECT_EQ(log, "CB");
}
