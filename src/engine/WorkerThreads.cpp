#include "engine/WorkerThreads.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

namespace engine {

namespace {
std::atomic<int> g_inFlight{0};
}  // namespace

void WorkerThreads::SetCurrentLowestPriority() {
#ifdef SCHED_IDLE
    sched_param param{};
    param.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
#endif
}

void WorkerThreads::BeginWork() { g_inFlight.fetch_add(1, std::memory_order_relaxed); }
void WorkerThreads::EndWork() { g_inFlight.fetch_sub(1, std::memory_order_relaxed); }
int WorkerThreads::WorkInFlight() { return g_inFlight.load(std::memory_order_relaxed); }

// Threads started on the first job and kept for the process; a job left in the queue when the
// process ends is simply not run (its result would have nowhere to go).
class AheadPool {
public:
    static AheadPool& Get() {
        static AheadPool* pool = new AheadPool();  // never destroyed: workers may outlive statics
        return *pool;
    }

    // Runs the oldest job nobody has started, on the calling thread; false when none is queued.
    bool RunOne() {
        std::shared_ptr<AheadJob> job;
        {
            std::lock_guard lock(_mutex);
            if (_queue.empty()) return false;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        if (job->Claim()) job->Run();
        return true;
    }

    void Push(std::shared_ptr<AheadJob> job) {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(job));
            if (_threads == 0) StartThreads();
        }
        _wake.notify_one();
    }

private:
    void StartThreads() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = std::min(4u, cores - 1);
        for (; _threads < count; ++_threads) std::thread([this] { Loop(); }).detach();
    }

    void Loop() {
        for (;;) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return !_queue.empty(); });
            }
            RunOne();  // finds the queue empty when a finishing thread took the job first
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<AheadJob>> _queue;
    unsigned _threads = 0;
};

std::shared_ptr<AheadJob> AheadJob::Hold(std::function<void()> work) { return std::make_shared<AheadJob>(std::move(work)); }

std::shared_ptr<AheadJob> AheadJob::Start(std::function<void()> work) {
    auto job = Hold(std::move(work));
    AheadPool::Get().Push(job);
    return job;
}

bool AheadJob::Claim() {
    std::lock_guard lock(_mutex);
    if (_claimed) return false;
    _claimed = true;
    return true;
}

bool AheadJob::Append(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    if (_claimed) return false;
    _work.push_back(std::move(work));
    return true;
}

void AheadJob::Run() {
    for (auto& work : _work) work();  // claimed: nothing is appended any more
    _work.clear();  // what the work holds goes now, on the thread that ran it
    {
        std::lock_guard lock(_mutex);
        _done = true;
    }
    _ran.notify_all();
}

void AheadJob::Finish() {
    if (Claim()) {
        Run();
        return;
    }
    // A worker has it: meanwhile run the jobs queued behind it (their results are wanted soon
    // too), then wait. Short jobs end within the spin, which saves a sleep and a wake-up.
    while (!_done.load(std::memory_order_acquire) && AheadPool::Get().RunOne()) {
    }
    for (int spin = 0; spin < 200 && !_done.load(std::memory_order_acquire); ++spin) std::this_thread::yield();
    std::unique_lock lock(_mutex);
    _ran.wait(lock, [this] { return _done.load(std::memory_order_relaxed); });
}

void AheadJob::Cancel() {
    if (!Claim()) return;
    _work.clear();
    Run();
}

}  // namespace engine
