/*
 * Runs queued jobs in a loop on its own thread and hands their results to the main thread. The
 * queue and the three flags are shared under _mutex; _wake tells the loop that one of them
 * changed, and _idle tells waiters that a job has ended.
 */
#include "save/SaveLoadUpdater.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace Morvane {
namespace {

std::string Stamp(std::chrono::steady_clock::time_point since) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count());
    return text;
}

}  // namespace

// The thread is the last member declared, so the mutex, queue and flags exist before Run first
// touches them.
SaveLoadUpdater::SaveLoadUpdater() : _started(std::chrono::steady_clock::now()), _thread([this] { Run(); }) {}

// A save queued before the end is still written: the thread finishes every queued job, then
// stops. Their callbacks are posted as usual (nothing may be left to run them).
SaveLoadUpdater::~SaveLoadUpdater() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    _thread.join();
}

void SaveLoadUpdater::Add(Work work, ResultCallback result) {
    {
        std::lock_guard lock(_mutex);
        _threadList.push_back({std::move(work), std::move(result)});
    }
    _wake.notify_all();
}

void SaveLoadUpdater::Hold(bool held) {
    {
        std::lock_guard lock(_mutex);
        _held = held;
    }
    _wake.notify_all();
}

bool SaveLoadUpdater::Idle() {
    std::lock_guard lock(_mutex);
    // An empty queue alone is not enough, as the job being run has already been taken off it.
    return _threadList.empty() && !_running;
}

void SaveLoadUpdater::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _threadList.empty() && !_running; });
}

void SaveLoadUpdater::Run() {
    for (;;) {
        ThreadParam job;
        {
            std::unique_lock lock(_mutex);
            // A stop overrides a hold, so the destructor's join cannot wait forever on held jobs.
            _wake.wait(lock, [this] { return _stop || (!_held && !_threadList.empty()); });
            if (_threadList.empty()) break;  // stopping with nothing left to write
            job = std::move(_threadList.front());
            _threadList.pop_front();
            // Set under the same lock as the pop; otherwise Idle could see an empty queue and no
            // running job while the work is about to start.
            _running = true;
        }
        engine::Log::Info("SaveLoad Thread Start @ " + Stamp(_started));
        job.work();
        engine::Log::Info("SaveLoad Thread Finish @ " + Stamp(_started));
        // Posted before _running is cleared, so when WaitIdle returns the callbacks of the
        // finished jobs are already with the main thread.
        engine::MainThread::Post([result = std::move(job.result)] {
            try {
                if (result) result();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("save job callback failed: ") + e.what());
            }
        });
        {
            std::lock_guard lock(_mutex);
            _running = false;
        }
        _idle.notify_all();
    }
    std::lock_guard lock(_mutex);
    _running = false;
    _idle.notify_all();
}

}  // namespace Morvane
