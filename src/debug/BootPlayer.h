#pragma once
// BootPlayer: plays the start of the game headless, as a player would, from the before-first-
// scene hook to the end of the title: it answers the restore question with "no", accepts the
// boot download, finishes the
// screen settings, accepts the terms and privacy policy, and taps the title screen, all through
// real presses. The demo and the benchmarks use it. The rule: it only presses what is visible.
#include <functional>
#include <string>

#include "engine/ui/UIScreen.h"

namespace Morvane {

class BootPlayer {
public:
    float frameSeconds = 0.1f;
    // Called whenever the title enters a state (its name) and when the title has finished.
    std::function<void(const std::string& step)> onStep;

    // Registers the game's types, runs the start-up hook and loads the first built-in scene.
    static void Boot();
    // Frames until the title has raised Scene_OnFinishedTitleLogo; false at the limit.
    bool PlayToTitleFinish(int maxFrames = 5000);
    int Frames() const { return _frames; }
    // Accepts the content download's size question and closes its message dialogs, through
    // real presses; true when it pressed something.
    static bool AnswerDownload(engine::UIDriver& driver);

private:
    void Frame();
    void Answer();
    engine::UIDriver _driver;
    int _frames = 0;
    int _lastState = -1;
};

}  // namespace Morvane
