#include "engine/WorkerThreads.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>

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

}  // namespace engine
