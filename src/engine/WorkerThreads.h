#pragma once
// Worker threads of the game: a background worker asks for the lowest scheduling priority, so it
// only takes what the frame loop leaves (best effort: a system that refuses keeps the default),
// and work handed to a worker is counted until the main thread has taken its result, so that
// headless drivers give it real time instead of running frames past it.
namespace engine {

class WorkerThreads {
public:
    static void SetCurrentLowestPriority();

    static void BeginWork();
    static void EndWork();
    static int WorkInFlight();
};

}  // namespace engine
