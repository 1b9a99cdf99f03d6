/*
 * Runs a caller's frame function until a condition holds or background work is done, with
 * BackgroundWorkWait telling both loops whether work is still pending.
 */
#include "support/Frames.h"

#include <chrono>
#include <thread>

#include "ui/BackgroundWork.h"

namespace testsupport {

bool BackgroundWorkWait() {
    if (!Morvane::BackgroundWorkPending()) return false;
    if (Morvane::OffThreadWorkRunning()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    return true;
}

bool FramesUntil(const std::function<bool()>& done, int guard, const std::function<void()>& frame, int* counted) {
    int frames = 0;
    // Asked before any frame, so a condition that already holds runs none and counts 0.
    bool held = done();
    while (!held && frames < guard) {
        frame();
        if (!BackgroundWorkWait()) ++frames;
        held = done();
    }
    if (counted) *counted = frames;
    return held;
}

void FramesUntilIdle(const std::function<void()>& frame) {
    do frame();
    while (BackgroundWorkWait());
}

}  // namespace testsupport
