// The platform layer's own cost of one frame: 10,000 live behaviours, each with an Update and a
// step routine resuming every frame. Reported per behaviour.
#include <benchmark/benchmark.h>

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
