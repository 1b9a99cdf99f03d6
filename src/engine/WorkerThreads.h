#pragma once
// Worker threads of the game: a background worker asks for the lowest scheduling priority, so it
// only takes what the frame loop leaves (best effort: a system that refuses keeps the default),
// and work handed to a worker is counted until the worker has its result ready for the main
// thread, so that headless drivers give it real time instead of running frames past it.
//
// AheadJob: work whose result the main thread takes at a fixed point of its own (a load that
// completes when the main-thread queue is next drained). A pool of workers may run it before
// then; whoever starts it first runs it, so the main thread never waits on a job no worker has
// picked up, and the result is taken at the same point of the frame as without the workers.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class WorkerThreads {
public:
    static void SetCurrentLowestPriority();

    static void BeginWork();
    static void EndWork();
    static int WorkInFlight();
};

class AheadJob {
public:
    // Queued for the pool at once.
    static std::shared_ptr<AheadJob> Start(std::function<void()> work);
    // Not queued: the thread that calls Finish() runs it.
    static std::shared_ptr<AheadJob> Hold(std::function<void()> work);

    // More work for the same run, in order, while nobody has started the job; false once started.
    bool Append(std::function<void()> work);
    // Runs the work here unless a worker has started it; returns when it has run.
    void Finish();
    // Drops the work if nobody has started it (the result is no longer wanted); a later Finish()
    // then returns at once.
    void Cancel();
    bool IsDone() const { return _done.load(std::memory_order_acquire); }

    explicit AheadJob(std::function<void()> work) { _work.push_back(std::move(work)); }

private:
    friend class AheadPool;
    bool Claim();
    void Run();

    std::vector<std::function<void()>> _work;
    std::mutex _mutex;
    std::condition_variable _ran;
    bool _claimed = false;
    std::atomic<bool> _done{false};
};

}  // namespace engine
