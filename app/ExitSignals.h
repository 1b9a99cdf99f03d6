#pragma once
// The signals that end a game from outside: Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP), and
// an output that goes away (the reader of a pipe on stdout ends: `fennigo play | head`). The
// handler only notes the signal; the game's main thread looks at it between frames, writes what
// the game has reserved, and then ends by the same signal, so whoever started the game sees it
// as the cause of the exit. An output that went away counts as SIGPIPE: a write to it never
// ends the game on the spot, it ends between frames like the others.
#include <functional>

namespace app {

// Catches the three signals, each unless the process was started with it ignored (nohup); a
// write to a closed pipe fails instead of ending the process.
void CatchExitSignals();
// Ends the process by the caught signal with its default action; returns when none was caught.
void EndByCaughtSignal();
// Between frames: when a signal has been caught or the output has gone, `windDown` ends the game
// (it writes what the game has reserved, removes what is temporary) and the process ends by the
// signal; returns at once when neither happened.
void EndOnCaughtSignal(const std::function<void()>& windDown);

}  // namespace app
