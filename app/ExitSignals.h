#pragma once
// The signals that end a game from outside: Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP). The
// handler only notes the signal; the game's main thread looks at it between frames, writes what
// the game has reserved, and then ends by the same signal, so whoever started the game sees it
// as the cause of the exit.
namespace app {

// Catches the three signals, each unless the process was started with it ignored (nohup).
void CatchExitSignals();
// The signal caught, 0 while none has come.
int CaughtExitSignal();
// Ends the process by the caught signal with its default action; returns when none was caught.
void EndByCaughtSignal();

}  // namespace app
