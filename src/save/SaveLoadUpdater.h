#pragma once
// SaveLoadUpdater: runs save-file jobs on one background thread, one job at a time, in the order
// they were queued. A job's work runs on that thread and touches only its own bytes and files;
// its result callback is posted to the main thread (engine::MainThread, drained by the frame
// loop), so callbacks run on the main thread in queue order. A failing callback is logged and
// later jobs still run.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Morvane {

class SaveLoadUpdater {
public:
    using Work = std::function<void()>;
    using ResultCallback = std::function<void()>;

    SaveLoadUpdater();
    ~SaveLoadUpdater();  // finishes the running job, drops the queued ones
    SaveLoadUpdater(const SaveLoadUpdater&) = delete;
    SaveLoadUpdater& operator=(const SaveLoadUpdater&) = delete;

    void Add(Work work, ResultCallback result);
    // Blocks until every queued job has run (their callbacks may still wait for the main thread).
    // Never call it while the thread is held.
    void WaitIdle();
    bool Idle();
    // While held, the thread starts no further job (one already running finishes): the queued
    // ones wait, as behind a slow device, until the hold is released. Stopping runs them anyway.
    void Hold(bool held);

private:
    struct ThreadParam {
        Work work;
        ResultCallback result;
    };
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<ThreadParam> _threadList;
    bool _running = false;
    bool _held = false;
    bool _stop = false;
    std::chrono::steady_clock::time_point _started;
    std::thread _thread;
};

}  // namespace Morvane
