#pragma once
// BootPlayer: plays the start of the game headless, as a player would, from the before-first-
// scene hook to the end of the title: it answers the restore question with "no", accepts the
// boot download, finishes the
// screen settings, accepts the terms and privacy policy, and taps the title screen, all through
// real presses. The demo, the benchmarks and the terminal front end (`fennigo run` / `play`,
// which boot through it and leave the pressing to the player) use it. The rule: it only
// presses what is visible.
#include <functional>
#include <string>

#include "engine/ui/UIScreen.h"

namespace Morvane {

class BootPlayer {
public:
    float frameSeconds = 0.1f;
    // Called whenever the title enters a state (its name) and when the title has finished.
    std::function<void(const std::string& step)> onStep;
    // Called after every frame (the executable looks there for a signal that ends the game).
    std::function<void()> afterFrame;
    // Asked before each frame of PlayToTitleFinish: true ends it there, the title unfinished (the
    // demo stops at a dialog it will not answer for ever).
    std::function<bool()> stopWhen;

    // Registers the game's types, runs the start-up hook and loads the first built-in scene.
    static void Boot();
    // Writes the save the game has reserved (once the loads under way have ended), waits for the
    // save thread's jobs and ends it, then shuts the engine down.
    static void Shutdown();
    // One frame of `frameSeconds`; reports the title's new state through `onStep`.
    void Frame();
    // Frames until the title has raised Scene_OnFinishedTitleLogo; false at the limit or when
    // `stopWhen` says so.
    bool PlayToTitleFinish(int maxFrames = 5000);
    int Frames() const { return _frames; }
    // Accepts the content download's size question and closes its message dialogs, through
    // real presses; true when it pressed something.
    static bool AnswerDownload(engine::UIDriver& driver);

private:
    void Answer();
    engine::UIDriver _driver;
    int _frames = 0;
    int _lastState = -1;
};

}  // namespace Morvane
