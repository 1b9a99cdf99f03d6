#pragma once
// The signals that end a game from outside: Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP). The
// handler only notes the signal; the game's main thread looks at it between frames, writes what
// the game has reserved, and then ends by the same signal, so whoever started the game sees it
// as the cause of the exit.
#include <functional>

namespace app {

// Catches the three signals, each unless the process was started with it ignored (nohup).
void CatchExitSignals();
// Ends the process by the caught signal with its default action; returns when none was caught.
void EndByCaughtSignal();
// Between frames: when a signal has been caught, `windDown` ends the game (it writes what the game
// has reserved, removes what is temporary) and the process ends by the signal; returns at once
// when none was caught.
void EndOnCaughtSignal(const std::function<void()>& windDown);

}  // namespace app
