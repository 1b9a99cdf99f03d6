/*
 * Keeps callbacks in a mutex-guarded list until Drain runs them on the calling thread.
 */
#include "engine/MainThread.h"

namespace engine {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};

QueueState& State() {
    static QueueState s;
    return s;
}

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.queue.push_back(std::move(callback));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        // Taking the whole list lets callbacks run without the lock, so they may call Post; what
        // they add lands in the emptied queue.
        batch.swap(s.queue);
    }
    for (auto& cb : batch) cb();
    return static_cast<int>(batch.size());
}

size_t MainThread::Pending() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

// Does not stop a batch that Drain has already taken.
void MainThread::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
}

}  // namespace engine
