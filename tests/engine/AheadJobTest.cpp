/*
 * Checks who runs a queued job and when Finish may return. BusyPool occupies the workers with jobs
 * that wait on one shared future, so a job started afterwards stays queued while the main thread
 * finishes, cancels or extends it. Without that hold a worker could take the job first, and the
 * outcome would depend on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/WorkerThreads.h"

using namespace engine;

namespace {

// Keeps every pool worker busy until released, so that later jobs wait in the queue.
struct BusyPool {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::shared_ptr<AheadJob>> blockers;
    BusyPool() {
        for (int i = 0; i < 16; ++i) blockers.push_back(AheadJob::Start([f = released] { f.wait(); }));
    }
    ~BusyPool() {
        // Release comes before Finish because a blocker still queued may be run by this thread,
        // and it would then wait for a promise that nobody else sets.
        release.set_value();
        for (auto& b : blockers) b->Finish();
    }
};

}  // namespace

TEST(AheadJob, TheMainThreadRunsAJobNoWorkerHasStarted) {
    std::thread::id ranOn;
    std::shared_ptr<AheadJob> job;
    {
        BusyPool busy;
        job = AheadJob::Start([&ranOn] { ranOn = std::this_thread::get_id(); });
        job->Finish();
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    job->Finish();  // a second Finish returns at once
}

TEST(AheadJob, FinishWaitsForTheWorkerThatStartedTheJob) {
    std::promise<void> started;
    std::atomic<bool> ended{false};
    auto job = AheadJob::Start([&] {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ended = true;
    });
    // Waiting until the job has begun keeps Finish from running it on this thread; ended turns
    // true 50 ms later, so a Finish that returned early would fail the check.
    started.get_future().wait();
    job->Finish();
    EXPECT_TRUE(ended);
}

TEST(AheadJob, ACancelledJobIsNeverRunAndFinishReturns) {
    std::atomic<int> runs{0};
    std::shared_ptr<AheadJob> job;
    {
        BusyPool busy;
        job = AheadJob::Start([&runs] { ++runs; });
        // Cancelled while the pool is still held; leaving the scope frees the workers, so a job
        // left in the queue could still be picked up and counted.
        job->Cancel();
    }
    job->Finish();
    EXPECT_EQ(runs, 0);
}

TEST(AheadJob, WorkAppendedBeforeTheStartRunsInTheSameRunInOrder) {
    std::vector<int> order;
    std::shared_ptr<AheadJob> job;
    {
        BusyPool busy;
        job = AheadJob::Start([&order] { order.push_back(1); });
        EXPECT_TRUE(job->Append([&order] { order.push_back(2); }));
        EXPECT_TRUE(job->Append([&order] { order.push_back(3); }));
        job->Finish();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(job->IsDone());
    EXPECT_FALSE(job->Append([&order] { order.push_back(4); })) << "a job that has run takes nothing more";
    EXPECT_EQ(order.size(), 3u);
}

TEST(AheadJob, AHeldJobIsRunByTheThreadThatFinishesIt) {
    std::thread::id ranOn;
    auto job = AheadJob::Hold([&ranOn] { ranOn = std::this_thread::get_id(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // no worker takes it meanwhile
    EXPECT_FALSE(job->IsDone());
    job->Finish();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
