// The platform layer's own cost of one frame: 10,000 live behaviours, each with an Update and a
// step routine resuming every frame, reported per behaviour; next to the bare minimum of the same
// work (a virtual Update call and a coroutine resume per object). Prints the ratio.
#include <coroutine>
#include <memory>
#include <vector>

#include "Ratio.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

struct Ticker : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

engine::Routine Loop(int* steps) {
    for (;;) {
        ++*steps;
        co_await engine::NextFrame();
    }
}

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    int steps = 0;
    for (int i = 0; i < count; ++i) {
        auto* t = engine::GameObject::Create("b")->AddComponent<Ticker>();
        t->StartRoutine(Loop(&steps));
    }
    engine::Engine::Tick();  // runs every Start
    for (auto _ : state) engine::Engine::Tick();
    benchmark::DoNotOptimize(steps);
    state.counters["per_behaviour"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

namespace {

// The reference: a plain coroutine that suspends at every step, and objects with a virtual Update.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareLoop(int* steps) {
    for (;;) {
        ++*steps;
        co_await std::suspend_always{};
    }
}

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct BareTicker : Updatable {
    int updates = 0;
    void Update() override { ++updates; }
};

void BM_BareUpdateAndResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    int steps = 0;
    std::vector<std::unique_ptr<Updatable>> objects;
    std::vector<std::coroutine_handle<Bare::promise_type>> routines;
    for (int i = 0; i < count; ++i) {
        objects.push_back(std::make_unique<BareTicker>());
        routines.push_back(BareLoop(&steps).handle);
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        for (auto h : routines) h.resume();
    }
    benchmark::DoNotOptimize(steps);
    for (auto h : routines) h.destroy();
    state.counters["per_behaviour"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_BareUpdateAndResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHRATIO_MAIN("BM_FrameWithBehaviours/10000", "BM_BareUpdateAndResume/10000")
