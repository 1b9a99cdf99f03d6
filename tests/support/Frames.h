#pragma once
// Waiting in tests: a test that waits for a load, a save or a transfer waits for that work, not for
// a number of frames. Frames that run while work the game handed off the main thread is still
// under way, or its result still waits to be delivered (see ui/BackgroundWork.h), are not counted,
// and that work is given real time meanwhile; the frame count a test passes is only a guard
// against a hang, counted in frames the game itself ran.
#include <functional>

namespace testsupport {

// Gives work running off the main thread a moment of real time when there is any; whether any
// background work (off the thread, or results still to be handed back) was pending.
bool BackgroundWorkWait();

// Runs `frame` until `done` holds; false when it still does not after `guard` frames of the
// game's own work. `counted`, when given, receives those frames.
bool FramesUntil(const std::function<bool()>& done, int guard, const std::function<void()>& frame,
                 int* counted = nullptr);

// Runs `frame` once, then on while work the game handed off the main thread is pending (given
// real time as above): what a step started (a load, a save) has landed and what it took away is
// gone. Like every wait on such work, only the suite's time-out ends one that never ends.
void FramesUntilIdle(const std::function<void()>& frame);

}  // namespace testsupport
