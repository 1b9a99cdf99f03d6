#pragma once
// Hand-back queue from worker threads to the main thread. Workers Post() a callback; the frame
// loop drains the queue once per tick, running callbacks in the order they were posted.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> callback);
    // Runs every callback posted so far (and those they post, on the next drain). Returns the count.
    static int Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace engine
